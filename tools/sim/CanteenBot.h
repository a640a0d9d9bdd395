#pragma once
// The economy simulator's bot: plays the game's own scene headless, through the calls a tap
// makes (bubbles on the tables, the purchase calls of the menu, staff, decoration and level
// screens, the windows' buttons), for a number of days of play periods with time away
// between them. Each period is a fresh start of the game on the same store, so the offline
// reward and the daily reset run as they do for a player who closes the app.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace canteen_sim {

enum class Policy {
  Greedy,  // buys the best-value purchase; taps bills only while no cashier is hired
  Idle,    // buys the best-value purchase; never taps the restaurant
  Tapper,  // buys the best-value purchase; taps every bubble it sees
};

struct Options {
  int days = 1;
  Policy policy = Policy::Greedy;
  int periods = 3;              // play periods a day
  double periodSeconds = 1200;  // game seconds of each
  bool ads = false;             // watches the videos the windows offer
  double videoSeconds = 30;     // play time a video takes (the restaurant runs, the player only watches)
  bool gifts = true;            // takes the online gifts, the sign-in and the mall's packs
  int maxPurchases = -1;        // stops buying (level-ups included) after this many; -1 never
  // At most one table bubble tapped per this many seconds of play, the longest-waiting first
  // (a worker walking to it or not); 0: every bubble shown, at every look.
  double tapSeconds = 0;
  uint64_t seed = 1;
  std::string out;              // folder for the CSV, the summary and the chart; empty: none
  double sampleSeconds = 60;    // one CSV row per this much play
  // A starting state: a JSON object of store keys written into the fresh save before the first
  // start (as the launcher's --profile); empty: a new restaurant.
  std::string profile;
  // Writes, for every purchase, the restaurant as it stood just before and just after it (the
  // level, every slot's decoration and the decorations owned, staff and dish levels: a profile
  // as above) into the folder "states" of `out`: NNN-before.json, NNN-after.json (NNN from 001).
  // Started from one of them with no purchases, two runs show what that purchase alone does
  // under any guests (tools/sim/purchase_effects.py).
  bool states = false;
};

// The restaurant of the running game as a profile (see Options::states); the models must be up.
std::string RestaurantProfile();

// The restaurant of a player who has bought everything coins and food tickets buy, at the top
// level: every coin-hired worker at the top level, every decoration slot holding the last
// decoration of its row, every dish owned at the top level, the tutorial behind them. Built
// from the shipped tables (reads them itself).
std::string TopRestaurantProfile();

// The restaurant of a player who buys the cheapest thing first, at level number `levelNumber`:
// everything coins buy there for less than `below` each (every slot's grades in their order,
// every coin-hired worker's and every coin dish's levels in theirs), holding `tickets` food
// tickets. The bot at a level holds about this: it buys everything cheaper first.
std::string CheapestFirstProfile(int levelNumber, int64_t below, int64_t tickets);

// Parses "3x20m" (also "2x90s", "1x1h"); false when it is not that form.
bool ParsePlay(const std::string& text, int& periods, double& seconds);
bool ParsePolicy(const std::string& text, Policy& policy);

struct Sample {
  double playSeconds = 0;  // active play so far
  double gameSeconds = 0;  // wall time of the game since the first start (play + away)
  int64_t coins = 0;
  int64_t tickets = 0;
  int level = 0;           // restaurant level number (1 = first)
  double incomePerMinute = 0;  // coins earned over the last sample, per minute
  int purchases = 0;       // purchases made so far
  // The three scores a level asks for: decorations, staff, dishes.
  int facility = 0, serve = 0, food = 0;
};

struct Purchase {
  double playSeconds = 0;
  std::string kind;  // "dish", "dish-up", "staff", "staff-up", "decoration", "level"
  std::string id;
  int64_t price = 0;
};

// One welcome-back reward taken, against the income at its level around it.
struct WelcomeBack {
  double playSeconds = 0;
  int level = 0;
  int64_t coins = 0;     // the reward (what "Get" pays)
  bool doubled = false;  // taken twice over by a video
  // Coins a minute of play the restaurant earned at this level on either side of the time away:
  // the end of the period before (from its start or its last level-up) and the start of the
  // period the reward opens (to its first level-up or its end), videos and the minute after
  // each left out; 0 when that is less than five minutes of play.
  double activeIncome = 0;
  int paidMinutes = 0;      // minutes away it pays for: the time away, capped by the level's offline hours
  int capMinutes = 0;       // the level's offline hours, in minutes

  // The reward the same level pays after eight hours away (it grows with the minutes paid),
  // in minutes of activeIncome; 0 when there is no such income.
  double EightHourMinutes() const;
};

struct Result {
  std::vector<Sample> samples;
  std::vector<Purchase> purchases;
  double firstHire = -1;        // play seconds of the first staff hire; -1 never
  double firstUntappedBill = -1;  // play seconds of the first bill paid by a cashier
  std::vector<double> levelAt;  // levelAt[i]: play seconds at which level number i+2 came
  int64_t offlineCoins = 0;     // welcome-back rewards taken
  int64_t giftCoins = 0;        // online gifts, task and sign-in rewards taken (coins)
  // giftCoins by source: "task", "online gift", "sign-in", "free pack", "video pack", "idle worker".
  std::map<std::string, int64_t> rewardCoins;
  std::vector<double> signInAt;  // play seconds of each day signed in
  std::vector<WelcomeBack> welcomeBacks;
  int videos = 0;  // videos watched
  int64_t tapBills = 0;
  int64_t taps = 0;  // table bubbles tapped
  int64_t cashierBills = 0;
  int finalLevel = 1;
  int64_t finalCoins = 0;
  int64_t earned = 0;  // coins the restaurant itself earned (no rewards) over the whole run
};

// Plays the whole run. Writes the files into options.out when it is set; `error` says why
// writing failed (the run's result is still returned).
Result Play(const Options& options, std::string& error);

// The files of a result: series.csv, summary.txt, chart.png.
bool WriteFiles(const Result& result, const Options& options, std::string& error);

}  // namespace canteen_sim
