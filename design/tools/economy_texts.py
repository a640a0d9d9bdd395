"""Names and texts of the economy tables, English, Vietnamese and Chinese.

Kept apart from the numbers in economy.py so that a writer can review the wording
without reading the balance code. Every entry is (English, Vietnamese, Chinese), in the
order of the folders in LANGS.
"""

LANGS = ("EN", "VN", "ZH")


def text(entry, lang):
    """The text of folder number `lang` (an index into LANGS) of an entry."""
    if len(entry) != len(LANGS):
        raise ValueError("not in every language: %r" % (entry,))
    return entry[lang]


# ---------------------------------------------------------------- dishes
# id, cuisine group, grade, (EN name, VN name), (EN description, VN description)
DISHES = [
    # Sichuan
    ("c_myss", "c", 1, ("Glass Noodles with Minced Pork", "Miến xào thịt băm", "蚂蚁上树"),
     ("Silky noodles that cling to every crumb of spicy pork.", "Sợi miến mềm quyện từng hạt thịt băm cay nồng.", "粉丝爽滑，裹满每一粒香辣肉末。")),
    ("c_hgr", "c", 2, ("Twice-Cooked Pork", "Thịt ba chỉ xào hai lửa", "回锅肉"),
     ("Boiled, sliced, then tossed hot with leeks and bean paste.", "Luộc chín, thái mỏng rồi xào lửa lớn với tỏi tây và tương đậu.", "先煮后切，再与蒜苗、豆瓣酱大火回锅。")),
    ("c_gbjd", "c", 3, ("Kung Pao Chicken", "Gà xào hạt điều cay", "宫保鸡丁"),
     ("Diced chicken, roasted peanuts and a sweet-hot glaze.", "Gà thái hạt lựu, đậu phộng rang và sốt chua ngọt cay.", "鸡丁配香脆花生，裹上甜辣酱汁。")),
    ("c_mpdf", "c", 4, ("Mapo Tofu", "Đậu phụ Ma Bà", "麻婆豆腐"),
     ("Soft tofu trembling in a numbing red sauce.", "Đậu phụ non run rẩy trong sốt đỏ cay tê đầu lưỡi.", "嫩豆腐在麻辣红汤里轻轻颤动。")),
    ("c_szy", "c", 5, ("Fish in Chili Oil", "Cá nhúng dầu ớt", "水煮鱼"),
     ("Tender fish slices under a sizzling blanket of chilies.", "Lát cá mềm phủ lớp ớt khô xèo xèo dầu nóng.", "嫩滑鱼片上铺满滋滋作响的辣椒。")),
    ("c_hgpt", "c", 6, ("Grand Red Hotpot", "Lẩu đỏ thượng hạng", "麻辣火锅"),
     ("A bubbling feast that keeps the whole table talking.", "Nồi lẩu sôi sùng sục khiến cả bàn rôm rả không ngớt.", "红汤翻滚，一桌人边吃边聊停不下来。")),
    # Anhui
    ("h_dfg", "h", 2, ("Clay Pot Tofu", "Đậu phụ om niêu đất", "砂锅豆腐"),
     ("Golden tofu simmered slowly in a little clay pot.", "Đậu phụ vàng ươm om liu riu trong niêu đất nhỏ.", "金黄的豆腐在小砂锅里慢慢炖煮。")),
    ("h_ccs", "h", 2, ("Bamboo Shoots with Ham", "Măng xào giăm bông", "火腿春笋"),
     ("Crunchy spring shoots with a whisper of cured ham.", "Măng xuân giòn sần sật thơm thoang thoảng giăm bông.", "春笋脆嫩，带着淡淡的火腿香。")),
    ("h_hsxj", "h", 3, ("Mountain Mushroom Chicken", "Gà hầm nấm rừng", "山菌炖土鸡"),
     ("Free-range chicken stewed with wild mushrooms.", "Gà thả vườn hầm cùng nấm rừng ngọt thanh.", "散养土鸡与野生山菌一同慢炖。")),
    ("h_cgy", "h", 4, ("Fragrant Mandarin Fish", "Cá quế ủ thơm", "臭鳜鱼"),
     ("Cured for days, then braised until it melts.", "Ủ nhiều ngày rồi om đến khi thịt cá tan trong miệng.", "腌制数日，再红烧至入口即化。")),
    ("h_hsr", "h", 5, ("Braised Pork in Rice Wine", "Thịt om rượu nếp", "米酒红烧肉"),
     ("Rich pork glazed with rice wine and rock sugar.", "Thịt heo béo ngậy om rượu nếp và đường phèn.", "肥美的猪肉用米酒和冰糖烧得红亮。")),
    ("h_hzj", "h", 6, ("Yellow Mountain Banquet", "Tiệc núi Hoàng Sơn", "黄山八珍宴"),
     ("Eight mountain treasures served on one grand platter.", "Tám món sơn hào bày trên một mâm lớn.", "八样山珍，满满盛在一只大盘里。")),
    # Jiangsu and Zhejiang
    ("jz_xhcy", "jz", 1, ("Lakeside Vinegar Fish", "Cá sốt giấm bên hồ", "西湖醋鱼"),
     ("Poached fish under a bright sweet-and-sour sauce.", "Cá chần phủ sốt chua ngọt sóng sánh.", "鲜鱼汆熟，浇上亮晶晶的糖醋汁。")),
    ("jz_njky", "jz", 2, ("Crisp Roast Duck", "Vịt quay da giòn", "南京烤鸭"),
     ("Lacquered skin that crackles at the first bite.", "Da vịt bóng như sơn, giòn rụm ngay miếng đầu.", "鸭皮油亮，一口咬下酥脆作响。")),
    ("jz_dpr", "jz", 3, ("Poet's Braised Pork", "Thịt kho kiểu thi nhân", "东坡肉"),
     ("Cubes of pork belly braised soft as a poem.", "Thịt ba chỉ kho mềm, ngọt ngào như một bài thơ.", "方方正正的五花肉，炖得软糯如诗。")),
    ("jz_lzt", "jz", 4, ("Lion's Head Meatballs", "Thịt viên đầu sư tử", "清炖狮子头"),
     ("Giant pork meatballs in a clear cabbage broth.", "Viên thịt to tròn trong nước dùng cải thảo trong veo.", "大个的肉丸浸在清澈的白菜汤里。")),
    ("jz_ljxr", "jz", 5, ("Green Tea Shrimp", "Tôm xào trà xanh", "龙井虾仁"),
     ("River shrimp tossed with tender tea leaves.", "Tôm sông xào cùng búp trà non thơm mát.", "河虾仁与鲜嫩的茶叶同炒。")),
    ("jz_jhj", "jz", 6, ("Clay-Baked Chicken", "Gà nướng bọc đất sét", "叫花鸡"),
     ("Sealed in clay and lotus leaf, cracked open at the table.", "Bọc lá sen và đất sét, đập vỡ ngay tại bàn.", "荷叶包裹、黄泥封住，上桌当场敲开。")),
    # Beverages
    ("js_kl", "js", 1, ("Fizzy Cola", "Nước ngọt có ga", "冰镇可乐"),
     ("Ice cold, sweet and full of bubbles.", "Mát lạnh, ngọt lịm và sủi bọt li ti.", "冰凉甘甜，气泡满满。")),
    ("js_tgy", "js", 2, ("Oolong Tea", "Trà ô long", "铁观音"),
     ("A roasted oolong with a long, soft finish.", "Trà ô long sao kỹ, hậu vị ngọt dịu kéo dài.", "焙火乌龙茶，回甘绵长。")),
    ("js_smt", "js", 3, ("Sour Plum Cooler", "Nước mơ chua", "酸梅汤"),
     ("Smoky plums, a little sugar and lots of ice.", "Mơ hun khói, chút đường và thật nhiều đá.", "乌梅加少许糖，再放满满的冰块。")),
    ("js_hj", "js", 4, ("Warm Rice Wine", "Rượu nếp hâm nóng", "温黄酒"),
     ("Amber rice wine warmed with a slice of ginger.", "Rượu nếp màu hổ phách hâm nóng với lát gừng.", "琥珀色的黄酒，加一片姜温热。")),
    ("js_dhp", "js", 5, ("Red Robe Rock Tea", "Trà núi đá Hồng Bào", "大红袍"),
     ("A rare cliff tea poured in tiny cups.", "Trà núi đá quý hiếm rót trong chén nhỏ xinh.", "珍稀的岩茶，斟进小小的茶盏。")),
    ("js_mtj", "js", 6, ("Aged Sorghum Spirit", "Rượu cao lương lâu năm", "陈年高粱酒"),
     ("Kept ten years in the cellar for special guests.", "Ủ mười năm trong hầm, chỉ mời khách quý.", "窖藏十年，专待贵客。")),
    # Shandong
    ("l_cd", "l", 2, ("Braised Napa Cabbage", "Cải thảo om", "扒白菜心"),
     ("Sweet cabbage hearts in a light savoury sauce.", "Lõi cải thảo ngọt mềm trong nước sốt thanh nhẹ.", "清甜的白菜心，浇上清淡鲜美的芡汁。")),
    ("l_tcly", "l", 2, ("Sweet and Sour Carp", "Cá chép sốt chua ngọt", "糖醋鲤鱼"),
     ("Fried crisp and curled like a leaping fish.", "Chiên giòn, uốn cong như cá chép vượt vũ môn.", "炸得酥脆，鱼身翘起，好似鲤鱼跃龙门。")),
    ("l_jzdc", "l", 3, ("Nine-Turn Braised Pork", "Lòng heo om chín lượt", "九转大肠"),
     ("Braised nine times for a taste of all five flavours.", "Om đủ chín lượt để hội tụ đủ năm vị.", "九道工序烧成，酸甜苦辣咸五味俱全。")),
    ("l_csly", "l", 4, ("Scallion Sea Cucumber", "Hải sâm xào hành", "葱烧海参"),
     ("Glossy sea cucumber with charred scallion oil.", "Hải sâm bóng mượt quyện dầu hành phi thơm.", "海参油亮，裹着焦香的葱油。")),
    ("l_ybdx", "l", 5, ("Milky Seafood Soup", "Canh hải sản sữa", "奶汤三鲜"),
     ("A creamy broth of scallops, prawns and abalone.", "Nước dùng trắng sánh với sò điệp, tôm và bào ngư.", "扇贝、大虾和鲍鱼熬成的浓白鲜汤。")),
    ("l_fdkb", "l", 6, ("Scholar's Mansion Feast", "Tiệc phủ học sĩ", "孔府宴"),
     ("The dishes once served to honoured scholars.", "Những món xưa kia chỉ dọn cho bậc học sĩ.", "昔日款待名门学士的珍馐佳肴。")),
    # Fujian and Cantonese
    ("my_yscx", "my", 1, ("Garlic Choy Sum", "Cải ngồng xào tỏi", "蒜蓉菜心"),
     ("Bright greens flashed in the wok with garlic.", "Rau xanh mướt đảo nhanh tay trên chảo với tỏi.", "翠绿的菜心配蒜蓉，大火快炒。")),
    ("my_se", "my", 2, ("Roast Goose", "Ngỗng quay", "深井烧鹅"),
     ("Crackling skin, juicy meat, plum sauce on the side.", "Da giòn, thịt mọng, chấm kèm sốt mận.", "皮脆肉嫩汁多，配上一碟酸梅酱。")),
    ("my_dzxlp", "my", 2, ("Dim Sum Basket", "Xửng dim sum", "早茶点心"),
     ("Steamed shrimp dumplings and buns, still hot.", "Há cảo tôm và bánh bao hấp nóng hổi.", "虾饺和包子刚出笼，热气腾腾。")),
    ("my_bqj", "my", 3, ("Ginger Poached Chicken", "Gà luộc chấm gừng", "白切鸡"),
     ("Silky chicken with a sharp ginger-scallion dip.", "Gà luộc da vàng chấm nước gừng hành cay nhẹ.", "鸡肉嫩滑，蘸上辛香的姜葱酱。")),
    ("my_cs", "my", 4, ("Honey Char Siu", "Xá xíu mật ong", "蜜汁叉烧"),
     ("Sticky, smoky, sweet roast pork.", "Thịt xá xíu nướng mật ong thơm lừng, bóng bẩy.", "甜香软糯、带着炭火香的烧肉。")),
    ("my_fts", "my", 5, ("Temple Treasure Soup", "Canh bát bảo chùa cổ", "佛跳墙"),
     ("So fragrant that even monks lean over the wall.", "Thơm đến nỗi các nhà sư cũng phải ghé mắt qua tường.", "香得连和尚都想翻墙来尝一口。")),
    ("my_rzjm", "my", 6, ("Roast Suckling Pig", "Heo sữa quay", "鸿运烤乳猪"),
     ("A whole golden piglet for the grandest days.", "Nguyên con heo sữa vàng ruộm cho ngày trọng đại.", "整只金黄的乳猪，最隆重的日子才端上桌。")),
    # Hunan
    ("x_zjd", "x", 1, ("Steamed Egg Custard", "Trứng hấp hành lá", "鸡蛋羹"),
     ("Smooth as silk, topped with scallions.", "Mịn như lụa, rắc hành lá thơm phức.", "滑嫩如丝，撒上一把葱花。")),
    ("x_ncr", "x", 2, ("Farmhouse Chili Pork", "Thịt xào ớt kiểu nhà quê", "农家小炒肉"),
     ("Pork and green chilies, just like grandma makes.", "Thịt heo xào ớt xanh, đúng vị bà nấu.", "猪肉炒青椒，就是外婆做的味道。")),
    ("x_djyt", "x", 3, ("Chili Fish Head", "Đầu cá hấp ớt băm", "剁椒鱼头"),
     ("A steaming fish head under red and yellow chilies.", "Đầu cá hấp phủ ớt đỏ ớt vàng rực rỡ.", "热气腾腾的鱼头，铺满红黄两色剁椒。")),
    ("x_hsr", "x", 4, ("Red-Braised Pork Belly", "Thịt ba chỉ kho tàu", "湘味红烧肉"),
     ("Caramel-dark pork that wobbles on the chopsticks.", "Thịt kho màu cánh gián, rung rinh trên đôi đũa.", "色泽红亮的五花肉，夹在筷子上颤巍巍。")),
    ("x_lrcs", "x", 5, ("Smoked Pork with Garlic Shoots", "Thịt hun khói xào ngồng tỏi", "腊肉炒蒜薹"),
     ("Wood-smoked pork tossed with crisp garlic shoots.", "Thịt hun khói củi xào ngồng tỏi giòn.", "柴火熏制的腊肉，配脆嫩的蒜薹同炒。")),
    ("x_dtyx", "x", 6, ("Great Lake Fish Feast", "Tiệc cá hồ lớn", "洞庭全鱼宴"),
     ("A banquet of lake fish cooked seven ways.", "Mâm cá hồ chế biến bảy kiểu khác nhau.", "一桌湖鲜盛宴，鱼有七种做法。")),
    # Staples
    ("zs_mf", "zs", 1, ("Steamed Rice", "Cơm trắng", "白米饭"),
     ("A warm bowl of fluffy white rice.", "Bát cơm trắng dẻo thơm, nóng hổi.", "一碗热乎乎、松软喷香的白米饭。")),
    ("zs_mt", "zs", 2, ("Steamed Buns", "Bánh bao chay", "白面馒头"),
     ("Pillowy buns, perfect for mopping up sauce.", "Bánh bao mềm xốp, chấm nước sốt là hết ý.", "松软的馒头，蘸着汤汁吃最香。")),
    ("zs_jz", "zs", 3, ("Pork Dumplings", "Sủi cảo thịt", "猪肉水饺"),
     ("Hand-folded dumplings with a juicy filling.", "Sủi cảo gói tay, nhân thịt mọng nước.", "手工包的饺子，肉馅鲜美多汁。")),
    ("zs_ddm", "zs", 4, ("Dan Dan Noodles", "Mì Đam Đam", "担担面"),
     ("Springy noodles in a nutty chili sauce.", "Sợi mì dai trong sốt ớt bùi béo mè rang.", "劲道的面条拌上香浓的芝麻辣酱。")),
    ("zs_yzcf", "zs", 5, ("Yangzhou Fried Rice", "Cơm chiên Dương Châu", "扬州炒饭"),
     ("Every grain separate, every bite a surprise.", "Hạt cơm tơi rời, mỗi miếng một bất ngờ.", "粒粒分明，口口惊喜。")),
    ("zs_xhb", "zs", 6, ("Crab Roe Soup Buns", "Bánh bao nước gạch cua", "蟹黄汤包"),
     ("Bite, sip the broth, then enjoy the crab.", "Cắn nhẹ, hút nước dùng rồi thưởng thức gạch cua.", "轻咬一口，先吸汤汁，再品蟹黄。")),
]

