// The game window comes back as the player left it: size, place and full screen kept in the
// settings store, a damaged or absurd entry ignored, and the command line's size parsed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/display/WindowDisplay.h"
#include "engine/store/Prefs.h"
#include "framework/app/WindowSettings.h"

namespace {

// The settings store is static and shared by the whole process, so it is cleared both before and
// after a test; a size kept by one test would otherwise decide what the next one recalls.
class WindowSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::ResetForTests(); }
  void TearDown() override { eng::Prefs::ResetForTests(); }
};

TEST_F(WindowSettingsTest, RecallsWhatWasStoredAndIgnoresWhatCannotBeAWindow) {
  struct Case {
    const char* what;
    int width, height;  // stored; 0: not stored
    int full;           // stored; -1: not stored
    int wantWidth, wantHeight;
    bool wantFull;
  } cases[] = {
      {"nothing stored: the defaults", 0, 0, -1, 540, 960, false},
      {"a stored size and full screen", 720, 1280, 1, 720, 1280, true},
      {"a size too small to use", 20, 960, 0, 540, 960, false},
      {"a damaged, huge size", 540, 1 << 30, 0, 540, 960, false},
  };
  for (const Case& c : cases) {
    // The store is emptied per case, because a key that a case leaves out would otherwise still
    // hold the previous case's value.
    eng::Prefs::ResetForTests();
    if (c.width) {
      eng::Prefs::SetInt(WindowSettings::kWidthKey, c.width);
      eng::Prefs::SetInt(WindowSettings::kHeightKey, c.height);
    }
    if (c.full >= 0) eng::Prefs::SetInt(WindowSettings::kFullscreenKey, c.full);
    eng::WindowOptions w;
    // The huge height, 1 << 30, is 1073741824 and still fits an int, so that case is turned down
    // for its size and not because the number overflowed.
    WindowSettings::Recall(w);
    EXPECT_EQ(w.width, c.wantWidth) << c.what;
    EXPECT_EQ(w.height, c.wantHeight) << c.what;
    EXPECT_EQ(w.fullscreen, c.wantFull) << c.what;
    EXPECT_FALSE(w.x.has_value()) << c.what << ": no place stored, so centred";
  }
}

TEST_F(WindowSettingsTest, RemembersTheWindowedSizeAndPlaceThroughFullScreen) {
  // A driver already chosen in the environment is kept. The variable has to be set before the
  // window opens, since SDL reads it when its video part starts.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::WindowOptions options;
  options.vsync = false;
  options.forceSoftware = true;
  options.width = 600;
  options.height = 1000;
  std::string error;
  auto window = eng::WindowDisplay::Open(options, error);
  ASSERT_TRUE(window) << error;
  // Remember runs while the window is full screen, so the 600 × 1000 expected below can only come
  // from the windowed size, not from the size on show.
  window->SetFullscreen(true);
  WindowSettings::Remember(*window);
  EXPECT_EQ(eng::Prefs::GetInt(WindowSettings::kFullscreenKey), 1);
  EXPECT_EQ(eng::Prefs::GetInt(WindowSettings::kWidthKey), 600) << "the size out of full screen";
  EXPECT_EQ(eng::Prefs::GetInt(WindowSettings::kHeightKey), 1000);
  window->SetFullscreen(false);
  // Remembering again overwrites the full-screen flag, 1 then 0, while the size stays as it was.
  WindowSettings::Remember(*window);
  EXPECT_EQ(eng::Prefs::GetInt(WindowSettings::kFullscreenKey), 0);

  eng::WindowOptions next;
  WindowSettings::Recall(next);
  EXPECT_EQ(next.width, 600);
  EXPECT_EQ(next.height, 1000);
  // Fatal on purpose: x is dereferenced below, which is undefined for an empty optional.
  ASSERT_TRUE(next.x.has_value() && next.y.has_value());
  EXPECT_EQ(*next.x, window->WindowedPlacement().x);
}

TEST(WindowSize, ParsesWidthByHeightWithinBounds) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  } cases[] = {{"540x960", true, 540, 960}, {"1080X1920", true, 1080, 1920}, {"540", false, 0, 0},
               {"x960", false, 0, 0},       {"540x", false, 0, 0},          {"54ox960", false, 0, 0},
               {"-540x960", false, 0, 0},   {"100x960", false, 0, 0},       {"540x99999", false, 0, 0},
               {"540x960x3", false, 0, 0}};
  for (const Case& c : cases) {
    // The outputs are compared only where parsing succeeds, so the test promises nothing about
    // them after a refusal. The bounds hold for either side: 100x960 fails by its width, 540x99999
    // by its height.
    int w = 0, h = 0;
    EXPECT_EQ(WindowSettings::ParseSize(c.text, w, h), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.text;
      EXPECT_EQ(h, c.h) << c.text;
    }
  }
}

}  // namespace
