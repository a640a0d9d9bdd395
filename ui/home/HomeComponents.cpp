/*
 * Connects the home screen to the template loader and to the rest of the game.
 * RegisterHomeComponents gives the registry one filler per type, which copies template properties
 * into the component's fields. InstallHomeHooks puts callbacks into the hook sets of ScriptMain,
 * RoomMgr and PanelHome, so those classes can reach the home window without holding a pointer to
 * it.
 */
#include "ui/home/HomeComponents.h"

#include "engine/interact/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/redpoint/RedPointComponents.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/CoinCollect.h"
#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "ui/home/GainItem.h"
#include "ui/home/PanelHome.h"
#include "ui/home/RestaurantLevel.h"
#include "ui/home/VisitorLinks.h"

void RegisterHomeComponents() {
  RegisterRedPointComponents();  // the home screen's buttons carry red dots
  eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
  // The property strings are the keys used in the template data, so renaming a field here does not
  // rename its key there.
  r.Register<RestaurantLevel>("RestaurantLevel", [](RestaurantLevel& l, eng::TemplateProps& p) {
    p.GetNode("icon", l.icon);
    p.GetNodeList("levelIcons", l.levelIcons);
    p.GetNodeList("levelOnIcons", l.levelOnIcons);
  });
  r.Register<GainItem>("GainItem", [](GainItem& g, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("timeText", g.timeText);
    p.GetNode("light", g.light);
    p.GetComponent<eng::Animator>("anim", g.anim);
    p.GetNode("redPoint", g.redPoint);
    p.Get("m_TitleStr", g.m_TitleStr);
    // Only a starting value: GainState overwrites it with the boost it is given.
    p.Get("m_IsGainCoin", g.m_IsGainCoin);
  });
  RegisterWindow<PanelHome>([](PanelHome& w, eng::TemplateProps& p) {
    p.GetComponent<RestaurantLevel>("restaurantLevel", w.restaurantLevel);
    p.GetNode("panelTask", w.panelTask);
    p.GetNode("bottom", w.bottom);
    p.GetComponent<eng::Image>("signIcon", w.signIcon);
    p.GetComponent<eng::Text>("signCount", w.signCount);
    p.GetComponent<eng::Text>("caishenCount", w.caishenCount);
    p.GetComponent<GainItem>("speedGainItem", w.speedGainItem);
    p.GetComponent<GainItem>("coinGainItem", w.coinGainItem);
    p.GetNodeList("scene", w.scene);
    p.Get("portalUrl", w.portalUrl);
  });
}

void InstallHomeHooks() {
  InstallVisitorLinks();
  PanelHome::Hooks().shopRedPoint = [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Shop); };
  ScriptMain::Hooks().openHome = [] { UIManager::OpenUIWindow<PanelHome>(); };
  // Midnight: the gift chain starts over, and the sign-in preview moves on a day.
  ScriptMain::Hooks().homeUpdateAward = [] {
    // The window is looked up on each call, since it may not exist when the day changes; then
    // nothing is refreshed.
    if (PanelHome* home = UIManager::GetUI<PanelHome>()) {
      home->UpdateAward();
      home->InitSignInfo();
    }
  };
  RoomMgr::Hooks().homeAddChef = [](eng::Node* chef) {
    // False tells the caller that no home window was there to take the chef figure.
    PanelHome* home = UIManager::GetUI<PanelHome>();
    if (!home) return false;
    home->AddChef(chef);
    return true;
  };
}
