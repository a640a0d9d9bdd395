#pragma once
// The seven-day achievements: counters of what the player did, current totals, and the
// rows of each kind worked through in table order, one visible at a time.
//
// Anywhere the player does something an achievement counts, call
//   D_Achievement::UpdateProgress(D_Achievement::AchievementType::UnlockDish);
// (it does nothing while the model is not loaded, e.g. in a test without it).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/models/Modle.h"
#include "progress/achievement/AchievementHindle.h"

class D_Achievement : public Modle {
 public:
  using AType = ::AType;
  using AchievementType = ::AchievementType;

  static constexpr const char* ServiceKey = "ServiceNumberIndex";
  static constexpr const char* CoinKey = "CoinNumberIndex";
  static constexpr const char* UpgradeStaffKey = "UpgradeStaffNumberIndex";
  static constexpr const char* UnlockDecorationKey = "UnlockDecorationNumberIndex";
  static constexpr const char* UnlockDishKey = "UnlockDishNumberIndex";
  static constexpr const char* UpgradeDishKey = "UpgradeDishNumberIndex";
  static constexpr const char* AdsKey = "ADsPlayNumberIndex";

  // Kinds in order of first appearance in the table, each with its rows in table order.
  std::vector<std::pair<AchievementType, std::vector<AchievementHindle>>> achievementDic;

  D_Achievement() = default;
  D_Achievement(const D_Achievement&) = delete;
  D_Achievement& operator=(const D_Achievement&) = delete;
  ~D_Achievement() override = default;

  void Init() override;

  // Coins credited through the profile count towards GetCoin.
  void AddCurrency(int64_t nums, Currency currency);
  // Adds one to a counted kind and persists it.
  void Count(AchievementType t);
  // The value measured for a kind; 0 for a value outside the enumeration.
  int64_t GetCurrentNumber(AchievementType t) const;
  bool IsReached(const AchievementHindle& row) const { return GetCurrentNumber(row.data.achievementType) >= row.target; }

  // Some unclaimed row (of a tab) is reached.
  bool IsShowRed() const;
  bool IsShowRed(AType a) const;
  // The rows a tab shows: per kind the first unclaimed row of that tab, or its last row
  // when every row is claimed; claimable first, then in progress, then claimed.
  std::vector<AchievementHindle*> GetAchievementByAType(AType a);
  AchievementHindle* Find(int id);

  static D_Achievement* Get();
  // One event the player made; also refreshes the achievement red dot. Safe without the
  // model.
  static void UpdateProgress(AchievementType t);
  // Refresh the "Achievement" red dot. Empty: nothing.
  static std::function<void()>& RedPointHook();

 private:
  int serviceNum = 0;
  int64_t coinNum = 0;
  int upgradeStaffNum = 0;
  int unlockDecorationNum = 0;
  int unlockDishNum = 0;
  int upgradeDishNum = 0;
  int adsNum = 0;
  // The profile's notification holds this weakly: the model may go first (tests).
  std::shared_ptr<D_Achievement*> self_;
};
