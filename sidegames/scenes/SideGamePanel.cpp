/*
 * Carries a side game from purchase to reward. Start opens the window on the buy panel; buying
 * hands control to the derived game's Play, and OnRoundOut brings it back to the revive offer or
 * the result. Pay or one of the leaving buttons then ends the scene. Two flags guard the money:
 * adPending_ blocks the paying and leaving buttons while a video runs, and paid_ lets a round be
 * settled once.
 */
#include "sidegames/scenes/SideGamePanel.h"

#include <algorithm>
#include <string>

#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/language/LanguageCompoment.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sidegames/scenes/SideGameScene.h"
#include "sim/controller/ScriptMain.h"

namespace {

// A number beside its icon in a row laid out about its middle: the number's box as wide as it.
void FitWidth(eng::Text* t) {
  // At least 1 unit wide, so an empty text still leaves a valid box; the height stays as laid out.
  eng::Node* n = t->GetNode();
  n->SetSize({std::max(t->PreferredWidth(), 1.0f), n->Size().y});
}

}  // namespace

void SideGamePanel::OnInit() {
  AddOnClickListener("Minus", [this] { Btn_NumChange(false); });
  AddOnClickListener("Plus", [this] { Btn_NumChange(true); });
  AddOnClickListener("Buy", [this] { Btn_Buy(); });
  AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
  AddOnClickListener("EndGame", [this] { Btn_EndGame(); });
  AddOnClickListener("Result", [this] { Btn_Result(); });
  AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
  AddOnClickListener("Leave", [this] { Btn_Leave(); });
}

void SideGamePanel::Start() {
  // Listeners first, then the status, then OnOpen, which already fills texts and shows the buy
  // panel.
  OnInit();
  windowStatus = WindowStatus::Open;
  OnOpen();
}

void SideGamePanel::OnOpen() {
  UIWindowBase::OnOpen();
  ResetGame();
  score = 0;
  paid_ = false;
  SetNum(setup_.minNum);
  ShowPanel("panelBuy");
}

void SideGamePanel::ShowPanel(const char* name) {
  // An empty name matches none of the panels, so ShowPanel("") hides all three and uncovers the
  // game.
  for (const char* p : {"panelBuy", "paneladBuy", "panelResult"})
    if (eng::Node* n = GetObject(p)) n->SetActive(std::string(p) == name);
  // The cross that leaves the round shows only over the game itself.
  if (eng::Node* leave = GetObject("Leave")) leave->SetActive(std::string(name).empty());
}

void SideGamePanel::SetNum(int value) {
  // The price is worked out from the clamped number, so counter and cost agree even when a step
  // past the limit is asked for.
  num_ = ClampNum(value);
  if (eng::Text* t = GetText("numText")) t->SetText(std::to_string(num_));
  if (eng::Text* t = GetText("costText")) {
    t->SetText(DataTool::FormatCurrency(Cost(num_), 2));
    FitWidth(t);
  }
}

void SideGamePanel::Btn_NumChange(bool isAdd) { SetNum(num_ + (isAdd ? 1 : -1)); }

void SideGamePanel::Btn_Buy() {
  // The price is taken before the round starts. If the deal is refused, the tip shows and the buy
  // panel stays open.
  if (!PlayerInfo::Inst().CoinDeal(-Cost(num_), Currency::Coin)) {
    Tips::ShowTips(LanguageManager::GetText("ybbgl"));
    return;
  }
  ShowPanel("");
  Play(num_, false);
  SDK_GA_Manager::Inst().OnCustomEvent(setup_.play, {{setup_.playNumKey, static_cast<int64_t>(num_)}});
}

void SideGamePanel::OnRoundOut(bool revived) {
  score = GameScore();
  // A round that was already revived goes straight to the result, which is what limits the offer
  // to one per round.
  if (revived) {
    ShowResult(score);
    return;
  }
  if (eng::Text* t = GetText("scoreText")) t->SetText(std::to_string(score));
  ShowPanel("paneladBuy");
}

void SideGamePanel::Btn_AdBuy() {
  if (adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  // The video can outlast this window, so both callbacks hold it weakly and do nothing once it is
  // gone.
  eng::Weak<SideGamePanel> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::goumaifeibiao,
      [self] {
        SideGamePanel* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        w->ShowPanel("");
        w->Play(w->setup_.reviveNum, true);
        SDK_GA_Manager::Inst().OnCustomEvent(w->setup_.adAdd);
      },
      [self] {
        // A video that fails only lifts the block, so the player can try again or end the game.
        if (SideGamePanel* w = self.Get()) w->adPending_ = false;
      });
}

void SideGamePanel::Btn_EndGame() {
  // Ending now would open the result while a video could still start a revived round.
  if (adPending_) return;
  ShowResult(score);
}

