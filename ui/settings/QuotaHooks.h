#pragma once
// The quota window's calls into the gift packs. Empty entries: the pack row is read from
// the "PayAward" table, nothing was watched towards it, and "sure" does nothing.
#include <cstdint>
#include <functional>

struct QuotaHooks {
  // Earns pack 15 the way the mall's packs are earned (videos); `granted` runs each time
  // that reports success.
  std::function<void(std::function<void()> granted)> take;
  // Videos watched towards the pack so far.
  std::function<int()> adTimes;

  static QuotaHooks& Inst();
  static void ResetForTests() { Inst() = QuotaHooks{}; }
};
