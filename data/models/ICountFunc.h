#pragma once
#include "data/common/GameEnums.h"

// A source of effect values: staff and decoration slots. The simulation adds both.
class ICountFunc {
 public:
  virtual ~ICountFunc() = default;
  virtual float CountFunc(DecorationFunc func) const = 0;
};
