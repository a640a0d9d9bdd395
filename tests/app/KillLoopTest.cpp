// The game killed (-9) at random moments of start-up and of play, in a window (offscreen),
// hundreds of times: the save always opens, coins never fall below what was last saved,
// and the offline reward of an absence is paid at most once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

using eng::SqlitePrefBackend;
using testing_support::TempDir;

struct Saved {
  int64_t coins = 0;
  int64_t pending = 0;  // offline coins counted, not yet taken
};

// Reads the save as the next start would; fails the test when it does not open cleanly.
// With `absenceMinutes` > 0 the last-seen stamp is moved that far back: the player was away.
Saved ReadSave(const std::string& dir, int absenceMinutes, std::string& problem) {
  // The log and its captures belong to one thread at a time, as in the game; the lanes take turns.
  static std::mutex logTurn;
  const std::lock_guard<std::mutex> turn(logTurn);
  eng::LogCapture log;
  auto store = SqlitePrefBackend::Open(dir);
  if (!store->IsAttached() || log.Count(eng::LogLevel::Error) != 0) problem = "the store did not open cleanly";
  Saved s;
  s.coins = std::stoll(store->GetString("G_Coin_Index", "2000"));
  s.pending = store->GetInt("offlineAward", 0);
  if (absenceMinutes > 0) {
    const eng::DateTime away = eng::DateTime::Now().AddSeconds(-60.0 * absenceMinutes);
    store->SetString("offlineTime", std::to_string(away.Ticks()));
  }
  store->Close();
  return s;
}

// One save killed `kills` times. Returns a description of the first broken rule, or "".
std::string KillLoop(int lane, int kills, int& paidAbsences) {
  TempDir dir;
  std::mt19937 rng(7919u * static_cast<unsigned>(lane + 1));
  std::string problem;
  Saved last = ReadSave(dir.Path(), 0, problem);
  bool absenceOpen = false;  // an absence was made and its reward not yet seen
  for (int k = 0; k < kills; ++k) {
    // Three kinds of moment: during start-up, during the launch bar (no guests yet, so
    // coins change only by the offline reward), and in play.
    const int kind = static_cast<int>(rng() % 10);
    double seconds;
    if (kind < 4) {
      seconds = (rng() % 400) / 1000.0;
    } else if (kind < 9) {
      seconds = 0.4 + (rng() % 3200) / 1000.0;
    } else {
      seconds = 6.5 + (rng() % 2500) / 1000.0;
    }
    const bool inPlay = kind == 9;
    if (!inPlay && !absenceOpen && rng() % 3 == 0) {
      last = ReadSave(dir.Path(), 10, problem);
      absenceOpen = true;
    }
    {
      test::GameProcess game({"--software", "--data-dir", dir.Path(), "--quit-after", "60"});
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      game.Kill();
      game.Wait();
    }
    const Saved now = ReadSave(dir.Path(), 0, problem);
    const std::string at = "lane " + std::to_string(lane) + ", kill " + std::to_string(k) + " after " +
                           std::to_string(seconds) + " s: ";
    if (!problem.empty()) return at + problem;
    if (now.coins < last.coins) return at + "coins fell from " + std::to_string(last.coins) + " to " +
                                       std::to_string(now.coins);
    const int64_t gained = (now.coins + now.pending) - (last.coins + last.pending);
    if (!inPlay && gained != 0) {
      if (!absenceOpen) return at + std::to_string(gained) + " coins appeared with no absence to pay";
      absenceOpen = false;
      ++paidAbsences;
    }
    if (inPlay) absenceOpen = false;  // play earns coins: the next check starts afresh
    last = now;
  }
  return "";
}

TEST(KillLoop, SaveAndOfflineRewardHoldThroughHundredsOfKills) {
  constexpr int kLanes = 5, kKillsPerLane = 42;  // 210 kills, five saves side by side
  std::vector<std::future<std::string>> lanes;
  std::vector<int> paid(kLanes, 0);
  for (int lane = 0; lane < kLanes; ++lane)
    lanes.push_back(std::async(std::launch::async, [lane, &paid] { return KillLoop(lane, kKillsPerLane, paid[lane]); }));
  int totalPaid = 0;
  for (int lane = 0; lane < kLanes; ++lane) {
    EXPECT_EQ(lanes[lane].get(), "");
    totalPaid += paid[lane];
  }
  // The loop did reach the offline reward, not only kills before it was counted.
  EXPECT_GT(totalPaid, 0);
}

}  // namespace
