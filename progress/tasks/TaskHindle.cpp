/*
 * Turns a task's table row into a goal and a progress number. The counted kinds read the event
 * counter shared with the chain, while the other kinds ask the data models for their present
 * state, so things the player already had count at once. Nothing is cached: each Rate call looks
 * the model up again, and a model that is not loaded gives the lowest progress.
 */
#include "progress/tasks/TaskHindle.h"

#include <charconv>
#include <utility>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"

namespace {

int ReadGoal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
  // an overflowing number gives 1. A plain "0" is accepted and makes the task complete from the
  // start.
  if (ec != std::errc() || ptr != end || text.empty()) return 1;
  return value;
}

template <class T>
T* ModelOrNull() {
  return DataManager::HasModle<T>() ? &DataManager::GetModle<T>() : nullptr;
}

}  // namespace

TaskHindle::TaskHindle(TaskData row, const int* counter) : data(std::move(row)), counter_(counter) {
  // Reads the member, not the parameter, because the row has been moved from by now.
  const bool idTyped = data.type == TaskType::UnlockDecoration || data.type == TaskType::UnlockStaff;
  target = idTyped ? 1 : ReadGoal(data.target);
}

// These four kinds must stay the same as the ones that read the counter in Rate; a kind listed in
// one place alone would not advance or would gain nothing from its events.
bool TaskHindle::IsCounted(TaskType type) {
  return type == TaskType::Service || type == TaskType::BuyDish || type == TaskType::UpgradeDish ||
         type == TaskType::UpgradeStaff;
}

int TaskHindle::Rate() const {
  switch (data.type) {
    case TaskType::Service:
    case TaskType::BuyDish:
    case TaskType::UpgradeDish:
    case TaskType::UpgradeStaff:
      return counter_ ? *counter_ : 0;
    case TaskType::UnlockDecoration: {
      Decoration* decorations = ModelOrNull<Decoration>();
      const DecorationHindle* d = decorations ? decorations->data.Find(data.target) : nullptr;
      return d && d->IsOwn() ? 1 : 0;
    }
    case TaskType::UnlockStaff: {
      Staff* staff = ModelOrNull<Staff>();
      const StaffHindle* s = staff ? staff->data.Find(data.target) : nullptr;
      return s && s->IsUnlock() ? 1 : 0;
    }
    case TaskType::DecorationScore: {
      DecorationPart* parts = ModelOrNull<DecorationPart>();
      return parts ? parts->totalScore : 0;
    }
    case TaskType::OwnStaff: {
      Staff* staff = ModelOrNull<Staff>();
      return staff ? staff->OwnStaffNum() : 0;
    }
    case TaskType::Level: {
      Restaurant* restaurant = ModelOrNull<Restaurant>();
      // The stored level is one less than the goal's way of counting: a stored 4 meets a goal of
      // 5.
      return restaurant ? restaurant->Level() + 1 : 1;
    }
    case TaskType::OwnDish: {
      Dish* dishes = ModelOrNull<Dish>();
      return dishes ? dishes->OwnDishNum() : 0;
    }
    case TaskType::ServiceScore: {
      Staff* staff = ModelOrNull<Staff>();
      return staff ? staff->totalScore : 0;
    }
    case TaskType::DishScore: {
      Dish* dishes = ModelOrNull<Dish>();
      return dishes ? dishes->totalScore : 0;
    }
  }
  return 0;
}
