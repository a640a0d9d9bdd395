// A fresh player's way to a first waiter and a first new table, by taps only: the bills of
// the two starting tables tapped by hand until the coins cover Lily, the staff screens driven
// by an automation script (as `--script` runs them) to hire her, Lily seen serving, more bills
// until the next table is affordable, its badge tapped and the table bought. Frames are
// drawn at 540 x 960 and written to screens/play_*.png next to the test program.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/Staff.h"
#include "engine/automation/AutomationScript.h"
#include "engine/core/Time.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "progress/rewards/PanelBill.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "sim/tables/Ornament.h"
#include "sim/tables/Table.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/decoration/PanelDecoration.h"

namespace {

class PlayTest : public test::ShopGame {
 protected:
  eng::Node* Hall() { return RoomMgr::Inst->GetRoom(Room::HouseIn)->GetNode(); }
  // Taps whatever a table asks for (and closes the bill window) until `coins` are held.
  bool EarnByHand(int64_t coins, double maxSeconds) {
    const double until = eng::Time::GameTime() + maxSeconds;
    while (PlayerInfo::Inst().Coin() < coins) {
      if (eng::Time::GameTime() > until) return false;
      if (auto* bill = UIManager::GetUI<PanelBill>()) {
        Tap(bill->GetObject("close"));
        continue;
      }
      eng::Node* bubble = nullptr;
      for (const char* name : {"Bill", "Clean", "Meal", "Order"})
        if (!bubble) bubble = ShownUnder(Hall(), name);
      if (!bubble) {
        Seconds(0.25);
        continue;
      }
      // Bubbles/<name> under the table: bring the table into view, then tap.
      RoomMgr::Inst->SetCurRoomPos(-bubble->Parent()->Parent()->AnchoredPosition().x, 0);
      run->Step();
      Tap(bubble);
      Seconds(0.1);
    }
    return true;
  }
  int RunScript(const std::string& text) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(eng::AutomationScript::Parse(text, "play.txt", commands, error)) << error;
    eng::ScriptRunner script(*engine, commands, "play.txt", false);
    EXPECT_TRUE(run->StepUntil([&] { return script.Finished(); }, 25 * 60)) << "the script ends";
    EXPECT_EQ(script.Message(), "");
    return script.ExitCode();
  }
  std::vector<uint32_t> Frame() {
    eng::Screen::Of(*engine).RenderFrame();
    std::vector<uint32_t> px;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) px.push_back(display->PixelAt(x, y));
    return px;
  }
  void Capture(const std::string& name) {
    std::string error;
    EXPECT_TRUE(eng::Screen::Of(*engine).CaptureNow("screens/" + name + ".png", error)) << error;
  }
  int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, eng::Node* where) {
    const eng::Rect w = where->WorldRect();
    const eng::Viewport& v = display->View();
    const int left = std::max(0, static_cast<int>(v.ToPixelX(w.x)));
    const int right = std::min(540, static_cast<int>(v.ToPixelX(w.x + w.width)));
    const int top = std::max(0, static_cast<int>(v.ToPixelY(w.y + w.height)));
    const int bottom = std::min(960, static_cast<int>(v.ToPixelY(w.y)));
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (a[static_cast<size_t>(y * 540 + x)] != b[static_cast<size_t>(y * 540 + x)]) ++n;
    return n;
  }
};

TEST_F(PlayTest, AFreshPlayerHiresTheFirstWaiterWithBillsTappedByHandAndBuysATable) {
  StartShop(true);
  StaffHindle* lily = DataManager::GetModle<Staff>().data.Find("fwy_fw1");
  ASSERT_FALSE(lily->IsUnlock()) << "a fresh profile has no staff";
  ASSERT_TRUE(EarnByHand(lily->Price(), 20 * 60)) << "the bills pay for Lily within 20 minutes; coins "
                                                   << PlayerInfo::Inst().Coin();

  EXPECT_EQ(RunScript("tap PanelHome/Staff\n"
                      "wait 0.5\n"
                      "tap PanelStaff/fwy_fw1\n"
                      "wait 0.5\n"
                      "expect-active PanelStaffDescribe/Upgrade\n"
                      "tap PanelStaffDescribe/Upgrade\n"
                      "wait 0.5\n"
                      "expect-active PanelStaffDescribe/PanelGet\n"
                      "tap PanelStaffDescribe/PanelGet\n"
                      "tap PanelStaffDescribe/Quit\n"
                      "wait 0.3\n"
                      "tap PanelStaff/Quit\n"
                      "wait 0.5\n"),
            0);
  ASSERT_EQ(lily->Level(), 0) << "hired";
  BaseStaff* figure = StaffMgr::Inst->staffDic.at("fwy_fw1");
  EXPECT_TRUE(figure->GetNode()->ActiveInHierarchy());
  ASSERT_TRUE(run->StepUntil([&] { return figure->state == BaseStaff::State::Working; }, 25 * 120))
      << "Lily serves within two minutes";
  RoomMgr::Inst->SetCurRoomPos(-figure->GetNode()->Parent()->AnchoredPosition().x - figure->GetNode()->AnchoredPosition().x,
                               0);
  run->Step();
  Capture("play_waiter_serving");

  // More bills until the first empty table is affordable; its badge comes up by itself.
  std::vector<Table*> tables;
  Hall()->GetComponentsInChildren(tables, true);
  auto empty = std::find_if(tables.begin(), tables.end(), [](Table* t) { return !t->IsUnlock(); });
  ASSERT_NE(empty, tables.end());
  Table* table = *empty;
  DecorationPartHindle* slot = table->ornament->partData;
  const DecorationHindle* first = DataManager::GetModle<Decoration>().GetDecoration(slot->data.decorationes[0]);
  ASSERT_TRUE(EarnByHand(first->data.price, 30 * 60)) << "coins " << PlayerInfo::Inst().Coin();
  while (auto* bill = UIManager::GetUI<PanelBill>()) Tap(bill->GetObject("close"));
  RoomMgr::Inst->SetCurRoomPos(slot->data.pos, 0);
  Seconds(1);
  eng::Node* badge = table->ornament->couldUpgrade;
  ASSERT_TRUE(badge->ActiveInHierarchy()) << "the empty table's badge";
  const std::vector<uint32_t> before = Frame();
  Capture("play_before_table");

  Tap(badge);
  ASSERT_NE(UIManager::GetUI<PanelDecoration>(), nullptr);
  EXPECT_EQ(RunScript("expect-active PanelDecoration/Buy\n"
                      "tap PanelDecoration/Buy\n"
                      "wait 2\n"),
            0);
  EXPECT_TRUE(table->IsUnlock()) << "bought";
  EXPECT_EQ(UIManager::GetUI<PanelDecoration>(), nullptr);
  RoomMgr::Inst->SetCurRoomPos(slot->data.pos, 0);
  run->Step();
  const std::vector<uint32_t> after = Frame();
  Capture("play_after_table");
  eng::Node* picture = table->GetNode()->FindChild("Table");
  const eng::Rect r = picture->WorldRect();
  EXPECT_GT(Differing(before, after, picture), 0.3 * r.width * r.height / (2.0 * 2.0))
      << "where the table stands, the picture changed";
}

}  // namespace
