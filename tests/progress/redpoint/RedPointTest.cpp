// Red dots in a running game scene (controller, fake wall clock, memory store): what lights
// them, what clears them, the task refresh's tip, the level dot's pulse and the wiggle.
#include <gtest/gtest.h>

#include <string>

#include "data/profile/PlayerInfo.h"
#include "data/records/CSignInInfo.h"
#include "engine/widgets/Text.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "engine/interact/Animator.h"
#include "engine/store/Prefs.h"
#include "engine/template/Template.h"
#include "framework/language/LanguageManager.h"
#include "progress/redpoint/RedPointComponents.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/GameScene.h"
#include "tests/sim/controller/ControllerFixture.h"

namespace {

using Kind = RedPointMgr::RedPoint;

// Drives red dots in a started game scene: a test installs a rule for a kind with SetCondition,
// builds a button with MakeDot, then either requests an update or lets simulated time pass, and
// reads the dot's state back. Rules and the registry of live dots are static in RedPointMgr, so
// the constructor and the destructor both reset them. That matters because the rules are lambdas
// that capture a test's locals by reference. A rule has to be in place before MakeDot, since a dot
// checks itself as soon as it is enabled.
class RedPointTest : public test::ControllerTest {
 protected:
  RedPointTest() {
    // The component types are registered first because MakeDot's JSON refers to RedPointMgr by its
    // type name.
    RegisterRedPointComponents();
    RedPointMgr::ResetForTests();
    Start();
  }
  ~RedPointTest() override { RedPointMgr::ResetForTests(); }

  // A button with its dot: the component on "Red", the dot image "Red/Dot" (with a wiggle).
  RedPointMgr* MakeDot(const std::string& kind, bool pulse = false, bool animator = false) {
    // The Dot node carries an Animator in each variant, but the RedPointMgr refers to it only when
    // `animator` is true. Keys that are not asked for are left out of the JSON instead of being
    // written as false or empty.
    const std::string json = R"({"name": "Button", "children": [{"name": "Red", "components": [
        {"type": "RedPointMgr", "redPoint": ")" + kind + R"(", "redPointObj": "Red/Dot")" +
                             (animator ? R"(, "animator": "Red/Dot")" : "") +
                             (pulse ? R"(, "pulse": true)" : "") + R"(}],
        "children": [{"name": "Dot", "components": [{"type": "Animator", "clips": [
          {"name": "wiggle", "kind": "wiggle", "amplitude": 12, "period": 0.4}]}]}]}]})";
    eng::Node* button = eng::Template::InstantiateText(engine->GetScene(), json, "dot");
    // The returned component sits on "Red", one level below the button, so tests reach the whole
    // button with GetNode()->Parent().
    return button->Find("Red")->GetComponent<RedPointMgr>();
  }
  // Tips of that text on screen now.
  static int TipsShown(const std::string& text) {
    // Without a tip layer the count is 0, the same as "no tip shown", so a test that expects 0
    // must first assert that Tips::Inst() exists.
    int n = 0;
    if (::Tips* tips = ::Tips::Inst())
      for (const auto& item : tips->Items())
        if (item && item->tipText->GetText() == text) ++n;
    return n;
  }
  // The signed-today flag is stored as true whatever the date is, so a rule that trusted the flag
  // alone would give the same answer for each date. Differences between the cases therefore come
  // from the date.
  static void StoreSignIn(eng::DateTime last) {
    CSignInInfo info;
    info.SetLastSignInTime(last);
    info.bSignToday = true;
    eng::Prefs::SetString(GameScene::SIGN_IN_KEY, info.ToJson());
  }
};

TEST_F(RedPointTest, ADotFollowsItsRuleWhenItsKindIsRaisedAndOnlyThen) {
  bool ready = false;
  RedPointMgr::SetCondition(Kind::Achievement, [&] { return ready; });
  RedPointMgr* dot = MakeDot("Achievement");
  EXPECT_FALSE(dot->IsShown()) << "checked when enabled";

  // No simulated time passes between here and the checks below, so only a request can change the
  // dot. With the rule already true, a request that reached dots of other kinds would light it
  // wrongly.
  ready = true;
  RedPointMgr::RedPointUpdate(Kind::Task);
  RedPointMgr::RedPointUpdate(Kind::Level);
  EXPECT_FALSE(dot->IsShown()) << "other kinds' requests leave it alone";
  RedPointMgr::RedPointUpdate(Kind::Achievement);
  EXPECT_TRUE(dot->IsShown());

  ready = false;
  RedPointMgr::RedPointUpdate(Kind::Achievement);
  EXPECT_FALSE(dot->IsShown()) << "cleared as soon as the player acted";

  // Switched off and on again (its window closed and reopened), it checks itself.
  ready = true;
  // No update is requested after `ready` turns true again, so the lit dot below can only come from
  // the check made on enabling.
  dot->GetNode()->SetActive(false);
  dot->GetNode()->SetActive(true);
  EXPECT_TRUE(dot->IsShown());

  // Destroying the button takes the dot with it, and the registry is read only after one more step
  // of the game.
  dot->GetNode()->Parent()->Destroy();
  run->Step();
  EXPECT_TRUE(RedPointMgr::Live(Kind::Achievement).empty());
  RedPointMgr::RedPointUpdate(Kind::Achievement);  // no live dot: dropped
}

