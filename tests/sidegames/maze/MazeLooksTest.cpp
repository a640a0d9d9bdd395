// Every state of the maze ball drawn at phone size over the running game, in English and in
// Vietnamese, written to screens/sidegames/ next to the test program for a look.
#include <gtest/gtest.h>

#include <string>

#include "data/store/SPrefs.h"
#include "framework/language/LanguageManager.h"
#include "sidegames/maze/Ball.h"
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

}  // namespace
}  // namespace test
