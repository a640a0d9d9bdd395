#pragma once
// The staff catalogue: who is hired, at which level, and what they add up to.
#include <map>
#include <string>

#include "data/models/ICountFunc.h"
#include "data/models/Modle.h"
#include "data/models/OrderedMap.h"
#include "data/models/StaffHindle.h"

class Staff : public Modle, public ICountFunc {
 public:
  static constexpr int MaxLevel = 10;

  OrderedMap<std::string, StaffHindle> data;  // by id, table order
  int totalScore = 0;
  std::map<int, int> staffTypeNum;       // role number -> hired staff of that role
  std::map<int, int> staffTypeTotalNum;  // role number -> staff rows of that role

  void Init() override;
  void UpdateStffTypeNum();
  // Needs the outfit catalogue (the registry runs it after every model's Init).
  void CountScore();
  int OwnStaffNum() const;
  float CountFunc(DecorationFunc func) const override;
};
