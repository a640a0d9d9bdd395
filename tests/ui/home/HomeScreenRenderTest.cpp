#include <string>

#include "engine/display/Screen.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using test::HomeGame;

TEST_F(HomeGame, ScreenshotsOverEachRoom) {
  Start(true);
  for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard}) {
    RoomMgr::Inst->OpenRoom(r);
    Seconds(1.0);
    std::string error;
    ASSERT_TRUE(eng::Screen::Of(*engine).CaptureNow(std::string("screens/home_") + PanelHome::AreaName(r) + ".png", error)) << error;
  }
}

}  // namespace
