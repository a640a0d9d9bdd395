#pragma once
// Points where the catalogue models ask later layers about the game's state. Each is
// empty until its owner installs it at start-up; the comment says what an empty hook
// answers.
#include <functional>

class ModelHooks {
 public:
  // ScriptMain.IsGuideComplete: the tutorial is finished. Empty: true (no tutorial),
  // so the recipe shop does not force the tutorial dish.
  static std::function<bool()>& IsGuideComplete();
  // The tutorial window exists and is active. Empty: false, so guests may order dishes
  // the player does not own yet.
  static std::function<bool()>& IsGuideWindowActive();

  static void ResetForTests();
};
