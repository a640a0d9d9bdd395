// Balance checks on the shipped economy tables: a new restaurant can open and grow, every
// star level can be reached with what is for sale by then, and no effect or price can push
// a timer or a bill the wrong way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/content/ContentTables.h"

namespace content {
namespace {

// Runs every balance check once per language folder. Before each test the fixture loads that
// folder's tables afresh into t, and a failed ASSERT in SetUp keeps the test body from running on
// empty restaurant, dish, slot or staff tables. The checks then compare rows of t with one
// another, or with the totals that StartScores, MaxScores and StartIncomePerMinute work out from
// the same tables. EXPECT lets one run list many bad rows, while ASSERT stands where going on
// would divide by zero, index out of range or dereference an end iterator.
class Economy : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    t = Tables::Load(GetParam());
    ASSERT_FALSE(t.restaurant.empty());
    ASSERT_FALSE(t.dish.empty());
    ASSERT_FALSE(t.slots.empty());
    ASSERT_FALSE(t.staff.empty());
  }
  // Linear search that returns a pointer into t.dish, or nullptr for an unknown id, so callers
  // test it before use. The pointer holds only while t.dish is left unchanged.
  const Json* Dish(const std::string& id) const {
    for (const Json& d : t.dish)
      if (d.at("id") == id) return &d;
    return nullptr;
  }
  Tables t;
};

TEST_P(Economy, NewRestaurantCanServeFromTheStart) {
  for (const std::string& id : kStartMenu) EXPECT_NE(Dish(id), nullptr) << id;
  // This id is not in kStartMenu, so the loop above does not cover it.
  EXPECT_NE(Dish("my_dzxlp"), nullptr);

  // Guests' extra portions go to an owned drink or staple: the starting menu needs both.
  bool drink = false, staple = false;
  for (const std::string& id : kStartMenu) {
    const Json* d = Dish(id);
    // A missing dish has already been reported by the first loop; skipping it here avoids a null
    // dereference.
    if (d == nullptr) continue;
    drink = drink || d->at("dishSystem") == kDrinks;
    staple = staple || d->at("dishSystem") == kStaples;
  }
  EXPECT_TRUE(drink);
  EXPECT_TRUE(staple);

  int tables = 0, benches = 0;
  for (const Json& slot : t.slots) {
    const auto it = t.decoById.find(slot.at("decorationes")[0].get<std::string>());
    // A slot counts as furnished from the start only if its first candidate is known and costs 0.
    // A free item further down the list does not count.
    const bool freeFirst = it != t.decoById.end() && it->second.at("price") == 0;
    tables += IsDiningTable(slot) && freeFirst;
    benches += IsBench(slot) && freeFirst;
  }
  EXPECT_GE(tables, 2);
  EXPECT_GE(benches, 1);

  const Scores start = StartScores(t);
  // Row 0 is the level a new profile starts on, so its demands must be met by the starting scores
  // alone.
  const Json& first = t.restaurant.at(0);
  EXPECT_LE(first.at("facilityScore").get<int>(), start.facility);
  EXPECT_LE(first.at("serveScore").get<int>(), start.serve);
  EXPECT_LE(first.at("foodScore").get<int>(), start.food);
}

TEST_P(Economy, FirstWaiterAndFirstUpgradeWithinTheFirstMinutes) {
  const double income = StartIncomePerMinute(t);
  ASSERT_GT(income, 0.0);
  // Minutes of income needed beyond the starting coins. At 100 coins a minute a price of 2500
  // takes (2500 - 2000) / 100 = 5 minutes, and a price up to 2000 takes 0. The division relies on
  // the income check above.
  const auto minutesFor = [&](int price) { return std::max(0.0, (price - kStartCoins) / income); };

  int waiter = std::numeric_limits<int>::max();
  for (const Json& s : t.staff)
    if (s.at("type") == "Waiter" && s.at("getType") == 0) waiter = std::min(waiter, s.at("price").get<int>());
  ASSERT_NE(waiter, std::numeric_limits<int>::max()) << "no waiter for hire";
  EXPECT_LE(minutesFor(waiter), 5.0) << "first waiter costs " << waiter << ", income " << income << "/min";

  // Entry 1 of upgradePrice is the first paid step, as entry 0 belongs to the level a dish starts
  // at and must be 0.
  int upgrade = std::numeric_limits<int>::max();
  for (const std::string& id : kStartMenu)
    if (const Json* d = Dish(id)) upgrade = std::min(upgrade, d->at("upgradePrice")[1].get<int>());
  EXPECT_LE(minutesFor(upgrade), 5.0) << "cheapest dish upgrade costs " << upgrade;

  // Reaching the second star level only needs what the first minutes can pay for.
  const Json& next = t.restaurant.at(1);
  const Scores start = StartScores(t);
  EXPECT_LE(next.at("facilityScore").get<int>(), start.facility);
  EXPECT_LE(next.at("foodScore").get<int>(), start.food);
  // Serving is the one score that may need a purchase here. A single hire must cover the whole
  // demand, since scores of several staff are not added up. If nobody qualifies, the maximum int
  // stays in place and turns into an enormous waiting time.
  int cheapestServe = std::numeric_limits<int>::max();
  for (const Json& s : t.staff)
    if (s.at("getType") == 0 && s.at("score").get<int>() >= next.at("serveScore").get<int>())
      cheapestServe = std::min(cheapestServe, s.at("price").get<int>());
  EXPECT_LE(minutesFor(cheapestServe), 5.0);
}

