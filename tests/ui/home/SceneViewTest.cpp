// The restaurant under the home screen as a player sees it. The home screen keeps its widgets
// in a band at the top of the screen and one at the bottom (the rooms their own buttons, idle
// bubbles and arrows too), with every visitor button and the special-customer bell shown at
// once; between the bands lies the view. Everything a player taps or watches in a room must
// come whole into that view somewhere in the room's scroll range: what would sit for good
// under a bar or a button is a fault, what slides under a band's edge while scrolling is
// leaving the view, as at the screen's sides.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/interact/Button.h"
#include "engine/widgets/Graphic.h"
#include "progress/achievement/AchievementComponents.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/staff/BaseStaff.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using test::HomeGame;

struct Band {
  float top = 0, bottom = 0;  // world y of the view's edges
};

std::string PathOf(const eng::Node* n, const eng::Node* root) {
  std::string p = n->Name();
  for (const eng::Node* q = n->Parent(); q && q != root; q = q->Parent()) p = q->Name() + "/" + p;
  return p;
}

void ShownGraphics(eng::Node* n, std::vector<eng::Node*>& out) {
  if (!n->ActiveInHierarchy()) return;
  if (n->GetComponent<eng::Graphic>()) out.push_back(n);
  for (size_t i = 0; i < n->ChildCount(); ++i) ShownGraphics(n->Child(i), out);
}

// What a player taps or watches in a room's strip: every button (furniture, table bubbles,
// badges, plots, rubbish), the tables, benches and staff figures, the full-house sign and the
// chef's countdown. Hidden ones count too: they show in play. Backdrops (the wall and floor
// that span the strip) and the modal seed chooser are not pieces.
void Pieces(eng::Node* n, std::vector<eng::Node*>& out) {
  const std::string& name = n->Name();
  if (name == "wall" || name == "floor" || name == "SeedPanel") {
    for (size_t i = 0; i < n->ChildCount(); ++i)
      if (n->Child(i)->Name() == "CouldUpgrade") out.push_back(n->Child(i));
    return;
  }
  if (n->GetComponent<eng::Button>() || n->GetComponent<Table>() || n->GetComponent<TableWait>() ||
      n->GetComponent<BaseStaff>() || name == "FullTip" || name == "time")
    out.push_back(n);
  for (size_t i = 0; i < n->ChildCount(); ++i) Pieces(n->Child(i), out);
}

class SceneView : public HomeGame {
 protected:
  SceneView() {
    RegisterAchievementComponents();  // the ranking marquee joins the home screen
    InstallAchievements();
  }

  // Every visitor button and the bell, as play can show them together, the side games of the
  // game's own scenes and the task bar.
  void ShowEveryOptionalWidget() {
    for (auto b : {PanelHome::RoomBtn::thief, PanelHome::RoomBtn::caishen, PanelHome::RoomBtn::checker,
                   PanelHome::RoomBtn::seed})
      home->ShowButton(b);
    home->SetCustomerState(CustomerState::Showing);
    for (const char* game : {"Farm", "Rope"}) Child(game)->SetActive(true);  // with the side-game scenes
    Child("PanelTask")->SetActive(true);
    run->Step();
  }

  // The view between the bands, from the shown widgets of the home screen and of the room.
  Band ViewBetweenTheBands(BaseRoom* room, std::string& why) {
    std::vector<eng::Node*> widgets;
    ShownGraphics(home->GetNode(), widgets);
    eng::Node* r = room->GetNode();
    for (size_t i = 0; i < r->ChildCount(); ++i) {
      eng::Node* c = r->Child(i);
      if (c->Name() == "Scroll" || c->Name() == "SeedPanel") continue;
      const bool was = c->ActiveSelf();
      c->SetActive(true);  // idle bubbles and arrows show in play
      ShownGraphics(c, widgets);
      c->SetActive(was);
    }
    const eng::Rect screen = r->WorldRect();
    const float middle = screen.Center().y;
    Band band{screen.Max().y, screen.Min().y};
    std::string topBy = "the screen", bottomBy = "the screen";
    for (eng::Node* w : widgets) {
      const eng::Rect rect = w->WorldRect();
      if (rect.height > screen.height * 0.5f) continue;  // a catcher over the whole screen
      if (rect.Center().y >= middle && rect.Min().y < band.top) {
        band.top = rect.Min().y;
        topBy = PathOf(w, nullptr);
      } else if (rect.Center().y < middle && rect.Max().y > band.bottom) {
        band.bottom = rect.Max().y;
        bottomBy = PathOf(w, nullptr);
      }
    }
    why = "view from y " + std::to_string(band.bottom - screen.Min().y) + " (below it " + bottomBy +
          ") to y " + std::to_string(band.top - screen.Min().y) + " (above it " + topBy + ")";
    return band;
  }
};

TEST_F(SceneView, EveryPieceOfEachRoomComesWholeIntoTheViewBetweenTheHomeScreensBands) {
  Start();
  ShowEveryOptionalWidget();
  ASSERT_NE(home->GetNode()->FindChild("AchievementMarquee"), nullptr);
  for (Room which : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard}) {
    RoomMgr::Inst->OpenRoom(which);
    run->Step();
    BaseRoom* room = RoomMgr::Inst->GetRoom(which);
    SCOPED_TRACE(room->GetNode()->Name());
    std::string view;
    const Band band = ViewBetweenTheBands(room, view);
    ASSERT_GT(band.top - band.bottom, 500.0f) << view;

    // The scroll range: the strip may move as long as it covers the screen.
    eng::Node* content = room->content;
    const eng::Rect screen = room->scrollRect->GetNode()->WorldRect();
    const eng::Rect strip = content->WorldRect();
    const float dxMin = screen.Max().x - strip.Max().x, dxMax = screen.Min().x - strip.Min().x;
    float dyMin = 0, dyMax = 0;
    if (room->scrollRect->vertical) {
      dyMin = screen.Max().y - strip.Max().y;
      dyMax = screen.Min().y - strip.Min().y;
    }
    std::vector<eng::Node*> pieces;
    Pieces(content, pieces);
    ASSERT_GT(pieces.size(), 5u);
    for (eng::Node* piece : pieces) {
      const eng::Rect p = piece->WorldRect();
      // The moves that put the piece whole into the view, against the moves the strip allows.
      const float needYMin = band.bottom - p.Min().y, needYMax = band.top - p.Max().y;
      const float needXMin = screen.Min().x - p.Min().x, needXMax = screen.Max().x - p.Max().x;
      const bool fitsY = std::max(needYMin, dyMin) <= std::min(needYMax, dyMax) + 0.5f;
      const bool fitsX = std::max(needXMin, dxMin) <= std::min(needXMax, dxMax) + 0.5f;
      std::ostringstream at;
      at << PathOf(piece, content) << " spans y " << p.Min().y - screen.Min().y << ".." << p.Max().y - screen.Min().y
         << " at rest; the strip scrolls up/down by " << dyMin << ".." << dyMax << "; " << view;
      EXPECT_TRUE(fitsY) << at.str();
      EXPECT_TRUE(fitsX) << PathOf(piece, content) << " cannot be scrolled whole onto the screen";
    }
  }
}

}  // namespace
