/*
 * Drives the home screen inside the whole running game and checks what the player reads and can
 * tap. Most tests call Start() to get past the launch bar, change the profile, the restaurant
 * level or a hook, run game time on, then read the labels and nodes through the fixture's helpers.
 * The fake wall clock moves with the frames, so countdowns of minutes pass without real waiting.
 * Taps go through the event system where the hit itself matters, and Click() calls the button
 * directly where only its effect does. Levels are stored from zero, so SetLevel(2) means the
 * restaurant's level number 3.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/models/Cloth.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/store/SPrefs.h"
#include "engine/base/Log.h"
#include "engine/interact/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "sim/rooms/BaseRoom.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/GainItem.h"
#include "ui/home/OnlineAwardView.h"
#include "ui/home/RestaurantLevel.h"

namespace {

using test::HomeGame;

// The text of the newest floating tip, "" when none shows.
std::string LastTip() {
  // New tips are appended, so the last item is the newest. The entry is a reference that may have
  // outlived its item, hence the null check before the text is read.
  Tips* tips = Tips::Inst();
  if (!tips || tips->Items().empty()) return "";
  TipItem* item = tips->Items().back().Get();
  return item && item->tipText ? item->tipText->GetText() : "";
}

// Taps a node as a finger would: down and up at its centre, through the event system.
void Tap(eng::Engine& engine, eng::HeadlessRunner& run, eng::Node* node) {
  // The event system takes canvas coordinates while WorldRect gives world ones, so the centre is
  // converted first. Whatever lies on top at that point gets the press, so a covered node fails
  // its test here where Click() would pass.
  const eng::Vec2 p = eng::EventSystem::WorldToCanvas(node->WorldRect().Center());
  eng::EventSystem::Of(engine).OnPointerDown(0, p.x, p.y);
  // A frame passes between down and up, and another after it, so the press is processed as a
  // gesture spread over time and its result is in place when Tap returns.
  run.Step();
  eng::EventSystem::Of(engine).OnPointerUp(0, p.x, p.y);
  run.Step();
}

TEST_F(HomeGame, OpensOverTheDiningHallWithBothBalances) {
  Start();
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::HouseIn);
  EXPECT_EQ(TextOf("coinText"), "2K");
  EXPECT_EQ(TextOf("moneyText"), "100");
  // The profile opens with 2000 coins, so adding 1234567 - 2000 brings the balance to exactly
  // 1234567, which reads 1.23M. The labels are read without stepping a frame: they must follow the
  // deal at once.
  PlayerInfo::Inst().CoinDeal(1234567 - 2000, Currency::Coin);
  PlayerInfo::Inst().CoinDeal(-40, Currency::Money);
  EXPECT_EQ(TextOf("coinText"), "1.23M");
  EXPECT_EQ(TextOf("moneyText"), "60");
}

// Builds the game by hand instead of calling Start(), which returns only once the restaurant is
// running and the launch window's frames are already past.
TEST_F(HomeGame, IsNotDrawnUnderTheLaunchWindowAndShowsTheFrameItGoes) {
  engine = std::make_unique<eng::Engine>();
  InstallHomeHooks();
  eng::Template::Instantiate(engine->GetScene(), "GameScene");
  run = std::make_unique<eng::HeadlessRunner>(*engine, 0.04);
  run->Step(3);
  home = UIManager::GetUI<PanelHome>();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(UIManager::GetUI("PanelLaunch"), nullptr);
  auto* cover = home->GetComponent<eng::CanvasGroup>();
  EXPECT_FLOAT_EQ(cover->Alpha(), 0.0f);
  EXPECT_TRUE(cover->PrepareWhileHidden()) << "its art is made while the launch bar runs";
  // Stepped frame by frame: the frame that ends the launch bar already shows the home screen.
  while (UIManager::GetUI("PanelLaunch")) {
    // Checked before each step, so the loop leaves on the very first frame without the launch
    // window. The checks after it therefore look at that same frame, with no extra step in which a
    // late reveal could hide.
    EXPECT_FLOAT_EQ(cover->Alpha(), 0.0f);
    run->Step();
  }
  EXPECT_FLOAT_EQ(cover->Alpha(), 1.0f);
  EXPECT_FALSE(cover->PrepareWhileHidden());
  EXPECT_TRUE(ScriptMain::isUpdate);
}

// The selector's state shows in three places that must agree: the frame's width (190 closed, 535
// open), the arrow's mirrored x scale, and which area entries are active.
TEST_F(HomeGame, SelectorOpensOnTheOtherAreasAndClosesOnEveryRoomChange) {
  Start();
  eng::Node* frame = Child("Select");
  EXPECT_FLOAT_EQ(frame->SizeDelta().x, 190.0f);
  EXPECT_FLOAT_EQ(Child("SelectButton")->LocalScale().x, 1.0f);

  Tap(*engine, *run, frame);
  EXPECT_TRUE(home->m_IsOpenSelect);
  EXPECT_FLOAT_EQ(frame->SizeDelta().x, 535.0f);
  EXPECT_FLOAT_EQ(frame->SizeDelta().y, 150.0f) << "the height is kept";
  EXPECT_FLOAT_EQ(Child("SelectButton")->LocalScale().x, -1.0f);
  // Only active entries are gathered, in the order of home->scene. The dining hall, the current
  // room, is missing because the open selector offers just the areas one can go to.
  std::vector<std::string> shown;
  for (const eng::NodeRef& entry : home->scene)
    if (entry->ActiveSelf()) shown.push_back(entry->Name());
  EXPECT_EQ(shown, (std::vector<std::string>{"menkou", "chufang", "houyuan"}));
  EXPECT_EQ(TextOf("SelectText"), LanguageManager::GetText("m_datang"));
  EXPECT_EQ(home->GetImage("SelectIcon")->Sprite(), "datang");

  // Choosing the kitchen in the open selector switches rooms, which closes it.
  Tap(*engine, *run, Child("chufang"));
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::kitchen);
  EXPECT_FALSE(home->m_IsOpenSelect);
  EXPECT_FLOAT_EQ(frame->SizeDelta().x, 190.0f);
  for (const eng::NodeRef& entry : home->scene) EXPECT_FALSE(entry->ActiveSelf()) << entry->Name();
  EXPECT_EQ(TextOf("SelectText"), LanguageManager::GetText("m_chufang"));
  EXPECT_NE(TextOf("SelectText"), "");
  EXPECT_EQ(home->GetImage("SelectIcon")->Sprite(), "chufang");

  // A room change from elsewhere (the rooms' own buttons) closes an open selector too.
  home->ToggleSelect();
  RoomMgr::Inst->OpenRoom(Room::Backyard);
  EXPECT_FALSE(home->m_IsOpenSelect);
  EXPECT_EQ(home->m_SelectStr, "houyuan");
}

// Timeline: the first gain at 0 s, the second at 2 s. At 4.8 s the label still shows, although 3 s
// after the first gain have long passed, and at 5.2 s, 3.2 s after the second, it is gone.
TEST_F(HomeGame, AGainShowsItsShortAmountAndHidesThreeSecondsAfterTheLastOne) {
  Start();
  EXPECT_FALSE(Shown("coinGain"));
  PlayerInfo::Inst().CoinDeal(500, Currency::Coin);
  EXPECT_TRUE(Shown("coinGain"));
  EXPECT_EQ(TextOf("coinGain"), "+500");
  Seconds(2);
  PlayerInfo::Inst().CoinDeal(3224, Currency::Coin);
  EXPECT_EQ(TextOf("coinGain"), "+3.22K") << "short, as the balance and the reward windows write it";
  Seconds(2.8);
  EXPECT_TRUE(Shown("coinGain")) << "the second gain restarted the 3 s";
  EXPECT_FALSE(Shown("moneyGain")) << "each currency has its own";
  Seconds(0.4);
  EXPECT_FALSE(Shown("coinGain"));
}

TEST_F(HomeGame, GainColourFollowsTheCoinBoostForEitherCurrency) {
  Start();
  struct Case {
    int boost;
    Currency currency;
    eng::Color colour;
  };
  for (Case c :
       {Case{0, Currency::Coin, {1, 0.98f, 0.87f, 1}}, Case{0, Currency::Money, {1, 0.98f, 0.87f, 1}},
        Case{60, Currency::Coin, {1, 1, 0, 1}}, Case{60, Currency::Money, {1, 1, 0, 1}}}) {
    // Set before the deal, because the gain label is coloured as the deal arrives and read
    // straight after. The money rows show that the coin boost colours food tickets too.
    PlayerInfo::Inst().SetGainCoinTime(c.boost);
    PlayerInfo::Inst().CoinDeal(5, c.currency);
    const eng::Color got = home->GetText(c.currency == Currency::Coin ? "coinGain" : "moneyGain")->GetColor();
    EXPECT_FLOAT_EQ(got.r, c.colour.r);
    EXPECT_FLOAT_EQ(got.g, c.colour.g) << "boost " << c.boost;
    EXPECT_FLOAT_EQ(got.b, c.colour.b) << "boost " << c.boost;
  }
}

// A privilege of type 1 lasts 30 minutes from its stored start, so one begun 29 min 30 s ago has
// 00:30 left. While it runs the bottom bar sits at y 0, and when it ends the bar returns to its
// resting height, the label to VIP and the type to 0.
TEST_F(HomeGame, PrivilegeCountsDownItsLastSecondsThenEnds) {
  Start();
  const eng::Vec2 rest = home->bottom->AnchoredPosition();
  ASSERT_NE(rest.y, 0.0f) << "the bar normally leaves room for the bottom banner";
  PlayerInfo::Inst().SetVipPrivilegeType(1);
  PlayerInfo::Inst().SetVipPrivilegeTime(eng::DateTime::Now() - eng::TimeSpan(0, 29, 30));
  home->InitPrivilege();
  EXPECT_EQ(TextOf("VipLabel"), "00:30");
  EXPECT_FLOAT_EQ(home->bottom->AnchoredPosition().y, 0.0f);
  Seconds(10);
  EXPECT_EQ(TextOf("VipLabel"), "00:20");
  // Half a second more than the 20 s left, so the end has surely been handled whichever frame the
  // last second falls on.
  Seconds(20.5);
  EXPECT_EQ(TextOf("VipLabel"), "VIP");
  EXPECT_FLOAT_EQ(home->bottom->AnchoredPosition().y, rest.y);
  EXPECT_EQ(PlayerInfo::Inst().VipPrivilegeType(), 0);
  // Drops the profile held in memory, so the type read next comes from the store and not from the
  // object just changed.
  PlayerInfo::ResetForTests();
  EXPECT_EQ(PlayerInfo::Inst().VipPrivilegeType(), 0) << "the end is persisted";
}

TEST_F(HomeGame, APrivilegeThatIsOverOrOfAnotherKindShowsNoCountdown) {
  Start();
  const eng::Vec2 rest = home->bottom->AnchoredPosition();
  struct Case {
    int type;
    int minutesAgo;
  };
  // Each row breaks one condition: the right type but a minute past its 30, no privilege at all,
  // and another type that is still within the time.
  for (Case c : {Case{1, 31}, Case{0, 5}, Case{2, 5}}) {
    PlayerInfo::Inst().SetVipPrivilegeType(c.type);
    PlayerInfo::Inst().SetVipPrivilegeTime(eng::DateTime::Now().AddMinutes(-c.minutesAgo));
    home->InitPrivilege();
    Seconds(1);
    EXPECT_EQ(TextOf("VipLabel"), "VIP") << c.type << " " << c.minutesAgo;
    EXPECT_FLOAT_EQ(home->bottom->AnchoredPosition().y, rest.y);
  }
}

TEST_F(HomeGame, SeedButtonShowsExactlyWhileTheChargesAreFullOnceTheFarmOpens) {
  Start();
  PlayerInfo& player = PlayerInfo::Inst();
  EXPECT_EQ(player.ResidueSeedTime(), 20);
  EXPECT_FALSE(Shown("seed")) << "the farm opens at level 2";
  DataManager::GetModle<Restaurant>().SetLevel(1);
  // The charges are already at 20, so they go down to 19 first. That makes the return to 20 a real
  // change for the button to react to now that the level is high enough.
  player.SetResidueSeedTime(19);
  player.SetResidueSeedTime(20);
  EXPECT_TRUE(Shown("seed"));
  player.SetResidueSeedTime(19);
  EXPECT_FALSE(Shown("seed"));
  player.SetResidueSeedTime(20);
  EXPECT_TRUE(Shown("seed"));
  Tap(*engine, *run, Child("seed"));
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::Backyard);
}

TEST_F(HomeGame, GodOfWealthPreviewAtLevelThree) {
  for (auto [n, reward] : {std::pair{1, 42}, {10, 150}, {11, 90}})
    EXPECT_EQ(PanelHome::CaishenReward(n, 3), reward) << "n = " << n;
  Start();
  DataManager::GetModle<Restaurant>().SetLevel(2);  // the row of level number 3
  ASSERT_EQ(DataManager::GetModle<Restaurant>().curLevel().level, 3);
  // Nine collections done makes the next one the tenth, which at level 3 pays 150 according to the
  // table above. A preview of the last collection made would show a different amount.
  PlayerInfo::Inst().SetCaishenCollectTimes(9);
  home->UpdateCaishen();
  EXPECT_EQ(home->caishenCount->GetText(), "x150") << "the preview is of the next collection";
}

TEST_F(HomeGame, VisitorButtonsLineUpWithTheNewestNearestTheEdge) {
  Start();
  // Empty charges keep the seed button out of the row, so the positions below depend on the
  // visitor buttons alone.
  PlayerInfo::Inst().SetResidueSeedTime(0);
  home->ShowButton(PanelHome::RoomBtn::caishen);
  home->ShowButton(PanelHome::RoomBtn::thief);
  EXPECT_TRUE(Shown("caishen"));
  // The row is anchored at its right end: x 0 is the place at the edge and older buttons lie at
  // smaller x. Closing one moves the others back towards 0.
  EXPECT_GT(Child("thief")->AnchoredPosition().x, Child("caishen")->AnchoredPosition().x);
  home->CloseButton(PanelHome::RoomBtn::caishen);
  EXPECT_FALSE(Shown("caishen"));
  EXPECT_FLOAT_EQ(Child("thief")->AnchoredPosition().x, 0.0f) << "the rest close up";
  // The special-customer bell takes the place at the edge while it shows.
  home->SetCustomerState(CustomerState::Showing);
  const eng::Rect bell = Child("Customer")->WorldRect(), thief = Child("thief")->WorldRect();
  EXPECT_LE(thief.Max().x, bell.Min().x);
  home->SetCustomerState(CustomerState::Cooling);
  EXPECT_FLOAT_EQ(Child("thief")->AnchoredPosition().x, 0.0f);
  // Leaves for another room first, so that arriving in the backyard can only come from the tap.
  RoomMgr::Inst->OpenRoom(Room::OutDoor);
  Tap(*engine, *run, Child("thief"));
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::Backyard);
}

TEST_F(HomeGame, ButtonsTipInsteadOfOpeningWhenThereIsNothingToOpen) {
  Start();
  ASSERT_EQ(DataManager::GetModle<Restaurant>().Level(), 0);
  home->GetButton("Achievement")->Click();
  EXPECT_EQ(LastTip(), LanguageManager::GetText("dpdjts1"));
  EXPECT_NE(LastTip(), "");
  EXPECT_EQ(UIManager::GetUI("PanelAchievement"), nullptr);

  PanelHome::Hooks().hasCurrentTask = [] { return false; };
  home->GetButton("Task")->Click();
  EXPECT_EQ(LastTip(), LanguageManager::GetText("rw_wc"));

  // A window of a later version (the settings, taken out of the path table for this): one
  // line, nothing opened, nothing hidden.
  std::string table;
  // Rebuilds the path table as one name, tab, path line per window, leaving out PanelSetting, so
  // that opening the settings finds no path.
  for (const auto& [name, path] : ResPath::Entries())
    if (name != "PanelSetting") table += name + "\t" + path + "\n";
  ResPath::ResetForTests();
  ResPath::LoadPath(table);
  // Capture starts after the table is reloaded and just before the click, so the single entry
  // counted is the click's own.
  eng::LogCapture log;
  home->GetButton("Setting")->Click();
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "PanelSetting"));
  EXPECT_EQ(UIManager::ShowUICount(), 1);
  for (const char* sideGame : {"Farm", "Rope", "Game1", "Game2"})
    EXPECT_FALSE(Shown(sideGame)) << sideGame << ": nothing to open, so no button";
  home->GetButton("Farm")->Click();
  EXPECT_TRUE(UIManager::UIManagerGo()->ActiveSelf()) << "no scene to go to: the UI stays";
}

TEST_F(HomeGame, SideGameButtonsHideTheUiAndLoadTheirScene) {
  Start();
  std::vector<std::string> loaded;
  // Six scenes in the build: three are counted as side games (N = 6 - 3).
  PanelHome::Hooks().buildScenes = [] {
    return std::vector<std::string>{"Main", "Darts", "Maze", "Rope3", "Loading", "PlayScene"};
  };
  PanelHome::Hooks().loadSceneAdditive = [&loaded](const std::string& s) { loaded.push_back(s); };
  home->ShowSideGameButtons();
  EXPECT_TRUE(Shown("Rope"));
  EXPECT_TRUE(Shown("Farm"));
  EXPECT_FALSE(Shown("Game1")) << "no portal address is set";
  struct Case {
    int levelnumber;
    std::vector<std::string> allowed;
  };
  // Levels 2 and 3 lead to one fixed scene each. From the rows at 4 and 40 either of two scenes is
  // accepted, so the check is for membership and not for one name.
  for (const Case& c :
       std::vector<Case>{{2, {"Maze"}}, {3, {"Rope3"}}, {4, {"Darts", "Maze"}}, {40, {"Darts", "Maze"}}}) {
    eng::Prefs::SetInt("levelnumber", c.levelnumber);
    // The previous click hid the UI root, so it is shown again. Otherwise the check that this
    // click hides it would pass without the click doing anything.
    UIManager::UIManagerGo()->SetActive(true);
    loaded.clear();
    home->GetButton("Rope")->Click();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), loaded[0]), c.allowed.end())
        << "levelnumber " << c.levelnumber << " loaded " << loaded[0];
    EXPECT_FALSE(UIManager::UIManagerGo()->ActiveSelf()) << "the UI root is hidden for the side game";
  }
  UIManager::UIManagerGo()->SetActive(true);
  loaded.clear();
  home->GetButton("Farm")->Click();
  EXPECT_EQ(loaded, std::vector<std::string>{"PlayScene"});
  UIManager::UIManagerGo()->SetActive(true);
}

TEST_F(HomeGame, StarBadgeDrawsColourAndStarsOfTheLevel) {
  Start();
  RestaurantLevel* badge = home->restaurantLevel.Get();
  struct Case {
    int level;
    const char* sprite;
    int stars;
  };
  // Five stars fill a colour, counting levels from zero: level 7 is 7 / 5 = 1, the second colour,
  // with 7 % 5 + 1 = 3 stars. Level 4 is the last of the first colour and level 10 the first of
  // the third.
  for (Case c :
       {Case{7, "level_2", 3}, Case{4, "level_1", 5}, Case{10, "level_3", 1}, Case{0, "level_1", 1}}) {
    badge->ShowLevel(c.level);
    int lit = 0;
    for (const eng::NodeRef& star : badge->levelOnIcons) {
      if (star->ActiveSelf()) ++lit;
      // Checked on unlit stars as well, since the whole row takes the level's colour.
      EXPECT_EQ(star->GetComponent<eng::Image>()->Sprite(), c.sprite) << "level " << c.level;
    }
    EXPECT_EQ(lit, c.stars) << "level " << c.level;
    EXPECT_EQ(badge->levelIcons[0]->GetComponent<eng::Image>()->Sprite(), std::string(c.sprite) + "_bg");
  }
}

TEST_F(HomeGame, CoinBoostCountsDownOnTheBadgeAndReturnsToIdle) {
  // Paused a moment ago with 10 s of boost left (start-up takes the time away off it).
  SPrefs::SetDateTime(ScriptMain::outTimeIndex, eng::DateTime::Now());
  PlayerInfo::Inst().SetGainCoinTime(10);
  Start();
  GainItem* badge = home->coinGainItem.Get();
  ASSERT_TRUE(badge->IsGaining()) << "a boost with time left is shown from the start";
  EXPECT_FALSE(badge->redPoint->ActiveSelf());
  EXPECT_TRUE(badge->light->ActiveSelf());
  // Read after start-up rather than assumed to be 10, because the boost may already have counted
  // down while the launch bar ran.
  const int left = PlayerInfo::Inst().GainCoinTime();
  ASSERT_GT(left, 0);
  Seconds(left + 0.5);
  EXPECT_EQ(PlayerInfo::Inst().GainCoinTime(), 0);
  EXPECT_FALSE(badge->IsGaining());
  EXPECT_EQ(badge->timeText->GetText(), LanguageManager::GetText("m_gain_coin"));
  EXPECT_FALSE(badge->redPoint->ActiveSelf()) << "an idle boost has nothing to collect: no red dot";
  EXPECT_FALSE(home->speedGainItem->IsGaining());
}

// A stand-in for the online gift chain.
class FakeAward : public OnlineAwardView {
 public:
  // -1 stands for a chain not begun today. UpdateAward is expected to begin it by calling
  // SetAward(0), which puts the first gift 90 s ahead.
  int award = -1;
  bool all = false;
  eng::DateTime target;
  int Award() const override { return award; }
  void SetAward(int index) override {
    award = index;
    target = eng::DateTime::Now().AddSeconds(90);
  }
  bool IsGetAll() const override { return all; }
  // Turns negative once the target has passed, which is how the button learns that the gift is
  // ready.
  eng::TimeSpan GetAwardTimeSpan() const override { return target - eng::DateTime::Now(); }
  void SetTargetAwardTime(eng::DateTime t) override { target = t; }
};

TEST_F(HomeGame, GiftButtonCountsDownToTheNextGiftThenShowsItReady) {
  Start();
  EXPECT_FALSE(Shown("Award")) << "no gift chain in the game: no button";
  FakeAward award;
  PanelHome::Hooks().onlineAward = [&award] { return &award; };
  home->UpdateAward();
  EXPECT_TRUE(Shown("Award"));
  EXPECT_EQ(award.award, 0) << "today's chain starts";
  // 30 of the 90 s leave 01:00. The 61 s further down make 91 in all, one second past the target,
  // so the countdown gives way to the ready look.
  Seconds(30);
  EXPECT_EQ(TextOf("AwardTime"), "01:00");
  EXPECT_FALSE(Shown("AwardRed"));
  Seconds(61);
  EXPECT_FALSE(Shown("AwardTime"));
  EXPECT_TRUE(Shown("AwardGet"));
  EXPECT_TRUE(Shown("AwardRed"));
  award.all = true;
  home->UpdateAward();
  EXPECT_FALSE(Shown("Award"));
}

TEST_F(HomeGame, SpecialCustomersRunOutThenWaitForALevelAboveTwo) {
  // Set before Start() so that the home screen finds an event in progress when it opens. The 4 s
  // run later outlast these 3.
  PlayerInfo::Inst().SetCustomerTime(3);
  Start();
  // The launch bar took its seconds; the event counted on from where it was at start.
  EXPECT_EQ(home->m_CustomerState, CustomerState::Running);
  EXPECT_TRUE(Shown("Customer"));
  EXPECT_EQ(home->GetImage("CustomerIcon")->Sprite(), "headicon_102");
  Seconds(4);
  EXPECT_EQ(PlayerInfo::Inst().CustomerTime(), 0);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Running) << "level 1: the next state waits";
  // Level number 3, the first above two. The finished event was held back until now, and 1.5 s
  // give the screen time to notice and move on to cooling.
  DataManager::GetModle<Restaurant>().SetLevel(2);
  Seconds(1.5);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Cooling);
  EXPECT_FALSE(Shown("Customer"));
  Seconds(180);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Showing);
  EXPECT_TRUE(Shown("CustomerBell"));
  EXPECT_EQ(home->GetImage("CustomerIcon")->Sprite(), "headicon_101");

  Tap(*engine, *run, Child("Customer"));
  EXPECT_EQ(home->m_CustomersType, CustomersType::Solitic) << "the first visit of a run is the critic";
  // Long enough to show that no timer takes the visitor away once tapped.
  Seconds(120);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Showing)
      << "a tapped visitor stays until the window decides";
}

TEST_F(HomeGame, ChefFigureComesEveryTenMinutesForFive) {
  Start();
  eng::Node* chef = home->chefObj.Get();
  ASSERT_NE(chef, nullptr) << "the kitchen handed its chef figure over";
  ASSERT_NE(home->chefTimeText.Get(), nullptr);
  chef->SetActive(false);
  // Start-up has already run this timer for a while. Zeroing it, with the figure hidden, makes the
  // ten minutes count from here: still hidden at 599 s, out by 601 s.
  home->chefTimer = 0;
  Seconds(599);
  EXPECT_FALSE(chef->ActiveSelf());
  Seconds(2);
  EXPECT_TRUE(chef->ActiveSelf());
  EXPECT_FALSE(home->hasClickChef);
  // The figure has been out for a second or so of its five minutes, so only the minutes are
  // compared and the exact second is left free.
  EXPECT_EQ(home->chefTimeText->GetText().substr(0, 3), "04:");
  EXPECT_TRUE(RoomMgr::Inst->GetRoom(Room::kitchen)->HasMoyu()) << "the kitchen points at the figure";
  Seconds(5 * 60 + 0.5);
  EXPECT_FALSE(chef->ActiveSelf());
}

TEST_F(HomeGame, ClosingStopsFollowingTheBalances) {
  Start();
  // The same home pointer is read after closing and again after reopening, so the window has to be
  // kept and reused, not destroyed. While closed it misses both the deal and the room change, and
  // on opening it must catch up from the current balance.
  UIManager::CloseUIWindow(home, true);
  PlayerInfo::Inst().CoinDeal(1000, Currency::Coin);
  RoomMgr::Inst->OpenRoom(Room::kitchen);
  EXPECT_EQ(TextOf("coinText"), "2K");
  EXPECT_EQ(home->m_SelectStr, "datang");
  UIManager::OpenUIWindow<PanelHome>();
  EXPECT_EQ(TextOf("coinText"), "3K");
}

TEST_F(HomeGame, SignInPreviewShowsTomorrowsReward) {
  Start();
  struct Case {
    std::string type;
    int num;
    std::string icon;
    std::string text;
  };
  const StaffHindle* staff = *DataManager::GetModle<Staff>().data.begin();
  const ClothHindle* cloth = nullptr;
  // rfind with position 0 matches only at the start of the id, so this keeps clothes whose id
  // begins with "cloth". The loop runs on, leaving the last such entry.
  for (const ClothHindle* c : DataManager::GetModle<Cloth>().data)
    if (c->data.id.rfind("cloth", 0) == 0) cloth = c;
  ASSERT_NE(cloth, nullptr);
  const StaffHindle* wearer = DataManager::GetModle<Staff>().data.Find(cloth->data.staffId);
  ASSERT_NE(wearer, nullptr);
  // Currencies show a shortened amount, while clothes and staff show a name. For clothes it is the
  // name of the staff member who wears them, not of the garment, which is why the wearer is looked
  // up first.
  for (const Case& c : std::vector<Case>{{"硬币", 25000, "coin", "x25K"},
                                         {"粮票", 10, "money1", "x10"},
                                         {cloth->data.id, 1, cloth->data.icon, wearer->data.name},
                                         {staff->data.id, 1, staff->data.icon, staff->data.name}}) {
    PanelHome::SignInLook look = PanelHome::LookOfSignIn(c.type, c.num);
    EXPECT_EQ(look.icon, c.icon) << c.type;
    EXPECT_EQ(look.text, c.text) << c.type;
  }
  // Today's sign-in is still open, so the button previews the second day: food tickets.
  EXPECT_EQ(home->signIcon->Sprite(), "money1");
  EXPECT_EQ(home->signCount->GetText(), "x10");
}

}  // namespace
