// A fresh player's way to a first waiter and a first new table, by taps only: the bills of
// the two starting tables tapped by hand until the coins cover Lily, the staff screens driven
// by an automation script (as `--script` runs them) to hire her, Lily seen serving, more bills
// until the next table is affordable, its badge tapped and the table bought. Frames are
// drawn at 540 x 960 and written to screens/play_*.png next to the test program.
#include <algorithm>
#include <cstdlib>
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
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/widgets/Image.h"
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
  struct Box {
    int left, right, top, bottom;
  };
  Box PixelBox(eng::Node* where) {
    const eng::Rect w = where->WorldRect();
    const eng::Viewport& v = display->View();
    return {static_cast<int>(v.ToPixelX(w.x)), static_cast<int>(v.ToPixelX(w.x + w.width)),
            static_cast<int>(v.ToPixelY(w.y + w.height)), static_cast<int>(v.ToPixelY(w.y))};
  }
  // The node's sprite at the size it has on screen; how many of its pixels it covers (more
  // than half opaque) and how many it covers fully.
  struct Ink {
    eng::Bitmap pixels;
    int covered = 0, opaque = 0;
  };
  Ink InkOf(eng::Node* where) {
    Ink ink;
    const eng::Image* art = where->GetComponent<eng::Image>();
    const eng::SpriteRecipe* recipe = art ? eng::SpriteCatalog::Inst().Find(art->Sprite()) : nullptr;
    if (!recipe) return ink;
    const Box b = PixelBox(where);
    ink.pixels = eng::SpriteRasterizer(eng::SpriteCatalog::Inst()).Rasterize(*recipe, b.right - b.left, b.bottom - b.top);
    for (int y = 0; y < ink.pixels.Height(); ++y)
      for (int x = 0; x < ink.pixels.Width(); ++x) {
        ink.covered += ink.pixels.At(x, y).a > 0.5f ? 1 : 0;
        ink.opaque += ink.pixels.At(x, y).a > 0.99f ? 1 : 0;
      }
    return ink;
  }
  // Fully covered pixels of the sprite whose colour the frame shows there (or a pixel beside,
  // for the rounding of the rect's edges).
  int Matching(const std::vector<uint32_t>& frame, eng::Node* where, const Ink& ink) {
    const Box box = PixelBox(where);
    auto near = [&](int fx, int fy, const eng::Premul& p) {
      if (fx < 0 || fx >= 540 || fy < 0 || fy >= 960) return false;
      const uint32_t got = frame[static_cast<size_t>(fy * 540 + fx)];
      auto channel = [&](int shift, float v) {
        return std::abs(static_cast<int>((got >> shift) & 0xff) - static_cast<int>(v / p.a * 255.0f + 0.5f));
      };
      return channel(16, p.r) + channel(8, p.g) + channel(0, p.b) <= 24;
    };
    int n = 0;
    for (int y = 0; y < ink.pixels.Height(); ++y)
      for (int x = 0; x < ink.pixels.Width(); ++x) {
        const eng::Premul& p = ink.pixels.At(x, y);
        if (p.a <= 0.99f) continue;
        bool seen = false;
        for (int dy = -1; dy <= 1 && !seen; ++dy)
          for (int dx = -1; dx <= 1 && !seen; ++dx) seen = near(box.left + x + dx, box.top + y + dy, p);
        n += seen ? 1 : 0;
      }
    return n;
  }
  int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, eng::Node* where) {
    const Box box = PixelBox(where);
    const int left = std::max(0, box.left), right = std::min(540, box.right);
    const int top = std::max(0, box.top), bottom = std::min(960, box.bottom);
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
  // The table's own picture is on screen where it stands, at its size, and was not before
  // (its top may be the floor's colour, so the outline and legs change the frame: about half
  // of its pixels; the badge covers a corner).
  const Ink ink = InkOf(picture);
  ASSERT_GT(ink.covered, 500) << "the table's picture";
  EXPECT_GT(Differing(before, after, picture), 0.45 * ink.covered) << "where the table stands, the picture changed";
  EXPECT_GT(Matching(after, picture, ink), 0.85 * ink.opaque) << "the table is drawn as its picture, in place";
  EXPECT_LT(Matching(before, picture, ink), 0.7 * ink.opaque) << "no table there before";
}

}  // namespace
