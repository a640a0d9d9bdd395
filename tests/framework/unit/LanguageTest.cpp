// Texts by key from a scratch language table: the language choice, the table folder it picks,
// missing keys, and the widget filler.
#include <string>

#include "data/store/SPrefs.h"
#include "data/tables/TableError.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageCompoment.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// Each key has a different text in every language, so the string a lookup returns shows which
// column was read.
const char* kTable = R"({"data": [
  {"key": "hello", "sChinese": "你好", "sEnglish": "Hello", "sVietnamese": "Xin chào"},
  {"key": "bye", "sChinese": "再见", "sEnglish": "Bye", "sVietnamese": "Tạm biệt"}
]})";

class LanguageTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Has to be in place before a test calls Init or makes its first lookup, since those load the
    // table.
    assets_.Write("Data/Language.json", kTable);
  }
  // A fresh process start: the stored values stay, everything loaded is forgotten.
  static void NextStart() { LanguageManager::ResetForTests(); }
  // As a member it is made before SetUp and destroyed after TearDown, so the asset root stays on
  // the scratch folder for the whole test.
  ScratchAssets assets_;
};

TEST_F(LanguageTest, TheStoredChoiceOrElseTheSceneSettingPicksTextsAndTables) {
  // None means the key is absent, which is not the same as False: with a Vietnamese scene setting,
  // None gives Vietnamese but False gives English.
  enum Stored { None, False, True };
  // The rows fix an order of precedence. A set flag gives Vietnamese whatever the pick says; with
  // the flag clear, a pick of 0 gives Chinese and 1 English; with neither stored the scene setting
  // decides, except that a Chinese scene setting falls back to English texts and tables.
  struct Case {
    Stored stored;
    int pick;  // the stored three-way choice, -1 for none
    Language scene;
    const char* hello;
    const char* folder;
    Language language;
  } cases[] = {
      {None, -1, Language::Vietnamese, "Xin chào", "Data/VN/Dish", Language::Vietnamese},
      {None, -1, Language::English, "Hello", "Data/EN/Dish", Language::English},
      {None, -1, Language::Chinese, "Hello", "Data/EN/Dish", Language::English},
      {False, -1, Language::Vietnamese, "Hello", "Data/EN/Dish", Language::English},
      {True, -1, Language::English, "Xin chào", "Data/VN/Dish", Language::Vietnamese},
      // A save of a Chinese player: the flag clear, the choice Chinese.
      {False, 0, Language::English, "你好", "Data/ZH/Dish", Language::Chinese},
      {False, 0, Language::Vietnamese, "你好", "Data/ZH/Dish", Language::Chinese},
      {False, 1, Language::Vietnamese, "Hello", "Data/EN/Dish", Language::English},
      {True, 2, Language::English, "Xin chào", "Data/VN/Dish", Language::Vietnamese},
      // An older build set the flag after Chinese was picked: the flag wins.
      {True, 0, Language::English, "Xin chào", "Data/VN/Dish", Language::Vietnamese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hello) + " " + c.folder + " pick " + std::to_string(c.pick));
    // The cases share one engine, so both the stored values and the loaded language state are
    // cleared before each of them.
    eng::Prefs::ResetForTests();
    NextStart();
    if (c.stored != None) SPrefs::SetBool(LanguageManager::kLanguageKey, c.stored == True);
    if (c.pick >= 0) eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, c.pick);
    LanguageManager::SetSceneLanguage(c.scene);
    // Before Init the two defaults disagree: the language reads Vietnamese while the folder is the
    // English one, whatever the scene setting or the stored values are. Code that needs either
    // must run after Init.
    EXPECT_EQ(LanguageManager::sLanguage(), Language::Vietnamese);  // before loading
    EXPECT_EQ(PathTool::GetDataRootPath("Dish"), "Data/EN/Dish");   // no folder chosen yet
    LanguageManager::Init();
    // Stops the test on a null result before the next line dereferences it.
    ASSERT_NE(LanguageManager::GetLanguage("hello"), nullptr);
    EXPECT_EQ(*LanguageManager::GetLanguage("hello"), c.hello);
    EXPECT_EQ(PathTool::GetDataRootPath("Dish"), c.folder);
    EXPECT_EQ(LanguageManager::sLanguage(), c.language);
    EXPECT_EQ(LanguageManager::ChosenLanguage(), c.language);
  }
}

TEST_F(LanguageTest, AFlippedFlagIsStoredAndAppliesFromTheNextStart) {
  LanguageManager::SetSceneLanguage(Language::English);
  LanguageManager::Init();
  // Whatever its name says, a true flag selects Vietnamese, as the texts after the next start
  // show.
  LanguageManager::SetIsChinese(true);
  EXPECT_TRUE(eng::Prefs::HasKey(LanguageManager::kLanguageKey));
  EXPECT_TRUE(SPrefs::GetBool(LanguageManager::kLanguageKey));
  // The running session keeps its language: the call only writes the flag, and Init reads it at
  // the next start.
  EXPECT_EQ(*LanguageManager::GetLanguage("hello"), "Hello");
  EXPECT_EQ(LanguageManager::sLanguage(), Language::English);
  EXPECT_EQ(PathTool::GetDataRootPath("Dish"), "Data/EN/Dish");  // texts and tables stay together

  NextStart();
  LanguageManager::SetSceneLanguage(Language::English);  // the stored value wins over it
  LanguageManager::Init();
  EXPECT_EQ(*LanguageManager::GetLanguage("hello"), "Xin chào");
  EXPECT_EQ(LanguageManager::sLanguage(), Language::Vietnamese);
  EXPECT_EQ(PathTool::GetDataRootPath("Dish"), "Data/VN/Dish");
}

