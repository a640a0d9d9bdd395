/*
 * Keeps one set of counters for the whole process and writes it out as JSON, together with figures
 * read at the moment of the call. The balances come from PlayerInfo, the level from the Restaurant
 * model, the task index from the store and the "statistics" member from PlayStats. Reset clears
 * only the counters, so after it the report still shows those other figures as they stand.
 */
#include "sim/stats/SimStats.h"

#include <nlohmann/json.hpp>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayStats.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"

namespace {
SimStats g_stats;
}

SimStats& SimStats::Inst() { return g_stats; }
// Assigns over the same object, so references obtained from Inst() stay valid and see zeros.
void SimStats::Reset() { g_stats = SimStats{}; }

std::string SimStats::ReportJson() {
  const SimStats& s = g_stats;
  // The ordered kind keeps members in the order they are assigned below; moving a line moves its
  // member in the report.
  nlohmann::ordered_json j;
  j["coins"] = PlayerInfo::Inst().Coin();
  j["foodTickets"] = PlayerInfo::Inst().Money();
  // The level as the player sees it (the row's number) and its index.
  const bool hasLevels =
      DataManager::HasModle<Restaurant>() && !DataManager::GetModle<Restaurant>().data.empty();
  j["restaurantLevel"] = hasLevels ? DataManager::GetModle<Restaurant>().curLevel().level : 0;
  j["restaurantLevelIndex"] = hasLevels ? DataManager::GetModle<Restaurant>().Level() : 0;
  // The task chain's current index, as the chain stores it.
  j["taskIndex"] = eng::Prefs::GetInt("Task_Index", 0);
  j["groupsArrived"] = s.groupsArrived;
  j["groupsSeated"] = s.groupsSeated;
  j["groupsTurnedAway"] = s.groupsTurnedAway;
  j["groupsGaveUp"] = s.groupsGaveUp;
  j["tablesPaidByCashier"] = s.tablesPaidByCashier;
  j["tablesPaidByTap"] = s.tablesPaidByTap;
  j["billCoins"] = s.billCoins;
  j["rubbishSpawned"] = s.rubbishSpawned;
  j["rubbishSwept"] = s.rubbishSwept;
  j["sweepsPaid"] = s.sweepsPaid;
  j["sweepCoins"] = s.sweepCoins;
  j["staffIdleEvents"] = s.staffIdleEvents;
  j["idleRewardCoins"] = s.idleRewardCoins;
  // The save's statistics, all runs together (the settings window's page shows the same).
  const PlayStats::Totals t = PlayStats::Read();
  nlohmann::ordered_json played;
  // A start still at MinValue is reported as an empty text instead of as a date.
  played["since"] = t.since == eng::DateTime::MinValue() ? std::string() : t.since.ToString("yyyy-MM-dd HH:mm:ss");
  played["timePlayedSeconds"] = t.playSeconds;
  played["daysPlayed"] = t.days;
  played["guestsServed"] = t.guests;
  played["billsPaidByStaff"] = t.billsByStaff;
  played["billsPaidByHand"] = t.billsByHand;
  played["coinsEarned"] = t.coinsEarned;
  played["foodTicketsEarned"] = t.ticketsEarned;
  played["dishesSold"] = t.dishesSold;
  played["bestBill"] = t.bestBill;
  played["adsWatched"] = t.adsWatched;
  j["statistics"] = played;
  return j.dump(2);
}
