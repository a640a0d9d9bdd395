#pragma once
// The task chain: one current task at a time, in table order, with one event counter
// that belongs to whichever task is current.
//
// Anywhere the player does something a task may count, call
//   D_Task::CompleteTask(D_Task::TaskType::BuyDish);
// (it does nothing while the chain is not loaded, e.g. in a test without it).
#include <vector>

#include "data/models/Modle.h"
#include "progress/tasks/TaskHindle.h"
#include "progress/tasks/TaskHooks.h"

class D_Task : public Modle {
 public:
  using TaskType = ::TaskType;

  static constexpr const char* TaskIndexKey = "Task_Index";
  static constexpr const char* CompleteKey = "Task_Complete";

  std::vector<TaskHindle> data;  // table order

  void Init() override;

  int TaskIndex() const { return taskIndex; }
  void SetTaskIndex(int value);
  int CompleteNum() const { return completeNum; }
  void SetCompleteNum(int value);

  bool HasTask() const { return taskIndex >= 0 && taskIndex < static_cast<int>(data.size()); }
  // Null when there is no current task.
  TaskHindle* CurTask();
  // A current task exists and is complete (the "Task" red dot).
  bool IsShowTask();
  // Counts one event for the current task when it counts that kind.
  void Count(TaskType type);
  // The claim's bookkeeping: the next task becomes current, its counter starts at 0.
  void OnGetTaskAward();

  // The loaded chain, or null.
  static D_Task* Get();
  // One event the player made; also refreshes the task red dot. Safe without the model.
  static void CompleteTask(TaskType type);

  static TaskHooks& Hooks();
  static void ResetHooksForTests();

 private:
  int taskIndex = 0;
  int completeNum = 0;
};
