/*
 * Fills one row of the challenge list and handles its buttons. OnShow binds the cell to a row and
 * a window and picks the children to show; the buttons then act on whatever row is bound. Claims,
 * whether direct or after a video, end in ClaimRow, which marks the row before paying and then
 * refreshes the window and the red point. Btn_Going leads to where the row's kind of progress is
 * made.
 */
#include "progress/achievement/AchievementItem.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/format/DataTool.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/ResPath.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/achievement/PanelAchievement.h"
#include "progress/tasks/D_Task.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/CoinCollect.h"

namespace {

// A missing child is ignored, and SetActive is called only when the state changes.
void ItemShow(eng::Node* n, bool on) {
  if (n && n->ActiveSelf() != on) n->SetActive(on);
}

void ItemText(eng::Node* n, const std::string& value) {
  if (eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr) t->SetText(value);
}

double SecondsLeft() {
  // Turns negative once GetAchievementTime exceeds seven days; TimeLeftText shows that as zeros.
  const eng::TimeSpan left = eng::TimeSpan(7, 0, 0, 0) - PlayerInfo::Inst().GetAchievementTime();
  return left.TotalSeconds();
}

}  // namespace

std::string AchievementItem::TimeLeftText(double secondsLeft) {
  const int64_t total = secondsLeft > 0 ? static_cast<int64_t>(secondsLeft) : 0;
  // Days, hours and minutes with the player's language's own units.
  std::string text = LanguageManager::GetText("ui_ach_dhm");
  // Each remainder feeds the next unit: 273900 s is 3 days (259200), 4 hours (14400) and 5 minutes
  // (300).
  const int64_t parts[3] = {total / 86400, total % 86400 / 3600, total % 3600 / 60};
  for (int i = 0; i < 3; ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    const std::string::size_type at = text.find(slot);
    // Slots are found by their number, so a language may reorder {0}, {1} and {2} or leave one
    // out.
    if (at != std::string::npos) text.replace(at, slot.size(), std::to_string(parts[i]));
  }
  return text;
}

float AchievementItem::Fill(int64_t current, int goal) {
  // Also keeps the division below from dividing by zero. Otherwise 3 of 4 gives 0.75, and 16 of 1
  // is clamped to 1.
  if (goal <= 0) return 1.0f;
  return static_cast<float>(std::clamp(static_cast<double>(current) / goal, 0.0, 1.0));
}

eng::Node* AchievementItem::Child(const char* name) const { return GetNode()->FindDeep(name); }

// Handlers are attached once and read row_ at the moment of the tap, so a cell that is shown again
// with another row needs no new wiring.
void AchievementItem::Awake() {
  auto wire = [this](const char* name, void (AchievementItem::*handler)()) {
    if (eng::Node* n = Child(name))
      if (auto* b = n->GetComponent<eng::Button>()) b->onClick.Add([this, handler] { (this->*handler)(); });
  };
  wire("Get", &AchievementItem::Btn_Get);
  wire("DoubleGet", &AchievementItem::Btn_DoubleGet);
  wire("Going", &AchievementItem::Btn_Going);
}

void AchievementItem::OnShow(AchievementHindle* row, PanelAchievement* window) {
  row_ = row;
  window_ = window;
  D_Achievement* goals = D_Achievement::Get();
  // The new row and window are already stored, but the children keep what they showed before.
  if (!row_ || !goals) return;
  const AchievementData& d = row_->data;
  ItemText(Child("Name"), d.describe);
  if (eng::Node* icon = Child("RewardIcon"))
    if (auto* image = icon->GetComponent<eng::Image>()) image->SetSprite(d.currency == Currency::Money ? "money" : "coin");
  ItemText(Child("RewardNum"), "x" + DataTool::FormatCurrency(d.currencyNum, 2));
  ItemText(Child("Score"), "x" + std::to_string(d.score));
  ItemText(Child("TimeLeft"), LanguageManager::GetText("ui_ach_timeleft") + " " + TimeLeftText(SecondsLeft()));
  const int64_t current = goals->GetCurrentNumber(d.achievementType);
  // Counted on past the target (16 staff hired for "hire one"), the row reads as reached.
  ItemText(Child("Progress"), DataTool::FormatCurrency(std::min<int64_t>(current, row_->target), 2) + "/" +
                                  DataTool::FormatCurrency(row_->target, 2));
  if (eng::Node* bar = Child("Bar"))
    if (auto* image = bar->GetComponent<eng::Image>()) image->SetFillAmount(Fill(current, row_->target));

  const bool reached = current >= row_->target;
  // These kinds have no destination in Btn_Going, so the row shows "OnGoing" in place of a button.
  const bool counts = d.achievementType == AchievementType::ADsNum || d.achievementType == AchievementType::LoginNum ||
                      d.achievementType == AchievementType::OnlineNum;
  ItemShow(Child("Going"), !reached && !counts);
  ItemShow(Child("OnGoing"), !reached && counts);
  // A reached row shows either the mark or both claim buttons; an unreached one shows "Going" or
  // "OnGoing".
  ItemShow(Child("Complete"), reached && row_->IsGet());
  ItemShow(Child("Get"), reached && !row_->IsGet());
  ItemShow(Child("DoubleGet"), reached && !row_->IsGet());
}

