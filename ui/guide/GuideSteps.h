#pragma once
// The guides and step numbers the code acts on. The guide table (design/tools/guide_table.py
// writes it) keeps these steps where the code expects them; a content test holds it to that.
#include "data/common/GameEnums.h"

namespace GuideSteps {
inline constexpr const char* kLevel = "Level";  // the main chain, a brand-new profile's tour
inline constexpr const char* kOutDoor = "OutDoor";
inline constexpr const char* kRubbish = "Rubbish";
inline constexpr const char* kChecker = "checker";
inline constexpr const char* kBackyard = "Backyard";

// "Level": completing step 1 brings in the tutorial guest (the chain then waits until it
// has sat down and ordered); step 16 waits for the end of the meal (each goes on when what
// the next step points at shows, also when it showed before); completing step 18
// starts the simulation; completing step 25 puts the upgrade badges on the furniture;
// showing step 39 makes the first online gift ready.
inline constexpr int kLevelGuestStep = 1;
inline constexpr int kLevelMealStep = 16;
inline constexpr int kLevelStartStep = 18;
inline constexpr int kLevelBadgeStep = 25;
inline constexpr int kLevelAwardStep = 39;
// After these steps the chain waits while the player serves guests by hand, until the coins
// cover the next purchase of the tour: the first waiter, an upgrade of the menu's first
// dish, the first table to buy (A3).
inline constexpr int kLevelWaiterCoinsStep = 19;
inline constexpr int kLevelDishCoinsStep = 27;
inline constexpr int kLevelDecorationCoinsStep = 33;
inline constexpr const char* kTutorialWaiter = "fwy_fw1";
inline constexpr const char* kTutorialDecoration = "hi_tablea3_01";
inline constexpr float kTutorialGuestSpeed = 100;

// "Rubbish" step 0 goes on by the area shown: the way to the dining hall's rubbish.
inline int RubbishRoute(Room area) {
  switch (area) {
    case Room::OutDoor: return 3;
    case Room::kitchen: return 2;
    case Room::Backyard: return 1;
    default: return 4;
  }
}
}  // namespace GuideSteps
