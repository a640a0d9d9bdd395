#include "progress/tasks/TaskComponents.h"

#include "data/models/DataManager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/tasks/D_Task.h"
#include "sim/tables/ActorHooks.h"

void InstallTaskChain() {
  DataManager::SetFactory<D_Task>();
  ActorHooks::Inst().completeTask = [](TaskType type) { D_Task::CompleteTask(type); };
  RedPointMgr::SetCondition(RedPointMgr::RedPoint::Task, [] {
    D_Task* chain = D_Task::Get();
    return chain && chain->IsShowTask();
  });
  D_Task::Hooks().redPoint = [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Task); };
}

void RegisterTaskComponents() {}
