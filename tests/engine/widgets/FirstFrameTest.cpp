// The first frame at start: it draws only what it shows; screens waiting at alpha 0 get their
// art made ahead from the next frame on, and the work queued for after it runs once it is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/FirstFrame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiRenderer.h"
#include "tests/engine/render/RenderRig.h"

namespace {

constexpr const char* kArt = R"({"sprites": {
  "test/shown": {"size": [100, 100], "layers": [{"shape": "rect", "fill": "#FF0000"}]},
  "test/waiting_a": {"size": [100, 100], "layers": [{"shape": "circle", "fill": "#00FF00"}]},
  "test/waiting_b": {"size": [100, 100], "layers": [{"shape": "rect", "fill": "#0000FF", "radius": 20}]}
}})";

class FirstFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rig::LoadArt(kArt));
  }
  void TearDown() override { eng::SpriteCatalog::Reset(); }

  static void AddImage(eng::Node* parent, const char* sprite) {
    eng::Node* n = parent->CreateChild(sprite);
    n->SetSizeDelta({300, 300});
    n->AddComponent<eng::Image>()->SetSprite(sprite);
  }
  // A visible image, and a screen at alpha 0 above it that asks for its art ahead.
  static eng::CanvasGroup* Build(rig::RenderRig& rig) {
    AddImage(rig.Canvas(), "test/shown");
    eng::Node* screen = rig.Canvas()->CreateChild("Waiting");
    screen->SetSizeDelta({1080, 1920});
    auto* cover = screen->AddComponent<eng::CanvasGroup>();
    cover->SetAlpha(0);
    cover->SetPrepareWhileHidden(true);
    AddImage(screen, "test/waiting_a");
    AddImage(screen, "test/waiting_b");
    return cover;
  }
};

TEST_F(FirstFrameTest, TheFirstFrameMakesOnlyWhatItShowsAndTheWaitingArtFollows) {
  rig::RenderRig rig;
  const double budget = 10.0;  // the budget is not what is tested: a loaded machine may use up 4 ms
  eng::UiRenderer::Of(rig.engine).SetPrepareBudget(budget);
  eng::CanvasGroup* cover = Build(rig);
  eng::FirstFrame& first = eng::FirstFrame::Of(rig.engine);
  std::vector<std::string> ran;
  first.After([&] { ran.push_back("one:" + std::to_string(rig.Context().Stats().spriteRasterizations)); });
  first.After([&] { ran.push_back("two"); });
  EXPECT_FALSE(first.Presented());

  const rig::Frame shown = rig.Step();
  EXPECT_TRUE(first.Presented());
  EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 1) << "only the visible picture";
  EXPECT_EQ(ran, (std::vector<std::string>{"one:1", "two"})) << "after the frame, in order, once";
  EXPECT_EQ(eng::UiRenderer::Of(rig.engine).PrepareBudget(), budget);

  rig.Step();
  EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 3) << "the waiting screen's art is made ahead next";
  EXPECT_EQ(ran.size(), 2u) << "queued work runs once";
  first.After([&] { ran.push_back("late"); });
  EXPECT_EQ(ran.back(), "late") << "work queued once the frame is up runs at once";

  // The screen shown later is whole at once and makes nothing more.
  cover->SetAlpha(1);
  const rig::Frame revealed = rig.Step();
  EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 3);
  EXPECT_NE(revealed.At(revealed.w / 2, revealed.h / 2), shown.At(shown.w / 2, shown.h / 2));
}

// A game that never opens the service is not changed: the waiting art is made ahead at once.
TEST_F(FirstFrameTest, WithoutItTheFirstFrameMakesTheWaitingArtAhead) {
  rig::RenderRig rig;
  eng::UiRenderer::Of(rig.engine).SetPrepareBudget(10.0);
  Build(rig);
  rig.Step();
  EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 3);
}

}  // namespace
