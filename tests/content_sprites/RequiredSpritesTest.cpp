// How the list of required sprite names is read and derived from the tables.
#include "tools/sprites/RequiredSprites.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using sprites::RequiredSprites;
namespace fs = std::filesystem;

// Checks how sprite names are produced from patterns, from a text list and from table rows. The
// first tests call Expand, ParseList and StoolNames directly on literals; the folder tests write a
// small data tree to a temporary directory and run Collect over it. Expand reports trouble through
// an error string, ParseList and Collect through a list of problems, so the tests look at the
// names and the reports together.
TEST(RequiredSprites, ExpandsRangesAndChoices) {
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  // Names are compared in order: both ends of a range are included, and the last group changes
  // fastest, so {EN,VN}{1..2} gives EN1, EN2, VN1, VN2.
  const Case cases[] = {
      {"coin", {"coin"}},
      {"popo{0..2}", {"popo0", "popo1", "popo2"}},
      {"tiger{2,3,10}", {"tiger2", "tiger3", "tiger10"}},
      {"SignIn-{EN,VN}{1..2}", {"SignIn-EN1", "SignIn-EN2", "SignIn-VN1", "SignIn-VN2"}},
      {"staff_icon{0..1}_{0..1}", {"staff_icon0_0", "staff_icon0_1", "staff_icon1_0", "staff_icon1_1"}},
      {"headicon_{101..103}", {"headicon_101", "headicon_102", "headicon_103"}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(RequiredSprites::Expand(c.pattern, error), c.names) << c.pattern;
    EXPECT_EQ(error, "") << c.pattern;
  }
}

TEST(RequiredSprites, RefusesBrokenGroupsInsteadOfDroppingNames) {
  // In order: a range running backwards, one without an end, one with a letter as bound, an
  // unclosed group, a stray closing brace, an empty choice and an empty group. Each must give a
  // message and no names at all, not even the valid part such as "xa" from "x{a,}".
  for (const char* pattern : {"x{3..1}", "x{1..}", "x{a..2}", "x{1..2", "x}", "x{a,}", "x{}"}) {
    std::string error;
    EXPECT_TRUE(RequiredSprites::Expand(pattern, error).empty()) << pattern;
    EXPECT_NE(error, "") << pattern;
  }
  std::vector<std::string> problems;
  const auto names = RequiredSprites::ParseList("# fixed names\ncoin  \n\n  js_bg # the bill\ntwo names\nbad{\n",
                                                "required.txt", problems);
  // Stops here on a wrong count, because the entries are indexed next.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].name, "coin");
  EXPECT_EQ(names[1].name, "js_bg");
  EXPECT_EQ(names[1].where, "required.txt:4");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("required.txt:5"), std::string::npos);
  EXPECT_NE(problems[1].find("required.txt:6"), std::string::npos);
}

TEST(RequiredSprites, StoolsFollowTheKindOfTable) {
  struct Case {
    int room, type;
    const char* icon;
    std::vector<std::string> stools;
  };
  // Room and type together decide whether an icon has stools and how many; the icon name supplies
  // the rest. Type 4 seats guests in room 0 but not in room 1, and type 5 does so in rooms 0 and 1
  // but not in room 2. In room 1, types 5 and 10 give a U and D pair, while type 26 gives eight
  // numbered stools plus backgrounds for the first and last.
  const std::vector<Case> cases = {
      {1, 5, "deco_hi_tablea1_03_icon", {"deco_hi_stoola1_03_iconU", "deco_hi_stoola1_03_iconD"}},
      {1, 10, "deco_hi_tablea6_01_icon", {"deco_hi_stoola6_01_iconU", "deco_hi_stoola6_01_iconD"}},
      {1, 26, "deco_hi_tableb8_10_icon",
       {"deco_hi_stoolb8_10_icon_1", "deco_hi_stoolb8_10_icon_2", "deco_hi_stoolb8_10_icon_3", "deco_hi_stoolb8_10_icon_4",
        "deco_hi_stoolb8_10_icon_5", "deco_hi_stoolb8_10_icon_6", "deco_hi_stoolb8_10_icon_7", "deco_hi_stoolb8_10_icon_8",
        "deco_hi_stoolb8_10_icon_1_bg", "deco_hi_stoolb8_10_icon_8_bg"}},
      {0, 4, "deco_od_waittable1_01_icon", {"deco_od_waitstool1_01_icon"}},
      {0, 5, "deco_od_waittable2_07_icon", {"deco_od_waitstool2_07_icon"}},
      {1, 11, "deco_hi_doormat_01_icon", {}},   // not a table
      {1, 4, "deco_hi_pass_01_icon", {}},       // between the table ranges
      {1, 27, "deco_hi_screens_01_icon", {}},   // after them
      {2, 5, "deco_kt_preptable_01_icon", {}},  // a kitchen "table" seats nobody
  };
  for (const Case& c : cases)
    EXPECT_EQ(RequiredSprites::StoolNames(c.room, c.type, c.icon), c.stools) << c.room << "/" << c.type;
}

class RequiredSpritesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("required_sprites_" + std::to_string(::getpid()));
    // Clears what an aborted run with the same id may have left; a path that does not exist is no
    // error.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data/XX");
    fs::create_directories(root_ / "sprites");
  }
  void TearDown() override { fs::remove_all(root_); }
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // Collect reads it. The parent folder must be one that SetUp made, as a failed open goes
  // unnoticed here.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
  // Collecting into a set drops order and duplicates, so tests compare only which names occur.
  // Problems are handed back through the argument.
  std::set<std::string> Names(std::vector<std::string>& problems) {
    std::set<std::string> out;
    for (const auto& n : RequiredSprites::Collect(root_.string(), {"XX"}, problems)) out.insert(n.name);
    return out;
  }
  fs::path root_;
};

// One row per table: each kind of name the code builds from a row shows up.
TEST_F(RequiredSpritesFolder, CollectsWhatEveryTableImplies) {
  // Five rows share level_1 and the sixth has level_2, so repeated icons are covered as well as
  // the second background.
  const std::string rows6 = R"({"level":1,"icon":"level_1"},{"level":2,"icon":"level_1"},{"level":3,"icon":"level_1"},)"
                            R"({"level":4,"icon":"level_1"},{"level":5,"icon":"level_1"},{"level":6,"icon":"level_2"})";
  Write("Data/XX/Restaurant.json", R"({"data":[)" + rows6 + "]}");
  Write("Data/XX/Dish.json", R"({"data":[{"id":"c_a","dishIcon":"dish_c_a"}]})");
  // The empty cloth of s1 must not add an empty name, while s2 adds cloth_s2_1. Both share
  // typeIcon 4, which stands for staff_Bg4 and staff_icon4_0 to staff_icon4_3.
  Write("Data/XX/Staff.json", R"({"data":[{"id":"s1","icon":"staff_s1","typeIcon":4,"defaultCloth":"cloth_s1_0","cloth":""},)"
                              R"({"id":"s2","icon":"staff_s2","typeIcon":4,"defaultCloth":"cloth_s2_0","cloth":"cloth_s2_1"}]})");
  Write("Data/XX/Cloth.json", R"({"data":[{"id":"cloth_s2_1","staffId":"s2","icon":"cloth_s2_1_icon"}]})");
  // Type 5 is a table and brings its two stools into the expected set; type 11 is a doormat and
  // adds none.
  Write("Data/XX/DecorationPart.json", R"({"data":[{"room":1,"type":5,"decorationes":["hi_tablea1_01"]},)"
                                       R"({"room":1,"type":11,"decorationes":["hi_doormat_01"]}]})");
  Write("Data/XX/Decoration.json", R"({"data":[{"id":"hi_tablea1_01","icon":"deco_hi_tablea1_01_icon"},)"
                                   R"({"id":"hi_doormat_01","icon":"deco_hi_doormat_01_icon"}]})");
  Write("Data/XX/Crop.json", R"({"data":[{"id":3}]})");
  Write("Data/XX/Guest.json", R"({"data":[{"id":1,"res":"guest_a"}]})");
  // The staff and outfit rewards refer to rows written above, so no reward here may be reported as
  // unknown.
  Write("Data/XX/SignIn.json", R"({"data":[{"id":0,"type":"硬币","num":5},{"id":1,"type":"s1","num":1},)"
                               R"({"id":2,"type":"cloth_s2_1","num":1}]})");
  Write("sprites/required.txt", "coin\npopo{0..1}\n");
  std::vector<std::string> problems;
  const std::set<std::string> names = Names(problems);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  const std::set<std::string> expected = {
      "level_1", "level_2", "level_1_bg", "level_2_bg",  // six rows: two badge colours
      "dish_c_a",
      "staff_s1", "staff_s2", "cloth_s1_0", "cloth_s2_0", "cloth_s2_1", "staff_Bg4",
      "staff_icon4_0", "staff_icon4_1", "staff_icon4_2", "staff_icon4_3",
      "cloth_s2_1_icon",
      "deco_hi_tablea1_01_icon", "deco_hi_tablea1_01", "deco_hi_stoola1_01_iconU", "deco_hi_stoola1_01_iconD",
      "deco_hi_doormat_01_icon", "deco_hi_doormat_01",
      "crop_3_seed", "crop_3_seedLock", "crop_3_life_0", "crop_3_life_1", "crop_3_life_2",
      "guest_a",
      "coin", "popo0", "popo1"};
  // Compares whole sets, so a superfluous name fails the test just like a missing one.
  EXPECT_EQ(names, expected);
}

TEST_F(RequiredSpritesFolder, ReportsUnreadableTablesAndUnknownRewards) {
  // This file exists but does not parse, whereas Restaurant.json and required.txt are not written
  // at all. The two cases have different messages, and all of them must turn up in one run, so a
  // bad table may not end the collecting.
  Write("Data/XX/Dish.json", "{ not json");
  Write("Data/XX/SignIn.json", R"({"data":[{"id":4,"type":"nobody","num":1}]})");
  std::vector<std::string> problems;
  Names(problems);
  // Searches for a fragment in any problem, which leaves the order and the rest of the wording
  // free.
  auto mentions = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("Data/XX/Dish.json is not valid JSON"));
  EXPECT_TRUE(mentions("Data/XX/Restaurant.json cannot be read"));
  EXPECT_TRUE(mentions("sprites/required.txt cannot be read"));
  EXPECT_TRUE(mentions("\"nobody\""));
}

}  // namespace
