#pragma once
// The player's profile: both balances and the one operation every earning and spending
// goes through, the boost timers, the restaurant name, side-system counters and the
// recipe shop offer. Loaded from the preference store when first used; every setter
// persists its value at once, then notifies subscribers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "data/profile/CallbackList.h"
#include "engine/base/DateTime.h"

class PlayerInfo {
  struct Token {
    explicit Token() = default;
  };

 public:
  static PlayerInfo& Inst();
  // The balances of a profile that has never stored them.
  static constexpr int64_t kStartCoin = 2000;
  static constexpr int64_t kStartMoney = 100;
  // Drops the instance; the next Inst() loads again from the store (tests).
  static void ResetForTests();

  // Draws `count` dish ids for the recipe shop; the dish catalogue installs it at init.
  static inline std::function<std::vector<std::string>(int)> RandomDishHook;

  explicit PlayerInfo(Token);

  int64_t Coin() const { return coin_; }
  void SetCoin(int64_t value);
  int64_t Money() const { return money_; }
  void SetMoney(int64_t value);
  int64_t Balance(Currency currency) const { return currency == Currency::Coin ? coin_ : money_; }

  // The stored restaurant name; kDefaultName until the player names the restaurant.
  static constexpr const char* kDefaultName = "福来食坊";
  const std::string& PlayerName() const { return playerName_; }
  // True once the player has named the restaurant (a name is stored, even the default's text).
  bool HasChosenName() const { return nameChosen_; }
  void SetPlayerName(const std::string& value);
  int LevelIndex() const { return levelIndex_; }
  void SetLevelIndex(int value);

  // Boost timers in seconds; each write is flushed.
  int GainCoinTime() const { return gainCoinTime_; }
  void SetGainCoinTime(int value);
  int GainSpeedTime() const { return gainSpeedTime_; }
  void SetGainSpeedTime(int value);
  int CustomerTime() const { return customerTime_; }
  void SetCustomerTime(int value);

  // The privilege kind and its start; each write is flushed.
  int VipPrivilegeType() const { return vipPrivilegeType_; }
  void SetVipPrivilegeType(int value);
  eng::DateTime VipPrivilegeTime() const { return vipPrivilegeTime_; }
  void SetVipPrivilegeTime(eng::DateTime value);

  int SeedTime() const { return seedTime_; }
  void SetSeedTime(int value);
  // Planting charges; writes above 20 store 20.
  int ResidueSeedTime() const { return residueSeedTime_; }
  void SetResidueSeedTime(int value);
  // Daily ad-reward counter; writes above 10 store 10.
  int WatchAdTime() const { return watchAdTime_; }
  void SetWatchAdTime(int value);

  int AchievementScore() const { return achievementScore_; }
  void SetAchievementScore(int value);
  int AchievementRank() const { return achievementRank_; }
  void SetAchievementRank(int value);
  bool IsOpenAchievement() const { return isOpenAchievement_; }
  void SetIsOpenAchievement(bool value);

  eng::DateTime BornTime() const { return bornTime_; }
  void SetBornTime(eng::DateTime value);
  bool HasAgreement() const { return hasAgreement_; }
  void SetHasAgreement(bool value);
  bool IsFirstEnterCaiDi() const { return isFirstEnterCaiDi_; }
  void SetIsFirstEnterCaiDi(bool value);
  bool IsFirstEnterCustomer() const { return isFirstEnterCustomer_; }
  void SetIsFirstEnterCustomer(bool value);

  eng::DateTime ShopUpdateTime() const { return shopUpdateTime_; }
  void SetShopUpdateTime(eng::DateTime value);
  bool IsShowRed() const { return isShowRed_; }
  void SetIsShowRed(bool value);
  int CaishenCollectTimes() const { return caishenCollectTimes_; }
  void SetCaishenCollectTimes(int value);

  // True when the balance covers `del`; false for a currency other than Coin or Money.
  bool IsEnough(int64_t del, Currency currency) const;
  // The single way game play changes a balance. A spending the balance cannot cover
  // changes nothing and returns false; a gain (also 0) calls AddCurrencyAction.
  // Currency::Coin means coins, any other value food tickets.
  bool CoinDeal(int64_t deal, Currency currency);
  bool CoinDeal(int64_t deal, int currency) { return CoinDeal(deal, static_cast<Currency>(currency)); }

  // Now minus the privilege start.
  eng::TimeSpan PrivilegeTimeUpdate() const;
  // Now minus the start of the achievement period, stamping it (and flushing) on first use.
  eng::TimeSpan GetAchievementTime();
  // The recipe shop offer, rolled again when older than 5 minutes.
  std::vector<std::string> GetShop();
  // Rolls a new offer of six dishes at once.
  void UpdateShopItem();

  CallbackList<Currency, int64_t> CoinAction;         // a balance was written
  CallbackList<int64_t, Currency> AddCurrencyAction;  // CoinDeal added an amount (>= 0)
  CallbackList<const std::string&> NameAction;
  CallbackList<int> SeedTimeAction;
  CallbackList<int> ResidueSeedTimeAction;

 private:
  int64_t coin_ = 0;
  int64_t money_ = 0;
  std::string playerName_;
  bool nameChosen_ = false;
  int levelIndex_ = 0;
  int gainCoinTime_ = 0;
  int gainSpeedTime_ = 0;
  int customerTime_ = 0;
  int vipPrivilegeType_ = 0;
  eng::DateTime vipPrivilegeTime_;
  int seedTime_ = 0;
  int residueSeedTime_ = 0;
  int watchAdTime_ = 0;
  int achievementScore_ = 0;
  int achievementRank_ = 0;
  bool isOpenAchievement_ = false;
  eng::DateTime bornTime_;
  bool hasAgreement_ = false;
  bool isFirstEnterCaiDi_ = true;
  bool isFirstEnterCustomer_ = true;
  eng::DateTime shopUpdateTime_;
  bool isShowRed_ = true;
  int caishenCollectTimes_ = 0;
  std::vector<std::string> shop_;
};
