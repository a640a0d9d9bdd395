/*
 * Connects the task chain to the rest of the game at start-up. InstallTaskChain registers the
 * model and fills in callbacks in both directions: restaurant events flow into the chain, while
 * the red dot and the home screen ask it for its state. Each callback looks up the chain or the
 * bar when it runs, so none of them holds a pointer that could outlive its object.
 */
#include "progress/tasks/TaskComponents.h"

#include "data/models/DataManager.h"
#include "engine/template/TemplateProps.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/tasks/D_Task.h"
#include "progress/tasks/PanelTask.h"
#include "sim/tables/ActorHooks.h"
#include "ui/home/PanelHome.h"

namespace {

// Puts the task bar into the home screen's holder once, and shows the holder while a task
// is current.
void AttachTaskBar(UIWindowBase* home) {
  eng::Node* holder = home ? home->GetNode()->FindChild("PanelTask") : nullptr;
  if (!holder) return;
  // The home screen can open many times, and this search by name stops a second bar from being
  // made. The new bar must therefore be renamed below; PanelTask::HomeBar also finds it by that
  // name.
  if (!holder->FindChild(PanelTask::ClassName)) {
    eng::Node* bar = PoolManager::CreateObject("PanelTaskBar", holder, true);
    if (!bar) return;
    bar->SetName(PanelTask::ClassName);
  }
  D_Task* chain = D_Task::Get();
  holder->SetActive(chain && chain->HasTask());
}

}  // namespace

void InstallTaskChain() {
  DataManager::SetFactory<D_Task>();
  ActorHooks::Inst().completeTask = [](TaskType type) { D_Task::CompleteTask(type); };
  RedPointMgr::SetCondition(RedPointMgr::RedPoint::Task, [] {
    D_Task* chain = D_Task::Get();
    return chain && chain->IsShowTask();
  });
  RedPointMgr::SetTaskBarRefresh([] {
    if (PanelTask* bar = PanelTask::HomeBar()) bar->ShowUpdate();
  });
  D_Task::Hooks().redPoint = [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Task); };
  PanelHome::Hooks().hasCurrentTask = [] {
    D_Task* chain = D_Task::Get();
    return chain && chain->HasTask();
  };
  PanelHome::Hooks().opened.push_back(AttachTaskBar);
}

void RegisterTaskComponents() {
  // The flag from the template is what makes the same class act as the bar rather than as a
  // window.
  RegisterWindow<PanelTask>([](PanelTask& w, eng::TemplateProps& p) { p.Get("embedded", w.embedded); });
}
