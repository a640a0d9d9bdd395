#pragma once
// One task of the chain: its row and the goal read from it.
#include "data/tables/TaskData.h"

class TaskHindle {
 public:
  // `counter` is the chain's one event counter (it belongs to the current task).
  TaskHindle(TaskData row, const int* counter);

  TaskData data;
  // The goal. The id-typed kinds (a decoration or a staff member to own) are done once
  // that one thing is owned, so their goal is 1 whatever the id looks like; the others
  // read the target as a decimal number, 1 when it is not one.
  int target = 1;

  // Progress towards `target`.
  int Rate() const;
  bool IsComplete() const { return Rate() >= target; }
  // The event kinds counted while the task is current (tables served, recipes bought, ...).
  static bool IsCounted(TaskType type);

 private:
  const int* counter_;
};
