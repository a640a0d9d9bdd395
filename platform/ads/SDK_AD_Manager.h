#pragma once
// Counters of the purchases that pay for themselves with an interstitial advertisement: every
// fifth dish upgrade since the app started asks the ads bridge for one. Not persisted.
class SDK_AD_Manager {
 public:
  static constexpr int kUpgradesPerInterstitial = 5;

  // Successful dish upgrades since the app started.
  static inline int m_DishCount = 0;

  // Counts one successful dish upgrade; on every fifth asks the bridge for an interstitial
  // and answers true.
  static bool CountDishUpgrade();
  static void ResetForTests() { m_DishCount = 0; }
};
