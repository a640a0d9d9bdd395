/*
 * Holds the player's profile in memory as a copy of the preference store. The constructor reads
 * the fields once, except for the shop offer, which GetShop loads on the first request. Setters
 * change the field and the store first and then notify, where a callback exists, so a subscriber
 * that reads the profile back sees the new value. CoinDeal builds on SetCoin and SetMoney and adds
 * the statistics and the gain callback, so calling those setters directly skips both.
 */
#include "data/profile/PlayerInfo.h"

#include <limits>

#include "data/profile/PlayStats.h"
#include "data/store/SPrefs.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"

namespace {

// These strings are the keys of existing saves. Changing one makes the old value unreachable, and
// the field would load its default instead.
constexpr const char* kCoin = "G_Coin_Index";
constexpr const char* kMoney = "G_Money_Index";
constexpr const char* kPlayerName = "G_PlayerName";
constexpr const char* kLevelIndex = "G_Level_Max_Index";
constexpr const char* kGainCoinTime = "G_Gain_Coin_Time_Index";
constexpr const char* kGainSpeedTime = "G_Gain_Speed_Time_Index";
constexpr const char* kCustomerTime = "CustomerTime_Index";
constexpr const char* kVipPrivilegeType = "Vip_Privilege_Type_Index";
constexpr const char* kVipPrivilegeTime = "Vip_Privilege_Time_Index";
constexpr const char* kSeedTime = "SeedTime_Index";
constexpr const char* kResidueSeedTime = "ResidueSeedTime_Index";
constexpr const char* kWatchAdTime = "WatchAdTime_Index";
constexpr const char* kAchievementScore = "AchievementScore_Index";
constexpr const char* kAchievementRank = "AchievementRank_Index";
constexpr const char* kIsOpenAchievement = "IsOpenAchievement_Index";
constexpr const char* kAchievementTime = "Home_Achievement_Time_Index";
constexpr const char* kShopUpdate = "ShopUpdate";
constexpr const char* kShopItem = "ShopItem";
constexpr const char* kIsShowShopRed = "IsShowShopRed";
constexpr const char* kCaishenCollect = "caishenCollect";
constexpr const char* kBorn = "born";
constexpr const char* kHasAgreement = "G_hasAgreement";
constexpr const char* kIsFirstEnterCaiDi = "IsFirstEnterCaiDi_Index";
constexpr const char* kIsFirstEnterCustomer = "IsFirstEnterCustomer_Index";

constexpr int kMaxResidueSeedTime = 20;
constexpr int kMaxWatchAdTime = 10;
constexpr int kShopSize = 6;
// Hours, minutes, seconds: an offer lasts five minutes.
constexpr eng::TimeSpan kShopLifetime(0, 5, 0);

// The holder is a function-local static, so it is built on first use and does not depend on the
// start-up order of other globals. Inst and ResetForTests share it.
std::unique_ptr<PlayerInfo>& Slot() {
  static std::unique_ptr<PlayerInfo> inst;
  return inst;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  // The limit is moved to the other side of the comparison so that the check itself cannot
  // overflow. With a balance 5 below the maximum and a gain of 10, the result is the maximum.
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
  return a + b;
}

}  // namespace

PlayerInfo& PlayerInfo::Inst() {
  auto& inst = Slot();
  // make_unique needs a public constructor; the private Token type with its explicit constructor
  // keeps other code from building a second profile.
  if (!inst) inst = std::make_unique<PlayerInfo>(Token{});
  return *inst;
}

// References obtained from Inst() dangle after this, and the subscribers go with the instance
// because the callback lists are its members.
void PlayerInfo::ResetForTests() { Slot().reset(); }

PlayerInfo::PlayerInfo(Token) {
  using eng::Prefs;
  coin_ = SPrefs::GetLong(kCoin, kStartCoin);
  money_ = SPrefs::GetLong(kMoney, kStartMoney);
  playerName_ = Prefs::GetString(kPlayerName, kDefaultName);
  // The key's presence decides, not the text, so a player who picks the default name still counts
  // as having chosen one.
  nameChosen_ = Prefs::HasKey(kPlayerName);
  levelIndex_ = Prefs::GetInt(kLevelIndex, 0);
  gainCoinTime_ = Prefs::GetInt(kGainCoinTime, 0);
  gainSpeedTime_ = Prefs::GetInt(kGainSpeedTime, 0);
  customerTime_ = Prefs::GetInt(kCustomerTime, 0);
  vipPrivilegeType_ = Prefs::GetInt(kVipPrivilegeType, 0);
  vipPrivilegeTime_ = SPrefs::GetDateTime(kVipPrivilegeTime, eng::DateTime::MinValue());
  seedTime_ = Prefs::GetInt(kSeedTime, 0);
  // A profile with no stored charges starts with the full 20.
  residueSeedTime_ = Prefs::GetInt(kResidueSeedTime, kMaxResidueSeedTime);
  watchAdTime_ = Prefs::GetInt(kWatchAdTime, 0);
  achievementScore_ = Prefs::GetInt(kAchievementScore, 10);
  achievementRank_ = Prefs::GetInt(kAchievementRank, 0);
  isOpenAchievement_ = SPrefs::GetBool(kIsOpenAchievement, false);
  // Without the key, bornTime_ keeps its default-constructed value.
  if (Prefs::HasKey(kBorn)) bornTime_ = SPrefs::GetDateTime(kBorn, eng::DateTime::MinValue());
  hasAgreement_ = SPrefs::GetBool(kHasAgreement, false);
  isFirstEnterCaiDi_ = SPrefs::GetBool(kIsFirstEnterCaiDi, true);
  isFirstEnterCustomer_ = SPrefs::GetBool(kIsFirstEnterCustomer, true);
  isShowRed_ = SPrefs::GetBool(kIsShowShopRed, true);
  caishenCollectTimes_ = Prefs::GetInt(kCaishenCollect, 0);
  // The speed boost is written back and the profile flushed once loaded.
  Prefs::SetInt(kGainSpeedTime, gainSpeedTime_);
  Prefs::Save();
}

