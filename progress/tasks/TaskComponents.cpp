#include "progress/tasks/TaskComponents.h"

#include "data/models/DataManager.h"
#include "progress/tasks/D_Task.h"
#include "sim/tables/ActorHooks.h"

void InstallTaskChain() {
  DataManager::SetFactory<D_Task>();
  ActorHooks::Inst().completeTask = [](TaskType type) { D_Task::CompleteTask(type); };
}

void RegisterTaskComponents() {}
