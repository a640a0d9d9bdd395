# Tutorial guides: the steps of every guide and the hierarchy paths they point at.
# design/tools/guide_table.py writes assets/Data/{EN,VN}/Guide.json and
# design/GUIDE-PATHS.md from this file.

UI = "UIManager/UICamera"
HOME = UI + "/Fixed/PanelHome"
NORMAL = UI + "/Normal"
POPUP = UI + "/PopUp"
SCENE = "GameScene/Rooms"
HALL = SCENE + "/HouseIn/Scroll/Content"
TABLE = HALL + "/Tables/TableCommon1"

# name -> (path, what it is). Every path a step uses must be listed here.
PATHS = {
    # home screen
    "home_coin": (HOME + "/Top/Coin", "home screen: coin balance"),
    "home_money": (HOME + "/Top/Money", "home screen: food ticket balance"),
    "home_level": (HOME + "/Top/Level", "home screen: \"Level\" button with the star badge"),
    "home_staff": (HOME + "/Bottom/Staff", "home screen: \"Staff\" button"),
    "home_shop": (HOME + "/Bottom/Shop", "home screen: \"Recipes\" button (recipe shop)"),
    "home_menu": (HOME + "/Bottom/Menu", "home screen: \"Menu\" button"),
    "home_renovation": (HOME + "/Bottom/Renovation", "home screen: \"Decor\" button"),
    "home_award": (HOME + "/Award", "home screen: online gift button"),
    "online_get": (NORMAL + "/PanelOnLine/Get", "online gift window: \"Get\""),
    # windows
    "shop_buy0": (NORMAL + "/PanelShop/Frame/Item0/Buy",
                  "recipe shop: buy button of the first offer (while the tour runs, the tour's cheap recipe)"),
    "shop_quit": (NORMAL + "/PanelShop/Frame/Quit", "recipe shop: \"Quit\""),
    "dishlock_sure": (POPUP + "/PanelDishLock/Frame/sure", "new recipe window: \"OK\""),
    "staff_cell0": (NORMAL + "/PanelStaff/Panel/List/Content/fwy_fw1",
                    "staff list: the cell of the first waiter (cells are named after their staff id)"),
    "staffd_upgrade": (POPUP + "/PanelStaffDescribe/Panel/Upgrade", "staff detail: \"Hire\" / \"Upgrade\""),
    "staffd_card": (POPUP + "/PanelStaffDescribe/PanelGet", "staff detail: the new-staff card"),
    "staffd_quit": (POPUP + "/PanelStaffDescribe/Panel/Quit", "staff detail: \"Quit\""),
    "staff_quit": (NORMAL + "/PanelStaff/Panel/Quit", "staff list: \"Quit\""),
    "menu_cell0": (NORMAL + "/PanelMenu/Frame/List/Content/DishItem", "menu: the first dish row"),
    "dish_upgrade": (POPUP + "/PanelDish/Frame/Upgrade", "dish window: \"Upgrade\""),
    "dish_quit": (POPUP + "/PanelDish/Frame/Quit", "dish window: \"Quit\""),
    "menu_quit": (NORMAL + "/PanelMenu/Frame/Quit", "menu: \"Quit\""),
    "bill_confirm": (POPUP + "/PanelBill/Bg/Confirm", "bill window: \"Confirm\" (take the tip)"),
    "deco_buy": (POPUP + "/PanelDecoration/Panel/States/Price/Buy", "decoration window: \"Buy\""),
    "level_upgrade": (POPUP + "/PanelRestaurant/Panel/Upgrade", "restaurant window: \"Upgrade\""),
    "level_quit": (POPUP + "/PanelRestaurant/Panel/Quit", "restaurant window: \"Quit\""),
    # restaurant scene
    "hall_table0": (TABLE, "dining hall: the first dining table (where the tour's guest sits)"),
    "hall_table0_order": (TABLE + "/Bubbles/Order", "dining hall: order bubble of the first table"),
    "hall_table0_meal": (TABLE + "/Bubbles/Meal", "dining hall: meal bubble of the first table"),
    "hall_table0_bill": (TABLE + "/Bubbles/Bill", "dining hall: bill bubble of the first table"),
    "hall_table3_badge": (HALL + "/Tables/TableCommon3/CouldUpgrade",
                          "dining hall: the badge of the third table's slot (table A3, the first one to buy)"),
    "hall_rubbish6": (HALL + "/Rubbish/Rubbish6", "dining hall: the sixth rubbish spot (the tutorial spot)"),
    "hall_to_door": (SCENE + "/HouseIn/BtnOutDoor", "dining hall: button to the door front"),
    "kitchen_to_hall": (SCENE + "/kitchen/BtnHouse", "kitchen: button to the dining hall"),
    "yard_to_kitchen": (SCENE + "/Backyard/BtnKitchen", "backyard: button to the kitchen"),
    "door_to_hall": (SCENE + "/OutDoor/BtnHouse", "door front: button to the dining hall"),
}


