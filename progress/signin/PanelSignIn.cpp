/*
 * Draws the week's strip from the controller's sign-in state and the SignIn table, and turns a tap
 * on the open cell into a payment. A tap redraws the strip, asks the controller to accept the
 * sign-in, pays the row it names, then saves and refreshes the red point and home screen. Update
 * redraws the strip when the calendar day changes while the window is open.
 */
#include "progress/signin/PanelSignIn.h"

#include <string>

#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/signin/PanelSignInGet.h"
#include "progress/signin/SignIn.h"
#include "progress/signin/SignInItem.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

namespace {

// The name shown under a won outfit (its member's) or member.
std::string WonName(const SignInData& row) {
  // An outfit has no member name of its own, so it takes two lookups: outfit id to its staffId,
  // then staffId to the member. A failed lookup gives an empty name.
  const SignInReward reward = SignInReward::Of(row);
  if (!DataManager::HasModle<Staff>()) return "";
  Staff& staff = DataManager::GetModle<Staff>();
  std::string staffId = reward.id;
  if (reward.kind == SignInReward::Kind::Outfit) {
    staffId.clear();
    if (DataManager::HasModle<Cloth>())
      if (const ClothHindle* cloth = DataManager::GetModle<Cloth>().data.Find(reward.id))
        staffId = cloth->data.staffId;
  }
  const StaffHindle* member = staff.data.Find(staffId);
  return member ? member->data.name : "";
}

}  // namespace

void PanelSignIn::OnInit() {
  AddOnClickListener("Quit", [this] { Btn_Quit(); });
  // Cleared first so that the list holds exactly seven cells in strip order; ShowStrip uses the
  // position as the day index.
  items.clear();
  for (int i = 0; i < 7; ++i) {
    SignInItem* item = GetObject("SignInItem" + std::to_string(i))->GetComponent<SignInItem>();
    if (!item) throw std::runtime_error("PanelSignIn: cell SignInItem" + std::to_string(i) + " has no SignInItem");
    // The cell reports its tap through this pointer, so without it a tap does nothing.
    item->panel = this;
    items.push_back(item);
  }
}

void PanelSignIn::OnOpen() {
  UIWindowBase::OnOpen();
  ShowStrip();
}

void PanelSignIn::ShowStrip() {
  ScriptMain* controller = ScriptMain::Inst;
  SignIn* model = SignIn::Get();
  // Stored before the early return, so a missing controller or model does not make Update redraw
  // every second.
  shownDay_ = eng::DateTime::Today();
  if (!controller || !model) return;
  const CSignInInfo& info = controller->GetSignIn();
  // Before today's sign-in the strip belongs to the coming day, afterwards to the day just signed.
  // With 7 days signed and today open, day 8 selects the second week; once day 7 is signed, the
  // first week stays up for the rest of that day.
  model->GetSignData(controller->GetSignInDaysTotal() + (info.bSignToday ? 0 : 1));
  for (size_t i = 0; i < items.size(); ++i) {
    SignInItem* item = items[i];
    // The award's `type` is used as a row id here. A cell without an award or a table row is
    // hidden.
    const SignInData* row = i < info.awardList.size() ? model->Row(info.awardList[i].type) : nullptr;
    item->GetNode()->SetActive(row != nullptr);
    if (!row) continue;
    const int cell = static_cast<int>(i);
    item->Show(cell, *row);
    // With 3 days signed and today open, cells 0 to 2 are claimed and cell 3 can be claimed. After
    // signing, the count is 4 and no cell is open until the next day.
    item->SetMarks(cell < info.iSignedDays, cell == info.iSignedDays && !info.bSignToday);
  }
}

void PanelSignIn::OnItem(SignInItem& item) {
  ScriptMain* controller = ScriptMain::Inst;
  SignIn* model = SignIn::Get();
  if (!controller || !model) return;
  // The day may have turned, or the clock been set, since the strip was drawn.
  ShowStrip();
  // Checked after the redraw, since the tapped cell may have just lost or gained its claim mark.
  if (!item.IsClaim()) return;
  // The controller has the last word: an empty result means nothing is paid, and the strip is
  // drawn again from its state.
  const auto award = controller->SignIn();
  if (!award) {
    ShowStrip();
    return;
  }
  const SignInData* row = model->Row(award->type);
  if (!row) {
    eng::Log::Error("sign-in: the day's row " + std::to_string(award->type) + " is not in the table");
    ShowStrip();
    return;
  }
  item.SetMarks(true, false);
  lastPaid = SignInPay::Pay(*row);
  // Only a won outfit or member carries a sprite, so currency and fallback coins open no extra
  // window.
  if (!lastPaid.sprite.empty()) OnGet(lastPaid.sprite, WonName(*row));
  eng::Prefs::Save();
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::SignIn);
  if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->InitSignInfo();
}

void PanelSignIn::OnGet(const std::string& spriteName, const std::string& name) {
  PanelSignInGet::Show(spriteName, name);
}

void PanelSignIn::Btn_Quit() { UIManager::CloseUIWindow(this, true); }

void PanelSignIn::Update() {
  recheck_ += eng::Time::UnscaledDeltaTime();
  // The date is compared about once a second, not every frame.
  if (recheck_ < 1.0) return;
  recheck_ = 0;
  if (eng::DateTime::Today() != shownDay_) ShowStrip();
}