// Writes the balance exactly as given, with no check against the old one. CoinAction receives the
// new balance, not the difference.
void PlayerInfo::SetCoin(int64_t value) {
  coin_ = value;
  SPrefs::SetLong(kCoin, value);
  CoinAction.Invoke(Currency::Coin, value);
}

void PlayerInfo::SetMoney(int64_t value) {
  money_ = value;
  SPrefs::SetLong(kMoney, value);
  CoinAction.Invoke(Currency::Money, value);
}

void PlayerInfo::SetPlayerName(const std::string& value) {
  playerName_ = value;
  // Set before NameAction runs, so a subscriber that asks HasChosenName() already gets true.
  nameChosen_ = true;
  eng::Prefs::SetString(kPlayerName, value);
  NameAction.Invoke(playerName_);
}

void PlayerInfo::SetLevelIndex(int value) {
  levelIndex_ = value;
  eng::Prefs::SetInt(kLevelIndex, value);
}

void PlayerInfo::SetGainCoinTime(int value) {
  gainCoinTime_ = value;
  eng::Prefs::SetInt(kGainCoinTime, value);
  // Flushed at once, unlike the balance setters, which leave the flush to a later Save.
  eng::Prefs::Save();
}

void PlayerInfo::SetGainSpeedTime(int value) {
  gainSpeedTime_ = value;
  eng::Prefs::SetInt(kGainSpeedTime, value);
  eng::Prefs::Save();
}

void PlayerInfo::SetCustomerTime(int value) {
  customerTime_ = value;
  eng::Prefs::SetInt(kCustomerTime, value);
  eng::Prefs::Save();
}

void PlayerInfo::SetVipPrivilegeType(int value) {
  vipPrivilegeType_ = value;
  eng::Prefs::SetInt(kVipPrivilegeType, value);
  eng::Prefs::Save();
}

void PlayerInfo::SetVipPrivilegeTime(eng::DateTime value) {
  vipPrivilegeTime_ = value;
  SPrefs::SetDateTime(kVipPrivilegeTime, value);
  eng::Prefs::Save();
}

void PlayerInfo::SetSeedTime(int value) {
  seedTime_ = value;
  eng::Prefs::SetInt(kSeedTime, value);
  SeedTimeAction.Invoke(value);
}

void PlayerInfo::SetResidueSeedTime(int value) {
  // Only the upper end is limited: 25 becomes 20. The store and the subscribers both get the
  // limited value, not the argument.
  residueSeedTime_ = value > kMaxResidueSeedTime ? kMaxResidueSeedTime : value;
  eng::Prefs::SetInt(kResidueSeedTime, residueSeedTime_);
  ResidueSeedTimeAction.Invoke(residueSeedTime_);
}

void PlayerInfo::SetWatchAdTime(int value) {
  watchAdTime_ = value > kMaxWatchAdTime ? kMaxWatchAdTime : value;
  eng::Prefs::SetInt(kWatchAdTime, watchAdTime_);
}

void PlayerInfo::SetAchievementScore(int value) {
  achievementScore_ = value;
  eng::Prefs::SetInt(kAchievementScore, value);
}

void PlayerInfo::SetAchievementRank(int value) {
  achievementRank_ = value;
  eng::Prefs::SetInt(kAchievementRank, value);
}

void PlayerInfo::SetIsOpenAchievement(bool value) {
  isOpenAchievement_ = value;
  SPrefs::SetBool(kIsOpenAchievement, value);
}

void PlayerInfo::SetBornTime(eng::DateTime value) {
  bornTime_ = value;
  SPrefs::SetDateTime(kBorn, value);
}

void PlayerInfo::SetHasAgreement(bool value) {
  hasAgreement_ = value;
  SPrefs::SetBool(kHasAgreement, value);
}

void PlayerInfo::SetIsFirstEnterCaiDi(bool value) {
  isFirstEnterCaiDi_ = value;
  SPrefs::SetBool(kIsFirstEnterCaiDi, value);
}

