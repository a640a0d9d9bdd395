// The window manager on scratch windows that record their hooks, under the shipped UI root.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/automation/TargetFinder.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIRegistry.h"
#include "framework/ui/UIStackManager.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// Tells the ways of leaving the screen apart: an ordinary close, a hide and a destruction each run
// different hooks.
struct Counts {
  int init = 0, open = 0, close = 0, dispose = 0, show = 0, hide = 0;
};

// A window class for each name. The name is a template argument, so it has to be a constexpr array
// with static storage, not a string literal, and each array yields a distinct type with its own
// ClassName and registration.
template <const char* N>
struct RecordingWindow : UIWindowBase {
  static constexpr const char* ClassName = N;
  Counts calls;
  // Set by the registration function of Faulty, before OnInit runs. The call is counted before the
  // throw, so a failed OnInit still shows up.
  bool throwInInit = false;
  void OnInit() override {
    ++calls.init;
    if (throwInInit) throw std::runtime_error("no widgets");
  }
  void OnOpen() override {
    UIWindowBase::OnOpen();
    ++calls.open;
  }
  void OnClose() override { ++calls.close; }
  void OnShow() override { ++calls.show; }
  void OnHide() override { ++calls.hide; }
  void Dispose() override { ++calls.dispose; }
};

// Each name serves three times: as the registered class, as the key in the path table and as the
// file name of the template.
constexpr char kHome[] = "TestHome";
constexpr char kShop[] = "TestShop";
constexpr char kBag[] = "TestBag";
constexpr char kMail[] = "TestMail";
constexpr char kPop[] = "TestPop";
constexpr char kFaulty[] = "TestFaulty";
using Home = RecordingWindow<kHome>;
using Shop = RecordingWindow<kShop>;
using Bag = RecordingWindow<kBag>;
using Mail = RecordingWindow<kMail>;
using Pop = RecordingWindow<kPop>;
using Faulty = RecordingWindow<kFaulty>;

// The component type is the window's class name, which is how the template leads to the right
// RecordingWindow. objsList names the children that lookups may return. Label carries a Text but
// no Button, which the missing-component test relies on.
std::string WindowJson(const std::string& type, const std::string& layer, float posZ) {
  return R"({"components": [{"type": ")" + type + R"(", "UIType": ")" + layer + R"(", "posZ": )" +
         std::to_string(posZ) + R"(, "objsList": ["Btn_Close", "Label"]}], "children": [
    {"name": "Btn_Close", "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Label", "components": [{"type": "Text"}]}]})";
}

// Registers the recording windows, writes a template for each into scratch assets and starts the
// window manager on them. Tests then open, hide, close or destroy windows and compare the
// manager's shown and hidden registries, the recycle pool and the hook counts.
class UIManagerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterWindow<Home>();
    RegisterWindow<Shop>();
    RegisterWindow<Bag>();
    RegisterWindow<Mail>();
    RegisterWindow<Pop>();
    // The extra function runs on each new Faulty and arms the throw, so the class itself needs no
    // special case.
    RegisterWindow<Faulty>([](Faulty& w, eng::TemplateProps&) { w.throwInInit = true; });
    // One line for each template, name and path separated by a tab, such as TestShop and
    // templates/test/TestShop. The first line is the shipped UI root, which UIManager::Init needs.
    std::string table = "UIManager\ttemplates/UIManager\n";
    // Three windows share the Normal layer, so the tests can check order and "the last one" within
    // a layer; Home and Pop stand on layers of their own.
    const std::pair<const char*, const char*> windows[] = {{kHome, "Fixed"}, {kShop, "Normal"},
                                                           {kBag, "Normal"}, {kMail, "Normal"},
                                                           {kPop, "PopUp"},  {kFaulty, "Normal"}};
    for (const auto& [name, layer] : windows) {
      table += std::string(name) + "\ttemplates/test/" + name + "\n";
      assets_.Write(std::string("templates/test/") + name + ".json", WindowJson(name, layer, -25));
    }
    assets_.Borrow("templates/UIManager.json");
    assets_.Borrow("templates/TipItem.json");
    // The table must be in place before ResPath::Init reads it, and the paths must be known before
    // UIManager::Init builds the root.
    assets_.Write("PrefabPath", table);
    ResPath::Init();
    UIManager::Init();
  }
  // The layer roots are children of the UICamera node, which is itself a child of the UI root.
  static eng::Node* Layer(const char* name) {
    return UIManager::UIManagerGo()->Find(std::string("UICamera/") + name);
  }
  // A name without an entry counts as 0, so tests need not care whether an emptied list keeps its
  // key.
  static size_t Count(const UIManager::Registry& reg, const std::string& name) {
    auto it = reg.find(name);
    return it == reg.end() ? 0 : it->second.size();
  }

  // A member, so that the scratch templates last as long as the test: windows are loaded from them
  // whenever one is opened.
  ScratchAssets assets_;
};