TEST_F(RedPointTest, ARuleThatTurnsWithTheClockLightsItsDotWithinASecond) {
  bool ready = false;
  RedPointMgr::SetCondition(Kind::Currency, [&] { return ready; });
  RedPointMgr* coin = MakeDot("Currency");
  // Only Kind::Currency was given a rule, so a lit CurrencyMoney dot shows that it borrows that
  // one.
  RedPointMgr* money = MakeDot("CurrencyMoney");  // follows the same rule
  ready = true;
  // No request is made here. At 0.5 s the dots are still dark, and after 0.5 + 0.6 = 1.1 s the
  // once-a-second check must have seen the rule turn true.
  RunSeconds(0.5);
  EXPECT_FALSE(coin->IsShown());
  RunSeconds(0.6);
  EXPECT_TRUE(coin->IsShown());
  EXPECT_TRUE(money->IsShown());
}

TEST_F(RedPointTest, TwoDotsOfOneKindBothFollowAndLeaveTheRegistryAlone) {
  bool ready = false;
  RedPointMgr::SetCondition(Kind::VIP, [&] { return ready; });
  RedPointMgr* a = MakeDot("VIP");
  RedPointMgr* b = MakeDot("VIP");
  ready = true;
  RedPointMgr::RedPointUpdate(Kind::VIP);
  EXPECT_TRUE(a->IsShown());
  EXPECT_TRUE(b->IsShown());
  // The dot registered first is the one removed, which would expose a registry that keeps one
  // entry per kind or drops the whole kind when one dot goes.
  a->GetNode()->Parent()->Destroy();
  run->Step();
  ready = false;
  RedPointMgr::RedPointUpdate(Kind::VIP);
  EXPECT_FALSE(b->IsShown()) << "the second dot is still registered after the first went";
}

TEST_F(RedPointTest, ATaskRefreshShowsTheTipOnRequestNeverOnEnableNorOnTheClock) {
  ASSERT_NE(::Tips::Inst(), nullptr) << "the UI root carries the tip layer";
  // The task counts as done from the start, so the missing tips below are not explained by having
  // nothing to announce.
  bool done = true;
  int barRefreshes = 0;
  RedPointMgr::SetCondition(Kind::Task, [&] { return done; });
  RedPointMgr::SetTaskBarRefresh([&] { ++barRefreshes; });
  const std::string tip = LanguageManager::GetText("rw_dc");
  ASSERT_NE(tip, "rw_dc") << "the tip has a text";

  MakeDot("Task");
  EXPECT_EQ(TipsShown(tip), 0) << "enabling the task bar shows no tip";
  EXPECT_EQ(barRefreshes, 1);
  // Thirty steps of 0.1 s cover three seconds, and so several of the once-a-second checks. Looking
  // after each step also catches a tip that would vanish again before the end.
  for (int i = 0; i < 30; ++i) {
    RunSeconds(0.1);
    ASSERT_EQ(TipsShown(tip), 0) << "nothing on the clock, at " << (i + 1) * 0.1 << " s";
  }

  // Two requests with no time between them leave both tips on screen together, so the count of 2
  // also shows that equal tips are not merged.
  RedPointMgr::RedPointUpdate(Kind::Task);
  RedPointMgr::RedPointUpdate(Kind::Task);
  EXPECT_EQ(TipsShown(tip), 2) << "once per refresh request";
  done = false;
  RedPointMgr::RedPointUpdate(Kind::Task);
  EXPECT_EQ(TipsShown(tip), 2);
  // One refresh on enabling, two with the task done and one with it not done make 4. The three
  // seconds on the clock added none.
  EXPECT_EQ(barRefreshes, 4) << "the bar refreshes on every request, done or not";
}

