// The staff windows in the running game: opened from the home screen's "Staff", the list's
// head counts, the detail window for each way of joining, hiring and upgrading through the
// button (also held down), the tier border at level 4, and the outfits.
#include <algorithm>
#include <string>
#include <vector>

#include "data/format/DataTool.h"
#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "progress/tasks/D_Task.h"
#include "sim/staff/StaffMgr.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/HoldRepeat.h"
#include "ui/staff/ClothItem.h"
#include "ui/staff/PanelStaff.h"
#include "ui/staff/PanelStaffCloth.h"
#include "ui/staff/PanelStaffDescribe.h"
#include "ui/staff/StaffItem.h"

namespace {

// The helpers drive the windows through taps and then ask UIManager for the window that should
// have opened. Tests write stored levels to Prefs before StartShop, so the game starts with them.
// A member without a stored level is at -1, not hired; 0 is hired and 9 is the top.
class StaffWindows : public test::ShopGame {
 protected:
  // The pointer leads to the row in the running game's model, so a test can keep it and read the
  // new level or outfit after a tap.
  StaffHindle* Row(const std::string& id) { return DataManager::GetModle<Staff>().data.Find(id); }
  // Returns null when the tap opened no list, so callers that go on to use the list must check it.
  PanelStaff* OpenList() {
    Tap(Child("Staff"));
    return UIManager::GetUI<PanelStaff>();
  }
  // The list must already be open. Failures are recorded with ADD_FAILURE and EXPECT because the
  // ASSERT macros return nothing and can't be used in a function with a result; the null return
  // lets the calling test stop instead.
  PanelStaffDescribe* OpenDetail(const std::string& id) {
    PanelStaff* list = UIManager::GetUI<PanelStaff>();
    if (!list) {
      ADD_FAILURE() << "the staff list is not open";
      return nullptr;
    }
    // The list is first moved to the member and given two seconds to get there, since the cell is
    // looked up by its node name, which is the member's id, and the tap lands on the cell's place
    // on screen.
    list->ShowStaff(id);
    Seconds(2);
    eng::Node* cell = list->GetNode()->FindDeep(id);
    EXPECT_NE(cell, nullptr) << id << " has a cell";
    if (!cell) return nullptr;
    Tap(cell);
    return UIManager::GetUI<PanelStaffDescribe>();
  }
  // Reads the state through the whole hierarchy, so an object that is switched on under a hidden
  // parent counts as not shown. The name must exist in the window's layout, as the result is used
  // unchecked.
  bool Shown(PanelStaffDescribe* d, const std::string& name) { return d->GetObject(name)->ActiveInHierarchy(); }
};

TEST_F(StaffWindows, TheListShowsEveryMemberAndTheHeadCountOfEachRole) {
  // Two waiters and one chef are hired here, which gives the "2/" and "1/" head counts below. A
  // stored 0 already counts as hired.
  eng::Prefs::SetInt("Staff_Levelfwy_fw1", 2);
  eng::Prefs::SetInt("Staff_Levelfwy_fw2", 0);
  eng::Prefs::SetInt("Staff_Levelfwy_cf1", 9);  // the top level
  StartShop();
  PanelStaff* list = OpenList();
  ASSERT_NE(list, nullptr) << "the home screen's Staff opens the list";
  const Staff& staff = DataManager::GetModle<Staff>();
  // The scroll list's total covers the whole staff table, hired or not.
  EXPECT_EQ(list->loopScroll->totalCount, static_cast<int>(staff.data.size()));
  ASSERT_GE(list->staffNum.size(), 2u);
  EXPECT_EQ(list->staffNum[0]->GetText(), "2/" + std::to_string(staff.staffTypeTotalNum.at(0))) << "waiters";
  EXPECT_EQ(list->staffNum[1]->GetText(), "1/" + std::to_string(staff.staffTypeTotalNum.at(1))) << "chefs";
  StaffItem* lily = list->items.at("fwy_fw1");
  // The label is the stored level plus one: 2 is shown as LV.3.
  EXPECT_EQ(lily->levelText->GetText(), "LV.3");
  EXPECT_FALSE(lily->recruit->ActiveSelf());
  EXPECT_FALSE(lily->maxObj->ActiveSelf());
  EXPECT_TRUE(lily->way->ActiveSelf()) << "her next level's price";
  StaffItem* bao = list->items.at("fwy_cf1");
  ASSERT_TRUE(Row("fwy_cf1")->IsMaxLevel());
  EXPECT_TRUE(bao->maxObj->ActiveSelf()) << "the top level says so where the price was";
  EXPECT_FALSE(bao->way->ActiveSelf());
  // She has no stored level, so her cell offers recruiting and shows the hire price instead of a
  // level's price.
  StaffItem* penny = list->items.at("fwy_sy1");
  EXPECT_TRUE(penny->recruit->ActiveSelf());
  EXPECT_FALSE(penny->maxObj->ActiveSelf());
  EXPECT_EQ(penny->wayText->GetText(), DataTool::FormatCurrency(Row("fwy_sy1")->data.price, 2));

  // A layout naming fewer roles than the table has drops the extra counts, reading nothing past it.
  list->staffNum.resize(2);
  // Called by hand because no staff change follows the resize; the first count must still come out
  // right with two labels left.
  list->StaffNumUpdate();
  EXPECT_EQ(list->staffNum[0]->GetText(), "2/" + std::to_string(staff.staffTypeTotalNum.at(0)));
}

TEST_F(StaffWindows, TheDetailShowsEachWayOfJoining) {
  // The three stored levels make these members hired; the other ids in the table below stay at -1.
  // With no coins held, what the window shows can't depend on being able to pay.
  eng::Prefs::SetInt("Staff_Levelfwy_fw4", 9);
  eng::Prefs::SetInt("Staff_Levelfwy_fw5", 0);
  eng::Prefs::SetInt("Staff_Levelfwy_fw2", 0);
  PlayerInfo::Inst().SetCoin(0);
  StartShop();
  // This count is the 7 in the "7/50" text expected for fwy_cs.
  PlayerInfo::Inst().SetCaishenCollectTimes(7);
  OpenList();
  // One member and what the detail window should show. The button field is a language key, while
  // collect is the finished text with its colour tags.
  struct Case {
    const char* id;
    bool upgrade, coin, ad;
    std::string collect;  // "" = hidden
    std::string button;
  };
  // Hired and not hired differ in the button key, yg_sj against yg_zp. The coin and ad values
  // matter just in rows where upgrade is true.
  const std::vector<Case> cases = {
      {"fwy_fw1", true, true, false, "", "yg_zp"},                              // coins, not hired
      {"fwy_fw3", true, false, true, "", "yg_zp"},                              // a video
      {"fwy_cs", false, true, false, "<color=#FF6200>7</color>/50", "yg_zp"},  // the god of wealth
      {"fwy_fw5", false, true, false, LanguageManager::GetText("ui_staffd_noupgrade"), "yg_sj"},  // hired, sign-in
      {"fwy_fw4", false, true, false, LanguageManager::GetText("ui_common_max"), "yg_sj"},  // at the top level
      {"fwy_fw2", true, true, false, "", "yg_sj"},                              // hired, to train
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    PanelStaffDescribe* d = OpenDetail(c.id);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(d, "Upgrade"), c.upgrade);
    // Where the Upgrade button is expected to be hidden, the price marks have no expected state of
    // their own, so they are skipped.
    if (c.upgrade) {
      EXPECT_EQ(Shown(d, "coin"), c.coin);
      EXPECT_EQ(Shown(d, "ad"), c.ad);
    }
    EXPECT_EQ(d->btnText->GetText(), LanguageManager::GetText(c.button));
    EXPECT_EQ(d->collectText->GetNode()->ActiveSelf(), !c.collect.empty());
    if (!c.collect.empty()) {
      EXPECT_EQ(d->collectText->GetText(), c.collect);
    }
    // The next level's figures need a member who is hired and can still be trained with the
    // button. Of these rows that is fwy_fw2 alone: fwy_fw1 isn't hired yet, and fwy_fw5 and
    // fwy_fw4 have no upgrade.
    EXPECT_EQ(d->nextServeText->GetNode()->ActiveSelf(), c.upgrade && c.button == "yg_sj") << "the next level";
    // The card ends under its last button (or the note), whatever is left out.
    test::ExpectTheCardFitsWhatShows(d, {"Panel"},
                                     {"StaffObj", "Name", "LevelPill", "NotOwn", "Describe", "DutyRow", "ServeRow",
                                      "WorkRow", "SpeedRow", "Collect", "Upgrade", "Cloth"});
    // The detail window is closed before the next case so that its cell can be tapped; the list
    // stays open for the whole loop.
    UIManager::CloseUIWindow(d, false);
    run->Step();
  }
}

