/*
 * Tests plain and recycling scroll lists by dragging over a fixed view and reading how far the
 * content has moved. The base fixture builds the view and its content; the loop list fixture adds
 * a cell pool, wired in through callbacks that take, return and fill cells. Rows are 200 high in a
 * view 800 high, so expected offsets follow from the cell index. Drags use canvas units with y
 * down, while the content's position grows upwards, so dragging up raises the offset.
 */
#include <map>
#include <vector>

#include "engine/interact/Button.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/RectMask.h"
#include "tests/engine/interact/UiFixture.h"

namespace eng {
namespace {

// Holds the view and content that MakeView fills in, so a test must call MakeView before Offset or
// any use of these nodes.
class ScrollListTest : public UiFixture {
 protected:
  // A view of 600 x 800 at (100, 300) whose content hangs from its top edge.
  template <class T>
  T* MakeView(float contentHeight) {
    view = Box("List", 100, 300, 600, 800);
    view->AddComponent<RectMask>();
    content = view->CreateChild("Content");
    // Anchored along the whole top edge, so a width delta of 0 means as wide as the view. With the
    // pivot at the top as well, a change of height extends the content downwards and leaves the
    // offset alone.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight});
    content->SetAnchoredPosition({0, 0});
    auto* s = view->AddComponent<T>();
    s->content = content;
    return s;
  }
  // How far the content is scrolled down from its top.
  float Offset() const { return content->AnchoredPosition().y; }

  Node* view = nullptr;
  Node* content = nullptr;
};

// Hands out cells from a pool of parked ones, like the game's object pool.
struct CellPool {
  Node* parent = nullptr;
  std::vector<Node*> parked;
  // Holds live cells only: Return erases the entry, and provideData writes it again when the cell
  // is reused.
  std::map<Node*, int> shown;  // cell -> index it shows
  std::vector<int> clicked;
  int created = 0;

  Node* Get(int) {
    if (!parked.empty()) {
      Node* n = parked.back();
      parked.pop_back();
      n->SetActive(true);
      return n;
    }
    ++created;
    Node* n = parent->CreateChild("Item");
    n->SetSizeDelta({600, 200});
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    // The index is looked up at click time, not captured, because the same cell shows different
    // rows as it is recycled.
    b->onClick.Add([this, n] { clicked.push_back(shown[n]); });
    return n;
  }
  void Return(Node* n) {
    n->SetActive(false);
    shown.erase(n);
    parked.push_back(n);
  }
};

class LoopListTest : public ScrollListTest {
 protected:
  void SetUp() override {
    // The height starts at 0 because the loop list sizes its content from the cells; the refill
    // test checks 20 x 200 = 4000.
    list = MakeView<LoopScrollRect>(0);
    pool.parent = content;
    // The callbacks and the count are set before RefillCells, which needs them to obtain and fill
    // the first cells.
    list->getObject = [this](int i) { return pool.Get(i); };
    list->returnObject = [this](Node* n) { pool.Return(n); };
    list->provideData = [this](Node* n, int i) { pool.shown[n] = i; };
    list->totalCount = 50;
    list->RefillCells();
    run.Step();
  }
  // Every live cell sits where its index says and shows that index.
  void ExpectCellsInPlace() {
    // World y points up, so a rectangle's top edge is y plus height.
    const float viewTop = view->WorldRect().y + view->WorldRect().height;
    for (auto& [i, cell] : list->Cells()) {
      EXPECT_EQ(pool.shown[cell], i);
      const float top = cell->WorldRect().y + cell->WorldRect().height;
      EXPECT_NEAR(viewTop - top, i * 200.0f - Offset(), 0.01f) << "cell " << i;
      // Only cells that overlap the view are alive.
      EXPECT_LT(i * 200.0f - Offset(), 800.5f);
      // With an offset of 500, cell 1 ends at 400 - 500 = -100 and must be gone, while cell 2 ends
      // at 100 and may live. The half unit on both bounds allows for rounding.
      EXPECT_GT((i + 1) * 200.0f - Offset(), -0.5f);
    }
  }

