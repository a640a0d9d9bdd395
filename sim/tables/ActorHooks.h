#pragma once
// The actors' calls into parts of the game built above them (the tutorial, the reward and
// shop windows, tasks and achievements, the visiting characters). Those layers fill in
// their entry when they initialise; an empty entry answers as its comment says. This is
// the one place to look for them.
#include <functional>
#include <string>

#include "data/tables/TableEnums.h"

class DishHindle;
class DecorationPartHindle;
class GuestOrder;
class Table;

struct ActorHooks {
  static ActorHooks& Inst();
  // Empties every entry (tests).
  static void ResetForTests();

  // The tutorial. `guidePassed`: the guide `id` has been passed; empty: the stored
  // "Guide_Pass" + id is 1. `guiding`: a guide step is showing; empty: false.
  // `guideIndex`: the index of the step shown last; empty: 0. `showGuide`: show step
  // `index` of guide `id`; empty: nothing.
  std::function<bool(const std::string& id)> guidePassed;
  std::function<bool()> guiding;
  std::function<int()> guideIndex;
  std::function<void(const std::string& id, int index)> showGuide;

  // The dish-unlock window for a dish the guests ordered; `onBought` continues the order
  // once the dish is owned. Empty: nothing opens and the order waits, as when the window
  // is closed without buying.
  std::function<void(DishHindle* dish, std::function<void()> onBought)> openDishUnlock;
  // The bill window for a table the player tapped; it credits `amount`. Empty: the amount
  // is credited at once.
  std::function<void(Table* table, const GuestOrder& order, int amount)> openBill;
  // A piece of furniture was tapped: the decoration window on its slot's next decoration,
  // or the renovation list at the slot once every candidate is owned. Empty: nothing opens.
  std::function<void(DecorationPartHindle* slot)> openDecoration;

  // One service counted for the task chain and the achievements. Empty: not counted.
  std::function<void(TaskType type)> completeTask;
  std::function<void(AchievementType type)> updateProgress;

  // The visiting characters: the god of wealth and the inspector. Empty: never showing,
  // and their arrival does nothing.
  std::function<bool()> caishenShowing;
  std::function<bool()> checkerShowing;
  std::function<void()> caishenCruise;
  std::function<void()> checkerCheck;

  // The controller's vibration (does nothing in this game). Empty: nothing.
  std::function<void(int milliseconds)> vibrate;

  // ---- answers with the defaults above ----
  bool GuidePassed(const std::string& id) const;
  bool Guiding() const { return guiding && guiding(); }
  int GuideIndex() const { return guideIndex ? guideIndex() : 0; }
  void ShowGuide(const std::string& id, int index) const {
    if (showGuide) showGuide(id, index);
  }
  // The main tutorial chain advances from step `from` to `to` when it stands at `from`.
  void AdvanceLevelGuide(int from, int to) const;
  void CompleteService() const;
  bool VisitorShowing() const;
};
