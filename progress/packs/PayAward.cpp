/*
 * Keeps the state of each gift pack and pays the packs out. A PayAwardHindle joins one table row
 * to its counters and due time, stored under keys made from the row's type, and its setters write
 * each change to the preferences. PayAward owns the rows and pays in two ways: OnSpecialGet hands
 * over timed and starter gifts directly, while EarnByAd goes through WatchAd and CountAd to Grant
 * once enough videos are watched. Both ways check the limit, count the take, add the currency,
 * save and then raise the red dots.
 */
#include "progress/packs/PayAward.h"

#include <string>
#include <utility>

#include "data/models/DataManager.h"
#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "data/tables/LocalTables.h"
#include "engine/store/Prefs.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"

namespace {
// The keys carry the row's type, not its index, so reordering the table keeps the saved state.
// Changing a prefix or its spacing would orphan the values already stored under it.
std::string BuyKey(int type) { return "payaward " + std::to_string(type); }
std::string TimeKey(int type) { return "payaward special time" + std::to_string(type); }
std::string PopKey(int type) { return "Payaward pop" + std::to_string(type); }
std::string AdKey(int type) { return "AdTimesIndex" + std::to_string(type); }

// One flag for all packs: while a video for one is pending, EarnByAd refuses the others too. Both
// video callbacks clear it.
bool s_packAdPending = false;

// Straight onto the balance with its burst; no currency-added notice.
void AddStraight(int64_t amount, Currency currency) {
  // A pack that holds only one currency shows no burst for the other.
  if (amount <= 0) return;
  PlayerInfo& player = PlayerInfo::Inst();
  if (currency == Currency::Coin)
    player.SetCoin(player.Coin() + amount);
  else
    player.SetMoney(player.Money() + amount);
  RewardCalls::Burst(amount, currency);
}

void RaiseCurrencyDots() {
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Currency);
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::CurrencyMoney);
}
}  // namespace

// ---- one row ------------------------------------------------------------------------------

PayAwardHindle::PayAwardHindle(PayAwardData row) : data(std::move(row)) {
  // Read from data, because row has already been moved from.
  const int type = data.type;
  buyTimes_ = eng::Prefs::GetInt(BuyKey(type), 0);
  // Without a saved value the pop count starts from the table, while takes and videos start at 0.
  popTimes_ = eng::Prefs::GetInt(PopKey(type), data.popTimes);
  adTimes_ = eng::Prefs::GetInt(AdKey(type), 0);
  if (eng::Prefs::HasKey(TimeKey(type))) {
    getAwardTime_ = SPrefs::GetDateTime(TimeKey(type), eng::DateTime::Now());
  } else if (IsTimed()) {
    // A save from before this gift existed starts its wait now rather than handing it out.
    SetGetAwardTime(eng::DateTime::Now().AddSeconds(data.getTime));
  }
}

void PayAwardHindle::SetBuyTimes(int value) {
  buyTimes_ = value < 0 ? 0 : value;
  eng::Prefs::SetInt(BuyKey(data.type), buyTimes_);
}

void PayAwardHindle::SetGetAwardTime(eng::DateTime value) {
  getAwardTime_ = value;
  SPrefs::SetDateTime(TimeKey(data.type), value);
}

void PayAwardHindle::SetPopTimes(int value) {
  popTimes_ = value < 0 ? 0 : value;
  eng::Prefs::SetInt(PopKey(data.type), popTimes_);
}

void PayAwardHindle::SetAdTimes(int value) {
  adTimes_ = value < 0 ? 0 : value;
  eng::Prefs::SetInt(AdKey(data.type), adTimes_);
}

// The daily reset leaves the take count of these types alone, so their limit holds across days.
bool PayAwardHindle::IsOnceEver() const {
  return data.type == PayAward::kStarterType || data.type == PayAward::kQuotaType;
}

// A starter gift is neither timed nor an ad pack. OnSpecialGet refuses ad packs and CountAd
// accepts nothing else, so a row can be paid in only one of the two ways.
bool PayAwardHindle::IsAdPack() const { return !IsTimed() && data.type != PayAward::kStarterType; }

// A limit of -1 means no limit. A limit of 3 lets a take through at counts 0, 1 and 2, and a limit
// of 0 lets none through.
bool PayAwardHindle::IsCouldBuy() const { return data.couldBuyTimes == -1 || buyTimes_ < data.couldBuyTimes; }

// Zero or negative once the due time has come.
eng::TimeSpan PayAwardHindle::GetSpan() const { return getAwardTime_ - eng::DateTime::Now(); }

bool PayAwardHindle::IsCouldGet() const { return IsCouldBuy() && GetSpan() <= eng::TimeSpan(); }

// ---- the model ----------------------------------------------------------------------------

void PayAward::Init() {
  // Loading again destroys the old rows, so a row pointer kept from before this call is no longer
  // valid.
  LocalPayAward table = LoadLocal<LocalPayAward>();
  owned_.clear();
  data.clear();
  for (PayAwardData& row : table.data) {
    owned_.push_back(std::make_unique<PayAwardHindle>(std::move(row)));
    data.push_back(owned_.back().get());
  }
}

