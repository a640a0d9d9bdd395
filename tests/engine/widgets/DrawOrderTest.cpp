// What ends up on top: hierarchy order, canvases that sort themselves, transparency groups,
// clipping masks.
#include <gtest/gtest.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"
#include "tests/engine/render/RenderRig.h"

namespace {

class DrawOrderTest : public ::testing::Test {
 protected:
  // The child keeps its default position, the middle of the parent, so squares made with the
  // default size overlap at the centre pixel that the order tests read.
  eng::Image* Square(eng::Node* parent, const char* name, eng::Color c, eng::Vec2 size = {400, 400}) {
    eng::Node* n = parent->CreateChild(name);
    n->SetSizeDelta(size);
    eng::Image* img = n->AddComponent<eng::Image>();
    img->SetColor(c);
    return img;
  }
  // Drops the top byte, so expected colours can be written as 0xRRGGBB.
  uint32_t Centre(const rig::Frame& f) { return f.At(f.w / 2, f.h / 2) & 0xffffff; }

  rig::RenderRig r;
};

struct SortCase {
  const char* name;
  // When false, the layer and order below must have no effect.
  bool overrideSorting;
  int layer, order;    // of the canvas on the first (red) square
  uint32_t expected;  // colour at the centre
};

class CanvasSortTest : public DrawOrderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(CanvasSortTest, DecidesWhatIsOnTop) {
  const SortCase& c = GetParam();
  // The layer list is static and outlives the test. A layer is an index into it, so layer 1 is
  // "Top".
  eng::Canvas::SetSortingLayers({"Default", "Top"});
  eng::Image* red = Square(r.Canvas(), "Red", {1, 0, 0, 1});
  eng::Canvas* canvas = red->GetNode()->AddComponent<eng::Canvas>();
  canvas->SetOverrideSorting(c.overrideSorting);
  canvas->SetSortingLayer(c.layer);
  canvas->SetSortingOrder(c.order);
  // Drawn later in the hierarchy, inside a canvas with order 5 on the default layer.
  eng::Node* overlay = r.Canvas()->CreateChild("Overlay");
  overlay->SetSizeDelta({1080, 1920});
  eng::Canvas* oc = overlay->AddComponent<eng::Canvas>();
  oc->SetOverrideSorting(true);
  oc->SetSortingOrder(5);
  Square(overlay, "Blue", {0, 0, 1, 1});
  EXPECT_EQ(Centre(r.Step()), c.expected);
  // Puts the shared list back for later tests; the EXPECT above does not return on failure, so
  // this line is still reached.
  eng::Canvas::ResetSortingLayers();
}

// Each case is measured against the blue overlay at layer 0, order 5. Order 100 loses without the
// override, 4 loses, 6 wins, and 5 ties, which leaves the later sibling on top. Order -10 wins
// only because its layer is higher.
INSTANTIATE_TEST_SUITE_P(Sorting, CanvasSortTest,
                         ::testing::Values(SortCase{"HierarchyWithoutOverride", false, 0, 100, 0x0000ff},
                                           SortCase{"LowerOrderStaysBelow", true, 0, 4, 0x0000ff},
                                           SortCase{"HigherOrderLiftsAbove", true, 0, 6, 0xff0000},
                                           SortCase{"EqualOrderKeepsHierarchy", true, 0, 5, 0x0000ff},
                                           SortCase{"HigherLayerBeatsOrder", true, 1, -10, 0xff0000}),
                         [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(DrawOrderTest, LaterSiblingsDrawOnTop) {
  Square(r.Canvas(), "Red", {1, 0, 0, 1});
  eng::Image* green = Square(r.Canvas(), "Green", {0, 1, 0, 1});
  EXPECT_EQ(Centre(r.Step()), 0x00ff00u);
  green->GetNode()->SetAsFirstSibling();
  EXPECT_EQ(Centre(r.Step()), 0xff0000u);
  green->GetNode()->SetAsLastSibling();
  // Green is last again, so red can show only because a disabled image is not drawn.
  green->SetEnabled(false);
  EXPECT_EQ(Centre(r.Step()), 0xff0000u);
}

TEST_F(DrawOrderTest, GroupAlphaMultipliesDownTheTree) {
  Square(r.Canvas(), "Black", eng::Color::Black(), {1080, 1920});
  eng::Node* outer = r.Canvas()->CreateChild("Outer");
  outer->AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
  eng::Node* inner = outer->CreateChild("Inner");
  eng::CanvasGroup* innerGroup = inner->AddComponent<eng::CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  eng::Image* white = Square(inner, "White", eng::Color::White());
  white->SetAlpha(0.5f);
  // 0.5 x 0.5 x 0.5 of white over black.
  EXPECT_NEAR(rig::Channel(Centre(r.Step()), 8), 32, 3);
  // The outer 0.5 drops out, leaving 0.5 x 0.5 = 0.25 of 255, about 64, where the full chain gave
  // 0.125, about 32.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_NEAR(rig::Channel(Centre(r.Step()), 8), 64, 3);
  innerGroup->SetAlpha(0.0f);
  EXPECT_EQ(Centre(r.Step()), 0x000000u);
}

TEST_F(DrawOrderTest, MasksClipTheirSubtreeAndNest) {
  eng::Node* outer = r.Canvas()->CreateChild("Outer");
  outer->SetSizeDelta({400, 400});
  outer->AddComponent<eng::RectMask>();
  eng::Node* inner = outer->CreateChild("Inner");
  // In canvas units the outer mask spans x 340..740 and y 760..1160, this one x 540..740 and y
  // 560..1360. Their overlap at 0.5 px a unit is the box checked below.
  inner->SetSizeDelta({200, 800});
  inner->SetAnchoredPosition({100, 0});  // straddles the outer mask's right edge
  inner->AddComponent<eng::RectMask>();
  Square(inner, "Red", {1, 0, 0, 1}, {1000, 1000});
  // The reference frame lacks the masked content; the lambda switches it back on before returning,
  // so the next step draws it.
  const rig::Frame empty = [&] {
    inner->SetActive(false);
    rig::Frame f = r.Step();
    inner->SetActive(true);
    return f;
  }();
  const rig::Frame f = r.Step();
  // Visible: canvas x 540..740 (inner's left half within the outer), y 760..1160: 100 x 200 px.
  const rig::Box visible = {270, 380, 370, 580};
  // Equal counts mean that no pixel outside the box changed.
  EXPECT_EQ(rig::Changed(f, empty, rig::Whole(f)), rig::Changed(f, empty, visible));
  // Equal counts alone would also hold if nothing were drawn, so the box must be nearly full: more
  // than 19000 of its 20000 pixels.
  EXPECT_GT(rig::Changed(f, empty, visible), visible.Area() * 95 / 100);
}

TEST_F(DrawOrderTest, ClippedOutItemsAreNotDrawn) {
  eng::Node* viewport = r.Canvas()->CreateChild("Viewport");
  viewport->SetSizeDelta({400, 400});
  viewport->AddComponent<eng::RectMask>();
  eng::Image* far = Square(viewport, "Far", {1, 0, 0, 1}, {100, 100});
  // The square spans 850..950 units from the centre, beyond the mask's 200 but still within the
  // 1920-unit canvas, so it is the mask and not the screen edge that rules it out.
  far->GetNode()->SetAnchoredPosition({0, 900});
  Square(viewport, "Near", {0, 1, 0, 1}, {100, 100});
  r.Step();
  EXPECT_EQ(r.Context().Stats().drawCalls, 1);
}

}  // namespace
