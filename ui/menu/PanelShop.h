#pragma once
// The recipe shop: six recipes on offer, rolled anew every five minutes (the countdown runs
// while the shop is open), or at once for 10 food tickets or an advertisement. Tapping a
// recipe's icon shows its description.
//
// Template component "PanelShop": the window properties plus "items" (six nodes with a
//   ShopItem), "countDown", "priceText" (the refresh price), "nameText", "soldText",
//   "buyText", "scoreText", "saleText", "typeText" (nodes with a Text) and "stars" (five
//   nodes) of the description. Children found by name: "Quit", "Update", "AdUpdate",
//   "describe" (the description panel; a tap on it closes it).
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
  eng::Weak<eng::Text> nameText;
  eng::Weak<eng::Text> soldText;
  eng::Weak<eng::Text> buyText;
  eng::Weak<eng::Text> scoreText;
  eng::Weak<eng::Text> saleText;
  eng::Weak<eng::Text> typeText;
  std::vector<eng::NodeRef> stars;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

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
};