TEST_F(StaffWindows, HiringThroughTheButtonPutsTheWaiterInTheHallAndOneCoinShortOpensTheShortfall) {
  StartShop();
  StaffHindle* lily = Row("fwy_fw1");
  int shortfalls = 0;
  int64_t asked = 0;
  // Takes the place of the shortfall window: it counts the requests and keeps the amount, and
  // opens nothing that could cover the Upgrade button.
  ShopHooks::Inst().showTipNew = [&](Currency, int64_t num, std::function<void()>, UIWindowBase*) {
    ++shortfalls;
    asked = num;
  };
  // One coin under the price is the nearest amount that must still be refused.
  PlayerInfo::Inst().SetCoin(lily->data.price - 1);
  OpenList();
  PanelStaffDescribe* d = OpenDetail("fwy_fw1");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(shortfalls, 1) << "shown unaffordable: the shortfall window opens at once";
  // The amount passed on is the full price, not the single coin that is missing.
  EXPECT_EQ(asked, lily->data.price);
  EXPECT_EQ(d->priceText->GetColor().r, 1.0f) << "a price not covered is red";
  {  // short, as the list shows it: "4K", not "4000"
    // Finds the longest run of digits: a digit extends the run, another character sets it back to
    // 0. "4K" gives 1 and passes, "4000" gives 4 and fails. Inside this block the name run hides
    // the fixture's game runner.
    const std::string shown = d->priceText->GetText();
    int run = 0, longest = 0;
    for (char ch : shown) longest = std::max(longest, run = (ch >= '0' && ch <= '9') ? run + 1 : 0);
    EXPECT_LT(longest, 4) << "the price shows \"" << shown << "\"";
  }
  // A second refusal, this time from the tap: the request is repeated, and neither level nor coins
  // move.
  Tap(d->GetObject("Upgrade"));
  EXPECT_EQ(shortfalls, 2);
  EXPECT_EQ(lily->Level(), -1);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), lily->data.price - 1);

  // Adds the missing coin, so the purse holds exactly the price and must end at 0 after the hire.
  PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
  Tap(d->GetObject("Upgrade"));
  EXPECT_EQ(lily->Level(), 0);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), 0);
  EXPECT_TRUE(Shown(d, "PanelGet")) << "the new-staff card";
  EXPECT_TRUE(StaffMgr::Inst->staffDic.at("fwy_fw1")->GetNode()->ActiveSelf()) << "Lily stands in the hall";
  EXPECT_EQ(d->btnText->GetText(), LanguageManager::GetText("yg_sj"));
  EXPECT_TRUE(d->nextServeText->GetNode()->ActiveSelf());
  // The list stayed open behind the detail window, so its count and cell must change without being
  // opened again.
  PanelStaff* list = UIManager::GetUI<PanelStaff>();
  // Compares the hired part alone, leaving out the role's total after the slash.
  EXPECT_EQ(list->staffNum[0]->GetText().substr(0, 2), "1/") << "the head count follows";
  EXPECT_FALSE(list->items.at("fwy_fw1")->recruit->ActiveSelf()) << "the cell follows";
}

