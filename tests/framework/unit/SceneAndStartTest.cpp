// Scene loads from scratch scene templates, the network watch, and the framework start-up.
#include <string>

#include "engine/interact/Button.h"
#include "framework/app/Singleton.h"
#include "framework/panels/NetworkPanel.h"
#include "framework/ui/UILayerManager.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

class SceneMgrTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    assets_.Write(
        "PrefabPath",
        "SceneA\ttemplates/test/SceneA\nSceneB\ttemplates/test/SceneB\nBroken\ttemplates/test/Broken\n");
    assets_.Write("templates/test/SceneA.json", R"({"children": [{"name": "ThingA"}]})");
    assets_.Write("templates/test/SceneB.json", R"({"children": [{"name": "ThingB"}]})");
    // Listed in the path table but with an unknown component type, so it is found and then fails
    // while being built, unlike a name that is not listed.
    assets_.Write("templates/test/Broken.json",
                  R"({"children": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    ResPath::Init();
    // Gives the starting scene a known name, which the tests use as the current scene and later as
    // the previous one.
    scene().SetName("Boot");
    keeper_ = scene().CreateNode("Controller");
    SceneMgr::Init(keeper_);
    // Marks the old scene: it has to be gone after a successful load and still there after a
    // failed one.
    scene().CreateNode("OldStuff");
  }
  // Steps until the callback ran (at most a second of frames).
  bool StepUntil(const bool& flag) {
    // The flag is read through its reference again after each frame, since the load's callback
    // sets it during one of them.
    return run().StepUntil([&] { return flag; }, 60);
  }
  ScratchAssets assets_;
  eng::Node* keeper_ = nullptr;
};

TEST_F(SceneMgrTest, LoadingTheCurrentSceneRunsTheCallbackAtOnce) {
  int called = 0;
  SceneMgr::LoadScene("Boot", [&] { ++called; });
  // No frame was stepped, so the callback ran inside LoadScene itself.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(SceneMgr::Inst()->m_bLoading);
  EXPECT_EQ(SceneMgr::s_strLoadedSceneName(), "Boot");
}

TEST_F(SceneMgrTest, ALoadReplacesTheSceneAndRequestsMeanwhileAreAnsweredAtOnce) {
  bool loaded = false;
  int second = 0;
  SceneMgr::LoadScene("SceneA", [&] { loaded = true; });
  // The name changes as soon as the load is requested, before any frame has run.
  EXPECT_EQ(SceneMgr::s_strLoadedSceneName(), "LoadingScene");
  // A request made during a load is answered but not carried out: its callback runs at once while
  // the target stays SceneA. A callback alone therefore does not prove that the requested scene is
  // there.
  SceneMgr::LoadScene("SceneB", [&] { ++second; });
  EXPECT_EQ(second, 1);
  EXPECT_EQ(SceneMgr::Inst()->m_strNextSceneName, "SceneA");
  ASSERT_TRUE(StepUntil(loaded));
  EXPECT_EQ(SceneMgr::s_strLoadedSceneName(), "SceneA");
  EXPECT_EQ(SceneMgr::Inst()->m_strPreSceneName, "Boot");
  EXPECT_NE(scene().Find("SceneA/ThingA"), nullptr);
  EXPECT_EQ(scene().FindRoot("OldStuff"), nullptr);
  EXPECT_EQ(scene().FindRoot("Controller"), keeper_);  // survives scene loads

  loaded = false;
  SceneMgr::LoadScene("SceneB", [&] { loaded = true; });
  ASSERT_TRUE(StepUntil(loaded));
  EXPECT_EQ(scene().FindRoot("SceneA"), nullptr);
  loaded = false;
  // SceneB was loaded from SceneA, so SceneA is the previous scene. This call takes no callback
  // here, hence the wait on m_bLoading.
  SceneMgr::LoadPreScene();
  run().StepUntil([] { return !SceneMgr::Inst()->m_bLoading; }, 60);
  EXPECT_EQ(SceneMgr::s_strLoadedSceneName(), "SceneA");
  EXPECT_NE(scene().Find("SceneA/ThingA"), nullptr);
}

