#include <string>
#include <vector>

#include "data/models/Restaurant.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using test::HomeGame;

TEST_F(HomeGame, OpensOverTheDiningHallWithBothBalances) {
  Start();
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::HouseIn);
  EXPECT_EQ(TextOf("coinText"), "2K");
  EXPECT_EQ(TextOf("moneyText"), "100");
  EXPECT_EQ(home->m_SelectStr, "datang");
}

}  // namespace
