# Tutorial guides: the steps of every guide and the hierarchy paths they point at.
# design/tools/progression_sheets.py writes assets/Data/{EN,VN}/Guide.json and
# design/GUIDE-PATHS.md from this file.

UI = "UIManager/Canvas"
HOME = UI + "/Fixed/PanelHome"
NORMAL = UI + "/Normal"
POPUP = UI + "/PopUp"
SCENE = "GameScene/Rooms"

# name -> (path, what it is). Every path a step uses must be listed here.
PATHS = {
    # home screen
    "home_coin": (HOME + "/Top/Coin", "home screen: coin balance display"),
    "home_money": (HOME + "/Top/Money", "home screen: food ticket balance display"),
    "home_level": (HOME + "/Top/Level", "home screen: \"Level\" button with the star badge"),
    "home_staff": (HOME + "/Bottom/Staff", "home screen: \"Staff\" button"),
    "home_shop": (HOME + "/Bottom/Shop", "home screen: \"Shop\" button (recipe shop)"),
    "home_menu": (HOME + "/Bottom/Menu", "home screen: \"Menu\" button"),
    "home_renovation": (HOME + "/Bottom/Renovation", "home screen: \"Renovation\" button"),
    "home_task": (HOME + "/Right/Task", "home screen: \"Task\" button"),
    "home_taskbar": (HOME + "/TaskBar", "home screen: the embedded task bar (a PanelTask)"),
    "home_select": (HOME + "/Select", "home screen: area selector (its toggle button is \"Select\")"),
    "home_signin": (HOME + "/Right/SignIn", "home screen: \"SignIn\" button"),
    "home_award": (HOME + "/Right/Award", "home screen: \"Award\" button (online gift)"),
    "home_checker": (HOME + "/Side/checker", "home screen: inspector side button"),
    # windows
    "staff_cell0": (NORMAL + "/PanelStaff/Scroll/Content/{first_staff}",
                    "staff list: the cell of the first staff row (the starter waiter); a shown cell is named after its staff id"),
    "signin_cell0": (NORMAL + "/PanelSignIn/Cells/SignInItem0", "sign-in window: the first cell (day 1; its button takes the day's gift)"),
    "signin_quit": (NORMAL + "/PanelSignIn/Quit", "sign-in window: \"Quit\" button"),
    "staffd_upgrade": (NORMAL + "/PanelStaffDescribe/Upgrade", "staff detail: \"Upgrade\" (hire) button"),
    "staffd_quit": (NORMAL + "/PanelStaffDescribe/Quit", "staff detail: \"Quit\" button"),
    "staff_quit": (NORMAL + "/PanelStaff/Quit", "staff list: \"Quit\" button"),
    "shop_item0": (NORMAL + "/PanelShop/Items/ShopItem0/Buy", "recipe shop: buy button of the first offer (during the tutorial always the first recipe of the offer)"),
    "shop_quit": (NORMAL + "/PanelShop/Quit", "recipe shop: \"Quit\" button"),
    "dishlock_sure": (POPUP + "/PanelDishLock/sure", "new recipe window: \"sure\" button"),
    "reno_list": (NORMAL + "/PanelRenovation/Scroll", "renovation window: the slot list"),
    "reno_quit": (NORMAL + "/PanelRenovation/Quit", "renovation window: \"Quit\" button"),
    "menu_cell0": (NORMAL + "/PanelMenu/Scroll/Content/DishItem0", "menu window: the first dish cell"),
    "menu_quit": (NORMAL + "/PanelMenu/Quit", "menu window: \"Quit\" button"),
    "task_go": (NORMAL + "/PanelTask/Go", "task window: \"Go\" button"),
    "task_quit": (NORMAL + "/PanelTask/Quit", "task window: \"Quit\" button"),
    "bill_confirm": (POPUP + "/PanelBill/Confirm", "bill window: \"Confirm\" (take the tip) button"),
    "online_get": (NORMAL + "/PanelOnLine/Get", "online gift window: \"Get\" button"),
    "farm_time": (NORMAL + "/PanelFramHome/Time", "farm overlay: \"Time\" (quick sow) button"),
    "farm_addup": (NORMAL + "/PanelFramHome/Addup", "farm overlay: \"Addup\" (money tree) button"),
    # restaurant scene
    "hall_table0": (SCENE + "/HouseIn/Content/TableCommon0", "dining hall: the first dining table (slot type 5, first in the guest spawner's table order)"),
    "hall_table0_order": (SCENE + "/HouseIn/Content/TableCommon0/Bubbles/Order", "dining hall: order bubble of the first table (a button calling the table's order)"),
    "hall_table0_bill": (SCENE + "/HouseIn/Content/TableCommon0/Bubbles/Bill", "dining hall: bill bubble of the first table (a button calling the table's bill)"),
    "hall_waiter0": (SCENE + "/HouseIn/Content/Staff/{first_staff}", "dining hall: the figure of the first waiter (figures named after their staff id)"),
    "hall_rubbish6": (SCENE + "/HouseIn/Content/Rubbish/Rubbish6", "dining hall: the sixth rubbish spot (the tutorial spot, a button)"),
    "hall_checker": (SCENE + "/HouseIn/Content/Checker", "dining hall: the inspector figure"),
    "hall_to_door": (SCENE + "/HouseIn/EnterOutDoor", "dining hall: button to the door front"),
    "kitchen_to_hall": (SCENE + "/Kitchen/EnterHouse", "kitchen: button to the dining hall"),
    "yard_to_kitchen": (SCENE + "/Backyard/Btn_Kitchen", "backyard: button to the kitchen"),
    "door_to_hall": (SCENE + "/OutDoor/EnterHouse", "door front: button to the dining hall"),
    "door_ballon": (SCENE + "/OutDoor/Content/Ballon", "door front: balloon darts image"),
    "door_maze": (SCENE + "/OutDoor/Content/Maze", "door front: maze image"),
    "yard_land0": (SCENE + "/Backyard/Content/Lands/Land0", "backyard: the first farm plot"),
    "yard_thief": (SCENE + "/Backyard/Content/Thief", "backyard: the thief figure"),
}