# group code -> (id prefix, FoodType, EN group text, VN group text, EN food type, VN food type)
GROUPS = {
    "c": ("Sicuhan Cuisine", "Tứ Xuyên", "川菜"),
    "h": ("Anhui Cuisine", "An Huy", "徽菜"),
    "jz": ("Jiangsu and Zhejiang Cuisine", "Triết Giang", "江浙菜"),
    "js": ("Beverage", "Đồ uống", "酒水"),
    "l": ("Shandong Cuisine", "Sơn Đông", "鲁菜"),
    "my": ("Fujian Cantonese Cuisine", "Phúc Kiến", "闽粤菜"),
    "x": ("Hunan Cuisine", "Hồ Nam", "湘菜"),
    "zs": ("Staple", "Món chính", "主食"),
}
# The cuisine group value each group text maps to.
GROUP_VALUE = {"c": 0, "h": 1, "jz": 2, "js": 3, "l": 4, "my": 5, "x": 6, "zs": 7}
FOOD_TYPE = {  # (EN, VN, ZH) text of the dish kind
    "dish": ("Dish", "Món ăn", "菜品"),
    "drink": ("Beverage", "Đồ uống", "酒水"),
    "staple": ("Staple", "Món chính", "主食"),
}

# ---------------------------------------------------------------- effects
# DecorationFunc value -> (EN, VN, ZH) texts the importer maps back to the value.
# The mapping has no Vietnamese text for the dishwashing effect, so the VN folder
# writes the English one.
FUNC_TEXT = {
    0: ("Reduce meal times", "Giảm thời gian dùng bữa", "减少用餐时间"),
    1: ("Increase offline revenue", "Tăng thu nhập offline", "增加离线收益"),
    2: ("Increase checkout speed", "Tăng tốc độ tính tiền", "增加结账速度"),
    3: ("Increase visitor rate", "Tăng tỉ lệ khách đến", "增加来客速率"),
    4: ("Increase the waiting time", "Tăng thời gian đợi", "增加等待时间"),
    5: ("Reduce production time", "Giảm thời gian làm", "减少制作时间"),
    6: ("Increase the speed of dishwashing", "Increase the speed of dishwashing", "增加洗碗速度"),
    7: ("Increased speed of service", "Tăng tốc độ phục vụ", "服务速度提高"),
    8: ("Increase cleaning speed", "Tăng tốc độ dọn dẹp", "增加清扫速度"),
}
ROOM_TEXT = {0: ("Doorway", "Cửa Vào", "门口"), 1: ("Lobby", "Sảnh Chính", "大堂"), 2: ("Kitchen", "Bếp", "厨房")}

