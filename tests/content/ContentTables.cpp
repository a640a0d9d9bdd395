/*
 * Loads the shipped data tables of one language folder and works out balance figures from them:
 * scores at the start, the highest scores coins can reach by a level, and an estimate of early
 * income. Tables::Load comes first, since the other functions only read the tables it fills and
 * look decorations up in its id index. MaxScores adds up BestSlotScore over the slots, and the
 * income estimate uses IsDiningTable to choose which slots count.
 */
#include "tests/content/ContentTables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Assets.h"

namespace content {

namespace {
// An unreadable file records a test failure and gives an empty array, so loading goes on with the
// other tables. Malformed JSON or a missing "data" key throws instead.
Json LoadData(const std::string& relative) {
  std::string text;
  if (!eng::Assets::ReadText(relative, text)) {
    ADD_FAILURE() << "cannot read " << eng::Assets::Path(relative);
    return Json::array();
  }
  return Json::parse(text).at("data");
}
}  // namespace

Tables Tables::Load(const std::string& folder) {
  Tables t;
  const std::string root = "Data/" + folder + "/";
  t.restaurant = LoadData(root + "Restaurant.json");
  t.dish = LoadData(root + "Dish.json");
  t.slots = LoadData(root + "DecorationPart.json");
  t.decoration = LoadData(root + "Decoration.json");
  t.staff = LoadData(root + "Staff.json");
  t.cloth = LoadData(root + "Cloth.json");
  t.guest = LoadData(root + "Guest.json");
  t.crop = LoadData(root + "Crop.json");
  t.task = LoadData(root + "Task.json");
  t.adLevel = LoadData("Data/AdLevel.json");
  t.texts = LoadData("Data/Language.json");
  // The index holds copies of the rows, keyed by id. If an id occurred twice, the later row would
  // win.
  for (const Json& d : t.decoration) t.decoById[d.at("id").get<std::string>()] = d;
  return t;
}

// The room has to be checked with the type, because type numbers repeat between rooms: 5 is a
// dining table in kHouseIn but a bench in kOutDoor.
bool IsDiningTable(const Json& slot) {
  const int type = slot.at("type");
  return slot.at("room") == kHouseIn && ((type >= 5 && type <= 10) || (type >= 19 && type <= 26));
}

bool IsBench(const Json& slot) {
  const int type = slot.at("type");
  return slot.at("room") == kOutDoor && (type == 4 || type == 5);
}

// Walks the slot's decorations in order and stops at the first that cannot be had, since later
// ones build on it. With scores 5 (free), 9 (coins, level 2) and 20 (coins, level 5), level 3
// gives 9. An empty list gives 0.
int BestSlotScore(const Tables& t, const Json& slot, int levelNumber) {
  int best = 0;
  std::string previous = "0";
  for (const Json& idJson : slot.at("decorationes")) {
    const auto it = t.decoById.find(idJson.get<std::string>());
    if (it == t.decoById.end()) break;
    const Json& d = it->second;
    const bool free = d.at("price") == 0;
    const bool buyable = d.at("currency") == kCoin && d.at("roomLevelUnlock").get<int>() <= levelNumber;
    // A decoration continues the chain if it needs nothing or needs exactly the one accepted just
    // before it.
    const bool chained = d.at("unlock") == "0" || d.at("unlock") == previous;
    if (!(free || buyable) || !chained) break;
    best = std::max(best, d.at("score").get<int>());
    previous = it->first;
  }
  return best;
}

Scores StartScores(const Tables& t) {
  Scores s;
  for (const Json& slot : t.slots) {
    // Only the first decoration counts, and only if it is free. Every slot must list at least one,
    // as the index is not checked.
    const auto it = t.decoById.find(slot.at("decorationes")[0].get<std::string>());
    if (it != t.decoById.end() && it->second.at("price") == 0) s.facility += it->second.at("score").get<int>();
  }
  for (const Json& d : t.dish) {
    const std::string id = d.at("id");
    if (std::find(kStartMenu.begin(), kStartMenu.end(), id) != kStartMenu.end()) s.food += d.at("scores")[0].get<int>();
  }
  return s;  // nobody is hired yet
}

// The level limits decorations only; staff and dishes are counted at their top level whatever the
// level number.
Scores MaxScores(const Tables& t, int levelNumber) {
  Scores s;
  for (const Json& slot : t.slots) s.facility += BestSlotScore(t, slot, levelNumber);
  for (const Json& st : t.staff) {
    // Only staff with getType 0 count. A score of 10 with 2 per upgrade gives 10 + 2 *
    // kStaffTopLevel.
    if (st.at("getType") == 0)
      s.serve += st.at("score").get<int>() + kStaffTopLevel * st.at("upgradeScoreLevel").get<int>();
  }
  for (const Json& d : t.dish) {
    const std::string id = d.at("id");
    const bool owned = std::find(kStartMenu.begin(), kStartMenu.end(), id) != kStartMenu.end();
    if (owned || d.at("unlockCurrency") == kCoin) s.food += d.at("scores")[kDishTopLevel].get<int>();
  }
  return s;
}

// Multiplies averages into a rate. With 4 free tables, 2 portions, a profit of 30 and an account
// of 0.5, it gives 4 * 0.667 * 2 * 30 * 1.5 = 240.
double StartIncomePerMinute(const Tables& t) {
  int tables = 0;
  for (const Json& slot : t.slots) {
    const auto it = t.decoById.find(slot.at("decorationes")[0].get<std::string>());
    if (IsDiningTable(slot) && it != t.decoById.end() && it->second.at("price") == 0) ++tables;
  }
  double portions = 0;
  int kinds = 0;
  // Averages the first order count of at most the first eight guests. The max below avoids
  // dividing by zero when the table is empty.
  for (size_t i = 0; i < t.guest.size() && i < 8; ++i, ++kinds) portions += t.guest[i].at("orderNum")[0].get<int>();
  portions /= std::max(kinds, 1);
  double profit = 0;
  int dishes = 0;
  for (const Json& d : t.dish) {
    const std::string id = d.at("id");
    if (std::find(kStartMenu.begin(), kStartMenu.end(), id) == kStartMenu.end()) continue;
    profit += d.at("soldPrice")[0].get<int>() - d.at("buyPrice").get<int>();
    ++dishes;
  }
  profit /= std::max(dishes, 1);
  const double rate = 1.0 + t.restaurant.at(0).at("account").get<double>();
  // The division is written with doubles because 60 / 90 in integers would be 0 and wipe out the
  // result.
  return tables * (60.0 / 90.0) * portions * profit * rate;
}

}  // namespace content
