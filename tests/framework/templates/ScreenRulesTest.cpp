// Every template of the path table keeps the screen rules (ScreenRules.h): its words come
// from the language table, each of its texts fits its box in every language at both text
// sizes, and no widget of it lies over one of its buttons. A window added
// to the path table is held to them with no change here.
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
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

struct NamedLanguage {
  Language language;
  const char* name;
};
constexpr NamedLanguage kLanguages[] = {
    {Language::English, "English"}, {Language::Vietnamese, "Vietnamese"}, {Language::Chinese, "Chinese"}};
struct NamedSize {
  TextSize size;
  const char* name;
};
constexpr NamedSize kSizes[] = {{TextSize::Normal, "normal"}, {TextSize::Large, "large"}};

// A text widget as a player reads it in one language: a keyed text with its key's text of that
// language (at its English size in English), a text of its own as written.
struct ShownText {
  eng::Text* widget = nullptr;
  std::string text;
  eng::TextStyle style;
  bool keyed = false;
};

class TemplateTexts {
 public:
  TemplateTexts() {
    for (const LanguageData& row : LoadLocal<LocalLanguage>().data) rows_[row.key] = row;
  }
  // The non-empty texts below `made` (hidden ones too when `hidden`) in `language`.
  std::vector<ShownText> In(eng::Node* made, Language language, bool hidden) const {
    std::vector<eng::Text*> texts;
    made->GetComponentsInChildren(texts, hidden);
    std::vector<ShownText> out;
    for (eng::Text* t : texts) {
      ShownText s{t, t->GetText(), t->Style(), false};
      if (const LanguageCompoment* key = t->GetNode()->GetComponent<LanguageCompoment>()) {
        const auto row = rows_.find(key->languageKey);
        if (row == rows_.end()) continue;  // an unknown key fails the path table's test
        s.keyed = true;
        s.text = language == Language::English      ? row->second.sEnglish
                 : language == Language::Vietnamese ? row->second.sVietnamese
                                                    : row->second.sChinese;
        if (language == Language::English)
          s.style.fontSize = static_cast<int>(key->fontScale * static_cast<float>(s.style.fontSize));
      }
      if (!s.text.empty()) out.push_back(std::move(s));
    }
    return out;
  }

 private:
  std::unordered_map<std::string, LanguageData> rows_;
};

// Every text of every template, shown or hidden, in each language and at each text size. The
// box is the widget's rect once the template stands in the reference canvas.
TEST_F(ScreenRules, EveryTextFitsItsBoxInEveryLanguageAtBothTextSizes) {
  const TemplateTexts texts;
  int measured = 0;
  for (const auto& [name, path] : ResPath::Entries()) {
    eng::Node* host = Canvas();
    eng::Node* made = PoolManager::CreateObject(name, host, true);
    ASSERT_NE(made, nullptr) << name;
    LayOut(made);
    for (const NamedSize& size : kSizes) {
      eng::TextLayout::SetTextScale(TextSizeManager::ScaleOf(size.size));
      for (const NamedLanguage& language : kLanguages)
        for (const ShownText& s : texts.In(made, language.language, true)) {
          if (!s.keyed && language.language != Language::English) continue;  // the same in all
          ++measured;
          const std::string spill = screen_rules::Overflow(s.text, s.style, s.widget->GetNode()->Size());
          if (!spill.empty())
            ADD_FAILURE() << "template " << name << ": text \"" << screen_rules::PathOf(s.widget->GetNode(), made)
                          << "\"" << (s.keyed ? " in " + std::string(language.name) : std::string()) << " at "
                          << size.name << " text size, \"" << s.text << "\": " << spill;
        }
    }
    eng::TextLayout::SetTextScale(1.0f);
    PoolManager::Destory(made);
    host->Destroy();
  }
  EXPECT_GT(measured, 0) << "no text of any template was measured";
}

