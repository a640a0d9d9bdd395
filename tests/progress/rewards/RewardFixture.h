#pragma once
// The whole game with the reward windows, as the program starts it, with the desktop's
// stand-in for the phone's rewarded videos answering as asked (watch, fail, silent).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/MobileAdManager.h"
#include "progress/rewards/RewardComponents.h"
#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/GuestOrder.h"
#include "sim/tables/Table.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/menu/MenuHooks.h"
#include "ui/shop/ShopHooks.h"

namespace test {

class RewardGame : public HomeGame {
 protected:
  RewardGame() { Reset(); }
  ~RewardGame() override {
    run.reset();
    engine.reset();
    Reset();
  }
  static void Reset() {
    ResetHomeGame();
    ActorHooks::ResetForTests();
    MenuHooks::ResetForTests();
    ShopHooks::ResetForTests();
    RegisterRewardComponents();
  }
  // Starts the game with the rewarded videos answering as `mode` says.
  // With `draw`, frames go to an offscreen 540 x 960 surface (Shoot writes them out).
  PanelHome* Play(DesktopAdMode mode = DesktopAdMode::Watch, bool draw = false) {
    auto made = std::make_unique<eng::Engine>();
    auto* ads = made->GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
    ads->SetBridge(std::make_unique<DesktopRewardAd>(*ads, mode));
    InstallRewardHooks();
    return Start(draw, std::move(made));
  }
  // Stops the game and resets everything, for the next case of a table.
  void Stop() {
    run.reset();
    engine.reset();
    Reset();
  }
  // Quits the game and starts it again on the same store, `away` seconds later.
  PanelHome* Restart(double away, DesktopAdMode mode = DesktopAdMode::Watch) {
    auto kept = std::make_unique<eng::MemoryPrefBackend>(dynamic_cast<eng::MemoryPrefBackend&>(eng::Prefs::Backend()));
    Stop();
    eng::Prefs::Install(std::move(kept));  // shares the quit game's memory store
    clock.clock.AdvanceSeconds(away);
    return Play(mode);
  }
  int64_t Coins() const { return PlayerInfo::Inst().Coin(); }

  // An unlocked table in the dining hall, its group's meal eaten, showing its bill; the
  // staff are held still so nobody else collects it.
  Table* TableShowingBill(const std::vector<std::pair<DishHindle*, int>>& dishes) {
    std::vector<Table*> tables;
    engine->GetScene().FindRoot("GameScene")->GetComponentsInChildren(tables);
    for (Table* t : tables) {
      if (!t->IsUnlock() || t->state != Table::State::Empty) continue;
      t->order = std::make_unique<GuestOrder>();
      for (const auto& [dish, n] : dishes) t->order->orders.Add(dish, n);
      ScriptMain::isUpdate = false;
      t->SetState(Table::State::Account);
      return t;
    }
    ADD_FAILURE() << "no free table";
    return nullptr;
  }
  std::vector<DishHindle*> Dishes(bool owned) {
    std::vector<DishHindle*> out;
    for (DishHindle* d : DataManager::GetModle<Dish>().data)
      if (d->IsUnlock() == owned) out.push_back(d);
    return out;
  }

  // Runs an automation script (the launcher's --script) on the running game; empty on a
  // clean run, else the runner's message.
  std::string RunScript(const std::string& text, double maxSeconds = 120) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    if (!eng::AutomationScript::Parse(text, "test-script", commands, error)) return error;
    eng::ScriptRunner script(*engine, std::move(commands), "test-script", false);
    const bool done = run->StepUntil([&] { return script.Finished(); }, static_cast<int>(maxSeconds / 0.04));
    if (!done) return "the script did not finish";
    return script.ExitCode() == 0 ? "" : script.Message();
  }
};

}  // namespace test
