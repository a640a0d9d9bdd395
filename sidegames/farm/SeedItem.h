#pragma once
// One seed of the seed store: name, picture, growing time ("szzq"), harvest worth
// ("jiazhi"), price and its Buy button; the state objects "Sale" (for sale) and "Sold".
//
// Template component "SeedItem" on the cell; children by name: "Name", "Icon", "Time",
// "Worth", "Price" (Texts, Icon an Image), "Sale" with the button "Sale/Buy", "Sold".
#include "engine/core/Component.h"

class CropHindle;

class SeedItem : public eng::Component {
 public:
  int index = 0;
  CropHindle* crop = nullptr;

  void Show(int i, CropHindle* seed, bool sold);
  void ShowSold(bool sold);
  // One seed for its price: false when the coins fall short (a tip says so).
  bool Btn_Buy();

 protected:
  void Awake() override;

 private:
  bool bound_ = false;
};
