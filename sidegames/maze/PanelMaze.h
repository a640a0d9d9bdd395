#pragma once
// The maze ball's window, the heart of its scene: the buy panel (1 or 2 balls at 10,000
// coins), the maze while playing, the one-time revive offer (one ball for a video), the
// finish overlay and the result with its gauge, its band and the video that raises it to
// the next band.
//
// Template component "PanelMaze": the window properties; children by name (objsList):
// "panelBuy", "paneladBuy", "panelResult", "PanelSuccess", "btns", "numText", "costText",
// "scoreText" (the offer's), "resultText", "slider", "rewardIcon", "rewardText", and the
// buttons "Buy", "AdBuy", "EndGame", "Result", "Upgrade", "Close", "Minus", "Plus". The band
// limits follow the maze's stars.
#include "framework/ui/UIWindowBase.h"
#include "sidegames/maze/MazeRules.h"

class Ball;

class PanelMaze : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelMaze";

  MazeRules::Bands bands;
  Ball* ball = nullptr;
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
  void Btn_Success();
  void Btn_Close();
  void OnBallsOut(bool revived);
  void OpenPanelResult(int finalScore, bool isSuccess);
  bool Paid() const { return paid_; }

 protected:
  void Start() override;

 private:
  void ShowPanel(const char* name);
  void FillGauge(float target, double seconds);
  void ShowReward(int band);
  void Pay(int band, bool advertised);
  int num_ = MazeRules::kMinBalls;
  float target_ = 0.0f;
  bool adPending_ = false;
  bool paid_ = false;
};