# ---------------------------------------------------------------- decoration tiers
# Ten grades per material family, plain to fine: (EN adjective, VN adjective).
TIERS = {
    "wood": [("Plain", "gỗ mộc", "原木"), ("Pine", "gỗ thông", "松木"), ("Painted", "sơn màu", "彩漆"), ("Bamboo", "tre vàng", "金竹"),
             ("Elm", "gỗ du", "榆木"), ("Carved", "chạm khắc", "雕花"), ("Lacquered", "sơn mài", "朱漆"),
             ("Rosewood", "gỗ hồng mộc", "红木"), ("Jade-Inlaid", "khảm ngọc", "镶玉"), ("Golden Dragon", "chạm rồng vàng", "金龙")],
    "surface": [("Bare", "thô", "毛坯"), ("Clay", "đất nung", "陶土"), ("Brick", "gạch đỏ", "红砖"), ("Tiled", "gạch men", "瓷砖"),
                ("Bamboo", "ốp tre", "竹编"), ("Slate", "đá phiến", "石板"), ("Mosaic", "khảm gốm", "马赛克"),
                ("Marble", "đá cẩm thạch", "大理石"), ("Jade", "ốp ngọc bích", "翡翠"), ("Gilded", "dát vàng", "鎏金")],
    "cloth": [("Plain", "trơn", "素色"), ("Paper", "giấy", "红纸"), ("Cotton", "vải bông", "棉布"), ("Printed", "in hoa", "印花"),
              ("Embroidered", "thêu tay", "刺绣"), ("Brocade", "gấm", "织锦"), ("Silk", "lụa", "丝绸"),
              ("Painted Silk", "lụa vẽ", "绢画"), ("Gold-Thread", "chỉ vàng", "金线"), ("Imperial", "cung đình", "御用")],
    "fixture": [("Simple", "đơn giản", "简易"), ("Tin", "bằng thiếc", "锡制"), ("Cast Iron", "bằng gang", "铸铁"), ("Copper", "bằng đồng đỏ", "紫铜"),
                ("Steel", "bằng thép", "钢制"), ("Enamel", "tráng men", "搪瓷"), ("Brass", "bằng đồng thau", "黄铜"),
                ("Bronze", "bằng đồng cổ", "青铜"), ("Silver", "bằng bạc", "银质"), ("Golden", "mạ vàng", "纯金")],
}
TIER_DESC = {
    "wood": [("Simple and sturdy. It does the job.", "Đơn giản, chắc chắn, dùng tốt là được.", "简单结实，够用就好。"),
             ("Light pine that still smells of the forest.", "Gỗ thông nhẹ, vẫn còn thoảng mùi rừng.", "轻巧的松木，还带着森林的清香。"),
             ("A coat of cheerful paint brightens the room.", "Lớp sơn tươi tắn làm căn phòng sáng bừng.", "刷上一层明快的漆，屋里一下亮堂了。"),
             ("Golden bamboo, cool to the touch in summer.", "Tre vàng óng, chạm vào thấy mát cả mùa hè.", "金黄的竹子，夏天摸上去凉丝丝的。"),
             ("Honest elm with a warm, even grain.", "Gỗ du mộc mạc, vân gỗ đều và ấm áp.", "朴实的榆木，纹理均匀温润。"),
             ("Clouds and cranes carved by a patient hand.", "Mây và hạc được chạm trổ bởi bàn tay kiên nhẫn.", "匠人耐心雕出祥云与仙鹤。"),
             ("Deep red lacquer, polished to a mirror shine.", "Sơn mài đỏ thắm, đánh bóng như gương.", "深红的漆面，打磨得光可鉴人。"),
             ("Dark rosewood, heavy and proud.", "Gỗ hồng mộc sẫm màu, nặng và sang trọng.", "深色红木，厚重气派。"),
             ("Slivers of jade set into fine hardwood.", "Những mảnh ngọc khảm tinh xảo trên gỗ quý.", "名贵硬木上镶嵌着片片美玉。"),
             ("Golden dragons chase each other along the edges.", "Rồng vàng uốn lượn đuổi nhau quanh viền.", "金龙沿着边缘追逐盘旋。")],
    "surface": [("Bare and clean. Room to grow.", "Thô sơ nhưng sạch sẽ, còn nhiều chỗ để nâng cấp.", "朴素干净，还有很大的提升空间。"),
                ("Sun-baked clay in warm earthy tones.", "Đất nung màu ấm, mộc mạc như quê nhà.", "日晒陶土，透着温暖的泥土色。"),
                ("Neat red brick laid row by row.", "Gạch đỏ xếp ngay ngắn từng hàng.", "红砖一排排砌得整整齐齐。"),
                ("Glazed tiles that wipe clean in a moment.", "Gạch men bóng, lau một cái là sạch.", "釉面瓷砖，一擦就干净。"),
                ("Woven bamboo panels, light and airy.", "Tấm tre đan nhẹ nhàng, thoáng mát.", "竹编面板，轻盈通风。"),
                ("Cool grey slate with a quiet charm.", "Đá phiến xám mát, vẻ đẹp trầm lặng.", "清凉的灰色石板，低调有韵味。"),
                ("A mosaic of little fish and flowers.", "Tranh khảm gốm cá và hoa nhỏ xinh.", "小鱼和花朵拼成的马赛克。"),
                ("White marble veined with soft grey.", "Đá cẩm thạch trắng điểm vân xám dịu.", "白色大理石，点缀着淡淡灰纹。"),
                ("Green jade panels that glow in lamplight.", "Ốp ngọc bích lấp lánh dưới ánh đèn.", "翠绿的玉板在灯光下熠熠生辉。"),
                ("Gold leaf from corner to corner.", "Dát vàng từ góc này sang góc kia.", "从这头到那头都贴满了金箔。")],
    "cloth": [("Plain but tidy.", "Trơn đơn giản nhưng gọn gàng.", "朴素但整洁。"),
              ("Red paper with brush-written wishes.", "Giấy đỏ viết lời chúc bằng bút lông.", "红纸上写着毛笔字的祝福。"),
              ("Soft cotton in a friendly colour.", "Vải bông mềm, màu sắc thân thiện.", "柔软的棉布，颜色亲切。"),
              ("Printed with peonies and lucky clouds.", "In hoa mẫu đơn và mây lành.", "印着牡丹和祥云。"),
              ("Stitched by hand, one flower at a time.", "Thêu tay tỉ mỉ từng bông hoa.", "一针一线手工绣出每一朵花。"),
              ("Heavy brocade woven with lucky knots.", "Gấm dày dệt hoa văn nút may mắn.", "厚实的织锦，织着吉祥结。"),
              ("Flowing silk that catches every breeze.", "Lụa mềm bay theo từng làn gió.", "飘逸的丝绸随风轻扬。"),
              ("Silk painted with misty mountains.", "Lụa vẽ núi non mờ sương.", "绢上画着云雾缭绕的群山。"),
              ("Gold thread glitters in every fold.", "Chỉ vàng lấp lánh trên từng nếp vải.", "每道褶皱里都闪着金线的光。"),
              ("Fit for a palace kitchen.", "Xứng tầm ngự thiện phòng.", "配得上皇宫御膳房。")],
    "fixture": [("Basic, but it works every day.", "Cơ bản nhưng ngày nào cũng chạy tốt.", "虽然简单，天天都好用。"),
                ("Tin, light and easy to fix.", "Bằng thiếc, nhẹ và dễ sửa.", "锡制的，轻巧又好修。"),
                ("Cast iron that will outlive us all.", "Gang đúc bền bỉ, dùng mãi không hỏng.", "铸铁打造，用上几辈子都不坏。"),
                ("Copper that warms up fast and evenly.", "Đồng đỏ nóng nhanh và đều.", "紫铜导热又快又均匀。"),
                ("Brushed steel, the choice of busy kitchens.", "Thép xước, lựa chọn của những căn bếp đông khách.", "拉丝钢材，繁忙后厨的首选。"),
                ("Enamel in a cheerful cream colour.", "Tráng men màu kem vui mắt.", "奶油色的搪瓷，看着就开心。"),
                ("Brass fittings polished every morning.", "Phụ kiện đồng thau được lau bóng mỗi sáng.", "黄铜配件每天早上都擦得锃亮。"),
                ("Antique bronze with a fine green patina.", "Đồng cổ phủ lớp gỉ xanh quý phái.", "古朴的青铜，覆着一层雅致的铜绿。"),
                ("Silver that sparkles under the lamps.", "Bạc sáng lấp lánh dưới ánh đèn.", "银光在灯下闪闪发亮。"),
                ("Golden from top to bottom.", "Mạ vàng từ trên xuống dưới.", "从上到下金光闪闪。")],
}
# Slot part -> its Chinese noun (the slot names of the text table, deco_part_*), which a
# decoration's grade adjective goes in front of.
SLOT_ZH = {
    "Door": "门", "FrontWindow": "临街窗", "Facade": "门面", "Sign": "招牌", "Bench1": "左侧长椅",
    "Bench2": "右侧长椅", "HallWall": "大堂墙面", "HallFloor": "大堂地面", "HallWindow": "大堂窗户",
    "Counter": "收银台", "Pass": "传菜口", "A1": "餐桌A1", "A2": "餐桌A2", "A3": "餐桌A3", "A4": "餐桌A4",
    "A5": "餐桌A5", "A6": "餐桌A6", "DoorMat": "门垫", "Scroll1": "左侧对联", "Scroll2": "右侧对联",
    "Poster1": "菜单海报", "Poster2": "挂画", "Banner": "横幅", "Cabinet": "酒柜", "Fans": "吊扇", "B1": "餐桌B1",
    "B2": "餐桌B2", "B3": "餐桌B3", "B4": "餐桌B4", "B5": "餐桌B5", "B6": "餐桌B6", "B7": "餐桌B7",
    "B8": "餐桌B8", "Screens": "屏风", "KitchenFloor": "厨房地面", "KitchenWall": "厨房墙面", "Stove": "灶台",
    "Chopping": "砧板", "Sink": "水槽", "PrepTable": "备菜台", "Freezer": "冷藏柜",
}
UNLOCK_NONE = ("No requirement", "Không yêu cầu", "无要求")
UNLOCK_PREV = ("Own {0} first", "Cần sở hữu {0} trước", "需先拥有{0}")

