/*
 * Connects the gift chain to the controller and the home screen through hook functions, and
 * registers its window and reel for use in templates.
 */
#include "progress/online/OnlineComponents.h"

#include "data/models/DataManager.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "framework/ui/UIRegistry.h"
#include "progress/online/OnlineAward.h"
#include "progress/online/PanelOnLine.h"
#include "progress/online/ScollToDraw.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

void InstallOnlineAward() {
  DataManager::SetFactory<OnlineAward>();
  // The hooks look the model up when they are called, not here, where only its factory is set.
  // Without a model the two controller hooks do nothing and the home screen's hook returns null.
  ScriptMain::Hooks().onlineAwardReset = [] {
    if (OnlineAward* model = OnlineAward::Get()) model->OnDailyReset();
  };
  ScriptMain::Hooks().delayOnlineAward = [](eng::TimeSpan away) {
    if (OnlineAward* model = OnlineAward::Get()) model->Delay(away);
  };
  PanelHome::Hooks().onlineAward = []() -> OnlineAwardView* { return OnlineAward::Get(); };
}

void RegisterOnlineComponents() {
  RegisterWindow<PanelOnLine>();
  eng::ComponentRegistry::Instance().Register<ScollToDraw>(ScollToDraw::ClassName, [](ScollToDraw& c,
                                                                                        eng::TemplateProps& p) {
    p.GetComponentList("ArardImgArr", c.ArardImgArr);
  });
}
