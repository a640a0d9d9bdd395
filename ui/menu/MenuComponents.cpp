/*
 * Connects the dish screens to their templates and to the tables. Each registration pairs a type
 * with a function that reads named template properties into the fields of one instance, and the
 * windows and rows later draw through those fields. The strings are therefore a contract with the
 * templates: renaming a key here means renaming it there. The hook at the end is installed by a
 * separate call and lets table code open a window without including it.
 */
#include "ui/menu/MenuComponents.h"

#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "sim/tables/ActorHooks.h"
#include "ui/menu/DishItem.h"
#include "ui/menu/MenuToggle.h"
#include "ui/menu/PanelDish.h"
#include "ui/menu/PanelDishInfo.h"
#include "ui/menu/PanelDishLock.h"
#include "ui/menu/PanelDishUnlock.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelShop.h"
#include "ui/menu/ShopItem.h"
#include "ui/shop/HoldRepeat.h"

namespace {

// Some keys match those of DishItem but carry other values: "saleText" is the cost of the first
// upgrade here and the portions sold there.
void DescriptionProps(PanelDishInfo& w, eng::TemplateProps& p) {
  p.GetComponent<eng::Text>("nameText", w.nameText);
  p.GetComponent<eng::Text>("soldText", w.soldText);
  p.GetComponent<eng::Text>("buyText", w.buyText);
  p.GetComponent<eng::Text>("scoreText", w.scoreText);
  p.GetComponent<eng::Text>("saleText", w.saleText);
  p.GetComponent<eng::Text>("typeText", w.typeText);
  p.GetNodeList("stars", w.stars);
}

}  // namespace

