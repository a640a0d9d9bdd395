/*
 * Drives the event system with pointer and text input and checks which nodes and handlers receive
 * it. The touch tests lay out nodes with touch areas in canvas units, where x and y count from the
 * top left, then press, move and release, step a frame and read the log of handler calls, or ask
 * directly which node a point hits. Handlers write through a global pointer to the fixture's log,
 * as the engine calls them without any test context. Stacking follows the tree: a later root lies
 * over an earlier one, and a child over its parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/display/Display.h"
#include "engine/display/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/RaycastTarget.h"
#include "engine/input/Raycaster.h"
#include "engine/input/TouchArea.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"

namespace eng {
namespace {

// Points at the running test's log between SetUp and TearDown. It is null by the time the
// fixture's engine is destroyed, so Note drops calls made during that teardown.
std::vector<std::string>* gLog = nullptr;

void Note(const Component& c, const std::string& what) {
  if (gLog) gLog->push_back(c.Name() + " " + what);
}

// Takes presses and clicks (a button).
class Clicks : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
  void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
  void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
};

// Takes drags (a scroll list).
class Drags : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Vec2 moved{};
  void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
  void OnDrag(PointerEventData& e) override { moved += e.delta; }
  void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
};

// Lets hits through only in its left half (a clipping viewport).
class LeftHalf : public Component, public IRaycastFilter {
 public:
  // The test nodes have a centred pivot, so the node's world x is its middle line and p.x must lie
  // left of it.
  bool IsRaycastLocationValid(Vec2 p) const override { return p.x < GetNode()->WorldPosition().x; }
};

class Typing : public Component, public ISelectHandler, public ITextInputHandler {
 public:
  std::string text;
  void OnSelect() override { Note(*this, "select"); }
  void OnDeselect() override { Note(*this, "deselect"); }
  void OnTextInput(std::string_view utf8) override { text += utf8; }
  void OnKeyDown(Key) override {}
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }

  // A node covering a canvas rectangle (x, y top-left, in canvas units) with a touch area.
  Node* Area(const std::string& name, float x, float y, float w, float h, Node* parent = nullptr) {
    Node* n = parent ? parent->CreateChild(name) : engine.GetScene().CreateNode(name);
    // The position set below is the middle of the rectangle, which needs a centred pivot. For x
    // 100 and w 400 the middle is 300.
    n->SetPivot({0.5f, 0.5f});
    Vec2 centre = EventSystem::CanvasToWorld({x + w / 2, y + h / 2});
    n->SetSizeDelta({w, h});
    n->SetWorldPosition(Vec3(centre));
    n->AddComponent<TouchArea>();
    return n;
  }
  void Press(float x, float y, int id = 0) { events.OnPointerDown(id, x, y); }
  void Move(float x, float y, int id = 0) { events.OnPointerMove(id, x, y); }
  void Release(float x, float y, int id = 0) { events.OnPointerUp(id, x, y); }
  void Frame() { run.Step(); }

  std::vector<std::string> log;
  Engine engine;
  HeadlessRunner run{engine};
  EventSystem& events = EventSystem::Of(engine);
};

TEST_F(EventSystemTest, APressBecomesADragOnlyBeyondTheThreshold) {
  struct Case {
    float move;
    // The threshold is 20 units, and reaching it exactly is already a drag: 19 still clicks.
    bool click;
  } cases[] = {{0, true}, {6, true}, {19, true}, {20, false}, {150, false}};
  for (const Case& c : cases) {
    Node* list = Area("List", 0, 0, 1080, 1920);
    list->AddComponent<Drags>();
    // Item handles presses but no drags, so a drag that starts on it goes to List, the parent that
    // does.
    Area("Item", 100, 100, 400, 200, list)->AddComponent<Clicks>();
    log.clear();
    Press(300, 200);
    Frame();
    for (int step = 1; step <= 5; ++step) {
      // Five moves, one per frame, with the last at the full distance: for 150 the steps are 30,
      // 60, 90, 120 and 150.
      Move(300 + c.move * step / 5, 200);
      Frame();
    }
    Release(300 + c.move, 200);
    Frame();
    // The up reaches the pressed item even after a drag has begun, but the drag takes away the
    // click.
    std::vector<std::string> expect =
        c.click ? std::vector<std::string>{"Item down", "Item up", "Item click"}
                : std::vector<std::string>{"Item down", "List begin", "Item up", "List end"};
    EXPECT_EQ(log, expect) << "moved " << c.move;
    if (!c.click) {
      EXPECT_GT(list->GetComponent<Drags>()->moved.x, 0.0f);
    }
    // Destroy works at the end of a frame, so the step clears the old List before the next round
    // adds its own.
    list->Destroy();
    Frame();
  }
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedNode) {
  Area("Button", 100, 100, 200, 100)->AddComponent<Clicks>();
  Press(150, 150);
  Release(500, 900);  // no drag handler anywhere: no drag either
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up"}));
}

TEST_F(EventSystemTest, TheTopmostTargetTakesTheTouchUnlessItsSubtreeIsSwitchedOff) {
  Node* scene = Area("Scene", 0, 0, 1080, 1920);
  scene->AddComponent<Clicks>();
  Node* list = Area("List", 0, 500, 1080, 800);  // no handler of its own: it still blocks
  Node* overlay = Area("Overlay", 0, 0, 1080, 1920);
  // A disabled Raycaster takes its node out of the hit test, so the overlay covers everything and
  // blocks nothing.
  overlay->AddComponent<Raycaster>()->SetEnabled(false);

  EXPECT_EQ(events.RaycastCanvas({540, 900}), list);
  EXPECT_EQ(events.RaycastCanvas({540, 100}), scene);
  Press(540, 900);
  Release(540, 900);
  Frame();
  EXPECT_TRUE(log.empty()) << "a touch on the list must not reach the scene behind it";

  overlay->GetComponent<Raycaster>()->SetEnabled(true);
  EXPECT_EQ(events.RaycastCanvas({540, 100}), overlay);
  overlay->SetActive(false);
  list->GetComponent<TouchArea>()->raycastTarget = false;
  EXPECT_EQ(events.RaycastCanvas({540, 900}), scene);
}

TEST_F(EventSystemTest, TransparencyGroupsPassTouchesThroughTheirSubtree) {
  Node* scene = Area("Scene", 0, 0, 1080, 1920);
  Node* window = Area("Window", 0, 0, 1080, 1920);
  // Window and panel lose their touch areas as targets, which leaves the panel's image and the
  // hint as the things to hit above the scene.
  window->GetComponent<TouchArea>()->raycastTarget = false;
  Node* panel = Area("Panel", 100, 100, 800, 800, window);
  panel->GetComponent<TouchArea>()->raycastTarget = false;
  panel->AddComponent<Image>();  // images catch touches too
  Node* hint = Area("Hint", 200, 200, 100, 100, panel);
  auto* group = window->AddComponent<CanvasGroup>();

  EXPECT_EQ(events.RaycastCanvas({250, 250}), hint);
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(events.RaycastCanvas({250, 250}), scene);
  // A group that ignores its parents starts over below them.
  auto* own = panel->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_EQ(events.RaycastCanvas({250, 250}), hint);
  own->SetIgnoreParentGroups(false);
  group->SetBlocksRaycasts(true);
  // With the image off as well and the hint inactive, the panel has nothing left to hit, so the
  // touch falls to the scene although the group blocks again.
  panel->GetComponent<Image>()->SetRaycastTarget(false);
  hint->SetActive(false);
  EXPECT_EQ(events.RaycastCanvas({150, 150}), scene);
}

TEST_F(EventSystemTest, AHighlightedCanvasIsHitAboveTheOverlayDrawnAfterIt) {
  // Layers are set through a static call, not on an engine, so the test resets them at its end to
  // keep later tests unaffected.
  Canvas::SetSortingLayers({"Guide"});
  Node* home = Area("Home", 0, 0, 1080, 1920);
  Node* button = Area("Btn_Shop", 100, 1700, 200, 200, home);
  button->AddComponent<Clicks>();
  Area("Overlay", 0, 0, 1080, 1920);  // a later root: drawn on top
  EXPECT_NE(events.RaycastCanvas({150, 1750}), button);

  auto* canvas = button->AddComponent<Canvas>();
  // Override sorting lifts the button out of its place under Home: layer Guide puts it over
  // Overlay, which lies on top by tree order.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName("Guide");
  canvas->SetSortingOrder(3);
  EXPECT_EQ(events.RaycastCanvas({150, 1750}), button);
  Press(150, 1750);
  Release(150, 1750);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Btn_Shop down", "Btn_Shop up", "Btn_Shop click"}));
  canvas->SetOverrideSorting(false);
  EXPECT_NE(events.RaycastCanvas({150, 1750}), button);
  Canvas::ResetSortingLayers();
}

TEST_F(EventSystemTest, FiltersClipTheirWholeSubtree) {
  Node* masked = Area("Masked", 0, 1000, 500, 400);
  masked->AddComponent<RectMask>();
  Node* row = Area("Row", 0, 1300, 500, 400, masked);  // half of it hangs out below
  // Row spans y 1300 to 1700 and the mask 1000 to 1400: 1350 lies in both, while 1600 is outside
  // the mask and hits nothing.
  EXPECT_EQ(events.RaycastCanvas({100, 1350}), row);
  EXPECT_EQ(events.RaycastCanvas({100, 1600}), nullptr);

  Node* viewport = Area("Viewport", 0, 0, 1080, 400);
  viewport->GetComponent<TouchArea>()->raycastTarget = false;
  viewport->AddComponent<LeftHalf>();
  Node* cell = Area("Cell", 0, 0, 1080, 400, viewport);
  EXPECT_EQ(events.RaycastCanvas({200, 200}), cell);
  // The viewport's middle is x 540. At 900 its filter refuses the whole subtree, so the cell is
  // missed though it covers the point.
  EXPECT_EQ(events.RaycastCanvas({900, 200}), nullptr);
}

TEST_F(EventSystemTest, PressingElsewhereEndsTheSelectionAndTextGoesToTheSelectedNode) {
  Node* field = Area("Field", 0, 0, 500, 100);
  auto* typing = field->AddComponent<Typing>();
  Area("Elsewhere", 0, 500, 500, 100);
  Press(100, 50);
  Release(100, 50);
  // Text arrives in pieces of UTF-8 that the selected node appends; the press just before has made
  // Field the selected one.
  events.OnTextInput("Bé ");
  events.OnTextInput("Na");
  Frame();
  EXPECT_EQ(events.Selected(), field);
  EXPECT_EQ(typing->text, "Bé Na");
  Press(100, 550);
  Frame();
  events.OnTextInput("x");
  Frame();
  EXPECT_EQ(events.Selected(), nullptr);
  EXPECT_EQ(typing->text, "Bé Na");
  EXPECT_EQ(log, (std::vector<std::string>{"Field select", "Field deselect"}));
}

TEST_F(EventSystemTest, PollingSeesThePrimaryPointerPerFrame) {
  Press(10, 20);
  Frame();
  EXPECT_TRUE(events.PointerPressedThisFrame());
  EXPECT_TRUE(events.PointerHeld());
  // No node lies under the press, yet polling reports it: polling does not need a target.
  EXPECT_FALSE(events.PressOverTarget());
  Press(700, 700, 1);  // a second finger does not take over
  Move(40, 20);
  Frame();
  EXPECT_FALSE(events.PointerPressedThisFrame());
  EXPECT_EQ(events.PointerCanvasPosition(), Vec2(40, 20));
  Release(40, 20);
  Frame();
  EXPECT_TRUE(events.PointerReleasedThisFrame());
  EXPECT_FALSE(events.PointerHeld());
  // The pressed and released flags hold for one frame, so a frame without input clears them.
  Frame();
  EXPECT_FALSE(events.PointerReleasedThisFrame());
}

TEST_F(EventSystemTest, AHandlerDestroyingItsNodeMidPressIsSafe) {
  class Vanish : public Component, public IPointerDownHandler, public IPointerClickHandler {
   public:
    // The node is gone by the next frame, so the later click finds no receiver, though the finger
    // lifts on the same spot.
    void OnPointerDown(PointerEventData&) override { GetNode()->Destroy(); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
  };
  Area("Button", 0, 0, 200, 200)->AddComponent<Vanish>();
  Press(50, 50);
  Frame();
  Release(50, 50);
  Frame();
  EXPECT_TRUE(log.empty());
}

// A display that notes when the platform's text input is switched.
class TextInputDisplay final : public Display {
 public:
  explicit TextInputDisplay(std::vector<std::string>& switches) : switches_(switches) {}
  ~TextInputDisplay() override { ReleaseResources(); }
  SDL_Renderer* Renderer() override { return nullptr; }
  bool PumpEvents(PlatformEvents*) override { return true; }
  void SetTextInput(bool on) override { switches_.push_back(on ? "on" : "off"); }

 private:
  // Owned by the test and must outlive the display.
  std::vector<std::string>& switches_;
};

TEST_F(EventSystemTest, SelectingATextFieldSwitchesTheDisplaysTextInput) {
  std::vector<std::string> first, second;
  Screen& screen = Screen::Of(engine);
  screen.SetDisplay(std::make_unique<TextInputDisplay>(first));
  // Given the screen and not its display, so a switch goes to the display in place at that moment:
  // first stays at two entries after the swap.
  events.SendTextInputTo(screen);
  events.SetTextInputActive(true);
  events.SetTextInputActive(false);
  EXPECT_EQ(first, (std::vector<std::string>{"on", "off"}));
  // A display put in later is the one switched.
  screen.SetDisplay(std::make_unique<TextInputDisplay>(second));
  events.SetTextInputActive(true);
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second, (std::vector<std::string>{"on"}));
  screen.SetDisplay(nullptr);  // before the notes it writes to go
}

}  // namespace
}  // namespace eng
