#pragma once
// The chef's hair-plucking game: 5 to 9 of the layout's hairs stick out of his face; each is
// pulled out by dragging it the way it grows. After 3 s without a finger down a hint points
// at one of the hairs left. When the last comes out a reward is paid (half the time coins,
// (restaurant level + 1) x 500, otherwise 1 or 2 food tickets) and "PanelSuccess" shows it;
// tapping it closes the window. However the window closes, the chef figure on the home
// screen goes and its ten-minute cycle starts again.
//
// Template component "PanelPluck": the window properties, plus "hairs" (nodes with a
// PluckHair), "slider" (Image, filled), "rate" (Text). Children "PanelSuccess" (the reward
// notice, a button) with "RewardIcon" (Image) and "RewardNum" (Text), and "Close".
#include <functional>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class PluckHair;
namespace eng {
class Image;
class Text;
}  // namespace eng

class PanelPluck : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelPluck";
  static constexpr int kMinHairs = 5;
  static constexpr int kMaxHairs = 9;  // inclusive
  static constexpr float kTipSeconds = 3.0f;
  static constexpr double kGaugeSeconds = 0.2;

  struct Reward {
    Currency currency = Currency::Coin;
    int64_t amount = 0;
  };
  // The reward drawn for a stored restaurant level (one draw of the game's random).
  static Reward DrawReward(int storedLevel);
  // The gauge's text: the whole percentage of hairs out, rounded down ("0%" .. "100%").
  static int Percent(int pulled, int total);

  // ---- set in the template ----
  std::vector<PluckHair*> hairs;
  eng::Weak<eng::Image> slider;
  eng::Weak<eng::Text> rate;

  // ---- runtime ----
  std::vector<PluckHair*> showHairs;
  int showNum = 0;
  bool isClickDown = false;
  float tipTimer = kTipSeconds;
  PluckHair* tip = nullptr;  // the hair whose hint shows
  bool rewarded = false;
  Reward reward;

  // Where the chef figure is told the game ended; set by the side game's start-up.
  static std::function<void()>& OnChefEnd();

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void PlaceHairs();
  void OnHairComplete(PluckHair* hair);
  void SetClickDown(bool down);
  void Btn_Success();

 protected:
  void Update() override;

 private:
  void HideTip();
  void PayReward();
};
