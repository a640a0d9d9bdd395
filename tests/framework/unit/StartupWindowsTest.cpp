// The launch bar, the opening story and the loading window on the shipped templates, in
// virtual time (frames of 1/100 s).
#include <string>

#include "engine/interact/Button.h"
#include "engine/tween/TypedText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/app/AppVersion.h"
#include "framework/panels/PanelLoading.h"
#include "framework/panels/PanelOpen.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// Opens the start-up windows on a freshly built UI root and steps the application in fixed frames,
// reading the widgets between steps. Moments are counted from a start time taken just before the
// animation is set off, so the frames spent on set-up do not matter.
class StartupWindowsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ResPath::Init();
    UIManager::Init();
    // One step is 0.01 s, so 0.3 s takes 30 steps. The 1e-9 slack in RunUntil keeps the rounding
    // of the summed frame times from adding a 31st.
    run().SetFrameSeconds(0.01);
  }
  // Runs until `t` seconds after `start`.
  void RunUntil(double start, double t) {
    while (engine().GameTime() < start + t - 1e-9) run().Step();
  }
};

TEST_F(StartupWindowsTest, TheLaunchWindowsVersionLineIsInThePlayersLanguage) {
  // Rows one and three share flag 0 yet expect different labels, so the pick value must tell them
  // apart.
  const struct {
    int flag, pick;
    const char* label;
  } cases[] = {{0, 1, "Version"}, {1, 2, "Phiên bản"}, {0, 0, "版本"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Both keys are written before the reset and the new Init, so that each row is read from its
    // own pair and not from what the row before left behind.
    eng::Prefs::SetInt(LanguageManager::kLanguageKey, c.flag);
    eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, c.pick);
    LanguageManager::ResetForTests();
    LanguageManager::Init();
    PanelLaunch* launch = UIManager::OpenUIWindow<PanelLaunch>();
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(launch->GetText("version")->GetText(), std::string(c.label) + ": " + AppVersionName() + "(0)");
    // A window closed normally would be reused by the next open. Destroying it, and stepping once
    // so that the destruction completes, makes the next row build its version line anew.
    UIManager::CloseUIWindowByDestory(launch);
    run().Step();
  }
}

