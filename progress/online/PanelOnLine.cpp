/*
 * Runs the gift window: a countdown while the gift waits, then a choice between taking it as it is
 * and pulling a reel for a multiple of it after a video. The phase goes Idle, Pulling, Video,
 * Prize and back to Idle; a failed video leads from Video straight to Idle. giftIndex_ holds the
 * gift on show and is compared with the model before paying, since the chain can move on while the
 * window is open. serial_ changes at each opening and closing, so late video answers are dropped.
 * Both ways of taking the gift end in TakeAward.
 */
#include "progress/online/PanelOnLine.h"

#include <string>

#include "data/format/DataTool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/interact/Animator.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/online/OnlineAward.h"
#include "progress/online/ScollToDraw.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

namespace {

void SetShown(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}

std::string CountdownText(double seconds) {
  std::string t = LanguageManager::GetText("zxjl_sj");
  // Adding 0.999 before the cut rounds up: 59.2 seconds reads as 60, and a wait of 0.4 seconds
  // still reads as 1. A time already past reads as 0.
  const std::string time = RewardCalls::MinutesSeconds(static_cast<int64_t>(seconds < 0 ? 0 : seconds + 0.999));
  const size_t at = t.find("{0}");
  // A translation without the placeholder is shown unchanged, with no time in it.
  if (at != std::string::npos) t.replace(at, 3, time);
  return t;
}

bool GuideRunning() { return PanelHome::Hooks().guideRunning && PanelHome::Hooks().guideRunning(); }

}  // namespace

void PanelOnLine::OnInit() {
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Double", [this] { Btn_Double(); });
  AddOnClickListener("Quit", [this] { Btn_Quit(); });
  if (ScollToDraw* reel = Reel()) {
    // The reel keeps this callback, so it refers to the window weakly and does nothing once the
    // window is gone.
    eng::Weak<PanelOnLine> self = this;
    reel->onDrawEnd = [self](int mul) {
      if (PanelOnLine* w = self.Get()) w->OnTigerEnd(mul);
    };
  }
}

ScollToDraw* PanelOnLine::Reel() const {
  return const_cast<PanelOnLine*>(this)->GetObject("tiger")->GetComponentInChildren<ScollToDraw>(true);
}

void PanelOnLine::OnOpen() {
  UIWindowBase::OnOpen();
  // From here on, the answer to a video started in an earlier opening no longer matches.
  ++serial_;
  phase = Phase::Idle;
  paid = 0;
  OnlineAward* model = OnlineAward::Get();
  // Opened from a shortcut before today's chain started or after its last gift: there is
  // no gift to show.
  if (!model || !model->HasCurAward()) {
    eng::Log::Warning("PanelOnLine: no online gift to show now");
    // No gift has index -1, so IsReady stays false and Update does not try to show or close a
    // moved chain here.
    giftIndex_ = -1;
    UIManager::CloseUIWindow(this, true);
    return;
  }
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(false);
  ShowGift();
}

// Update calls this too when another gift has become current, so it first undoes whatever a draw
// may have left: the mask, the flying symbol, the flipped lever, the stopped pulse and the reel's
// state.
void PanelOnLine::ShowGift() {
  OnlineAward* model = OnlineAward::Get();
  if (!model || !model->HasCurAward()) return;
  giftIndex_ = model->Award();
  if (eng::Text* t = GetText("Amount")) {
    t->SetText("+" + DataTool::FormatCurrency(model->GetCurAward().num, 2));
    t->GetNode()->SetLocalScale(1.0f);
  }
  if (eng::Image* icon = GetImage("AmountIcon"))
    icon->SetSprite(model->GetCurAward().currency == Currency::Money ? "money1" : "coin");
  SetShown(GetObject("mask"), false);
  SetShown(GetObject("tempMul"), false);
  SetShown(GetObject("Quit"), true);
  GetObject("hindle")->SetLocalScale(1.0f);
  SetDoublePulse(true);
  if (ScollToDraw* reel = Reel()) {
    reel->StopDraw();
    reel->AniMoveSpeed = 3;
    reel->isUpdate = true;
    reel->LayoutReel();
  }
  UpdateState();
}

void PanelOnLine::OnClose() {
  UIWindowBase::OnClose();
  ++serial_;  // a video answered after the window went pays nothing
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(false);
}

