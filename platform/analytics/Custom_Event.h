/*
 * Numbers the events from 0 without gaps, so that a value can serve directly as an index into the
 * name table, and declares the lookups in both directions.
 */
#pragma once
// The analytics event names. The event's name is the member's own text ("Open_Panel").
#include <optional>
#include <string_view>

enum class Custom_Event {
  GUIDE = 0,
  SINGIN = 1,
  Table_Acount = 2,
  Table_Acount_Click = 3,
  Buy_Decoration = 4,
  Buy_Dish = 5,
  Staff_Unlock = 6,
  Staff_Upgrade = 7,
  Upgrade_Dish = 8,
  Shop_Update = 9,
  Shop_Update_Ad = 10,
  Online = 11,
  Online_Double = 12,
  CurrencyMall_Buy = 13,
  CurrencyMall_Get = 14,
  OffLine = 15,
  OffLine_Double = 16,
  Moyu = 17,
  Upgrade_Restaurant = 18,
  Task = 19,
  Open_Panel = 20,
  Buy_Seed = 21,
  Reap = 22,
  Thief_Arrive_Times = 23,
  Thief_Catch_Times = 24,
  Dart_Play = 25,
  Dart_Ad_Add = 26,
  Dart_Resulet = 27,
  Dart_Resulet_Ad = 28,
  Maze_Play = 29,
  Maze_Ad_Add = 30,
  Maze_Resulet = 31,
  Maze_Resulet_Ad = 32,
  Caishen_Arrive_Times = 33,
  Caishen_Click_Times = 34,
  Caishen_Award = 35,
  Checker_Arrive_Times = 36,
  Check_Ticket = 37,
  Rubbish_Clean = 38,
  AD_shop = 39,
  AD_reward = 40,
  AD_VIP = 41,
  AD_ach = 42,
  AD_zengyi = 43,
  AD_jiasu = 44,
  AD_yaoqianshu = 45,
  AD_zhongzhi = 46,
  AD_yinbi = 47,
  AD_xiaofei = 48,
  AD_Customer = 49,
};

// One more than the last value (AD_Customer = 49). It sizes the name table and bounds both
// lookups, so it has to change together with the enum.
inline constexpr int kCustomEventCount = 50;

// "GUIDE", "Open_Panel", ...; "" for a value outside the enum.
std::string_view Custom_EventName(Custom_Event e);
// Inverse of Custom_EventName; nullopt when no event has exactly this text.
std::optional<Custom_Event> ParseCustom_Event(std::string_view name);