TEST_F(StartupWindowsTest, TheLaunchBarFollowsItsScheduleAndHandsOverAt581Seconds) {
  double handedOverAt = -1;
  int handOvers = 0;
  // Installed before StartLaunch. The count shows a second hand-over that the time alone would
  // hide.
  PanelLaunch::RealyStartHook() = [&] {
    ++handOvers;
    handedOverAt = engine().GameTime();
  };
  PanelLaunch* launch = UIManager::OpenUIWindow<PanelLaunch>();
  ASSERT_NE(launch, nullptr);
  eng::Image* bar = launch->slider.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(launch->GetText("version")->GetText(), "Version: " + AppVersionName() + "(0)");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);

  const double start = engine().GameTime();
  launch->StartLaunch();
  // Equal fills in neighbouring samples mark the rests: 0.30 at both 0.6 s and 1.0 s, 0.95 at both
  // 5.51 s and 5.79 s. The others lie on or at the end of a climb.
  struct Sample {
    double t;
    float fill;
  } samples[] = {{0.3, 0.15f}, {0.6, 0.30f}, {1.0, 0.30f}, {1.6, 0.45f},  {2.6, 0.60f}, {3.5, 0.60f},
                 {3.8, 0.65f}, {4.1, 0.70f}, {5.0, 0.70f}, {5.51, 0.95f}, {5.79, 0.95f}};
  for (const Sample& s : samples) {
    RunUntil(start, s.t);
    SCOPED_TRACE("t = " + std::to_string(s.t));
    // The first climb gains 0.15 in 0.3 s, or 0.005 a frame, so the tolerance covers about two
    // late frames there.
    EXPECT_NEAR(bar->FillAmount(), s.fill, 0.011f);  // tweens start a frame late
    EXPECT_EQ(handOvers, 0);
  }
  // Taken while the window still exists: the panel pointer must not be used after the hand-over,
  // but this reference can still be tested.
  eng::NodeRef window(launch->GetNode());
  RunUntil(start, 5.83);
  EXPECT_EQ(handOvers, 1);
  // 0.015 s is one and a half frames either way.
  EXPECT_NEAR(handedOverAt - start, 5.81, 0.015);
  EXPECT_EQ(UIManager::GetUI<PanelLaunch>(), nullptr);
  EXPECT_FALSE(window);  // destroyed, not hidden
  RunUntil(start, 8.0);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(StartupWindowsTest, TheOpeningStoryTypesThenOpensItsCurtainsAndCallsBack) {
  ScratchAssets assets;  // the shipped templates with a story of exactly 25 characters
  assets.Borrow("templates");
  assets.Write(
      "Data/Language.json",
      R"({"data": [{"key": "kcwa", "sChinese": "", "sEnglish": "Twenty-five characters!!!", "sVietnamese": "x"},
                              {"key": "ui_open_skip", "sChinese": "", "sEnglish": "Tap", "sVietnamese": "Tap"}]})");
  // Init runs once the scratch table is written, so that the story resolves to the 25-character
  // text.
  LanguageManager::SetSceneLanguage(Language::English);
  LanguageManager::Init();

  PanelOpen* open = UIManager::OpenUIWindow<PanelOpen>();
  ASSERT_NE(open, nullptr);
  int done = 0;
  double doneAt = 0;
  const double start = engine().GameTime();
  // The click at 1.0 s completes the text, the one at 1.5 s starts the curtains, and the callback
  // comes at 4.0 s, which gives the curtains 2.5 s.
  open->StartAnim([&] {
    ++done;
    doneAt = engine().GameTime() - start;
  });
  eng::Text* text = open->text.Get();
  RunUntil(start, 1.0);
  EXPECT_EQ(text->GetText().size(), 10u);  // ten characters a second
  open->Btn_Click();                       // skips the typing
  EXPECT_EQ(text->GetText(), "Twenty-five characters!!!");
  EXPECT_FALSE(open->skip->ActiveSelf());
  // One click does one thing: finishing the text must not start the curtains as well.
  EXPECT_FALSE(open->isMove);

  const float leftAt = open->rects[0]->AnchoredPosition().x;
  RunUntil(start, 1.5);
  open->Btn_Click();  // starts the curtains
  EXPECT_TRUE(open->isMove);
  open->Btn_Click();  // ignored while they move
  // Half-way through the curtains, 1.25 s after their start: the left one has moved further left
  // and the right one lies right of zero.
  RunUntil(start, 2.75);
  EXPECT_LT(open->rects[0]->AnchoredPosition().x, leftAt);
  EXPECT_GT(open->rects[1]->AnchoredPosition().x, 0.0f);
  EXPECT_EQ(done, 0);
  RunUntil(start, 4.05);
  // Exactly one call also shows that the third click did not start a second run.
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(doneAt, 4.0, 0.02);
  EXPECT_EQ(UIManager::GetUI<PanelOpen>(), nullptr);
}

TEST_F(StartupWindowsTest, UntouchedTheStoryTypesForItsLengthOverTen) {
  LanguageManager::Init();
  PanelOpen* open = UIManager::OpenUIWindow<PanelOpen>();
  const std::string story = LanguageManager::GetText("kcwa");
  ASSERT_FALSE(story.empty());
  const double start = engine().GameTime();
  open->StartAnim(nullptr);
  // The visible length is used since the byte length of a string can differ from the number of
  // characters shown. A story of 25 visible characters gives 2.5 s.
  const double seconds = static_cast<double>(eng::TypedText::VisibleLength(story)) / 10.0;
  RunUntil(start, seconds - 0.2);
  EXPECT_TRUE(open->tweener.IsActive());
  RunUntil(start, seconds + 0.05);
  EXPECT_FALSE(open->tweener.IsActive());
  EXPECT_EQ(open->text->GetText(), story);
}

TEST_F(StartupWindowsTest, TheLoadingWindowBlocksTouchesAboveEveryOtherWindow) {
  PanelLoading* loading = UIManager::OpenUIWindow<PanelLoading>();
  ASSERT_NE(loading, nullptr);
  // PopUp is the last layer root in the drawing order, so a window there lies above the other
  // layers.
  EXPECT_EQ(loading->UIType, UIType::PopUp);
  eng::Image* shade = loading->GetComponent<eng::Image>();
  ASSERT_NE(shade, nullptr);
  // Touches are stopped by an image that takes raycasts and is as large as the whole 1080 x 1920
  // canvas; either one without the other would let some through.
  EXPECT_TRUE(shade->RaycastTarget());
  EXPECT_EQ(loading->GetNode()->Size(), eng::Vec2(1080, 1920));
  UIManager::CloseUIWindow(loading, true);
  // An ordinary close only deactivates the node, so the window can still be read here.
  EXPECT_FALSE(loading->GetNode()->ActiveSelf());
}

}  // namespace
