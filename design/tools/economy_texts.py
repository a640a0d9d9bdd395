"""Names and texts of the economy tables, English, Vietnamese and Chinese.

Kept apart from the numbers in economy.py so that a writer can review the wording
without reading the balance code. Every entry is (English, Vietnamese, Chinese), in the
order of the folders in LANGS.
"""

LANGS = ("EN", "VN", "ZH")


def text(entry, lang):
    """The text of folder number `lang` (an index into LANGS) of an entry; the English one
    while the entry has no text of that language yet."""
    return entry[lang] if lang < len(entry) else entry[0]


# ---------------------------------------------------------------- dishes
# id, cuisine group, grade, (EN name, VN name), (EN description, VN description)
DISHES = [
    # Sichuan
    ("c_myss", "c", 1, ("Glass Noodles with Minced Pork", "Miến xào thịt băm"),
     ("Silky noodles that cling to every crumb of spicy pork.", "Sợi miến mềm quyện từng hạt thịt băm cay nồng.")),
    ("c_hgr", "c", 2, ("Twice-Cooked Pork", "Thịt ba chỉ xào hai lửa"),
     ("Boiled, sliced, then tossed hot with leeks and bean paste.", "Luộc chín, thái mỏng rồi xào lửa lớn với tỏi tây và tương đậu.")),
    ("c_gbjd", "c", 3, ("Kung Pao Chicken", "Gà xào hạt điều cay"),
     ("Diced chicken, roasted peanuts and a sweet-hot glaze.", "Gà thái hạt lựu, đậu phộng rang và sốt chua ngọt cay.")),
    ("c_mpdf", "c", 4, ("Mapo Tofu", "Đậu phụ Ma Bà"),
     ("Soft tofu trembling in a numbing red sauce.", "Đậu phụ non run rẩy trong sốt đỏ cay tê đầu lưỡi.")),
    ("c_szy", "c", 5, ("Fish in Chili Oil", "Cá nhúng dầu ớt"),
     ("Tender fish slices under a sizzling blanket of chilies.", "Lát cá mềm phủ lớp ớt khô xèo xèo dầu nóng.")),
    ("c_hgpt", "c", 6, ("Grand Red Hotpot", "Lẩu đỏ thượng hạng"),
     ("A bubbling feast that keeps the whole table talking.", "Nồi lẩu sôi sùng sục khiến cả bàn rôm rả không ngớt.")),
    # Anhui
    ("h_dfg", "h", 1, ("Clay Pot Tofu", "Đậu phụ om niêu đất"),
     ("Golden tofu simmered slowly in a little clay pot.", "Đậu phụ vàng ươm om liu riu trong niêu đất nhỏ.")),
    ("h_ccs", "h", 2, ("Bamboo Shoots with Ham", "Măng xào giăm bông"),
     ("Crunchy spring shoots with a whisper of cured ham.", "Măng xuân giòn sần sật thơm thoang thoảng giăm bông.")),
    ("h_hsxj", "h", 3, ("Mountain Mushroom Chicken", "Gà hầm nấm rừng"),
     ("Free-range chicken stewed with wild mushrooms.", "Gà thả vườn hầm cùng nấm rừng ngọt thanh.")),
    ("h_cgy", "h", 4, ("Fragrant Mandarin Fish", "Cá quế ủ thơm"),
     ("Cured for days, then braised until it melts.", "Ủ nhiều ngày rồi om đến khi thịt cá tan trong miệng.")),
    ("h_hsr", "h", 5, ("Braised Pork in Rice Wine", "Thịt om rượu nếp"),
     ("Rich pork glazed with rice wine and rock sugar.", "Thịt heo béo ngậy om rượu nếp và đường phèn.")),
    ("h_hzj", "h", 6, ("Yellow Mountain Banquet", "Tiệc núi Hoàng Sơn"),
     ("Eight mountain treasures served on one grand platter.", "Tám món sơn hào bày trên một mâm lớn.")),
    # Jiangsu and Zhejiang
    ("jz_xhcy", "jz", 1, ("Lakeside Vinegar Fish", "Cá sốt giấm bên hồ"),
     ("Poached fish under a bright sweet-and-sour sauce.", "Cá chần phủ sốt chua ngọt sóng sánh.")),
    ("jz_njky", "jz", 2, ("Crisp Roast Duck", "Vịt quay da giòn"),
     ("Lacquered skin that crackles at the first bite.", "Da vịt bóng như sơn, giòn rụm ngay miếng đầu.")),
    ("jz_dpr", "jz", 3, ("Poet's Braised Pork", "Thịt kho kiểu thi nhân"),
     ("Cubes of pork belly braised soft as a poem.", "Thịt ba chỉ kho mềm, ngọt ngào như một bài thơ.")),
    ("jz_lzt", "jz", 4, ("Lion's Head Meatballs", "Thịt viên đầu sư tử"),
     ("Giant pork meatballs in a clear cabbage broth.", "Viên thịt to tròn trong nước dùng cải thảo trong veo.")),
    ("jz_ljxr", "jz", 5, ("Green Tea Shrimp", "Tôm xào trà xanh"),
     ("River shrimp tossed with tender tea leaves.", "Tôm sông xào cùng búp trà non thơm mát.")),
    ("jz_jhj", "jz", 6, ("Clay-Baked Chicken", "Gà nướng bọc đất sét"),
     ("Sealed in clay and lotus leaf, cracked open at the table.", "Bọc lá sen và đất sét, đập vỡ ngay tại bàn.")),
    # Beverages
    ("js_kl", "js", 1, ("Fizzy Cola", "Nước ngọt có ga"),
     ("Ice cold, sweet and full of bubbles.", "Mát lạnh, ngọt lịm và sủi bọt li ti.")),
    ("js_tgy", "js", 2, ("Oolong Tea", "Trà ô long"),
     ("A roasted oolong with a long, soft finish.", "Trà ô long sao kỹ, hậu vị ngọt dịu kéo dài.")),
    ("js_smt", "js", 3, ("Sour Plum Cooler", "Nước mơ chua"),
     ("Smoky plums, a little sugar and lots of ice.", "Mơ hun khói, chút đường và thật nhiều đá.")),
    ("js_hj", "js", 4, ("Warm Rice Wine", "Rượu nếp hâm nóng"),
     ("Amber rice wine warmed with a slice of ginger.", "Rượu nếp màu hổ phách hâm nóng với lát gừng.")),
    ("js_dhp", "js", 5, ("Red Robe Rock Tea", "Trà núi đá Hồng Bào"),
     ("A rare cliff tea poured in tiny cups.", "Trà núi đá quý hiếm rót trong chén nhỏ xinh.")),
    ("js_mtj", "js", 6, ("Aged Sorghum Spirit", "Rượu cao lương lâu năm"),
     ("Kept ten years in the cellar for special guests.", "Ủ mười năm trong hầm, chỉ mời khách quý.")),
    # Shandong
    ("l_cd", "l", 1, ("Braised Napa Cabbage", "Cải thảo om"),
     ("Sweet cabbage hearts in a light savoury sauce.", "Lõi cải thảo ngọt mềm trong nước sốt thanh nhẹ.")),
    ("l_tcly", "l", 2, ("Sweet and Sour Carp", "Cá chép sốt chua ngọt"),
     ("Fried crisp and curled like a leaping fish.", "Chiên giòn, uốn cong như cá chép vượt vũ môn.")),
    ("l_jzdc", "l", 3, ("Nine-Turn Braised Pork", "Lòng heo om chín lượt"),
     ("Braised nine times for a taste of all five flavours.", "Om đủ chín lượt để hội tụ đủ năm vị.")),
    ("l_csly", "l", 4, ("Scallion Sea Cucumber", "Hải sâm xào hành"),
     ("Glossy sea cucumber with charred scallion oil.", "Hải sâm bóng mượt quyện dầu hành phi thơm.")),
    ("l_ybdx", "l", 5, ("Milky Seafood Soup", "Canh hải sản sữa"),
     ("A creamy broth of scallops, prawns and abalone.", "Nước dùng trắng sánh với sò điệp, tôm và bào ngư.")),
    ("l_fdkb", "l", 6, ("Scholar's Mansion Feast", "Tiệc phủ học sĩ"),
     ("The dishes once served to honoured scholars.", "Những món xưa kia chỉ dọn cho bậc học sĩ.")),
    # Fujian and Cantonese
    ("my_yscx", "my", 1, ("Garlic Choy Sum", "Cải ngồng xào tỏi"),
     ("Bright greens flashed in the wok with garlic.", "Rau xanh mướt đảo nhanh tay trên chảo với tỏi.")),
    ("my_se", "my", 2, ("Roast Goose", "Ngỗng quay"),
     ("Crackling skin, juicy meat, plum sauce on the side.", "Da giòn, thịt mọng, chấm kèm sốt mận.")),
    ("my_dzxlp", "my", 2, ("Dim Sum Basket", "Xửng dim sum"),
     ("Steamed shrimp dumplings and buns, still hot.", "Há cảo tôm và bánh bao hấp nóng hổi.")),
    ("my_bqj", "my", 3, ("Ginger Poached Chicken", "Gà luộc chấm gừng"),
     ("Silky chicken with a sharp ginger-scallion dip.", "Gà luộc da vàng chấm nước gừng hành cay nhẹ.")),
    ("my_cs", "my", 4, ("Honey Char Siu", "Xá xíu mật ong"),
     ("Sticky, smoky, sweet roast pork.", "Thịt xá xíu nướng mật ong thơm lừng, bóng bẩy.")),
    ("my_fts", "my", 5, ("Temple Treasure Soup", "Canh bát bảo chùa cổ"),
     ("So fragrant that even monks lean over the wall.", "Thơm đến nỗi các nhà sư cũng phải ghé mắt qua tường.")),
    ("my_rzjm", "my", 6, ("Roast Suckling Pig", "Heo sữa quay"),
     ("A whole golden piglet for the grandest days.", "Nguyên con heo sữa vàng ruộm cho ngày trọng đại.")),
    # Hunan
    ("x_zjd", "x", 1, ("Steamed Egg Custard", "Trứng hấp hành lá"),
     ("Smooth as silk, topped with scallions.", "Mịn như lụa, rắc hành lá thơm phức.")),
    ("x_ncr", "x", 2, ("Farmhouse Chili Pork", "Thịt xào ớt kiểu nhà quê"),
     ("Pork and green chilies, just like grandma makes.", "Thịt heo xào ớt xanh, đúng vị bà nấu.")),
    ("x_djyt", "x", 3, ("Chili Fish Head", "Đầu cá hấp ớt băm"),
     ("A steaming fish head under red and yellow chilies.", "Đầu cá hấp phủ ớt đỏ ớt vàng rực rỡ.")),
    ("x_hsr", "x", 4, ("Red-Braised Pork Belly", "Thịt ba chỉ kho tàu"),
     ("Caramel-dark pork that wobbles on the chopsticks.", "Thịt kho màu cánh gián, rung rinh trên đôi đũa.")),
    ("x_lrcs", "x", 5, ("Smoked Pork with Garlic Shoots", "Thịt hun khói xào ngồng tỏi"),
     ("Wood-smoked pork tossed with crisp garlic shoots.", "Thịt hun khói củi xào ngồng tỏi giòn.")),
    ("x_dtyx", "x", 6, ("Great Lake Fish Feast", "Tiệc cá hồ lớn"),
     ("A banquet of lake fish cooked seven ways.", "Mâm cá hồ chế biến bảy kiểu khác nhau.")),
    # Staples
    ("zs_mf", "zs", 1, ("Steamed Rice", "Cơm trắng"),
     ("A warm bowl of fluffy white rice.", "Bát cơm trắng dẻo thơm, nóng hổi.")),
    ("zs_mt", "zs", 2, ("Steamed Buns", "Bánh bao chay"),
     ("Pillowy buns, perfect for mopping up sauce.", "Bánh bao mềm xốp, chấm nước sốt là hết ý.")),
    ("zs_jz", "zs", 3, ("Pork Dumplings", "Sủi cảo thịt"),
     ("Hand-folded dumplings with a juicy filling.", "Sủi cảo gói tay, nhân thịt mọng nước.")),
    ("zs_ddm", "zs", 4, ("Dan Dan Noodles", "Mì Đam Đam"),
     ("Springy noodles in a nutty chili sauce.", "Sợi mì dai trong sốt ớt bùi béo mè rang.")),
    ("zs_yzcf", "zs", 5, ("Yangzhou Fried Rice", "Cơm chiên Dương Châu"),
     ("Every grain separate, every bite a surprise.", "Hạt cơm tơi rời, mỗi miếng một bất ngờ.")),
    ("zs_xhb", "zs", 6, ("Crab Roe Soup Buns", "Bánh bao nước gạch cua"),
     ("Bite, sip the broth, then enjoy the crab.", "Cắn nhẹ, hút nước dùng rồi thưởng thức gạch cua.")),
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
    "wood": [("Plain", "gỗ mộc"), ("Pine", "gỗ thông"), ("Painted", "sơn màu"), ("Bamboo", "tre vàng"),
             ("Elm", "gỗ du"), ("Carved", "chạm khắc"), ("Lacquered", "sơn mài"),
             ("Rosewood", "gỗ hồng mộc"), ("Jade-Inlaid", "khảm ngọc"), ("Golden Dragon", "chạm rồng vàng")],
    "surface": [("Bare", "thô"), ("Clay", "đất nung"), ("Brick", "gạch đỏ"), ("Tiled", "gạch men"),
                ("Bamboo", "ốp tre"), ("Slate", "đá phiến"), ("Mosaic", "khảm gốm"),
                ("Marble", "đá cẩm thạch"), ("Jade", "ốp ngọc bích"), ("Gilded", "dát vàng")],
    "cloth": [("Plain", "trơn"), ("Paper", "giấy"), ("Cotton", "vải bông"), ("Printed", "in hoa"),
              ("Embroidered", "thêu tay"), ("Brocade", "gấm"), ("Silk", "lụa"),
              ("Painted Silk", "lụa vẽ"), ("Gold-Thread", "chỉ vàng"), ("Imperial", "cung đình")],
    "fixture": [("Simple", "đơn giản"), ("Tin", "bằng thiếc"), ("Cast Iron", "bằng gang"), ("Copper", "bằng đồng đỏ"),
                ("Steel", "bằng thép"), ("Enamel", "tráng men"), ("Brass", "bằng đồng thau"),
                ("Bronze", "bằng đồng cổ"), ("Silver", "bằng bạc"), ("Golden", "mạ vàng")],
}
TIER_DESC = {
    "wood": [("Simple and sturdy. It does the job.", "Đơn giản, chắc chắn, dùng tốt là được."),
             ("Light pine that still smells of the forest.", "Gỗ thông nhẹ, vẫn còn thoảng mùi rừng."),
             ("A coat of cheerful paint brightens the room.", "Lớp sơn tươi tắn làm căn phòng sáng bừng."),
             ("Golden bamboo, cool to the touch in summer.", "Tre vàng óng, chạm vào thấy mát cả mùa hè."),
             ("Honest elm with a warm, even grain.", "Gỗ du mộc mạc, vân gỗ đều và ấm áp."),
             ("Clouds and cranes carved by a patient hand.", "Mây và hạc được chạm trổ bởi bàn tay kiên nhẫn."),
             ("Deep red lacquer, polished to a mirror shine.", "Sơn mài đỏ thắm, đánh bóng như gương."),
             ("Dark rosewood, heavy and proud.", "Gỗ hồng mộc sẫm màu, nặng và sang trọng."),
             ("Slivers of jade set into fine hardwood.", "Những mảnh ngọc khảm tinh xảo trên gỗ quý."),
             ("Golden dragons chase each other along the edges.", "Rồng vàng uốn lượn đuổi nhau quanh viền.")],
    "surface": [("Bare and clean. Room to grow.", "Thô sơ nhưng sạch sẽ, còn nhiều chỗ để nâng cấp."),
                ("Sun-baked clay in warm earthy tones.", "Đất nung màu ấm, mộc mạc như quê nhà."),
                ("Neat red brick laid row by row.", "Gạch đỏ xếp ngay ngắn từng hàng."),
                ("Glazed tiles that wipe clean in a moment.", "Gạch men bóng, lau một cái là sạch."),
                ("Woven bamboo panels, light and airy.", "Tấm tre đan nhẹ nhàng, thoáng mát."),
                ("Cool grey slate with a quiet charm.", "Đá phiến xám mát, vẻ đẹp trầm lặng."),
                ("A mosaic of little fish and flowers.", "Tranh khảm gốm cá và hoa nhỏ xinh."),
                ("White marble veined with soft grey.", "Đá cẩm thạch trắng điểm vân xám dịu."),
                ("Green jade panels that glow in lamplight.", "Ốp ngọc bích lấp lánh dưới ánh đèn."),
                ("Gold leaf from corner to corner.", "Dát vàng từ góc này sang góc kia.")],
    "cloth": [("Plain but tidy.", "Trơn đơn giản nhưng gọn gàng."),
              ("Red paper with brush-written wishes.", "Giấy đỏ viết lời chúc bằng bút lông."),
              ("Soft cotton in a friendly colour.", "Vải bông mềm, màu sắc thân thiện."),
              ("Printed with peonies and lucky clouds.", "In hoa mẫu đơn và mây lành."),
              ("Stitched by hand, one flower at a time.", "Thêu tay tỉ mỉ từng bông hoa."),
              ("Heavy brocade woven with lucky knots.", "Gấm dày dệt hoa văn nút may mắn."),
              ("Flowing silk that catches every breeze.", "Lụa mềm bay theo từng làn gió."),
              ("Silk painted with misty mountains.", "Lụa vẽ núi non mờ sương."),
              ("Gold thread glitters in every fold.", "Chỉ vàng lấp lánh trên từng nếp vải."),
              ("Fit for a palace kitchen.", "Xứng tầm ngự thiện phòng.")],
    "fixture": [("Basic, but it works every day.", "Cơ bản nhưng ngày nào cũng chạy tốt."),
                ("Tin, light and easy to fix.", "Bằng thiếc, nhẹ và dễ sửa."),
                ("Cast iron that will outlive us all.", "Gang đúc bền bỉ, dùng mãi không hỏng."),
                ("Copper that warms up fast and evenly.", "Đồng đỏ nóng nhanh và đều."),
                ("Brushed steel, the choice of busy kitchens.", "Thép xước, lựa chọn của những căn bếp đông khách."),
                ("Enamel in a cheerful cream colour.", "Tráng men màu kem vui mắt."),
                ("Brass fittings polished every morning.", "Phụ kiện đồng thau được lau bóng mỗi sáng."),
                ("Antique bronze with a fine green patina.", "Đồng cổ phủ lớp gỉ xanh quý phái."),
                ("Silver that sparkles under the lamps.", "Bạc sáng lấp lánh dưới ánh đèn."),
                ("Golden from top to bottom.", "Mạ vàng từ trên xuống dưới.")],
}
UNLOCK_NONE = ("No requirement", "Không yêu cầu")
UNLOCK_PREV = ("Own {0} first", "Cần sở hữu {0} trước")

