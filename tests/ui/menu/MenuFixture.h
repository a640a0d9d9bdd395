#pragma once
// The whole game started as the program starts it (see HomeFixture.h) with the dish screens
// in it, a player reaching them by taps through the automation API, and the shortfall window
// recorded instead of shown.
#include <memory>
#include <string>
#include <vector>

#include "data/models/Dish.h"
#include "engine/automation/Automation.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/SDK_AD_Manager.h"
#include "sim/tables/ActorHooks.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/MenuHooks.h"

namespace test {

inline void ResetMenuGame() {
  ResetHomeGame();
  RegisterMenuComponents();
  ActorHooks::ResetForTests();
  MenuHooks::ResetForTests();
  SDK_AD_Manager::ResetForTests();
}

class MenuGame : public HomeGame {
 protected:
  struct Shortfall {
    bool isNew;
    Currency currency;
    int price;
  };

  MenuGame() { ResetMenuGame(); }
  ~MenuGame() override {
    bot.reset();
    run.reset();
    engine.reset();
    ResetMenuGame();
  }

  // Starts the game with the phone's ads answering as `ads` says.
  void StartGame(DesktopAdMode ads = DesktopAdMode::Watch) {
    auto made = std::make_unique<eng::Engine>();
    auto* manager = made->GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
    manager->SetBridge(std::make_unique<DesktopRewardAd>(*manager, ads));
    InstallMenuHooks();
    MenuHooks::Inst().showTip = [this](Currency c, int price, std::function<void()>, UIWindowBase*) {
      shortfalls.push_back({false, c, price});
    };
    MenuHooks::Inst().showTipNew = [this](Currency c, int price, std::function<void()>, UIWindowBase*) {
      shortfalls.push_back({true, c, price});
    };
    Start(false, std::move(made));
    bot = std::make_unique<eng::Automation>(*engine);
    bot->SetStepper([this] { run->Step(); });
  }
  void Tap(const std::string& target) { ASSERT_TRUE(bot->Tap(target)) << bot->LastError(); }
  bool Active(const std::string& target) { return bot->IsActive(target); }
  std::string TextAt(const std::string& target) {
    eng::Node* n = bot->Find(target);
    eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
    return t ? t->GetText() : "<no text at " + target + ">";
  }
  Dish& Dishes() { return DataManager::GetModle<Dish>(); }
  DishHindle& DishOf(const std::string& id) { return *Dishes().Find(id); }

  std::unique_ptr<eng::Automation> bot;
  std::vector<Shortfall> shortfalls;
};

}  // namespace test
