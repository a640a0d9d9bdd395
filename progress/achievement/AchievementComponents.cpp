/*
 * Ties the achievements to the rest of the game. Actor events go to D_Achievement::UpdateProgress,
 * which calls the red-point hook, and that hook has RedPointMgr update the entry whose condition
 * is set here. Opening the home window adds the marquee, and the registration function makes the
 * window and its components available to templates.
 */
#include "progress/achievement/AchievementComponents.h"

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/widgets/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/achievement/AchievementItem.h"
#include "progress/achievement/D_Achievement.h"
#include "progress/achievement/D_Selection.h"
#include "progress/achievement/PanelAchievement.h"
#include "progress/achievement/TextScrolling.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/tables/ActorHooks.h"
#include "ui/home/PanelHome.h"

namespace {

// The ranking marquee joins the home screen once.
void AttachMarquee(UIWindowBase* home) {
  // The lookup by name keeps a home window that opens again from collecting a second marquee.
  if (!home || home->GetNode()->FindChild("AchievementMarquee")) return;
  PoolManager::CreateObject("AchievementMarquee", home->GetNode(), true);
}

}  // namespace

void InstallAchievements() {
  DataManager::SetFactory<D_Achievement>();
  DataManager::SetFactory<D_Selection>();
  ActorHooks::Inst().updateProgress = [](AchievementType type) { D_Achievement::UpdateProgress(type); };
  // No dot on the entry before it opens: the tap only says when it will.
  RedPointMgr::SetCondition(RedPointMgr::RedPoint::Achievement, [] {
    // The model may not exist yet, hence the null test; likewise HasModle has to come before
    // GetModle.
    D_Achievement* goals = D_Achievement::Get();
    return goals && goals->IsShowRed() && DataManager::HasModle<Restaurant>() &&
           DataManager::GetModle<Restaurant>().IsChallengeOpen();
  });
  // Goes through a hook so that the model does not depend on RedPointMgr.
  D_Achievement::RedPointHook() = [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Achievement); };
  PanelHome::Hooks().opened.push_back(AttachMarquee);
}

void RegisterAchievementComponents() {
  RegisterWindow<PanelAchievement>();
  eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
  // No properties to bind: the item finds its children by name.
  r.Register<AchievementItem>("AchievementItem", [](AchievementItem&, eng::TemplateProps&) {});
  r.Register<TextScrolling>("TextScrolling", [](TextScrolling& t, eng::TemplateProps& p) {
    p.GetNode("strip", t.strip);
    p.GetComponent<eng::Text>("text1", t.text1);
    p.GetComponent<eng::Text>("text2", t.text2);
    p.Get("scrollSpeed", t.scrollSpeed);
  });
}
