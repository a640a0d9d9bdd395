/*
 * Loads the sign-in table and cuts it into weeks of seven rows, repeating the last whole week once
 * the days run past the table.
 */
#include "progress/signin/SignIn.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/tables/LocalTables.h"

void SignIn::Init() {
  LocalSignIn table = LoadLocal<LocalSignIn>();
  rows = std::move(table.data);
  data.clear();
}

int SignIn::WeekOf(int signDay) const {
  const int weeks = static_cast<int>(rows.size()) / SignInRound;
  // Days count from 1, so day 7 is week 0 and day 8 week 1. With 35 rows, day 36 gives 5 and is
  // clamped to week 4.
  const int week = signDay <= 0 ? 0 : (signDay - 1) / SignInRound;
  return std::clamp(week, 0, std::max(0, weeks - 1));
}

std::vector<SignInData> SignIn::WeekRows(int signDay) const {
  // Without this check a short table would still yield week 0 and the slice would run past its
  // end.
  if (rows.size() < static_cast<size_t>(SignInRound)) return {};
  const size_t first = static_cast<size_t>(WeekOf(signDay) * SignInRound);
  return std::vector<SignInData>(rows.begin() + static_cast<long>(first),
                                 rows.begin() + static_cast<long>(first + SignInRound));
}

std::vector<SignInData> SignIn::GetSignData(int signDay) {
  std::vector<SignInData> week = WeekRows(signDay);
  data.clear();
  for (const SignInData& r : week) data[r.id] = r;
  return week;
}

const SignInData* SignIn::Row(int id) const {
  // The result points into `rows`, so it must not be kept across another Init.
  for (const SignInData& r : rows)
    if (r.id == id) return &r;
  return nullptr;
}

SignIn* SignIn::Get() { return DataManager::HasModle<SignIn>() ? &DataManager::GetModle<SignIn>() : nullptr; }