void SideGamePanel::OpenResultPanel(int finalScore, bool canUpgrade, int level) {
  score = finalScore;
  // Hidden here and shown again by FillGauge, so a game that opens the result has to call that
  // afterwards, even with 0 seconds.
  if (eng::Node* b = GetObject("btns")) b->SetActive(false);
  if (eng::Node* up = GetObject("Upgrade")) up->SetActive(canUpgrade);
  if (eng::Text* t = GetText("resultText")) t->SetText(std::to_string(score));
  ShowReward(level);
  if (eng::Image* s = GetImage("slider")) s->SetFillAmount(0.0f);
  ShowPanel("panelResult");
}

void SideGamePanel::FillGauge(float target, double seconds) {
  eng::Image* slider = GetImage("slider");
  eng::Node* btns = GetObject("btns");
  // Without a gauge, or with no time to fill it, the buttons appear at once; otherwise the player
  // would have no way on.
  if (!slider || seconds <= 0) {
    if (slider) slider->SetFillAmount(target);
    if (btns) btns->SetActive(true);
    return;
  }
  eng::Weak<eng::Node> weakBtns = btns;
  eng::WidgetTweens::Fill(slider, target, seconds).SetEase(eng::Ease::OutSine).OnComplete([weakBtns] {
    if (eng::Node* b = weakBtns.Get()) b->SetActive(true);
  });
}

void SideGamePanel::ShowReward(int level) {
  const Reward r = RewardOf(level);
  // An amount of 0 hides the icon, empties the text and shows "NoReward" instead.
  const bool pays = r.amount > 0;
  if (eng::Node* icon = GetObject("rewardIcon")) icon->SetActive(pays);
  if (eng::Image* icon = GetImage("rewardIcon"))
    icon->SetSprite(r.currency == Currency::Coin ? "coin" : "money1");
  if (eng::Text* t = GetText("rewardText")) {
    t->SetText(pays ? "x" + std::to_string(r.amount) : "");
    FitWidth(t);
  }
  if (eng::Node* none = GetObject("NoReward")) none->SetActive(!pays);
  // Nothing to collect: the button ends the game instead.
  if (eng::Node* result = GetObject("Result"))
    if (eng::Node* label = result->Find("Label"))
      if (auto* key = label->GetComponent<LanguageCompoment>()) {
        const char* want = pays ? "ui_game_result" : "ui_game_end";
        // The label is rebuilt only when its key changes.
        if (key->languageKey != want) {
          key->languageKey = want;
          key->Init();
        }
      }
}

void SideGamePanel::Btn_Result() {
  if (adPending_ || paid_) return;
  Pay(ResultLevel(), false);
}

void SideGamePanel::Btn_Upgrade() {
  // CanUpgrade is asked again at the press, apart from the visibility OpenResultPanel gave the
  // button.
  if (adPending_ || paid_ || !CanUpgrade() || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<SideGamePanel> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::tishengyidang,
      [self] {
        SideGamePanel* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        w->paid_ = true;  // the raised reward is on its way; no second payment
        if (eng::Node* b = w->GetObject("btns")) b->SetActive(true);
        const Step step = w->UpgradeStep();
        w->ShowReward(step.level);
        // The level is captured by value, so the payment matches the reward just shown, however
        // long the gauge takes.
        auto pay = [self, level = step.level] {
          if (SideGamePanel* p = self.Get()) p->Pay(level, true);
        };
        eng::Image* slider = w->GetImage("slider");
        // With no gauge to animate, the raised reward is paid straight away.
        if (!slider) {
          pay();
          return;
        }
        eng::WidgetTweens::Fill(slider, step.rate, 0.6).SetEase(eng::Ease::Linear).OnComplete(pay);
      },
      [self] {
        if (SideGamePanel* w = self.Get()) w->adPending_ = false;
      });
}

void SideGamePanel::Pay(int level, bool advertised) {
  // Pay sets the flag without testing it, because the upgrade route arrives with it already set.
  // Callers have to check paid_ themselves.
  paid_ = true;
  const Reward r = RewardOf(level);
  if (r.amount > 0) {
    PlayerInfo::Inst().CoinDeal(r.amount, r.currency);
    const bool coins = r.currency == Currency::Coin;
    SDK_GA_Manager::Inst().OnCustomEvent(advertised ? setup_.resultAd : setup_.result,
                                         {{coins ? "金币数量" : "粮票数量", static_cast<int64_t>(r.amount)}});
  }
  ShowPanel("");
  // The reward is credited by now; Leave only needs the figures for the burst, and an amount of 0
  // plays none.
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave(r.currency, r.amount);
}

void SideGamePanel::Btn_Leave() {
  if (adPending_ || paid_) return;
  // Marks the round as settled before the refund, so a second press can't pay it back twice.
  paid_ = true;
  // The refund is the price of the unused count: with 3 darts left it is Cost(3), whatever was
  // paid for the whole purchase.
  const int64_t refund = Cost(UnusedBought());
  if (refund > 0) PlayerInfo::Inst().CoinDeal(refund, Currency::Coin);
  ShowPanel("");
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave(Currency::Coin, refund);
}

void SideGamePanel::Btn_Close() {
  if (adPending_) return;
  // Called without a reward, so the scene closes with no coin burst.
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave();
}