def step(en, vn, *, force=None, show=(), next_=True, tip=True, skip=False, pos=0, offset=(0, 0), note=""):
    """One step. force: name of the path to tap; show: names to highlight;
    note: what the code does around the step (for the path list)."""
    return {"en": en, "vn": vn, "force": force, "show": list(show), "next": next_,
            "tip": tip, "skip": skip, "pos": pos, "offset": offset, "note": note}


# The main chain. Hooks in the code: completing step 1 brings in the tutorial
# guest (the chain then waits until it sits down, which shows step 2); step 16
# waits while the guest eats (the end of the meal shows step 17); completing
# step 18 starts the simulation; completing step 25 switches on the upgrade
# badges; showing step 39 reveals the online gift button.
LEVEL = [
    step("Welcome to your own canteen! Let's get the stoves going.",
         "Chào mừng bạn đến với quán ăn của riêng mình! Cùng nhóm bếp nào.", skip=True),
    step("Look, our very first guest is coming in!",
         "Nhìn kìa, vị khách đầu tiên đang bước vào!", next_=False, skip=True,
         note="completing it brings in the tutorial guest; its sitting down shows step 2"),
    step("The guest has sat down. Tap the order bubble to take the order.",
         "Khách đã ngồi vào bàn. Chạm vào bong bóng gọi món để ghi món.", force="hall_table0_order"),
    step("The kitchen is on it! We need a waiter to carry the food out. First, pick up today's sign-in gift to pay one.",
         "Bếp đang nấu rồi! Cần có người phục vụ bưng món ra. Trước tiên, nhận quà điểm danh hôm nay để có tiền thuê nhé."),
    step("Tap Sign-in.", "Chạm vào Điểm danh.", force="home_signin"),
    step("Claim the gift of day 1.", "Nhận quà ngày 1.", force="signin_cell0"),
    step("Close the sign-in window. Come back every day for more!",
         "Đóng cửa sổ điểm danh. Ngày nào cũng quay lại nhận quà nhé!", force="signin_quit"),
    step("Now tap Staff.", "Giờ chạm vào Nhân viên.", force="home_staff"),
    step("This waiter is within your budget. Tap them.",
         "Người phục vụ này vừa túi tiền của bạn. Chạm vào nhé.", force="staff_cell0"),
    step("Tap Hire. Wages are paid in coins.", "Chạm Tuyển. Tiền công trả bằng xu.", force="staffd_upgrade"),
    step("Welcome aboard! Close this window.", "Chào mừng đồng nghiệp mới! Đóng cửa sổ này lại.", force="staffd_quit"),
    step("Now close the staff list.", "Giờ đóng danh sách nhân viên.", force="staff_quit"),
    step("Your waiter takes orders, serves the food and clears the tables.",
         "Người phục vụ sẽ ghi món, bưng món và dọn bàn cho bạn.", show=["hall_waiter0"]),
    step("These are your coins. Every bill a guest pays adds to them.",
         "Đây là số xu của bạn. Mỗi hóa đơn khách trả đều cộng vào đây.", show=["home_coin"]),
    step("These are food tickets. They come from rewards and events.",
         "Đây là phiếu ăn. Bạn nhận được chúng từ phần thưởng và sự kiện.", show=["home_money"]),
    step("Once the food arrives, the guest starts eating.",
         "Khi món được mang ra, khách sẽ bắt đầu ăn.", show=["hall_table0"]),
    step("Let's wait for the guest to finish the meal.",
         "Cùng chờ khách ăn xong nhé.", next_=False,
         note="the end of the meal shows step 17"),
    step("All done! Tap the bill to collect the payment.",
         "Ăn xong rồi! Chạm vào hóa đơn để thu tiền.", force="hall_table0_bill"),
    step("Here's the bill. The first tip is on the house: tap to take it.",
         "Đây là hóa đơn. Tiền boa lần đầu được tặng: chạm để nhận.", force="bill_confirm",
         note="completing it starts the simulation"),
    step("Your first earnings! From now on guests keep coming by themselves.",
         "Khoản thu đầu tiên! Từ giờ khách sẽ tự tìm đến quán."),
    step("The badge shows your restaurant level. Higher levels earn more from every bill.",
         "Huy hiệu cho biết cấp nhà hàng. Cấp càng cao, mỗi hóa đơn càng nhiều tiền.", show=["home_level"]),
    step("To level up, raise your facility, service and food scores with decor, staff and dishes.",
         "Muốn lên cấp, hãy nâng điểm cơ sở, phục vụ và món ăn bằng đồ trang trí, nhân viên và món mới."),
    step("Nice furniture raises your facility score. Tap Decor.",
         "Nội thất đẹp sẽ nâng điểm cơ sở. Chạm vào Trang trí.", force="home_renovation"),
    step("Each row is one spot in your restaurant, from plain to fine.",
         "Mỗi hàng là một vị trí trong quán, từ đơn giản đến sang trọng.", show=["reno_list"]),
    step("Tables and benches you buy here bring in more guests at once.",
         "Mua thêm bàn và ghế chờ ở đây để đón được nhiều khách hơn."),
    step("When you can afford an upgrade, a badge appears on that spot in the restaurant. Tap it any time.",
         "Khi đủ tiền nâng cấp, vị trí đó trong quán sẽ hiện dấu hiệu. Chạm vào bất cứ lúc nào.",
         note="completing it switches on the upgrade badges"),
    step("Close the renovation window.", "Đóng cửa sổ trang trí.", force="reno_quit"),
    step("Let's add a new dish. Tap Recipes.", "Thêm món mới nào. Chạm vào Công thức.", force="home_shop"),
    step("New recipes arrive every five minutes. Buy this one.",
         "Công thức mới xuất hiện mỗi năm phút. Mua món này nhé.", force="shop_item0"),
    step("A new dish on the menu! Tap OK.", "Món mới đã lên thực đơn! Chạm OK.", force="dishlock_sure"),
    step("Close the shop.", "Đóng cửa hàng lại.", force="shop_quit"),
    step("Tap Menu to see all your dishes.", "Chạm Thực đơn để xem các món của bạn.", force="home_menu"),
    step("Tap a dish you own to upgrade it. Better dishes sell for more.",
         "Chạm vào món đã có để nâng cấp. Món càng ngon bán càng đắt.", show=["menu_cell0"]),
    step("Close the menu.", "Đóng thực đơn.", force="menu_quit"),
    step("Tasks show you what to do next. The bar shows the current one; tap Tasks to open it.",
         "Nhiệm vụ chỉ cho bạn việc cần làm. Thanh này hiện nhiệm vụ hiện tại; chạm Nhiệm vụ để mở.",
         force="home_task", show=["home_taskbar"]),
    step("Finish tasks for coins and food tickets. Go takes you straight to the right place.",
         "Làm nhiệm vụ để nhận xu và phiếu ăn. Nút Đi tới đưa bạn thẳng đến nơi cần làm.", show=["task_go"]),
    step("Close the task window.", "Đóng cửa sổ nhiệm vụ.", force="task_quit"),
    step("Use this to move between the front door, the dining hall, the kitchen and the backyard.",
         "Dùng nút này để đi giữa cửa vào, sảnh chính, nhà bếp và sân sau.", show=["home_select"]),
    step("The sign-in strip holds outfits and even a new staff member. Don't miss a day!",
         "Quà điểm danh có cả trang phục và một nhân viên mới. Đừng bỏ lỡ ngày nào nhé!", show=["home_signin"]),
    step("Stay a while and free gifts ripen here. Your first one is ready!",
         "Ở lại chơi thêm sẽ có quà miễn phí ở đây. Món quà đầu tiên đã sẵn sàng!", show=["home_award"],
         note="showing it makes the first online gift ready and shows its button"),
    step("Tap the gift.", "Chạm vào món quà.", force="home_award"),
    step("Tap Collect.", "Chạm Nhận luôn.", force="online_get"),
    step("Rubbish lowers every bill. Tap it to sweep it away, or hire a cleaner.",
         "Rác làm giảm tiền mỗi hóa đơn. Chạm để quét đi, hoặc tuyển nhân viên dọn dẹp."),
    step("Staff sometimes slack off. Tap a dozing worker to wake them up; they may have found something.",
         "Nhân viên đôi khi lười biếng. Chạm vào người đang ngủ gật để gọi dậy, có khi họ nhặt được quà."),
    step("Visitors drop in now and then: the God of Fortune, a strict inspector and more. Keep an eye out!",
         "Thỉnh thoảng sẽ có khách lạ ghé qua: Thần Tài, thanh tra khó tính và nhiều người khác. Để ý nhé!"),
    step("While you're away the canteen keeps earning, for as many hours as your level allows.",
         "Khi bạn vắng mặt quán vẫn kiếm tiền, tối đa số giờ theo cấp nhà hàng."),
    step("That's the tour! Run your canteen, finish tasks and take it all the way to the top.",
         "Vậy là xong phần hướng dẫn! Hãy điều hành quán, làm nhiệm vụ và đưa quán lên đỉnh cao nhé."),
]

