/*
 * Holds the shared ActorHooks and the answers that need more than one step, testing each entry
 * before the call because calling an empty std::function throws.
 */
#include "sim/tables/ActorHooks.h"

#include "engine/store/Prefs.h"

namespace {
ActorHooks g_hooks;
}

ActorHooks& ActorHooks::Inst() { return g_hooks; }
void ActorHooks::ResetForTests() { g_hooks = ActorHooks{}; }

bool ActorHooks::GuidePassed(const std::string& id) const {
  if (guidePassed) return guidePassed(id);
  return eng::Prefs::GetInt("Guide_Pass" + id, 0) == 1;
}

void ActorHooks::AdvanceLevelGuide(int from, int to) const {
  // With from 3 and to 4, a chain already at 5 stays there.
  if (!GuidePassed("Level") && GuideIndex() == from) ShowGuide("Level", to);
}

void ActorHooks::CompleteService() const {
  if (completeTask) completeTask(TaskType::Service);
  if (updateProgress) updateProgress(AchievementType::Service);
}

bool ActorHooks::VisitorShowing() const {
  return (caishenShowing && caishenShowing()) || (checkerShowing && checkerShowing());
}
