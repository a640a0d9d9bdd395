// The restaurant window in the running game: what it shows at a level, the level-up and what
// follows it, the double press, renaming, and a player who hires the missing waiter and
// raises the restaurant from the home screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TargetFinder.h"
#include "engine/interact/Button.h"
#include "engine/interact/InputField.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/pool/ResPath.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/rooms/Backyard.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/decoration/DecorationComponents.h"
#include "ui/decoration/PanelRenovation.h"
#include "ui/home/RestaurantLevel.h"
#include "ui/menu/MenuComponents.h"
#include "ui/level/LevelComponents.h"
#include "ui/level/LevelCondition.h"
#include "ui/level/PanelRestaurant.h"
#include "ui/shop/ShopHooks.h"
#include "ui/staff/StaffComponents.h"

namespace {

// Drives the restaurant window inside a running game and compares what it shows with the level
// table, the stored level and the home screen. A test calls Start, sets the level or the three
// scores directly in the shared models, and then calls Open, which taps the home screen's level
// button by script. From there it presses buttons, lets game time run and reads the badge, the
// conditions, the tips or the event log. Order matters: a pressed upgrade changes the level at
// once, but the stars follow only when the star-up ends or the window closes.
class LevelWindow : public test::HomeGame {
 protected:
  LevelWindow() {
    RegisterLevelComponents();
    RegisterStaffComponents();  // the screens the Improve buttons open
    RegisterDecorationComponents();
    RegisterMenuComponents();
    RedPointMgr::ResetForTests();
  }
  ~LevelWindow() override {
    // The red points are cleared in the constructor and again here, so that neither an earlier
    // test's state gets in nor this one's gets out.
    RedPointMgr::ResetForTests();
    ShopHooks::ResetForTests();
  }

  static Restaurant& Levels() { return DataManager::GetModle<Restaurant>(); }
  // Writes the totals straight into the models without buying anything. Nothing here asks an open
  // window to redraw, so the tests set scores before they call Open.
  static void SetScores(int facility, int serve, int food) {
    DataManager::GetModle<DecorationPart>().totalScore = facility;
    DataManager::GetModle<Staff>().totalScore = serve;
    DataManager::GetModle<Dish>().totalScore = food;
  }
  // Scores that meet every row of the table.
  static void MaxScores() { SetScores(1 << 28, 1 << 28, 1 << 28); }
  // Scores exactly at a row's demands.
  static void ScoresOf(const RestaurantData& row) { SetScores(row.facilityScore, row.serveScore, row.foodScore); }

  // A script that fails is recorded but does not stop the test, so the result can be null when the
  // window did not open.
  PanelRestaurant* Open() {
    std::string error = RunScript("tap PanelHome/Level\nwait 0.1\n");
    EXPECT_EQ(error, "");
    return UIManager::GetUI<PanelRestaurant>();
  }
  // Returns an empty string on success, otherwise the parse error, the timeout notice or the
  // runner's own message. Callers compare with "" so that a failing test prints the reason.
  std::string RunScript(const std::string& text) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    if (!eng::AutomationScript::Parse(text, "test-script", commands, error)) return error;
    eng::ScriptRunner script(*engine, std::move(commands), "test-script", false);
    // The limit is counted in steps: at 25 steps a second, 25 * 60 gives a script one minute of
    // game time.
    if (!run->StepUntil([&] { return script.Finished(); }, 25 * 60)) return "the script did not finish";
    return script.ExitCode() == 0 ? "" : script.Message();
  }
  static bool Active(PanelRestaurant* w, const std::string& name) { return w->GetObject(name)->ActiveSelf(); }
  static std::string Plain(const std::string& rich) { return eng::TargetFinder::StripTags(rich); }
  // Stars lit on a badge, and the sprite of its first star.
  static int LitStars(const RestaurantLevel& badge) {
    int n = 0;
    for (const auto& s : badge.levelOnIcons) n += s.Get()->ActiveSelf() ? 1 : 0;
    return n;
  }
  static std::string StarSprite(const RestaurantLevel& badge) {
    return badge.levelOnIcons[0].Get()->GetComponent<eng::Image>()->Sprite();
  }
  static std::string StarBackSprite(const RestaurantLevel& badge) {
    // Reads the fifth place, the one the lit stars reach last: it takes an index with index % 5 ==
    // 4 to light it.
    return badge.levelIcons[4].Get()->GetComponent<eng::Image>()->Sprite();
  }
  // No tip layer, no tips or a tip already gone all give an empty string, so a comparison fails
  // cleanly instead of crashing.
  static std::string LastTip() {
    Tips* tips = Tips::Inst();
    if (!tips || tips->Items().empty()) return "";
    TipItem* item = tips->Items().back().Get();
    return item ? item->tipText->GetText() : "";
  }
  // Gives null when the window has no condition of that type. The tests use the result without
  // checking, so they rely on the window holding the types they ask for.
  static LevelCondition* Condition(PanelRestaurant* w, ConditionType type) {
    for (const auto& c : w->conditions)
      if (c.Get() && c.Get()->conditionType == type) return c.Get();
    return nullptr;
  }
  static eng::Node* HomeLevelDot() { return UIManager::GetUI<PanelHome>()->GetObject("RedLevel")->Find("Dot"); }
};

