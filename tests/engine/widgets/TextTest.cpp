// Text widget: what it costs per frame, when it renders again, and where its ink lands.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "tests/engine/render/RenderRig.h"

namespace {

// Bounds of the pixels that differ from `empty` (the inked area).
rig::Box Ink(const rig::Frame& f, const rig::Frame& empty) {
  // Starts inside out so that the first inked pixel sets all four sides. With no ink it stays that
  // way, with x0 greater than x1.
  rig::Box b{f.w, f.h, 0, 0};
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x)
      if (rig::Distance(f.At(x, y), empty.At(x, y)) > 40) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        // The right and bottom sides are exclusive, so x1 - x0 is the width in pixels.
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

class TextTest : public ::testing::Test {
 protected:
  eng::Text* Label(const std::string& s, eng::Vec2 size = {800, 300}) {
    eng::Node* n = r.Canvas()->CreateChild("Label");
    n->SetSizeDelta(size);
    eng::Text* t = n->AddComponent<eng::Text>();
    t->SetText(s);
    t->SetFontSize(48);
    return t;
  }
  // A running total for this rig, not a per-frame count, so the tests compare it with a value read
  // earlier.
  int64_t Renders() { return r.Context().Stats().textRasterizations; }

  rig::RenderRig r;
};

TEST_F(TextTest, UnchangedTextRendersOnceAndOnlyRealChangesRenderAgain) {
  eng::Text* t = Label("Coins 1.2K");
  r.Step();
  const int64_t first = Renders();
  EXPECT_EQ(first, 1);
  for (int i = 0; i < 30; ++i) r.Step();
  EXPECT_EQ(Renders(), first) << "an unchanged text must not render per frame";

  t->SetText("Coins 1.2K");                     // same string
  t->SetColor(eng::Color(1, 0, 0, 1));           // plain text: tinted at draw time
  t->GetNode()->SetLocalScale(1.2f);             // scale animations reuse the texture
  t->GetNode()->SetAnchoredPosition({10, 20});   // so do moves
  // One step covers all four changes above; a render caused by any of them would show in the
  // count.
  r.Step();
  EXPECT_EQ(Renders(), first);

  t->SetText("Coins 1.3K");
  r.Step();
  EXPECT_EQ(Renders(), first + 1);
  t->SetText("Coins 1.2K");  // back to a text still cached
  r.Step();
  EXPECT_EQ(Renders(), first + 1);

  t->SetText("<color=#00FF00>Coins</color> 1.2K");
  r.Step();
  t->SetColor(eng::Color(0, 0, 1, 1));  // baked into a text with colour tags
  r.Step();
  // Three renders since the first: "Coins 1.3K", the tagged text, and the tagged text in its new
  // colour. Going back to "Coins 1.2K" added none.
  EXPECT_EQ(Renders(), first + 3);
}

TEST_F(TextTest, WrappedTextRelaysOutWhenItsRectChangesWidth) {
  eng::Text* t = Label("one two three four five six seven eight nine ten", {900, 400});
  r.Step();
  const int64_t before = Renders();
  const int linesWide = t->Texture()->lineCount;
  t->GetNode()->SetSizeDelta({300, 400});
  r.Step();
  EXPECT_EQ(Renders(), before + 1);
  EXPECT_GT(t->Texture()->lineCount, linesWide);
  t->SetWrap(false);
  r.Step();
  // The baseline is read after a step with wrapping off, because that switch may itself cause a
  // render. Only the width change that follows is being judged.
  const int64_t unwrapped = Renders();
  t->GetNode()->SetSizeDelta({500, 400});
  r.Step();
  EXPECT_EQ(Renders(), unwrapped) << "without wrapping the rect's width does not matter";
}

TEST_F(TextTest, ColourTagsAndWidgetColourReachThePixels) {
  eng::Text* t = Label("<color=#FF0000>RED</color> ink");
  // The widget's blue applies to the untagged " ink" only; the tag's red wins inside it, so both
  // colours must appear in the one frame.
  t->SetColor(eng::Color(0, 0, 1, 1));
  const rig::Frame f = r.Step();
  int red = 0, blue = 0;
  for (uint32_t p : f.px) {
    // The strict limits count only nearly pure pixels, leaving out the blended ones at glyph
    // edges.
    red += rig::Channel(p, 16) > 200 && rig::Channel(p, 8) < 60 && rig::Channel(p, 0) < 60;
    blue += rig::Channel(p, 0) > 200 && rig::Channel(p, 16) < 60 && rig::Channel(p, 8) < 60;
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
}

TEST_F(TextTest, OutlineRingsTheGlyphs) {
  eng::Text* t = Label("Outline");
  t->SetColor(eng::Color::White());
  r.Step();
  // Measured before the outline is set, as the texture is replaced by a wider one afterwards.
  const int plainWidth = t->Texture()->width;
  t->SetOutline(eng::Color(1, 0, 0, 1), 4);  // 2 px at this scale
  const rig::Frame f = r.Step();
  // The 2 px ring is added on the left and on the right, hence 4.
  EXPECT_EQ(t->Texture()->width, plainWidth + 4);
  int red = 0, white = 0;
  for (uint32_t p : f.px) {
    red += rig::Channel(p, 16) > 200 && rig::Channel(p, 8) < 60;
    white += rig::Channel(p, 16) > 230 && rig::Channel(p, 8) > 230 && rig::Channel(p, 0) > 230;
  }
  EXPECT_GT(red, 200);
  EXPECT_GT(white, 200) << "the fill stays on top of its outline";
}

struct AlignCase {
  const char* name;
  eng::TextAnchor anchor;
  float hx, vy;  // where the ink's centre sits in the rect: 0 left/top .. 1 right/bottom
};

class TextAlignTest : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheBlockInItsRect) {
  eng::Text* t = Label("Align", {800, 400});
  // The frame without the label is the background that Ink compares against, so the label must be
  // active again before the second step.
  t->GetNode()->SetActive(false);
  const rig::Frame empty = r.Step();
  t->GetNode()->SetActive(true);
  t->SetAlignment(GetParam().anchor);
  const rig::Box ink = Ink(r.Step(), empty);
  const rig::Box box = r.PixelsOf(t->GetNode());
  // Turns the ink's centre into a fraction of the rect, on the same 0..1 scale as the expected
  // values.
  const float cx = (static_cast<float>(ink.x0 + ink.x1) / 2 - static_cast<float>(box.x0)) / static_cast<float>(box.x1 - box.x0);
  const float cy = (static_cast<float>(ink.y0 + ink.y1) / 2 - static_cast<float>(box.y0)) / static_cast<float>(box.y1 - box.y0);
  // The ink of "Align" is about a quarter of the rect wide and a sixth high.
  const float inkHalfW = static_cast<float>(ink.x1 - ink.x0) / 2 / static_cast<float>(box.x1 - box.x0);
  const float inkHalfH = static_cast<float>(ink.y1 - ink.y0) / 2 / static_cast<float>(box.y1 - box.y0);
  // At 0 the ink touches the left side and its centre is half its width in; at 1 it is that far
  // from the right; at 0.5 the term vanishes. With ink a quarter of the rect wide, the half width
  // is 0.125, so LowerRight expects 1 - 0.125 = 0.875.
  EXPECT_NEAR(cx, GetParam().hx + inkHalfW * (1 - 2 * GetParam().hx), 0.03f);
  // The tolerance is wider than for x because the ink does not fill the height of its line: the
  // space above and below the letters shifts its centre.
  EXPECT_NEAR(cy, GetParam().vy + inkHalfH * (1 - 2 * GetParam().vy), 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
                         ::testing::Values(AlignCase{"UpperLeft", eng::TextAnchor::UpperLeft, 0, 0},
                                           AlignCase{"MiddleCenter", eng::TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{"LowerRight", eng::TextAnchor::LowerRight, 1, 1},
                                           AlignCase{"UpperRight", eng::TextAnchor::UpperRight, 1, 0},
                                           AlignCase{"MiddleLeft", eng::TextAnchor::MiddleLeft, 0, 0.5f}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(TextTest, ATextSizeChangeLaysTheTextOutAgainAtOnce) {
  eng::Text* t = Label("Large text", {800, 300});
  // Larger glyphs must not break the line, or the height would grow by a whole line instead of by
  // the scale.
  t->SetWrap(false);
  r.Step();
  const int64_t before = Renders();
  const int normalHeight = t->Texture()->height;
  const float normalWidth = t->PreferredWidth();
  eng::TextLayout::SetTextScale(1.25f);
  for (int i = 0; i < 5; ++i) r.Step();
  const int largeHeight = t->Texture()->height;
  const float largeWidth = t->PreferredWidth();
  // The text scale is static and reaches beyond this test, so it goes back to normal before the
  // checks. The large height and width have to be read before this line.
  eng::TextLayout::SetTextScale(1.0f);
  r.Step();
  EXPECT_EQ(Renders(), before + 1) << "once for the change, not per frame; back at normal the cached texture serves";
  EXPECT_NEAR(static_cast<float>(largeHeight) / static_cast<float>(normalHeight), 1.25f, 0.08f);
  EXPECT_NEAR(largeWidth / normalWidth, 1.25f, 0.08f);
  EXPECT_EQ(t->Texture()->height, normalHeight);
}

TEST(TextScaleTest, RendersAtTheWindowsScaleNotStretched) {
  // The same label in a window twice as large is rasterised twice as large, not scaled up.
  int heights[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    // The windows are 540 x 960 and 1080 x 1920, each with its own rig, which is why this test
    // does not use the fixture.
    rig::RenderRig r(540 * (i + 1), 960 * (i + 1));
    eng::Node* n = r.Canvas()->CreateChild("Label");
    n->SetSizeDelta({800, 200});
    eng::Text* t = n->AddComponent<eng::Text>();
    t->SetText("Scale");
    t->SetFontSize(60);
    r.Step();
    heights[i] = t->Texture()->height;
  }
  // A few pixels are allowed because glyph and line sizes are rounded separately at each scale.
  EXPECT_NEAR(heights[1], heights[0] * 2, 3);
}

TEST_F(TextTest, TypeTextTweenShowsEveryPrefixInTurn) {
  eng::Text* t = Label("");
  eng::WidgetTweens::TypeText(t, "<color=#FF0000>你好</color>世界", 0.4);
  std::vector<std::string> shown;
  // Four characters in 0.4 s is one every 0.1 s. At 60 steps a second, 40 steps last about 0.67 s,
  // long enough for the tween to finish.
  for (int i = 0; i < 40; ++i) {
    r.Step();
    // Keeps a text only when it differs from the last one, so many frames showing one prefix give
    // one entry.
    if (shown.empty() || shown.back() != t->GetText()) shown.push_back(t->GetText());
  }
  const std::vector<std::string> expected = {"<color=#FF0000>你</color>", "<color=#FF0000>你好</color>",
                                             "<color=#FF0000>你好</color>世", "<color=#FF0000>你好</color>世界"};
  // Must stop the test on failure: with fewer than four entries, end() - 4 below would point
  // before the start of the vector.
  ASSERT_GE(shown.size(), expected.size());
  // Only the last four entries are compared, so an empty text shown before the first character
  // does no harm.
  EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()), expected);
}

// The render context closes the fonts no text has asked for in five seconds: with the texts
// still, none stays open; a text that changes keeps its own size open, and a text of a closed
// size drawn later is the same picture as one drawn with the font never closed.
TEST_F(TextTest, FontsNoTextAsksForAreClosedAndDrawTheSameWhenOpenedAgain) {
  eng::Text* still = Label("Dining Hall 餐厅");
  still->SetOutline(eng::Color(0.4f, 0.2f, 0.1f, 1), 3);
  eng::Text* clock = Label("00:00", {400, 120});
  clock->SetFontSize(30);
  clock->GetNode()->SetAnchoredPosition({0, 500});
  r.Step();
  for (int second = 1; second <= 7; ++second) {
    for (int i = 0; i < 60; ++i) r.Step();
    // Every string is new, so no cached texture can serve it and the clock's font is asked for
    // once a second, well inside the five-second limit. The other label stays idle for all seven
    // seconds.
    clock->SetText("00:0" + std::to_string(second));
  }
  r.Step();
  EXPECT_EQ(eng::Fonts::Inst().OpenFonts(), 1u) << "only the clock's size";
  // Besides ending the clock's requests, this keeps it out of the frame compared below, which must
  // hold the one label only.
  clock->GetNode()->SetActive(false);
  // Six seconds of steps, to pass the five-second limit with a margin.
  for (int i = 0; i < 6 * 60; ++i) r.Step();
  EXPECT_EQ(eng::Fonts::Inst().OpenFonts(), 0u) << "nothing asks for a font";

  // This text has not been drawn in this rig before, so it needs its closed font again rather than
  // a cached texture.
  still->SetText("Kitchen 厨房");
  const rig::Frame reopened = r.Step();
  // The label built here repeats by hand the size, font size and outline of `still`, including the
  // defaults in Label; a change to either side must be made in both.
  rig::RenderRig fresh;
  eng::Node* n = fresh.Canvas()->CreateChild("Label");
  n->SetSizeDelta({800, 300});
  eng::Text* t = n->AddComponent<eng::Text>();
  t->SetText("Kitchen 厨房");
  t->SetFontSize(48);
  t->SetOutline(eng::Color(0.4f, 0.2f, 0.1f, 1), 3);
  const rig::Frame expected = fresh.Step();
  int differing = 0;
  // Indexing both frames together relies on the two rigs having the same default window size.
  for (size_t i = 0; i < reopened.px.size(); ++i) differing += reopened.px[i] != expected.px[i];
  EXPECT_EQ(differing, 0);
}

}  // namespace
