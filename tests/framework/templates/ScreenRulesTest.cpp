// Every template of the path table keeps the screen rules (ScreenRules.h): its words come
// from the language table, each of its texts fits its box in every language at both text
// sizes, and no widget of it lies over one of its buttons. A window added
// to the path table is held to them with no change here.
#include <algorithm>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/interact/HorizontalLayoutGroup.h"
#include "engine/widgets/Text.h"
#include "data/tables/LocalDataBase.h"
#include "data/tables/LocalTables.h"
#include "framework/language/LanguageCompoment.h"
#include "framework/language/TextSizeManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "tests/framework/templates/EveryLayer.h"
#include "tests/framework/templates/ScreenRules.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

class ScreenRules : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterEveryLayersComponents();
    ResPath::Init();
    LanguageManager::Init();
  }
  // Rows of buttons stand where their layout group puts them (done after a frame's updates;
  // no frame runs here, so a scene's controller stays asleep).
  static void LayOut(eng::Node* made) {
    std::vector<eng::HorizontalLayoutGroup*> rows;
    made->GetComponentsInChildren(rows, false);
    for (int pass = 0; pass < 2; ++pass)
      for (eng::HorizontalLayoutGroup* r : rows) r->Layout();
  }
  // A reference canvas to make windows in, as the UI root is.
  eng::Node* Canvas() {
    eng::Node* host = scene().CreateNode("Canvas");
    host->SetAnchoredPosition({540, 960});
    host->SetSizeDelta({1080, 1920});
    return host;
  }
};

TEST_F(ScreenRules, EveryTextAPlayerReadsComesFromTheLanguageTable) {
  auto file = [](const std::string& name) {
    std::string rel = name.rfind("templates/", 0) == 0 ? name : "templates/" + name;
    std::ifstream in(eng::Assets::Root() + "/" + rel + ".json");
    return nlohmann::json::parse(in, nullptr, false);
  };
  for (const auto& [name, path] : ResPath::Entries()) {
    nlohmann::json tree = file(path);
    ASSERT_TRUE(tree.is_object()) << name << " (" << path << ")";
    std::vector<std::string> found;
    screen_rules::FixedTexts(tree, "", name, file, found);
    for (const std::string& f : found) ADD_FAILURE() << f;
  }
}

// Every text of every template, shown or hidden, in each language and at each text size: a
// keyed text with its key's text of that language (and its English size), a text of its own
// as written. The box is the widget's rect once the template stands in the reference canvas.
TEST_F(ScreenRules, EveryTextFitsItsBoxInEveryLanguageAtBothTextSizes) {
  std::unordered_map<std::string, LanguageData> rows;
  for (const LanguageData& row : LoadLocal<LocalLanguage>().data) rows[row.key] = row;
  const struct {
    Language language;
    const char* name;
  } languages[] = {{Language::English, "English"}, {Language::Vietnamese, "Vietnamese"}, {Language::Chinese, "Chinese"}};
  const struct {
    TextSize size;
    const char* name;
  } sizes[] = {{TextSize::Normal, "normal"}, {TextSize::Large, "large"}};
  int measured = 0;
  for (const auto& [name, path] : ResPath::Entries()) {
    eng::Node* host = Canvas();
    eng::Node* made = PoolManager::CreateObject(name, host, true);
    ASSERT_NE(made, nullptr) << name;
    LayOut(made);
    std::vector<eng::Text*> texts;
    made->GetComponentsInChildren(texts, true);
    for (const auto& size : sizes) {
      eng::TextLayout::SetTextScale(TextSizeManager::ScaleOf(size.size));
      for (eng::Text* t : texts) {
        const LanguageCompoment* key = t->GetNode()->GetComponent<LanguageCompoment>();
        const auto row = key ? rows.find(key->languageKey) : rows.end();
        if (key && row == rows.end()) continue;  // an unknown key fails the path table's test
        for (const auto& language : languages) {
          if (!key && language.language != Language::English) break;  // its own text: the same in all
          eng::TextStyle style = t->Style();
          std::string shown = t->GetText();
          if (key) {
            const LanguageData& r = row->second;
            shown = language.language == Language::English      ? r.sEnglish
                    : language.language == Language::Vietnamese ? r.sVietnamese
                                                                : r.sChinese;
            if (language.language == Language::English)
              style.fontSize = static_cast<int>(key->fontScale * static_cast<float>(style.fontSize));
          }
          if (shown.empty()) continue;
          ++measured;
          const std::string spill = screen_rules::Overflow(shown, style, t->GetNode()->Size());
          if (!spill.empty())
            ADD_FAILURE() << "template " << name << ": text \"" << screen_rules::PathOf(t->GetNode(), made) << "\""
                          << (key ? " in " + std::string(language.name) : std::string()) << " at " << size.name
                          << " text size, \"" << shown << "\": " << spill;
        }
      }
    }
    eng::TextLayout::SetTextScale(1.0f);
    PoolManager::Destory(made);
    host->Destroy();
  }
  EXPECT_GT(measured, 0) << "no text of any template was measured";
}

// Shown as made, and each hidden button once more shown on its own (with its hidden
// parents), as the game shows it.
TEST_F(ScreenRules, NoWidgetCoversAButtonOfItsTemplate) {
  eng::EventSystem& events = eng::EventSystem::Of(engine());
  for (const auto& [name, path] : ResPath::Entries()) {
    eng::Node* host = Canvas();
    eng::Node* made = PoolManager::CreateObject(name, host, true);
    ASSERT_NE(made, nullptr) << name;
    LayOut(made);
    const std::vector<std::string> asMade = screen_rules::CoveredButtons(events, made, "");
    for (const std::string& f : asMade) ADD_FAILURE() << "template " << name << ": " << f;

    std::vector<eng::Button*> all;
    made->GetComponentsInChildren(all, true);
    for (eng::Button* b : all) {
      if (b->GetNode()->ActiveInHierarchy()) continue;
      std::vector<eng::Node*> shown;
      for (eng::Node* n = b->GetNode(); n && n != made; n = n->Parent())
        if (!n->ActiveSelf()) shown.push_back(n);
      for (eng::Node* n : shown) n->SetActive(true);
      LayOut(made);
      for (const std::string& f : screen_rules::CoveredButtons(events, made, ""))
        if (std::find(asMade.begin(), asMade.end(), f) == asMade.end())
          ADD_FAILURE() << "template " << name << " with \"" << screen_rules::PathOf(b->GetNode(), made)
                        << "\" shown: " << f;
      for (eng::Node* n : shown) n->SetActive(false);
    }
    PoolManager::Destory(made);
    host->Destroy();
  }
}

TEST(ScreenRuleWords, LettersOfEveryLanguageCountAsWordsSignsDoNot) {
  struct Case {
    const char* text;
    bool words;
  } cases[] = {
      {"", false},        {"00:00", false},  {"+0", false},     {"×2", false},    {"5 / 10 ✓", false},
      {"Full!", true},    {"x0", true},      {"Hết chỗ", true}, {"客满", true},    {"食堂", true},
      {"12.5K", true},    {"→ 3", false},    {"！", false},   {"🍜", false},     {"é", true},
  };
  for (const Case& c : cases) EXPECT_EQ(screen_rules::HasLetters(c.text), c.words) << c.text;
}

}  // namespace
