/*
 * Checks the table validator by giving it table sets on disk and looking at the issues it returns.
 * A test builds ValidTables, changes rows in memory, writes them into a ScratchAssets folder and
 * runs TableValidator on that root, so a change has to come before the write to be seen. An issue
 * is matched by rule, file, row and a piece of its message. The first test shows that the
 * unchanged set gives no issues, which the others lean on when they put an issue down to their own
 * change. The last test runs the built program and looks only at its exit status.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/data/tables/ValidTables.h"
#include "tools/validate/TableValidator.h"

namespace {
// One issue per line. It serves as the failure message and, in the language folder test, as the
// text that is searched for expected issues.
std::string All(const std::vector<ValidationIssue>& issues) {
  std::string text;
  for (const auto& issue : issues) text += issue.Text() + "\n";
  return text;
}
}  // namespace

// The baseline for the tests below: if this one fails, mend ValidTables or the rule first, since
// their results then mix the intended break with others.
TEST(TableValidator, AConsistentSetBreaksNoRule) {
  ScratchAssets assets;
  ValidTables().Write(assets);
  auto issues = TableValidator(assets.Root().string()).Run();
  EXPECT_TRUE(issues.empty()) << All(issues);
}

TEST(TableValidator, EachBrokenRuleIsNamedWithItsTableAndRow) {
  struct Case {
    const char* what;
    std::function<void(ValidTables&)> breakIt;
    const char* rule;
    const char* file;  // in Data/EN
    int row;
    const char* message;
  };
  // The indexes follow the order in which ValidTables fills its vectors. Slots 0 to 5 are OutDoor,
  // 6 to 33 HouseIn and 34 to 40 kitchen, and candidate k of slot s is decorations[s * 10 + k], so
  // 3 * 10 + 4 is candidate 4 of slot 3. The row is where the issue is reported, not always where
  // the change was made: altering staff 0 shows up at the task that asks for it. It is -1 when no
  // single row is to blame, as when the last kitchen slot is gone.
  const std::vector<Case> cases = {
      {"outfit of nobody", [](ValidTables& t) { t.cloth[2].staffId = "ghost"; }, "outfits", "Cloth", 2,
       "belongs to staff \"ghost\""},
      {"default outfit missing", [](ValidTables& t) { t.staff[1].defaultCloth = "cloth_none"; }, "outfits",
       "Staff", 1, "default outfit \"cloth_none\" has no row"},
      {"second outfit of another", [](ValidTables& t) { t.staff[1].cloth = "cloth_w1_red"; }, "outfits",
       "Staff", 1, "belongs to \"w1\""},
      {"empty candidate", [](ValidTables& t) { t.slots[3].decorationes[9] = ""; }, "slot candidates",
       "DecorationPart", 3, "candidate 9 is empty"},
      {"unknown candidate", [](ValidTables& t) { t.slots[0].decorationes[4] = "nope"; }, "slot candidates",
       "DecorationPart", 0, "\"nope\" has no decoration row"},
      {"candidate of another slot",
       [](ValidTables& t) { t.slots[0].decorationes[1] = t.slots[1].decorationes[1]; }, "slot candidates",
       "DecorationPart", 0, "is for OutDoor \"Part1\""},
      {"type no furniture shows", [](ValidTables& t) { t.slots[5].type = 6; }, "slot types", "DecorationPart",
       5, "type outside 0..5"},
      {"missing kitchen slot", [](ValidTables& t) { t.slots.pop_back(); }, "slot types", "DecorationPart", -1,
       "kitchen type 6 has no slot row"},
      {"slot in the backyard", [](ValidTables& t) { t.slots[0].room = Room::Backyard; }, "slot types",
       "DecorationPart", 0, "only OutDoor, HouseIn and kitchen"},
      {"effect nothing reads", [](ValidTables& t) { t.decorations[3 * 10 + 4].decorationFunc = DecorationFunc::UpAccountSpeed; },
       "slot effects", "DecorationPart", 3, "has effect 2, which nothing in the restaurant reads"},
      {"meal time off a table", [](ValidTables& t) { t.decorations[2].decorationFunc = DecorationFunc::DownMealTime; },
       "slot effects", "DecorationPart", 0, "has effect 0"},
      {"unknown unlock id", [](ValidTables& t) { t.decorations[7].unlock = "d9"; }, "unlock ids",
       "Decoration", 7, "unlocks after \"d9\", which has no row"},
      {"unlock loop", [](ValidTables& t) { t.decorations[0].unlock = t.decorations[2].id; }, "unlock ids",
       "Decoration", 0, "unlock loop"},
      {"half a week", [](ValidTables& t) { t.signIn.pop_back(); }, "sign-in", "SignIn", -1,
       "6 rows do not make whole weeks"},
      {"sign-in gift of nobody", [](ValidTables& t) { t.signIn[6].type = "w9"; }, "sign-in", "SignIn", 6,
       "\"w9\" is no currency, outfit or staff member"},
      {"sign-in outfit missing", [](ValidTables& t) { t.signIn[3].type = "cloth_gold"; }, "sign-in", "SignIn",
       3, "outfit \"cloth_gold\" has no row"},
      {"too few packs", [](ValidTables& t) { t.packs.resize(15); }, "packs", "PayAward", -1,
       "row 15 is missing"},
      {"discount pack shape", [](ValidTables& t) { t.packs[13].getType = 0; }, "packs", "PayAward", 13,
       "getType must be 2"},
      {"timed row the mall shows otherwise", [](ValidTables& t) { t.packs[5].getTime = 60; }, "packs",
       "PayAward", 5, "must not be a timed gift"},
      {"ad pack needing no ads", [](ValidTables& t) { t.packs[7].adTimes = 0; }, "packs", "PayAward", 7,
       "adTimes of at least 1"},
      {"empty pack", [](ValidTables& t) { t.packs[8].coinNum = 0; }, "packs", "PayAward", 8, "gives nothing"},
      {"pack without a limit", [](ValidTables& t) { t.packs[0].couldBuyTimes = -1; }, "packs", "PayAward", 0,
       "every pack has a limit"},
      {"task asks for video-only staff", [](ValidTables& t) { t.staff[0].getType = 1; }, "tasks", "Task", 1,
       "whom coins cannot hire (getType 1)"},
      {"task asks for the god of wealth", [](ValidTables& t) { t.tasks[1].target = "fwy_cs"; }, "tasks", "Task",
       1, "whom coins cannot hire (getType 2)"},
      {"task asks for nobody", [](ValidTables& t) { t.tasks[1].target = "ghost"; }, "tasks", "Task", 1,
       "\"ghost\", who has no row"},
      {"task counts more staff than coins hire", [](ValidTables& t) { t.tasks[2].target = "2"; }, "tasks",
       "Task", 2, "asks for 2 staff members; coins hire 1"},
      {"crop id", [](ValidTables& t) { t.crops[1].id = 5; }, "crops", "Crop", 1,
       "id 5 differs from the row index"},
      {"seed weights", [](ValidTables& t) { t.levels[2].seedRate.push_back(0.1f); }, "seed weights",
       "Restaurant", 2, "3 weights for 2 crops"},
      {"no special guest", [](ValidTables& t) { t.guests.resize(8); }, "guests", "Guest", -1, "8 rows"},
      {"order range",
       [](ValidTables& t) {
         // The smaller bound comes first in orderNum, so 3 before 1 is a range that holds no
         // number.
         t.guests[4].orderNum = {3, 1};
       },
       "guests", "Guest", 4, "orderNum 3..1"},
      {"starting dish missing", [](ValidTables& t) { t.dishes.erase(t.dishes.begin() + 2); }, "starting menu",
       "Dish", -1, "\"zs_mf\" has no row"},
      {"no drink to top up",
       [](ValidTables& t) {
         // Moves the js_ dishes out of JiuShui, the one system in the valid set that satisfies
         // this rule. The ids stay as they are, so no starting dish goes missing.
         for (auto& d : t.dishes) d.dishSystem = DishSystem::LuCai;
       },
       "starting menu", "Dish", -1, "no drink or staple"},
      {"god of wealth missing",
       [](ValidTables& t) {
         // The new id leaves the table without a fwy_cs row, though the number of staff stays the
         // same.
         t.staff[1].id = "fwy_cs2";
         // The outfit follows its owner to the new id. Otherwise it would belong to somebody
         // without a row and break the outfit rule as well.
         t.cloth[1].staffId = "fwy_cs2";
       },
       "staff", "Staff", -1, "no row for fwy_cs"},
      {"unowned dish paying more than the best start",
       [](ValidTables& t) {
         // Gives all dishes the same prices per star, so the best starting dish tops out at 60
         // whichever one it is.
         for (auto& d : t.dishes) d.soldPrice = {20, 30, 40, 50, 60};
         // 61 is one above that limit, the smallest whole number that breaks the rule.
         t.dishes[10].soldPrice[0] = 61;  // my_dzxlp: not a starting dish
       },
       "unowned dish", "Dish", 10, "first-star profit 61 is above the best starting dish's top star (60)"},
      {"recipe earning less than the start",
       [](ValidTables& t) {
         // With equal prices the best first star on the starting menu is 20, so 19 misses it by
         // one. It is also far below 60, which keeps the upper limit of the previous case out of
         // play.
         for (auto& d : t.dishes) d.soldPrice = {20, 30, 40, 50, 60};
         t.dishes[10].soldPrice[0] = 19;  // my_dzxlp: a recipe, below the starting menu's 20
       },
       "recipe", "Dish", 10, "first-star profit 19 is below the best starting dish's first star (20)"},
      {"unusable table", [](ValidTables& t) { t.dishes[3].id = t.dishes[1].id; }, "table", "Dish", 3,
       "duplicate id"},
  };
  // Each case gets its own folder and its own tables, so no break carries over into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchAssets assets;
    ValidTables tables;
    c.breakIt(tables);
    tables.Write(assets);
    auto issues = TableValidator(assets.Root().string()).Run();
    const std::string file = std::string("Data/EN/") + c.file + ".json";
    // One match is enough. A single change may set off further issues, and the same rows are
    // written to the other language folders too, so extra issues are allowed and the file is
    // pinned to Data/EN.
    bool found = false;
    for (const auto& issue : issues)
      found = found || (issue.rule == c.rule && issue.file == file && issue.row == c.row &&
                        issue.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << All(issues);
  }
}

TEST(TableValidator, LanguageKeysNeedAllThreeColumnsAndTheirPlaceholders) {
  struct Case {
    const char* what;
    std::function<void(std::vector<LanguageData>&)> breakIt;
    int row;
    const char* message;
  };
  auto rowOf = [](const std::vector<LanguageData>& rows, const std::string& key) {
    // The cast makes both returns an int, which a lambda with a deduced return type requires; -1
    // stands for a key that has no row.
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].key == key) return int(i);
    return -1;
  };
  const int kcwa = rowOf(ValidTables().language, "kcwa");
  const int day = rowOf(ValidTables().language, "day");
  // The lambdas use row numbers looked up by key, so they hold when keys are added. The last case
  // replaces "vi {0}" with a text without {0}, which matters for "day" because the game formats
  // it.
  const std::vector<Case> cases = {
      {"missing key", [](auto& rows) { rows.erase(rows.begin()); }, -1,
       "key \"kcwa\" is used by the game but has no row"},
      {"no English", [&](auto& rows) { rows[size_t(kcwa)].sEnglish = ""; }, kcwa,
       "key \"kcwa\" has no sEnglish text"},
      {"no Chinese", [&](auto& rows) { rows[size_t(kcwa)].sChinese = ""; }, kcwa, "has no sChinese text"},
      {"format without placeholder", [&](auto& rows) { rows[size_t(day)].sVietnamese = "Ngày"; }, day,
       "key \"day\" sVietnamese lacks the placeholder {0}"},
  };
  // The missing-key case erases the first row and expects a message about "kcwa", so that key has
  // to be the first one.
  ASSERT_EQ(kcwa, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchAssets assets;
    ValidTables tables;
    c.breakIt(tables.language);
    tables.Write(assets);
    auto issues = TableValidator(assets.Root().string()).Run();
    // Exactly one issue: the language table is a single file shared by all folders, so a fault in
    // it must not be reported once per folder. It also makes issues[0] below valid.
    ASSERT_EQ(issues.size(), 1u) << All(issues);
    EXPECT_EQ(issues[0].rule, "language keys");
    EXPECT_EQ(issues[0].file, "Data/Language.json");
    EXPECT_EQ(issues[0].row, c.row);
    EXPECT_NE(issues[0].message.find(c.message), std::string::npos) << issues[0].Text();
  }
}

TEST(TableValidator, EveryLanguageFolderDescribesTheSameThingsWithTheSameNumbers) {
  for (const char* folder : {"VN", "ZH"}) {
    SCOPED_TRACE(folder);
    const std::string root = "Data/" + std::string(folder) + "/";
    ScratchAssets assets;
    ValidTables tables;
    // The added dish lands at index 11, after the eleven of the valid set. Renaming it later in
    // one folder leaves the ids the other rules look for untouched.
    tables.dishes.push_back(tables.dishes[0]);
    tables.dishes.back().id = "c_hgr";
    tables.Write(assets);
    // Copied after the first write: all folders agree on disk at this point, and only the folder
    // under test is overwritten with the changed copy further down.
    ValidTables other = tables;
    other.dishes.back().id = "c_other";
    other.crops.pop_back();
    // Keeps one weight per crop within the changed folder, so the seed weight rule stays quiet and
    // only the disagreement with Data/EN is left.
    for (auto& level : other.levels) level.seedRate.pop_back();
    other.staff[0].price += 10;                       // a number: reported
    other.staff[0].name = "另一个名字";                // a text: the folder's own
    other.decorations[0].describe = "不同的描述";
    other.WriteFolder(assets, root);
    auto issues = TableValidator(assets.Root().string()).Run();
    std::string text = All(issues);
    EXPECT_NE(text.find("folders agree: " + root + "Dish.json row 11: \"c_other\" where Data/EN has \"c_hgr\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("folders agree: " + root + "Crop.json: 1 rows, Data/EN has 2"), std::string::npos) << text;
    // Both prices are read from the tables, so the check does not depend on the default price of a
    // staff row.
    EXPECT_NE(text.find("folders agree: " + root + "Staff.json row 0: field \"price\" is " +
                        std::to_string(other.staff[0].price) + " where Data/EN has " +
                        std::to_string(tables.staff[0].price)),
              std::string::npos)
        << text;
    // One crop fewer: each level's seed weights are one number short too.
    EXPECT_NE(text.find("folders agree: " + root + "Restaurant.json row 0: field \"seedRate\" is [0.5]"),
              std::string::npos)
        << text;
    // One issue each for Dish, Crop and Staff, plus one per level for seedRate: 3 + 3 = 6. The
    // exact count also proves that the changed name and description are not reported.
    EXPECT_EQ(issues.size(), 3u + tables.levels.size()) << text;
  }
}

// The program is started by a relative path, so the test has to run in the folder that holds it.
// The statuses seen here are 0 for a set without issues, 1 for issues, 2 when no folder is given,
// and 77 when the skip flag meets a folder without tables.
TEST(TableValidator, TheProgramExitsByWhatItFound) {
  ScratchAssets assets;
  const std::string dir = assets.Root().string();
  const std::string program = "./canteen-validate ";
  const std::string quiet = " > /dev/null 2>&1";
  // std::system returns a wait status and not the exit code itself, so WEXITSTATUS has to take the
  // code out.
  EXPECT_EQ(WEXITSTATUS(std::system((program + "--skip-without-data " + dir + quiet).c_str())), 77);
  EXPECT_EQ(WEXITSTATUS(std::system((program + dir + quiet).c_str())), 1);  // no tables at all
  ValidTables tables;
  tables.Write(assets);
  // The flag skips only when there is no data; here the tables exist, so they are checked and
  // pass.
  EXPECT_EQ(WEXITSTATUS(std::system((program + "--skip-without-data " + dir + quiet).c_str())), 0);
  tables.signIn.pop_back();
  // Writes over the same files. Six sign-in rows do not make a whole week, which is enough for
  // status 1.
  tables.Write(assets);
  EXPECT_EQ(WEXITSTATUS(std::system((program + dir + quiet).c_str())), 1);
  EXPECT_EQ(WEXITSTATUS(std::system((program + quiet).c_str())), 2);
}
