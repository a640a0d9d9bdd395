#pragma once
// What a sign-in row gives and the one call that pays it. A row's kind text of at most two
// characters names a currency ("硬币" coins, "粮票" food tickets); a longer one beginning with
// "cloth" is an outfit id; anything else a staff id.
//
// A staff member is hired only when not hired yet: the last week of the table repeats, and
// hiring again would throw away the member's level. A member already hired, or a row whose
// outfit or member is not in the catalogue, pays coins instead (FallbackCoins).
#include <cstdint>
#include <string>

#include "data/common/GameEnums.h"
#include "data/tables/SignInData.h"

class SignIn;

struct SignInReward {
  enum class Kind { Currency = 0, Outfit = 1, Staff = 2 };

  Kind kind = Kind::Currency;
  Currency currency = Currency::Coin;
  std::string id;  // outfit or staff id
  int64_t num = 0;

  static SignInReward Of(const SignInData& row);
  // The number of characters of a UTF-8 text.
  static size_t Characters(const std::string& text);
};

// What a claim paid.
struct SignInPaid {
  SignInReward::Kind kind = SignInReward::Kind::Currency;  // Currency also for a fallback
  Currency currency = Currency::Coin;
  int64_t amount = 0;        // currency paid (0 for an outfit or a member)
  std::string sprite;        // the picture shown for a won outfit or member
  bool fellBack = false;     // an outfit or member that could not be given paid coins
};

namespace SignInPay {
// Coins worth a staff reward that cannot be given: the member's hire price when it has
// one, else the largest coin reward of the sign-in table.
int64_t FallbackCoins(const SignIn* rows, const std::string& staffId);
// Pays `row` at once and stores it: currencies straight onto the balance (a sign-in gift is
// not "coins earned") with the coin burst; an outfit becomes owned; a member not hired is
// hired at level 0 and joins the restaurant.
SignInPaid Pay(const SignInData& row);
}  // namespace SignInPay
