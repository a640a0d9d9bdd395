/*
 * Maps event values to their text and back through a single table indexed by the enum's number, so
 * both directions agree as long as the table keeps the enum's order.
 */
#include "platform/analytics/Custom_Event.h"

namespace {
// Position is the key: "Open_Panel" stands at index 20 because Open_Panel = 20. A text inserted
// anywhere but at its event's number shifts the names of the events after it.
constexpr std::string_view kNames[kCustomEventCount] = {
    "GUIDE",
    "SINGIN",
    "Table_Acount",
    "Table_Acount_Click",
    "Buy_Decoration",
    "Buy_Dish",
    "Staff_Unlock",
    "Staff_Upgrade",
    "Upgrade_Dish",
    "Shop_Update",
    "Shop_Update_Ad",
    "Online",
    "Online_Double",
    "CurrencyMall_Buy",
    "CurrencyMall_Get",
    "OffLine",
    "OffLine_Double",
    "Moyu",
    "Upgrade_Restaurant",
    "Task",
    "Open_Panel",
    "Buy_Seed",
    "Reap",
    "Thief_Arrive_Times",
    "Thief_Catch_Times",
    "Dart_Play",
    "Dart_Ad_Add",
    "Dart_Resulet",
    "Dart_Resulet_Ad",
    "Maze_Play",
    "Maze_Ad_Add",
    "Maze_Resulet",
    "Maze_Resulet_Ad",
    "Caishen_Arrive_Times",
    "Caishen_Click_Times",
    "Caishen_Award",
    "Checker_Arrive_Times",
    "Check_Ticket",
    "Rubbish_Clean",
    "AD_shop",
    "AD_reward",
    "AD_VIP",
    "AD_ach",
    "AD_zengyi",
    "AD_jiasu",
    "AD_yaoqianshu",
    "AD_zhongzhi",
    "AD_yinbi",
    "AD_xiaofei",
    "AD_Customer",
};
}  // namespace

std::string_view Custom_EventName(Custom_Event e) {
  const int i = static_cast<int>(e);
  return i >= 0 && i < kCustomEventCount ? kNames[i] : std::string_view();
}

// Linear scan for an exact, case-sensitive match: "Task" gives Custom_Event::Task, "task" gives
// nullopt.
std::optional<Custom_Event> ParseCustom_Event(std::string_view name) {
  for (int i = 0; i < kCustomEventCount; ++i)
    if (kNames[i] == name) return static_cast<Custom_Event>(i);
  return std::nullopt;
}