  LoopScrollRect* list = nullptr;
  CellPool pool;
};

TEST_F(LoopListTest, ScrollingReusesAHandfulOfCells) {
  ExpectCellsInPlace();
  EXPECT_EQ(list->Cells().begin()->first, 0);
  list->movementType = ScrollRect::MovementType::Clamped;
  // Sixteen drags of 700 make 11200 units of finger travel, more than the 9200 there are to
  // scroll, so the list reaches its end.
  for (int i = 0; i < 16; ++i) {
    Drag({400, 1000}, {400, 300}, 8);
    ExpectCellsInPlace();
  }
  EXPECT_NEAR(Offset(), 50 * 200.0f - 800, 0.01f) << "scrolled to the end";
  EXPECT_EQ(list->Cells().rbegin()->first, 49);
  // Four rows fill the view and five show when it stands between rows; the bound of 7 leaves a
  // little room but fails if cells are made per row.
  EXPECT_LE(pool.created, 7) << "cells are reused, not made per row";
}

TEST_F(LoopListTest, AClickInsideTheListStillClicksUnlessThePressBecameADrag) {
  // Cell 1 spans canvas y 500..700.
  Drag({300, 600}, {306, 592}, 4);  // a finger's wobble
  EXPECT_EQ(pool.clicked, (std::vector<int>{1}));
  // The wobble is 6 across and 8 up, 10 units in all, and must not move the list by even a
  // fraction, hence the exact comparison.
  EXPECT_EQ(Offset(), 0.0f);

  Drag({300, 600}, {300, 300}, 10);
  EXPECT_EQ(pool.clicked, (std::vector<int>{1})) << "a drag is no click";
  EXPECT_GT(Offset(), 200.0f);
}

TEST_F(LoopListTest, ScrollToCellArrivesOverTimeAndClampsAtTheEnd) {
  list->ScrollToCell(30, 1.0);
  run.RunSeconds(0.5);
  EXPECT_GT(Offset(), 0.0f);
  // Cell 30 starts at 30 x 200 = 6000. Halfway through the one second scroll the offset must lie
  // strictly between the ends, which rules out a jump.
  EXPECT_LT(Offset(), 6000.0f);
  run.RunSeconds(0.6);
  EXPECT_NEAR(Offset(), 6000.0f, 0.01f);
  EXPECT_NE(list->CellAt(30), nullptr);
  ExpectCellsInPlace();

  list->ScrollToCell(49, 0);
  // Cell 49 starts at 9800, but the content ends at 10000 and the view is 800 high, so the offset
  // stops at 9200. A negative index stops at 0 in the same way.
  EXPECT_NEAR(Offset(), 9200.0f, 0.01f);
  list->ScrollToCell(-3, 0);
  EXPECT_NEAR(Offset(), 0.0f, 0.01f);
}

TEST_F(LoopListTest, RefillStartsAtTheGivenCellAndRefreshProvidesAgain) {
  list->totalCount = 20;
  list->RefillCells(10);
  // With 20 rows the furthest offset is 4000 - 800 = 3200, so cell 10 at 2000 can sit at the top
  // without being clamped.
  EXPECT_NEAR(Offset(), 2000.0f, 0.01f);
  EXPECT_EQ(list->Cells().begin()->first, 10);
  ExpectCellsInPlace();
  EXPECT_NEAR(content->Size().y, 20 * 200.0f, 0.01f);

  int provided = 0;
  list->provideData = [&](Node*, int) { ++provided; };
  list->RefreshCells();
  // Refreshing fills each live cell once and leaves the rows outside the view alone.
  EXPECT_EQ(provided, static_cast<int>(list->Cells().size()));

  list->totalCount = 0;
  list->RefillCells();
  EXPECT_TRUE(list->Cells().empty());
  EXPECT_EQ(pool.parked.size(), static_cast<size_t>(pool.created)) << "every cell was given back";
}

TEST_F(ScrollListTest, ElasticEdgesSpringBackAndClampedOnesHold) {
  auto* scroll = MakeView<ScrollRect>(2000);
  Drag({400, 500}, {400, 900}, 8, false);  // pull the top down, still held
  EXPECT_LT(Offset(), -100.0f);
  // The finger moves 400 down; an offset of -400 would mean the content followed it one to one.
  EXPECT_GT(Offset(), -400.0f) << "pulling past the edge gives less and less";
  events.OnPointerUp(0, 400, 900);
  run.RunSeconds(1.0);
  EXPECT_NEAR(Offset(), 0.0f, 1.0f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag({400, 500}, {400, 900}, 8);
  EXPECT_NEAR(Offset(), 0.0f, 0.01f);
}

TEST_F(ScrollListTest, InertiaCarriesAFlickOnAndDiesDown) {
  auto* scroll = MakeView<ScrollRect>(6000);
  Drag({400, 1000}, {400, 600}, 4);
  // Read after the frame that handles the release, so the movement measured from here on happens
  // with no finger down.
  const float atRelease = Offset();
  run.Step(10);
  EXPECT_GT(Offset(), atRelease + 50.0f);
  run.RunSeconds(5.0);
  // Velocity must reach exactly 0, not just become small; otherwise the content would keep
  // creeping and the exact comparison of offsets below would fail.
  EXPECT_EQ(scroll->Velocity().y, 0.0f);
  const float rest = Offset();
  run.Step(5);
  EXPECT_EQ(Offset(), rest);
}

TEST_F(ScrollListTest, ACrossAxisDragInAStripGoesToTheOuterList) {
  auto* outer = MakeView<ScrollRect>(3000);
  outer->inertia = false;
  // The strip is a child of the outer content and moves with it. Its row is 2000 wide in a 600
  // wide strip, which leaves 1400 to scroll sideways.
  Node* strip = Box("Strip", 100, 700, 600, 200, content);
  Node* row = strip->CreateChild("Row");
  row->SetAnchors({0, 0}, {0, 1});
  row->SetPivot({0, 0.5f});
  row->SetSizeDelta({2000, 0});
  auto* inner = strip->AddComponent<ScrollRect>();
  inner->content = row;
  inner->horizontal = true;
  inner->vertical = false;
  inner->inertia = false;
  inner->forwardTo = outer;

  Drag({400, 800}, {400, 550}, 8);  // up: along the outer list
  EXPECT_GT(Offset(), 150.0f);
  EXPECT_EQ(row->AnchoredPosition().x, 0.0f);

  const float before = Offset();
  // The strip has moved up by the first drag, so the press follows it: after a scroll of 250 its
  // middle is at canvas y 550 instead of 800.
  Drag({600, 800 - before}, {200, 800 - before}, 8);  // sideways: the strip itself
  EXPECT_LT(row->AnchoredPosition().x, -300.0f);
  EXPECT_NEAR(Offset(), before, 0.01f);
}

}  // namespace
}  // namespace eng
