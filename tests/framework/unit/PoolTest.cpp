// The path table and the object pool, on a scratch template whose hooks count their calls.
#include <stdexcept>
#include <string>

#include "framework/pool/PoolObject.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// Registered under its own type name so that the scratch template can ask for it. The counters
// belong to one object, so created at 1 with fetched at 2 shows the same object came back instead
// of a new one.
struct HookCounter : PoolObject {
  int created = 0, fetched = 0, recycled = 0, destroyed = 0;
  void OnCreate() override { ++created; }
  void OnFetch() override { ++fetched; }
  void OnRecycle() override { ++recycled; }
  void OnDestory() override { ++destroyed; }
};

// ---- path table ----

class ResPathTest : public ::testing::Test {
 protected:
  // The path table is static and outlives a test, so it is cleared on both sides: entries left by
  // others would count as duplicates here, and entries from here would show up in later tests.
  void SetUp() override { ResPath::ResetForTests(); }
  void TearDown() override { ResPath::ResetForTests(); }
};

TEST_F(ResPathTest, EveryLineEndingSplitsAndEmptyLinesAndExtraFieldsAreIgnored) {
  eng::LogCapture log;
  // The text mixes CRLF, a lone CR, LF and blank lines. CRLF has to count as one line end, and for
  // D only the first two TAB-separated fields matter.
  ResPath::LoadPath("A\tpath/a\r\nB\tpath/b\rC\tpath/c\n\n\nD\tpath/d\tignored\ttoo");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  ASSERT_EQ(ResPath::Entries().size(), 4u);
  EXPECT_EQ(*ResPath::GetPath("A"), "path/a");
  EXPECT_EQ(*ResPath::GetPath("B"), "path/b");
  EXPECT_EQ(*ResPath::GetPath("C"), "path/c");
  EXPECT_EQ(*ResPath::GetPath("D"), "path/d");
}

TEST_F(ResPathTest, ABadLineStopsTheLoadThereAndKeepsWhatCameBefore) {
  struct Case {
    const char* text;
    size_t kept;
    const char* says;
  } cases[] = {
      {"A\ta\nB\tb\r\nno tab here\nC\tc\n", 2, "line 3 has no TAB"},
      {"A\ta\nA\tagain\nC\tc\n", 1, "\"A\" is already listed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this the second text would meet the A left by the first one and fail on its first
    // line.
    ResPath::ResetForTests();
    eng::LogCapture log;
    ResPath::LoadPath(c.text);
    EXPECT_EQ(ResPath::Entries().size(), c.kept);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "check filePath --->PrefabPath   "));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.says));
    EXPECT_EQ(*ResPath::GetPath("A"), "a");
    // C stands on a good line after the bad one, so its absence shows that the load stopped
    // instead of skipping a line.
    EXPECT_EQ(ResPath::Entries().count("C"), 0u);
  }
}

TEST_F(ResPathTest, AnUnknownNameIsNullWithAnInformationLog) {
  eng::LogCapture log;
  // The answer is a pointer, and null is how an unlisted name is told apart, so callers have to
  // test it before reading the path.
  EXPECT_EQ(ResPath::GetPath("Nope"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "get path name is not exist ->Nope"));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(ResPathTest, AMissingTableIsAnError) {
  // Nothing is written to these assets, so Init finds no table to read.
  ScratchAssets assets;
  eng::LogCapture log;
  ResPath::Init();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "check filePath --->PrefabPath   "));
  EXPECT_TRUE(ResPath::Entries().empty());
}

// ---- pool ----

class PoolTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Templates name their components by string, so the type has to be registered before the first
    // PoolItem is built. "NoSuchType" is left unregistered to make the Broken template fail.
    eng::ComponentRegistry::Instance().Register<HookCounter>("HookCounter");
    // The table lists template paths without an extension, while the files below are written with
    // ".json".
    assets_.Write("PrefabPath", "PoolItem\ttemplates/test/PoolItem\nBroken\ttemplates/test/Broken\n");
    // The root's name differs from the table key on purpose, so a check on the object's name can
    // tell which of the two was used.
    assets_.Write(
        "templates/test/PoolItem.json",
        R"({"name": "SomethingElse", "components": [{"type": "HookCounter"}], "children": [{"name": "Child"}]})");
    assets_.Write("templates/test/Broken.json",
                  R"({"name": "Broken", "components": [{"type": "NoSuchType"}]})");
    // Reads the table, so it has to come after the table was written above.
    ResPath::Init();
    parent_ = scene().CreateNode("List");
  }
  static HookCounter* Hooks(eng::Node* n) { return n->GetComponent<HookCounter>(); }
  // A missing entry and an emptied one both count as 0 here. Tests that care about the entry
  // itself look in the map directly.
  static size_t Parked(const std::string& name) {
    auto it = PoolManager::GetRecyclePool().find(name);
    return it == PoolManager::GetRecyclePool().end() ? 0 : it->second.size();
  }
  static size_t HandedOut(const std::string& name) {
    auto it = PoolManager::GetCreatePool().find(name);
    return it == PoolManager::GetCreatePool().end() ? 0 : it->second.size();
  }

  ScratchAssets assets_;
  eng::Node* parent_ = nullptr;
};

