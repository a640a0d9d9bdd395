#pragma once
// The whole game with its side games, over a fresh store at restaurant level index 2 (where
// they open), with the rewarded videos answering as asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/display/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageCompoment.h"
#include "engine/store/Prefs.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/language/LanguageManager.h"
#include "sidegames/scenes/SideGamePanel.h"
#include "sidegames/games/SideGameComponents.h"
#include "sidegames/scenes/SideGameScene.h"
#include "tests/progress/rewards/RewardFixture.h"
#include "tests/flows/kit/LookCheck.h"

namespace test {

class SideGame : public RewardGame {
 protected:
  SideGame() { SideGameScene::ResetForTests(); }
  ~SideGame() override { SideGameScene::ResetForTests(); }

  // With `draw`, frames go to an offscreen 540 x 960 surface.
  PanelHome* PlaySideGames(int64_t coins = 100000, DesktopAdMode mode = DesktopAdMode::Watch, int level = 2,
                           bool draw = false) {
    RegisterSideGameComponents();
    InstallSideGameHooks();
    eng::Prefs::SetInt("Restaurant", level);
    PanelHome* h = Play(mode, draw);
    SetCoins(coins);
    return h;
  }
  void StopSideGames() {
    Stop();
    SideGameScene::ResetForTests();
  }
  static void SetCoins(int64_t coins) {
    PlayerInfo& p = PlayerInfo::Inst();
    p.CoinDeal(coins - p.Coin(), Currency::Coin);
  }
  // Whether the restaurant's windows show (the home screen's layer).
  static bool RestaurantWindowsShown() {
    UILayerManager* layers = UIManager::LayerManager();
    return UIManager::UIManagerGo()->ActiveSelf() &&
           layers->LayerRoot(layers->UICameraList.front(), UIType::Normal)->ActiveSelf();
  }
  // Writes the screen to screens/sidegames/<name>.png next to the test program and checks
  // that every picture of `root` comes from the sprite catalogue and every label has a text.
  void Shoot(eng::Node* root, const std::string& name) {
    ASSERT_NE(root, nullptr) << name;
    Seconds(0.1);
    CaptureAndCheckLook(*engine, *root, "screens/sidegames/" + name + ".png", name);
  }
  // An icon and its number (a text box wider than its text is measured by the text itself)
  // sit together about the middle of `card`.
  static void ExpectTheRowSitsInTheMiddle(SideGamePanel* w, const char* icon, const char* number,
                                          const eng::Rect& card) {
    const eng::Rect i = w->GetObject(icon)->WorldRect();
    eng::Text* t = w->GetText(number);
    const eng::Rect box = t->GetNode()->WorldRect();
    const float width = std::min(t->PreferredWidth(), box.width);
    const int column = static_cast<int>(t->Alignment()) % 3;  // left, centre, right
    const float left = box.x + (box.width - width) * 0.5f * static_cast<float>(column);
    const float from = std::min(i.x, left), to = std::max(i.x + i.width, left + width);
    EXPECT_NEAR((from + to) * 0.5f, card.Center().x, 2.0f)
        << icon << " and " << number << " \"" << t->GetText() << "\" in the middle";
  }
  // The result panel once its gauge has filled: the reward (its icon and amount) or, for a
  // score that pays nothing, the notice in its place and "End game" for "Collect"; the video
  // only when offered; the buttons, and the reward's icon and amount, about the card's middle.
  static void ExpectTheResultShowsWhatItPays(SideGamePanel* w, bool pays, bool upgrade) {
    auto shown = [w](const char* name) {
      eng::Node* n = w->GetObject(name);
      return n && n->ActiveInHierarchy();
    };
    ASSERT_TRUE(shown("panelResult"));
    ASSERT_TRUE(shown("btns"));
    EXPECT_EQ(shown("rewardIcon"), pays);
    EXPECT_EQ(shown("NoReward"), !pays);
    EXPECT_EQ(w->GetText("rewardText")->GetText().empty(), !pays);
    EXPECT_EQ(shown("Upgrade"), upgrade);
    eng::Node* label = w->GetObject("Result")->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<eng::Text>()->GetText(),
              LanguageManager::GetText(pays ? "ui_game_result" : "ui_game_end"));
    const eng::Rect card = w->GetObject("panelResult")->Find("Card")->WorldRect();
    float left = 1e9f, right = -1e9f;
    for (const char* name : {"Result", "Upgrade"}) {
      if (!shown(name)) continue;
      const eng::Rect r = w->GetObject(name)->WorldRect();
      left = std::min(left, r.x);
      right = std::max(right, r.x + r.width);
    }
    EXPECT_NEAR((left + right) * 0.5f, card.Center().x, 1.0f) << "the buttons sit in the middle";
    if (pays) ExpectTheRowSitsInTheMiddle(w, "rewardIcon", "rewardText", card);
  }
  eng::EventSystem& Input() { return eng::EventSystem::Of(*engine); }
  // A press, a move and a release at canvas points, one frame each.
  void Press(float x, float y) {
    Input().OnPointerDown(0, x, y);
    Seconds(0.04);
  }
  void MoveTo(float x, float y) {
    Input().OnPointerMove(0, x, y);
    Seconds(0.04);
  }
  void Release(float x, float y) {
    Input().OnPointerUp(0, x, y);
    Seconds(0.04);
  }
};

}  // namespace test
