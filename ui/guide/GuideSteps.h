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
// Steps 36-38 raise the restaurant to its second level.
inline constexpr int kLevelRaiseFirstStep = 36;
// After these steps the chain waits while the player serves guests by hand, until the coins
// cover the next purchase of the tour: the first waiter, an upgrade of the menu's first
// dish, the first table to buy (A3).
inline constexpr int kLevelWaiterCoinsStep = 19;
inline constexpr int kLevelDishCoinsStep = 27;
inline constexpr int kLevelDecorationCoinsStep = 33;
inline constexpr const char* kTutorialWaiter = "fwy_fw1";
inline constexpr const char* kTutorialDecoration = "hi_tablea3_01";
inline constexpr float kTutorialGuestSpeed = 100;

// Where a tour broken off by quitting goes on at the next start, from the last step shown: the
// first step of the part the player was in, since each part needs the game as it was when the
// part began. The first guest's visit (steps 0-18) is not kept, so it begins again; a purchase
// the tour led to (the waiter hired, the dish upgraded, the table bought, the level raised, the
// gift collected) moves the point past the steps that led to it, so nothing is bought twice.
inline int LevelResumeStep(int lastShown) {
  struct Part {
    int last;    // the part's last step
    int resume;  // where a tour broken off in it goes on
  };
  constexpr Part kParts[] = {
      {18, 0},   // the first guest, from its order to its bill (the first recipe on the way)
      {22, 19},  // serving until the first waiter can be paid, up to "Hire"
      {26, 26},  // the waiter hired: its windows are gone after a restart
      {30, 27},  // serving until the first dish upgrade, up to "Upgrade"
      {35, 33},  // the dish upgraded; serving until the first table, up to "Buy"
      {38, 36},  // the table bought: the level badge, up to closing the level window (once
                 // Upgrade is pressed the level is stored, and the tour goes on at the gift)
      {41, 39},  // the level raised: the first online gift, up to "Collect"
  };
  for (const Part& p : kParts)
    if (lastShown <= p.last) return p.resume;
  return lastShown;  // the last words of the tour
}
// The text key of the tip a tour resumed at `step` shows instead of the step's own, where that
// one speaks of the step before it ("Your first tip!" after the first bill); null elsewhere.
inline const char* ResumeTipKey(int step) { return step == kLevelWaiterCoinsStep ? "guide_resume_serve" : nullptr; }
// The first recipe's steps within the first guest's visit: passed over when a tour that began
// again has already bought it.
inline constexpr int kLevelRecipeFirstStep = 7;
inline constexpr int kLevelRecipeLastStep = 11;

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
