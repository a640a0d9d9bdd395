#pragma once
// The chain of timed online gifts of one day: gift k is ready a fixed number of seconds
// after gift k - 1 was taken (or the chain started). `award` is the current gift's index:
// -1 before today's chain started, the row count once every gift of the day was taken.
// Stored under "OnLineAward" (the index) and "OnlineTime" (when the current gift is ready).
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/OnLineData.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "ui/home/OnlineAwardView.h"

class OnlineAward : public Modle, public OnlineAwardView {
 public:
  static constexpr const char* AwardKey = "OnLineAward";
  static constexpr const char* TimeKey = "OnlineTime";

  std::vector<OnLineData> data;  // table order

  void Init() override;

  int Award() const override { return award; }
  // Stores `v`; for a gift of the chain (0 <= v < rows) its countdown starts now.
  void SetAward(int v) override;
  eng::DateTime TargetAwardTime() const { return targetAwardTime; }
  void SetTargetAwardTime(eng::DateTime t) override;
  // Until the current gift is ready (<= 0: ready).
  eng::TimeSpan GetAwardTimeSpan() const override;
  bool IsGetAll() const override { return award >= static_cast<int>(data.size()); }
  // A gift of today's chain is current (not before the start, not after the last).
  bool HasCurAward() const { return award >= 0 && award < static_cast<int>(data.size()); }
  // The current gift; only while HasCurAward.
  const OnLineData& GetCurAward() const { return data[static_cast<size_t>(award)]; }

  // The daily reset: today's chain starts over.
  void OnDailyReset() { SetAward(-1); }
  // Time the game was closed does not count: a running chain's target moves later.
  void Delay(eng::TimeSpan away);

  static OnlineAward* Get();

 private:
  int award = -1;
  eng::DateTime targetAwardTime;
};
