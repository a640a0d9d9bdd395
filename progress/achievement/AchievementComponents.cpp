#include "progress/achievement/AchievementComponents.h"

#include "data/models/DataManager.h"
#include "progress/achievement/D_Achievement.h"
#include "progress/achievement/D_Selection.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/tables/ActorHooks.h"

void InstallAchievements() {
  DataManager::SetFactory<D_Achievement>();
  DataManager::SetFactory<D_Selection>();
  ActorHooks::Inst().updateProgress = [](AchievementType type) { D_Achievement::UpdateProgress(type); };
  RedPointMgr::SetCondition(RedPointMgr::RedPoint::Achievement, [] {
    D_Achievement* goals = D_Achievement::Get();
    return goals && goals->IsShowRed();
  });
  D_Achievement::RedPointHook() = [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Achievement); };
}

void RegisterAchievementComponents() {}