TEST_F(SceneMgrTest, AnUnknownOrBrokenSceneIsLoggedAndTheManagerRecovers) {
  // The first name fails at the lookup and the second while its template is built. Both still run
  // the callback, so a caller waiting for it is not left hanging.
  for (const char* name : {"NoSuchScene", "Broken"}) {
    SCOPED_TRACE(name);
    eng::LogCapture log;
    bool called = false;
    SceneMgr::LoadScene(name, [&] { called = true; });
    ASSERT_TRUE(StepUntil(called));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("scene \"") + name + "\" cannot be loaded"));
    EXPECT_FALSE(SceneMgr::Inst()->m_bLoading);
    EXPECT_EQ(SceneMgr::s_strLoadedSceneName(), "Boot");
    EXPECT_NE(scene().FindRoot("OldStuff"), nullptr);  // nothing was torn down
  }
  bool loaded = false;
  SceneMgr::LoadScene("SceneA", [&] { loaded = true; });
  EXPECT_TRUE(StepUntil(loaded));
}

// ---- network watch ----

class NetworkPanelTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The probe reads the field whenever it is asked, so a test changes the network state by
    // setting online_ and needs no new probe.
    GUtil::SetReachabilityProbe([this] { return online_; });
    ResPath::Init();
  }
  NetworkPanel* Place() {
    eng::Node* n = PoolManager::CreateObject("NetworkPanel", nullptr, true);
    run().Step();  // starts
    return n->GetComponent<NetworkPanel>();
  }
  bool online_ = true;
};

TEST_F(NetworkPanelTest, OfflineAtStartShowsTheNoticeAtOnce) {
  // Has to be set before Place, because the step in there already starts the panel.
  online_ = false;
  NetworkPanel* p = Place();
  EXPECT_TRUE(p->m_NotReachableRoot->ActiveSelf());
}

TEST_F(NetworkPanelTest, ALostConnectionShowsTheNoticeAtThe61stFailedCheckAndAReturnHidesIt) {
  NetworkPanel* p = Place();
  eng::Node* notice = p->m_NotReachableRoot.Get();
  EXPECT_FALSE(notice->ActiveSelf());
  online_ = false;
  // Checks come once a second, so stopping at 60.5 s falls halfway between two of them and small
  // rounding in the 0.1 s frames cannot change the count. The next second brings the 61st.
  RunFor(60.5, 0.1);  // 60 failed checks
  EXPECT_EQ(p->m_NotReachable, 60);
  EXPECT_FALSE(notice->ActiveSelf());
  RunFor(1.0, 0.1);
  EXPECT_EQ(p->m_NotReachable, 61);
  EXPECT_TRUE(notice->ActiveSelf());
  online_ = true;
  // One good check is enough to hide the notice and set the count back to 0, so failures have to
  // be consecutive to add up.
  RunFor(1.0, 0.1);
  EXPECT_FALSE(notice->ActiveSelf());
  EXPECT_EQ(p->m_NotReachable, 0);
}

TEST_F(NetworkPanelTest, TheNoticeButtonQuits) {
  online_ = false;
  NetworkPanel* p = Place();
  p->m_SureBtn->Click();
  EXPECT_TRUE(engine().QuitRequested());
}

// ---- start-up ----

TEST_F(FrameworkTest, AppLaunchStartsPathsTimersAndTheWindowRoot) {
  Timer::ResetForTests();  // AppLaunch hooks the timer service itself
  eng::LogCapture log;
  app_->AppLaunch();
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  EXPECT_TRUE(app_->GetNode()->SurvivesSceneLoad());
  EXPECT_EQ(engine().TargetFrameRate(), 60);
  EXPECT_GT(ResPath::Entries().size(), 0u);
  eng::Node* root = scene().FindRoot("UIManager");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(UIManager::UIManagerGo(), root);
  EXPECT_EQ(UIManager::LayerManager()->UICameraList.size(), 1u);
  int fired = 0;
  // A timer that fires shows that AppLaunch connected the timer service to the frame updates.
  Timer::DelayCallBack(0.1, [&] { ++fired; });
  RunFor(0.2, 0.05);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(ApplicationManager::Instance(), app_);
  EXPECT_EQ(ApplicationManager::s_Update().Size(), 1u);  // the timer service only
}

TEST(Singleton, MakesOneInstanceOnFirstUseUntilReset) {
  // A type local to this test gives it a Singleton of its own that no other code can share.
  struct Counter {
    int n = 0;
  };
  // The last check below makes an instance again, so a repeated run in the same process would
  // otherwise start with one.
  Singleton<Counter>::ResetForTests();
  EXPECT_FALSE(Singleton<Counter>::Exists());
  Singleton<Counter>::Inst().n = 3;
  EXPECT_EQ(Singleton<Counter>::Inst().n, 3);
  Singleton<Counter>::ResetForTests();
  EXPECT_EQ(Singleton<Counter>::Inst().n, 0);
}

}  // namespace