# The step numbers the code hooks, with what the step must be.
LEVEL_HOOKS = {1: "brings in the tutorial guest, then waits", 2: "the guest has sat down",
               16: "waits while the guest eats", 17: "the meal is over: the bill",
               18: "starts the simulation when completed", 25: "switches on the upgrade badges when completed",
               39: "shows the online gift button"}

# Step 1 shows step 5 - the area number: from the backyard 2, kitchen 3,
# dining hall 4, door front 5; each walks one area closer.
OUTDOOR = [
    step("The front door has something fun for you!", "Ở cửa vào có trò vui dành cho bạn!", skip=True),
    step("Let's head to the front door.", "Cùng ra cửa vào nào.", next_=False,
         note="the code goes on with step 5 minus the area number"),
    step("Go to the kitchen.", "Đi vào nhà bếp.", force="yard_to_kitchen"),
    step("Go to the dining hall.", "Đi ra sảnh chính.", force="kitchen_to_hall"),
    step("Go to the front door.", "Đi ra cửa vào.", force="hall_to_door"),
    step("Balloon darts and the maze ball are here. Play them for coins and food tickets!",
         "Phi tiêu bóng bay và mê cung lăn bóng ở đây. Chơi để nhận xu và phiếu ăn!",
         show=["door_ballon", "door_maze"]),
]

