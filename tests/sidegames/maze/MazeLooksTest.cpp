// Every state of the maze ball drawn at phone size over the running game, in English and in
// Vietnamese, written to screens/sidegames/ next to the test program for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/store/SPrefs.h"
#include "framework/language/LanguageManager.h"
#include "sidegames/maze/Ball.h"
#include "sidegames/maze/MazeLayout.h"
#include "sidegames/maze/PanelMaze.h"
#include "tests/sidegames/kit/SideGameFixture.h"

namespace test {
namespace {

class MazeLooks : public SideGame {};

TEST_F(MazeLooks, BuyPlayHitReviveFinishAndResult) {
  for (bool vietnamese : {false, true}) {
    SPrefs::SetBool(LanguageManager::kLanguageKey, vietnamese);
    PlaySideGames(100000, DesktopAdMode::Watch, 2, true);
    const std::string lang = vietnamese ? "_vn" : "";
    SideGameScene::Load(SideGameScene::kMaze);
    Seconds(0.2);
    eng::Node* scene = engine->GetScene().Find("MazeScene");
    auto* w = scene->Find("PanelMaze")->GetComponent<PanelMaze>();
    Shoot(scene, "maze_buy" + lang);
    w->Btn_Buy();
    Seconds(0.2);
    // Far along: the maze scrolled under the ball.
    w->ball->Drag(900, 0);
    Shoot(scene, "maze_play" + lang);
    w->ball->ResetGame();
    w->ball->OnPlay(1, false);
    Press(540, 1000);
    for (int i = 1; i <= 6 && w->ball->isUpdate; ++i) MoveTo(540, 1000.0f - 20.0f * i);
    Release(540, 880);
    Shoot(scene, "maze_hit" + lang);
    Seconds(0.6);
    Shoot(scene, "maze_revive" + lang);
    w->OpenPanelResult(280, true);
    Shoot(scene, "maze_success" + lang);
    w->Btn_Success();
    Seconds(1.2);
    Shoot(scene, "maze_result" + lang);
    StopSideGames();
  }
}

// The screen while playing: the maze shows through a framed window inside the screen (its outer
// walls, reached at either end of the scroll, under the frame's band, never cut off at the
// screen's edge), and the top bar, the framed maze and the hint share the screen's height with
// no empty band between them or under the hint.
TEST_F(MazeLooks, TheMazeShowsFramedInsideTheScreenWithNoEmptyBand) {
  PlaySideGames();
  SideGameScene::Load(SideGameScene::kMaze);
  Seconds(0.1);
  eng::Node* scene = engine->GetScene().Find("MazeScene");
  ASSERT_NE(scene, nullptr);
  auto* w = scene->Find("PanelMaze")->GetComponent<PanelMaze>();
  w->Btn_Buy();
  Seconds(0.1);
  eng::Node* view = w->ball->viewport;
  eng::Node* frame = w->GetNode()->Find("Frame");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->ActiveInHierarchy());
  ASSERT_EQ(frame->Parent(), view->Parent());
  EXPECT_GT(frame->SiblingIndex(), view->SiblingIndex()) << "the frame is drawn over the view's edges";
  const eng::Rect screen = w->GetNode()->WorldRect(), v = view->WorldRect(), f = frame->WorldRect();
  const float halfWall = MazeLayout::kWall * 0.5f;
  EXPECT_LE(f.x, v.x - halfWall);
  EXPECT_GE(f.x + f.width, v.x + v.width + halfWall);
  EXPECT_LE(f.y, v.y - halfWall);
  EXPECT_GE(f.y + f.height, v.y + v.height + halfWall);
  EXPECT_GT(f.x, screen.x) << "the frame's left side shows";
  EXPECT_LT(f.x + f.width, screen.x + screen.width) << "the frame's right side shows";

  // Scrolled to either end, the maze's outer wall lies on the view's edge, under the frame.
  eng::Node* content = w->ball->maze;
  for (const bool rightEnd : {false, true}) {
    content->SetAnchoredPositionX(rightEnd ? w->ball->mazeRightBorder : 0.0f);
    float left = 1e9f, right = -1e9f;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      eng::Node* c = content->Child(i);
      if (c->Name() != "Maze") continue;
      const eng::Rect r = c->WorldRect();
      left = std::min(left, r.x);
      right = std::max(right, r.x + r.width);
    }
    if (rightEnd) {
      EXPECT_NEAR(right, v.x + v.width + halfWall, 1.0f) << "the right-hand border at the scroll's end";
    } else {
      EXPECT_NEAR(left, v.x - halfWall, 1.0f) << "the left-hand border at the start";
    }
  }

  std::vector<std::pair<float, float>> spans;  // top, bottom
  for (const char* name : {"Top/Title", "Top/ScoreBox", "Top/LeftBox", "Frame", "Hint"}) {
    eng::Node* n = w->GetNode()->Find(name);
    ASSERT_NE(n, nullptr) << name;
    const eng::Rect r = n->WorldRect();
    spans.emplace_back(r.y + r.height, r.y);
  }
  std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const float most = screen.height / 10;
  float reached = screen.y + screen.height;
  for (const auto& [top, bottom] : spans) {
    EXPECT_LE(reached - top, most) << "an empty band above a piece at " << top;
    reached = std::min(reached, bottom);
  }
  EXPECT_LE(reached - screen.y, most) << "an empty band at the bottom of the screen";
  StopSideGames();
}

}  // namespace
}  // namespace test