# ---------------------------------------------------------------- staff
# id -> ((EN name, VN name), (EN description, VN description), (EN duty, VN duty))
STAFF_TEXT = {
    "fwy_fw1": (("Lily", "Bé Lan"), ("A cheerful first hire who never forgets an order.", "Cô bé vui vẻ, chưa bao giờ quên món khách gọi."),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn")),
    "fwy_fw2": (("Marco", "Anh Minh"), ("Quick on his feet and quicker with a smile.", "Nhanh chân và còn nhanh nụ cười hơn."),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn")),
    "fwy_fw3": (("Rosa", "Chị Hồng"), ("Once a dancer, she glides between the tables.", "Từng là vũ công, chị lướt nhẹ giữa các bàn ăn."),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn")),
    "fwy_fw4": (("Victor", "Anh Việt"), ("A head waiter from a famous hotel.", "Trưởng phục vụ từng làm ở khách sạn lớn."),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn")),
    "fwy_fw5": (("Daisy", "Cúc Nhỏ"), ("Joins the team after a week of loyal visits.", "Gia nhập đội sau một tuần ghé thăm chăm chỉ."),
                ("Takes orders, serves meals, clears tables", "Nhận món, bưng món, dọn bàn")),
    "fwy_cf1": (("Chef Bao", "Đầu bếp Bảo"), ("Fries, steams and sings while he cooks.", "Vừa chiên vừa hấp, lại còn vừa hát."),
                ("Cooks the orders", "Nấu các món khách gọi")),
    "fwy_cf2": (("Chef Mei", "Đầu bếp Mai"), ("Trained in three provinces, fears no recipe.", "Học nghề ở ba tỉnh, không ngại công thức nào."),
                ("Cooks the orders", "Nấu các món khách gọi")),
    "fwy_cf3": (("Master Long", "Sư phụ Long"), ("A legend of the wok who speaks only with flames.", "Huyền thoại chảo gang, chỉ nói chuyện bằng lửa."),
                ("Cooks the orders", "Nấu các món khách gọi")),
    "fwy_sy1": (("Penny", "Chị Ngân"), ("Counts coins faster than you can blink.", "Đếm tiền nhanh hơn cả cái chớp mắt."),
                ("Collects the bills", "Thu tiền các bàn")),
    "fwy_sy2": (("Felix", "Anh Phúc"), ("Never makes a mistake with change.", "Chưa bao giờ thối nhầm một đồng."),
                ("Collects the bills", "Thu tiền các bàn")),
    "fwy_qj1": (("Sunny", "Cô Tâm"), ("Her broom is always where it is needed.", "Cây chổi của cô luôn có mặt đúng lúc."),
                ("Sweeps up rubbish", "Quét dọn rác")),
    "fwy_qj2": (("Benny", "Chú Bình"), ("Keeps the floor so clean you could eat off it.", "Giữ sàn sạch đến mức ăn trên đó cũng được."),
                ("Sweeps up rubbish", "Quét dọn rác")),
    "fwy_xw1": (("Ollie", "Cậu Tí"), ("Turns a mountain of plates into neat stacks.", "Biến núi bát đĩa thành những chồng gọn gàng."),
                ("Washes the dishes", "Rửa bát đĩa")),
    "fwy_xw2": (("Grace", "Bà Hạnh"), ("Has washed a million bowls and counting.", "Đã rửa cả triệu cái bát và vẫn đang đếm."),
                ("Washes the dishes", "Rửa bát đĩa")),
    "fwy_yb1": (("Tommy", "Cậu Tùng"), ("Bows to every guest and remembers their names.", "Cúi chào từng vị khách và nhớ cả tên họ."),
                ("Greets guests at the door", "Chào đón khách ở cửa")),
    "fwy_cs": (("God of Fortune", "Thần Tài"), ("After fifty visits he decides to stay for good.", "Sau năm mươi lần ghé thăm, ngài quyết định ở lại luôn."),
               ("Brings luck and fortune", "Mang lại may mắn và tài lộc")),
}

# ---------------------------------------------------------------- guests
# id -> (EN name, VN name)
GUEST_TEXT = {
    1: ("Student", "Học sinh"),
    2: ("Office Worker", "Nhân viên văn phòng"),
    3: ("Granny", "Bà cụ"),
    4: ("Builder", "Chú thợ xây"),
    5: ("Tourist", "Khách du lịch"),
    6: ("Foodie", "Tín đồ ẩm thực"),
    7: ("Little Kid", "Em bé"),
    8: ("Retired Teacher", "Thầy giáo về hưu"),
    9: ("Food Critic", "Nhà phê bình ẩm thực"),
    10: ("Rich Merchant", "Thương gia giàu có"),
    11: ("Opera Singer", "Đào hát tuồng"),
    12: ("Kung Fu Master", "Võ sư"),
    13: ("Movie Star", "Ngôi sao điện ảnh"),
}

# ---------------------------------------------------------------- crops
# (EN seed name, VN seed name)
CROP_TEXT = [
    ("Bok Choy Seeds", "Hạt cải thìa"),
    ("Scallion Seeds", "Hạt hành lá"),
    ("Chili Seeds", "Hạt ớt"),
    ("Tomato Seeds", "Hạt cà chua"),
    ("Eggplant Seeds", "Hạt cà tím"),
    ("Pumpkin Seeds", "Hạt bí đỏ"),
    ("Lotus Root Cuttings", "Mầm củ sen"),
    ("Ginseng Seeds", "Hạt nhân sâm"),
]

# ---------------------------------------------------------------- levels
# Titles of the twenty star levels.
LEVEL_TITLE = [
    ("Street Stall", "Quán ven đường"), ("Corner Snack Bar", "Quán ăn đầu ngõ"),
    ("Neighbourhood Diner", "Quán cơm khu phố"), ("Family Eatery", "Quán ăn gia đình"),
    ("Busy Canteen", "Căng tin đông khách"), ("Town Favourite", "Quán quen của phố"),
    ("Noodle House", "Nhà hàng mì"), ("Tea Garden", "Vườn trà ẩm thực"),
    ("Banquet Hall", "Sảnh tiệc"), ("Famous Kitchen", "Bếp nổi tiếng"),
    ("City Restaurant", "Nhà hàng thành phố"), ("Gourmet House", "Nhà hàng sành ăn"),
    ("Riverside Pavilion", "Lầu ven sông"), ("Golden Chopsticks", "Đũa Vàng"),
    ("Jade Dining Hall", "Sảnh ngọc"), ("Provincial Star", "Ngôi sao của tỉnh"),
    ("Grand Feast House", "Phủ đại yến"), ("Dragon Gate Restaurant", "Nhà hàng Long Môn"),
    ("Imperial Kitchen", "Ngự thiện phòng"), ("Legend of the Land", "Huyền thoại ẩm thực"),
]
