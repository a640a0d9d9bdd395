#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/interact/Button.h"
#include "engine/store/Prefs.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/Text.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdsComponents.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/MobileAdManager.h"

namespace {

class DesktopAdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::ResetForTests();
    MobileAdManager::ResetForTests();
    eng::RegisterEngineComponents();
    RegisterAdsComponents();
    ads = engine.GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
  }
  void TearDown() override { MobileAdManager::ResetForTests(); }

  // Hands a new bridge over to the manager and returns a reference taken before the move, since
  // the local pointer is empty afterwards. The reference is good only while the manager keeps this
  // bridge.
  DesktopRewardAd& Use(DesktopAdMode mode) {
    auto bridge = std::make_unique<DesktopRewardAd>(*ads, mode);
    DesktopRewardAd& ref = *bridge;
    ads->SetBridge(std::move(bridge));
    return ref;
  }
  void Request() {
    ads->ShowRewardAd([this](bool ok) { results.push_back(ok); });
  }

  // Declared before the runner, which is built on a reference to it; members are built in this
  // order and destroyed in reverse.
  eng::Engine engine;
  eng::HeadlessRunner run{engine, 0.05};
  MobileAdManager* ads = nullptr;
  std::vector<bool> results;
};

TEST_F(DesktopAdTest, QuickModesAnswerAsThePhoneWouldForTheirCase) {
  struct Case {
    DesktopAdMode mode;
    double answeredBy;  // seconds
    bool watched;
  };
  for (Case c : {Case{DesktopAdMode::Watch, 0.1, true}, Case{DesktopAdMode::Fail, 0.1, false},
                 Case{DesktopAdMode::Silent, 5.1, false}}) {
    results.clear();
    Use(c.mode);
    Request();
    // For Watch and Fail, 0.1 - 0.2 is negative and becomes 0, so the answer must come within the
    // 0.2 s below. For Silent this runs 4.9 s, just short of the timeout, and the next 0.2 s
    // crosses it.
    run.RunSeconds(c.answeredBy - 0.2 > 0 ? c.answeredBy - 0.2 : 0);
    if (c.answeredBy > 1) {
      EXPECT_TRUE(results.empty()) << "silent: nothing until the timeout";
    }
    run.RunSeconds(0.2);
    ASSERT_EQ(results.size(), 1u) << static_cast<int>(c.mode);
    EXPECT_EQ(results[0], c.watched) << static_cast<int>(c.mode);
    // Another 6 s outlasts the 5 s timeout, so a timeout still running after the answer would show
    // as a second result.
    run.RunSeconds(6);
    EXPECT_EQ(results.size(), 1u) << "one answer per request";
  }
}

TEST_F(DesktopAdTest, TheCardCountsDownAndReportsTheVideoWatched) {
  DesktopRewardAd& desktop = Use(DesktopAdMode::Card);
  Request();
  AdCard* card = desktop.ShownCard();
  ASSERT_NE(card, nullptr);
  eng::Node* cardNode = card->GetNode();
  EXPECT_EQ(cardNode->Parent(), nullptr) << "a full-screen root above the game";
  run.RunSeconds(1.0);
  EXPECT_EQ(card->countText->GetText(), "4");
  run.RunSeconds(8.0);  // past its 5 s and past the manager's timeout
  EXPECT_EQ(results, (std::vector<bool>{true}))
      << "the card started the video, so the timeout did not fail it";
  EXPECT_EQ(desktop.ShownCard(), nullptr) << "the card is gone";
}

TEST_F(DesktopAdTest, ClosingTheCardEarlyReportsTheVideoNotWatched) {
  DesktopRewardAd& desktop = Use(DesktopAdMode::Card);
  Request();
  run.RunSeconds(2.0);
  AdCard* card = desktop.ShownCard();
  ASSERT_NE(card, nullptr);
  card->closeButton->Click();
  run.RunSeconds(0.2);
  EXPECT_EQ(results, (std::vector<bool>{false}));
  EXPECT_EQ(desktop.ShownCard(), nullptr);
  // By now 8.2 s have passed since the request, beyond both the card's countdown and the manager's
  // timeout.
  run.RunSeconds(6.0);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(DesktopAdTest, ModesParseFromTheLauncherWords) {
  EXPECT_EQ(DesktopRewardAd::ParseMode("watch"), DesktopAdMode::Watch);
  EXPECT_EQ(DesktopRewardAd::ParseMode("fail"), DesktopAdMode::Fail);
  EXPECT_EQ(DesktopRewardAd::ParseMode("silent"), DesktopAdMode::Silent);
  EXPECT_EQ(DesktopRewardAd::ParseMode("card"), DesktopAdMode::Card);
  // The words match by exact case, and an unknown word gives no mode instead of a default one.
  EXPECT_EQ(DesktopRewardAd::ParseMode("Watch"), std::nullopt);
  EXPECT_EQ(DesktopRewardAd::ParseMode(""), std::nullopt);
}

}  // namespace
