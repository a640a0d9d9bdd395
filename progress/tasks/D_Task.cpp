/*
 * Runs the tasks as a chain, one at a time, with a stored index for the current task and a stored
 * count for its progress. Events raise the count only when they fit the current task, and
 * collecting the award moves to the next.
 */
#include "progress/tasks/D_Task.h"

#include "data/models/DataManager.h"
#include "data/tables/LocalTables.h"
#include "engine/store/Prefs.h"

void D_Task::Init() {
  LocalTask table = LoadLocal<LocalTask>();
  taskIndex = eng::Prefs::GetInt(TaskIndexKey, 0);
  completeNum = eng::Prefs::GetInt(CompleteKey, 0);
  data.clear();
  data.reserve(table.data.size());
  // Every task gets the address of the same counter, so the model must stay in place while its
  // tasks exist.
  for (TaskData& row : table.data) data.emplace_back(std::move(row), &completeNum);
}

void D_Task::SetTaskIndex(int value) {
  taskIndex = value;
  eng::Prefs::SetInt(TaskIndexKey, value);
}

void D_Task::SetCompleteNum(int value) {
  completeNum = value;
  eng::Prefs::SetInt(CompleteKey, value);
}

TaskHindle* D_Task::CurTask() { return HasTask() ? &data[static_cast<size_t>(taskIndex)] : nullptr; }

bool D_Task::IsShowTask() {
  TaskHindle* task = CurTask();
  return task && task->IsComplete();
}

void D_Task::Count(TaskType type) {
  TaskHindle* task = CurTask();
  // Events for later tasks are not banked: only the current task's own type counts.
  if (!task || !TaskHindle::IsCounted(type) || task->data.type != type) return;
  SetCompleteNum(completeNum + 1);
}

void D_Task::OnGetTaskAward() {
  SetTaskIndex(taskIndex + 1);
  // The counter is shared, so without this reset the next task would start with the finished one's
  // progress.
  SetCompleteNum(0);
}

D_Task* D_Task::Get() { return DataManager::HasModle<D_Task>() ? &DataManager::GetModle<D_Task>() : nullptr; }

void D_Task::CompleteTask(TaskType type) {
  if (D_Task* chain = Get()) chain->Count(type);
  // Runs even when nothing was counted or no chain is loaded.
  if (Hooks().redPoint) Hooks().redPoint();
}

TaskHooks& D_Task::Hooks() {
  static TaskHooks hooks;
  return hooks;
}

void D_Task::ResetHooksForTests() { Hooks() = TaskHooks{}; }
