/*
 * Sends table rows through TableToJson and back through ParseTable, and checks both that the
 * fields survive and that unusable text ends in a TableError. Such an error carries the file, the
 * row index (-1 when the problem is not tied to one row) and a message naming the field or key at
 * fault. The broken inputs start as well-formed output of TableToJson, mostly by way of SampleDish
 * and TwoDishes, and then get one fault each. The LocalDataBase tests go one layer up: they write
 * files into a scratch assets folder and load them by language folder through PathTool's
 * process-wide hook.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/tables/LocalTables.h"
#include "data/tables/TableError.h"
#include "tests/data/tables/TableFixture.h"

namespace {

// Two sample rows differ just in id and in the icon derived from it, so id "a" gives "dish_a". The
// five-element arrays hold distinct values in order, which makes a shifted or swapped element show
// up in a comparison.
DishData SampleDish(const std::string& id) {
  DishData d;
  d.order = 7;
  d.id = id;
  d.name = "Mapo tofu";
  d.describe = "soft and hot";
  d.foodType = FoodType::StapleFood;
  d.foodTypeStr = "Staple";
  d.dishSystem = DishSystem::ZhuShi;
  d.dishSystemStr = "主食";
  d.level = 3;
  d.buyPrice = 40;
  d.scores = {1, 2, 3, 4, 5};
  d.upgradePrice = {0, 120, 240, 480, 960};
  d.soldPrice = {50, 60, 70, 80, 90};
  d.makeTime = 6;
  d.unlockCurrency = Currency::Money;
  d.unlockPrice = 25;
  d.dishIcon = "dish_" + id;
  return d;
}

// A two-row dish table as JSON, for tests to break.
nlohmann::json TwoDishes() {
  // Built by the real writer, so the document has the very shape ParseTable reads, a "data" array
  // of row objects. A test that edits one spot therefore has one cause for the failure it sees.
  return nlohmann::json::parse(TableToJson(std::vector<DishData>{SampleDish("a"), SampleDish("b")}));
}

// The two-row table with one field of row 1 replaced by raw JSON.
std::string DishTableWith(const std::string& field, const std::string& rawValue) {
  // Row 1 is the one changed, so the reported index can be told apart from a default of 0 and from
  // the -1 of whole-file errors. The value is parsed as JSON and not stored as text: "\"40\""
  // becomes a string, while "3.5" becomes a number.
  nlohmann::json table = TwoDishes();
  table["data"][1][field] = nlohmann::json::parse(rawValue);
  return table.dump();
}

}  // namespace

TEST(TableJson, RowsSurviveWriteAndParseFieldByField) {
  StaffData staff;
  staff.id = "fwy_a";
  staff.room = Room::kitchen;
  staff.func = DecorationFunc::UpWashSpeed;
  staff.work = 0.35f;
  staff.upgradeWorkLevel = 0.01f;
  staff.moyuAwards = {{Currency::Coin, 50, 0.3f}, {Currency::Money, 2, 0.7f}};
  staff.defaultCloth = "cloth_a";

  GuideData guide;
  guide.id = "Level";
  GuideItem step;
  step.isShowTip = true;
  step.guidePathInHierarchy = {"Canvas", "PanelHome", "Btn_Staff"};
  step.tipText = "Hire a waiter";
  step.pos = -2;
  step.hindOffset = {12.5f, -40.0f};
  // The second step is left at its defaults, so an item nobody filled in must be written and read
  // back too.
  guide.items = {step, GuideItem{}};

  PayAwardData pack;
  pack.type = 12;
  pack.coinNum = 5'000'000'000LL;  // beyond 32 bits
  pack.foodNum = 30;
  pack.couldBuyTimes = -1;

  std::string staffText = TableToJson(std::vector<StaffData>{staff});
  // Floats go out in their shortest form, not as the double nearest to the float.
  EXPECT_NE(staffText.find("\"work\": 0.35,"), std::string::npos) << staffText;
  // Enums go out as numbers, not names, so the stored files depend on the numeric order of the
  // enumerators.
  EXPECT_NE(staffText.find("\"awardType\": 1"), std::string::npos);

  auto dishes = ParseTable<DishData>(TableToJson(std::vector<DishData>{SampleDish("a")}), "Dish.json");
  auto staffs = ParseTable<StaffData>(staffText, "Staff.json");
  auto guides = ParseTable<GuideData>(TableToJson(std::vector<GuideData>{guide}), "Guide.json");
  auto packs = ParseTable<PayAwardData>(TableToJson(std::vector<PayAwardData>{pack}), "PayAward.json");

  // ASSERT and not EXPECT, because the lines below index row 0 and must not run on an empty
  // vector.
  ASSERT_EQ(dishes.size(), 1u);
  const DishData expected = SampleDish("a");
  EXPECT_EQ(dishes[0].foodType, FoodType::StapleFood);
  EXPECT_EQ(dishes[0].dishSystemStr, "主食");
  EXPECT_EQ(dishes[0].upgradePrice, expected.upgradePrice);
  EXPECT_EQ(dishes[0].soldPrice, expected.soldPrice);
  EXPECT_EQ(dishes[0].unlockCurrency, Currency::Money);

  ASSERT_EQ(staffs[0].moyuAwards.size(), 2u);
  EXPECT_EQ(staffs[0].moyuAwards[1].awardType, Currency::Money);
  EXPECT_FLOAT_EQ(staffs[0].moyuAwards[0].rate, 0.3f);
  EXPECT_EQ(staffs[0].room, Room::kitchen);
  EXPECT_EQ(staffs[0].func, DecorationFunc::UpWashSpeed);
  EXPECT_FLOAT_EQ(staffs[0].work, 0.35f);

  ASSERT_EQ(guides[0].items.size(), 2u);
  EXPECT_EQ(guides[0].items[0].guidePathInHierarchy, step.guidePathInHierarchy);
  EXPECT_TRUE(guides[0].items[0].isShowTip);
  EXPECT_EQ(guides[0].items[0].pos, -2);
  EXPECT_FLOAT_EQ(guides[0].items[0].hindOffset[0], 12.5f);
  EXPECT_FLOAT_EQ(guides[0].items[0].hindOffset[1], -40.0f);

  // Cut to 32 bits, 5,000,000,000 would come back as 705,032,704, so this fails if any step on the
  // way narrows the count.
  EXPECT_EQ(packs[0].coinNum, 5'000'000'000LL);
  EXPECT_EQ(packs[0].couldBuyTimes, -1);
}

TEST(TableJson, UnusableTablesNameFileRowAndProblem) {
  struct Case {
    const char* what;
    std::string text;
    int row;
    const char* problem;
  };
  nlohmann::json notObject = TwoDishes();
  notObject["data"][1] = 5;
  nlohmann::json missing = TwoDishes();
  missing["data"][1].erase("dishIcon");
  // Each problem is a piece of the message, not the whole of it. Text that cannot be split into
  // rows reports row -1, and the single-row faults report row 1. 4294967296 is 2^32, which would
  // turn into 0 if it were narrowed before the range check. In the duplicate case the ids are a,
  // b, a: the error points at the repeat in row 2 and mentions row 0 as the first holder.
  const std::vector<Case> cases = {
      {"not JSON", "{\"data\": [ {\"id\": ", -1, "malformed JSON"},
      {"no data array", "{\"rows\": []}", -1, "{\"data\": [rows]}"},
      {"row not an object", notObject.dump(), 1, "expected an object, found an integer"},
      {"missing field", missing.dump(), 1, "missing field \"dishIcon\""},
      {"string for int", DishTableWith("buyPrice", "\"40\""), 1,
       "field \"buyPrice\": expected an integer, found a string"},
      {"fraction for int", DishTableWith("level", "3.5"), 1, "field \"level\": expected an integer"},
      {"int beyond 32 bits", DishTableWith("unlockPrice", "4294967296"), 1,
       "\"unlockPrice\": 4294967296 is out of range"},
      {"enum out of range", DishTableWith("foodType", "3"), 1, "\"foodType\": 3 is out of range"},
      {"negative enum", DishTableWith("unlockCurrency", "-1"), 1, "\"unlockCurrency\": -1 is out of range"},
      {"short array", DishTableWith("scores", "[1, 2, 3, 4]"), 1, "\"scores\": expected 5 elements, found 4"},
      {"bad element", DishTableWith("soldPrice", "[1, 2, \"3\", 4, 5]"), 1,
       "\"soldPrice[2]\": expected an integer"},
      {"duplicate id", TableToJson(std::vector<DishData>{SampleDish("a"), SampleDish("b"), SampleDish("a")}),
       2, "duplicate id \"a\" (first in row 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseTable<DishData>(c.text, "Data/EN/Dish.json");
      // Reached only if the parse did not throw. ADD_FAILURE records that and lets the loop go on
      // to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "accepted";
    } catch (const TableError& e) {
      EXPECT_EQ(e.File(), "Data/EN/Dish.json");
      EXPECT_EQ(e.Row(), c.row);
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Data/EN/Dish.json"), std::string::npos) << e.what();
    }
  }
}

TEST(TableJson, NestedFieldErrorsNameThePath) {
  StaffData staff;
  staff.id = "s";
  staff.moyuAwards = {{Currency::Coin, 5, 0.5f}};
  std::string text = TableToJson(std::vector<StaffData>{staff});
  size_t at = text.find("\"rate\": 0.5");
  // 11 is the length of "rate": 0.5 with its quotes, colon and space, so just the number gives way
  // to a string. Had the writer put it differently, find would return npos and replace would
  // throw, so the test cannot pass on an unchanged table.
  text.replace(at, 11, "\"rate\": \"half\"");
  try {
    ParseTable<StaffData>(text, "Staff.json");
    FAIL() << "accepted";
  } catch (const TableError& e) {
    EXPECT_EQ(e.Row(), 0);
    // The path joins the array field, the element index and the inner field, which tells the
    // reader which award of the row is wrong.
    EXPECT_NE(std::string(e.what()).find("moyuAwards[0].rate"), std::string::npos) << e.what();
  }
}

TEST(TableJson, DuplicateKeysOfKeyedTablesAreRejected) {
  DecorationPartData door;
  door.type = 0;
  door.room = Room::OutDoor;
  DecorationPartData hall = door;
  hall.room = Room::HouseIn;  // the same type in another area is fine
  EXPECT_EQ(ParseTable<DecorationPartData>(TableToJson(std::vector{door, hall}), "p").size(), 2u);
  try {
    // The key of a slot is its room and type together: door and hall share type 0 and are
    // accepted, but the second door repeats the pair and is reported at its own row, 2.
    ParseTable<DecorationPartData>(TableToJson(std::vector{door, hall, door}), "DecorationPart.json");
    ADD_FAILURE() << "accepted a repeated slot type";
  } catch (const TableError& e) {
    EXPECT_EQ(e.Row(), 2);
    EXPECT_NE(std::string(e.what()).find("slot type 0 of room 0"), std::string::npos) << e.what();
  }

  LanguageData a{"gg_sb", "失败", "Failed", "Thất bại"};
  try {
    // The row between the two copies has empty texts. The error expected is still the repeat in
    // row 2, so empty texts must not be what this parse reports.
    ParseTable<LanguageData>(TableToJson(std::vector{a, LanguageData{"kcwa", "", "", ""}, a}),
                             "Data/Language.json");
    ADD_FAILURE() << "accepted a repeated language key";
  } catch (const TableError& e) {
    EXPECT_EQ(e.Row(), 2);
    EXPECT_NE(std::string(e.what()).find("duplicate key \"gg_sb\""), std::string::npos) << e.what();
  }
}

TEST(LocalDataBase, LoadsFromTheLanguageFolderAndReportsMissingFiles) {
  ScratchAssets assets;
  // The folder hook is shared by the whole process, so one left by an earlier test would send the
  // first loads below to another folder.
  PathTool::ResetForTests();
  assets.Write("Data/EN/Dish", std::vector<DishData>{SampleDish("en_only")});
  assets.Write("Data/VN/Dish", std::vector<DishData>{SampleDish("vn_1"), SampleDish("vn_2")});
  // The three folders differ in row count and first id, so a load from the wrong one cannot go
  // unnoticed.
  assets.Write("Data/ZH/Dish", std::vector<DishData>{SampleDish("zh_1"), SampleDish("zh_2"), SampleDish("zh_3")});
  assets.Write("Data/AdLevel", std::vector<AdLevelData>{{1, 300}});

  EXPECT_EQ(PathTool::Folder(), "EN");  // no hook installed
  EXPECT_EQ(LoadLocal<LocalDish>().data.at(0).id, "en_only");
  EXPECT_EQ(LoadLocal<LocalAdLevel>().data.at(0).coinNum, 300);

  const struct {
    const char* folder;
    size_t dishes;
    const char* first;
  } cases[] = {{"VN", 2, "vn_1"}, {"ZH", 3, "zh_1"}, {"EN", 1, "en_only"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // The lambda refers to an element of cases, which outlives the loop, and it is replaced on the
    // next pass. EN comes last, after VN and ZH, so a folder remembered from an earlier call would
    // fail the checks.
    PathTool::FolderHook() = [&c] { return std::string(c.folder); };
    EXPECT_EQ(PathTool::GetDataRootPath("OnlineAward"), std::string("Data/") + c.folder + "/OnlineAward");
    const LocalDish dishes = LoadLocal<LocalDish>();
    ASSERT_EQ(dishes.data.size(), c.dishes);
    EXPECT_EQ(dishes.data[0].id, c.first);
    EXPECT_EQ(LoadLocal<LocalAdLevel>().data.size(), 1u);  // one table for every language
  }
  PathTool::FolderHook() = [] { return std::string("ZH"); };
  try {
    // No Staff table was written to any folder. The error has to name the path built for the
    // current language, and the row is -1 because there was no row to blame.
    LoadLocal<LocalStaff>();
    ADD_FAILURE() << "a missing table loaded";
  } catch (const TableError& e) {
    EXPECT_EQ(e.File(), "Data/ZH/Staff.json");
    EXPECT_EQ(e.Row(), -1);
  }
  // Drops the ZH hook so that it does not decide the folder for tests that run later in this
  // process.
  PathTool::ResetForTests();
}

TEST(LocalDataBase, AFailedLoadKeepsTheRowsItHad) {
  ScratchAssets assets;
  assets.Write("Data/EN/Dish", std::vector<DishData>{SampleDish("a")});
  LocalDish table;
  table.LoadFrom("Data/EN/Dish");
  // Overwrites the file with a good row "a" followed by a row "b" whose scores hold 0 elements
  // where 5 are needed, so the second load fails partway through the table.
  assets.WriteText("Data/EN/Dish.json", DishTableWith("scores", "[]"));
  EXPECT_THROW(table.LoadFrom("Data/EN/Dish"), TableError);
  ASSERT_EQ(table.data.size(), 1u);
  EXPECT_EQ(table.data[0].id, "a");
}