TEST_F(LevelWindow, TheBadgeHasColourIndexOverFivePlusOneAndIndexModFivePlusOneStars) {
  Start();
  PanelRestaurant* w = Open();
  ASSERT_NE(w, nullptr);
  RestaurantLevel& badge = *w->level.Get();
  const int rows = static_cast<int>(Levels().data.size());
  // Ten rows make two full colours of five stars, and they also guarantee that index 7, used on
  // the way down, exists.
  ASSERT_GE(rows, 10) << "the table spans more than one colour";
  // Up through every level, then back down to the first.
  std::vector<int> order;
  for (int i = 0; i < rows; ++i) order.push_back(i);
  // Going down from the top to 7 and then to 0 shows that stars go out again and that the colour
  // changes back, which a climb alone would not prove.
  order.push_back(7);
  order.push_back(0);
  for (int index : order) {
    Levels().SetLevel(index);
    // The redraw is asked for directly, so no press, score or star-up takes part in this test.
    w->ShowUpdate();
    // Index 7, for example, gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3: three lit stars with the sprite
    // level_2 over backs of level_2_bg.
    const std::string g = std::to_string(index / 5 + 1);
    EXPECT_EQ(LitStars(badge), index % 5 + 1) << "level index " << index;
    EXPECT_EQ(StarSprite(badge), "level_" + g) << "level index " << index;
    EXPECT_EQ(StarBackSprite(badge), "level_" + g + "_bg") << "level index " << index;
    EXPECT_EQ(w->levelNameText.Get()->GetText(), Levels().data[static_cast<size_t>(index)].name);
  }
}