bool PanelOnLine::IsReady() const {
  OnlineAward* model = OnlineAward::Get();
  // The index test matters after the daily reset: the model may then hold another gift, and the
  // one on show can no longer be taken.
  return model && model->HasCurAward() && model->Award() == giftIndex_ && model->GetAwardTimeSpan().Ticks() <= 0;
}

void PanelOnLine::UpdateState() {
  const bool ready = IsReady();
  // Remembered so that Update switches the nodes only when readiness changes, not on every frame.
  readyShown_ = ready;
  SetShown(GetObject("tiger"), ready);
  SetShown(GetObject("hindle"), ready);
  SetShown(GetObject("Get"), ready);
  SetShown(GetObject("Double"), ready);
  SetShown(GetObject("Time"), !ready);
  // The waiting gift has a shorter card of its own.
  SetShown(GetObject("Panel"), ready);
  SetShown(GetObject("PanelWait"), !ready);
  eng::Node* block = GetObject("AmountBlock");
  block->SetAnchoredPositionY(ready ? 200.0f : 30.0f);
  if (!ready)
    if (OnlineAward* model = OnlineAward::Get())
      if (eng::Text* t = GetText("Time")) t->SetText(CountdownText(model->GetAwardTimeSpan().TotalSeconds()));
}

void PanelOnLine::Update() {
  OnlineAward* model = OnlineAward::Get();
  if (!model) return;
  // The chain moved on while the window stood open (the midnight reset): show today's gift,
  // or close when there is none.
  if (phase == Phase::Idle && giftIndex_ >= 0 && model->Award() != giftIndex_) {
    if (!model->HasCurAward()) {
      UIManager::CloseUIWindow(this, true);
      return;
    }
    ShowGift();
  }
  eng::Node* time = GetObject("Time");
  // UpdateState hides this node once the gift is ready, so the lines below run only during the
  // wait.
  if (!time->ActiveInHierarchy()) return;
  if (eng::Text* t = GetText("Time")) t->SetText(CountdownText(model->GetAwardTimeSpan().TotalSeconds()));
  if (IsReady() != readyShown_) UpdateState();
}

void PanelOnLine::SetDoublePulse(bool on) {
  if (eng::Animator* a = GetObject("Double")->GetComponent<eng::Animator>()) a->SetEnabled(on);
}

// The Video phase still passes: taking the plain gift then closes the window, which changes
// serial_, and the video's answer pays nothing more.
void PanelOnLine::Btn_Get() {
  // While the lever is pulled or the prize shows, the gift is on its way already.
  if (phase == Phase::Pulling || phase == Phase::Prize || !IsReady()) return;
  TakeAward(1);
}

void PanelOnLine::Btn_Double() {
  if (!IsReady() || phase != Phase::Idle) return;
  // While the guide runs, this button pays the plain gift, with no draw and no video.
  if (GuideRunning()) {
    TakeAward(1);
    return;
  }
  phase = Phase::Pulling;
  SetShown(GetObject("Quit"), false);
  SetDoublePulse(false);
  // Cancels the delayed resume that a failed video may have left, so that only this pull switches
  // isUpdate.
  if (resume_) StopRoutine(resume_);
  pull_ = StartRoutine(PullLever());
}

// The lever stays flipped for 0.2 seconds, and the reel runs for 0.2 + 1.7 = 1.9 seconds before it
// is held for the video. The draw is not over then: after a watched video ResumeReel lets it go on
// one second later, and its end arrives in OnTigerEnd.
eng::Routine PanelOnLine::PullLever() {
  GetObject("hindle")->SetLocalScale(eng::Vec3{1.0f, -1.0f, 1.0f});
  if (ScollToDraw* reel = Reel()) {
    reel->isUpdate = true;
    reel->DrawFun(eng::Random::Inst().NextDouble());
  }
  co_await eng::Wait(0.2);
  GetObject("hindle")->SetLocalScale(1.0f);
  co_await eng::Wait(1.7);
  if (ScollToDraw* reel = Reel()) reel->isUpdate = false;
  phase = Phase::Video;
  if (!ScriptMain::Inst) co_return;
  eng::Weak<PanelOnLine> self = this;
  const int serial = serial_;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::zaixianshuangbei,
      [self, serial] {
        PanelOnLine* w = self.Get();
        // The window must still exist, be in the same opening and be waiting for this video. The
        // phase change below makes a repeated answer fail this test.
        if (!w || w->serial_ != serial || w->phase != Phase::Video) return;
        w->phase = Phase::Prize;
        SetShown(w->GetObject("mask"), true);
        w->resume_ = w->StartRoutine(w->ResumeReel(true));
      },
      [self, serial] {
        PanelOnLine* w = self.Get();
        if (!w || w->serial_ != serial || w->phase != Phase::Video) return;
        // The draw ends here, its timed steps with it: nothing can pay the multiplied gift
        // now. The gift stays ready for "Get" or another try.
        if (ScollToDraw* reel = w->Reel()) reel->StopDraw();
        w->phase = Phase::Idle;
        w->SetDoublePulse(true);
        SetShown(w->GetObject("Quit"), true);
        w->resume_ = w->StartRoutine(w->ResumeReel(false));
      });
}

