// Floating tips on the shipped UI root and tip template, on frames of 1/100 s.
#include <string>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "framework/tips/TipItem.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

class TipsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ResPath::Init();
    UIManager::Init();
    run().SetFrameSeconds(0.01);
    ASSERT_NE(Tips::Inst(), nullptr);
  }
  static TipItem* Item(size_t i) { return Tips::Inst()->Items().at(i).Get(); }
  static float Y(TipItem* t) { return t->ItemRect()->AnchoredPosition().y; }
};

TEST_F(TipsTest, AFourthTipRemovesTheFirstAndEachNewOnePushesTheOthersUp) {
  Tips::ShowTips("one");
  Tips::ShowTips("two");
  Tips::ShowTips("three");
  ASSERT_EQ(Tips::Inst()->Items().size(), 3u);
  TipItem* first = Item(0);
  EXPECT_FLOAT_EQ(Y(Item(0)), 160);
  EXPECT_FLOAT_EQ(Y(Item(1)), 80);
  EXPECT_FLOAT_EQ(Y(Item(2)), 0);

  Tips::ShowTips("four");
  ASSERT_EQ(Tips::Inst()->Items().size(), 3u);
  EXPECT_EQ(Item(0)->tipText->GetText(), "two");
  EXPECT_EQ(Item(1)->tipText->GetText(), "three");
  EXPECT_EQ(Item(2)->tipText->GetText(), "four");
  EXPECT_FLOAT_EQ(Y(Item(0)), 160);
  EXPECT_FLOAT_EQ(Y(Item(1)), 80);
  EXPECT_FLOAT_EQ(Y(Item(2)), 0);
  // The first was parked and is the one the pool handed out again for the fourth.
  EXPECT_EQ(Item(2), first);
  EXPECT_EQ(PoolManager::GetCreatePool().at("TipItem").size(), 3u);
}

TEST_F(TipsTest, ATipPopsWaitsRisesFadesShrinksAndLeaves) {
  Tips::ShowTips("hello");
  TipItem* tip = Item(0);
  eng::Node* fly = tip->flyRect.Get();
  eng::CanvasGroup* group = tip->canvasGroup.Get();
  EXPECT_FLOAT_EQ(fly->LocalScale().x, 0.5f);

  RunFor(0.12, 0.01);  // popped in over 0.1 s
  EXPECT_FLOAT_EQ(fly->LocalScale().x, 1.0f);
  RunFor(0.85, 0.01);  // 0.97 s: still waiting, fully shown
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(fly->AnchoredPosition().y, 0.0f);

  RunFor(0.14, 0.01);  // 1.11 s: half-way up and half faded
  EXPECT_NEAR(fly->AnchoredPosition().y, 40.0f, 8.0f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.1f);
  RunFor(0.07, 0.01);  // 1.18 s: shrinking towards 0.8
  EXPECT_LT(fly->LocalScale().x, 0.95f);
  EXPECT_TRUE(tip->GetNode()->ActiveSelf());

  RunFor(0.05, 0.01);  // 1.23 s: gone
  EXPECT_FALSE(tip->GetNode()->ActiveSelf());
  EXPECT_TRUE(Tips::Inst()->Items().empty());
  EXPECT_EQ(PoolManager::GetRecyclePool().at("TipItem").size(), 1u);
}

TEST_F(TipsTest, TipsLeaveInTheOrderTheyCame) {
  Tips::ShowTips("a");
  RunFor(0.5, 0.01);
  Tips::ShowTips("b");
  TipItem* b = Item(1);
  RunFor(0.8, 0.01);  // the first one's time is up: it leaves, the second stays
  ASSERT_EQ(Tips::Inst()->Items().size(), 1u);
  EXPECT_EQ(Item(0), b);
  RunFor(0.6, 0.01);
  EXPECT_TRUE(Tips::Inst()->Items().empty());
}

}  // namespace