TEST_F(LevelWindow, EachScoreShowsAgainstTheNextRowShortInRedMetInGreen) {
  Start();
  const RestaurantData& next = Levels().data[1];
  // With a demand of at least 2, one point less is still above zero, so the bar is tested part
  // full and not empty.
  ASSERT_GT(next.facilityScore, 1);
  // The three scores sit on the three sides of the threshold: facility one below, serve exactly on
  // it, food five above.
  SetScores(next.facilityScore - 1, next.serveScore, next.foodScore + 5);
  PanelRestaurant* w = Open();
  LevelCondition* facility = Condition(w, ConditionType::Facility);
  LevelCondition* food = Condition(w, ConditionType::Food);
  const std::string demand = std::to_string(next.facilityScore);
  EXPECT_EQ(facility->rateText.Get()->GetText(),
            "<color=#dc8163>" + std::to_string(next.facilityScore - 1) + "</color>/" + demand);
  EXPECT_FALSE(facility->IsMeet());
  EXPECT_TRUE(facility->promote.Get()->ActiveSelf());
  EXPECT_FALSE(facility->lightObj.Get()->ActiveSelf());
  EXPECT_LT(facility->slider.Get()->FillAmount(), 1.0f);
  EXPECT_EQ(food->rateText.Get()->GetText(), "<color=#189c53>" + std::to_string(next.foodScore + 5) + "</color>/" +
                                                 std::to_string(next.foodScore));
  EXPECT_TRUE(food->IsMeet());
  EXPECT_TRUE(food->lightObj.Get()->ActiveSelf());
  EXPECT_EQ(food->slider.Get()->FillAmount(), 1.0f);
  EXPECT_FALSE(Active(w, "Upgrade")) << "one score short";
  EXPECT_TRUE(Active(w, "NotYet")) << "its place says what it waits for";
  EXPECT_TRUE(Active(w, "title"));
  // The offline hours come from row 0, the level held now, while the demands checked above come
  // from row 1, the level aimed at.
  EXPECT_EQ(w->offlineText.Get()->GetText(), std::to_string(Levels().data[0].offline) + "h");
  EXPECT_EQ(w->accountText.Get()->GetText(), "5%");

  // 99 of 100, and a demand of nothing (shown full, not 0/0).
  struct Bar {
    int current, target;
    const char* text;
    float fill;
  };
  // 99 and 100 of 100 lie either side of the threshold: 0.99 in red, then exactly 1.0 in green.
  // With a target of 0 the fill must not be a division, so 7 of 0 is also 1.0.
  for (const Bar& b : {Bar{99, 100, "<color=#dc8163>99</color>/100", 0.99f}, Bar{100, 100, "<color=#189c53>100</color>/100", 1.0f},
                       Bar{0, 0, "<color=#189c53>0</color>/0", 1.0f}, Bar{7, 0, "<color=#189c53>7</color>/0", 1.0f}}) {
    EXPECT_EQ(LevelCondition::RateText(b.current, b.target), b.text);
    EXPECT_FLOAT_EQ(LevelCondition::Fill(b.current, b.target), b.fill) << b.current << "/" << b.target;
  }
}

TEST_F(LevelWindow, UpgradeRaisesOneLevelOnceTheSequenceEndsAndOpensTheBackyard) {
  // One file per process: other checkouts on the machine run this test at the same time.
  const auto events =
      std::filesystem::temp_directory_path() / ("i17_level_events_" + std::to_string(::getpid()) + ".jsonl");
  std::filesystem::remove(events);
  std::string error;
  // The log is set before Start and the press, so the upgrade event cannot be sent before there is
  // a file to take it.
  ASSERT_TRUE(SDK_GA_Manager::Inst().SetEventLog(events.string(), error)) << error;
  Start();
  auto* backyard = dynamic_cast<Backyard*>(RoomMgr::Inst->GetRoom(Room::Backyard));
  ASSERT_FALSE(backyard->isUnlock);
  // There must be enough charges already, or the hidden seed button would prove nothing: here only
  // the closed farm can be what keeps it away.
  ASSERT_GE(PlayerInfo::Inst().ResidueSeedTime(), PanelHome::kSeedButtonCharges);
  EXPECT_FALSE(home->GetObject("seed")->ActiveSelf()) << "no call to a farm still closed";
  ScoresOf(Levels().data[1]);  // exactly what level index 1 asks
  PanelRestaurant* w = Open();
  ASSERT_TRUE(Active(w, "Upgrade"));
  EXPECT_FALSE(Active(w, "NotYet"));

  // Two presses before the sequence ends raise one level.
  w->GetButton("Upgrade")->Click();
  run->RunSeconds(0.5);
  w->GetButton("Upgrade")->Click();
  EXPECT_TRUE(w->dissolve.Get()->ActiveSelf()) << "the star-up runs";
  EXPECT_EQ(LitStars(*w->level.Get()), 1) << "the rise shows at the end of the sequence";
  EXPECT_EQ(LitStars(*home->restaurantLevel.Get()), 1);
  // This makes 1.2 s since the first press, past the end of the star-up, which was still running
  // at 0.5 s.
  run->RunSeconds(0.7);
  EXPECT_EQ(Levels().Level(), 1);
  EXPECT_EQ(eng::Prefs::GetInt("Restaurant", -1), 1) << "stored at once";
  EXPECT_FALSE(w->dissolve.Get()->ActiveSelf());
  EXPECT_TRUE(backyard->isUnlock);
  EXPECT_TRUE(home->GetObject("seed")->ActiveSelf()) << "full charges call to the farm now open";
  EXPECT_EQ(LitStars(*home->restaurantLevel.Get()), 2) << "the home screen's badge";
  EXPECT_EQ(LitStars(*w->level.Get()), 2);
  EXPECT_FALSE(Active(w, "Upgrade")) << "the next level asks more";
  EXPECT_EQ(w->levelNameText.Get()->GetText(), Levels().data[1].name);
  // Two more seconds give a rise wrongly queued by the second press time to show itself.
  run->RunSeconds(2);
  EXPECT_EQ(Levels().Level(), 1);

  std::ifstream in(events);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_NE(all.str().find("Upgrade_Restaurant"), std::string::npos) << all.str();
  // The quotes are part of the text searched for, so a 01 inside a longer number does not count.
  EXPECT_NE(all.str().find("\"01\""), std::string::npos) << "the new level index as two digits";
  SDK_GA_Manager::Inst().SetEventLog("", error);
  std::filesystem::remove(events);
}

