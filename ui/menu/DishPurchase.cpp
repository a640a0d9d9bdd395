/*
 * Carries out the dish purchases and reports each paid one as an Outcome. Paid ones go through
 * Charge first and stop there unless it returns Done, so a grant never happens without payment.
 * The grant is then saved, and only after that do score, tasks, achievements, red dots and
 * analytics hear of it. The refresh for an advertisement joins at the grant, with no charge.
 */
#include "ui/menu/DishPurchase.h"

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"
#include "platform/ads/SDK_AD_Manager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/tables/ActorHooks.h"

namespace {

// CoinDeal takes a signed change, so the price goes in negated, and a false answer becomes Short.
// Currency and price are filled in either way.
DishPurchase::Outcome Charge(Currency currency, int price) {
  DishPurchase::Outcome out;
  out.currency = currency;
  out.price = price;
  out.result = PlayerInfo::Inst().CoinDeal(-static_cast<int64_t>(price), currency) ? DishPurchase::Result::Done
                                                                                   : DishPurchase::Result::Short;
  return out;
}

// The dish's new level is now what the game knows of it: score, goals, dots.
void AfterDishChange(TaskType task, AchievementType achievement) {
  // Counted before the red dot is updated below, because that dot depends on the food score.
  if (DataManager::HasModle<Dish>()) DataManager::GetModle<Dish>().CountScore();
  const ActorHooks& actors = ActorHooks::Inst();
  // A hook nobody has filled in is an empty std::function, and calling it would throw; the
  // purchase stands without it.
  if (actors.completeTask) actors.completeTask(task);
  if (actors.updateProgress) actors.updateProgress(achievement);
  // The food score may now reach the next star.
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Level);
}

// Used only for the analytics event, so 0 stands in when there is no Restaurant model.
int RestaurantLevelIndex() {
  return DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
}

}  // namespace

DishPurchase::Outcome DishPurchase::Buy(DishHindle& dish) {
  // Starts as NotForSale with the price filled in, so the early return for an owned dish still
  // tells what it costs.
  Outcome out{Result::NotForSale, dish.data.unlockCurrency, dish.data.unlockPrice};
  if (dish.IsUnlock()) return out;
  out = Charge(dish.data.unlockCurrency, dish.data.unlockPrice);
  if (!out.Done()) return out;
  dish.SetLevel(0);
  eng::Prefs::Save();
  AfterDishChange(TaskType::BuyDish, AchievementType::UnlockDish);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Buy_Dish, {{"菜谱id", SDK_GA_Manager::Digits(dish.data.order, 3)}});
  return out;
}

DishPurchase::Outcome DishPurchase::Upgrade(DishHindle& dish) {
  // UpgradeCost is asked before the guard below, so it has to give an answer for a dish at its top
  // level or not owned too.
  Outcome out{Result::NotForSale, Currency::Coin, dish.UpgradeCost()};
  if (!dish.IsUnlock() || dish.IsMax()) return out;
  // The charge must come before SetLevel: UpgradeCost goes by the current level, so after the
  // raise it would name the price of the level after.
  out = Charge(Currency::Coin, dish.UpgradeCost());
  if (!out.Done()) return out;
  dish.SetLevel(dish.Level() + 1);
  eng::Prefs::Save();
  AfterDishChange(TaskType::UpgradeDish, AchievementType::UpgradeDish);
  SDK_AD_Manager::CountDishUpgrade();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Upgrade_Dish,
                                       {{"菜品id", SDK_GA_Manager::Digits(dish.data.order, 3)},
                                        {"店铺等级", SDK_GA_Manager::Digits(RestaurantLevelIndex(), 2)}});
  return out;
}

DishPurchase::Outcome DishPurchase::RefreshShop() {
  // Nothing but the balance is checked, so the outcome is Done or Short, never NotForSale.
  Outcome out = Charge(Currency::Money, kRefreshPrice);
  if (!out.Done()) return out;
  PlayerInfo::Inst().UpdateShopItem();
  eng::Prefs::Save();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Shop_Update);
  return out;
}

void DishPurchase::RefreshShopForAd() {
  PlayerInfo::Inst().UpdateShopItem();
  eng::Prefs::Save();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Shop_Update_Ad);
}
