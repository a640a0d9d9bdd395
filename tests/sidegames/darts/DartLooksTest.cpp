// Every state of the balloon darts drawn at phone size over the running game, in English and
// in Vietnamese, written to screens/sidegames/ next to the test program for a look.
#include <gtest/gtest.h>

#include <string>

#include "data/store/SPrefs.h"
#include "framework/language/LanguageManager.h"
#include "sidegames/darts/DartMgr.h"
#include "sidegames/darts/PanelBallon.h"
#include "tests/sidegames/kit/SideGameFixture.h"

namespace test {
namespace {

class DartLooks : public SideGame {};

TEST_F(DartLooks, BuyAimReviveAndResult) {
  for (bool vietnamese : {false, true}) {
    SPrefs::SetBool(LanguageManager::kLanguageKey, vietnamese);
    PlaySideGames(100000, DesktopAdMode::Watch, 2, true);
    const std::string lang = vietnamese ? "_vn" : "";
    SideGameScene::Load(SideGameScene::kBallon);
    Seconds(0.2);
    eng::Node* scene = engine->GetScene().Find("BallonScene");
    auto* w = scene->Find("PanelBallon")->GetComponent<PanelBallon>();
    Shoot(scene, "darts_buy" + lang);
    w->SetNum(12);
    w->Btn_Buy();
    Seconds(0.5);
    Press(540, 1300);
    MoveTo(600, 1200);
    MoveTo(660, 1100);
    Shoot(scene, "darts_aim" + lang);
    Release(660, 1100);
    Seconds(0.5);
    w->dartMgr->SetDartNum(0);
    w->OnDartsOut(false);
    Shoot(scene, "darts_revive" + lang);
    w->OpenPanelResult(37);
    Seconds(1.2);
    Shoot(scene, "darts_result" + lang);
    w->OpenPanelResult(55);  // the top tier: no video to raise it
    Seconds(1.2);
    Shoot(scene, "darts_result_top" + lang);
    StopSideGames();
  }
}

}  // namespace
}  // namespace test
