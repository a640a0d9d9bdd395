#pragma once
// The recipe shop: six recipes on offer, rolled anew every five minutes (the countdown runs
// while the shop is open), or at once for 10 food tickets or an advertisement. Tapping a
// recipe's icon shows its description (PanelDishInfo, over the shop).
//
// Template component "PanelShop": the window properties plus "items" (six nodes with a
//   ShopItem), "countDown" and "priceText" (the refresh price; nodes with a Text).
//   Children found by name: "Quit", "Update", "AdUpdate".
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class DishHindle;
class ShopItem;
namespace eng {
class Text;
}

class PanelShop : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelShop";
  static constexpr double kOfferMinutes = 5.0;

  std::vector<eng::Weak<ShopItem>> items;
  eng::Weak<eng::Text> countDown;
  eng::Weak<eng::Text> priceText;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // The description of a recipe not owned; nothing for an owned one.
  void Show_Des(DishHindle* dish);
  void HideBanner();
  void Btn_Update();
  void Btn_AdUpdate();
  void Btn_Quit();

  // "mm:ss" of the time left until the offer rolls anew; 00:00 once it is due.
  static std::string CountdownText(double secondsLeft);

 protected:
  void Update() override;

 private:
  void LoadOffer();
  void Refresh(bool fromAd);
  void ShowRefreshPrice();
  void Subscribe();
  void Unsubscribe();
  int coinAction_ = 0;
  bool subscribed_ = false;
  std::string shownCountdown_;
  bool allOwned_ = false;  // every recipe bought: no countdown, no refresh
  // The template's frame height and the countdown's and the buttons' heights in it: with the
  // buttons gone the note takes their row and the frame ends as far under it.
  float frameHeight_ = 0, countdownY_ = 0, buttonsY_ = 0;
};