# Step 0 picks the way by area: door front 3, dining hall 4, kitchen 2,
# backyard 1; step 2 continues with step 4.
RUBBISH = [
    step("Rubbish has turned up in the dining hall! Every piece lowers your bills.",
         "Sảnh chính xuất hiện rác rồi! Mỗi mẩu rác làm giảm tiền hóa đơn.", next_=False, skip=True,
         note="the code goes on with step 3, 4, 2 or 1 for the door front, dining hall, kitchen, backyard"),
    step("Go to the kitchen.", "Đi vào nhà bếp.", force="yard_to_kitchen"),
    step("Go to the dining hall.", "Đi ra sảnh chính.", force="kitchen_to_hall", next_=False,
         note="the code goes on with step 4"),
    step("Go to the dining hall.", "Đi vào sảnh chính.", force="door_to_hall"),
    step("Tap the rubbish to sweep it away.", "Chạm vào rác để quét đi.", force="hall_rubbish6"),
    step("Spotless! Each sweep pays a few coins, and a cleaner does it for you.",
         "Sạch bong! Mỗi lần quét được vài xu, nhân viên dọn dẹp sẽ làm thay bạn."),
]

# Step 2 lets the inspector walk on.
CHECKER = [
    step("A hygiene inspector has arrived!", "Thanh tra vệ sinh đến rồi!", show=["hall_checker"], skip=True),
    step("He walks to a rubbish spot. If it is still dirty when he gets there, you pay a fine.",
         "Ông ấy sẽ đi tới chỗ có rác. Nếu tới nơi mà vẫn còn bẩn, bạn sẽ bị phạt."),
    step("Sweep the rubbish quickly, or hire a cleaner to keep the hall tidy.",
         "Hãy quét rác thật nhanh, hoặc tuyển nhân viên dọn dẹp để giữ sảnh sạch sẽ.",
         note="completing it lets the inspector walk on"),
]

BACKYARD = [
    step("The backyard is open! Grow crops here and sell the harvest for coins.",
         "Sân sau đã mở! Trồng cây ở đây và bán nông sản lấy xu.", skip=True),
    step("Tap an empty plot to sow a seed.", "Chạm vào ô đất trống để gieo hạt.", show=["yard_land0"]),
    step("Quick sow plants a random crop for free. Charges refill over time.",
         "Gieo nhanh sẽ trồng ngẫu nhiên một loại cây miễn phí. Lượt gieo tự hồi theo thời gian.",
         show=["farm_time"]),
    step("Every ripe crop helps the money tree grow. Shake it when it's full!",
         "Mỗi cây chín giúp cây tiền lớn thêm. Đầy rồi thì rung cây nhé!", show=["farm_addup"]),
    step("Watch out for the thief! Tap him before he reaches your crops.",
         "Coi chừng tên trộm! Chạm vào hắn trước khi hắn lấy mất nông sản."),
]

GUIDES = [("Level", LEVEL), ("OutDoor", OUTDOOR), ("Rubbish", RUBBISH), ("checker", CHECKER),
          ("Backyard", BACKYARD)]
