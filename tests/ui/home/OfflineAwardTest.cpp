// Time away pays the restaurant's offline earnings on the next start.
#include <gtest/gtest.h>

#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "tests/ui/home/HomeFixture.h"

namespace test {
namespace {

class OfflineAward : public HomeGame {};

TEST_F(OfflineAward, TenMinutesAwayAreCreditedAtStartAndUnderAMinuteIsNot) {
  struct Case {
    int secondsAway;
    int64_t least, most;  // level 0 pays 8 a minute, raised a little by the free decorations
  };
  for (const Case c : {Case{600, 80, 120}, Case{59, 0, 0}}) {
    ResetHomeGame();
    SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-c.secondsAway));
    const int64_t before = PlayerInfo::Inst().Coin();
    ASSERT_NE(Start(), nullptr);
    const int64_t gained = PlayerInfo::Inst().Coin() - before;
    EXPECT_GE(gained, c.least) << c.secondsAway << " s away";
    EXPECT_LE(gained, c.most) << c.secondsAway << " s away";
    run.reset();
    engine.reset();
  }
}

}  // namespace
}  // namespace test
