// A player's first minutes, through taps and drags only: the launch bar, rooms switched by
// their own buttons and by the selector, a room's strip scrolled under the home screen.
#include <string>
#include <vector>

#include "engine/interact/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "sim/rooms/BaseRoom.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using test::HomeGame;

class PlaySession : public HomeGame {
 protected:
  eng::Vec2 CanvasCentre(eng::Node* n) { return eng::EventSystem::WorldToCanvas(n->WorldRect().Center()); }
  void Tap(eng::Node* n) {
    const eng::Vec2 p = CanvasCentre(n);
    eng::EventSystem::Of(*engine).OnPointerDown(0, p.x, p.y);
    run->Step();
    eng::EventSystem::Of(*engine).OnPointerUp(0, p.x, p.y);
    run->Step();
  }
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 12) {
    auto& events = eng::EventSystem::Of(*engine);
    events.OnPointerDown(0, from.x, from.y);
    run->Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      events.OnPointerMove(0, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      run->Step();
    }
    events.OnPointerUp(0, to.x, to.y);
    run->Step();
  }
  // The first node under the room whose path ends in `suffix` and that is shown.
  eng::Node* ShownUnder(eng::Node* root, const std::string& name) {
    if (root->ActiveInHierarchy() && root->Name() == name) return root;
    for (size_t i = 0; i < root->ChildCount(); ++i)
      if (eng::Node* n = ShownUnder(root->Child(i), name)) return n;
    return nullptr;
  }
  eng::Node* Room(Room r) { return RoomMgr::Inst->GetRoom(r)->GetNode(); }
};

TEST_F(PlaySession, RoomsBySelectorAndTheirOwnButtonsAndAStripScrolled) {
  Start();
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::HouseIn);

  // Rooms by their own buttons, then by the selector.
  Tap(Room(Room::HouseIn)->FindDeep("BtnKitchen"));
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::kitchen);
  EXPECT_EQ(home->m_SelectStr, "chufang");
  Tap(Child("Select"));
  Tap(Child("menkou"));
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::OutDoor);
  Tap(Child("SelectButton"));
  Tap(Child("datang"));
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::HouseIn);

  // The hall's strip scrolls under a finger dragged across it (between the home buttons).
  eng::Node* content = RoomMgr::Inst->GetRoom(Room::HouseIn)->content;
  const float before = content->AnchoredPosition().x;
  Drag({800, 1150}, {300, 1150});
  Seconds(1);
  EXPECT_LT(content->AnchoredPosition().x, before - 100) << "dragged left, the strip moves left";
  Drag({300, 1150}, {900, 1150});
  Seconds(1);
  EXPECT_GT(content->AnchoredPosition().x, before - 100) << "and back";
}

}  // namespace