# ---------------------------------------------------------------- staff
# id -> ((EN name, VN name), (EN description, VN description), (EN duty, VN duty))
STAFF_TEXT = {
    "fwy_fw1": (("Lily", "Bé Lan", "小丽"), ("A cheerful first hire who never forgets an order.", "Cô bé vui vẻ, chưa bao giờ quên món khách gọi.", "开朗的第一位员工，从不记错客人点的菜。"),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn", "点菜、上菜、收拾餐桌")),
    "fwy_fw2": (("Marco", "Anh Minh", "阿明"), ("Quick on his feet and quicker with a smile.", "Nhanh chân và còn nhanh nụ cười hơn.", "手脚麻利，笑容来得更快。"),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn", "点菜、上菜、收拾餐桌")),
    "fwy_fw3": (("Rosa", "Chị Hồng", "红姐"), ("Once a dancer, she glides between the tables.", "Từng là vũ công, chị lướt nhẹ giữa các bàn ăn.", "以前是舞蹈演员，在餐桌间轻盈穿梭。"),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn", "点菜、上菜、收拾餐桌")),
    "fwy_fw4": (("Victor", "Anh Việt", "老魏"), ("A head waiter from a famous hotel.", "Trưởng phục vụ từng làm ở khách sạn lớn.", "从大酒店跳槽来的领班。"),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn", "点菜、上菜、收拾餐桌")),
    "fwy_fw5": (("Daisy", "Cúc Nhỏ", "小菊"), ("Joins the team after a week of loyal visits.", "Gia nhập đội sau một tuần ghé thăm chăm chỉ.", "连续光顾一周后加入了团队。"),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn", "点菜、上菜、收拾餐桌")),
    "fwy_cf1": (("Chef Bao", "Đầu bếp Bảo", "包师傅"), ("Fries, steams and sings while he cooks.", "Vừa chiên vừa hấp, lại còn vừa hát.", "又炸又蒸，边炒菜边唱歌。"),
                ("Cooks the orders", "Nấu các món khách gọi", "烹饪客人点的菜")),
    "fwy_cf2": (("Chef Mei", "Đầu bếp Mai", "梅师傅"), ("Trained in three provinces, fears no recipe.", "Học nghề ở ba tỉnh, không ngại công thức nào.", "在三个省学过艺，什么菜谱都难不倒她。"),
                ("Cooks the orders", "Nấu các món khách gọi", "烹饪客人点的菜")),
    "fwy_cf3": (("Master Long", "Sư phụ Long", "龙大师"), ("A legend of the wok who speaks only with flames.", "Huyền thoại chảo gang, chỉ nói chuyện bằng lửa.", "炒锅界的传奇，只用火焰说话。"),
                ("Cooks the orders", "Nấu các món khách gọi", "烹饪客人点的菜")),
    "fwy_sy1": (("Penny", "Chị Ngân", "钱姐"), ("Counts coins faster than you can blink.", "Đếm tiền nhanh hơn cả cái chớp mắt.", "数钱比眨眼还快。"),
                ("Collects the bills", "Thu tiền các bàn", "收取账单")),
    "fwy_sy2": (("Felix", "Anh Phúc", "阿福"), ("Never makes a mistake with change.", "Chưa bao giờ thối nhầm một đồng.", "找零从来不出错。"),
                ("Collects the bills", "Thu tiền các bàn", "收取账单")),
    "fwy_qj1": (("Sunny", "Cô Tâm", "小晴"), ("Her broom is always where it is needed.", "Cây chổi của cô luôn có mặt đúng lúc.", "哪里需要，她的扫帚就出现在哪里。"),
                ("Sweeps up rubbish", "Quét dọn rác", "清扫垃圾")),
    "fwy_qj2": (("Benny", "Chú Bình", "斌叔"), ("Keeps the floor so clean you could eat off it.", "Giữ sàn sạch đến mức ăn trên đó cũng được.", "地板干净得能直接在上面吃饭。"),
                ("Sweeps up rubbish", "Quét dọn rác", "清扫垃圾")),
    "fwy_xw1": (("Ollie", "Cậu Tí", "小豆"), ("Turns a mountain of plates into neat stacks.", "Biến núi bát đĩa thành những chồng gọn gàng.", "能把堆成山的盘子摞得整整齐齐。"),
                ("Washes the dishes", "Rửa bát đĩa", "清洗碗碟")),
    "fwy_xw2": (("Grace", "Bà Hạnh", "惠姨"), ("Has washed a million bowls and counting.", "Đã rửa cả triệu cái bát và vẫn đang đếm.", "已经洗了一百万个碗，还在继续。"),
                ("Washes the dishes", "Rửa bát đĩa", "清洗碗碟")),
    "fwy_yb1": (("Tommy", "Cậu Tùng", "阿彤"), ("Bows to every guest and remembers their names.", "Cúi chào từng vị khách và nhớ cả tên họ.", "向每位客人鞠躬问好，还记得他们的名字。"),
                ("Greets guests at the door", "Chào đón khách ở cửa", "在门口迎接客人")),
    "fwy_cs": (("God of Fortune", "Thần Tài", "财神爷"), ("After fifty visits he decides to stay for good.", "Sau năm mươi lần ghé thăm, ngài quyết định ở lại luôn.", "光顾五十次之后，决定留下来不走了。"),
               ("Brings luck and fortune", "Mang lại may mắn và tài lộc", "带来好运和财气")),
}

# ---------------------------------------------------------------- guests
# id -> (EN name, VN name)
GUEST_TEXT = {
    1: ("Student", "Học sinh", "学生"),
    2: ("Office Worker", "Nhân viên văn phòng", "上班族"),
    3: ("Granny", "Bà cụ", "老奶奶"),
    4: ("Builder", "Chú thợ xây", "建筑工人"),
    5: ("Tourist", "Khách du lịch", "游客"),
    6: ("Foodie", "Tín đồ ẩm thực", "吃货"),
    7: ("Little Kid", "Em bé", "小朋友"),
    8: ("Retired Teacher", "Thầy giáo về hưu", "退休老教师"),
    9: ("Food Critic", "Nhà phê bình ẩm thực", "美食评论家"),
    10: ("Rich Merchant", "Thương gia giàu có", "富商"),
    11: ("Opera Singer", "Đào hát tuồng", "戏曲名角"),
    12: ("Kung Fu Master", "Võ sư", "武林高手"),
    13: ("Movie Star", "Ngôi sao điện ảnh", "电影明星"),
}

# ---------------------------------------------------------------- crops
# (EN seed name, VN seed name)
CROP_TEXT = [
    ("Bok Choy Seeds", "Hạt cải thìa", "青菜种子"),
    ("Scallion Seeds", "Hạt hành lá", "小葱种子"),
    ("Chili Seeds", "Hạt ớt", "辣椒种子"),
    ("Tomato Seeds", "Hạt cà chua", "番茄种子"),
    ("Eggplant Seeds", "Hạt cà tím", "茄子种子"),
    ("Pumpkin Seeds", "Hạt bí đỏ", "南瓜种子"),
    ("Lotus Root Cuttings", "Mầm củ sen", "莲藕种苗"),
    ("Ginseng Seeds", "Hạt nhân sâm", "人参种子"),
]

# ---------------------------------------------------------------- levels
# Titles of the twenty star levels.
LEVEL_TITLE = [
    ("Street Stall", "Quán ven đường", "路边摊"), ("Corner Snack Bar", "Quán ăn đầu ngõ", "街角小吃店"),
    ("Neighbourhood Diner", "Quán cơm khu phố", "街坊小馆"), ("Family Eatery", "Quán ăn gia đình", "家常菜馆"),
    ("Busy Canteen", "Căng tin đông khách", "热闹食堂"), ("Town Favourite", "Quán quen của phố", "镇上名店"),
    ("Noodle House", "Nhà hàng mì", "面馆"), ("Tea Garden", "Vườn trà ẩm thực", "茶园食府"),
    ("Banquet Hall", "Sảnh tiệc", "宴会厅"), ("Famous Kitchen", "Bếp nổi tiếng", "名厨之家"),
    ("City Restaurant", "Nhà hàng thành phố", "城市餐厅"), ("Gourmet House", "Nhà hàng sành ăn", "美食之家"),
    ("Riverside Pavilion", "Lầu ven sông", "江畔楼阁"), ("Golden Chopsticks", "Đũa Vàng", "金筷子"),
    ("Jade Dining Hall", "Sảnh ngọc", "玉膳堂"), ("Provincial Star", "Ngôi sao của tỉnh", "全省明星店"),
    ("Grand Feast House", "Phủ đại yến", "盛宴楼"), ("Dragon Gate Restaurant", "Nhà hàng Long Môn", "龙门酒家"),
    ("Imperial Kitchen", "Ngự thiện phòng", "御膳房"), ("Legend of the Land", "Huyền thoại ẩm thực", "美食传奇"),
]
