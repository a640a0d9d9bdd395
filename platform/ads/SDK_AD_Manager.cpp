/*
 * Counts dish upgrades and picks out each multiple of kUpgradesPerInterstitial.
 */
#include "platform/ads/SDK_AD_Manager.h"

#include "engine/base/Log.h"
#include "platform/ads/MobileAdManager.h"

bool SDK_AD_Manager::CountDishUpgrade() {
  ++m_DishCount;
  if (m_DishCount % kUpgradesPerInterstitial != 0) return false;
  eng::Log::Info("interstitial asked after dish upgrade " + std::to_string(m_DishCount));
  // With no Instance the request is skipped, yet the answer stays true.
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowInterstitialAd(nullptr);
  return true;
}
