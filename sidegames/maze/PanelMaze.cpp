#include "sidegames/maze/PanelMaze.h"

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
#include "sidegames/maze/Ball.h"
#include "sidegames/scenes/SideGameScene.h"
#include "sim/controller/ScriptMain.h"

void PanelMaze::OnInit() {
  AddOnClickListener("Minus", [this] { Btn_NumChange(false); });
  AddOnClickListener("Plus", [this] { Btn_NumChange(true); });
  AddOnClickListener("Buy", [this] { Btn_Buy(); });
  AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
  AddOnClickListener("EndGame", [this] { Btn_EndGame(); });
  AddOnClickListener("Result", [this] { Btn_Result(); });
  AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
  AddOnClickListener("PanelSuccess", [this] { Btn_Success(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
}

// The scene opens its own window: it is not one of the restaurant's.
void PanelMaze::Start() {
  if (ball) ball->panel = this;
  bands = MazeRules::BandsFor(ball ? static_cast<int>(ball->mazeStars.size()) : 10);
  OnInit();
  windowStatus = WindowStatus::Open;
  OnOpen();
}

void PanelMaze::OnOpen() {
  UIWindowBase::OnOpen();
  if (ball) ball->ResetGame();
  score = 0;
  paid_ = false;
  SetNum(MazeRules::kMinBalls);
  ShowPanel("panelBuy");
}

void PanelMaze::ShowPanel(const char* name) {
  for (const char* p : {"panelBuy", "paneladBuy", "panelResult"})
    if (eng::Node* n = GetObject(p)) n->SetActive(std::string(p) == name);
}

void PanelMaze::SetNum(int value) {
  num_ = MazeRules::ClampNum(value);
  if (eng::Text* t = GetText("numText")) t->SetText(std::to_string(num_));
  if (eng::Text* t = GetText("costText")) t->SetText(DataTool::FormatCurrency(MazeRules::Cost(num_), 2));
}

void PanelMaze::Btn_NumChange(bool isAdd) { SetNum(num_ + (isAdd ? 1 : -1)); }

void PanelMaze::Btn_Buy() {
  if (!PlayerInfo::Inst().CoinDeal(-MazeRules::Cost(num_), Currency::Coin)) {
    Tips::ShowTips(LanguageManager::GetText("ybbgl"));
    return;
  }
  ShowPanel("");
  if (ball) ball->OnPlay(num_, false);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Maze_Play, {{"门票数量", static_cast<int64_t>(num_)}});
}

void PanelMaze::OnBallsOut(bool revived) {
  score = ball ? ball->Score() : score;
  if (revived) {
    OpenPanelResult(score, false);
    return;
  }
  if (eng::Text* t = GetText("scoreText")) t->SetText(std::to_string(score));
  ShowPanel("paneladBuy");
}

void PanelMaze::Btn_AdBuy() {
  if (adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelMaze> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::goumaifeibiao,
      [self] {
        PanelMaze* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        w->ShowPanel("");
        if (w->ball) w->ball->OnPlay(1, true);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Maze_Ad_Add);
      },
      [self] {
        if (PanelMaze* w = self.Get()) w->adPending_ = false;
      });
}

void PanelMaze::Btn_EndGame() {
  if (adPending_) return;
  OpenPanelResult(score, false);
}

void PanelMaze::OpenPanelResult(int finalScore, bool isSuccess) {
  score = finalScore;
  target_ = bands.Rate(score);
  if (eng::Node* b = GetObject("btns")) b->SetActive(false);
  // A score of 0 pays nothing even one band up: no video is offered for it.
  if (eng::Node* up = GetObject("Upgrade")) up->SetActive(bands.CanUpgrade(score));
  if (eng::Text* t = GetText("resultText")) t->SetText(std::to_string(score));
  ShowReward(bands.Band(score));
  if (eng::Image* s = GetImage("slider")) s->SetFillAmount(0.0f);
  ShowPanel("panelResult");
  if (eng::Node* success = GetObject("PanelSuccess")) success->SetActive(isSuccess);
  if (!isSuccess) FillGauge(target_, score == 0 ? 0.0 : 1.0);
}

void PanelMaze::FillGauge(float target, double seconds) {
  eng::Image* slider = GetImage("slider");
  eng::Node* btns = GetObject("btns");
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

void PanelMaze::Btn_Success() {
  if (eng::Node* success = GetObject("PanelSuccess")) success->SetActive(false);
  FillGauge(target_, 1.0);
}

void PanelMaze::ShowReward(int band) {
  const MazeRules::Reward r = MazeRules::Bands::Pay(band, score);
  if (eng::Node* icon = GetObject("rewardIcon")) icon->SetActive(r.amount > 0);
  if (eng::Image* icon = GetImage("rewardIcon")) icon->SetSprite(r.currency == Currency::Coin ? "coin" : "money1");
  if (eng::Text* t = GetText("rewardText")) t->SetText(r.amount > 0 ? "x" + std::to_string(r.amount) : "");
}

void PanelMaze::Btn_Result() {
  if (adPending_ || paid_) return;
  Pay(bands.Band(score), false);
}

void PanelMaze::Btn_Upgrade() {
  if (adPending_ || paid_ || !bands.CanUpgrade(score) || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelMaze> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::tishengyidang,
      [self] {
        PanelMaze* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        w->paid_ = true;  // the raised band is on its way; no second payment
        if (eng::Node* b = w->GetObject("btns")) b->SetActive(true);
        const int band = w->bands.Band(w->score) + 1;
        w->ShowReward(band);
        auto pay = [self, band] {
          if (PanelMaze* p = self.Get()) p->Pay(band, true);
        };
        eng::Image* slider = w->GetImage("slider");
        if (!slider) {
          pay();
          return;
        }
        eng::WidgetTweens::Fill(slider, w->bands.Rate(w->bands.NextLimit(w->score)), 0.6)
            .SetEase(eng::Ease::Linear)
            .OnComplete(pay);
      },
      [self] {
        if (PanelMaze* w = self.Get()) w->adPending_ = false;
      });
}

void PanelMaze::Pay(int band, bool advertised) {
  paid_ = true;
  const MazeRules::Reward r = MazeRules::Bands::Pay(band, score);
  if (r.amount > 0) {
    PlayerInfo::Inst().CoinDeal(r.amount, r.currency);
    const bool coins = r.currency == Currency::Coin;
    SDK_GA_Manager::Inst().OnCustomEvent(advertised ? Custom_Event::Maze_Resulet_Ad : Custom_Event::Maze_Resulet,
                                         {{coins ? "金币数量" : "粮票数量", static_cast<int64_t>(r.amount)}});
  }
  ShowPanel("");
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave(r.currency, r.amount);
}

void PanelMaze::Btn_Close() {
  if (adPending_) return;
  if (auto* scene = GetNode()->GetComponentInParent<SideGameScene>()) scene->Leave();
}