TEST_F(PoolTest, ARecycledObjectIsHandedOutAgainWithOnCreateOnceAndOnFetchEachTime) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name(), "PoolItem");  // the template's name, whatever its root is called
  EXPECT_EQ(a->Parent(), parent_);
  PoolManager::DestoryByRecycle(a, true);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), PoolManager::PoolParent());
  EXPECT_EQ(PoolManager::PoolParent()->Name(), "ObjectPool");

  eng::Node* b = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(b->Parent(), parent_);
  EXPECT_EQ(Hooks(b)->created, 1);
  // One fetch for each time it was handed out, while the single recycle in between gives the 1
  // below.
  EXPECT_EQ(Hooks(b)->fetched, 2);
  EXPECT_EQ(Hooks(b)->recycled, 1);
  EXPECT_EQ(Parked("PoolItem"), 0u);
  EXPECT_EQ(HandedOut("PoolItem"), 1u);
}

TEST_F(PoolTest, WhenEveryObjectIsHandedOutTheNextIsNew) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  // The first object is still in use and nothing is parked, so the pool has to build another.
  eng::Node* b = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  EXPECT_NE(a, b);
  EXPECT_EQ(HandedOut("PoolItem"), 2u);
  EXPECT_TRUE(PoolManager::IsExist("PoolItem"));
}

TEST_F(PoolTest, CreateObjectNeverReusesAParkedObject) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  PoolManager::DestoryByRecycle(a, true);
  eng::Node* b = PoolManager::CreateObject("PoolItem", parent_, true);
  EXPECT_NE(a, b);
  // The parked object was available under the same name and was still left alone.
  EXPECT_EQ(Parked("PoolItem"), 1u);
  EXPECT_EQ(Hooks(b)->created, 1);
}

TEST_F(PoolTest, RecyclingTwiceLogsAndLeavesItParkedOnce) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  PoolManager::DestoryByRecycle(a, true);
  eng::LogCapture log;
  PoolManager::DestoryByRecycle(a, true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Recycle repeat by Destory -> PoolItem"));
  EXPECT_EQ(Parked("PoolItem"), 1u);
  // The repeated call stops before the hook, so OnRecycle stays paired with the one hand-out.
  EXPECT_EQ(Hooks(a)->recycled, 1);
}

TEST_F(PoolTest, RecyclingWithoutDeactivatingParksItActiveFarAway) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  // With false the object is not switched off but moved to 9000 on each axis, so its components
  // stay active while it is parked.
  PoolManager::DestoryByRecycle(a, false);
  EXPECT_TRUE(a->ActiveSelf());
  const eng::Vec3 p = a->WorldPosition();
  EXPECT_FLOAT_EQ(p.x, 9000);
  EXPECT_FLOAT_EQ(p.y, 9000);
  EXPECT_FLOAT_EQ(p.z, 9000);
}

TEST_F(PoolTest, RecyclingAnObjectThePoolDidNotMakeParksItWithAnError) {
  // The "(Clone)" ending is removed to get the pool key, which is why the node is renamed and
  // parked under PoolItem. It also carries no HookCounter, so recycling has to work without hooks.
  eng::Node* stranger = scene().CreateNode("PoolItem(Clone)");
  eng::LogCapture log;
  PoolManager::DestoryByRecycle(stranger, true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "does not know PoolItem"));
  EXPECT_EQ(stranger->Name(), "PoolItem");
  EXPECT_EQ(Parked("PoolItem"), 1u);
}

TEST_F(PoolTest, PoolCleanDestroysParkedObjectsWithTheirHookAndDropsEmptyEntries) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  eng::Node* b = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  // Destruction waits for the end of the frame, so this pointer can still be read after PoolClean
  // but not after the Step below.
  HookCounter* hooks = Hooks(a);
  PoolManager::DestoryByRecycle(a, true);
  PoolManager::DestoryByRecycle(b, true);
  ASSERT_EQ(HandedOut("PoolItem"), 0u);
  ASSERT_EQ(PoolManager::GetCreatePool().count("PoolItem"), 1u);  // an emptied entry stays until cleaned
  PoolManager::PoolClean();
  EXPECT_EQ(hooks->destroyed, 1);
  EXPECT_TRUE(PoolManager::GetRecyclePool().empty());
  EXPECT_EQ(PoolManager::GetCreatePool().count("PoolItem"), 0u);
  // The references are taken while the nodes still exist. After the step the raw pointers dangle,
  // and only a NodeRef can tell that its node is gone.
  eng::NodeRef ra(a), rb(b);
  run().Step();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(PoolManager::IsExist("PoolItem"));
}