eng::Routine PanelOnLine::ResumeReel(bool /*drawing*/) {
  co_await eng::Wait(1.0);
  if (ScollToDraw* reel = Reel()) reel->isUpdate = true;
}

void PanelOnLine::OnTigerEnd(int mul) {
  // Only a draw whose video was watched has reached Prize; the end of a draw in another phase pays
  // nothing.
  if (phase != Phase::Prize) return;
  StartRoutine(ShowPrize(mul));
}

eng::Routine PanelOnLine::ShowPrize(int mul) {
  OnlineAward* model = OnlineAward::Get();
  // Waiting for the video may have crossed the daily reset, so the gift is checked again before
  // its amount is used.
  if (!model || !model->HasCurAward() || model->Award() != giftIndex_) co_return;
  const int64_t t0 = model->GetCurAward().num;
  // With a gift of 100 and a multiplier of 3, the amount counts from 100 to 300 in 3 * 0.2 = 0.6
  // seconds, and the wait after it lasts just as long.
  const int64_t t1 = t0 * mul;
  eng::Node* flying = GetObject("tempMul");
  if (eng::Image* img = GetImage("tempMul")) img->SetSprite(ScollToDraw::SymbolName(mul));
  flying->SetAnchoredPosition({0, 25});
  flying->SetActive(true);
  eng::Tween::AnchorPos(flying, {300, 300}, 0.8).SetEase(eng::Ease::OutSine);
  co_await eng::Wait(0.8);
  eng::Text* amount = GetText("Amount");
  eng::Tween::Scale(amount->GetNode(), 1.5f, 0.2).SetEase(eng::Ease::OutSine);
  eng::Weak<eng::Text> text = amount;
  eng::Tween::Count(amount->GetNode(), t0, t1, mul * 0.2, [text](int64_t v) {
    if (eng::Text* t = text.Get()) t->SetText("+" + DataTool::FormatCurrency(v, 2));
  });
  co_await eng::Wait(std::max(0.2, mul * 0.2));
  // Writes the exact total, whatever value the count showed last.
  amount->SetText("+" + DataTool::FormatCurrency(t1, 2));
  co_await eng::Wait(0.4);
  SetShown(GetObject("Quit"), true);
  amount->GetNode()->SetLocalScale(1.0f);
  SetShown(flying, false);
  SetShown(GetObject("mask"), false);
  phase = Phase::Idle;
  TakeAward(mul);
}

// Pays a gift at most once: its index must be the model's current one, and both indices move on
// after the payment, so a second call returns at the first test.
void PanelOnLine::TakeAward(int mul) {
  OnlineAward* model = OnlineAward::Get();
  if (!model || !model->HasCurAward() || model->Award() != giftIndex_) return;
  const OnLineData& gift = model->GetCurAward();
  // Widened before the multiplication, so the product is formed in 64 bits.
  const int64_t amount = static_cast<int64_t>(gift.num) * mul;
  RewardCalls::Pay(amount, gift.currency);
  paid = amount;
  SDK_GA_Manager::Inst().OnCustomEvent(mul == 1 ? Custom_Event::Online : Custom_Event::Online_Double,
                                       {{"挡位", SDK_GA_Manager::Digits(giftIndex_, 1)}});
  // Starts the countdown of the next gift; after the last one the index equals the row count,
  // which means that all are taken.
  model->SetAward(giftIndex_ + 1);
  // Keeps Update from taking this step for a moved chain and showing the next gift in a window
  // that is closing.
  giftIndex_ = -1;
  eng::Prefs::Save();
  if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->UpdateAward();
  UIManager::CloseUIWindow(this, true);
}

void PanelOnLine::Btn_Quit() {
  // Quitting is refused during a draw, a video or the prize animation, even if the click still
  // arrives while the button is hidden.
  if (phase != Phase::Idle) return;
  UIManager::CloseUIWindow(this, true);
}
