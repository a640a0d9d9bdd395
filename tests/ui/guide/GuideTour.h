#pragma once
// The tour followed as a player follows it: each step's target found from the guide's own
// state and tapped where the hand points; while the chain waits, guests served by hand.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "data/tables/GuideData.h"
#include "engine/core/Time.h"
#include "engine/display/Viewport.h"
#include "engine/interact/ScrollRect.h"
#include "progress/rewards/PanelBill.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/BaseRoom.h"
#include "tests/ui/guide/GuideFixture.h"

namespace test {

class GuideTour : public GuideGame {
 public:
  eng::Node* Hall() { return RoomMgr::Inst->GetRoom(Room::HouseIn)->GetNode(); }

  // A point of the overlay's tap area that no highlighted object covers.
  void TapOverlayAway() {
    eng::Node* area = Overlay()->GetObject("onScreenClick");
    for (eng::Vec2 p : {eng::Vec2{40, 700}, eng::Vec2{1040, 700}, eng::Vec2{40, 1250}, eng::Vec2{1040, 1250}}) {
      if (eng::EventSystem::Of(*engine).RaycastCanvas(p) != area) continue;
      eng::EventSystem::Of(*engine).OnPointerDown(0, p.x, p.y);
      run->Step();
      eng::EventSystem::Of(*engine).OnPointerUp(0, p.x, p.y);
      run->Step();
      return;
    }
    ADD_FAILURE() << "every corner of the overlay is covered";
  }
  // Closes a window that came up by itself (a bill, a dish a guest asked for, a visitor's
  // gift) as a player would, by its closing button; false when none is open.
  bool CloseAWindow() {
    for (const auto& [name, list] : UIManager::ShowUIs()) {
      if (name == "PanelHome" || name == "PanelGuide") continue;
      for (const auto& w : list) {
        UIWindowBase* window = w.Get();
        if (!window || !window->GetNode()->ActiveInHierarchy()) continue;
        for (const char* close : {"close", "Close", "Quit", "Click", "Confirm"})
          if (eng::Node* b = ShownUnder(window->GetNode(), close)) {
            Tap(b);
            return true;
          }
      }
    }
    return false;
  }
  // Serves whatever the hall asks for, as a player does while the tour waits.
  void ServeByHand() {
    if (CloseAWindow()) return;
    eng::Node* bubble = nullptr;
    for (const char* name : {"Bill", "Clean", "Meal", "Order"})
      if (!bubble) bubble = ShownUnder(Hall(), name);
    if (!bubble) {
      Seconds(0.25);
      return;
    }
    // Dragged as a player drags: the table to the middle, or as near as the strip's ends allow.
    float x = -bubble->Parent()->Parent()->AnchoredPosition().x;
    if (BaseRoom* room = RoomMgr::Inst->CurRoom(); room && room->content && room->scrollRect) {
      const eng::Rect c = room->content->WorldRect(), v = room->scrollRect->ViewNode()->WorldRect();
      const float now = room->content->AnchoredPosition().x;
      x = std::clamp(x, now + v.x + v.width - (c.x + c.width), now + v.x - c.x);
    }
    RoomMgr::Inst->SetCurRoomPos(x, 0);
    run->Step();
    Tap(bubble);
    Seconds(0.1);
  }
  // One move of the player: the current step's target, the overlay, or a guest. Records the
  // steps seen. False when a forced step's hand does not show on what the finger presses.
  void FollowOnce(std::set<std::pair<std::string, int>>& seen) {
    const auto [id, index] = Mgr().Current();
    if (id.empty()) {
      ServeByHand();
      return;
    }
    seen.emplace(id, index);
    const GuideItem* step = GuideMgr::Step(id, index);
    ASSERT_NE(step, nullptr);
    if (step->forcePathInHierarchy.empty()) {
      TapOverlayAway();
      return;
    }
    eng::Node* target = Mgr().ForcedTarget();
    if (!target) {  // not on screen yet (a meal cooking, a window opening)
      Seconds(0.1);
      return;
    }
    Seconds(0.7);  // the hand goes to its target, scrolled into view
    if (BaseRoom* room = RoomMgr::Inst->CurRoom(); room && room->content && room->scrollRect) {
      // Scrolled no further than the strip's ends: no empty band beside the room.
      const eng::Rect c = room->content->WorldRect(), v = room->scrollRect->ViewNode()->WorldRect();
      EXPECT_LE(c.x, v.x + 1) << id << " " << index << ": the strip of " << room->GetNode()->Name()
                              << " starts inside the view";
      EXPECT_GE(c.x + c.width, v.x + v.width - 1)
          << id << " " << index << ": the strip of " << room->GetNode()->Name() << " ends inside the view";
    }
    eng::Node* hand = Overlay()->GetObject("hind");
    ASSERT_TRUE(hand->ActiveInHierarchy()) << id << " " << index << ": the hand shows";
    const eng::Vec2 at = hand->WorldRect().Center(), to = target->WorldRect().Center();
    EXPECT_LT(std::abs(std::abs(at.x - to.x) - PanelGuide::kHandX), 200) << id << " " << index << ": hand beside "
                                                                        << target->Name();
    EXPECT_LE(hand->WorldRect().x + hand->WorldRect().width, eng::Viewport::kReferenceWidth + 1)
        << id << " " << index << ": the hand is on the screen";
    eng::Node* hit = HitAt(target);
    ASSERT_NE(hit, nullptr) << id << " " << index << " at " << to.x << "," << to.y;
    bool inside = false;
    for (eng::Node* n = hit; n && !inside; n = n->Parent()) inside = n == target;
    ASSERT_TRUE(inside) << id << " " << index << ": the finger on " << step->forcePathInHierarchy << " presses "
                        << hit->Name();
    Tap(target);
  }
  // Follows the tour until `done`, for at most `moves` moves.
  bool Follow(const std::function<bool()>& done, std::set<std::pair<std::string, int>>& seen, int moves = 4000) {
    for (int i = 0; i < moves && !done(); ++i) {
      FollowOnce(seen);
      if (::testing::Test::HasFatalFailure()) return false;
    }
    return done();
  }
  // The game as it comes back after a restart on the same store.
  void Restart() {
    eng::Prefs::Save();
    run.reset();
    engine.reset();
    DataManager::ResetForTests();
    PlayerInfo::ResetForTests();
    ScriptMain::ResetForTests();
    RoomMgr::ResetForTests();
    StartScene::ResetForTests();
    ApplicationManager::ResetForTests();
    Timer::ResetForTests();
    UIManager::ResetForTests();
    PoolManager::ResetForTests();
    ResPath::ResetForTests();
    PanelHome::ResetForTests();
    ActorHooks::ResetForTests();
    ShopHooks::ResetForTests();
    GuideMgr::ResetForTests();
    ModelHooks::ResetForTests();
    StartGuided();
  }
  // A brand-new profile on a fresh store.
  void FreshStart() {
    eng::Prefs::ResetForTests();
    Restart();
  }
};

}  // namespace test
