#pragma once
// The component types of every layer that lists templates in the path table. A layer that
// adds templates of its own adds its registration call here (and its library to this
// folder's CMakeLists.txt); every template test of this folder then makes its windows.
#include "platform/ads/AdsComponents.h"
#include "progress/achievement/AchievementComponents.h"
#include "progress/online/OnlineComponents.h"
#include "progress/packs/PackComponents.h"
#include "progress/rewards/RewardComponents.h"
#include "progress/signin/SignInComponents.h"
#include "progress/tasks/TaskComponents.h"
#include "sidegames/farm/FarmComponents.h"
#include "sidegames/moneytree/MoneyTreeComponents.h"
#include "sidegames/games/SideGameComponents.h"
#include "sidegames/pluck/PluckComponents.h"
#include "ui/settings/SettingsComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/tables/ActorComponents.h"
#include "ui/decoration/DecorationComponents.h"
#include "ui/guide/GuideComponents.h"
#include "ui/home/HomeComponents.h"
#include "ui/staff/StaffComponents.h"
#include "ui/level/LevelComponents.h"
#include "ui/menu/MenuComponents.h"

inline void RegisterEveryLayersComponents() {
  RegisterAdsComponents();
  RegisterActorComponents();
  RegisterGameSceneComponents();
  RegisterHomeComponents();
  RegisterGuideComponents();
  RegisterRewardComponents();
  RegisterStaffComponents();
  RegisterDecorationComponents();
  RegisterTaskComponents();
  RegisterLevelComponents();
  RegisterMenuComponents();
  RegisterAchievementComponents();
  RegisterSignInComponents();
  RegisterOnlineComponents();
  RegisterFarmComponents();
  RegisterSideGameComponents();
  RegisterPluckComponents();
  RegisterPackComponents();
  RegisterMoneyTreeComponents();
  RegisterSettingsComponents();
}
