/*
 * Shows the challenge window: a tab's rows in a pooled scroll list, the score header, a countdown
 * refreshed once a second, and the ranking popups. Opening starts the ranking clock and goes
 * through ShowAchievement, which also serves tab changes and puts the row pointers in rows_ for
 * the list callbacks to read by index. A ranking runs from the notice to Btn_See, which draws and
 * stores a rank, and on to Btn_Reward, which pays. What is owed lives in SelectionClock's stored
 * slots, not in the window, so closing the window loses no prize.
 */
#include "progress/achievement/PanelAchievement.h"

#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "progress/achievement/AchievementItem.h"
#include "progress/achievement/D_Selection.h"
#include "progress/achievement/SelectionClock.h"
#include "sim/rubbish/CoinCollect.h"

namespace {

// No ranking has been held yet: a dash, not "rank 0".
std::string AchievementRankText(int rank) { return rank > 0 ? std::to_string(rank) : std::string("-"); }


void AchShow(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}

// These strings are also the names of the toggle nodes and of their listeners, so they must match
// the window's children. The last return covers a value outside the enumeration.
const char* TabName(AType tab) {
  switch (tab) {
    case AType::operate: return "operate";
    case AType::promote: return "promote";
    case AType::incentive: return "incentive";
  }
  return "operate";
}

}  // namespace

void PanelAchievement::OnInit() {
  // Keeps a repeated OnInit from wiring the buttons and the list callbacks again.
  if (wired_) return;
  wired_ = true;
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  AddOnClickListener("Rule", [this] { Btn_Rule(); });
  AddOnClickListener("Sure", [this] { Btn_Sure(); });
  AddOnClickListener("See", [this] { Btn_See(); });
  AddOnClickListener("Reward", [this] { Btn_Reward(); });
  for (AType tab : {AType::operate, AType::promote, AType::incentive})
    AddOnClickListener(TabName(tab), [this, tab](bool on) {
      // Ignores a toggle going off and the tab already shown, so one tab change rebuilds the list
      // once.
      if (on && tab != tab_) ShowAchievement(tab);
    });

  if (auto* list = GetObject("List")->GetComponent<eng::LoopScrollRect>()) {
    eng::Node* content = list->content.Get();
    list->getObject = [content](int) { return PoolManager::CreateObjectByPool("AchievementItem", content, true); };
    list->returnObject = [](eng::Node* cell) { PoolManager::DestoryByRecycle(cell, true); };
    list->provideData = [this](eng::Node* cell, int index) {
      auto* item = cell->GetComponent<AchievementItem>();
      // Cells read rows_ at the moment they are filled; an index outside the current tab's rows is
      // skipped, not read out of range.
      if (item && index >= 0 && index < static_cast<int>(rows_.size()))
        item->OnShow(rows_[static_cast<size_t>(index)], this);
    };
  }
}

void PanelAchievement::OnOpen() {
  UIWindowBase::OnOpen();
  PlayerInfo::Inst().SetIsOpenAchievement(true);
  // On the first opening this stores the current half hour as both announced and paid, so Unpaid
  // below is false and no notice appears. Later openings change nothing here.
  SelectionClock::Begin(eng::DateTime::Now());
  AchShow(GetObject("bg"), false);
  for (const char* p : {"selection", "awarding1", "awarding2"}) AchShow(GetObject(p), false);
  tab_ = AType::operate;
  // The toggles are set silently to match tab_; the list is built by the ShowAchievement call
  // below.
  if (eng::Toggle* t = GetToogle("operate")) t->SetIsOnWithoutNotify(true);
  for (const char* other : {"promote", "incentive"})
    if (eng::Toggle* t = GetToogle(other)) t->SetIsOnWithoutNotify(false);
  // A ranking whose prize is still to be collected is announced again.
  ShowAchievement(AType::operate, SelectionClock::Unpaid());
}

void PanelAchievement::OnClose() {
  // The handle is emptied as well as cancelled, because ShowAchievement starts a new repeat only
  // when countdown_ is empty. A stale handle would leave the clock of a reopened window standing
  // still.
  if (countdown_) CancelInvoke(std::exchange(countdown_, {}));
  if (D_Achievement::RedPointHook()) D_Achievement::RedPointHook()();
}

void PanelAchievement::ShowAchievement(AType tab, bool isOpen) {
  tab_ = tab;
  D_Achievement* goals = D_Achievement::Get();
  // Fetched anew on each call, since the visible row of each kind and the order of the rows follow
  // the current progress. Without the model the tab is empty.
  rows_ = goals ? goals->GetAchievementByAType(tab) : std::vector<AchievementHindle*>{};
  if (auto* list = GetObject("List")->GetComponent<eng::LoopScrollRect>()) {
    list->totalCount = static_cast<int>(rows_.size());
    list->RefillCells();
  }
  RefreshHeader();
  RefreshCountdown();
  // Tab changes come through here too, so the test keeps a second repeat from starting beside the
  // first.
  if (!countdown_) countdown_ = InvokeRepeating([this] { RefreshCountdown(); }, 1.0, 1.0);
  if (isOpen) ShowPopup("awarding1");
}