# The Chinese text of every step, by its English text; a button is named by its Chinese label
# as the text table writes it.
ZH = {
    "Welcome to your own canteen! Let's open the doors.":
        "欢迎来到你自己的食堂！开门迎客吧。",
    "Here comes our very first guest!":
        "第一位客人来啦！",
    "Your guest is ready to order. Tap the order bubble.":
        "客人准备点菜了，点一下点菜气泡。",
    "The kitchen is cooking it. The ring shows how long it takes.":
        "厨房正在做菜，圆环显示还要多久。",
    "The food is ready! Tap it to serve your guest.":
        "菜做好了！点一下给客人上菜。",
    "Guests pay in coins when they finish. These are your coins.":
        "客人吃完会用银币结账，这里是你的银币。",
    "Food tickets come from rewards and events.":
        "粮票可以从奖励和活动中获得。",
    "While your guest eats, let's put a new dish on the menu.":
        "趁客人用餐，我们给菜单添一道新菜吧。",
    "Tap Recipes.":
        "点击“菜谱”。",
    "Your first recipe is cheap. Buy it!":
        "第一份菜谱很便宜，买下它！",
    "A new dish! Guests can order it from now on. Tap OK.":
        "新菜上架！从现在起客人就能点这道菜了。点击“确定”。",
    "New recipes arrive every few minutes. Close the shop.":
        "每隔几分钟就会有新菜谱，关闭商店吧。",
    "This badge shows your restaurant's level. Higher levels earn more from every bill.":
        "这个徽章显示餐厅的星级，星级越高，每张账单赚得越多。",
    "To level up, raise your facility, service and food scores with decor, staff and dishes.":
        "想要升星，就用装修、员工和菜品提高设施、服务和美食评分。",
    "Staff work for you: waiters serve, cashiers collect bills, cleaners sweep.":
        "员工为你打工：服务员上菜，收银员收账，清洁工打扫。",
    "Decor makes the restaurant finer and brings guests in faster.":
        "装修让餐厅更气派，客人也来得更快。",
    "Let's see if your guest has finished eating.":
        "看看客人吃完了没有。",
    "Your guest has finished. Tap the bill to collect it.":
        "客人吃完了，点一下账单收钱。",
    "Here's the bill. Your first tip is on the house: take it!":
        "账单来了！第一笔小费白送，收下吧！",
    "Your first tip! Guests now come by themselves. Serve them by hand: tap their orders, meals, bills and plates until you can pay a waiter.":
        "第一笔小费到手！现在客人会自己上门了。先亲自招待他们：点点菜、上菜、账单和餐盘，攒够钱就能雇服务员。",
    "You can pay a waiter now. Tap Staff.":
        "现在雇得起服务员了，点击“员工”。",
    "Tap this waiter.":
        "点击这位服务员。",
    "Tap Hire.":
        "点击“招聘”。",
    "Welcome aboard! Tap to carry on.":
        "欢迎加入！点击继续。",
    "Close this window.":
        "关闭这个窗口。",
    "Your waiter takes orders, serves the food and clears the tables. Close the staff list.":
        "服务员会帮你点菜、上菜和收拾餐桌。关闭员工列表。",
    "From now on a badge shows on every piece of furniture you can afford. Tap it any time.":
        "从现在起，买得起的家具上都会出现标记，随时点一下就行。",
    "Better dishes sell for more. Serve guests until you can pay a dish upgrade.":
        "菜越好卖得越贵。继续招待客人，攒够钱升级一道菜。",
    "Tap Menu.":
        "点击“菜单”。",
    "Tap this dish.":
        "点击这道菜。",
    "Tap Upgrade: every portion sells for more from now on.":
        "点击“升级”：以后每一份都能卖得更贵。",
    "Close the dish.":
        "关闭菜品窗口。",
    "Close the menu.":
        "关闭菜单。",
    "Furniture raises your facility score, and every table seats more guests. Serve guests until you can pay a new table.":
        "家具能提高设施评分，多一张餐桌就多坐一桌客人。继续招待客人，攒够钱买一张新餐桌。",
    "Tap the new table's badge.":
        "点击新餐桌上的标记。",
    "Tap Buy.":
        "点击“购买”。",
    "Your scores are high enough for the next level! Tap the level badge.":
        "评分够升星了！点击星级徽章。",
    "Tap Upgrade.":
        "点击“升星”。",
    "Level 2! Every bill pays more now. Close the window.":
        "升到2星级了！现在每张账单都赚得更多。关闭窗口吧。",
    "Stay a while and free gifts ripen here. Your first one is ready!":
        "多玩一会儿，这里就会出现免费礼物。第一份已经准备好了！",
    "Tap the gift.":
        "点击礼物。",
    "Tap Collect to claim it.":
        "点击“直接领取”收下它。",
    "That's the tour! The task bar shows what to do next. Have fun running your canteen!":
        "教程到此结束！任务栏会提示下一步做什么。祝你经营愉快！",
    "The front door has something fun for you!":
        "门口有好玩的东西等着你！",
    "Let's head to the front door.":
        "我们去门口看看吧。",
    "Go to the kitchen.":
        "前往厨房。",
    "Go to the dining hall.":
        "前往大堂。",
    "Go to the front door.":
        "前往门口。",
    "Balloon darts and the maze ball are here. Play them for coins and food tickets!":
        "这里有气球飞镖和迷宫滚球，玩一玩就能赢银币和粮票！",
    "Rubbish has turned up in the dining hall! Every piece lowers your bills.":
        "大堂里出现了垃圾！每一块垃圾都会让账单变少。",
    "Tap the rubbish to sweep it away.":
        "点击垃圾把它扫掉。",
    "Spotless! Each sweep pays a few coins, and a cleaner does it for you.":
        "一尘不染！每次打扫都能赚几个银币，雇个清洁工就能替你打扫。",
    "A hygiene inspector has arrived!":
        "卫生检查员来了！",
    "He walks to a rubbish spot. If it is still dirty when he gets there, you pay a fine.":
        "他会走到一处垃圾点，如果他到的时候还没打扫干净，你就要交罚款。",
    "Sweep the rubbish quickly, or hire a cleaner to keep the hall tidy.":
        "赶快清扫垃圾，或者雇一名清洁工保持大堂整洁。",
    "The backyard is open! Grow crops here and sell the harvest for coins.":
        "后院开放啦！在这里种庄稼，收成可以卖银币。",
    "Tap an empty plot to sow a seed.":
        "点击一块空地播下种子。",
    "Quick sow plants a random crop for free. Charges refill over time.":
        "一键播种可以免费种下随机作物，次数会随时间恢复。",
    "Every ripe crop helps the money tree grow. Shake it when it's full!":
        "每收获一株成熟的作物，摇钱树就长大一点。长满了就摇一摇！",
    "Watch out for the thief! Tap him before he reaches your crops.":
        "小心小偷！在他碰到庄稼之前点他。",
}


