#pragma once
// The balloon darts' window, the heart of its scene: the buy panel (5 to 25 darts at 500
// coins), the board while playing, the one-time revive offer (5 darts for a video) and the
// result with its gauge, its tier and the video that raises it to the next tier.
//
// Template component "PanelBallon": the window properties, "sliderBorder": [6 gauge
// positions for 0, 10, …, 50]; children by name (objsList): "panelBuy", "paneladBuy",
// "panelResult", "numText", "costText", "scoreText" (the offer's), "resultText", "slider"
// (a filled Image), "btns", "rewardIcon", "rewardText", and the buttons "Buy", "AdBuy",
// "EndGame", "Result", "Upgrade", "Close", "Minus", "Plus".
#include "framework/ui/UIWindowBase.h"
#include "sidegames/darts/DartRules.h"

class DartMgr;

class PanelBallon : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelBallon";

  DartRules::SliderBorder sliderBorder = DartRules::kSliderBorder;
  DartMgr* dartMgr = nullptr;

  int Num() const { return num_; }
  void SetNum(int value);
  int score = 0;

  void OnInit() override;
  void OnOpen() override;

  void Btn_NumChange(bool isAdd);
  void Btn_Buy();
  void Btn_AdBuy();
  void Btn_EndGame();
  void Btn_Result();
  void Btn_Upgrade();
  void Btn_Close();
  // The darts are out: the result when the revive was used, else the revive offer.
  void OnDartsOut(bool revived);
  void OpenPanelResult(int finalScore);
  // Whether a tier was paid (the scene is then leaving).
  bool Paid() const { return paid_; }

 protected:
  void Start() override;

 private:
  void ShowPanel(const char* name);
  void ShowReward(int forScore);
  void Pay(int forScore, bool advertised);
  int num_ = DartRules::kMinDarts;
  bool adPending_ = false;
  bool paid_ = false;
};
