// The money tree and the gold beans drawn over the backyard at phone size, written to
// screens/moneytree/<window>_<state>.png next to the test program for a look; every picture
// they show comes from the sprite catalogue and every label from the language table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/display/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageCompoment.h"
#include "framework/ui/UIManager.h"
#include "sidegames/moneytree/MoneyTreeComponents.h"
#include "sidegames/moneytree/PanelGold.h"
#include "sidegames/moneytree/PanelMoneyTree.h"
#include "sim/controller/ScriptMain.h"
#include "tests/sidegames/farm/FarmFixture.h"
#include "tests/flows/kit/LookCheck.h"

namespace test {
namespace {

class MoneyTreeLooks : public FarmGame {
 protected:
  void Open() {
    RegisterFarmComponents();
    InstallFarmHooks();
    RegisterMoneyTreeComponents();
    InstallMoneyTreeHooks();
    eng::Prefs::SetInt("Restaurant", 2);
    Play(DesktopAdMode::Watch, true);
    ScriptMain::isUpdate = false;
    ASSERT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"), "");
  }
  ~MoneyTreeLooks() override { Land::OpenGoldBeans() = nullptr; }
  void Shoot(UIWindowBase* w, const std::string& name) {
    ASSERT_NE(w, nullptr) << name;
    Seconds(0.3);
    CaptureAndCheckLook(*engine, *w->GetNode(), "screens/moneytree/" + name + ".png", name);
  }
};

TEST_F(MoneyTreeLooks, TheTreeFillingAndFull) {
  for (const auto& [ripened, name] : {std::pair{29, "PanelMoneyTree_29"}, std::pair{30, "PanelMoneyTree_full"}}) {
    PlayerInfo::Inst().SetSeedTime(ripened);
    Open();
    ASSERT_EQ(RunScript("tap PanelFramHome/Addup\nwait 0.5\n"), "");
    Shoot(UIManager::GetUI<PanelMoneyTree>(), name);
    Stop();
  }
}

TEST_F(MoneyTreeLooks, TheBeansToBreedAtTheTopAndAfterAFailure) {
  Open();
  PanelGold* w = UIManager::OpenUIWindow<PanelGold>();
  ASSERT_NE(w, nullptr);
  w->ShowLevel(2);
  Shoot(w, "PanelGold_breed");
  w->ShowLevel(5);
  Shoot(w, "PanelGold_top");
  w->ShowLevel(3);
  w->Play(0.9f);
  Shoot(w, "PanelGold_failed");
}

}  // namespace
}  // namespace test