TEST_F(StaffWindows, HoldingUpgradeRepeatsItAndTheTierBorderPlaysAtLevelFourOnly) {
  eng::Prefs::SetInt("Staff_Levelfwy_fw1", 2);
  StartShop();
  StaffHindle* lily = Row("fwy_fw1");
  // Enough for levels 3, 4 and 5 exactly.
  int64_t three = 0;
  // Going from level l to l + 1 costs upgradePrice + l * upgradeLevel. For l = 2, 3 and 4 that
  // adds up to 3 * upgradePrice + 9 * upgradeLevel. The cast makes the product 64 bits wide before
  // it is added.
  for (int l = 2; l < 5; ++l) three += lily->data.upgradePrice + static_cast<int64_t>(l) * lily->data.upgradeLevel;
  PlayerInfo::Inst().SetCoin(three);
  OpenList();
  PanelStaffDescribe* d = OpenDetail("fwy_fw1");
  ASSERT_NE(d, nullptr);
  eng::Node* upgrade = d->GetObject("Upgrade");
  auto* hold = upgrade->GetComponent<HoldRepeat>();
  ASSERT_NE(hold, nullptr);

  // Press and release are one step apart here, too short for the hold to repeat, so a single level
  // is bought.
  Tap(upgrade);  // a tap: one level, 2 -> 3, no tier change
  EXPECT_EQ(lily->Level(), 3);
  EXPECT_FALSE(d->borderObj->ActiveSelf());
  // Pressed without a release, so the further levels must come from the repeat. Each wait has a
  // limit of 50, which makes a repeat that never comes fail the test instead of hanging it.
  Press(upgrade);  // held: 3 -> 4 (tier 1 -> 2), then 4 -> 5, then the coins run out
  EXPECT_TRUE(run->StepUntil([&] { return lily->Level() == 4; }, 25 * 2));
  EXPECT_TRUE(d->borderObj->ActiveSelf()) << "the tier border plays at level 4";
  // Outlasts the border started at level 4; a border seen at level 5 would then be a new one.
  Seconds(PanelStaffDescribe::kEffectSeconds + 0.1);
  EXPECT_TRUE(run->StepUntil([&] { return lily->Level() == 5; }, 25 * 2));
  EXPECT_FALSE(d->borderObj->ActiveSelf()) << "not again from 4 to 5";
  // The button stays held for another second with the purse empty, and the release follows after
  // that.
  Seconds(1);
  Release(upgrade);
  EXPECT_EQ(lily->Level(), 5) << "the release after a hold buys nothing more";
  // Ending at exactly 0 shows that the three levels together cost the sum worked out above.
  EXPECT_EQ(PlayerInfo::Inst().Coin(), 0);
  EXPECT_EQ(eng::Prefs::GetInt("Staff_Levelfwy_fw1", -1), 5);
}