TEST_P(Economy, EveryLevelCanBeReachedWithWhatIsForSaleByThen) {
  const int rows = static_cast<int>(t.restaurant.size());
  ASSERT_GE(rows, 20);
  // Compares neighbouring rows, so the last row appears only as next: 20 rows give 19 pairs.
  for (int k = 0; k + 1 < rows; ++k) {
    const Json& now = t.restaurant[k];
    const Json& next = t.restaurant[k + 1];
    SCOPED_TRACE("from level " + std::to_string(now.at("level").get<int>()));
    EXPECT_EQ(next.at("level").get<int>(), now.at("level").get<int>() + 1);
    // The limit is taken at the current level, not the next one, because the player has to earn
    // the next level with what is on sale before it. The argument is the level number from the
    // row, not the index k.
    const Scores max = MaxScores(t, now.at("level"));
    EXPECT_LE(next.at("facilityScore").get<int>(), max.facility);
    EXPECT_LE(next.at("serveScore").get<int>(), max.serve);
    EXPECT_LE(next.at("foodScore").get<int>(), max.food);
    // Each level asks for more than the one before, never less.
    EXPECT_GE(next.at("facilityScore").get<int>(), now.at("facilityScore").get<int>());
    EXPECT_GE(next.at("serveScore").get<int>(), now.at("serveScore").get<int>());
    EXPECT_GE(next.at("foodScore").get<int>(), now.at("foodScore").get<int>());
    // Single scores may stay level, but their sum must rise. Going from 10, 5, 5 to 10, 5, 6
    // passes, while two equal rows fail.
    EXPECT_GT(next.at("facilityScore").get<int>() + next.at("serveScore").get<int>() + next.at("foodScore").get<int>(),
              now.at("facilityScore").get<int>() + now.at("serveScore").get<int>() + now.at("foodScore").get<int>());
    // Since this never falls from row to row, the eight-hour minimum checked after the loop for
    // row 0 carries over to all later rows.
    EXPECT_GE(next.at("offline").get<int>(), now.at("offline").get<int>());
  }
  // A night away (eight hours) is paid in full from the first level on.
  EXPECT_GE(t.restaurant[0].at("offline").get<int>(), 8);
}

TEST_P(Economy, EffectsKeepEveryTimerPositive) {
  // Highest total of one effect: the best candidate of every slot plus every staff member
  // at the level it can reach.
  const auto maxEffect = [&](int func) {
    double total = 0;
    for (const Json& slot : t.slots) {
      // A slot adds only its strongest matching candidate, and 0 if none matches. Unlock level and
      // currency are ignored, so the total is an upper bound.
      double best = 0;
      for (const Json& id : slot.at("decorationes")) {
        const auto it = t.decoById.find(id.get<std::string>());
        if (it != t.decoById.end() && it->second.at("decorationFunc") == func)
          best = std::max(best, it->second.at("funcValue").get<double>());
      }
      total += best;
    }
    for (const Json& s : t.staff) {
      // Staff with getType 0 or 1 are counted at level 9, others at their base value. With work
      // 0.1 and 0.02 per level, that is 0.1 + 9 * 0.02 = 0.28 against 0.1.
      const int top = s.at("getType").get<int>() <= 1 ? kStaffTopLevel : 0;
      if (s.at("func") == func) total += s.at("work").get<double>() + top * s.at("upgradeWorkLevel").get<double>();
    }
    return total;
  };
  EXPECT_LT(maxEffect(5), 0.8) << "cooking time";       // DownCookTime
  EXPECT_LT(maxEffect(3), 0.8) << "guest interval";     // UpGuestSpeed

  for (const Json& slot : t.slots) {
    if (!IsDiningTable(slot)) continue;
    for (const Json& id : slot.at("decorationes")) {
      const auto it = t.decoById.find(id.get<std::string>());
      ASSERT_NE(it, t.decoById.end()) << id;
      // Table effects are limited item by item, not summed over the slots as in maxEffect.
      const double eat = it->second.at("funcValue");
      EXPECT_GE(eat, 0.0) << id;
      EXPECT_LT(eat, 0.9) << id << " would end meals at once";
    }
  }
  for (const Json& s : t.staff) {
    const int top = s.at("getType").get<int>() <= 1 ? kStaffTopLevel : 0;
    const double work = s.at("work").get<double>() + top * s.at("upgradeWorkLevel").get<double>();
    EXPECT_GE(work, 0.0) << s.at("id");
    EXPECT_LT(work, 0.9) << s.at("id") << " would finish every job at once";
    double rates = 0;
    for (const Json& a : s.at("moyuAwards")) {
      EXPECT_GT(a.at("award").get<int>(), 0) << s.at("id");
      rates += a.at("rate").get<double>();
    }
    // The rates are fractions stored as floating point, so their sum is compared with a small
    // tolerance. A staff member without any awards fails too, with a sum of 0.
    EXPECT_NEAR(rates, 1.0, 1e-5) << s.at("id");
  }
}

