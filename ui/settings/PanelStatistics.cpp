/*
 * Fills the statistics page from one PlayStats::Totals: OnOpen reads the totals afresh and hands
 * them to Show, which writes every text. The figures are therefore those of the moment of opening
 * and change only when Show is called again.
 */
#include "ui/settings/PanelStatistics.h"

#include "data/format/DataTool.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "ui/settings/SaveTexts.h"

// Whole minutes, with the rest of the seconds dropped: 3599 s gives 59 minutes, and 12300 s gives
// 205 minutes, shown as 3 hours 25.
std::string PanelStatistics::PlayTime(int64_t seconds) {
  const int64_t minutes = seconds / 60;
  if (minutes < 60) return SaveTexts::Filled("stats_minutes", {std::to_string(minutes)});
  return SaveTexts::Filled("stats_hours", {std::to_string(minutes / 60), std::to_string(minutes % 60)});
}

void PanelStatistics::OnInit() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelStatistics::OnOpen() {
  UIWindowBase::OnOpen();
  Show(PlayStats::Read());
}

void PanelStatistics::Show(const PlayStats::Totals& t) {
  const auto amount = [](int64_t v) { return DataTool::FormatCurrency(v, 2); };
  GetText("V_time")->SetText(PlayTime(t.playSeconds));
  GetText("V_days")->SetText(std::to_string(t.days));
  GetText("V_guests")->SetText(std::to_string(t.guests));
  GetText("V_billsStaff")->SetText(std::to_string(t.billsByStaff));
  GetText("V_billsHand")->SetText(std::to_string(t.billsByHand));
  GetText("V_coins")->SetText(amount(t.coinsEarned));
  GetText("V_tickets")->SetText(amount(t.ticketsEarned));
  GetText("V_dishes")->SetText(std::to_string(t.dishesSold));
  GetText("V_best")->SetText(amount(t.bestBill));
  GetText("V_ads")->SetText(std::to_string(t.adsWatched));
  // MinValue marks statistics that have no start date; the line is then emptied rather than
  // showing a meaningless date.
  const bool counted = t.since != eng::DateTime::MinValue();
  GetText("Since")->SetText(counted ? SaveTexts::Filled("stats_since", {t.since.ToString("yyyy-MM-dd")}) : "");
}