TEST_F(StaffWindows, AnOutfitChosenDressesTheWorkerAndALockedOneCannotBeChosen) {
  eng::Prefs::SetInt("Staff_Levelfwy_fw1", 0);
  StartShop();
  StaffHindle* lily = Row("fwy_fw1");
  OpenList();
  PanelStaffDescribe* d = OpenDetail("fwy_fw1");
  ASSERT_NE(d, nullptr);
  Tap(d->GetObject("Cloth"));
  auto* cloth = UIManager::GetUI<PanelStaffCloth>();
  ASSERT_NE(cloth, nullptr);
  // The item for a second outfit must be showing, as the steps below tap it and read its lock.
  ASSERT_TRUE(cloth->items[1]->GetNode()->ActiveSelf()) << "Lily has a second outfit";
  {
    // The preview figure stands on its shadow, its head below the title ribbon.
    ASSERT_NE(cloth->staffObj, nullptr);
    // The limits start crossed over, top far below bottom. A figure that draws no picture leaves
    // them so, and the ASSERT_LT below stops the test.
    float top = -1e9f, bottom = 1e9f;
    // Walks the figure's nodes with a stack instead of recursion. A hidden node is dropped
    // together with its children, and nodes without an Image add nothing to the outline. World y
    // grows upwards, so the highest Max is the head and the lowest Min the feet.
    std::vector<eng::Node*> open{cloth->staffObj};
    while (!open.empty()) {
      eng::Node* n = open.back();
      open.pop_back();
      if (!n->ActiveInHierarchy()) continue;
      if (n->GetComponent<eng::Image>()) {
        const eng::Rect r = n->WorldRect();
        top = std::max(top, r.Max().y);
        bottom = std::min(bottom, r.Min().y);
      }
      for (size_t i = 0; i < n->ChildCount(); ++i) open.push_back(n->Child(i));
    }
    ASSERT_LT(bottom, top) << "the figure draws something";
    const eng::Rect ribbon = cloth->GetObject("Ribbon")->WorldRect();
    EXPECT_LT(top, ribbon.Min().y) << "the head runs into the ribbon";
    const eng::Rect spot = cloth->GetObject("Spot")->WorldRect();
    // The picture's rows count from the top, world y from the bottom, so row 250 lies 50 above the
    // lower edge and row 296 lies 4 above it. Drawn 150 high, the ellipse would reach from 2 to 25
    // above the lower edge.
    const float shadowTop = spot.Min().y + spot.height * 50.0f / 300.0f;  // the ellipse fills 250..296 of 300
    const float shadowBottom = spot.Min().y + spot.height * 4.0f / 300.0f;
    EXPECT_GE(bottom, shadowBottom) << "the feet stand on the shadow";
    EXPECT_LE(bottom, shadowTop) << "the figure floats above its shadow";
  }
  {
    // The worn outfit's mark sits on its picture's corner, clear of the figure's middle.
    ASSERT_NE(cloth->gou, nullptr);
    // The mark hangs under the item of the worn outfit, which is the first one at this point;
    // choosing another outfit moves it to a new parent.
    EXPECT_EQ(cloth->gou->Parent(), cloth->items[0]->GetNode());
    const eng::Rect mark = cloth->gou->WorldRect();
    const eng::Rect icon = cloth->items[0]->GetNode()->FindChild("Icon")->WorldRect();
    const eng::Vec2 middle = icon.Center();
    // Being off the middle isn't enough: the two checks that follow also require the mark's centre
    // to be to the right of the picture's middle and above it.
    EXPECT_FALSE(middle.x >= mark.x && middle.x <= mark.x + mark.width && middle.y >= mark.y &&
                 middle.y <= mark.y + mark.height)
        << "the mark covers the figure";
    EXPECT_GT(mark.Center().x, middle.x);
    EXPECT_GT(mark.Center().y, middle.y);
  }
  EXPECT_TRUE(cloth->items[1]->lockObj->ActiveSelf());
  Tap(cloth->items[1]->GetNode());
  EXPECT_EQ(lily->ClothId(), lily->data.defaultCloth) << "a locked outfit is not worn";

  DataManager::GetModle<Cloth>().data.Find(lily->data.cloth)->SetIsOwn(true);
  // Shows the window again for the same member so that its items take up the ownership just
  // granted; the next tap depends on it.
  cloth->OnShow(lily);
  // Taken after the unlocking and right before the tap, so a difference can come only from wearing
  // the outfit.
  const int scoreBefore = DataManager::GetModle<Staff>().totalScore;
  Tap(cloth->items[1]->GetNode());
  EXPECT_EQ(lily->ClothId(), lily->data.cloth);
  EXPECT_EQ(eng::Prefs::GetString("Staff_Clothfwy_fw1"), lily->data.cloth);
  EXPECT_EQ(cloth->gou->Parent(), cloth->items[1]->GetNode());
  EXPECT_NE(DataManager::GetModle<Staff>().totalScore, scoreBefore) << "the outfit's service counts at once";
  // The detail window is still open underneath and must show the new score without being reopened.
  EXPECT_EQ(d->serveText->GetText(), std::to_string(lily->Score()));
}

}  // namespace

