// A brand-new profile's tour from the first guest to the first level-up, every hand
// followed; the first rubbish; and a finished tour never shown again after a restart.
#include <cstdio>
#include <set>
#include <utility>

#include "data/models/Decoration.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/store/SPrefs.h"
#include "sim/rubbish/RubbishMgr.h"
#include "tests/ui/guide/GuideTour.h"
#include "ui/guide/GuideSteps.h"

namespace {

using test::GuideTour;

TEST_F(GuideTour, ABrandNewPlayerFollowsEveryHandFromTheFirstGuestToTheFirstLevelUp) {
  StartGuided();
  ASSERT_FALSE(ScriptMain::Inst->IsGuideComplete());
  EXPECT_FALSE(ScriptMain::isUpdate) << "only the tour's guest comes until its first bill";
  EXPECT_EQ(Mgr().Current(), (std::pair<std::string, int>{"Level", 0}));
  EXPECT_TRUE(OverlayShown());
  EXPECT_FALSE(home->GetNode()->FindChild("PanelTask")->ActiveSelf()) << "no task bar during the tour";

  std::set<std::pair<std::string, int>> seen;
  const double began = eng::Time::GameTime();
  ASSERT_TRUE(Follow([] { return Passed("Level"); }, seen)) << "stuck at " << Mgr().Current().first << " "
                                                            << Mgr().Current().second << ", Level at "
                                                            << Mgr().LastIndexOf("Level") << " coins " << PlayerInfo::Inst().Coin() << " guests " << OrderMgr::Inst->curGuest.size() << " update " << ScriptMain::isUpdate << " time " << eng::Time::GameTime();
  // Serving by hand between the purchases, the whole tour fits the first ten minutes.
  const double took = eng::Time::GameTime() - began;
  EXPECT_LT(took, 600.0);
  std::printf("the tour took %.0f s of game time; coins left %lld\n", took,
              static_cast<long long>(PlayerInfo::Inst().Coin()));
  const int steps = static_cast<int>(Guide::Find()->Get("Level")->data.items.size());
  for (int i = 0; i < steps; ++i) EXPECT_TRUE(seen.count({"Level", i})) << "Level step " << i << " was shown";

  // What the tour led to, all stored.
  EXPECT_EQ(DataManager::GetModle<Restaurant>().Level(), 1) << "the first level-up";
  EXPECT_TRUE(DataManager::GetModle<Staff>().data.Find("fwy_fw1")->IsUnlock()) << "the first waiter";
  EXPECT_TRUE(DataManager::GetModle<Dish>().data.Find(Dish::kGuideDish)->IsUnlock()) << "the first recipe";
  EXPECT_TRUE(DataManager::GetModle<Decoration>().GetDecoration(GuideSteps::kTutorialDecoration)->IsOwn());
  EXPECT_TRUE(ScriptMain::Inst->IsGuideComplete());
  EXPECT_TRUE(SPrefs::GetBool("GuideIsComplte"));
  EXPECT_EQ(eng::Prefs::GetInt("Guide_PassLevel", 0), 1);
  EXPECT_TRUE(ScriptMain::isUpdate);
  // No step of the tour is left; the rubbish guide may already have begun.
  EXPECT_NE(Mgr().Current().first, "Level");
  EXPECT_TRUE(!OverlayShown() || Mgr().Current().first == "Rubbish");
  EXPECT_TRUE(home->GetNode()->FindChild("PanelTask")->ActiveSelf()) << "the task bar after the tour";

  // The first rubbish: its guide runs once the tutorial spot shows, then cleaners may sweep.
  ASSERT_TRUE(Follow([] { return Passed("Rubbish"); }, seen, 6000)) << "the rubbish guide ran";
  EXPECT_TRUE(seen.count({"Rubbish", 4})) << "the tutorial spot was tapped";
  EXPECT_TRUE(RubbishMgr::Inst->isGuidePass);

  Restart();
  EXPECT_TRUE(ScriptMain::Inst->IsGuideComplete());
  EXPECT_TRUE(ScriptMain::isUpdate) << "a finished tour starts the restaurant at once";
  Seconds(5);
  EXPECT_EQ(Mgr().Current().first, "") << "never shown again";
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(RubbishMgr::Inst->isGuidePass);
}

}  // namespace
