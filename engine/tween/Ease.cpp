/*
 * Turns a tween's linear progress into eased progress, with a closed formula for each curve, and
 * translates curves to and from their names through one table. ApplyEase settles both ends before
 * it picks a formula, so the formulas run only for t strictly between 0 and 1. The bounce curves
 * share one helper, which is mirrored for the "in" direction and halved for "in-out". Nothing here
 * keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. At t = 1/d the first
// gives 1, and the second gives 0.25 + 0.75 = 1.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

struct Named {
  Ease ease;
  const char* name;
};
// Both name functions scan this table. An enumerator without a row would be reported as "Linear"
// and could not be parsed.
constexpr Named kNames[] = {
    {Ease::Linear, "Linear"},           {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},         {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},         {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},   {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};
}  // namespace

// The negated test for the lower end also catches NaN, which yields 0.
double ApplyEase(Ease ease, double t) {
  // Exact ends for every curve, so a finished tween lands on its end value.
  if (!(t > 0.0)) return 0.0;
  if (t >= 1.0) return 1.0;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0 - std::pow(1.0 - t, 3);
    case Ease::InOutCubic:
      return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;
    case Ease::InSine:
      return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InBack:
      // Dips below 0 early on: t = 0.5 gives about -0.088.
      return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const double u = t - 1.0;
      return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const double u = 2.0 * t;
      if (t < 0.5) return u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0;
      const double v = u - 2.0;
      return (v * v * ((kBackInOut + 1.0) * v + kBackInOut) + 2.0) / 2.0;
    }
    case Ease::InElastic:
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * kPi / 3.0));
    case Ease::OutElastic:
      return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
    // The phase 11.125 makes the sine -1 at t = 0.5, so both halves meet at 0.5.
    case Ease::InOutElastic: {
      const double c = 2.0 * kPi / 4.5;
      if (t < 0.5) return -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0;
      return std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c) / 2.0 + 1.0;
    }
    case Ease::InBounce:
      return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
  }
  // Reached only by a value outside the enumerators, which is treated as linear.
  return t;
}

const char* EaseName(Ease ease) {
  for (const auto& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

bool ParseEase(std::string_view name, Ease& out) {
  for (const auto& n : kNames)
    if (name == n.name) {
      out = n.ease;
      return true;
    }
  return false;
}

}  // namespace eng
