/*
 * Checks how MobileAdManager turns a reward request and the Android side's messages into one
 * completion for the requester and a VideoAdDone call on the controller. The bridge here only
 * counts requests, so the tests play the phone's part themselves, calling ShowRewardSuccess for a
 * started video and ShowRewardHandle for its result. Completions and controller calls go into one
 * shared journal, which makes their order visible. Time is measured from the latest request,
 * because silence is settled by a 5 s timeout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/store/Prefs.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/ads/MobileAdManager.h"
#include "sim/controller/GameScene.h"
#include "sim/controller/ScriptMain.h"

namespace {

// The controller's side of the contract, recorded in one journal with the completions so
// the order of the two calls can be checked.
class RecordingController : public GameScene {
 public:
  // Not owned, and used without a null check in VideoAdDone, so the fixture sets it right after
  // creating the controller.
  std::vector<std::string>* journal = nullptr;
  void OnApplicationPause(bool) override {}
  void VideoAdDone(bool ok, bool clicked) override {
    journal->push_back(std::string("VideoAdDone(") + (ok ? "true" : "false") + ", " +
                       (clicked ? "true" : "false") + ")");
  }
};

class CountingBridge : public AndroidAdBridge {
 public:
  int* calls;
  explicit CountingBridge(int* c) : calls(c) {}
  // Counts and never answers, so a request stays open until the test sends a result or the timeout
  // runs out.
  void ShowRewardAd() override { ++*calls; }
};

class AdsBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::ResetForTests();
    MobileAdManager::ResetForTests();
    controller = engine.GetScene().CreateNode("GameScene")->AddComponent<RecordingController>();
    controller->journal = &journal;
    ads = engine.GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
    // The bridge moves into the manager, so it writes its count through a pointer to the fixture's
    // own integer, which the tests can still read.
    ads->SetBridge(std::make_unique<CountingBridge>(&androidCalls));
  }
  void TearDown() override { MobileAdManager::ResetForTests(); }

  MobileAdManager::RewardHandle Completion() {
    return [this](bool ok) { journal.push_back(std::string("completion(") + (ok ? "true" : "false") + ")"); };
  }
  // Runs the loop until `seconds` of real time have passed since the request.
  void RunTo(double seconds) { run.RunSeconds(seconds - engine.UnscaledTime() + start); }
  void Request() {
    // Noted before the request, as RunTo works from it: after RunTo(4.9), RunTo(5.1) runs only the
    // 0.2 s still to go.
    start = engine.UnscaledTime();
    ads->ShowRewardAd(Completion());
  }

  eng::Engine engine;
  eng::HeadlessRunner run{engine, 0.05};
  std::vector<std::string> journal;
  int androidCalls = 0;
  double start = 0;
  RecordingController* controller = nullptr;
  MobileAdManager* ads = nullptr;
};

using Journal = std::vector<std::string>;

// The requester is told before the controller. The controller's second argument, clicked, is true
// even when the timeout ends the request.
TEST_F(AdsBridgeTest, NoAnswerEndsAsNotWatchedFiveSecondsAfterTheRequest) {
  eng::LogCapture log;
  Request();
  EXPECT_EQ(androidCalls, 1) << "the request goes to the Android side";
  RunTo(4.9);
  EXPECT_TRUE(journal.empty()) << "nothing before the 5 s are up";
  EXPECT_TRUE(ads->HasPending());
  RunTo(5.1);
  EXPECT_EQ(journal, (Journal{"completion(false)", "VideoAdDone(false, true)"}));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "安卓端在5S内没成功显示广告，所以关闭Loading，继续运行游戏！"));
  EXPECT_FALSE(ads->HasPending());
  RunTo(30);
  EXPECT_EQ(journal.size(), 2u) << "the timeout answers once";
}

TEST_F(AdsBridgeTest, AVideoStartedWithinFiveSecondsIsWaitedForToItsEnd) {
  eng::LogCapture log;
  Request();
  RunTo(2);
  ads->ShowRewardSuccess("");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "安卓端提示展示广告成功了！"));
  // 33 s after the start message and far past the 5 s limit, the request must still be open, since
  // a video may run longer than the timeout.
  RunTo(35);
  EXPECT_TRUE(journal.empty()) << "a started video cancels the timeout";
  ads->ShowRewardHandle("true");
  EXPECT_EQ(journal, (Journal{"completion(true)", "VideoAdDone(true, true)"}));
  RunTo(60);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_FALSE(
      log.Contains(eng::LogLevel::Info, "安卓端在5S内没成功显示广告，所以关闭Loading，继续运行游戏！"));
}

TEST_F(AdsBridgeTest, OnlyTheTextTrueCountsAsWatched) {
  for (const char* arg : {"false", "True", "", "1"}) {
    journal.clear();
    // An answer uses up the completion, so each argument needs a request of its own; without it
    // only the controller's line would appear.
    Request();
    ads->ShowRewardSuccess("");
    ads->ShowRewardHandle(arg);
    EXPECT_EQ(journal, (Journal{"completion(false)", "VideoAdDone(false, true)"}))
        << "argument \"" << arg << "\"";
  }
}

TEST_F(AdsBridgeTest, AResultAfterTheTimeoutReachesOnlyTheController) {
  Request();
  RunTo(6);
  ASSERT_EQ(journal, (Journal{"completion(false)", "VideoAdDone(false, true)"}));
  ads->ShowRewardSuccess("");
  // The controller has already heard false for this request and now hears true as well, so its
  // handler must cope with a second, different result.
  ads->ShowRewardHandle("true");
  EXPECT_EQ(journal, (Journal{"completion(false)", "VideoAdDone(false, true)", "VideoAdDone(true, true)"}))
      << "the completion was used up by the timeout";
}

TEST_F(AdsBridgeTest, AnEndWithoutAStartIsNotAnsweredAgainByTheTimeout) {
  Request();
  RunTo(1);
  // The result comes at 1 s with no start message before it. It must end the timeout too, or
  // running on to 10 s would add a second answer.
  ads->ShowRewardHandle("false");
  RunTo(10);
  EXPECT_EQ(journal, (Journal{"completion(false)", "VideoAdDone(false, true)"}));
}

TEST_F(AdsBridgeTest, PostedMessagesArriveOnALaterFrameInTheirOrder) {
  Request();
  ads->PostMessage("ShowRewardSuccess", "");
  ads->PostMessage("ShowRewardHandle", "true");
  EXPECT_TRUE(journal.empty()) << "a message is not delivered inside the call that posts it";
  // A single frame delivers both messages. Were they swapped, the journal would look the same
  // here, but the start is posted first as on the phone.
  run.Step();
  EXPECT_EQ(journal, (Journal{"completion(true)", "VideoAdDone(true, true)"}));
  RunTo(10);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AdsBridgeTest, ARequestThatReplacesAWaitingOneStillAnswersTheFirst) {
  Request();
  RunTo(3);
  ads->ShowRewardAd(
      [this](bool ok) { journal.push_back(std::string("second(") + (ok ? "true" : "false") + ")"); });
  // The replaced request is answered false at once, inside the second call, and the controller is
  // not told, because a video is still being waited for.
  EXPECT_EQ(journal, (Journal{"completion(false)"}));
  // The second request was made without the fixture's Request, so the start time is set by hand
  // for RunTo to measure from it.
  start = engine.UnscaledTime();
  RunTo(4.9);
  EXPECT_EQ(journal.size(), 1u) << "the second request has its own 5 s";
  RunTo(5.1);
  EXPECT_EQ(journal, (Journal{"completion(false)", "second(false)", "VideoAdDone(false, true)"}));
}

TEST_F(AdsBridgeTest, TheInstanceServesTheControllersHookUntilItGoes) {
  ASSERT_EQ(MobileAdManager::Instance, ads);
  ASSERT_TRUE(ScriptMain::Hooks().showRewardAd);
  // The controller's route to an ad is this hook; the count of 1 shows that it ends at the same
  // bridge as a direct request.
  ScriptMain::Hooks().showRewardAd(Completion());
  EXPECT_EQ(androidCalls, 1);
  ads->ShowRewardHandle("true");
  EXPECT_EQ(journal, (Journal{"completion(true)", "VideoAdDone(true, true)"}));

  auto* second = engine.GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
  EXPECT_TRUE(second->GetNode()->IsDestroying()) << "a second manager removes itself";
  EXPECT_EQ(MobileAdManager::Instance, ads);

  ads->GetNode()->Destroy();
  run.Step();
  EXPECT_EQ(MobileAdManager::Instance, nullptr);
  // The hook has to be emptied along with the instance, or a later request would call into a
  // manager that is gone.
  EXPECT_FALSE(ScriptMain::Hooks().showRewardAd) << "the controller then answers by itself";
}

}  // namespace
