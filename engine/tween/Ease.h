#pragma once
// Named easing curves: f(0) = 0 and f(1) = 1; Back and Elastic overshoot in between.
#include <string_view>

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// t in [0, 1] (clamped).
double ApplyEase(Ease ease, double t);
// "Linear", "InOutSine", ...: the enumerator's own name.
const char* EaseName(Ease ease);
// Case-sensitive; false and `out` untouched for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace eng