void AchievementItem::Claim(int times) { ClaimRow(row_, times, window_); }

void AchievementItem::ClaimRow(AchievementHindle* row, int times, PanelAchievement* window_) {
  D_Achievement* goals = D_Achievement::Get();
  // Guards both ways of claiming: a row that is missing, claimed or short of its target pays
  // nothing.
  if (!row || !goals || row->IsGet() || !goals->IsReached(*row)) return;
  const AchievementData d = row->data;
  // Marked first: a second tap in the same frame finds it claimed.
  row->SetIsGet(true);
  PlayerInfo& player = PlayerInfo::Inst();
  // Widened before multiplying, so the product is computed in 64 bits.
  player.CoinDeal(static_cast<int64_t>(d.currencyNum) * times, d.currency);
  player.SetAchievementScore(player.AchievementScore() + d.score * times);
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(d.currencyNum * times, d.currency, nullptr);
  if (window_) window_->ShowAchievement(d.type);
  // The hook is empty until InstallAchievements sets it, and calling an empty std::function
  // throws.
  if (D_Achievement::RedPointHook()) D_Achievement::RedPointHook()();
}

void AchievementItem::Btn_Get() { Claim(1); }

void AchievementItem::Btn_DoubleGet() {
  D_Achievement* goals = D_Achievement::Get();
  // Tests the claim conditions before the video, so that none is watched for a row that cannot
  // pay; adPending_ blocks a second request while one is waiting.
  if (adPending_ || !ScriptMain::Inst || !row_ || !goals || row_->IsGet() || !goals->IsReached(*row_)) return;
  adPending_ = true;
  // The cell may be destroyed while the video runs, so the callbacks hold a weak handle. The id is
  // kept in place of the row pointer, because D_Achievement::Init rebuilds the rows.
  eng::Weak<AchievementItem> self = this;
  const int id = row_->data.id;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::lixianshuangbei,
      [self, id] {
        AchievementItem* item = self.Get();
        if (item) item->adPending_ = false;
        // The cell may show another row by now: claim the row the video was for.
        D_Achievement* goals = D_Achievement::Get();
        AchievementHindle* row = goals ? goals->Find(id) : nullptr;
        if (!row) return;
        // ClaimRow checks again, so a plain "Get" tapped in the meantime is not paid a second
        // time.
        ClaimRow(row, 2, UIManager::GetUI<PanelAchievement>());
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_ach);
      },
      [self] {
        // Clearing the flag lets the player try again.
        if (AchievementItem* item = self.Get()) item->adPending_ = false;
      });
}

void AchievementItem::Btn_Going() {
  if (!row_) return;
  const TaskHooks& hooks = D_Task::Hooks();
  // Fallback for an unset hook; a window without a ResPath entry is not opened.
  auto open = [](const char* name) {
    if (ResPath::Entries().count(name)) UIManager::OpenUIWindow(name);
  };
  switch (row_->data.achievementType) {
    case AchievementType::UnlockStaff: {
      // The last staff member not hired yet, in catalogue order.
      std::string id;
      if (DataManager::HasModle<Staff>())
        for (const StaffHindle* s : DataManager::GetModle<Staff>().data)
          if (!s->IsUnlock()) id = s->data.id;
      if (id.empty()) {
        Tips::ShowTips(LanguageManager::GetText("m_yjqbjs"));
        // Returns, not breaks, so the window stays open behind the tip.
        return;
      }
      if (hooks.openStaff) hooks.openStaff(id); else open("PanelStaff");
      break;
    }
    case AchievementType::UpgradeStaff:
    case AchievementType::StaffNum:
      if (hooks.openStaff) hooks.openStaff(""); else open("PanelStaff");
      break;
    case AchievementType::UnlockDecoration:
    case AchievementType::DecorationNum:
      if (hooks.openDecoration) hooks.openDecoration(""); else open("PanelRenovation");
      break;
    case AchievementType::UnlockDish:
    case AchievementType::DishNum:
      if (hooks.openShop) hooks.openShop(); else open("PanelShop");
      break;
    case AchievementType::UpgradeDish:
      if (hooks.openMenu) hooks.openMenu(); else open("PanelMenu");
      break;
    case AchievementType::Service:
    case AchievementType::GetCoin:
      if (RoomMgr::Inst) {
        RoomMgr::Inst->OpenRoom(Room::HouseIn);
        if (OrderMgr::Inst) RoomMgr::Inst->SetCurRoomPos(OrderMgr::Inst->GetGoServicePos(), 0.5f);
      }
      break;
    // Nowhere to go, so this skips the closing of the window below.
    default: return;
  }
  if (window_) UIManager::CloseUIWindow(window_, true);
}