void PlayerInfo::SetIsFirstEnterCustomer(bool value) {
  isFirstEnterCustomer_ = value;
  SPrefs::SetBool(kIsFirstEnterCustomer, value);
}

// Writing this key also marks that an offer exists, since GetShop tests for it before reading the
// stored items.
void PlayerInfo::SetShopUpdateTime(eng::DateTime value) {
  shopUpdateTime_ = value;
  SPrefs::SetDateTime(kShopUpdate, value);
}

void PlayerInfo::SetIsShowRed(bool value) {
  isShowRed_ = value;
  SPrefs::SetBool(kIsShowShopRed, value);
}

void PlayerInfo::SetCaishenCollectTimes(int value) {
  caishenCollectTimes_ = value;
  eng::Prefs::SetInt(kCaishenCollect, value);
}

// Stricter than CoinDeal about the currency: a value other than Coin or Money is refused here,
// while CoinDeal treats it as Money.
bool PlayerInfo::IsEnough(int64_t del, Currency currency) const {
  if (currency == Currency::Coin) return coin_ >= del;
  if (currency == Currency::Money) return money_ >= del;
  return false;
}

bool PlayerInfo::CoinDeal(int64_t deal, Currency currency) {
  // Reduced to one of two values up front, so the balance read, the setter, the statistics and the
  // callback all agree on the currency.
  const Currency which = currency == Currency::Coin ? Currency::Coin : Currency::Money;
  const int64_t balance = Balance(which);
  if (deal < 0) {
    // The most negative deal has no positive counterpart; no balance covers it anyway.
    if (deal == std::numeric_limits<int64_t>::min() || balance < -deal) return false;
    // The balance covers the amount at this point, so the sum cannot drop below zero: 500 with a
    // deal of -200 leaves 300, while -600 has already returned false. Spendings reach CoinAction
    // through the setter but not the statistics or AddCurrencyAction.
    which == Currency::Coin ? SetCoin(balance + deal) : SetMoney(balance + deal);
    return true;
  }
  const int64_t next = SaturatingAdd(balance, deal);
  which == Currency::Coin ? SetCoin(next) : SetMoney(next);
  // Runs after the setter, so AddCurrencyAction subscribers see the new balance. Both calls get
  // the full deal even if the balance stopped at the maximum. A deal of 0 leaves the statistics
  // unchanged but still reaches the subscribers.
  PlayStats::Earned(deal, which);
  AddCurrencyAction.Invoke(deal, which);
  return true;
}

eng::TimeSpan PlayerInfo::PrivilegeTimeUpdate() const { return eng::DateTime::Now() - vipPrivilegeTime_; }

eng::TimeSpan PlayerInfo::GetAchievementTime() {
  // The first call stamps the start and returns a span close to zero. The flush keeps that start
  // across restarts, so later calls measure from the same moment.
  if (!eng::Prefs::HasKey(kAchievementTime)) {
    SPrefs::SetDateTime(kAchievementTime, eng::DateTime::Now());
    eng::Prefs::Save();
  }
  return eng::DateTime::Now() - SPrefs::GetDateTime(kAchievementTime, eng::DateTime::Now());
}

std::vector<std::string> PlayerInfo::GetShop() {
  const eng::DateTime now = eng::DateTime::Now();
  // An offer already in memory is used first, then a stored one, and a new one is rolled if
  // neither exists. An offer rolled at 10:00:00 is still returned at 10:04:59 and replaced at
  // 10:05:00.
  if (!shop_.empty()) {
    if (now - shopUpdateTime_ >= kShopLifetime) UpdateShopItem();
    return shop_;
  }
  if (eng::Prefs::HasKey(kShopUpdate)) {
    // The stamp is loaded before the items because it decides whether they are still worth
    // reading.
    shopUpdateTime_ = SPrefs::GetDateTime(kShopUpdate, eng::DateTime::MinValue());
    if (now - shopUpdateTime_ >= kShopLifetime) {
      UpdateShopItem();
    } else {
      // An empty stored offer splits into one empty id, which names no dish: drop those
      // and roll again if nothing is left.
      shop_.clear();
      for (auto& id : SPrefs::GetStringArray(kShopItem, "", ','))
        if (!id.empty()) shop_.push_back(std::move(id));
      if (shop_.empty()) UpdateShopItem();
    }
    return shop_;
  }
  UpdateShopItem();
  return shop_;
}

void PlayerInfo::UpdateShopItem() {
  // The hook has to be installed before the first GetShop for an offer to appear. Without it the
  // offer stays empty, and an empty offer is rolled again on the next GetShop whatever its age.
  if (RandomDishHook) {
    shop_ = RandomDishHook(kShopSize);
  } else {
    eng::Log::Error("PlayerInfo: no dish source for the recipe shop");
    shop_.clear();
  }
  // GetShop splits the stored text at the same comma, so the two separators must change together.
  SPrefs::SetStringArray(kShopItem, shop_, ',');
  // Restarts the five minutes, also when the roll was requested before the old offer ran out.
  SetShopUpdateTime(eng::DateTime::Now());
}