// Covers all nine pairs of an old and a new choice, also choosing the language already in use, so
// a value left from the old choice cannot outlive the new one unnoticed.
TEST_F(LanguageTest, EveryChoiceComesBackAtTheNextStartWithItsTextsAndFolder) {
  const struct {
    Language chosen;
    bool flag;
    const char* hello;
    const char* folder;
  } cases[] = {{Language::Chinese, false, "你好", "Data/ZH/Dish"},
               {Language::English, false, "Hello", "Data/EN/Dish"},
               {Language::Vietnamese, true, "Xin chào", "Data/VN/Dish"}};
  for (Language from : {Language::English, Language::Vietnamese, Language::Chinese})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.folder) + " from " + LanguageManager::TableFolder(from));
      eng::Prefs::ResetForTests();
      NextStart();
      // Writes the old choice straight into the store, pick and flag in agreement, so the state
      // before the change does not depend on ChooseLanguage, the method under test.
      eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, static_cast<int>(from));
      SPrefs::SetBool(LanguageManager::kLanguageKey, from == Language::Vietnamese);
      LanguageManager::Init();
      LanguageManager::ChooseLanguage(c.chosen);
      // Chinese and English both leave the flag clear, so only the pick can tell them apart at the
      // next start.
      EXPECT_EQ(SPrefs::GetBool(LanguageManager::kLanguageKey), c.flag);  // the flag an older build reads
      // The choice reads back at once, before any restart.
      EXPECT_EQ(LanguageManager::ChosenLanguage(), c.chosen);
      // Only the stored values cross this point; the checks below fail if ChooseLanguage kept its
      // result in memory alone.
      NextStart();
      LanguageManager::Init();
      EXPECT_EQ(*LanguageManager::GetLanguage("hello"), c.hello);
      EXPECT_EQ(PathTool::GetDataRootPath("Dish"), c.folder);
      EXPECT_EQ(LanguageManager::sLanguage(), c.chosen);
    }
}

TEST_F(LanguageTest, AMissingKeyIsNullAndLogsEveryTime) {
  eng::LogCapture log;
  EXPECT_EQ(LanguageManager::GetLanguage("nope"), nullptr);  // also loads the table on first use
  // GetText turns a missing key into an empty string where GetLanguage gives null, so its callers
  // need no null check.
  EXPECT_EQ(LanguageManager::GetText("nope"), "");
  // One error from each of the two lookups: a key already reported is reported again.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "language key not exist -> nope"));
  EXPECT_TRUE(LanguageManager::HasInit());
}

TEST_F(LanguageTest, AnUnusableTableStopsInitAndLeavesLookupsEmpty) {
  // Replaces the table from SetUp with one that has the key "a" twice. A duplicate makes the whole
  // table unusable; neither the first nor the last row wins.
  assets_.Write("Data/Language.json",
                R"({"data": [{"key": "a", "sChinese": "", "sEnglish": "A", "sVietnamese": "A"},
                                                 {"key": "a", "sChinese": "", "sEnglish": "B", "sVietnamese": "B"}]})");
  EXPECT_THROW(LanguageManager::Init(), TableError);
  // Opened after the failed Init, so it holds only what the lookup logs.
  eng::LogCapture log;
  // Not even the first "a" row is kept, and a lookup after the failure returns null instead of
  // throwing again.
  EXPECT_EQ(LanguageManager::GetLanguage("a"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "language key not exist -> a"));
}

TEST_F(LanguageTest, TheWidgetFillerScalesTheFontInEnglishOnly) {
  // Both cases start at font size 30 with a scale of 1.2: English gives 30 x 1.2 = 36, Vietnamese
  // keeps 30.
  struct Case {
    Language scene;
    int size;
    const char* text;
  } cases[] = {{Language::English, 36, "Bye"}, {Language::Vietnamese, 30, "Tạm biệt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    eng::Prefs::ResetForTests();
    NextStart();
    LanguageManager::SetSceneLanguage(c.scene);
    LanguageManager::Init();
    eng::Node* n = scene().CreateNode("Label");
    eng::Text* text = n->AddComponent<eng::Text>();
    // The size, key and scale must all be set before the frame below, because the filler reads
    // them when it starts.
    text->SetFontSize(30);
    LanguageCompoment* l = n->AddComponent<LanguageCompoment>();
    l->languageKey = "bye";
    l->fontScale = 1.2f;
    run().Step();  // fills itself when it starts
    EXPECT_EQ(text->FontSize(), c.size);
    EXPECT_EQ(text->GetText(), c.text);
  }
  eng::Node* bare = scene().CreateNode("NoWidget");
  // The key is a valid one, so the missing text widget is the only thing that can go wrong here.
  bare->AddComponent<LanguageCompoment>()->languageKey = "bye";
  // The filler reports the problem when it starts, so the capture has to be open before the step.
  // The message ends with the node's name.
  eng::LogCapture log;
  run().Step();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Type of Text not find : NoWidget"));
}

}  // namespace
