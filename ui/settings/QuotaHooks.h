#pragma once
// The quota window's calls into the gift packs (filled by InstallSettingsHooks with the packs'
// PayAward). Empty entries: nothing was watched towards the pack, and "sure" does nothing.
#include <cstdint>
#include <functional>

struct QuotaHooks {
  // One video towards pack 15, as the mall's packs are earned; `done(granted)` runs after
  // each watched video, granted on the one that pays the pack.
  std::function<void(std::function<void(bool granted)> done)> take;
  // Videos watched towards the pack so far.
  std::function<int()> adTimes;

  static QuotaHooks& Inst();
  static void ResetForTests() { Inst() = QuotaHooks{}; }
};