TEST_P(Economy, PricesAndScoresClimbFromPlainToFine) {
  for (const Json& d : t.dish) {
    SCOPED_TRACE(d.at("id").get<std::string>());
    const int buy = d.at("buyPrice");
    EXPECT_EQ(d.at("upgradePrice")[0], 0);
    // The price and score arrays are indexed by dish level, so each needs entries 0 to 4. Level 0
    // has no predecessor and is only compared with the buying price.
    for (int i = 0; i <= kDishTopLevel; ++i) {
      EXPECT_GT(d.at("soldPrice")[i].get<int>(), buy) << "level " << i << " sells at a loss";
      if (i == 0) continue;
      EXPECT_GT(d.at("soldPrice")[i].get<int>(), d.at("soldPrice")[i - 1].get<int>());
      EXPECT_GT(d.at("scores")[i].get<int>(), d.at("scores")[i - 1].get<int>());
      EXPECT_GT(d.at("upgradePrice")[i].get<int>(), 0);
    }
    const int grade = d.at("level");
    EXPECT_TRUE(grade >= 1 && grade <= 6);
    EXPECT_GT(d.at("unlockPrice").get<int>(), 0);
  }
  for (const Json& slot : t.slots) {
    SCOPED_TRACE(slot.at("part").get<std::string>());
    // Starting at -1 lets a first candidate with score 0 or price 0 pass the comparisons below.
    int lastScore = -1, lastCoinPrice = -1, lastLevel = 0;
    for (const Json& id : slot.at("decorationes")) {
      const auto it = t.decoById.find(id.get<std::string>());
      ASSERT_NE(it, t.decoById.end()) << id;
      const Json& d = it->second;
      EXPECT_GT(d.at("score").get<int>(), lastScore) << id;
      // Candidates are bought in list order, so one that unlocked before its predecessor would
      // still have to wait for it.
      EXPECT_GE(d.at("roomLevelUnlock").get<int>(), lastLevel) << id;
      // Only coin prices are compared with each other. Coin 100, then 5 in another currency, then
      // coin 200 passes, because the middle item leaves lastCoinPrice alone.
      if (d.at("currency") == kCoin) {
        EXPECT_GE(d.at("price").get<int>(), lastCoinPrice) << id;
        lastCoinPrice = d.at("price");
      }
      EXPECT_EQ(d.at("room"), slot.at("room")) << id;
      EXPECT_EQ(d.at("part"), slot.at("part")) << id;
      lastScore = d.at("score");
      lastLevel = d.at("roomLevelUnlock");
    }
  }
}

TEST_P(Economy, FarmAndAdvertRowsFollowTheLevels) {
  for (size_t i = 0; i < t.crop.size(); ++i) {
    // The id must equal the row's position, because seedRate below is matched to crops by
    // position.
    EXPECT_EQ(t.crop[i].at("id").get<size_t>(), i);
    EXPECT_GT(t.crop[i].at("award").get<int>(), t.crop[i].at("sold").get<int>()) << "crop " << i;
  }
  EXPECT_GE(t.crop.size(), 6u);
  std::set<int> adLevels;
  for (const Json& a : t.adLevel) adLevels.insert(a.at("id").get<int>());
  for (const Json& row : t.restaurant) {
    const int level = row.at("level");
    SCOPED_TRACE("level " + std::to_string(level));
    // The set has already merged duplicate ids, so this proves that a row exists for the level,
    // not that it is the only one.
    EXPECT_EQ(adLevels.count(level), 1u);
    const Json& rates = row.at("seedRate");
    // Has to stop the test on a mismatch, as the loop below uses the same index for both arrays.
    ASSERT_EQ(rates.size(), t.crop.size());
    double sum = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
      sum += rates[i].get<double>();
      // The seed vendor must not offer a seed the player cannot plant yet.
      if (t.crop[i].at("needLevel").get<int>() > level) {
        EXPECT_EQ(rates[i].get<double>(), 0.0) << "crop " << i;
      }
    }
    EXPECT_NEAR(sum, 1.0, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, Economy, ::testing::ValuesIn(PathTool::kFolders));

}  // namespace
}  // namespace content
