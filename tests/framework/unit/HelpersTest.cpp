// The drag router for a list inside a list, and the collection helpers.
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/Image.h"
#include "framework/ui/ScrollHelper.h"
#include "framework/util/Extensions.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// Builds a vertical list that holds a sideways list with one item, and feeds it pointer events, so
// the tests see which of the two lists a drag ends up moving.
class ScrollHelperTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Node* canvas = scene().CreateNode("Canvas");
    canvas->SetSizeDelta({1080, 1920});
    canvas->SetAnchoredPosition({540, 960});
    eng::Node* outerView = canvas->CreateChild("Outer");
    outerView->SetSizeDelta({1080, 1920});
    outer_ = outerView->AddComponent<eng::ScrollRect>();
    eng::Node* outerContent = outerView->CreateChild("Content");
    outerContent->SetSizeDelta({1080, 6000});
    outer_->content = outerContent;
    outer_->horizontal = false;
    // Without limits or inertia a content's offset comes from the drag alone: nothing pulls it
    // back or lets it glide on after the release, so the tests can compare offsets exactly.
    outer_->movementType = eng::ScrollRect::MovementType::Unrestricted;
    outer_->inertia = false;

    eng::Node* innerView = outerContent->CreateChild("Inner");
    innerView->SetSizeDelta({1080, 400});
    inner_ = innerView->AddComponent<eng::ScrollRect>();
    eng::Node* innerContent = innerView->CreateChild("Content");
    innerContent->SetSizeDelta({6000, 400});
    inner_->content = innerContent;
    inner_->vertical = false;
    inner_->horizontal = true;
    inner_->movementType = eng::ScrollRect::MovementType::Unrestricted;
    inner_->inertia = false;

    item_ = innerContent->CreateChild("Item");
    item_->SetSizeDelta({300, 300});
    item_->AddComponent<eng::Image>();
    helper_ = item_->AddComponent<ScrollHelper>();
    // Here content is the outer ScrollRect itself, unlike ScrollRect::content, which is a node.
    // Both lists are set before the first frame, so the helper has them when it starts.
    helper_->content = outer_;
    helper_->scrollRect = inner_;
    helper_->onTap = [this] { ++taps_; };
    run().Step();
  }
  // Press on the item, move `steps` times by (dx, dy) canvas units, release.
  void Drag(float dx, float dy, int steps) {
    eng::EventSystem& events = eng::EventSystem::Of(engine());
    // Read from the item's present place, so a second drag in one test still presses the item
    // after the first has moved it. Pointer events take canvas units, hence the conversion.
    eng::Vec2 p = eng::EventSystem::WorldToCanvas(item_->WorldRect().Center());
    events.OnPointerDown(0, p.x, p.y);
    run().Step();
    for (int i = 0; i < steps; ++i) {
      p += eng::Vec2{dx, dy};
      events.OnPointerMove(0, p.x, p.y);
      // One frame per move keeps the steps apart; the size of a single step is what the routing
      // test varies.
      run().Step();
    }
    events.OnPointerUp(0, p.x, p.y);
    run().Step();
  }
  eng::Vec2 OuterAt() const { return outer_->content->AnchoredPosition(); }
  eng::Vec2 InnerAt() const { return inner_->content->AnchoredPosition(); }

  eng::ScrollRect* outer_ = nullptr;
  eng::ScrollRect* inner_ = nullptr;
  eng::Node* item_ = nullptr;
  ScrollHelper* helper_ = nullptr;
  int taps_ = 0;
};

// The first drag adds up to 30 units sideways and the inner list must still not move, so it is the
// step and not the total that decides.
TEST_F(ScrollHelperTest, SmallSidewaysStepsScrollTheOuterListLargeOnesTheInner) {
  Drag(3, -30, 10);  // 3 units sideways per step, mostly up the screen
  // Ten steps of 30 make 300 units; the bound of 200 leaves room for movement spent before the
  // scroll begins. The sign is dropped because only the distance matters.
  EXPECT_GT(std::abs(OuterAt().y), 200.0f);
  EXPECT_EQ(InnerAt().x, 0.0f);
  const eng::Vec2 outerBefore = OuterAt();
  Drag(10, 0, 10);                // 10 units sideways per step
  EXPECT_GT(InnerAt().x, 50.0f);  // the content follows the finger
  // Exact equality: the outer list must get no part of a drag that went to the inner one.
  EXPECT_EQ(OuterAt().y, outerBefore.y);
  EXPECT_EQ(taps_, 0);
}

TEST_F(ScrollHelperTest, AReleaseCloseToThePressIsATap) {
  // With no steps the press and the release fall on the same point, one frame apart.
  Drag(0, 0, 0);
  EXPECT_EQ(taps_, 1);
}

TEST(Extensions, DistinctKeepsTheFirstOfEachKeyAndLookupsFallBack) {
  struct Row {
    int id;
    std::string name;
  };
  std::vector<Row> rows = {{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {2, "e"}};
  // Rows c and e repeat the ids 1 and 2 and are dropped, which leaves a, b and d in their first
  // order.
  std::vector<Row> firsts = Extensions::Distinct<Row, int>(rows, [](const Row& r) { return r.id; });
  ASSERT_EQ(firsts.size(), 3u);
  EXPECT_EQ(firsts[0].name, "a");
  EXPECT_EQ(firsts[1].name, "b");
  EXPECT_EQ(firsts[2].name, "d");
  // With a key comparer: ids equal when both are odd or both even.
  std::vector<Row> parity = Extensions::Distinct<Row, int>(
      rows, [](const Row& r) { return r.id; }, [](const int& x, const int& y) { return x % 2 == y % 2; });
  // Id 1 stands for the odd ids and 2 for the even ones; 3 now counts as a repeat of 1, so only a
  // and b remain.
  ASSERT_EQ(parity.size(), 2u);
  EXPECT_EQ(parity[1].name, "b");

  // Opened ahead of the lookups so that it catches the error of the missing key.
  eng::LogCapture log;
  std::map<std::string, int> dic = {{"x", 5}};
  EXPECT_EQ(Extensions::TryGet(dic, std::string("x")), 5);
  // A missing key gives the value type's default and an error naming the key, and does not throw.
  EXPECT_EQ(Extensions::TryGet(dic, std::string("y")), 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "字典中没有找到Key值:y"));
  EXPECT_EQ(Extensions::GetLast(std::vector<int>{}, true), 0);
  EXPECT_EQ(Extensions::GetLast(std::vector<int>{4, 9}, false), 9);
}

}  // namespace
