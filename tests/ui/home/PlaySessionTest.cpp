// A player's first minutes, through taps and drags only: the launch bar, rooms switched by
// their own buttons and by the selector, a room's strip scrolled under the home screen, a
// bill and a piece of rubbish tapped, and the coins arriving on the balance.
#include <string>
#include <vector>

#include "data/format/DataTool.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/stats/SimStats.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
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

TEST_F(PlaySession, ABillAndRubbishTappedPayCoinsOntoTheBalance) {
  // A waiter, a chef and a washer work; no cashier takes the bills and no cleaner sweeps,
  // and the tutorial's rubbish step is behind the player.
  for (const char* id : {"fwy_fw1", "fwy_cf1", "fwy_xw1"})
    eng::Prefs::SetInt(std::string("Staff_Level") + id, 0);
  eng::Prefs::SetInt("Guide_PassRubbish", 1);
  Start();
  eng::Node* hall = Room(Room::HouseIn);
  // A bill comes up; tapping it pays the coins onto the balance with the +N.
  eng::Node* bill = nullptr;
  ASSERT_TRUE(run->StepUntil([&] { return (bill = ShownUnder(hall, "Bill")) != nullptr; }, 25 * 240))
      << "a table asks to be paid within four minutes " << SimStats::Inst().groupsSeated << " groups seated, "
      << SimStats::Inst().tablesPaidByCashier << " bills paid by the cashier";
  RoomMgr::Inst->SetCurRoomPos(-bill->Parent()->Parent()->AnchoredPosition().x, 0);
  run->Step();
  const int64_t coins = PlayerInfo::Inst().Coin();
  Tap(bill);
  EXPECT_GT(PlayerInfo::Inst().Coin(), coins);
  EXPECT_TRUE(Shown("coinGain"));
  EXPECT_EQ(TextOf("coinGain"), "+" + std::to_string(PlayerInfo::Inst().Coin() - coins));
  EXPECT_EQ(TextOf("coinText"), DataTool::FormatCurrency(PlayerInfo::Inst().Coin(), 2));

  // Rubbish comes with the guests; tapping it sweeps it for coins that fly to the balance.
  eng::Node* rubbish = nullptr;
  ASSERT_TRUE(run->StepUntil(
      [&] {
        for (int i = 1; i <= 5 && !rubbish; ++i) rubbish = ShownUnder(hall, "Rubbish" + std::to_string(i));
        return rubbish != nullptr;
      },
      25 * 600))
      << "rubbish is dropped within ten minutes";
  RoomMgr::Inst->SetCurRoomPos(-rubbish->AnchoredPosition().x - rubbish->Parent()->AnchoredPosition().x, 0);
  run->Step();
  const int64_t beforeSweep = PlayerInfo::Inst().Coin();
  Tap(rubbish);
  ASSERT_TRUE(run->StepUntil([] { return CoinCollect::Inst->Running() > 0; }, 25 * 3))
      << "swept, the coins fly";
  EXPECT_GT(PlayerInfo::Inst().Coin(), beforeSweep);
  EXPECT_EQ(CoinCollect::Inst->targetNodes[0].Get(), Child("Coin")->FindChild("Icon"))
      << "to the coin balance";
  EXPECT_TRUE(run->StepUntil([] { return CoinCollect::Inst->Running() == 0; }, 25 * 3)) << "and land";
  EXPECT_EQ(TextOf("coinText"), DataTool::FormatCurrency(PlayerInfo::Inst().Coin(), 2));
}

}  // namespace

namespace {

// A new restaurant's balloon and maze at the door front are not open yet: a tap tells why,
// in the player's language, through the game's own tip layer.
TEST_F(PlaySession, LockedSideGamesAtTheDoorShowWhyInATip) {
  Start();
  Tap(Child("Select"));
  Tap(Child("menkou"));
  Seconds(1.0);
  for (const char* game : {"Ballon", "Maze"}) {
    // Each stands at one end of the street: scrolled into view first.
    RoomMgr::Inst->SetCurRoomPos(std::string(game) == "Ballon" ? 540.0f : -540.0f, 0);
    run->Step();
    const size_t before = Tips::Inst()->Items().size();
    Tap(ShownUnder(Room(Room::OutDoor), game));
    ASSERT_EQ(Tips::Inst()->Items().size(), before + 1) << game << ": a tip shows";
    TipItem* tip = Tips::Inst()->Items().back().Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipText->GetText(), LanguageManager::GetText("dpdjts")) << game;
  }
}

}  // namespace