// An ordinary close moves the window from the shown to the hidden registry, and the next open
// takes it back from there. Hence OnInit runs once while OnOpen runs twice.
TEST_F(UIManagerTest, OpenCloseReopenReusesOneInstance) {
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->windowStatus, UIWindowBase::WindowStatus::Open);
  EXPECT_TRUE(UIManager::UIIsOpen<Shop>());
  UIManager::CloseUIWindow(shop, true);
  EXPECT_EQ(shop->windowStatus, UIWindowBase::WindowStatus::Close);
  EXPECT_FALSE(shop->GetNode()->ActiveSelf());
  EXPECT_EQ(Count(UIManager::HideUIs(), kShop), 1u);
  EXPECT_EQ(Count(UIManager::ShowUIs(), kShop), 0u);
  EXPECT_EQ(UIManager::GetHideUI<Shop>(), shop);

  Shop* again = UIManager::OpenUIWindow<Shop>();
  EXPECT_EQ(again, shop);
  EXPECT_TRUE(shop->GetNode()->ActiveSelf());
  EXPECT_EQ(shop->calls.init, 1);
  EXPECT_EQ(shop->calls.open, 2);
  EXPECT_EQ(shop->calls.close, 1);
  EXPECT_EQ(Count(UIManager::HideUIs(), kShop), 0u);
}

TEST_F(UIManagerTest, OpeningAShownWindowMakesASecondInstance) {
  Shop* first = UIManager::OpenUIWindow<Shop>();
  Shop* second = UIManager::OpenUIWindow<Shop>();
  EXPECT_NE(first, second);
  EXPECT_EQ(UIManager::GetUI<Shop>(), second);
  EXPECT_EQ(Count(UIManager::ShowUIs(), kShop), 2u);
  // Counts names, not instances: two shown Shops make 1.
  EXPECT_EQ(UIManager::ShowUICount(), 1);
  UIManager::CloseUIWindow<Shop>();  // by class: the last shown one
  EXPECT_EQ(UIManager::GetUI<Shop>(), first);
}

TEST_F(UIManagerTest, ClosingByNameWhenNoneIsShownLogsAndChangesNothing) {
  // Creating without opening puts the window straight into the hidden registry. Closing by name
  // searches only the shown ones, so it must leave this one alone.
  Shop* shop = UIManager::CreateUIWindow<Shop>();
  eng::LogCapture log;
  UIManager::CloseUIWindow(std::string(kShop));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("UIManager is not find -> ") + kShop));
  EXPECT_EQ(Count(UIManager::HideUIs(), kShop), 1u);
  EXPECT_EQ(shop->calls.close, 0);
}

TEST_F(UIManagerTest, CloseAllExceptKeepsTheHomeScreenAndParksTheOthers) {
  Home* home = UIManager::OpenUIWindow<Home>();
  std::vector<UIWindowBase*> others = {UIManager::OpenUIWindow<Shop>(), UIManager::OpenUIWindow<Bag>(),
                                       UIManager::OpenUIWindow<Mail>()};
  // Closed windows go to the recycle pool, not to the hidden registry: the node moves under the
  // pool's parent and Dispose runs after the close, so an open cannot pick them up as merely
  // hidden.
  UIManager::CloseAllUIWindowExcept<Home>(true);
  EXPECT_EQ(UIManager::ShowUICount(), 1);
  EXPECT_EQ(UIManager::GetUI<Home>(), home);
  EXPECT_TRUE(home->GetNode()->ActiveSelf());
  for (UIWindowBase* w : others) {
    SCOPED_TRACE(w->WindowName());
    EXPECT_FALSE(w->GetNode()->ActiveSelf());
    EXPECT_EQ(w->GetNode()->Parent(), PoolManager::PoolParent());
    EXPECT_EQ(PoolManager::GetRecyclePool().at(w->WindowName()).size(), 1u);
    EXPECT_EQ(Count(UIManager::HideUIs(), w->WindowName()), 0u);
  }
  // The cast holds because the first entry was opened as a Shop.
  EXPECT_EQ(static_cast<Shop*>(others[0])->calls.close, 1);
  EXPECT_EQ(static_cast<Shop*>(others[0])->calls.dispose, 1);
  EXPECT_EQ(home->calls.close, 0);
  // The torn-down windows left the per-type lists: closing the last Normal window finds none.
  eng::LogCapture log;
  UIManager::CloseLastUI(UIType::Normal);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "元素为空！！"));
  // A later open makes a new instance rather than taking a parked one, and drops that one.
  eng::Weak<UIWindowBase> parked = others[0];
  Shop* fresh = UIManager::OpenUIWindow<Shop>();
  EXPECT_NE(fresh, others[0]);
  EXPECT_EQ(PoolManager::GetRecyclePool().count(kShop), 0u);
  // The parked copy is only released at this step; the weak handle, taken while it was alive, can
  // then be tested without touching freed memory.
  run().Step(1);
  EXPECT_FALSE(parked);
}

