/*
 * Checks that the player profile loads its starting values, writes its properties to the store
 * under fixed keys, guards both balances and keeps a timed shop offer. The fixture installs an
 * in-memory store that counts flushes, resets the profile singleton and plugs in a dish source
 * whose ids name the roll they came from. A restart is imitated by dropping the singleton while
 * the store stays, so what the next instance reports must have come from storage. Time comes from
 * a fake clock that stands still until a test advances it, which makes time spans and stored
 * stamps exactly comparable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"

namespace {

using eng::DateTime;
using eng::Prefs;
using eng::TimeSpan;

// The memory store, counting flushes.
class CountingBackend final : public eng::PrefBackend {
 public:
  // The counter belongs to the fixture and has to outlive this backend, which holds only a pointer
  // to it.
  explicit CountingBackend(int* flushes) : flushes_(flushes) {}
  bool HasKey(const std::string& k) const override { return mem_.HasKey(k); }
  int32_t GetInt(const std::string& k, int32_t d) const override { return mem_.GetInt(k, d); }
  void SetInt(const std::string& k, int32_t v) override { mem_.SetInt(k, v); }
  std::string GetString(const std::string& k, const std::string& d) const override {
    return mem_.GetString(k, d);
  }
  void SetString(const std::string& k, const std::string& v) override { mem_.SetString(k, v); }
  // There is nothing to write out, so the call just counts itself and reports success. Tests learn
  // from the counter whether a setter asked for a flush.
  bool Flush() override {
    ++*flushes_;
    return true;
  }

 private:
  eng::MemoryPrefBackend mem_;
  int* flushes_;
};

class PlayerInfoTest : public ::testing::Test {
 protected:
  // The store goes in before the profile is reset, so that the next instance loads from the empty
  // counting store and its own flush is counted too.
  void SetUp() override {
    Prefs::Install(std::make_unique<CountingBackend>(&flushes));
    PlayerInfo::ResetForTests();
    // Each roll offers six fresh ids: "r<roll>_<slot>".
    PlayerInfo::RandomDishHook = [this](int count) {
      // The counter tells a reused offer from a new one: asked for six ids, the first roll gives
      // r1_0 to r1_5 and the second r2_0 to r2_5, so two rolls never share an id.
      ++rolls;
      std::vector<std::string> ids;
      for (int i = 0; i < count; ++i) ids.push_back("r" + std::to_string(rolls) + "_" + std::to_string(i));
      return ids;
    };
  }
  void TearDown() override {
    // The hook is static and its lambda holds this fixture's pointer. Left in place, it would
    // point to a destroyed fixture once the test ends.
    PlayerInfo::RandomDishHook = nullptr;
    PlayerInfo::ResetForTests();
    Prefs::ResetForTests();
  }
  // A new instance loading from the same store, as at the next start.
  PlayerInfo& Reload() {
    // Subscribers added to the previous instance are not carried over, and references to it should
    // be treated as stale. Go on with the returned reference or call Inst() again.
    PlayerInfo::ResetForTests();
    return PlayerInfo::Inst();
  }

  eng::ScopedFakeClock clock{DateTime(2026, 3, 1, 9, 0, 0)};
  // Includes the flush made while the profile loads, so tests that judge a single call compare the
  // count before and after it.
  int flushes = 0;
  int rolls = 0;
};

TEST_F(PlayerInfoTest, FreshProfileHasTheStartingValues) {
  PlayerInfo& p = PlayerInfo::Inst();
  EXPECT_EQ(p.Coin(), 2000);
  EXPECT_EQ(p.Money(), 100);
  EXPECT_EQ(p.PlayerName(), "福来食坊");
  EXPECT_EQ(p.AchievementScore(), 10);
  EXPECT_EQ(p.ResidueSeedTime(), 20);
  EXPECT_EQ(p.LevelIndex(), 0);
  EXPECT_EQ(p.GainSpeedTime(), 0);
  EXPECT_EQ(p.VipPrivilegeTime(), DateTime::MinValue());
  EXPECT_EQ(p.BornTime(), DateTime::MinValue());
  EXPECT_TRUE(p.IsShowRed());
  EXPECT_TRUE(p.IsFirstEnterCaiDi());
  EXPECT_TRUE(p.IsFirstEnterCustomer());
  EXPECT_FALSE(p.HasAgreement());
  EXPECT_FALSE(p.IsOpenAchievement());
  // Loading writes the speed boost back and flushes; the balances are not written.
  EXPECT_TRUE(Prefs::HasKey("G_Gain_Speed_Time_Index"));
  EXPECT_FALSE(Prefs::HasKey("G_Coin_Index"));
  EXPECT_EQ(flushes, 1);
}

TEST_F(PlayerInfoTest, EveryPropertyPersistsUnderItsKeyInItsForm) {
  PlayerInfo& p = PlayerInfo::Inst();
  const DateTime t1(2026, 2, 1, 8, 30, 0), t2(2025, 12, 24), t3(2026, 3, 1, 8, 58, 0);
  // The coin value does not fit in 32 bits, and the negative ticket balance below shows that the
  // setter itself does not clamp at zero. The charge and ad counts are kept below their caps of 20
  // and 10, so they are stored unchanged.
  p.SetCoin(12'345'678'901);
  p.SetMoney(-3);
  p.SetPlayerName("Canteen");
  p.SetLevelIndex(4);
  p.SetGainCoinTime(600);
  p.SetGainSpeedTime(300);
  p.SetCustomerTime(120);
  p.SetVipPrivilegeType(2);
  p.SetVipPrivilegeTime(t1);
  p.SetSeedTime(29);
  p.SetResidueSeedTime(7);
  p.SetWatchAdTime(4);
  p.SetAchievementScore(55);
  p.SetAchievementRank(3);
  p.SetIsOpenAchievement(true);
  p.SetBornTime(t2);
  p.SetHasAgreement(true);
  p.SetIsFirstEnterCaiDi(false);
  p.SetIsFirstEnterCustomer(false);
  p.SetShopUpdateTime(t3);
  p.SetIsShowRed(false);
  p.SetCaishenCollectTimes(49);

  // The stored forms other parts of the game and older saves rely on.
  EXPECT_EQ(Prefs::GetString("G_Coin_Index"), "12345678901");
  EXPECT_EQ(Prefs::GetString("G_Money_Index"), "-3");
  EXPECT_EQ(Prefs::GetString("G_PlayerName"), "Canteen");
  EXPECT_EQ(Prefs::GetString("Vip_Privilege_Time_Index"), std::to_string(t1.Ticks()));
  EXPECT_EQ(Prefs::GetString("born"), std::to_string(t2.Ticks()));
  EXPECT_EQ(Prefs::GetString("ShopUpdate"), std::to_string(t3.Ticks()));
  struct IntKey {
    const char* key;
    int value;
  };
  const IntKey ints[] = {
      {"G_Level_Max_Index", 4},       {"G_Gain_Coin_Time_Index", 600},   {"G_Gain_Speed_Time_Index", 300},
      {"CustomerTime_Index", 120},    {"Vip_Privilege_Type_Index", 2},   {"SeedTime_Index", 29},
      {"ResidueSeedTime_Index", 7},   {"WatchAdTime_Index", 4},          {"AchievementScore_Index", 55},
      {"AchievementRank_Index", 3},   {"IsOpenAchievement_Index", 1},    {"G_hasAgreement", 1},
      {"IsFirstEnterCaiDi_Index", 0}, {"IsFirstEnterCustomer_Index", 0}, {"IsShowShopRed", 0},
      {"caishenCollect", 49}};
  // The fallback -999 matches none of the expected values. With a fallback of 0, a flag that was
  // never written would pass as a stored false.
  for (const IntKey& k : ints) EXPECT_EQ(Prefs::GetInt(k.key, -999), k.value) << k.key;

  // The setters' values could still be sitting in the old instance's memory, so only a newly
  // loaded one proves that each key is read back into the right property.
  PlayerInfo& q = Reload();
  EXPECT_EQ(q.Coin(), 12'345'678'901);
  EXPECT_EQ(q.Money(), -3);
  EXPECT_EQ(q.PlayerName(), "Canteen");
  EXPECT_EQ(q.LevelIndex(), 4);
  EXPECT_EQ(q.GainCoinTime(), 600);
  EXPECT_EQ(q.GainSpeedTime(), 300);
  EXPECT_EQ(q.CustomerTime(), 120);
  EXPECT_EQ(q.VipPrivilegeType(), 2);
  EXPECT_EQ(q.VipPrivilegeTime(), t1);
  EXPECT_EQ(q.SeedTime(), 29);
  EXPECT_EQ(q.ResidueSeedTime(), 7);
  EXPECT_EQ(q.WatchAdTime(), 4);
  EXPECT_EQ(q.AchievementScore(), 55);
  EXPECT_EQ(q.AchievementRank(), 3);
  EXPECT_TRUE(q.IsOpenAchievement());
  EXPECT_EQ(q.BornTime(), t2);
  EXPECT_TRUE(q.HasAgreement());
  EXPECT_FALSE(q.IsFirstEnterCaiDi());
  EXPECT_FALSE(q.IsFirstEnterCustomer());
  EXPECT_FALSE(q.IsShowRed());
  EXPECT_EQ(q.CaishenCollectTimes(), 49);
}

TEST_F(PlayerInfoTest, BoostAndPrivilegeWritesAreFlushedOthersAreNot) {
  PlayerInfo& p = PlayerInfo::Inst();
  struct Case {
    const char* name;
    std::function<void()> write;
    bool flushed;
  };
  const Case cases[] = {
      {"GainCoinTime", [&] { p.SetGainCoinTime(10); }, true},
      {"GainSpeedTime", [&] { p.SetGainSpeedTime(10); }, true},
      {"CustomerTime", [&] { p.SetCustomerTime(10); }, true},
      {"VipPrivilegeType", [&] { p.SetVipPrivilegeType(1); }, true},
      {"VipPrivilegeTime", [&] { p.SetVipPrivilegeTime(DateTime::Now()); }, true},
      {"Coin", [&] { p.SetCoin(1); }, false},
      {"SeedTime", [&] { p.SetSeedTime(1); }, false},
      {"PlayerName", [&] { p.SetPlayerName("x"); }, false},
  };
  for (const Case& c : cases) {
    // The count already holds the flush from loading and those of earlier cases, so only the
    // difference belongs to this write.
    const int before = flushes;
    c.write();
    EXPECT_EQ(flushes - before, c.flushed ? 1 : 0) << c.name;
  }
}

TEST_F(PlayerInfoTest, DamagedBalanceTextReadsAsTheDefaultWithAWarning) {
  // Both texts must be in place before the first Inst(), because the balances are read while the
  // profile loads. "12x" starts with digits but is rejected as a whole rather than read as 12, and
  // the damage does not spread to the other balance.
  Prefs::SetString("G_Coin_Index", "12x");
  Prefs::SetString("G_Money_Index", "777");
  eng::LogCapture log;
  PlayerInfo& p = PlayerInfo::Inst();
  EXPECT_EQ(p.Coin(), 2000);
  EXPECT_EQ(p.Money(), 777);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"G_Coin_Index\""));
}

TEST_F(PlayerInfoTest, CapsOnChargesAndAdCounter) {
  PlayerInfo& p = PlayerInfo::Inst();
  std::vector<int> told;
  p.ResidueSeedTimeAction.Add([&](int v) { told.push_back(v); });
  p.SetWatchAdTime(15);
  EXPECT_EQ(p.WatchAdTime(), 10);
  EXPECT_EQ(Prefs::GetInt("WatchAdTime_Index"), 10);
  p.SetResidueSeedTime(25);
  EXPECT_EQ(p.ResidueSeedTime(), 20);
  EXPECT_EQ(Prefs::GetInt("ResidueSeedTime_Index"), 20);
  p.SetResidueSeedTime(19);
  // Subscribers get the capped value, not the requested one: 25 arrives as 20. They are told even
  // though the fresh profile already stood at 20, so an unchanged value does not silence the call.
  EXPECT_EQ(told, (std::vector<int>{20, 19}));
}

TEST_F(PlayerInfoTest, CoinDealSpendsOnlyWhatTheBalanceCovers) {
  struct Case {
    const char* name;
    int64_t balance;
    int64_t deal;
    Currency currency;
    bool ok;
    int64_t after;
    bool added;  // AddCurrencyAction called
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // A deal of zero counts as a gain and is announced. In the saturating case, kMax - 1 plus 10
  // would overflow, so the balance stops at kMax. The most negative deal has no positive
  // counterpart in 64 bits, so its size can't be found by negation; it is also one more than the
  // largest balance can cover, and is refused.
  const Case cases[] = {
      {"spend all", 500, -500, Currency::Coin, true, 0, false},
      {"one short", 499, -500, Currency::Coin, false, 499, false},
      {"zero gain", 100, 0, Currency::Money, true, 100, true},
      {"gain", 100, 250, Currency::Coin, true, 350, true},
      {"other currency value means food tickets", 30, -20, static_cast<Currency>(7), true, 10, false},
      {"gain saturates", kMax - 1, 10, Currency::Coin, true, kMax, true},
      {"most negative deal", kMax, std::numeric_limits<int64_t>::min(), Currency::Coin, false, kMax, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new instance for each case leaves the previous subscribers behind. They capture vectors
    // local to one pass of the loop and must not be called in the next.
    PlayerInfo& p = Reload();
    const bool coin = c.currency == Currency::Coin;
    // The balance is set before anyone subscribes, so this write does not show up among the
    // recorded calls.
    coin ? p.SetCoin(c.balance) : p.SetMoney(c.balance);
    std::vector<std::pair<Currency, int64_t>> balances;
    std::vector<std::pair<int64_t, Currency>> added;
    p.CoinAction.Add([&](Currency cur, int64_t v) { balances.emplace_back(cur, v); });
    p.AddCurrencyAction.Add([&](int64_t amount, Currency cur) { added.emplace_back(amount, cur); });

    EXPECT_EQ(p.CoinDeal(c.deal, c.currency), c.ok);
    // An unknown currency such as 7 is reported to subscribers as Money, not as the raw value that
    // was passed in.
    const Currency which = coin ? Currency::Coin : Currency::Money;
    EXPECT_EQ(p.Balance(which), c.after);
    // Checked for refused deals as well: the store must still hold the balance set up above.
    EXPECT_EQ(SPrefs::GetLong(coin ? "G_Coin_Index" : "G_Money_Index"), c.after);
    EXPECT_EQ(balances.size(), c.ok ? 1u : 0u);
    if (c.ok) {
      EXPECT_EQ(balances[0], std::make_pair(which, c.after));
    }
    // A fatal check, because added[0] below would read past the end of an empty vector.
    ASSERT_EQ(added.size(), c.added ? 1u : 0u);
    if (c.added) {
      // The announced amount is the deal as requested. In the saturating case subscribers hear 10
      // although the balance grew by only 1.
      EXPECT_EQ(added[0], std::make_pair(c.deal, which));
    }
  }
  // The integer currency form: 0 is coins, anything else food tickets.
  PlayerInfo& p = Reload();
  p.SetCoin(2000);
  p.SetMoney(100);
  EXPECT_TRUE(p.CoinDeal(-5, 3));
  EXPECT_EQ(p.Money(), 95);
  EXPECT_EQ(p.Coin(), 2000);
}

TEST_F(PlayerInfoTest, IsEnoughComparesTheRightBalance) {
  PlayerInfo& p = PlayerInfo::Inst();
  // A balance equal to the price is enough; one more is not.
  EXPECT_TRUE(p.IsEnough(2000, Currency::Coin));
  EXPECT_FALSE(p.IsEnough(2001, Currency::Coin));
  EXPECT_TRUE(p.IsEnough(100, Currency::Money));
  EXPECT_FALSE(p.IsEnough(101, Currency::Money));
  // This differs from CoinDeal, which takes unknown currencies as food tickets: here an unknown
  // currency is never enough, even for a price of 0.
  EXPECT_FALSE(p.IsEnough(0, static_cast<Currency>(2)));
}

TEST_F(PlayerInfoTest, SubscribersAreToldAfterStoringAndCanLeaveAnyTime) {
  PlayerInfo& p = PlayerInfo::Inst();
  std::vector<std::string> log;
  int selfRemoving = 0;
  // The handle is known only once Add returns, so the lambda captures the variable by reference
  // and reads it when called.
  selfRemoving = p.CoinAction.Add([&](Currency, int64_t v) {
    log.push_back("once " + std::to_string(v));
    p.CoinAction.Remove(selfRemoving);
  });
  const int stays = p.CoinAction.Add([&](Currency, int64_t v) {
    EXPECT_EQ(SPrefs::GetLong("G_Coin_Index"), v);  // persisted before anyone is told
    log.push_back("stays " + std::to_string(v));
    // The test on 10 ends the recursion: the nested call arrives with 11 and writes nothing more.
    if (v == 10) p.SetCoin(11);  // a subscriber writing again re-enters
  });
  p.SetCoin(10);
  // The first subscriber hears 10 and leaves. The second hears 10 and writes 11, and that nested
  // round reaches only itself, because the removal already holds while the outer round is still
  // running.
  EXPECT_EQ(log, (std::vector<std::string>{"once 10", "stays 10", "stays 11"}));
  EXPECT_EQ(p.Coin(), 11);

  p.CoinAction.Remove(stays);
  p.CoinAction.Remove(stays);  // twice is harmless
  p.SetCoin(12);
  EXPECT_EQ(log.size(), 3u);

  std::string name;
  const int h = p.NameAction.Add([&](const std::string& n) { name = n; });
  p.SetPlayerName("Noodle Bar");
  EXPECT_EQ(name, "Noodle Bar");
  p.NameAction.Remove(h);
  p.SetPlayerName("Other");
  EXPECT_EQ(name, "Noodle Bar");

  // One subscriber removing a later one during a call: the later one is not called.
  int second = 0, calls = 0;
  // The handle is still 0 when this lambda is made. It is captured by reference and filled in by
  // the next line, before any call happens.
  p.SeedTimeAction.Add([&](int) { p.SeedTimeAction.Remove(second); });
  second = p.SeedTimeAction.Add([&](int) { ++calls; });
  p.SetSeedTime(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(PlayerInfoTest, ShopOfferLastsFiveMinutes) {
  PlayerInfo& p = PlayerInfo::Inst();
  const std::vector<std::string> first = p.GetShop();
  ASSERT_EQ(first.size(), 6u);
  // The offer is stored as one comma-joined text together with the time of the roll; a restart
  // needs both to decide whether the offer still holds.
  EXPECT_EQ(SPrefs::GetStringArray("ShopItem", "", ','), first);
  EXPECT_EQ(SPrefs::GetDateTime("ShopUpdate"), DateTime::Now());

  clock.clock.Advance(TimeSpan(0, 4, 0));
  EXPECT_EQ(p.GetShop(), first);
  // A restart within the five minutes loads the stored offer instead of rolling.
  EXPECT_EQ(Reload().GetShop(), first);
  EXPECT_EQ(rolls, 1);

  clock.clock.Advance(TimeSpan(0, 1, 0));
  // The offer was rolled at 9:00 and it is now 9:05, so an age of exactly five minutes already
  // counts as expired. The profile is fetched again because Reload() replaced the instance behind
  // p.
  const std::vector<std::string> second = PlayerInfo::Inst().GetShop();
  EXPECT_EQ(rolls, 2);
  EXPECT_NE(second, first);
  EXPECT_EQ(PlayerInfo::Inst().ShopUpdateTime(), DateTime::Now());

  // After a restart past the five minutes the offer is rolled again.
  clock.clock.Advance(TimeSpan(0, 5, 1));
  EXPECT_NE(Reload().GetShop(), second);
  EXPECT_EQ(rolls, 3);

  // UpdateShopItem rolls at once.
  PlayerInfo::Inst().UpdateShopItem();
  // The clock has not moved since the third roll, so the age of the offer plays no part here.
  EXPECT_EQ(rolls, 4);
}

TEST_F(PlayerInfoTest, ShopWithoutDishesNeverOffersAnEmptyId) {
  PlayerInfo::RandomDishHook = nullptr;
  eng::LogCapture log;
  PlayerInfo& p = PlayerInfo::Inst();
  EXPECT_TRUE(p.GetShop().empty());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no dish source"));
  // The stored empty offer would split into one empty id; a restart must not show it.
  EXPECT_TRUE(Reload().GetShop().empty());
}

TEST_F(PlayerInfoTest, AchievementTimeIsStampedOnFirstUse) {
  PlayerInfo& p = PlayerInfo::Inst();
  const int before = flushes;
  // With no stamp stored, the first call saves the current time, flushes it and answers zero.
  // Later calls measure from that stamp, also after a restart.
  EXPECT_EQ(p.GetAchievementTime(), TimeSpan());
  EXPECT_EQ(flushes, before + 1);
  EXPECT_EQ(SPrefs::GetDateTime("Home_Achievement_Time_Index"), DateTime::Now());
  clock.clock.Advance(TimeSpan(3, 1, 0, 0));
  EXPECT_EQ(Reload().GetAchievementTime(), TimeSpan(3, 1, 0, 0));
}

TEST_F(PlayerInfoTest, PrivilegeTimeCountsFromItsStart) {
  PlayerInfo& p = PlayerInfo::Inst();
  p.SetVipPrivilegeTime(DateTime::Now().AddHours(-2));
  // The result is the time elapsed since the start, not the time left: started at 7:00 and asked
  // at 9:00, it gives two hours.
  EXPECT_EQ(p.PrivilegeTimeUpdate(), TimeSpan(2, 0, 0));
}

}  // namespace
