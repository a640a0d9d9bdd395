#pragma once
// The currency mall's packs: one handle per row of the "PayAward" table with what the
// player has done with it, and the calls that take them.
//
// Three kinds of row: timed free gifts (getTime > 0) that ripen that long after the daily
// reset, counted only while the game runs (getType 1: one video first); packs earned by
// watching adTimes videos (getTime ≤ 0); and the starter gift (row 12), free, once ever.
// Rows 12 and 15 (the quota window's opening offer) can be taken once ever; every other
// row's count starts again each day.
//
//   PayAward& packs = DataManager::GetModle<PayAward>();
//   packs.EarnByAd(packs.Find(3), [](bool granted) { ... });   // one video towards pack 3
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/PayAwardData.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

class PayAwardHindle {
 public:
  explicit PayAwardHindle(PayAwardData row);
  PayAwardData data;

  // Times taken (today, or ever for a once-ever row).
  int BuyTimes() const { return buyTimes_; }
  void SetBuyTimes(int value);
  // When a timed gift is next ready.
  eng::DateTime GetAwardTime() const { return getAwardTime_; }
  void SetGetAwardTime(eng::DateTime value);
  // Discount offers left today.
  int PopTimes() const { return popTimes_; }
  void SetPopTimes(int value);
  // Videos watched towards the pack.
  int AdTimes() const { return adTimes_; }
  void SetAdTimes(int value);

  bool IsTimed() const { return data.getTime > 0; }
  // Rows whose count is never cleared by the daily reset.
  bool IsOnceEver() const;
  // Earned by videos: neither a timed gift nor the starter gift.
  bool IsAdPack() const;
  bool IsCouldBuy() const;
  // GetAwardTime − now.
  eng::TimeSpan GetSpan() const;
  bool IsCouldGet() const;

 private:
  int buyTimes_ = 0;
  eng::DateTime getAwardTime_;
  int popTimes_ = 0;
  int adTimes_ = 0;
};

class PayAward : public Modle {
 public:
  // Rows with a special place in the mall.
  static constexpr int kDailyTicketType = 1;  // "n/1" taken today
  static constexpr int kChestType = 5;        // first in the list while it can be taken
  static constexpr int kStarterType = 12;     // free, once ever, shown until taken
  static constexpr int kFlashType = 13;       // the "Discount" overlay's pack
  static constexpr int kQuotaType = 15;       // the quota window's opening offer, once ever

  std::vector<PayAwardHindle*> data;  // table order

  void Init() override;
  // The row of `type` (the best one when several rows carry it: the one worth most), or null.
  PayAwardHindle* Find(int type) const;

  // The daily reset: discount offers back to the row's popTimes, counts cleared (but not
  // those of once-ever rows), and every timed gift ready getTime seconds from now.
  void OnDailyReset();
  // The timed gifts (getTime > 0).
  std::vector<PayAwardHindle*> GetTimeAward() const;
  // Waiting counts only while the game runs: each timed gift that can still be taken is
  // ready `away` later.
  void DelayTimedGifts(eng::TimeSpan away);
  // Takes a free gift (timed or the starter gift) that is ready: counted, paid with its
  // coin bursts, and a timed one starts waiting again. False (nothing changes) when the
  // row is not ready or not a free gift.
  bool OnSpecialGet(PayAwardHindle* row);
  // A gift can be taken now (the Currency red dots).
  bool IsShowRed() const;

  // One video towards an advertisement pack. Refused (false, no video asked) while the
  // pack cannot be bought or another video for a pack is on screen. After a watched video
  // the count grows by one (stored); at the row's adTimes the count goes back to 0 and the
  // pack is granted (counted, paid with its bursts, analytics). `done(granted)` runs after
  // every watched video; nothing runs for a failed one.
  bool EarnByAd(PayAwardHindle* row, std::function<void(bool granted)> done = {});
  // The quota window's offer: EarnByAd on the row of type 15, once ever.
  bool OnPay(std::function<void(bool granted)> done = {});

  // The counting step of EarnByAd after a watched video (also for tests and the bot):
  // true when this video granted the pack.
  bool CountAd(PayAwardHindle* row);
  // A video for a pack is on screen.
  static bool AdPending();
  static void ResetForTests();

 private:
  void Grant(PayAwardHindle* row);
  std::vector<std::unique_ptr<PayAwardHindle>> owned_;
};
