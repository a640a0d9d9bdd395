// The controller's single entry for rewarded videos, answered by the desktop's stand-in for
// the phone, in the running game: the loading window comes and goes, and exactly one of the
// request's callbacks runs.
#include <memory>
#include <string>

#include "engine/interact/Button.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/panels/PanelLoading.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/DesktopRewardAd.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using test::HomeGame;

// Sends rewarded-video requests through the running game and counts which callback answers.
// StartWith builds an engine whose scene already holds the ad manager with a desktop bridge in the
// chosen mode, then starts the game on it. Watch makes the request, and the tests let game time
// pass before they read the counters, the loading window and the last tip. The counters keep
// adding up within a test, so a test that starts a second game has to clear them itself.
class RewardedAd : public HomeGame {
 protected:
  DesktopRewardAd* bridge = nullptr;
  int success = 0, fail = 0;

  void StartWith(DesktopAdMode mode) {
    engine = std::make_unique<eng::Engine>();
    auto* ads = engine->GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
    auto owned = std::make_unique<DesktopRewardAd>(*ads, mode);
    // The raw pointer is taken before ownership moves to the manager, and it is good only while
    // the manager keeps this bridge.
    bridge = owned.get();
    ads->SetBridge(std::move(owned));
    Start(false, std::move(engine));
  }
  void Watch() {
    ScriptMain::Inst->WatchAd(
        ScriptMain::AdType::lixianshuangbei, [this] { ++success; }, [this] { ++fail; });
  }
  bool LoadingShown() { return UIManager::GetUI<PanelLoading>() != nullptr; }
  std::string LastTip() {
    Tips* tips = Tips::Inst();
    if (!tips || tips->Items().empty()) return "";
    TipItem* item = tips->Items().back().Get();
    return item && item->tipText ? item->tipText->GetText() : "";
  }
};

TEST_F(RewardedAd, WatchedAtOnceRunsTheRewardAndClosesTheLoadingWindow) {
  StartWith(DesktopAdMode::Watch);
  Watch();
  EXPECT_TRUE(LoadingShown());
  Seconds(0.2);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(ScriptMain::Inst->isAd);
}

TEST_F(RewardedAd, AFailingOrSilentPhoneRunsTheFailureOnceWithItsTip) {
  struct Case {
    DesktopAdMode mode;
    double answer;  // seconds until the answer
  };
  for (Case c : {Case{DesktopAdMode::Fail, 0.2}, Case{DesktopAdMode::Silent, 5.2}}) {
    StartWith(c.mode);
    Watch();
    // For Silent the two looks fall at 4.9 s and 5.3 s, either side of the answer due at 5.2 s.
    Seconds(c.answer - 0.3);
    EXPECT_EQ(fail, 0) << "no answer yet";
    Seconds(0.4);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(LastTip(), LanguageManager::GetText("gg_sb"));
    Seconds(3);
    EXPECT_FALSE(LoadingShown()) << "closed two seconds after the failure";
    EXPECT_EQ(fail, 1) << "answered once";
    // Next case on a fresh game.
    run.reset();
    engine.reset();
    test::ResetHomeGame();
    // The counters outlive the game just dropped; left at 1, fail would break the next case's "no
    // answer yet" check.
    success = fail = 0;
  }
}

TEST_F(RewardedAd, TheCardPaysWhenItsCountdownEndsAndNotWhenClosed) {
  StartWith(DesktopAdMode::Card);
  Watch();
  Seconds(0.5);
  ASSERT_NE(bridge->ShownCard(), nullptr) << "the video card covers the game";
  Seconds(6);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(bridge->ShownCard(), nullptr);
  EXPECT_FALSE(LoadingShown());

  Watch();
  Seconds(1);
  ASSERT_NE(bridge->ShownCard(), nullptr);
  bridge->ShownCard()->closeButton->Click();
  Seconds(3);
  // The totals run on from the first video: its reward keeps success at 1, and the closed card
  // adds the single failure.
  EXPECT_EQ(success, 1);
  EXPECT_EQ(fail, 1);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(RewardedAd, TheCardSpeaksThePlayersLanguage) {
  StartWith(DesktopAdMode::Card);
  struct Case {
    Language language;
    const char* title;
    const char* close;
  } cases[] = {
      {Language::Chinese, "激励视频", "关闭"},
      {Language::Vietnamese, "Video nhận thưởng", "Đóng"},
      {Language::English, "Rewarded video", "Close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    LanguageManager::ChooseLanguage(c.language);
    // The language is chosen before the reset and Init, so the manager comes up again with the
    // choice already made.
    LanguageManager::ResetForTests();
    LanguageManager::Init();
    Watch();
    Seconds(0.5);
    AdCard* card = bridge->ShownCard();
    ASSERT_NE(card, nullptr);
    auto text = [&](const char* path) {
      eng::Node* n = card->GetNode()->Find(path);
      eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
      // A missing node or text turns into a readable mismatch instead of a null dereference.
      return t ? t->GetText() : std::string("(missing)");
    };
    EXPECT_EQ(text("Panel/Title"), c.title);
    EXPECT_EQ(text("Close/Label"), c.close);
    EXPECT_EQ(text("Panel/Hint"), LanguageManager::GetText("ui_ad_hint"));
    // Closing the card and waiting ends this request before the next language makes its own.
    card->closeButton->Click();
    Seconds(3);
  }
}

}  // namespace
