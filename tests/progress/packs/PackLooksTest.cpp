// The mall and the privilege window drawn over the running game at phone size, written to
// screens/packs/<window>_<state>.png next to the test program for a look; every picture they
// show comes from the sprite catalogue and every label from the language table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageCompoment.h"
#include "progress/packs/PanelPrivilege.h"
#include "sim/controller/ScriptMain.h"
#include "tests/progress/packs/PackFixture.h"
#include "tests/flows/kit/LookCheck.h"

namespace test {
namespace {

class PackLooks : public PackGame {
 protected:
  void Shoot(UIWindowBase* w, const std::string& name) {
    ASSERT_NE(w, nullptr) << name;
    Seconds(0.3);
    CaptureAndCheckLook(*engine, *w->GetNode(), "screens/packs/" + name + ".png", name);
  }
};

TEST_F(PackLooks, TheMallItsCellsAndTheDiscountOffer) {
  PlayPacks(DesktopAdMode::Watch, true);
  ScriptMain::isUpdate = false;
  PanelGetCoin* w = OpenMall();
  Shoot(w, "PanelGetCoin_top");
  ASSERT_EQ(RunScript("drag " + CellPath(9) + " " + CellPath(6) + " 1.0\nwait 1.5\n"), "");
  Shoot(w, "PanelGetCoin_scrolled");
  ASSERT_EQ(RunScript("tap " + CellPath(13) + "/Claim\nwait 0.5\n"), "");
  Shoot(w, "PanelGetCoin_discount");
}

TEST_F(PackLooks, ThePrivilegeOffAndRunning) {
  PlayPacks(DesktopAdMode::Watch, true);
  ScriptMain::isUpdate = false;
  ASSERT_EQ(RunScript("tap PanelHome/Vip\nwait 0.3\n"), "");
  Shoot(UIManager::GetUI<PanelPrivilege>(), "PanelPrivilege_off");
  ASSERT_EQ(RunScript("tap PanelPrivilege/Gain\nwait 0.5\n"), "");
  Shoot(UIManager::GetUI<PanelPrivilege>(), "PanelPrivilege_running");
}

}  // namespace
}  // namespace test