def step(en, vn, zh=None, *, force=None, show=(), next_=True, tip=True, skip=True, pos=0, offset=(0, 0), note=""):
    """One step. force: name of the path to tap; show: names to highlight; skip: "skip" shown;
    note: what the code does around the step (for the path list)."""
    return {"en": en, "vn": vn, "zh": zh if zh is not None else ZH[en], "force": force, "show": list(show), "next": next_,
            "tip": tip, "skip": skip, "pos": pos, "offset": offset, "note": note}


# The main chain, a brand-new profile's tour from the first guest to the first level-up.
# Hooks in the code (ui/guide/GuideSteps.h): completing step 1 brings in the tour's guest;
# a waiting step goes on when what the next step points at shows up (the guest has ordered,
# the meal is over) or, after steps 19, 27 and 33, when the coins cover the next purchase
# (the first waiter, the first menu dish's upgrade, table A3); completing step 18 starts
# the simulation; completing step 25 puts the upgrade badges on the furniture; showing step
# 39 makes the first online gift ready; finishing the chain shows the task bar.
LEVEL = [
    step("Welcome to your own canteen! Let's open the doors.",
         "Chào mừng bạn đến với quán ăn của riêng mình! Cùng mở cửa đón khách nào."),
    step("Here comes our very first guest!", "Vị khách đầu tiên đến rồi kìa!", next_=False,
         note="completing it brings in the tour's guest; the chain goes on when the guest orders"),
    step("Your guest is ready to order. Tap the order bubble.",
         "Khách đã sẵn sàng gọi món. Chạm vào bong bóng gọi món.", force="hall_table0_order"),
    step("The kitchen is cooking it. The ring shows how long it takes.",
         "Bếp đang nấu rồi. Vòng tròn cho biết còn bao lâu.", show=["hall_table0"]),
    step("The food is ready! Tap it to serve your guest.",
         "Món ăn đã xong! Chạm vào để mang ra cho khách.", force="hall_table0_meal"),
    step("Guests pay in coins when they finish. These are your coins.",
         "Ăn xong khách sẽ trả bằng xu. Đây là số xu của bạn.", show=["home_coin"]),
    step("Food tickets come from rewards and events.",
         "Phiếu ăn đến từ phần thưởng và sự kiện.", show=["home_money"]),
    step("While your guest eats, let's put a new dish on the menu.",
         "Trong lúc khách ăn, cùng thêm một món mới vào thực đơn nhé."),
    step("Tap Recipes.", "Chạm vào Công thức.", force="home_shop"),
    step("Your first recipe is cheap. Buy it!", "Công thức đầu tiên rất rẻ. Mua ngay nhé!", force="shop_buy0"),
    step("A new dish! Guests can order it from now on. Tap OK.",
         "Món mới đây! Từ giờ khách có thể gọi món này. Chạm OK.", force="dishlock_sure"),
    step("New recipes arrive every few minutes. Close the shop.",
         "Cứ vài phút lại có công thức mới. Đóng cửa hàng lại.", force="shop_quit"),
    step("This badge shows your restaurant's level. Higher levels earn more from every bill.",
         "Huy hiệu này cho biết cấp nhà hàng. Cấp càng cao, mỗi hóa đơn càng nhiều tiền.", show=["home_level"]),
    step("To level up, raise your facility, service and food scores with decor, staff and dishes.",
         "Muốn lên cấp, hãy nâng điểm cơ sở, phục vụ và món ăn bằng trang trí, nhân viên và món mới."),
    step("Staff work for you: waiters serve, cashiers collect bills, cleaners sweep.",
         "Nhân viên làm việc cho bạn: phục vụ bưng món, thu ngân thu tiền, tạp vụ quét dọn.", show=["home_staff"]),
    step("Decor makes the restaurant finer and brings guests in faster.",
         "Đồ trang trí làm quán đẹp hơn và đón khách nhanh hơn.", show=["home_renovation"]),
    step("Let's see if your guest has finished eating.", "Xem khách đã ăn xong chưa nào.", next_=False,
         note="the chain goes on when the bill shows"),
    step("Your guest has finished. Tap the bill to collect it.",
         "Khách đã ăn xong. Chạm vào hóa đơn để thu tiền.", force="hall_table0_bill"),
    step("Here's the bill. Your first tip is on the house: take it!",
         "Hóa đơn đây. Tiền boa lần đầu được tặng: nhận ngay!", force="bill_confirm",
         note="completing it starts the simulation"),
    step("Your first tip! Guests now come by themselves. Serve them by hand: tap their orders, meals, "
         "bills and plates until you can pay a waiter.",
         "Khoản boa đầu tiên! Giờ khách sẽ tự đến. Hãy tự phục vụ: chạm vào món gọi, món ăn, hóa đơn "
         "và bát đĩa cho đến khi đủ tiền thuê người phục vụ.", next_=False,
         note="the chain goes on when the coins cover the first waiter"),
    step("You can pay a waiter now. Tap Staff.", "Giờ bạn đã đủ tiền thuê người phục vụ. Chạm Nhân viên.",
         force="home_staff"),
    step("Tap this waiter.", "Chạm vào người phục vụ này.", force="staff_cell0"),
    step("Tap Hire.", "Chạm Tuyển.", force="staffd_upgrade"),
    step("Welcome aboard! Tap to carry on.", "Chào mừng đồng nghiệp mới! Chạm để tiếp tục.", force="staffd_card"),
    step("Close this window.", "Đóng cửa sổ này lại.", force="staffd_quit"),
    step("Your waiter takes orders, serves the food and clears the tables. Close the staff list.",
         "Người phục vụ sẽ ghi món, bưng món và dọn bàn. Đóng danh sách nhân viên.", force="staff_quit",
         note="completing it puts the upgrade badges on the furniture"),
    step("From now on a badge shows on every piece of furniture you can afford. Tap it any time.",
         "Từ giờ, món đồ nào bạn đủ tiền mua sẽ hiện dấu hiệu. Chạm vào bất cứ lúc nào."),
    step("Better dishes sell for more. Serve guests until you can pay a dish upgrade.",
         "Món ngon hơn thì bán đắt hơn. Phục vụ khách cho đến khi đủ tiền nâng cấp một món.", next_=False,
         note="the chain goes on when the coins cover the upgrade of the menu's first dish"),
    step("Tap Menu.", "Chạm Thực đơn.", force="home_menu"),
    step("Tap this dish.", "Chạm vào món này.", force="menu_cell0"),
    step("Tap Upgrade: every portion sells for more from now on.",
         "Chạm Nâng cấp: từ giờ mỗi suất đều bán được nhiều tiền hơn.", force="dish_upgrade"),
    step("Close the dish.", "Đóng món ăn.", force="dish_quit"),
    step("Close the menu.", "Đóng thực đơn.", force="menu_quit"),
    step("Furniture raises your facility score, and every table seats more guests. Serve guests until "
         "you can pay a new table.",
         "Nội thất nâng điểm cơ sở, thêm bàn là thêm chỗ cho khách. Phục vụ khách cho đến khi đủ tiền mua "
         "một chiếc bàn mới.", next_=False,
         note="the chain goes on when the coins cover table A3"),
    step("Tap the new table's badge.", "Chạm vào dấu hiệu của chiếc bàn mới.", force="hall_table3_badge"),
    step("Tap Buy.", "Chạm Mua.", force="deco_buy"),
    step("Your scores are high enough for the next level! Tap the level badge.",
         "Điểm của bạn đã đủ để lên cấp! Chạm vào huy hiệu cấp.", force="home_level"),
    step("Tap Upgrade.", "Chạm Nâng cấp.", force="level_upgrade"),
    step("Level 2! Every bill pays more now. Close the window.",
         "Lên cấp 2 rồi! Giờ mỗi hóa đơn đều nhiều tiền hơn. Đóng cửa sổ lại.", force="level_quit"),
    step("Stay a while and free gifts ripen here. Your first one is ready!",
         "Ở lại chơi thêm sẽ có quà miễn phí ở đây. Món quà đầu tiên đã sẵn sàng!", show=["home_award"],
         note="showing it makes the first online gift ready"),
    step("Tap the gift.", "Chạm vào món quà.", force="home_award"),
    step("Tap Collect to claim it.", "Chạm Nhận để lấy quà.", force="online_get"),
    step("That's the tour! The task bar shows what to do next. Have fun running your canteen!",
         "Xong phần hướng dẫn! Thanh nhiệm vụ sẽ cho biết việc tiếp theo. Chúc bạn điều hành quán vui vẻ!",
         note="finishing it shows the task bar"),
]