TEST_F(LevelWindow, PressesRaiseOneLevelPerSequenceAndNeverPastTheTop) {
  Start();
  const int top = static_cast<int>(Levels().data.size()) - 1;
  // Leaves exactly two rises to the top: with ten rows, top is 9 and the test begins at index 7.
  Levels().SetLevel(top - 2);
  MaxScores();
  PanelRestaurant* w = Open();
  ASSERT_TRUE(Active(w, "Upgrade"));
  // A second press while the star-up runs, with the scores for two more levels.
  w->GetButton("Upgrade")->Click();
  run->RunSeconds(0.3);
  w->GetButton("Upgrade")->Click();
  run->RunSeconds(1.2);
  // 1.5 s after the first press the level is one higher, not two, so the second press was dropped
  // and not kept for later.
  EXPECT_EQ(Levels().Level(), top - 1);
  w->GetButton("Upgrade")->Click();
  run->RunSeconds(1.2);
  ASSERT_EQ(Levels().Level(), top);
  // Whatever the button shows, another press (a script, a stale tap) asks the table again.
  w->Btn_Upgrade();
  run->RunSeconds(1.2);
  EXPECT_EQ(Levels().Level(), top);
  EXPECT_FALSE(Active(w, "Upgrade"));
  EXPECT_FALSE(Active(w, "title"));
  EXPECT_TRUE(Active(w, "MaxLevel"));
  EXPECT_FALSE(Active(w, "NotYet"));
  const RestaurantData& row = Levels().data[static_cast<size_t>(top)];
  // The colour tags are stripped because only the numbers matter here: 268435456 against the top
  // row's serve demand.
  EXPECT_EQ(Plain(Condition(w, ConditionType::Serve)->rateText.Get()->GetText()),
            std::to_string(1 << 28) + "/" + std::to_string(row.serveScore))
      << "the conditions show the top row itself";
}

