#pragma once
// The statistics page, opened by the settings window's "Statistics": what this save has seen
// since its statistics began (PlayStats), one row each, and the date they began.
//
// Template "PanelStatistics": texts "V_time", "V_days", "V_guests", "V_billsStaff",
// "V_billsHand", "V_coins", "V_tickets", "V_dishes", "V_best", "V_ads", "Since"; button "Close".
#include <string>

#include "data/profile/PlayStats.h"
#include "framework/ui/UIWindowBase.h"

class PanelStatistics : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelStatistics";

  void OnInit() override;
  void OnOpen() override;
  void Show(const PlayStats::Totals& totals);

  // "3 h 25 min" in the language in use.
  static std::string PlayTime(int64_t seconds);
};
