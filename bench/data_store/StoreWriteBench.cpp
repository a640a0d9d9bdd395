// One coin change as the game makes it (through the profile, on the SQLite store in a
// temporary data folder): with a flush to disk, and without.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefBackend.h"

namespace {

// A profile on a fresh file store, with a few hundred other keys as a played game has.
class ProfileOnFile {
 public:
  ProfileOnFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ic-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) ? pattern : "ic-bench";
    eng::Prefs::Install(eng::SqlitePrefBackend::Open(dir_));
    for (int i = 0; i < 300; ++i) eng::Prefs::SetInt("Dish_Level" + std::to_string(i), i % 5);
    eng::Prefs::Save();
    PlayerInfo::ResetForTests();
    PlayerInfo::Inst();
  }
  ~ProfileOnFile() {
    PlayerInfo::ResetForTests();
    eng::Prefs::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

void BM_CoinWriteAndFlush(benchmark::State& state) {
  ProfileOnFile profile;
  PlayerInfo& p = PlayerInfo::Inst();
  for (auto _ : state) {
    p.CoinDeal(1, Currency::Coin);
    benchmark::DoNotOptimize(eng::Prefs::Save());
  }
}
BENCHMARK(BM_CoinWriteAndFlush)->Unit(benchmark::kMicrosecond);

void BM_CoinWriteWithoutFlush(benchmark::State& state) {
  ProfileOnFile profile;
  PlayerInfo& p = PlayerInfo::Inst();
  for (auto _ : state) {
    p.CoinDeal(1, Currency::Coin);
    // The frame loop's tick, committing at most once a second, belongs to the cost.
    eng::Prefs::Tick();
  }
}
BENCHMARK(BM_CoinWriteWithoutFlush)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
