#pragma once
// The sign-in rows: five (or more) weeks of seven days; the last week repeats for ever.
// `data` holds the seven rows of the week the strip shows, refilled by GetSignData.
#include <map>
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/SignInData.h"

class SignIn : public Modle {
 public:
  static constexpr int SignInRound = 7;

  std::vector<SignInData> rows;       // every row, table order
  std::map<int, SignInData> data;     // the current week's rows by id

  void Init() override;

  // The week that holds sign-in day `signDay` (1 = the first day ever signed; 0 counts as
  // the first week), limited to the last complete week of the table.
  int WeekOf(int signDay) const;
  // That week's seven rows in order, without touching `data` (empty without a whole week).
  std::vector<SignInData> WeekRows(int signDay) const;
  // The same, and `data` is refilled with them.
  std::vector<SignInData> GetSignData(int signDay);
  // The row of id `id` in the whole table, or null.
  const SignInData* Row(int id) const;

  // The loaded model, or null.
  static SignIn* Get();
};