// Large text never runs two texts a player sees side by side into each other: texts shown as
// a template is made whose ink is apart at normal size stay apart at large size.
TEST_F(ScreenRules, LargeTextRunsNoTwoShownTextsIntoEachOther) {
  const TemplateTexts texts;
  for (const auto& [name, path] : ResPath::Entries()) {
    eng::Node* host = Canvas();
    eng::Node* made = PoolManager::CreateObject(name, host, true);
    ASSERT_NE(made, nullptr) << name;
    LayOut(made);
    for (const NamedLanguage& language : kLanguages) {
      const std::vector<ShownText> shown = texts.In(made, language.language, false);
      std::vector<eng::Rect> normal, large;
      for (const ShownText& s : shown) normal.push_back(screen_rules::InkRect(s.widget->GetNode(), s.text, s.style));
      eng::TextLayout::SetTextScale(TextSizeManager::ScaleOf(TextSize::Large));
      for (const ShownText& s : shown) large.push_back(screen_rules::InkRect(s.widget->GetNode(), s.text, s.style));
      eng::TextLayout::SetTextScale(1.0f);
      for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
          if (screen_rules::InkOverlaps(large[a], large[b]) && !screen_rules::InkOverlaps(normal[a], normal[b]))
            ADD_FAILURE() << "template " << name << " in " << language.name << " at large text size: \""
                          << screen_rules::PathOf(shown[a].widget->GetNode(), made) << "\" (\"" << shown[a].text
                          << "\") runs into \"" << screen_rules::PathOf(shown[b].widget->GetNode(), made) << "\" (\""
                          << shown[b].text << "\")";
    }
    PoolManager::Destory(made);
    host->Destroy();
  }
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

// Pieces that stand beside one another and must not run into each other, each shown as the game
// shows it (with its hidden parents): a done mark beside a reward's amount, an icon beside a
// title. The rects are compared, not the drawn texts, so a longer text cannot run under them.
TEST_F(ScreenRules, PiecesSetSideBySideStayClearOfEachOther) {
  struct Case {
    const char* templ;
    const char* holder;  // where the game puts the template ("" : the canvas)
    const char* piece;
    std::vector<const char*> clearOf;
  } cases[] = {
      {"PanelTaskBar", "PanelHome/PanelTask", "Check", {"Reward", "RewardIcon", "Describe", "Rate", "BarBack", "Get"}},
      {"PanelTask", "", "Panel/Check", {"Panel/Reward", "Panel/RewardIcon", "Panel/Describe", "Panel/BarBack"}},
      {"PanelSignIn", "", "Panel/Title", {"Panel/Art", "Quit"}},
      {"PanelStaffCloth", "", "Panel/Item0/Bonus/Label", {"Panel/Item0/Bonus/Value"}},
  };
  auto box = [](const eng::Node* n, eng::Vec2& lo, eng::Vec2& hi) {
    eng::Vec2 c[4];
    n->WorldCorners(c);
    lo = hi = c[0];
    for (const eng::Vec2& v : c) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
  };
  for (const Case& c : cases) {
    eng::Node* host = Canvas();
    eng::Node* holder = host;
    eng::Node* outer = nullptr;
    if (*c.holder) {
      const std::string h = c.holder;
      outer = PoolManager::CreateObject(h.substr(0, h.find('/')), host, true);
      ASSERT_NE(outer, nullptr) << c.holder;
      holder = outer->Find(h.substr(h.find('/') + 1));
      ASSERT_NE(holder, nullptr) << c.holder;
      holder->SetActive(true);
    }
    eng::Node* made = PoolManager::CreateObject(c.templ, holder, true);
    ASSERT_NE(made, nullptr) << c.templ;
    eng::Node* piece = made->Find(c.piece);
    ASSERT_NE(piece, nullptr) << c.templ << "/" << c.piece;
    for (eng::Node* n = piece; n && n != made; n = n->Parent()) n->SetActive(true);
    LayOut(made);
    eng::Vec2 lo, hi;
    box(piece, lo, hi);
    for (const char* other : c.clearOf) {
      eng::Node* o = made->Find(other);
      ASSERT_NE(o, nullptr) << c.templ << "/" << other;
      eng::Vec2 olo, ohi;
      box(o, olo, ohi);
      const float w = std::min(hi.x, ohi.x) - std::max(lo.x, olo.x);
      const float h = std::min(hi.y, ohi.y) - std::max(lo.y, olo.y);
      EXPECT_FALSE(w > 0 && h > 0) << "template " << c.templ << ": \"" << c.piece << "\" lies over \"" << other
                                   << "\" by " << w << " x " << h << " units";
    }
    PoolManager::Destory(made);
    if (outer) PoolManager::Destory(outer);
    host->Destroy();
  }
}

// A window's title ends short of its closing cross, whatever the language's title length
// (its box is what the best fit fills). The cross is the title's sibling, or its card's.
TEST_F(ScreenRules, AWindowsTitleStaysClearOfItsClosingCross) {
  auto box = [](const eng::Node* n) {
    eng::Vec2 c[4];
    n->WorldCorners(c);
    eng::Vec2 lo = c[0], hi = c[0];
    for (const eng::Vec2& v : c) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return std::pair{lo, hi};
  };
  for (const auto& [name, path] : ResPath::Entries()) {
    eng::Node* host = Canvas();
    eng::Node* made = PoolManager::CreateObject(name, host, true);
    ASSERT_NE(made, nullptr) << name;
    std::vector<eng::Node*> titles;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
      if (n->Name() == "Title" && n->GetComponent<eng::Text>()) titles.push_back(n);
      for (size_t i = 0; i < n->ChildCount(); ++i) walk(n->Child(i));
    };
    walk(made);
    for (eng::Node* title : titles)
      for (eng::Node* around : {title->Parent(), title->Parent() ? title->Parent()->Parent() : nullptr}) {
        if (!around) continue;
        for (const char* cross : {"Close", "close", "Quit", "quit"}) {
          eng::Node* c = around->FindChild(cross);
          if (!c || !c->GetComponent<eng::Button>()) continue;
          const auto [tlo, thi] = box(title);
          const auto [clo, chi] = box(c);
          const float w = std::min(thi.x, chi.x) - std::max(tlo.x, clo.x);
          const float h = std::min(thi.y, chi.y) - std::max(tlo.y, clo.y);
          EXPECT_FALSE(w > 0 && h > 0) << "template " << name << ": \"" << screen_rules::PathOf(title, made)
                                       << "\" runs " << w << " units under \"" << screen_rules::PathOf(c, made)
                                       << "\"";
        }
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
