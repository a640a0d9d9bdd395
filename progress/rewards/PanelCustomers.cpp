/*
 * Runs the choice between inviting special guests with a video and letting them go, and tells the
 * home screen the outcome. OpenCustomers resets the window for one event, and a successful video
 * swaps the ad and close buttons for sure. Btn_Sure starts the guests' time and sets the home
 * state to Running, while Btn_Close sets it to Cooling. The handled_ flag lets one of these
 * outcomes take effect per opening, and OnClose settles the cases where neither button was
 * pressed.
 */
#include "progress/rewards/PanelCustomers.h"

#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

// The home screen is kept from the opening: while every window closes at once it is not
// registered as shown.
void PanelCustomers::SetHomeState(CustomerState state) {
  // Falls back to a fresh lookup when the kept home screen is gone, and does nothing if there is
  // none.
  PanelHome* home = home_.Get();
  if (!home) home = UIManager::GetUI<PanelHome>();
  if (home) home->SetCustomerState(state);
}

void PanelCustomers::SetLabel(const char* child, const std::string& key) {
  if (eng::Text* t = GetText(child)) t->SetText(LanguageManager::GetText(key));
}

void PanelCustomers::OpenCustomers(CustomersType type) {
  // A video requested for an earlier opening carries the old number, so its success cannot bring
  // guests for this event.
  ++serial_;
  home_ = UIManager::GetUI<PanelHome>();
  m_CustomersType = type;
  watched = false;
  handled_ = false;
  adPending_ = false;
  GetObject("sure")->SetActive(false);
  GetObject("close")->SetActive(true);
  GetObject("ad")->SetActive(true);
  if (eng::Image* icon = GetImage("VisitorIcon")) icon->SetSprite("headicon_101");
  SetLabel("VisitorLabel", "m_customer_7");
  const bool solitic = type == CustomersType::Solitic;
  SetLabel("Title", solitic ? "m_customer_5" : "m_customer_9");
  SetLabel("CloseLabel", solitic ? "m_customer_2" : "m_customer_4");
  SetLabel("AdLabel", solitic ? "m_customer_1" : "m_customer_3");
}

void PanelCustomers::OnInit() {
  AddOnClickListener("ad", [this] { Btn_Ad(); });
  AddOnClickListener("sure", [this] { Btn_Sure(); });
  AddOnClickListener("close", [this] { Btn_Close(); });
}

void PanelCustomers::Btn_Ad() {
  // Once watched is set the reward is waiting behind sure, so another video is refused.
  if (watched || adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelCustomers> self = this;
  const int serial = serial_;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::lixianshuangbei,
      [self, serial] {
        PanelCustomers* w = self.Get();
        // handled_ is also true when the player pressed close during the video; the guests were
        // let go, and the late success does not bring them back.
        if (!w || w->serial_ != serial || w->handled_) return;
        w->adPending_ = false;
        w->watched = true;
        eng::Random& random = eng::Random::Inst();
        if (w->m_CustomersType == CustomersType::Grab) {
          w->SetLabel("Title", "m_customer_" + std::to_string(random.Range(10, 30)));
          w->SetLabel("VisitorLabel", "m_customer_8");
          if (eng::Image* icon = w->GetImage("VisitorIcon"))
            icon->SetSprite("headicon_10" + std::to_string(random.Range(3, 8)));
        } else {
          w->SetLabel("Title", "m_customer_6");
          if (eng::Image* icon = w->GetImage("VisitorIcon")) icon->SetSprite("headicon_102");
        }
        w->GetObject("sure")->SetActive(true);
        w->GetObject("close")->SetActive(false);
        w->GetObject("ad")->SetActive(false);
        // Closed before the answer came: the guests the video won still come.
        if (!UIManager::IsExitShowUI(w)) w->Btn_Sure();
      },
      [self] {
        PanelCustomers* w = self.Get();
        if (!w) return;
        // OnClose leaves the home state undecided while a video is pending. If the video then
        // fails with the window closed, Cooling has to be set here. If the window is still
        // showing, the player can choose again.
        w->adPending_ = false;
        if (!UIManager::IsExitShowUI(w) && !w->handled_) {
          w->handled_ = true;
          w->SetHomeState(CustomerState::Cooling);
        }
      });
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_Customer);
}

void PanelCustomers::Btn_Sure() {
  if (handled_) return;
  // Set before closing, because OnClose checks it and would otherwise settle the event a second
  // time.
  handled_ = true;
  PlayerInfo::Inst().SetCustomerTime(kEventSeconds);
  SetHomeState(CustomerState::Running);
  if (UIManager::IsExitShowUI(this)) UIManager::CloseUIWindow(this, true);
}

void PanelCustomers::Btn_Close() {
  if (handled_) return;
  handled_ = true;
  SetHomeState(CustomerState::Cooling);
  UIManager::CloseUIWindow(this, true);
}

void PanelCustomers::OnClose() {
  UIWindowBase::OnClose();
  // Three cases remain: a watched video brings the guests, a pending one leaves the decision to
  // its callbacks, and with neither the bell goes to Cooling.
  if (handled_) return;
  // Closed by something else: the bell must not stay silent for good.
  if (watched) {
    Btn_Sure();
  } else if (!adPending_) {
    handled_ = true;
    SetHomeState(CustomerState::Cooling);
  }
}
