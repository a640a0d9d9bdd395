#pragma once
// The boost window, opened by a tap on an idle boost badge of the home screen: one video
// gives five minutes of coin boost (every bill ×5) or three minutes of speed boost (staff
// walk twice as fast), and the badge starts counting down.
//
// Template component "PanelGain": the window properties; children by name (objsList):
// "CoinView", "SpeedView", and the buttons "Ad", "Close".
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class GainItem;

class PanelGain : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelGain";
  static constexpr int kCoinSeconds = 300;
  static constexpr int kSpeedSeconds = 180;

  bool m_IsCoinGain = true;
  eng::Weak<GainItem> gainItem;

  // Shows the coin boost (true) or the speed boost (false) for `item`.
  void OnGain(bool isGain, GainItem* item);

  void OnInit() override;
  void OnOpen() override;
  void Btn_Ad();
  void Btn_Close();

 private:
  bool adPending_ = false;
};
