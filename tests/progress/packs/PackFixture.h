/*
 * Starts the game with packs and red dots wired in and gives tests short ways to the rows, the
 * mall and its cells. The helpers look up the live models and windows at each call, so they need
 * PlayPacks first, and pointers must be fetched again after RestartPacks.
 */
#pragma once
// The whole game with the currency mall and the advertising privilege, over a fresh store,
// with the rewarded videos answering as asked.
#include <memory>
#include <string>

#include "data/models/DataManager.h"
#include "engine/store/Prefs.h"
#include "framework/ui/UIManager.h"
#include "progress/packs/PackComponents.h"
#include "progress/packs/PanelGetCoin.h"
#include "progress/packs/PayAward.h"
#include "progress/packs/PayAwardItem.h"
#include "progress/redpoint/RedPointComponents.h"
#include "progress/redpoint/RedPointMgr.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {

class PackGame : public RewardGame {
 protected:
  PackGame() { ResetPacks(); }
  ~PackGame() override { ResetPacks(); }
  static void ResetPacks() {
    PayAward::ResetForTests();
    RedPointMgr::ResetForTests();
  }
  PanelHome* PlayPacks(DesktopAdMode mode = DesktopAdMode::Watch, bool draw = false) {
    // Repeated here because one test may start the game several times, as the loops over video
    // modes do.
    ResetPacks();
    RegisterRedPointComponents();
    InstallRedPointHooks();
    RegisterPackComponents();
    InstallPackHooks();
    return Play(mode, draw);
  }
  // Quits and starts again on the same store, `away` seconds later.
  PanelHome* RestartPacks(double away, DesktopAdMode mode = DesktopAdMode::Watch) {
    // The store is copied before Stop and installed before the new start, which then reads the
    // saved progress.
    auto kept = std::make_unique<eng::MemoryPrefBackend>(dynamic_cast<eng::MemoryPrefBackend&>(eng::Prefs::Backend()));
    Stop();
    eng::Prefs::Install(std::move(kept));
    clock.clock.AdvanceSeconds(away);
    return PlayPacks(mode);
  }
  PayAward& packs() { return DataManager::GetModle<PayAward>(); }
  // The type must exist in the loaded table, as the result of Find is dereferenced at once.
  PayAwardHindle& row(int type) { return *packs().Find(type); }
  PanelGetCoin* OpenMall() {
    EXPECT_EQ(RunScript("tap PanelHome/Mall\nwait 0.3\nexpect-active PanelGetCoin/Close\n"), "");
    return UIManager::GetUI<PanelGetCoin>();
  }
  static std::string CellPath(int index) { return "PanelGetCoin/Panel/List/Content/Pack" + std::to_string(index); }
  int64_t Tickets() const { return PlayerInfo::Inst().Money(); }
};

}  // namespace test
