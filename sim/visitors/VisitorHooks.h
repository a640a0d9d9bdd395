#pragma once
// The visitors' calls into the home screen, built above them. Empty entries do nothing.
#include <functional>

struct VisitorHooks {
  static VisitorHooks& Inst();
  static void ResetForTests();
  // The home screen's side button of a visitor: 0 thief, 1 god of wealth, 2 inspector.
  std::function<void(int button, bool show)> homeButton;
  // The home screen's god-of-wealth label (the next shower's tickets) after a shower.
  std::function<void()> refreshCaishenLabel;
  // Asks for a rewarded video; answers exactly once with whether it paid. Empty: the
  // controller's WatchAd.
  std::function<void(std::function<void()> success, std::function<void()> fail)> watchAd;
};
