#pragma once
// The whole game as the program starts it (HomeGame) with the staff and decoration screens
// and the reward windows registered, and taps that go through the input system.
#include <string>

#include "engine/input/EventSystem.h"
#include "progress/rewards/RewardComponents.h"
#include "sim/tables/ActorHooks.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/decoration/DecorationComponents.h"
#include "ui/shop/ShopHooks.h"
#include "ui/staff/StaffComponents.h"
#include "ui/staff/StaffShop.h"

namespace test {

class ShopGame : public HomeGame {
 protected:
  ShopGame() { Reset(); }
  ~ShopGame() override {
    run.reset();
    engine.reset();
    Reset();
  }
  static void Reset() {
    ShopHooks::ResetForTests();
    ActorHooks::ResetForTests();
    StaffShop::m_StaffCount = 0;
    RegisterStaffComponents();
    RegisterDecorationComponents();
    RegisterRewardComponents();
  }
  PanelHome* StartShop(bool draw = false) {
    PanelHome* h = Start(draw);
    InstallDecorationHooks();
    return h;
  }
  eng::Vec2 CanvasCentre(eng::Node* n) { return eng::EventSystem::WorldToCanvas(n->WorldRect().Center()); }
  void Press(eng::Node* n) {
    const eng::Vec2 p = CanvasCentre(n);
    eng::EventSystem::Of(*engine).OnPointerDown(0, p.x, p.y);
    run->Step();
  }
  void Release(eng::Node* n) {
    const eng::Vec2 p = CanvasCentre(n);
    eng::EventSystem::Of(*engine).OnPointerUp(0, p.x, p.y);
    run->Step();
  }
  void Tap(eng::Node* n) {
    Press(n);
    Release(n);
  }
  // The first shown node named `name` under `root`.
  static eng::Node* ShownUnder(eng::Node* root, const std::string& name) {
    if (root->ActiveInHierarchy() && root->Name() == name) return root;
    for (size_t i = 0; i < root->ChildCount(); ++i)
      if (eng::Node* n = ShownUnder(root->Child(i), name)) return n;
    return nullptr;
  }
};

}  // namespace test