# The step numbers the code hooks (ui/guide/GuideSteps.h), with what the step must be.
LEVEL_HOOKS = {1: "hall_table0_order", 16: "hall_table0_bill", 18: "bill_confirm", 19: "staff", 25: "badges",
               27: "dish", 33: "decoration", 39: "home_award"}

# Step 1 shows step 5 - the area number: from the backyard 2, kitchen 3,
# dining hall 4, door front 5; each walks one area closer.
OUTDOOR = [
    step("The front door has something fun for you!", "Ở cửa vào có trò vui dành cho bạn!"),
    step("Let's head to the front door.", "Cùng ra cửa vào nào.", next_=False,
         note="the code goes on with step 5 minus the area number"),
    step("Go to the kitchen.", "Đi vào nhà bếp.", force="yard_to_kitchen"),
    step("Go to the dining hall.", "Đi ra sảnh chính.", force="kitchen_to_hall"),
    step("Go to the front door.", "Đi ra cửa vào.", force="hall_to_door"),
    step("Balloon darts and the maze ball are here. Play them for coins and food tickets!",
         "Phi tiêu bóng bay và mê cung lăn bóng ở đây. Chơi để nhận xu và phiếu ăn!"),
]

# Shown when the tutorial spot's rubbish first turns up. Step 0 picks the way by area:
# door front 3, dining hall 4, kitchen 2, backyard 1; step 2 continues with step 4.
RUBBISH = [
    step("Rubbish has turned up in the dining hall! Every piece lowers your bills.",
         "Sảnh chính xuất hiện rác rồi! Mỗi mẩu rác làm giảm tiền hóa đơn.", next_=False,
         note="the code goes on with step 3, 4, 2 or 1 for the door front, dining hall, kitchen, backyard"),
    step("Go to the kitchen.", "Đi vào nhà bếp.", force="yard_to_kitchen"),
    step("Go to the dining hall.", "Đi ra sảnh chính.", force="kitchen_to_hall", next_=False,
         note="the code goes on with step 4"),
    step("Go to the dining hall.", "Đi vào sảnh chính.", force="door_to_hall"),
    step("Tap the rubbish to sweep it away.", "Chạm vào rác để quét đi.", force="hall_rubbish6"),
    step("Spotless! Each sweep pays a few coins, and a cleaner does it for you.",
         "Sạch bong! Mỗi lần quét được vài xu, nhân viên tạp vụ sẽ làm thay bạn."),
]