// Among rows of one type the one with the most foodNum wins, then the most coinNum, and on a full
// tie the earlier row. With food 10, coins 500 against food 10, coins 800 the second is returned;
// food 20 with no coins beats both.
PayAwardHindle* PayAward::Find(int type) const {
  PayAwardHindle* best = nullptr;
  for (PayAwardHindle* row : data) {
    if (row->data.type != type) continue;
    if (!best || row->data.foodNum > best->data.foodNum ||
        (row->data.foodNum == best->data.foodNum && row->data.coinNum > best->data.coinNum))
      best = row;
  }
  return best;
}

// Videos already counted are left as they are: a pack at 1 of 3 is still at 1 of 3 after the
// reset.
void PayAward::OnDailyReset() {
  const eng::DateTime now = eng::DateTime::Now();
  for (PayAwardHindle* row : data) {
    row->SetPopTimes(row->data.popTimes);
    if (!row->IsOnceEver()) row->SetBuyTimes(0);
    if (row->IsTimed()) row->SetGetAwardTime(now.AddSeconds(row->data.getTime));
  }
}

std::vector<PayAwardHindle*> PayAward::GetTimeAward() const {
  std::vector<PayAwardHindle*> out;
  for (PayAwardHindle* row : data)
    if (row->IsTimed()) out.push_back(row);
  return out;
}

// Moving the due time by the time away freezes the wait: a gift with 60 s left before a ten-minute
// absence has 60 s left after it. Gifts at their limit are not moved.
void PayAward::DelayTimedGifts(eng::TimeSpan away) {
  for (PayAwardHindle* row : GetTimeAward())
    if (row->IsCouldBuy()) row->SetGetAwardTime(row->GetAwardTime() + away);
}

bool PayAward::OnSpecialGet(PayAwardHindle* row) {
  if (!row || row->IsAdPack() || !row->IsCouldGet()) return false;
  row->SetBuyTimes(row->BuyTimes() + 1);
  // A gift allowed more than once a day waits its time again before the next take.
  if (row->IsTimed()) row->SetGetAwardTime(eng::DateTime::Now().AddSeconds(row->data.getTime));
  AddStraight(row->data.coinNum, Currency::Coin);
  AddStraight(row->data.foodNum, Currency::Money);
  eng::Prefs::Save();
  RaiseCurrencyDots();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::CurrencyMall_Get);
  return true;
}

bool PayAward::IsShowRed() const {
  for (PayAwardHindle* row : data)
    if ((row->data.getTime >= 1 || row->data.type == kStarterType) && row->IsCouldGet()) return true;
  return false;
}

bool PayAward::CountAd(PayAwardHindle* row) {
  if (!row || !row->IsAdPack() || !row->IsCouldBuy()) return false;
  // With adTimes 3 the first two videos store 1 and 2 and return false; the third clears the count
  // and grants the pack. With adTimes 1 the first video grants it.
  const int watched = row->AdTimes() + 1;
  if (watched < row->data.adTimes) {
    row->SetAdTimes(watched);
    eng::Prefs::Save();
    return false;
  }
  // Cleared before Grant, whose single save then covers both the count and the take.
  row->SetAdTimes(0);
  Grant(row);
  return true;
}

// Checks nothing itself; CountAd has already tested the type and the limit.
void PayAward::Grant(PayAwardHindle* row) {
  row->SetBuyTimes(row->BuyTimes() + 1);
  AddStraight(row->data.coinNum, Currency::Coin);
  AddStraight(row->data.foodNum, Currency::Money);
  eng::Prefs::Save();
  RaiseCurrencyDots();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::CurrencyMall_Buy,
                                       {{"商品编号", std::to_string(row->data.type)}});
}

bool PayAward::EarnByAd(PayAwardHindle* row, std::function<void(bool granted)> done) {
  // The limits of the table hold before any video is asked for.
  if (!row || !row->IsAdPack() || !row->IsCouldBuy() || s_packAdPending || !ScriptMain::Inst) return false;
  // Set before WatchAd, so that a callback run straight from that call clears the flag rather than
  // being overwritten by it.
  s_packAdPending = true;
  // The callback keeps the type, not the row, whose pointer would not survive a new Init.
  const int type = row->data.type;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::goumailibao,
      [type, done] {
        s_packAdPending = false;
        // The row is looked up again: the catalogue may have been reloaded meanwhile.
        if (!DataManager::HasModle<PayAward>()) return;
        PayAward& packs = DataManager::GetModle<PayAward>();
        const bool granted = packs.CountAd(packs.Find(type));
        if (done) done(granted);
      },
      [] { s_packAdPending = false; });
  // True means only that a video was asked for; whether the pack was granted comes through done,
  // which gets false for a video that merely moves the count.
  return true;
}

bool PayAward::OnPay(std::function<void(bool granted)> done) { return EarnByAd(Find(kQuotaType), std::move(done)); }

bool PayAward::AdPending() { return s_packAdPending; }

void PayAward::ResetForTests() { s_packAdPending = false; }
