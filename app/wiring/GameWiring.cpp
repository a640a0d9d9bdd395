/*
 * Runs the registration and hook calls of the engine, the framework and the game's features in one
 * fixed sequence. The engine and framework components come first, then ads, actors and the game
 * scene, then the features one by one. main calls it after the store is open and before RunGame
 * instantiates the GameScene template. No call here hands back a result, so nothing in the
 * sequence can stop it halfway.
 */
#include "app/wiring/GameWiring.h"

#include "engine/template/EngineComponents.h"
#include "framework/FrameworkComponents.h"
#include "platform/ads/AdsComponents.h"
#include "progress/achievement/AchievementComponents.h"
#include "progress/online/OnlineComponents.h"
#include "progress/packs/PackComponents.h"
#include "progress/redpoint/RedPointComponents.h"
#include "progress/rewards/RewardComponents.h"
#include "progress/signin/SignInComponents.h"
#include "progress/tasks/TaskComponents.h"
#include "sidegames/farm/FarmComponents.h"
#include "sidegames/games/SideGameComponents.h"
#include "sidegames/moneytree/MoneyTreeComponents.h"
#include "sidegames/pluck/PluckComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/tables/ActorComponents.h"
#include "ui/decoration/DecorationComponents.h"
#include "ui/guide/GuideComponents.h"
#include "ui/home/HomeComponents.h"
#include "ui/level/LevelComponents.h"
#include "ui/menu/MenuComponents.h"
#include "ui/settings/SettingsComponents.h"
#include "ui/staff/StaffComponents.h"

void WireGame() {
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterAdsComponents();
  RegisterActorComponents();
  RegisterGameSceneComponents();
  // From here on each feature registers its components first and, where it has hooks, installs
  // them straight after.
  RegisterHomeComponents();
  InstallHomeHooks();
  RegisterMenuComponents();
  InstallMenuHooks();
  RegisterStaffComponents();
  InstallStaffHooks();
  RegisterDecorationComponents();
  InstallDecorationHooks();
  RegisterRedPointComponents();
  InstallRedPointHooks();
  RegisterLevelComponents();
  RegisterRewardComponents();
  InstallRewardHooks();
  RegisterPackComponents();
  InstallPackHooks();
  RegisterTaskComponents();
  // Has to stay above InstallGuide, which counts on the task chain being in place.
  InstallTaskChain();
  RegisterAchievementComponents();
  InstallAchievements();
  RegisterSignInComponents();
  InstallSignIn();
  RegisterOnlineComponents();
  InstallOnlineAward();
  RegisterFarmComponents();
  InstallFarmHooks();
  RegisterMoneyTreeComponents();
  InstallMoneyTreeHooks();
  RegisterSideGameComponents();
  InstallSideGameHooks();
  RegisterPluckComponents();
  InstallPluckHooks();
  RegisterGuideComponents();
  InstallGuide();  // after the task chain: the task bar waits for the end of the tour
  RegisterSettingsComponents();
  InstallSettingsHooks();
}