// Going home from a window and back, a thousand times, leaves as many windows alive as one visit.
TEST_F(UIManagerTest, AThousandVisitsThroughCloseAllLeaveNoCopiesBehind) {
  UIManager::OpenUIWindow<Home>();
  // Walks the whole scene tree from its roots, whether or not nodes are active, so parked copies
  // count as well as shown windows.
  auto liveWindows = [&] {
    size_t n = 0;
    // A std::function, since a lambda held in an auto variable cannot call itself by name.
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
      if (node->GetComponent<UIWindowBase>()) ++n;
      for (size_t i = 0; i < node->ChildCount(); ++i) walk(node->Child(i));
    };
    for (size_t i = 0; i < scene().RootCount(); ++i) walk(scene().Root(i));
    return n;
  };
  size_t afterFirst = 0;
  for (int visit = 0; visit < 1000; ++visit) {
    UIManager::OpenUIWindow<Shop>();
    UIManager::OpenUIWindow<Bag>();
    UIManager::CloseAllUIWindowExcept<Home>(true);
    // Lets the copies dropped in this visit be destroyed before anything is counted.
    run().Step(1);
    // The baseline is taken after one full visit because the parked copies exist only from then
    // on; later visits must replace them, not add to them.
    if (visit == 0) afterFirst = liveWindows();
  }
  EXPECT_EQ(liveWindows(), afterFirst);
  EXPECT_LE(afterFirst, 3u);  // the home screen and at most one parked copy of each
}

TEST_F(UIManagerTest, CloseAllExceptTwoKeepsBoth) {
  Home* home = UIManager::OpenUIWindow<Home>();
  Pop* pop = UIManager::OpenUIWindow<Pop>();
  UIManager::OpenUIWindow<Shop>();
  // Windows are kept by class whatever their layer: Home is on Fixed and Pop on PopUp, and only
  // the Normal Shop goes.
  UIManager::CloseAllUIWindowExcept<Home, Pop>(false);
  EXPECT_EQ(UIManager::ShowUICount(), 2);
  EXPECT_EQ(UIManager::GetUI<Home>(), home);
  EXPECT_EQ(UIManager::GetUI<Pop>(), pop);
  EXPECT_EQ(UIManager::GetUI<Shop>(), nullptr);
}

