#pragma once
// The whole game with the daily sign-in and the online gift installed, as the program
// starts it, with the rewarded videos answering as asked.
#include <memory>
#include <string>

#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "framework/ui/UIManager.h"
#include "progress/online/OnlineAward.h"
#include "progress/online/OnlineComponents.h"
#include "progress/online/PanelOnLine.h"
#include "progress/signin/PanelSignIn.h"
#include "progress/signin/SignIn.h"
#include "progress/signin/SignInComponents.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {

class DailyGame : public RewardGame {
 protected:
  PanelHome* PlayDaily(DesktopAdMode mode = DesktopAdMode::Watch, bool draw = false) {
    RegisterSignInComponents();
    RegisterOnlineComponents();
    InstallSignIn();
    InstallOnlineAward();
    return Play(mode, draw);
  }
  // Quits and starts again on the same store, `away` seconds later.
  PanelHome* RestartDaily(double away, DesktopAdMode mode = DesktopAdMode::Watch) {
    auto kept = std::make_unique<eng::MemoryPrefBackend>(dynamic_cast<eng::MemoryPrefBackend&>(eng::Prefs::Backend()));
    Stop();
    eng::Prefs::Install(std::move(kept));
    clock.clock.AdvanceSeconds(away);
    return PlayDaily(mode);
  }
  int64_t Money() const { return PlayerInfo::Inst().Money(); }
  OnlineAward& Gifts() { return *OnlineAward::Get(); }
  SignIn& Days() { return *SignIn::Get(); }
  StaffHindle* Member(const std::string& id) { return DataManager::GetModle<Staff>().data.Find(id); }
  // The wall clock set to `hour`:`minute` of the day it shows now (never backwards a day).
  void ClockTo(int hour, int minute) {
    const eng::DateTime now = eng::DateTime::Now();
    const eng::DateTime at = now.Date().AddSeconds(hour * 3600.0 + minute * 60.0);
    clock.clock.AdvanceSeconds((at - now).TotalSeconds());
  }
};

}  // namespace test