CHECKER = [
    step("A hygiene inspector has arrived!", "Thanh tra vệ sinh đến rồi!"),
    step("He walks to a rubbish spot. If it is still dirty when he gets there, you pay a fine.",
         "Ông ấy sẽ đi tới chỗ có rác. Nếu tới nơi mà vẫn còn bẩn, bạn sẽ bị phạt."),
    step("Sweep the rubbish quickly, or hire a cleaner to keep the hall tidy.",
         "Hãy quét rác thật nhanh, hoặc tuyển tạp vụ để giữ sảnh sạch sẽ.",
         note="completing it lets the inspector walk on"),
]

BACKYARD = [
    step("The backyard is open! Grow crops here and sell the harvest for coins.",
         "Sân sau đã mở! Trồng cây ở đây và bán nông sản lấy xu."),
    step("Tap an empty plot to sow a seed.", "Chạm vào ô đất trống để gieo hạt."),
    step("Quick sow plants a random crop for free. Charges refill over time.",
         "Gieo nhanh sẽ trồng ngẫu nhiên một loại cây miễn phí. Lượt gieo tự hồi theo thời gian."),
    step("Every ripe crop helps the money tree grow. Shake it when it's full!",
         "Mỗi cây chín giúp cây tiền lớn thêm. Đầy rồi thì rung cây nhé!"),
    step("Watch out for the thief! Tap him before he reaches your crops.",
         "Coi chừng tên trộm! Chạm vào hắn trước khi hắn lấy mất nông sản."),
]

GUIDES = [("Level", LEVEL), ("OutDoor", OUTDOOR), ("Rubbish", RUBBISH), ("checker", CHECKER),
          ("Backyard", BACKYARD)]