TEST_F(UIManagerTest, WindowsLieOnTheirLayerRootStretchedAndTheNewestOnTop) {
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  Bag* bag = UIManager::OpenUIWindow<Bag>();
  Pop* pop = UIManager::OpenUIWindow<Pop>();
  eng::Node* normal = Layer("Normal");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(bag->GetNode()->Parent(), normal);
  // The last child is drawn over its siblings, so the newest window must be last.
  EXPECT_EQ(normal->Child(normal->ChildCount() - 1), bag->GetNode());
  EXPECT_EQ(pop->GetNode()->Parent(), Layer("PopUp"));
  eng::Node* n = bag->GetNode();
  // Anchors from corner to corner with a zero size delta make the node exactly as large as its
  // parent, the 1080 x 1920 canvas. The depth of -25 comes from posZ in the template.
  EXPECT_EQ(n->AnchorMin(), eng::Vec2(0, 0));
  EXPECT_EQ(n->AnchorMax(), eng::Vec2(1, 1));
  EXPECT_EQ(n->SizeDelta(), eng::Vec2(0, 0));
  EXPECT_EQ(n->LocalPosition(), eng::Vec3(0, 0, -25));
  EXPECT_EQ(n->Size(), eng::Vec2(1080, 1920));
  // Reopening the first brings it to the front of its layer.
  UIManager::CloseUIWindow(shop, true);
  // This takes back the hidden Shop, whose old place was below Bag; without being moved to the end
  // it would reappear covered.
  UIManager::OpenUIWindow<Shop>();
  EXPECT_EQ(normal->Child(normal->ChildCount() - 1), shop->GetNode());
  // The layer roots themselves are in drawing order.
  eng::Node* camera = Layer("Normal")->Parent();
  const char* order[] = {"GameUI", "Fixed", "Normal", "TopBar", "Upper", "PopUp"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(camera->Child(static_cast<size_t>(i))->Name(), order[i]);
}

TEST_F(UIManagerTest, CloseLastClosesTheNewestOfItsTypeAndRefusesUntrackedTypes) {
  UIManager::OpenUIWindow<Shop>();
  Bag* bag = UIManager::OpenUIWindow<Bag>();
  // The type is what counts, not the class: Shop and Bag are both Normal, and Bag was opened
  // later.
  UIManager::CloseLastUI(UIType::Normal);
  EXPECT_EQ(bag->windowStatus, UIWindowBase::WindowStatus::Close);
  EXPECT_NE(UIManager::GetUI<Shop>(), nullptr);
  // No list is kept for these two layers, so the call raises, unlike an empty list, which is only
  // logged.
  EXPECT_THROW(UIManager::CloseLastUI(UIType::GameUI), std::runtime_error);
  EXPECT_THROW(UIManager::CloseLastUI(UIType::Upper), std::runtime_error);
}

TEST_F(UIManagerTest, WidgetLookupsFindNamedChildrenAndLogAMissingComponentOnce) {
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  EXPECT_NE(shop->GetButton("Btn_Close"), nullptr);
  EXPECT_NE(shop->GetText("Label"), nullptr);
  eng::LogCapture log;
  // The child exists but has no Button: the result is null and an error is logged, not thrown.
  EXPECT_EQ(shop->GetButton("Label"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "get compoment is not find -> Label Button"));
  // Cleared so that the count below covers the second lookup alone, which must return null again
  // without repeating the message.
  log.Clear();
  EXPECT_EQ(shop->GetButton("Label"), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  try {
    // A child absent from objsList is treated more strictly than a missing component: it raises,
    // and the message names the entry to add.
    shop->GetObject("Nowhere");
    FAIL() << "no error for a child that is not listed";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "get object is not find -> please add to objList <color=red>Nowhere</color>");
  }
  int clicks = 0;
  shop->AddOnClickListener("Btn_Close", [&] { ++clicks; });
  shop->GetButton("Btn_Close")->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerTest, AnErrorInOnInitIsLoggedAndTheWindowStillOpens) {
  eng::LogCapture log;
  // The exception is caught around OnInit, so opening goes on and the window ends up registered as
  // shown, though whatever OnInit had left to do is not done.
  Faulty* w = UIManager::OpenUIWindow<Faulty>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string(kFaulty) + "OnInit Exception: no widgets"));
  EXPECT_TRUE(UIManager::UIIsOpen<Faulty>());
}

TEST_F(UIManagerTest, EventsGoToGlobalThenPerWindowHandlersAndAFaultInOneSparesTheOther) {
  std::vector<std::string> seen;
  // Throws after recording itself, so the list proves both that it ran first and that the handler
  // for Shop still ran after it.
  UISystemManager::RegisterAllUIEvent(UIEvent::OnOpen, [&](UIWindowBase* w, const UIArgs&) {
    seen.push_back("all " + w->WindowName());
    throw std::runtime_error("bad handler");
  });
  UISystemManager::RegisterEvent(kShop, UIEvent::OnOpen,
                                 [&](UIWindowBase*, const UIArgs&) { seen.push_back("shop"); });
  // The returned handle is what RemoveEvent needs to identify this handler later.
  auto closed = UISystemManager::RegisterEvent(
      kShop, UIEvent::OnClosed, [&](UIWindowBase*, const UIArgs&) { seen.push_back("closed"); });
  eng::LogCapture log;
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  EXPECT_EQ(seen, (std::vector<std::string>{std::string("all ") + kShop, "shop"}));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "disaptch + bad handler"));
  UIManager::CloseUIWindow(shop, false);
  // The global handler listens to OnOpen only, so closing adds just this one entry.
  EXPECT_EQ(seen.back(), "closed");
  UISystemManager::RemoveEvent(kShop, UIEvent::OnClosed, closed);
  // The same handle a second time: the first call has already removed it, so this one finds
  // nothing and logs the error checked below.
  UISystemManager::RemoveEvent(kShop, UIEvent::OnClosed, closed);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           std::string("RemoveEvent 不存在的事件！ UIName ") + kShop + " UIEvent OnClosed"));
}