void PanelAchievement::RefreshHeader() {
  D_Achievement* goals = D_Achievement::Get();
  for (AType tab : {AType::operate, AType::promote, AType::incentive}) {
    eng::Node* toggle = GetObject(TabName(tab));
    // Without the model the dots are switched off.
    AchShow(toggle ? toggle->FindChild("Red") : nullptr, goals && goals->IsShowRed(tab));
  }
  PlayerInfo& player = PlayerInfo::Inst();
  if (eng::Text* t = GetText("ScoreText")) t->SetText("x" + std::to_string(player.AchievementScore()));
  if (eng::Text* t = GetText("LastRank")) t->SetText(AchievementRankText(player.AchievementRank()));
}

void PanelAchievement::RefreshCountdown() {
  const std::string text =
      SelectionClock::Countdown(eng::DateTime::Now()) + " " + LanguageManager::GetText("m_selrule_des1");
  for (const char* name : {"Time0", "Time1", "Time2"})
    if (eng::Text* t = GetText(name)) t->SetText(text);
}

void PanelAchievement::ShowPopup(const char* panel) {
  AchShow(GetObject("bg"), true);
  // Compares the characters, not the pointers, because equal literals need not share an address.
  // Showing one popup hides the other two.
  for (const char* p : {"selection", "awarding1", "awarding2"}) AchShow(GetObject(p), std::string(p) == panel);
}

// Draws and stores a rank but pays nothing: the ranking stays unpaid until Btn_Reward. When there
// is no band table, the popup still opens, but its texts and the stored rank stay as they were.
void PanelAchievement::Btn_See() {
  ShowPopup("awarding2");
  PlaySound::Play(0, "cpupgrade", false, 1.0f);
  eng::Node* effects = GetObject("Effects");
  // The effect starts a second later, and its node may be gone by then, so only a weak reference
  // is kept.
  Invoke(
      [effects = eng::Weak<eng::Node>(effects)] {
        eng::Node* root = effects.Get();
        if (!root) return;
        std::vector<eng::ParticleBurst*> bursts;
        root->GetComponentsInChildren(bursts, false);
        for (eng::ParticleBurst* b : bursts) b->Play();
      },
      1.0);
  const D_Selection* bands = D_Selection::Get();
  const SelectionData* row = bands ? bands->GetSelectionData(PlayerInfo::Inst().AchievementScore()) : nullptr;
  if (!row) return;
  eng::Random& random = eng::Random::Inst();
  const int entrants = random.Range(row->minEntryNum, row->maxEntryNum);
  const int rank = random.Range(row->minRank, row->maxRank);
  PlayerInfo::Inst().SetAchievementRank(rank);
  if (eng::Text* t = GetText("EntryNum")) t->SetText(LanguageManager::GetText("m_selresult_num") + std::to_string(entrants));
  if (eng::Text* t = GetText("Rank")) t->SetText(LanguageManager::GetText("m_selresult_rank") + std::to_string(rank));
  if (eng::Text* t = GetText("Prize")) t->SetText("x" + std::to_string(row->currencyNum));
  if (eng::Image* i = GetImage("PrizeIcon")) i->SetSprite(row->currency == Currency::Money ? "money" : "coin");
  if (eng::Text* t = GetText("Evaluate")) t->SetText(row->evaluate);
  RefreshHeader();
}

void PanelAchievement::Btn_Reward() {
  AchShow(GetObject("bg"), false);
  // Each ranking pays once, however often its result is looked at.
  if (!SelectionClock::Unpaid()) return;
  const D_Selection* bands = D_Selection::Get();
  const SelectionData* row = bands ? bands->GetSelectionData(PlayerInfo::Inst().AchievementScore()) : nullptr;
  // Leaves before MarkPaid, so a missing model or an empty table keeps the prize owed.
  if (!row) return;
  // Recorded before the coins are credited, so another press finds nothing unpaid.
  SelectionClock::MarkPaid();
  PlayerInfo::Inst().CoinDeal(row->currencyNum, row->currency);
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollectCoin(row->currencyNum, row->currency, nullptr);
}

void PanelAchievement::Btn_Rule() {
  ShowPopup("selection");
  if (eng::Text* t = GetText("RuleRank"))
    t->SetText(LanguageManager::GetText("m_selrule_rank") + AchievementRankText(PlayerInfo::Inst().AchievementRank()));
}

void PanelAchievement::Btn_Sure() {
  AchShow(GetObject("bg"), false);
  for (const char* p : {"selection", "awarding1", "awarding2"}) AchShow(GetObject(p), false);
}

// A window that is already open is kept and only gets the notice. Otherwise it is opened first,
// and the call below then shows the notice whatever Unpaid said in OnOpen.
PanelAchievement* PanelAchievement::OpenWithNotice() {
  auto* w = UIManager::GetUI<PanelAchievement>();
  if (!w || w->windowStatus != WindowStatus::Open) w = UIManager::OpenUIWindow<PanelAchievement>();
  if (w) w->ShowAchievement(AType::operate, true);
  return w;
}
