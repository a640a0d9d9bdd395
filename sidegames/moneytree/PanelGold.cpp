/*
 * Runs the gold-bean gamble from opening to payment. OnOpen resets the window to a level 1 bean
 * without a plot; Open then ties it to a plot and shows that plot's level. Level changes go
 * through ShowLevel, which also writes the level to the tied plot, so a won or lost breeding stays
 * with the beans when the window is closed.
 */
#include "sidegames/moneytree/PanelGold.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/interact/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "progress/rewards/RewardCalls.h"
#include "sidegames/farm/Land.h"

namespace {
void ShowBeanNode(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}
std::string Bean(int level) { return "icon_goldbean_" + std::to_string(level); }
}  // namespace

// The level is held within 1 to 5 before the shift: level 3 gives 8, level 0 gives 2 and level 9
// gives 32.
int PanelGold::Worth(int level) { return 1 << (level < 1 ? 1 : (level > kTopLevel ? kTopLevel : level)); }

PanelGold* PanelGold::Open(Land* plot) {
  auto* w = UIManager::OpenUIWindow<PanelGold>();
  if (!w) return nullptr;
  // Set after opening, because OnOpen clears the plot and shows level 1.
  w->plot_ = plot;
  // Remembered apart from the weak pointer, which can become empty: Btn_Get then still knows that
  // the beans belonged to a plot and doesn't pay for them itself.
  w->fromPlot_ = plot != nullptr;
  if (plot) w->ShowLevel(plot->random);
  return w;
}

void PanelGold::OnInit() {
  AddOnClickListener("Play", [this] { Btn_Play(); });
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
}

void PanelGold::OnOpen() {
  UIWindowBase::OnOpen();
  // The link must go before ShowLevel(1) below, which would otherwise overwrite the level of a
  // plot left from an earlier opening.
  plot_ = nullptr;
  fromPlot_ = false;
  ShowBeanNode(GetObject("Success"), false);
  ShowBeanNode(GetObject("Fail"), false);
  if (eng::Node* play = GetObject("Play"))
    if (eng::Node* label = play->FindChild("Label"))
      if (auto* t = label->GetComponent<eng::Text>()) t->SetFontSize(LanguageManager::IsChinese() ? 40 : 48);
  ShowLevel(1);
}

void PanelGold::ShowLevel(int k) {
  if (k < 1) k = 1;
  if (k > kTopLevel) k = kTopLevel;
  m_GoldLevel = k;
  if (eng::Image* g = GetImage("Gold1")) g->SetSprite(Bean(k));
  if (eng::Text* t = GetText("Gold1Label")) t->SetText("Lv." + std::to_string(k));
  if (eng::Text* t = GetText("MoneyLabel")) t->SetText("X" + std::to_string(Worth(k)));
  const bool top = k >= kTopLevel;
  ShowBeanNode(GetObject("Play"), !top);
  ShowBeanNode(GetObject("Jiantou"), !top);
  ShowBeanNode(GetObject("Gold2"), !top);
  if (!top) {
    if (eng::Image* g = GetImage("Gold2")) g->SetSprite(Bean(k + 1));
    if (eng::Text* t = GetText("Gold2Label")) t->SetText("Lv." + std::to_string(k + 1));
  }
  if (eng::Text* t = GetText("TipLabel")) t->SetText(LanguageManager::GetText(top ? "m_Congratulationscu" : "m_continuebreed"));
  Relayout();
  // The plot gets the level after clamping, so CollectGold later works from the level shown here.
  if (Land* plot = plot_.Get()) plot->SetGoldLevel(k);
}

void PanelGold::Play(float u) {
  if (m_GoldLevel >= kTopLevel) return;
  // The limit itself counts as a success: a draw of 0.3 goes up, 0.31 fails.
  if (u <= kSuccessChance) {
    ShowLevel(m_GoldLevel + 1);
    ShowBeanNode(GetObject("Success"), true);
    ShowBeanNode(GetObject("Fail"), false);
    return;
  }
  // Back to level 1, and no more breeding in this opening.
  ShowLevel(1);
  // These must be hidden after ShowLevel(1), which has just shown them because level 1 is below
  // the top. A hidden "Play" is also what makes Btn_Play ignore further clicks.
  ShowBeanNode(GetObject("Play"), false);
  ShowBeanNode(GetObject("Jiantou"), false);
  ShowBeanNode(GetObject("Gold2"), false);
  if (eng::Text* t = GetText("TipLabel")) t->SetText(LanguageManager::GetText("m_cultivatefailure"));
  ShowBeanNode(GetObject("Fail"), true);
  ShowBeanNode(GetObject("Success"), false);
  // ShowLevel already laid the row out, but while "Play" was still visible, so it is done again.
  Relayout();
}

void PanelGold::Relayout() {
  // "Get" stands alone in the middle once there is no more breeding.
  if (eng::Node* get = GetObject("Get")) {
    eng::Node* play = GetObject("Play");
    const eng::Vec2 at = get->AnchoredPosition();
    // The x is stored on the first call only, before the button can be moved to the middle; a
    // later reading could return 0 and lose its place beside "Play".
    if (!getX_) getX_ = at.x;
    get->SetAnchoredPosition({play && play->ActiveSelf() ? *getX_ : 0.0f, at.y});
  }
  if (eng::Node* row = GetObject("Layout"))
    if (auto* layout = row->GetComponent<eng::HorizontalLayoutGroup>()) layout->Layout();
}

void PanelGold::Btn_Play() {
  eng::Node* play = GetObject("Play");
  if (!play || !play->ActiveSelf()) return;
  Play(eng::Random::Inst().Value());
}

void PanelGold::Btn_Get() {
  if (fromPlot_) {
    // The plot pays its beans (at the level kept with it) and is cleared.
    if (Land* plot = plot_.Get()) plot->CollectGold();
  } else {
    RewardCalls::Pay(Worth(m_GoldLevel), Currency::Money);
  }
  fromPlot_ = false;
  plot_ = nullptr;
  UIManager::CloseUIWindow(this, true);
}

void PanelGold::Btn_Close() { UIManager::CloseUIWindow(this, true); }