TEST_F(UIManagerTest, CloseByDestroyRunsNoCloseHookAndFreesTheWindow) {
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  // Outlives the window as a testable reference, whereas the plain pointer is dead after the step
  // below.
  eng::NodeRef ref(shop->GetNode());
  UIManager::CloseUIWindowByDestory(shop);
  EXPECT_EQ(UIManager::GetUI<Shop>(), nullptr);
  EXPECT_EQ(Count(UIManager::HideUIs(), kShop), 0u);
  // Still readable here: the window leaves the registries at once, but its node is destroyed only
  // when the frame is stepped.
  EXPECT_EQ(shop->calls.close, 0);
  run().Step();
  EXPECT_FALSE(ref);
  // The cast picks the overload taking a window, as there is another that takes a name.
  EXPECT_THROW(UIManager::CloseUIWindow(static_cast<UIWindowBase*>(nullptr), true), std::runtime_error);
}

// Hiding differs from closing: the window stays in the shown registry, which is why ShowUI can
// find it by name, and OnHide and OnShow run.
TEST_F(UIManagerTest, HideAndShowKeepTheWindowRegisteredAsShown) {
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  UIManager::HideUI(shop);
  EXPECT_FALSE(shop->GetNode()->ActiveSelf());
  EXPECT_EQ(shop->windowStatus, UIWindowBase::WindowStatus::Hide);
  EXPECT_TRUE(UIManager::IsExitShowUI(shop));
  UIManager::ShowUI(std::string(kShop));
  EXPECT_TRUE(shop->GetNode()->ActiveSelf());
  EXPECT_EQ(shop->calls.hide, 1);
  EXPECT_EQ(shop->calls.show, 1);
}

TEST_F(UIManagerTest, AnUnknownCameraKeyIsRaised) {
  UILayerManager* layers = UIManager::LayerManager();
  Shop* shop = UIManager::OpenUIWindow<Shop>();
  try {
    // The window itself is valid, so the error can come only from the camera key, which is looked
    // up before a layer can be assigned.
    layers->SetLayer(shop, "NoCamera");
    FAIL() << "no error for an unknown camera";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "UICameraData not find -> NoCamera");
  }
}

TEST_F(UIManagerTest, TheUIRootSurvivesASceneLoad) {
  eng::Node* root = UIManager::UIManagerGo();
  EXPECT_EQ(root->Name(), "UIManager");
  EXPECT_EQ(UIManager::CanvasSize(), eng::Vec2(1080, 1920));
  EXPECT_TRUE(root->SurvivesSceneLoad());
  EXPECT_EQ(UIManager::GetCamera(), root->Find("UICamera"));
  // Find takes the bare layer name and reaches the same node as the full path under UICamera used
  // by the fixture.
  EXPECT_EQ(UIManager::Find("Normal"), Layer("Normal"));
}

TEST_F(UIManagerTest, AutomationFindsChildrenOfShownWindowsByClassName) {
  Shop* older = UIManager::OpenUIWindow<Shop>();
  UIManager::OpenUIWindow<Bag>();
  Shop* newer = UIManager::OpenUIWindow<Shop>();
  std::vector<UIWindowBase*> shown = UIManager::ShownWindows();
  ASSERT_EQ(shown.size(), 3u);
  // The list follows the order of opening and is not grouped by class: the two Shops stand at its
  // ends with Bag between them.
  EXPECT_EQ(shown.front(), older);
  EXPECT_EQ(shown.back(), newer);
  // The first part of the path is a window's class name, the rest a child of it. With two Shops
  // shown, the newest one answers.
  EXPECT_EQ(eng::TargetFinder::Find(scene(), std::string(kShop) + "/Btn_Close"),
            newer->GetNode()->Find("Btn_Close"));
  UIManager::CloseUIWindow(newer, true);
  // The closed Shop still exists, hidden, with the same child; the search passes over it and falls
  // back to the one still shown.
  EXPECT_EQ(eng::TargetFinder::Find(scene(), std::string(kShop) + "/Btn_Close"),
            older->GetNode()->Find("Btn_Close"));
}

}  // namespace
