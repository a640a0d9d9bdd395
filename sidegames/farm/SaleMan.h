#pragma once
// The seed vendor: each time the backyard opens he stands at his cart with six seeds drawn
// by the restaurant level's odds; a tap opens the seed store on them, and once all six are
// sold he packs up and walks off.
//
// Made on the backyard's "SaleMan" node by the farm (a figure with a Button and an Animator
// with the flag "walk"); children "Cart" and "Time"; his three places are the strip's
// "SalePath/Point1" (the way in), "Point2" (the way out) and "Point3" (the stall).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class CropHindle;
class Farm;

class SaleMan : public eng::Component {
 public:
  enum class State { Entering = 0, Saleing = 1, Outing = 2 };
  static constexpr int kSeeds = 6;
  // The sold flags of the six seeds, shared with the seed store.
  static inline std::array<bool, kSeeds> saleState{};

  std::vector<eng::Vec2> path;
  float speed = 200.0f;
  State state = State::Entering;
  eng::Node* car = nullptr;
  eng::Node* saleTimeText = nullptr;
  std::vector<CropHindle*> sale;
  bool isOpening = false;
  Farm* farm = nullptr;

  void Bind(Farm* owner);
  void OnEntering(bool isTarget);
  void OnSale();
  // The seed store closed: he leaves once everything is sold.
  void JuadgeSaleAll();
  void OnOut();
  void Btn_Click();

 private:
  void Place(int point, float facing);
  bool bound_ = false;
};
