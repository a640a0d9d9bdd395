/*
 * Decodes a sign-in row into a currency, outfit or staff reward and gives it to the player. Pay
 * follows the decoded kind and turns into a coin payment when the outfit or member cannot be
 * given. The returned SignInPaid tells the window what happened, and its sprite is filled only for
 * a won outfit or member.
 */
#include "progress/signin/SignInReward.h"

#include <algorithm>

#include "data/format/DataTool.h"
#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"
#include "progress/rewards/RewardCalls.h"
#include "progress/signin/SignIn.h"
#include "ui/staff/StaffShop.h"

size_t SignInReward::Characters(const std::string& text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so only the first byte of
  // each character counts. "硬币" is six bytes but gives 2.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

SignInReward SignInReward::Of(const SignInData& row) {
  SignInReward r;
  r.num = row.num;
  if (Characters(row.type) <= 2) {
    r.kind = Kind::Currency;
    // Every short text that is not food tickets counts as coins, including one that names some
    // other currency.
    r.currency = DataTool::StringToCurrency(row.type) == Currency::Money ? Currency::Money : Currency::Coin;
  } else {
    // rfind with position 0 can match only at the start, so this is a prefix test; "cloth" further
    // inside an id does not make it an outfit.
    r.kind = row.type.rfind("cloth", 0) == 0 ? Kind::Outfit : Kind::Staff;
    r.id = row.type;
  }
  return r;
}

namespace SignInPay {
namespace {

StaffHindle* FindStaff(const std::string& id) {
  return DataManager::HasModle<Staff>() ? DataManager::GetModle<Staff>().data.Find(id) : nullptr;
}

SignInPaid PayCurrency(Currency currency, int64_t amount) {
  PlayerInfo& player = PlayerInfo::Inst();
  // A negative amount in the table becomes 0, so a row can never take currency away; Burst shows
  // nothing for 0.
  amount = std::max<int64_t>(0, amount);
  if (currency == Currency::Money)
    player.SetMoney(player.Money() + amount);
  else
    player.SetCoin(player.Coin() + amount);
  // Saved before the burst, so the balance does not depend on the animation.
  eng::Prefs::Save();
  RewardCalls::Burst(amount, currency);
  SignInPaid paid;
  paid.currency = currency;
  paid.amount = amount;
  return paid;
}

SignInPaid FallBack(const std::string& staffId) {
  SignInPaid paid = PayCurrency(Currency::Coin, FallbackCoins(SignIn::Get(), staffId));
  paid.fellBack = true;
  return paid;
}

}  // namespace

int64_t FallbackCoins(const SignIn* rows, const std::string& staffId) {
  // A member with a price of 500 gives 500. With no such member or no positive price, the coin
  // rows decide: 100, 300 and 200 give 300, and a table without coin rows, or a null table, gives
  // 0.
  if (const StaffHindle* staff = FindStaff(staffId))
    if (staff->data.price > 0) return staff->data.price;
  int64_t best = 0;
  if (rows)
    for (const SignInData& r : rows->rows) {
      const SignInReward reward = SignInReward::Of(r);
      if (reward.kind == SignInReward::Kind::Currency && reward.currency == Currency::Coin)
        best = std::max(best, reward.num);
    }
  return best;
}

SignInPaid Pay(const SignInData& row) {
  const SignInReward reward = SignInReward::Of(row);
  switch (reward.kind) {
    case SignInReward::Kind::Currency:
      return PayCurrency(reward.currency, reward.num);
    case SignInReward::Kind::Outfit: {
      ClothHindle* cloth =
          DataManager::HasModle<Cloth>() ? DataManager::GetModle<Cloth>().data.Find(reward.id) : nullptr;
      if (!cloth) {
        eng::Log::Warning("sign-in: no outfit \"" + reward.id + "\"; paying coins instead");
        return FallBack("");
      }
      cloth->SetIsOwn(true);
      eng::Prefs::Save();
      SignInPaid paid;
      paid.kind = SignInReward::Kind::Outfit;
      // An outfit's id doubles as its sprite name; a member is shown by the default outfit
      // instead.
      paid.sprite = reward.id;
      return paid;
    }
    case SignInReward::Kind::Staff: {
      StaffHindle* staff = FindStaff(reward.id);
      if (!staff) {
        eng::Log::Warning("sign-in: no staff member \"" + reward.id + "\"; paying coins instead");
        return FallBack("");
      }
      // This must come before Grant, which would set a hired member back to level 0.
      if (staff->IsUnlock()) return FallBack(reward.id);
      StaffShop::Grant(*staff);  // level 0, the figure in the restaurant, scores, stored
      SignInPaid paid;
      paid.kind = SignInReward::Kind::Staff;
      paid.sprite = staff->data.defaultCloth;
      return paid;
    }
  }
  return {};
}

}  // namespace SignInPay
