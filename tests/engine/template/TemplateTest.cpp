/*
 * Tests how templates become live node trees, from named assets and from JSON text given inline.
 * Each test instantiates under a fresh Layer node, or as a scene root, then looks up nodes by path
 * and checks their values, references and wake-up state. The fault tests expect a TemplateError
 * whose message locates the mistake, and a scene left without the half-built tree. The component
 * registry and the Probe counters are shared by the whole process, so the fixture resets them
 * around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace eng {
namespace {

// Checks at Awake that its references are already bound: a template starts complete.
class Probe : public Component {
 public:
  // Static, so a test can still count wake-ups when the tree failed to build and no Probe is left
  // to ask.
  static inline int awakes = 0;
  static inline int awakesWithTargetBound = 0;
  Weak<Node> target;
  std::vector<Weak<Node>> items;
  // Raw pointers here and Weak handles in texts: a component list can be bound into either kind of
  // vector.
  std::vector<Button*> buttons;
  std::vector<Weak<Text>> texts;
  std::string label;

 protected:
  void Awake() override {
    ++awakes;
    if (target) ++awakesWithTargetBound;
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  // The registry is emptied before the engine's own types and Probe go in, so each test starts
  // from the same set whatever ran before it. Clearing the cache keeps a template stored by an
  // earlier test from being used again under the same name.
  void SetUp() override {
    ComponentRegistry::ResetForTests();
    Template::ClearCache();
    RegisterEngineComponents();
    // The callback carries JSON properties into the fields. Each of them may be left out: the
    // test/Off template below has a bare Probe and still builds.
    ComponentRegistry::Instance().Register<Probe>("Probe", [](Probe& p, TemplateProps& props) {
      props.GetNode("target", p.target);
      props.GetNodeList("items", p.items);
      props.GetComponentList("buttons", p.buttons);
      props.GetComponentList("texts", p.texts);
      props.Get("label", p.label);
    });
    Probe::awakes = Probe::awakesWithTargetBound = 0;
    parent = engine.GetScene().CreateNode("Layer");
  }
  // Probe is local to these tests, so its registration must not stay behind for others in the same
  // process.
  void TearDown() override { ComponentRegistry::ResetForTests(); }

  // Declared before run, which is constructed from it; parent is filled in later, by SetUp.
  Engine engine;
  HeadlessRunner run{engine};
  Node* parent = nullptr;
};

// The expected values mirror the TestPanel asset, so a change to that asset has to be made here as
// well.
TEST_F(TemplateTest, AnAssetTemplateComesOutWithItsValuesAndReferences) {
  Node* panel = Template::Instantiate("engine/TestPanel", parent);
  ASSERT_EQ(panel->Parent(), parent);
  EXPECT_EQ(panel->Name(), "TestPanel");
  EXPECT_EQ(panel->AnchorMax(), Vec2(1, 1));
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);

  auto* group = panel->Find("Tabs")->GetComponent<ToggleGroup>();
  auto* tab0 = panel->Find("Tabs/Tab0")->GetComponent<Toggle>();
  auto* tab1 = panel->Find("Tabs/Tab1")->GetComponent<Toggle>();
  // Comparing pointers shows that the reference leads to the ToggleGroup of this very instance,
  // not just to some group.
  EXPECT_EQ(tab0->Group(), group);
  EXPECT_EQ(tab0->graphic.Get(), panel->Find("Tabs/Tab0/On"));
  EXPECT_TRUE(tab0->IsOn());
  // Switching on the second tab must switch off the first and hide its graphic. This proves that
  // the binding works in use and is more than a stored pointer.
  tab1->SetIsOn(true);
  EXPECT_FALSE(tab0->IsOn()) << "the toggles really share the group";
  EXPECT_FALSE(panel->Find("Tabs/Tab0/On")->ActiveSelf());

  auto* list = panel->Find("List")->GetComponent<LoopScrollRect>();
  EXPECT_EQ(list->content.Get(), panel->Find("List/Content"));
  EXPECT_EQ(list->cellSize, Vec2(600, 200));
  EXPECT_FLOAT_EQ(list->padding.top, 20);

  // The included cell keeps its own parts and gets the additions of the including node.
  Node* featured = panel->Find("Featured");
  ASSERT_NE(featured, nullptr);
  EXPECT_EQ(featured->AnchoredPosition(), Vec2(0, -300));
  EXPECT_FLOAT_EQ(featured->GetComponent<Button>()->pressScale, 0.95f);
  EXPECT_EQ(featured->Find("Label")->GetComponent<Text>()->GetText(), "cell");
  EXPECT_NE(featured->Find("Badge"), nullptr);
  // Asserted rather than expected, because the next line dereferences the result. The clip is
  // already playing although no frame has been run.
  ASSERT_NE(featured->GetComponent<Animator>(), nullptr);
  EXPECT_EQ(featured->GetComponent<Animator>()->PlayingClipCount(), 1);

  // A node's own inactive flag stays with that node: the panel above it is still active.
  EXPECT_FALSE(panel->Find("Hidden")->ActiveSelf());
  EXPECT_TRUE(panel->ActiveInHierarchy());
}

// Both instances come from the same text under the same name, so a reference bound to the shared
// template or to the first instance would show up here.
TEST_F(TemplateTest, ReferencesAreBoundBeforeAnythingWakesAndInstancesAreIndependent) {
  const char* text = R"({
    "name": "Window",
    "components": [{"type": "Probe", "target": "Body/Close", "items": [".", "Body", "Body/Close"], "label": "w",
                    "buttons": ["Body/Close", "Body/Open"], "texts": ["Body/Open/Caption"]}],
    "children": [{"name": "Body", "children": [{"name": "Close", "components": [{"type": "Button"}]},
        {"name": "Open", "components": [{"type": "Button"}],
         "children": [{"name": "Caption", "components": [{"type": "Text", "text": "open"}]}]}]}]
  })";
  Node* a = Template::InstantiateText(engine.GetScene(), text, "test/Window", parent);
  Node* b = Template::InstantiateText(engine.GetScene(), text, "test/Window", parent);
  // One Probe for each instance gives two wake-ups, and the second counter matches only if both
  // had their target by then.
  EXPECT_EQ(Probe::awakes, 2);
  EXPECT_EQ(Probe::awakesWithTargetBound, 2);
  auto* probe = b->GetComponent<Probe>();
  EXPECT_EQ(probe->target.Get(), b->Find("Body/Close"));
  ASSERT_EQ(probe->items.size(), 3u);
  // The path "." stands for the node itself, here the instance root that carries the Probe.
  EXPECT_EQ(probe->items[0].Get(), b);
  EXPECT_NE(a->GetComponent<Probe>()->target.Get(), probe->target.Get());
  EXPECT_EQ(probe->label, "w");
  // Lists of components keep the list's order and belong to their own instance.
  ASSERT_EQ(probe->buttons.size(), 2u);
  EXPECT_EQ(probe->buttons[0], b->Find("Body/Close")->GetComponent<Button>());
  EXPECT_EQ(probe->buttons[1], b->Find("Body/Open")->GetComponent<Button>());
  ASSERT_EQ(probe->texts.size(), 1u);
  EXPECT_EQ(probe->texts[0]->GetText(), "open");
  EXPECT_EQ(a->GetComponent<Probe>()->buttons[1], a->Find("Body/Open")->GetComponent<Button>());
}

// Each case has its own template name, which the expected message repeats. The include case is the
// exception: there the message names the included template that could not be found.
TEST_F(TemplateTest, EachFaultNamesTheTemplateAndTheNodeAndBuildsNothing) {
  struct Case {
    const char* name;
    const char* json;
    // Looked for as a part of the error text, so the exception may say more than this.
    const char* message;
  } cases[] = {
      {"bad/UnknownType",
       R"({"name": "Root", "children": [{"name": "Panel", "components": [{"type": "Buton"}]}]})",
       R"(template "bad/UnknownType", node "Root/Panel": unknown component type "Buton")"},
      {"bad/Json", R"({"name": "Root", "children": [)", R"(template "bad/Json": malformed JSON)"},
      {"bad/MissingRef",
       R"({"name": "Root", "children": [{"name": "List", "components": [{"type": "ScrollRect", "content": "List/Contnet"}]}]})",
       R"(template "bad/MissingRef", node "Root/List": ScrollRect property "content": no node "List/Contnet")"},
      {"bad/WrongComponent",
       R"({"name": "Root", "components": [{"type": "InputField", "textComponent": "Label"}], "children": [{"name": "Label"}]})",
       R"(template "bad/WrongComponent", node "Root": InputField property "textComponent": node "Label" has no Text)"},
      {"bad/ListWithoutComponent",
       R"({"name": "Root", "components": [{"type": "Probe", "buttons": ["A", "B"]}],
           "children": [{"name": "A", "components": [{"type": "Button"}]}, {"name": "B"}]})",
       R"(template "bad/ListWithoutComponent", node "Root": Probe property "buttons": node "B" has no Button)"},
      {"bad/PropertyKind",
       R"({"name": "Root", "children": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Button", "pressScale": "big"}]}]}]})",
       R"(template "bad/PropertyKind", node "Root/A/B": Button property "pressScale": expected a number)"},
      {"bad/UnknownProperty", R"({"name": "Root", "components": [{"type": "Image", "sprit": "coin"}]})",
       R"(template "bad/UnknownProperty", node "Root": Image: unknown property "sprit")"},
      {"bad/NodeKey", R"({"name": "Root", "children": [{"name": "A", "posiiton": [1, 2]}]})",
       R"(template "bad/NodeKey", node "Root/A": malformed template: unknown node key "posiiton")"},
      {"bad/Include", R"({"name": "Root", "children": [{"template": "engine/NoSuchCell"}]})",
       R"(template "engine/NoSuchCell": no such template)"},
      {"bad/Clip",
       R"({"name": "Root", "components": [{"type": "Animator", "clips": [{"kind": "bob"}, {"kind": "jump"}]}]})",
       R"(template "bad/Clip", node "Root": Animator clips[1] property "kind": unknown clip kind "jump")"},
  };
  for (const Case& c : cases) {
    // Stays empty if nothing is thrown, and then the search below fails and reports the case.
    std::string message;
    try {
      Template::InstantiateText(engine.GetScene(), c.json, c.name, parent);
    } catch (const TemplateError& e) {
      message = e.what();
    }
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": got \"" << message << "\"";
    run.Step();  // what was built is freed at the end of the frame
    EXPECT_EQ(parent->ChildCount(), 0u) << c.name;
  }
}

// First is valid and comes before the faulty Second. If components woke as they were built, its
// Probe would already have counted one.
TEST_F(TemplateTest, APropertyFaultLateInTheTreeLeavesNothingAwake) {
  const char* text = R"({"name": "Root", "children": [
      {"name": "First", "components": [{"type": "Probe", "target": "."}]},
      {"name": "Second", "components": [{"type": "Probe", "target": "Nowhere"}]}]})";
  EXPECT_THROW(Template::InstantiateText(engine.GetScene(), text, "bad/Late", parent), TemplateError);
  EXPECT_EQ(Probe::awakes, 0);
  // Checked without running a frame: the failed tree must be out of reach at once, even though its
  // nodes are only freed at the end of the frame.
  EXPECT_EQ(engine.GetScene().Find("Layer/Root"), nullptr) << "no lookup finds the failed tree";
}

// Leaving out the parent makes the node a scene root. Its Probe waits for the first activation, so
// the count goes from 0 to 1 only at SetActive.
TEST_F(TemplateTest, AsSceneRootAndWithItsOwnActiveFlag) {
  Node* root = Template::InstantiateText(engine.GetScene(), R"({"name": "Off", "active": false,
      "components": [{"type": "Probe"}]})", "test/Off");
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(Probe::awakes, 0);
  root->SetActive(true);
  EXPECT_EQ(Probe::awakes, 1);
  EXPECT_THROW(Template::Instantiate("engine/NoSuchThing", parent), TemplateError);
  EXPECT_TRUE(Template::Exists("engine/TestCell"));
  EXPECT_NO_THROW(Template::Check("engine/TestPanel"));
}

TEST_F(TemplateTest, ASelfIncludingTemplateIsRefused) {
  // TestCell has no include; a text template that includes itself through its own name.
  std::string message;
  try {
    // The text is passed under the same name that its child includes, which closes the loop. The
    // message must speak of the loop, not of a missing template as in the bad/Include case.
    Template::InstantiateText(engine.GetScene(), R"({"name": "Loop", "children": [{"template": "test/Loop"}]})",
                              "test/Loop", parent);
  } catch (const TemplateError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("includes itself"), std::string::npos) << message;
}

}  // namespace
}  // namespace eng
