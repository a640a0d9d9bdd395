#pragma once
// The decoration slots of the three furnished areas and what they add up to.
#include "data/models/DecorationPartHindle.h"
#include "data/models/ICountFunc.h"
#include "data/models/Modle.h"
#include "data/models/OrderedMap.h"

class DecorationPart : public Modle, public ICountFunc {
 public:
  using Slots = OrderedMap<int, DecorationPartHindle>;  // slot type -> slot, table order

  // OutDoor, HouseIn, kitchen, in that order.
  OrderedMap<Room, Slots> data;
  int totalScore = 0;

  // Throws TableError for a slot row outside the three areas.
  void Init() override;
  // The slots of one area; nullptr for the backyard and None.
  const Slots* Area(Room room) const { return data.Find(room); }
  void CountScore();
  float CountFunc(DecorationFunc func) const override;
};
