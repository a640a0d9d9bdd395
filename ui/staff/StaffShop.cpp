/*
 * Holds the rules for hiring and upgrading. Upgrade checks and charges coins, then calls Grant;
 * the video path calls Grant directly, so the effects of a new level live there.
 */
#include "ui/staff/StaffShop.h"

#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"
#include "platform/ads/MobileAdManager.h"
#include "sim/staff/StaffMgr.h"
#include "sim/tables/ActorHooks.h"
#include "ui/shop/ShopHooks.h"

int StaffShop::Tier(int level) {
  if (level < 0) return 0;
  if (level <= 3) return 1;
  if (level <= 8) return 2;
  return 3;
}

bool StaffShop::CanUpgrade(const StaffHindle& staff) {
  if (staff.IsMaxLevel()) return false;
  // Members given by the god of wealth or the sign-in have no training levels.
  return staff.data.getType == 0 || staff.data.getType == 1;
}

StaffDeal StaffShop::Upgrade(StaffHindle* staff) {
  if (!staff) return StaffDeal::Unknown;
  if (staff->IsMaxLevel()) return StaffDeal::Top;
  if (staff->data.getType != 0) return StaffDeal::NotForCoins;
  // The amount is signed: a price of 200 goes in as -200. A refused deal returns before the
  // counter or the level changes.
  if (!PlayerInfo::Inst().CoinDeal(-static_cast<int64_t>(staff->Price()), Currency::Coin)) return StaffDeal::Short;
  // The count rises even when there is no ad manager, because the increment comes first in the
  // condition.
  if (++m_StaffCount % 5 == 0 && MobileAdManager::Instance) MobileAdManager::Instance->ShowInterstitialAd({});
  Grant(*staff);
  return StaffDeal::Done;
}

void StaffShop::Grant(StaffHindle& staff) {
  if (staff.IsMaxLevel()) return;
  Staff& catalogue = DataManager::GetModle<Staff>();
  ActorHooks& actor = ActorHooks::Inst();
  // Must be read before SetLevel, which turns a new member into a hired one.
  const bool hire = !staff.IsUnlock();
  staff.SetLevel(staff.Level() + 1);
  eng::Prefs::Save();
  if (hire) {
    if (StaffMgr::Inst) StaffMgr::Inst->OnStaffUnlock(staff.data.id);
    catalogue.UpdateStffTypeNum();
  } else {
    if (actor.completeTask) actor.completeTask(TaskType::UpgradeStaff);
    if (actor.updateProgress) actor.updateProgress(AchievementType::UpgradeStaff);
  }
  catalogue.CountScore();
  RefreshShopRedPoints(hire);
}
