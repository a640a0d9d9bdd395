#pragma once
// The economy tables of one language folder as plain JSON, plus the few sums the balance
// checks share. Read straight from the shipped files so the checks judge the data itself.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/PathTool.h"  // PathTool::kFolders, the folders the checks run over

namespace content {

using Json = nlohmann::json;

constexpr int kCoin = 0;
constexpr int kOutDoor = 0;
constexpr int kHouseIn = 1;
constexpr int kDrinks = 3;   // cuisine group of drinks
constexpr int kStaples = 7;  // cuisine group of staple food
constexpr int kStaffTopLevel = 9;
constexpr int kDishTopLevel = 4;
constexpr int kStartCoins = 2000;

// Dishes every new profile owns, in the order the game lists them.
inline const std::vector<std::string> kStartMenu = {"my_yscx", "x_zjd", "zs_mf",   "zs_mt", "js_kl",
                                                    "js_tgy",  "jz_xhcy", "my_se", "c_myss", "jz_njky"};

struct Tables {
  Json restaurant, dish, slots, decoration, staff, cloth, guest, crop, adLevel, task;
  Json texts;  // the text table, Data/Language.json
  std::map<std::string, Json> decoById;

  // Loads Data/<folder>/*.json, Data/AdLevel.json and Data/Language.json; adds a test failure per
  // missing file.
  static Tables Load(const std::string& folder);
};

bool IsDiningTable(const Json& slot);
bool IsBench(const Json& slot);

// The best facility score a slot can hold with what is buyable for coins at a restaurant
// level number: candidates in order, each needing the previous one.
int BestSlotScore(const Tables& t, const Json& slot, int levelNumber);

struct Scores {
  int facility = 0, serve = 0, food = 0;
};
Scores StartScores(const Tables& t);
Scores MaxScores(const Tables& t, int levelNumber);

// Coins a new restaurant earns per minute, counted low: one guest per group ordering the
// fewest portions, a group per table every 90 seconds, the starting menu's profit.
double StartIncomePerMinute(const Tables& t);

}  // namespace content