namespace {

TEST_F(StaffWindows, ATaskGoOpensTheListAtItsMember) {
  StartShop();
  // Must come before the call below, which goes straight to the openStaff hook as a task's button
  // would.
  InstallStaffHooks();
  D_Task::Hooks().openStaff("fwy_qj2");
  Seconds(2);
  auto* list = UIManager::GetUI<PanelStaff>();
  ASSERT_NE(list, nullptr);
  // Checked first because at() in the next line throws for a member without a cell.
  ASSERT_TRUE(list->items.count("fwy_qj2")) << "scrolled to the member";
  EXPECT_TRUE(list->items.at("fwy_qj2")->outLine->ActiveSelf()) << "and outlined";
  EXPECT_TRUE(list->targetId.empty()) << "the highlight is not carried to later cells";
  // The fixture's Reset doesn't name the task hooks, so the test puts empty ones back itself.
  D_Task::Hooks() = TaskHooks{};
}

}  // namespace

namespace {

TEST_F(StaffWindows, AMemberWhoJoinsByVideoIsHiredOnlyWhenTheVideoIsWatched) {
  StartShop();
  StaffHindle* rosa = Row("fwy_fw3");
  const int64_t coins = PlayerInfo::Inst().Coin();
  // The failed video has to come first: it leaves her at -1, while a watched one hires her and the
  // level would stay 0 for a later pass.
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "failed");
    // The ads bridge answers, then tells the controller (as MobileAdManager does).
    ScriptMain::Hooks().showRewardAd = [watched](std::function<void(bool)> done) {
      done(watched);
      ScriptMain::Inst->VideoAdDone(watched, false);
    };
    // Opened directly rather than from the home screen, because the end of each pass closes the
    // list as well.
    ASSERT_NE(UIManager::OpenUIWindow<PanelStaff>(), nullptr);
    PanelStaffDescribe* d = OpenDetail("fwy_fw3");
    ASSERT_NE(d, nullptr);
    Tap(d->GetObject("Upgrade"));
    Seconds(0.5);
    // Level 0 is a hire without training; -1 means the failed video granted nothing.
    EXPECT_EQ(rosa->Level(), watched ? 0 : -1);
    EXPECT_EQ(StaffMgr::Inst->staffDic.at("fwy_fw3")->GetNode()->ActiveSelf(), watched);
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins) << "no coins either way";
    // Both windows go, the detail first, so that the second pass starts from the same state as the
    // first.
    UIManager::CloseUIWindow(d, false);
    UIManager::CloseUIWindow(UIManager::GetUI<PanelStaff>(), false);
    run->Step();
  }
}

}  // namespace
