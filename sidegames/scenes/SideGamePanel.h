#pragma once
// The window both side games share (balloon darts, the maze ball): the buy panel with its
// counter and price, the game while playing, the one-time revive offer for a video, and the
// result with its gauge, its reward and the video that raises it one step. Paying or closing
// leaves the scene.
//
// A game's window derives from it, hands its numbers and analytics events to the constructor
// and answers the hooks below (the price, starting a round, the reward of a level, the step
// the "Upgrade" video pays for). Children by name (objsList): "panelBuy", "paneladBuy",
// "panelResult", "btns", "numText", "costText", "scoreText" (the offer's), "resultText",
// "slider" (a filled Image), "rewardIcon", "rewardText", "NoReward" (shown instead of the two when
// the score pays nothing; "Result" then reads "End game"), and the buttons "Buy", "AdBuy",
// "EndGame", "Result", "Upgrade", "Close", "Minus", "Plus" and "Leave" (the cross over the
// game while playing).
#include <cstdint>

#include "data/common/GameEnums.h"
#include "framework/ui/UIWindowBase.h"
#include "platform/analytics/Custom_Event.h"

class SideGamePanel : public UIWindowBase {
 public:
  int score = 0;

  int Num() const { return num_; }
  void SetNum(int value);

  void OnInit() override;
  void OnOpen() override;

  void Btn_NumChange(bool isAdd);
  void Btn_Buy();
  void Btn_AdBuy();
  void Btn_EndGame();
  void Btn_Result();
  void Btn_Upgrade();
  void Btn_Close();
  // Leaves in the middle of a round: nothing is won, and what was bought and not yet used
  // (darts not thrown, balls not rolled) is paid back.
  void Btn_Leave();

 protected:
  // What a game reports and how many it sells and revives with.
  struct Setup {
    int minNum;     // the counter's start
    int reviveNum;  // what the revive video gives
    Custom_Event play;
    const char* playNumKey;  // the parameter of `play`: how many were bought
    Custom_Event adAdd;
    Custom_Event result;
    Custom_Event resultAd;
  };
  struct Reward {
    Currency currency;
    int amount;  // 0: nothing is paid
  };
  // The step the "Upgrade" video pays for and where the gauge then stands.
  struct Step {
    int level;
    float rate;
  };

  explicit SideGamePanel(const Setup& setup) : setup_(setup), num_(setup.minNum) {}

  // The scene opens its own window: it is not one of the restaurant's.
  void Start() override;

  virtual int ClampNum(int num) const = 0;
  virtual int64_t Cost(int num) const = 0;
  // A fresh board for the buy panel.
  virtual void ResetGame() = 0;
  virtual void Play(int num, bool revive) = 0;
  // The score the game stands at (when the round is out).
  virtual int GameScore() const = 0;
  // The result of the score: the game's OpenPanelResult.
  virtual void ShowResult(int finalScore) = 0;
  // What a level pays (a level is what ShowReward() and Pay() take: the score or its band).
  virtual Reward RewardOf(int level) const = 0;
  // The level the current score pays.
  virtual int ResultLevel() const = 0;
  virtual bool CanUpgrade() const = 0;
  virtual Step UpgradeStep() const = 0;
  // How many of the coins' worth bought this round are still unused (0 in a revived round:
  // those came with a video).
  virtual int UnusedBought() const = 0;

  // The round is out: the result when the revive was used, else the revive offer.
  void OnRoundOut(bool revived);
  // Sets up the result panel for the score (the gauge empty, its buttons hidden until it
  // has filled) and shows it.
  void OpenResultPanel(int finalScore, bool canUpgrade, int level);
  // Fills the gauge to `target` over `seconds` (at once for 0), then shows the buttons.
  void FillGauge(float target, double seconds);
  void ShowPanel(const char* name);
  void ShowReward(int level);
  void Pay(int level, bool advertised);

 private:
  Setup setup_;
  int num_;
  bool adPending_ = false;
  bool paid_ = false;
};
