#include "sidegames/darts/PanelBallon.h"

#include <string>

#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sidegames/darts/DartMgr.h"
#include "sidegames/scenes/SideGameScene.h"
#include "sim/controller/ScriptMain.h"

void PanelBallon::OnInit() {
  AddOnClickListener("Minus", [this] { Btn_NumChange(false); });
  AddOnClickListener("Plus", [this] { Btn_NumChange(true); });
  AddOnClickListener("Buy", [this] { Btn_Buy(); });
  AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
  AddOnClickListener("EndGame", [this] { Btn_EndGame(); });
  AddOnClickListener("Result", [this] { Btn_Result(); });
  AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
}

// The scene opens its own window: it is not one of the restaurant's.
void PanelBallon::Start() {
  if (!dartMgr) dartMgr = GetNode()->GetComponent<DartMgr>();
  if (dartMgr) dartMgr->panel = this;
  OnInit();
  windowStatus = WindowStatus::Open;
  OnOpen();
}

void PanelBallon::OnOpen() {
  UIWindowBase::OnOpen();
  if (dartMgr) dartMgr->StartGame();
  score = 0;
  paid_ = false;
  SetNum(DartRules::kMinDarts);
  ShowPanel("panelBuy");
}

void PanelBallon::ShowPanel(const char* name) {
  for (const char* p : {"panelBuy", "paneladBuy", "panelResult"})
    if (eng::Node* n = GetObject(p)) n->SetActive(std::string(p) == name);
}

void PanelBallon::SetNum(int value) {
  num_ = DartRules::ClampNum(value);
  if (eng::Text* t = GetText("numText")) t->SetText(std::to_string(num_));
  if (eng::Text* t = GetText("costText")) t->SetText(DataTool::FormatCurrency(DartRules::Cost(num_), 2));
}

void PanelBallon::Btn_NumChange(bool isAdd) { SetNum(num_ + (isAdd ? 1 : -1)); }

void PanelBallon::Btn_Buy() {
  if (!PlayerInfo::Inst().CoinDeal(-DartRules::Cost(num_), Currency::Coin)) {
    Tips::ShowTips(LanguageManager::GetText("ybbgl"));
    return;
  }
  ShowPanel("");
  if (dartMgr) dartMgr->OnPlay(num_, false);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Dart_Play, {{"飞镖数量", static_cast<int64_t>(num_)}});
}

void PanelBallon::OnDartsOut(bool revived) {
  score = dartMgr ? dartMgr->Score() : score;
  if (revived) {
    OpenPanelResult(score);
    return;
  }
  if (eng::Text* t = GetText("scoreText")) t->SetText(std::to_string(score));
  ShowPanel("paneladBuy");
}

void PanelBallon::Btn_AdBuy() {
  if (adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelBallon> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::goumaifeibiao,
      [self] {
        PanelBallon* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        w->ShowPanel("");
        if (w->dartMgr) w->dartMgr->OnPlay(DartRules::kReviveDarts, true);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Dart_Ad_Add);
      },
      [self] {
        if (PanelBallon* w = self.Get()) w->adPending_ = false;
      });
}

void PanelBallon::Btn_EndGame() {
  if (adPending_) return;
  OpenPanelResult(score);
}

void PanelBallon::OpenPanelResult(int finalScore) {
  score = finalScore;
  const float target = DartRules::Rate(score, sliderBorder);
  eng::Image* slider = GetImage("slider");
  eng::Node* btns = GetObject("btns");
  if (btns) btns->SetActive(false);
  if (eng::Node* up = GetObject("Upgrade")) up->SetActive(target < 1.0f);
  if (eng::Text* t = GetText("resultText")) t->SetText(std::to_string(score));
  ShowReward(score);
  ShowPanel("panelResult");
  if (slider) slider->SetFillAmount(0.0f);
  if (score == 0 || !slider) {
    if (slider) slider->SetFillAmount(target);
    if (btns) btns->SetActive(true);
    return;
  }
  eng::Weak<eng::Node> weakBtns = btns;
  eng::WidgetTweens::Fill(slider, target, 1.0).SetEase(eng::Ease::OutSine).OnComplete([weakBtns] {
    if (eng::Node* b = weakBtns.Get()) b->SetActive(true);
  });
}

void PanelBallon::ShowReward(int forScore) {
  const DartRules::Reward r = DartRules::Tier(forScore);
  if (eng::Image* icon = GetImage("rewardIcon")) icon->SetSprite(r.currency == Currency::Coin ? "coin" : "money1");
  if (eng::Text* t = GetText("rewardText")) t->SetText("x" + std::to_string(r.amount));
}

void PanelBallon::Btn_Result() {
  if (adPending_ || paid_) return;
  Pay(score, false);
}

void PanelBallon::Btn_Upgrade() {
  if (adPending_ || paid_ || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelBallon> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::tishengyidang,
      [self] {
        PanelBallon* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        w->paid_ = true;  // the raised tier is on its way; no second payment
        if (eng::Node* b = w->GetObject("btns")) b->SetActive(true);
        const int raised = DartRules::UpgradeScore(w->score);
        w->ShowReward(raised);
        const float target = DartRules::Rate(w->score / 10 * 10 + 10, w->sliderBorder);
        eng::Image* slider = w->GetImage("slider");
        auto pay = [self, raised] {
          if (PanelBallon* p = self.Get()) p->Pay(raised, true);
        };
        if (!slider) {
          pay();
          return;
        }
        eng::WidgetTweens::Fill(slider, target, 0.6).SetEase(eng::Ease::Linear).OnComplete(pay);
      },
      [self] {
        if (PanelBallon* w = self.Get()) w->adPending_ = false;
      });
}

void PanelBallon::Pay(int forScore, bool advertised) {
  paid_ = true;
  const DartRules::Reward r = DartRules::Tier(forScore);
  PlayerInfo::Inst().CoinDeal(r.amount, r.currency);
  const bool coins = r.currency == Currency::Coin;
  SDK_GA_Manager::Inst().OnCustomEvent(advertised ? Custom_Event::Dart_Resulet_Ad : Custom_Event::Dart_Resulet,
                                       {{coins ? "金币数量" : "粮票数量", static_cast<int64_t>(r.amount)}});
  ShowPanel("");
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave(r.currency, r.amount);
}

void PanelBallon::Btn_Close() {
  if (adPending_) return;
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave();
}
