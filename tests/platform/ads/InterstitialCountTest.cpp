/*
 * Checks that the static count of dish upgrades answers true on every fifth call and starts over
 * after a reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/SDK_AD_Manager.h"

namespace {

TEST(InterstitialCount, EveryFifthDishUpgradeSinceStartAsksForOne) {
  SDK_AD_Manager::ResetForTests();
  std::vector<int> asked;
  for (int upgrade = 1; upgrade <= 11; ++upgrade)
    if (SDK_AD_Manager::CountDishUpgrade()) asked.push_back(upgrade);
  EXPECT_EQ(asked, (std::vector<int>{5, 10}));
  // The count runs on through 5 and 10; asking for an ad does not set it back.
  EXPECT_EQ(SDK_AD_Manager::m_DishCount, 11);

  SDK_AD_Manager::ResetForTests();  // a new start of the app counts afresh
  for (int upgrade = 1; upgrade <= 4; ++upgrade) EXPECT_FALSE(SDK_AD_Manager::CountDishUpgrade());
  EXPECT_TRUE(SDK_AD_Manager::CountDishUpgrade());
  SDK_AD_Manager::ResetForTests();
}

}  // namespace