TEST_F(LevelWindow, QuitDuringTheStarUpStillRaisesTheLevelAndTheNextPressWorks) {
  Start();
  MaxScores();
  PanelRestaurant* w = Open();
  w->GetButton("Upgrade")->Click();
  run->RunSeconds(0.3);
  EXPECT_EQ(RunScript("tap PanelRestaurant/Quit\nwait 0.2\n"), "");
  EXPECT_EQ(Levels().Level(), 1) << "the level rises with the window closed";
  // This is about 0.5 s after the press, a moment at which the home badge still shows one star
  // when the window stays open. So it is the close that brings the rise forward.
  EXPECT_EQ(LitStars(*home->restaurantLevel.Get()), 2);

  // The earlier pointer belongs to the window that was closed, so the new window has to be fetched
  // before anything is read from it.
  w = Open();
  EXPECT_FALSE(w->dissolve.Get()->ActiveSelf());
  EXPECT_FALSE(w->IsUpgrading());
  w->GetButton("Upgrade")->Click();
  run->RunSeconds(1.2);
  EXPECT_EQ(Levels().Level(), 2);
}

// The press is the purchase: a game quit or killed during the star-up keeps the level. Whether
// the sequence runs out or the window closes first, the rise shows and is followed up once.
class LevelPurchase : public LevelWindow {
 protected:
  // Buys one level and lets the star-up end in one of two ways, by its own time or by Quit, then
  // makes the same checks for both. The ways must not differ in the level, the store, the home
  // badge, the backyard or the number of events sent.
  void PressThenEnd(bool closeEarly) {
    const auto events = std::filesystem::temp_directory_path() /
                        ("lvl_store_events_" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(events);
    std::string error;
    ASSERT_TRUE(SDK_GA_Manager::Inst().SetEventLog(events.string(), error)) << error;
    Start();
    auto* backyard = dynamic_cast<Backyard*>(RoomMgr::Inst->GetRoom(Room::Backyard));
    ASSERT_FALSE(backyard->isUnlock);
    MaxScores();
    PanelRestaurant* w = Open();
    ASSERT_EQ(Levels().Level(), 0);

    w->GetButton("Upgrade")->Click();
    // No time passes: the store already holds the new level.
    EXPECT_EQ(eng::Prefs::GetInt("Restaurant", -1), 1) << "stored by the press";
    EXPECT_EQ(Levels().Level(), 1);
    EXPECT_TRUE(w->IsUpgrading());
    // Level index 1 means two stars, yet one is lit: between the press and the end of the star-up
    // the model runs ahead of both badges.
    EXPECT_EQ(LitStars(*w->level.Get()), 1) << "the window shows the rise at the end";
    EXPECT_EQ(LitStars(*home->restaurantLevel.Get()), 1);
    // A second press during the star-up, with the scores for every level, stores nothing more.
    w->GetButton("Upgrade")->Click();
    EXPECT_EQ(eng::Prefs::GetInt("Restaurant", -1), 1);

    if (closeEarly) {
      run->RunSeconds(0.3);
      EXPECT_EQ(RunScript("tap PanelRestaurant/Quit\nwait 0.2\n"), "");
      // The window is gone on this path, so w must not be used after it. The checks shared by both
      // paths read the home screen, the store and the backyard instead.
      EXPECT_EQ(UIManager::GetUI<PanelRestaurant>(), nullptr);
    } else {
      run->RunSeconds(1.2);
      EXPECT_FALSE(w->IsUpgrading());
      EXPECT_EQ(LitStars(*w->level.Get()), 2);
    }
    // On the early close this also outlasts the time the star-up would have taken, so a follow-up
    // still running would show as a second rise or a second event.
    run->RunSeconds(2);
    EXPECT_EQ(Levels().Level(), 1) << "raised exactly once";
    EXPECT_EQ(eng::Prefs::GetInt("Restaurant", -1), 1);
    EXPECT_EQ(LitStars(*home->restaurantLevel.Get()), 2);
    EXPECT_TRUE(backyard->isUnlock);

    std::ifstream in(events);
    std::stringstream all;
    all << in.rdbuf();
    const std::string log = all.str();
    size_t sent = 0;
    // Each search starts one character past the last hit, so no event is counted twice, and the
    // loop ends when nothing more is found.
    for (size_t at = log.find("Upgrade_Restaurant"); at != std::string::npos; at = log.find("Upgrade_Restaurant", at + 1))
      ++sent;
    EXPECT_EQ(sent, 1u) << log;
    SDK_GA_Manager::Inst().SetEventLog("", error);
    std::filesystem::remove(events);
  }
};

TEST_F(LevelPurchase, ThePressStoresTheLevelAtOnceAndTheSequenceEndShowsItOnce) { PressThenEnd(false); }

TEST_F(LevelPurchase, ThePressStoresTheLevelAtOnceAndTheCloseShowsItOnce) { PressThenEnd(true); }

TEST_F(LevelWindow, RenamingTakesLettersOfEveryScriptAndRefusesTheRestWithATip) {
  Start();
  PanelRestaurant* w = Open();
  eng::InputField* field = w->inputField.Get();
  std::vector<std::string> heard;
  // Keeps the announced names in order, so the comparison at the end can tell that refused names
  // were not announced.
  PlayerInfo::Inst().NameAction.Add([&](const std::string& name) { heard.push_back(name); });
  const std::string refused = LanguageManager::GetText("sr_ts");

  // Unnamed, the restaurant shows the default name in the player's language; leaving the field
  // as it is stores nothing.
  EXPECT_EQ(field->GetText(), "FortuneKitchen");
  w->InputEnd(field->GetText());
  EXPECT_FALSE(eng::Prefs::HasKey("G_PlayerName"));
  EXPECT_FALSE(PlayerInfo::Inst().HasChosenName());

  struct Case {
    std::string typed;
    std::string kept;  // the name afterwards
    bool tip;
  };
  // The cases run in this order on one player, and a refused name leaves the one before it: "Phở
  // Hà" keeps "QuánPhởHà". Moving or adding a case changes what the later ones expect.
  const Case cases[] = {
      {"QuánPhởHà", "QuánPhởHà", false},
      {"Phở Hà", "QuánPhởHà", true},
      {"Bếp\xF0\x9F\x8D\x9C", "QuánPhởHà", true},
      {"", "", false},
      {"福来食坊", "福来食坊", false},
  };
  for (const Case& c : cases) {
    // The two-second wait at the end of each pass lets its tip go, so an unchanged count means
    // that this name raised none.
    const size_t tipsBefore = Tips::Inst()->Items().size();
    field->SetText(c.typed);
    w->InputEnd(c.typed);
    EXPECT_EQ(PlayerInfo::Inst().PlayerName(), c.kept) << c.typed;
    EXPECT_EQ(field->GetText(), c.kept) << "the field shows the name kept";
    if (c.tip) {
      EXPECT_EQ(LastTip(), refused) << c.typed;
    } else {
      EXPECT_EQ(Tips::Inst()->Items().size(), tipsBefore) << c.typed;
    }
    run->RunSeconds(2);  // the tip goes
  }
  // Five names are typed and three are heard: the two refused ones are missing, while clearing the
  // name is announced like any other change.
  EXPECT_EQ(heard, (std::vector<std::string>{"QuánPhởHà", "", "福来食坊"}));
  // The "?" default tells a key that was never stored apart from a stored name.
  EXPECT_EQ(eng::Prefs::GetString("G_PlayerName", "?"), "福来食坊");
}

TEST_F(LevelWindow, ImproveClosesTheWindowForTheScreenThatRaisesThatScore) {
  Start();
  // Zero scores leave the conditions short, which is what makes each one show its Improve button.
  SetScores(0, 0, 0);
  for (ConditionType type : {ConditionType::Facility, ConditionType::Serve, ConditionType::Food}) {
    // Improve closes the window, so each pass has to open a new one and look up its condition
    // there.
    PanelRestaurant* w = Open();
    ASSERT_NE(w, nullptr);
    LevelCondition* c = Condition(w, type);
    ASSERT_TRUE(c->promote.Get()->ActiveSelf());
    c->promote.Get()->GetComponent<eng::Button>()->Click();
    run->Step();
    EXPECT_EQ(UIManager::GetUI<PanelRestaurant>(), nullptr);
    const std::string target = LevelCondition::PromoteWindow(type);
    // The purchase screens come with their own issues; until one is in the game, nothing opens.
    EXPECT_EQ(UIManager::GetUI(target) != nullptr, ResPath::Entries().count(target) > 0) << target;
    if (type == ConditionType::Facility) {
      if (auto* renovation = UIManager::GetUI<PanelRenovation>()) {
        EXPECT_EQ(renovation->curRoom, Room::OutDoor) << "on the door front's decorations";
      }
    }
    // Whatever Improve opened is closed again, so that the next pass can tap the level button on
    // the home screen.
    if (UIWindowBase* opened = UIManager::GetUI(target)) UIManager::CloseUIWindow(opened, true);
  }
}

// A new player one hire short of the second star hires the first waiter in the staff window:
// the home screen's level dot lights; the player opens the restaurant window from it and
// raises the level.
TEST_F(LevelWindow, HiringTheMissingWaiterThenTappingLevelAndUpgradeRaisesTheRestaurant) {
  Start();
  const RestaurantData& next = Levels().data[1];
  // These scores are read from the new game and not set by the test. A change to the starting data
  // that leaves more than the serve score short stops the test here.
  ASSERT_GE(DataManager::GetModle<DecorationPart>().totalScore, next.facilityScore);
  ASSERT_GE(DataManager::GetModle<Dish>().totalScore, next.foodScore);
  ASSERT_LT(DataManager::GetModle<Staff>().totalScore, next.serveScore) << "one hire short";
  StaffHindle* waiter = DataManager::GetModle<Staff>().data.Find("fwy_fw1");
  ASSERT_NE(waiter, nullptr);
  // Pays in the waiter's price, so coins are not what holds the hire back.
  PlayerInfo::Inst().CoinDeal(waiter->Price(), Currency::Coin);
  EXPECT_EQ(RunScript("wait 1.1\n"), "");
  EXPECT_FALSE(HomeLevelDot()->ActiveSelf());

  // Both staff windows are quit at the end, which leaves the home screen in front for the dot
  // check and for the next script's tap.
  EXPECT_EQ(RunScript("tap PanelHome/Staff\nwait 0.5\ntap PanelStaff/fwy_fw1\nwait 0.5\n"
                      "tap PanelStaffDescribe/Upgrade\nwait 0.3\ntap PanelStaffDescribe/Quit\nwait 0.3\n"
                      "tap PanelStaff/Quit\nwait 0.3\n"),
            "");
  ASSERT_TRUE(waiter->IsUnlock()) << "hired in the staff window";
  EXPECT_TRUE(HomeLevelDot()->ActiveSelf()) << "lit by the hire";

  // The expect commands run inside the script, so a miss comes back as the returned message. The
  // wait of 1.3 s outlasts the star-up, after which the window must name row 1.
  EXPECT_EQ(RunScript("tap PanelHome/Level\nwait 0.3\nexpect-active PanelRestaurant/Upgrade\n"
                      "tap PanelRestaurant/Upgrade\nwait 1.3\nexpect-text PanelRestaurant/LevelName " +
                      next.name + "\ntap PanelRestaurant/Quit\nwait 0.3\n"),
            "");
  EXPECT_EQ(Levels().Level(), 1);
  EXPECT_EQ(LitStars(*home->restaurantLevel.Get()), 2);
  EXPECT_FALSE(HomeLevelDot()->ActiveSelf()) << "nothing more to raise";
  EXPECT_TRUE(dynamic_cast<Backyard*>(RoomMgr::Inst->GetRoom(Room::Backyard))->isUnlock);
  EXPECT_EQ(UIManager::GetUI<PanelRestaurant>(), nullptr) << "closed by Quit";
}

}  // namespace