void RegisterMenuComponents() {
  eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
  // Shared with the staff window; registering the same type again is harmless.
  r.Register<HoldRepeat>("HoldRepeat", [](HoldRepeat& h, eng::TemplateProps& p) {
    // The pace of a hold is template data. PanelDish sets only the action, so a HoldRepeat it has
    // to add itself runs with the default delay and interval of the class.
    p.Get("delay", h.delay);
    p.Get("interval", h.interval);
  });
  r.Register<MenuToggle>("MenuToggle", [](MenuToggle& t, eng::TemplateProps& p) {
    // Maps the text in the template to the enum, so a new cuisine needs an entry here before a tab
    // can name it. The field itself starts as All.
    p.GetEnum<DishSystem>("dishSystem", t.dishSystem,
                          {{"ChuanCai", DishSystem::ChuanCai},
                           {"HuiCai", DishSystem::HuiCai},
                           {"JiangZeCai", DishSystem::JiangZeCai},
                           {"JiuShui", DishSystem::JiuShui},
                           {"LuCai", DishSystem::LuCai},
                           {"MinYueCai", DishSystem::MinYueCai},
                           {"XiangCai", DishSystem::XiangCai},
                           {"ZhuShi", DishSystem::ZhuShi},
                           {"All", DishSystem::All}});
    p.GetComponent<eng::Toggle>("toggle", t.toggle);
  });
  r.Register<DishItem>("DishItem", [](DishItem& d, eng::TemplateProps& p) {
    // DishItem::ShowUpdate tests each widget before it writes, so a row with an empty reference
    // still draws the rest.
    p.GetComponent<eng::Text>("nameText", d.nameText);
    p.GetComponent<eng::Image>("dishImage", d.dishImage);
    p.GetComponent<eng::Text>("soldText", d.soldText);
    p.GetComponent<eng::Text>("buyText", d.buyText);
    p.GetComponent<eng::Text>("scoreText", d.scoreText);
    p.GetComponent<eng::Text>("saleText", d.saleText);
    // The position in the list decides when a star lights: the third node, index 2, shows from
    // level 2 up. Listing the nodes out of order would light them out of order.
    p.GetNodeList("stars", d.stars);
    p.GetComponent<eng::Text>("describe", d.describe);
    // Picked by index in ShowUpdate, so the owned layout has to come first; swapped entries would
    // show owned dishes with the layout of the others.
    p.GetNodeList("stateObj", d.stateObj);
  });
  r.Register<ShopItem>("ShopItem", [](ShopItem& s, eng::TemplateProps& p) {
    p.GetComponent<eng::Image>("dishIcon", s.dishIcon);
    p.GetComponent<eng::Text>("nameText", s.nameText);
    p.GetNode("ownObj", s.ownObj);
    p.GetNode("buyObj", s.buyObj);
    p.GetComponent<eng::Image>("costIcon", s.costIcon);
    p.GetComponent<eng::Text>("costText", s.costText);
    // Read as a plain value, while the other properties of this row name nodes.
    p.Get("sprite", s.sprite);
    p.GetComponent<eng::Image>("btnBg", s.btnBg);
  });
  // No name is passed for a window, unlike for the components above; window classes such as
  // PanelDish carry theirs as ClassName.
  RegisterWindow<PanelMenu>([](PanelMenu& w, eng::TemplateProps& p) {
    p.GetNode("content", w.content);
    p.GetComponent<eng::LoopScrollRect>("loopScroll", w.loopScroll);
    p.GetComponentList("toggles", w.toggles);
    p.GetNode("toggleRect", w.toggleRect);
  });
  // "Upgrade", "Next", "Max" and "Quit" are not bound here because PanelDish looks them up by
  // child name. Those nodes must keep their names, while the nodes behind the keys below may be
  // called anything.
  RegisterWindow<PanelDish>([](PanelDish& w, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("nameText", w.nameText);
    p.GetComponent<eng::Text>("describeText", w.describeText);
    p.GetNodeList("stars", w.stars);
    p.GetComponent<eng::Text>("buyText", w.buyText);
    p.GetComponent<eng::Text>("saleText", w.saleText);
    p.GetComponent<eng::Text>("priceText", w.priceText);
    p.GetComponent<eng::Text>("nextPriceText", w.nextPriceText);
    p.GetComponent<eng::Text>("scoreText", w.scoreText);
    p.GetComponent<eng::Text>("nextScoreText", w.nextScoreText);
    p.GetComponent<eng::Text>("upgradeText", w.upgradeText);
    p.GetComponent<eng::Image>("dishIcon", w.dishIcon);
  });
  RegisterWindow<PanelShop>([](PanelShop& w, eng::TemplateProps& p) {
    p.GetComponentList("items", w.items);
    p.GetComponent<eng::Text>("countDown", w.countDown);
    p.GetComponent<eng::Text>("priceText", w.priceText);
  });
  RegisterWindow<PanelDishUnlock>([](PanelDishUnlock& w, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("m_DishName", w.m_DishName);
    p.GetComponent<eng::Image>("m_DishIcon", w.m_DishIcon);
    p.GetComponent<eng::Text>("m_DishCost", w.m_DishCost);
    p.GetComponent<eng::Image>("m_CostIcon", w.m_CostIcon);
  });
  RegisterWindow<PanelDishInfo>(DescriptionProps);
  // The sparkles and the quality names have no key: PanelDishLock::OnInit collects the
  // ParticleBursts below the window and builds the names itself.
  RegisterWindow<PanelDishLock>([](PanelDishLock& w, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("m_DishName", w.m_DishName);
    p.GetComponent<eng::Text>("m_ScoreLabel", w.m_ScoreLabel);
    p.GetComponent<eng::Text>("m_CostLabel", w.m_CostLabel);
    p.GetComponent<eng::Text>("m_QualityLabel", w.m_QualityLabel);
    p.GetComponent<eng::Text>("m_PriceLabel", w.m_PriceLabel);
    p.GetComponent<eng::Text>("m_DescribeLabel", w.m_DescribeLabel);
    p.GetComponent<eng::Image>("m_DishIcon", w.m_DishIcon);
  });
}

void InstallMenuHooks() {
  // Assigning replaces whatever the hook held before. `onBought` is handed on only when the window
  // opens; if OpenUIWindow returns null, it is dropped without being called.
  ActorHooks::Inst().openDishUnlock = [](DishHindle* dish, std::function<void()> onBought) {
    if (PanelDishUnlock* panel = UIManager::OpenUIWindow<PanelDishUnlock>())
      panel->OnOpenDishUnlock(dish, std::move(onBought));
  };
}