TEST_F(PoolTest, DestoryUnregistersAndDestroysAtTheEndOfTheFrame) {
  eng::Node* a = PoolManager::CreateObject("PoolItem", parent_, true);
  HookCounter* hooks = Hooks(a);
  PoolManager::Destory(a);
  EXPECT_EQ(hooks->destroyed, 1);
  // The registry entry goes at once, although the node itself lives until the frame ends.
  EXPECT_FALSE(PoolManager::IsExist("PoolItem"));
  eng::NodeRef ref(a);
  run().Step();
  EXPECT_FALSE(ref);
}

TEST_F(PoolTest, DelayedRecycleAndDestroyWaitForTheirTime) {
  // An eighth of a second is exact in binary, so frame times add up without rounding: 7 frames
  // make 0.875 s, short of the delay, and 9 make 1.125 s, past it.
  run().SetFrameSeconds(0.125);
  eng::Node* a = PoolManager::CreateObject("PoolItem", parent_, true);
  eng::Node* b = PoolManager::CreateObject("PoolItem", parent_, true);
  // A floating-point second argument picks the overload with a delay, where a bool would say
  // whether to deactivate.
  PoolManager::DestoryByRecycle(a, 1.0);
  PoolManager::Destory(b, 1.0);
  eng::NodeRef rb(b);
  run().Step(7);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_TRUE(rb);
  run().Step(2);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(Parked("PoolItem"), 1u);
  EXPECT_FALSE(rb);
}

TEST_F(PoolTest, ObjectsFreedWithTheirParentLeaveTheRegistries) {
  eng::Node* a = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  PoolManager::DestoryByRecycle(a, true);
  // Parking and fetching again takes the object through both registries before its parent is
  // destroyed.
  eng::Node* b = PoolManager::CreateObjectByPool("PoolItem", parent_, true);
  ASSERT_EQ(a, b);
  // The object goes down with its parent without any call to the pool, so the registries have to
  // notice by themselves.
  parent_->Destroy();
  run().Step();
  EXPECT_FALSE(PoolManager::IsExist("PoolItem"));
  // A stale entry would hand out a pointer to the freed node here. The parent is null because the
  // old one is gone too.
  eng::Node* c = PoolManager::CreateObjectByPool("PoolItem", nullptr, true);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Hooks(c)->created, 1);
}

TEST_F(PoolTest, BadNamesAndBrokenTemplatesFailLoudly) {
  eng::LogCapture log;
  EXPECT_FALSE(PoolManager::IsExist(""));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "PoolManager objName is null"));
  // A try block is used instead of EXPECT_THROW so that the message can be read. If nothing is
  // thrown, FAIL ends the test.
  try {
    PoolManager::CreateObject("NotListed", nullptr, true);
    FAIL() << "no error for an unknown template";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("NotListed"), std::string::npos);
  }
  try {
    PoolManager::CreateObject("Broken", nullptr, true);
    FAIL() << "no error for a broken template";
  } catch (const eng::TemplateError& e) {
    EXPECT_EQ(e.TemplateName(), "test/Broken");
  }
  // A template that fails while being built must not leave a registry entry behind.
  EXPECT_FALSE(PoolManager::IsExist("Broken"));
  EXPECT_THROW(PoolManager::CreateObject(Prefab{}, nullptr, true), std::runtime_error);
}

TEST_F(PoolTest, ATemplateObjectMakesObjectsOfItsName) {
  // This name is not in the path table: the Prefab brings its own path, and its name becomes both
  // the object's name and its pool key.
  const Prefab prefab{"Featured", "templates/test/PoolItem"};
  eng::Node* a = PoolManager::CreateObjectByPool(prefab, parent_, true);
  EXPECT_EQ(a->Name(), "Featured");
  PoolManager::DestoryByRecycle(a, true);
  // The last argument sets the active state on hand-out, so a reused object can also come back
  // inactive.
  EXPECT_EQ(PoolManager::CreateObjectByPool(prefab, parent_, false), a);
  EXPECT_FALSE(a->ActiveSelf());
  // The typed form answers the component on the object.
  HookCounter* typed = PoolManager::CreateObjectByPool<HookCounter>("PoolItem", parent_, true);
  ASSERT_NE(typed, nullptr);
  // Objects named Featured and PoolItem are pooled apart even though they share a template, so
  // this one is new and was fetched once.
  EXPECT_EQ(typed->fetched, 1);
}

}  // namespace