TEST_F(RedPointTest, ALevelDotPulsesWhileLitAndStopsAtScaleOneMidSwell) {
  bool can = true;
  RedPointMgr::SetCondition(Kind::Level, [&] { return can; });
  RedPointMgr* dot = MakeDot("Level", true);
  EXPECT_TRUE(dot->IsShown());
  // 0.3 s lands inside the swell, strictly between 1.01 and the peak, so the switch-off below has
  // a changed scale to undo.
  RunSeconds(0.3);
  const float swell = dot->GetNode()->LocalScale().x;
  EXPECT_GT(swell, 1.01f);
  EXPECT_LT(swell, RedPointMgr::kPulseScale);

  can = false;
  RedPointMgr::RedPointUpdate(Kind::Level);
  EXPECT_FALSE(dot->IsShown());
  // The comparison is exact and no time has passed, so hiding the dot must set the scale back at
  // once instead of easing it down.
  EXPECT_EQ(dot->GetNode()->LocalScale().x, 1.0f);
  EXPECT_EQ(dot->GetNode()->LocalScale().y, 1.0f);
  RunSeconds(0.4);
  EXPECT_EQ(dot->GetNode()->LocalScale().x, 1.0f) << "the pulse does not go on";
}

TEST_F(RedPointTest, TheWiggleRunsOnlyWhileTheDotShowsAndLeavesItUpright) {
  bool open = true;
  RedPointMgr::SetCondition(Kind::SignIn, [&] { return open; });
  RedPointMgr* dot = MakeDot("SignIn", false, true);
  auto* wiggle = dot->animator.Get();
  ASSERT_NE(wiggle, nullptr);
  EXPECT_TRUE(wiggle->Enabled());
  // 0.13 s is about a third of the 0.4 s period, away from its half and its end, where a swing
  // could be passing through upright and read 0.
  RunSeconds(0.13);
  EXPECT_NE(dot->redPointObj.Get()->LocalRotation(), 0.0f) << "wiggling";

  open = false;
  RedPointMgr::RedPointUpdate(Kind::SignIn);
  EXPECT_FALSE(wiggle->Enabled());
  // Disabling an animator in mid-swing could leave the dot tilted, so the rotation must be put
  // back to exactly 0.
  EXPECT_EQ(dot->redPointObj.Get()->LocalRotation(), 0.0f);
}

// The rules the dots have without anyone registering them.
TEST_F(RedPointTest, BuiltInRulesReadTheProfileTheTutorialAndTheSignInRecord) {
  PlayerInfo& player = PlayerInfo::Inst();
  struct ShopCase {
    bool flag, guideDone, shown;
  };
  // The shop rule needs both the profile's flag and the finished tutorial: each of the last two
  // cases withholds one of them, and either is enough to keep it dark.
  for (const ShopCase& c : {ShopCase{true, true, true}, ShopCase{true, false, false}, ShopCase{false, true, false}}) {
    player.SetIsShowRed(c.flag);
    main->SetIsGuideComplete(c.guideDone);
    EXPECT_EQ(RedPointMgr::ConditionHolds(Kind::Shop), c.shown) << c.flag << c.guideDone;
  }

  // Privilege type 0 lights the VIP rule and type 1 darkens it. ConditionHolds asks the rule
  // directly, so no dot is needed.
  player.SetVipPrivilegeType(0);
  EXPECT_TRUE(RedPointMgr::ConditionHolds(Kind::VIP));
  player.SetVipPrivilegeType(1);
  EXPECT_FALSE(RedPointMgr::ConditionHolds(Kind::VIP));

  // Kinds whose owners have not registered stay dark.
  EXPECT_FALSE(RedPointMgr::ConditionHolds(Kind::Achievement));
  EXPECT_FALSE(RedPointMgr::ConditionHolds(Kind::Currency));
  EXPECT_FALSE(RedPointMgr::ConditionHolds(Kind::Task));
}

TEST_F(RedPointTest, TheSignInDotLightsAgainAfterMidnightWithoutTheSignInWindow) {
  // The clock stands at 2026-03-11 10:00.
  StoreSignIn(eng::DateTime::MinValue());
  EXPECT_TRUE(RedPointMgr::ConditionHolds(Kind::SignIn)) << "never signed in";
  StoreSignIn(eng::DateTime(2026, 3, 10, 23, 59, 0));
  EXPECT_TRUE(RedPointMgr::ConditionHolds(Kind::SignIn)) << "signed yesterday";
  // This is only 90 seconds later than the previous case but across midnight, and the answer
  // flips. The calendar date decides, not the hours elapsed.
  StoreSignIn(eng::DateTime(2026, 3, 11, 0, 0, 30));
  RedPointMgr* dot = MakeDot("SignIn");
  EXPECT_FALSE(dot->IsShown()) << "signed today";

  // One second before midnight, the 1.1 s below both cross into the next day and give the dot time
  // for its periodic check. Nothing is stored again, so the record still says signed today.
  clock.clock.Set(eng::DateTime(2026, 3, 11, 23, 59, 59));
  RunSeconds(1.1);
  EXPECT_TRUE(dot->IsShown()) << "a new day opens the sign-in, the stored flag notwithstanding";
}

}  // namespace
