// The dish screens in the running game, reached by a player's taps from the home screen: the
// menu and its tabs, the dish window and its upgrade button (tapped and held), the recipe
// shop and its refreshes, and the unlock window a table opens for a dish not owned.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/widgets/Image.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/guests/OrderMgr.h"
#include "sim/tables/Table.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/ui/menu/MenuFixture.h"
#include "ui/menu/DishItem.h"
#include "ui/menu/DishLook.h"
#include "ui/menu/MenuToggle.h"
#include "ui/menu/PanelDish.h"
#include "ui/menu/PanelDishInfo.h"
#include "ui/menu/PanelDishLock.h"
#include "ui/menu/PanelDishUnlock.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelShop.h"
#include "ui/menu/ShopItem.h"

namespace {

using test::MenuGame;

// Each helper goes through the bot's taps, so a window that a player could not reach from the home
// screen fails the test even when the window itself works.
class MenuScreens : public MenuGame {
 protected:
  // Uses EXPECT, since a fatal gtest assertion cannot stand in a function that returns a value.
  // The result may therefore be null and the caller has to check it.
  PanelMenu* OpenMenu() {
    Tap("PanelHome/Menu");
    PanelMenu* menu = UIManager::GetUI<PanelMenu>();
    EXPECT_NE(menu, nullptr) << "the home screen's Menu button opens the menu";
    return menu;
  }
  // Taps the menu row that shows `dish` (the rows are recycled, so it is found by its dish).
  void TapRow(PanelMenu* menu, const DishHindle* dish) {
    // Looks only at the rows that have a cell now. A dish further down the list ends in the FAIL
    // below unless the test scrolls to it first and runs a step.
    for (const auto& [index, cell] : menu->loopScroll->Cells()) {
      DishItem* item = cell->GetComponent<DishItem>();
      if (item && item->data == dish) {
        // A recycled cell has no path that belongs to one dish, so the tap is aimed at the row's
        // centre, given to the bot as an "x,y" point in canvas coordinates.
        const eng::Vec2 p = eng::EventSystem::WorldToCanvas(cell->WorldRect().Center());
        ASSERT_TRUE(bot->Tap(std::to_string(p.x) + "," + std::to_string(p.y))) << bot->LastError();
        return;
      }
    }
    FAIL() << "no row shows " << dish->data.id;
  }
  // A failed assertion in TapRow leaves only TapRow, so this still goes on to GetUI. Callers must
  // assert that the result is not null before using it.
  PanelDish* OpenDish(const std::string& id) {
    PanelMenu* menu = OpenMenu();
    if (!menu) return nullptr;
    TapRow(menu, &DishOf(id));
    return UIManager::GetUI<PanelDish>();
  }
  // Reads the ids from the item widgets and not from PlayerInfo, so comparing the two shows
  // whether the screen matches the stored offer. A slot without a dish gives "", which keeps the
  // count and the positions of the others.
  std::vector<std::string> OfferShown(PanelShop* shop) {
    std::vector<std::string> ids;
    for (const eng::Weak<ShopItem>& item : shop->items)
      ids.push_back(item && item->data ? item->data->data.id : "");
    return ids;
  }
  // The expected texts come from the formatter in DishLook, so the tests check which number a
  // label shows and not how it is written.
  static std::string Amount(int64_t v) { return DishLook::Amount(v); }
};

// A player who picked Chinese reads the English table folder: a recipe's cuisine is the menu
// tab's Chinese text, not the English table's words.
TEST_F(MenuScreens, ARecipesCuisineReadsInThePlayersLanguage) {
  // Set before StartGame so that the game starts with this pick. The assertion after the start
  // proves it took effect before any cuisine is compared.
  eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, 0);
  StartGame();
  ASSERT_EQ(LanguageManager::sLanguage(), Language::Chinese);
  struct Case {
    const char* dish;
    const char* cuisine;
  } cases[] = {{"c_hgr", "川菜"}, {"h_dfg", "徽菜"}, {"js_smt", "酒水"}};
  for (const Case& c : cases) {
    // Opened directly and not by taps. The window of the previous dish is not closed between
    // rounds, so the text has to follow the dish given to each call.
    PanelDishInfo* info = PanelDishInfo::Show(&DishOf(c.dish));
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->typeText.Get(), nullptr);
    EXPECT_EQ(info->typeText.Get()->GetText(), c.cuisine) << c.dish;
  }
}

TEST_F(MenuScreens, TheMenuOpensOnAllWithEveryDishOwnedFirstAndItsTabsFilter) {
  StartGame();
  PanelMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->dishes.size(), Dishes().data.size());
  // The line above compares the list with the model, which would agree even if both lost a dish.
  // The fixed number catches a row added to or dropped from the dish data.
  EXPECT_EQ(menu->dishes.size(), 49u);
  // Two checks together prove the order: the first locked dish stands at the index equal to the
  // number owned, and everything from there on is locked. With three dishes owned it must be at
  // index 3.
  const auto firstLocked = std::find_if(menu->dishes.begin(), menu->dishes.end(), [](auto* d) { return !d->IsUnlock(); });
  EXPECT_EQ(firstLocked - menu->dishes.begin(), Dishes().OwnDishNum()) << "owned first";
  EXPECT_TRUE(std::all_of(firstLocked, menu->dishes.end(), [](auto* d) { return !d->IsUnlock(); }));
  ASSERT_EQ(menu->toggles.size(), 9u);
  // Checks each toggle both ways, so a second tab left on fails as well as the opening tab being
  // off.
  for (size_t i = 0; i < menu->toggles.size(); ++i)
    EXPECT_EQ(menu->toggles[i]->toggle->IsOn(), i == PanelMenu::kOpenTab) << "tab " << i;
  EXPECT_EQ(menu->toggles[PanelMenu::kOpenTab]->dishSystem, DishSystem::All);
  ASSERT_FALSE(menu->loopScroll->Cells().empty()) << "rows are shown";
  DishItem* top = menu->loopScroll->CellAt(0)->GetComponent<DishItem>();
  EXPECT_EQ(top->data, menu->dishes[0]);
  EXPECT_EQ(top->nameText->GetText(), menu->dishes[0]->data.name);
  EXPECT_TRUE(top->stateObj[0]->ActiveSelf());
  EXPECT_FALSE(top->stateObj[1]->ActiveSelf());

  // The staples tab, the last one, off the bar's right end, is dragged into view and lists
  // the staple dishes, owned first.
  eng::Node* tabs = bot->Find("PanelMenu/Frame/Tabs");
  ASSERT_NE(tabs, nullptr);
  const eng::Vec2 mid = eng::EventSystem::WorldToCanvas(tabs->WorldRect().Center());
  auto at = [](eng::Vec2 p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
  // Drags from 300 right of the bar's middle to 300 left of it, which pulls the tabs 600 canvas
  // units to the left in half a second.
  ASSERT_TRUE(bot->Drag(at({mid.x + 300, mid.y}), at({mid.x - 300, mid.y}), 0.5)) << bot->LastError();
  // Gives the bar time to come to rest before the tab on it is tapped.
  Seconds(1);
  Tap("PanelMenu/ZhuShi");
  EXPECT_EQ(menu->ShownSystem(), DishSystem::ZhuShi);
  // The toggles are indexed by the DishSystem value, so the order of the tabs and the order of the
  // enum have to stay the same.
  EXPECT_TRUE(menu->toggles[static_cast<size_t>(DishSystem::ZhuShi)]->toggle->IsOn());
  EXPECT_FALSE(menu->toggles[PanelMenu::kOpenTab]->toggle->IsOn());
  EXPECT_EQ(menu->dishes, Dishes().GetDishByDishSystem(DishSystem::ZhuShi));
  ASSERT_FALSE(menu->dishes.empty());
  const auto lockedStaple = std::find_if(menu->dishes.begin(), menu->dishes.end(), [](auto* d) { return !d->IsUnlock(); });
  // A staple not owned is needed here, because the iterator is used as a scroll index and
  // dereferenced below.
  ASSERT_NE(lockedStaple, menu->dishes.end());

  // A row not owned shows its description and opens nothing; an owned one opens the dish.
  menu->loopScroll->ScrollToCell(static_cast<int>(lockedStaple - menu->dishes.begin()), 0);
  // One step lets the list lay out its cells for the new position; TapRow can find the locked dish
  // only among those.
  run->Step();
  TapRow(menu, *lockedStaple);
  EXPECT_EQ(UIManager::GetUI<PanelDish>(), nullptr);
  // Needs row 0 to have a cell still after the scroll above, or TapRow fails.
  TapRow(menu, menu->dishes[0]);
  PanelDish* dish = UIManager::GetUI<PanelDish>();
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->data, menu->dishes[0]);
  Tap("PanelDish/Quit");
  Tap("PanelMenu/Quit");
  EXPECT_EQ(UIManager::GetUI<PanelMenu>(), nullptr);

  // Opened again, it starts on All whatever tab was left on.
  menu = OpenMenu();
  // Checked on a second opening, after the staples tab was left on, so a tab kept from the last
  // visit would show up here.
  EXPECT_EQ(menu->ShownSystem(), DishSystem::All);
  EXPECT_TRUE(menu->toggles[PanelMenu::kOpenTab]->toggle->IsOn());
  EXPECT_FALSE(menu->toggles[static_cast<size_t>(DishSystem::ZhuShi)]->toggle->IsOn());
}

TEST_F(MenuScreens, UpgradeTapsPayEachLevelShowTheNextAndStopAtTheTop) {
  // c_myss at level 1, with coins for exactly its three upgrades left (prices from its row).
  eng::Prefs::SetInt("Dish_Levelc_myss", 1);
  StartGame();
  // A copy of the row. The two references below point into it, so it has to stay alive as long as
  // they are used.
  const DishData dishRow = DishOf("c_myss").data;
  const auto& up = dishRow.upgradePrice;
  const auto& sold = dishRow.soldPrice;
  // upgradePrice[n] is the cost of reaching level n. From level 1 to the top level 4 that leaves
  // entries 2, 3 and 4, and the coins must come out at exactly 0 after three taps.
  PlayerInfo::Inst().SetCoin(up[2] + up[3] + up[4]);
  PanelDish* dish = OpenDish("c_myss");
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->upgradeText->GetText(), Amount(up[2]));
  EXPECT_EQ(dish->upgradeText->GetColor(), DishLook::kPayable);
  // The same list serves both fit checks, the one where Upgrade shows and the one at the top level
  // where Max shows.
  const auto pieces = {"IconBack", "Describe", "Price", "Score", "Cost", "Sold", "Upgrade", "Max"};
  test::ExpectTheCardFitsWhatShows(dish, {"Frame"}, pieces);
  EXPECT_EQ(dish->nextPriceText->GetText(), Amount(sold[2]));
  EXPECT_EQ(dish->priceText->GetText(), Amount(sold[1]));

  // Taken before the tap, because the total is kept up to date by the upgrade itself. The score of
  // level 1 must be replaced and not added to: a total of 100 with scores 10 and 15 becomes 105.
  const int scoreBefore = Dishes().totalScore;
  Tap("PanelDish/Upgrade");
  DishHindle& d = DishOf("c_myss");
  EXPECT_EQ(d.Level(), 2);
  // The default of -9 is no level, so a key that was never written cannot pass for a stored one.
  EXPECT_EQ(eng::Prefs::GetInt("Dish_Levelc_myss", -9), 2) << "stored at once";
  EXPECT_EQ(PlayerInfo::Inst().Coin(), up[3] + up[4]);
  EXPECT_EQ(Dishes().totalScore, scoreBefore - d.data.scores[1] + d.data.scores[2]);
  EXPECT_EQ(dish->priceText->GetText(), Amount(sold[2]));
  EXPECT_EQ(dish->nextPriceText->GetText(), Amount(sold[3])) << "level 2 shows level 3's price next";
  EXPECT_EQ(dish->upgradeText->GetText(), Amount(up[3]));
  DishItem* row = dish->dishItem.Get();
  ASSERT_NE(row, nullptr);
  // Stars are indexed by level: at level 2, stars[2] is lit and stars[3] is not. The row belongs
  // to the menu under the dish window, so it has to be refreshed while that window is still open.
  EXPECT_TRUE(row->stars[2]->ActiveSelf()) << "the menu row shows the new star";
  EXPECT_FALSE(row->stars[3]->ActiveSelf());

  Tap("PanelDish/Upgrade");
  Tap("PanelDish/Upgrade");
  EXPECT_EQ(d.Level(), 4);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), 0);
  EXPECT_FALSE(Active("PanelDish/Upgrade")) << "no upgrade past the top level";
  EXPECT_FALSE(dish->nextPriceText->GetNode()->ActiveInHierarchy());
  EXPECT_FALSE(dish->nextScoreText->GetNode()->ActiveInHierarchy());
  EXPECT_TRUE(Active("PanelDish/Max"));
  test::ExpectTheCardFitsWhatShows(dish, {"Frame"}, pieces);
  // One count for each upgrade paid, three here. The test of an upgrade that cannot be paid
  // expects 0.
  EXPECT_EQ(SDK_AD_Manager::m_DishCount, 3);
  EXPECT_TRUE(shortfalls.empty()) << "the top level asks for nothing";
}

TEST_F(MenuScreens, AnUpgradeThePlayerCannotPayIsRedAndOpensTheShortfallWindowWithThePrice) {
  StartGame();
  const int price = DishOf("c_myss").data.upgradePrice[1];
  // One coin below the price, the closest balance that must still be refused.
  PlayerInfo::Inst().SetCoin(price - 1);
  PanelDish* dish = OpenDish("c_myss");
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->upgradeText->GetColor(), DishLook::kShort);
  ASSERT_EQ(shortfalls.size(), 1u) << "opened at once with the window";
  // isNew means the call came through the showTipNew hook. The shop's refresh reports its
  // shortfall through showTip instead, and its test expects false.
  EXPECT_TRUE(shortfalls[0].isNew);
  EXPECT_EQ(shortfalls[0].currency, Currency::Coin);
  EXPECT_EQ(shortfalls[0].price, price);
  Tap("PanelDish/Upgrade");
  ASSERT_EQ(shortfalls.size(), 2u) << "and again on the tap";
  EXPECT_EQ(shortfalls[1].price, price);
  EXPECT_EQ(DishOf("c_myss").Level(), 0);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), price - 1);
  EXPECT_EQ(SDK_AD_Manager::m_DishCount, 0);
}

TEST_F(MenuScreens, HoldingUpgradeBuysLevelsWhileThePlayerCanPay) {
  struct Case {
    bool twoLevels;  // coins for exactly the first two upgrades; else a million
    double held;
    int level;
    size_t shortfalls;
  };
  // Repeats at 0.4 s and then every 0.25 s; the shortfall window opens once, when the last
  // level bought leaves too little for the next.
  const Case cases[] = {{true, 2.0, 2, 1}, {false, 0.2, 1, 0}, {false, 0.75, 2, 0}, {false, 3.0, 4, 0}};
  // Held 0.2 s, the press ends before the first repeat and counts as one tap: level 1. Held 0.75
  // s, it repeats at 0.4 and 0.65, giving level 2, so the release must not buy a third. Held 3 s,
  // the repeats at 0.4, 0.65, 0.9 and 1.15 reach level 4 and the rest do nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.twoLevels ? "two levels' coins" : "a million coins") + " held " +
                 std::to_string(c.held) + " s");
    StartGame();
    const auto up = DishOf("c_myss").data.upgradePrice;
    const int64_t coins = c.twoLevels ? up[1] + up[2] : 1000000;
    PlayerInfo::Inst().SetCoin(coins);
    ASSERT_NE(OpenDish("c_myss"), nullptr);
    // A drag that starts and ends on the same button is a press held for the given seconds.
    ASSERT_TRUE(bot->Drag("PanelDish/Upgrade", "PanelDish/Upgrade", c.held)) << bot->LastError();
    EXPECT_EQ(DishOf("c_myss").Level(), c.level);
    int64_t spent = 0;
    // Adds the prices of levels 1 up to the one reached. With coins for two levels the sum equals
    // the starting coins, so nothing is left.
    for (int k = 1; k <= c.level; ++k) spent += up[static_cast<size_t>(k)];
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins - spent);
    EXPECT_EQ(shortfalls.size(), c.shortfalls);
    // Next case on a fresh game.
    bot.reset();
    // The bot refers to the engine and steps the run, so it goes first, as in the fixture's
    // destructor. The shared state is reset last, when no running game uses it.
    run.reset();
    engine.reset();
    test::ResetMenuGame();
    // This list belongs to the fixture and ResetMenuGame does not empty it, so without this line
    // the count would carry over into the next case.
    shortfalls.clear();
  }
}

TEST_F(MenuScreens, TheShopRefreshCostsTenTicketsIsRedBelowAndRollsEveryFiveMinutes) {
  StartGame();
  Tap("PanelHome/Shop");
  PanelShop* shop = UIManager::GetUI<PanelShop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(PlayerInfo::Inst().IsShowRed()) << "opening the shop clears its red dot";
  std::vector<std::string> offer = PlayerInfo::Inst().GetShop();
  ASSERT_EQ(offer.size(), 6u);
  EXPECT_EQ(OfferShown(shop), offer);
  EXPECT_EQ(shop->priceText->GetText(), "10");

  // Changed while the shop is open, so the price has to turn red without the window being opened
  // again. 9 is one ticket short.
  PlayerInfo::Inst().SetMoney(9);
  EXPECT_EQ(shop->priceText->GetColor(), DishLook::kShort);
  Tap("PanelShop/Update");
  ASSERT_EQ(shortfalls.size(), 1u);
  EXPECT_FALSE(shortfalls[0].isNew);
  EXPECT_EQ(shortfalls[0].currency, Currency::Money);
  EXPECT_EQ(shortfalls[0].price, 10) << "a positive price";
  EXPECT_EQ(PlayerInfo::Inst().Money(), 9);
  EXPECT_EQ(OfferShown(shop), offer);

  // Exactly the price: it must count as enough and leave 0.
  PlayerInfo::Inst().SetMoney(10);
  EXPECT_EQ(shop->priceText->GetColor(), DishLook::kPayable);
  Tap("PanelShop/Update");
  EXPECT_EQ(PlayerInfo::Inst().Money(), 0);
  EXPECT_NE(OfferShown(shop), offer);
  // Read again so that the countdown checks below compare with the offer just paid for.
  offer = OfferShown(shop);
  EXPECT_EQ(offer, PlayerInfo::Inst().GetShop());

  // The countdown: "mm:ss" of what is left, and the offer rolls anew at 00:00 by itself.
  auto countdown = [](const std::string& mmss) {
    // The translated text must hold "{0}", whose three characters are replaced. Without it find
    // returns npos and replace throws.
    std::string s = LanguageManager::GetText("sd_sxsj");
    return s.replace(s.find("{0}"), 3, mmss);
  };
  // An offer lasts 300 s and the seconds left are rounded up. After 60.5 s about 239.5 remain,
  // shown as 04:00; after 299 s one remains, 00:01; after 300.5 s a new offer has 299.5 left,
  // shown as 05:00.
  Seconds(60.5);
  EXPECT_EQ(shop->countDown->GetText(), countdown("04:00"));
  Seconds(238.5);
  EXPECT_EQ(shop->countDown->GetText(), countdown("00:01"));
  EXPECT_EQ(OfferShown(shop), offer);
  Seconds(1.5);
  EXPECT_NE(OfferShown(shop), offer) << "rolled at 00:00 without a button";
  EXPECT_EQ(OfferShown(shop), PlayerInfo::Inst().GetShop());
  EXPECT_EQ(shop->countDown->GetText(), countdown("05:00"));
}

// With every recipe bought the shop says so where the countdown was, offers no refresh (it
// would only reshuffle owned recipes) and its entry lights no dot every five minutes; one
// recipe left and it is as before.
TEST_F(MenuScreens, WithEveryRecipeBoughtTheShopSaysSoAndOffersNoRefresh) {
  for (const bool all : {true, false}) {
    SCOPED_TRACE(all ? "every recipe bought" : "one left");
    StartGame();
    // Starting as true, it passes over no dish, so all are bought. Starting as false, the first
    // locked dish is left out and sets it to true.
    bool skipped = all;
    for (DishHindle* d : Dishes().data)
      if (!d->IsUnlock()) {
        if (!skipped) {
          skipped = true;  // the one left to buy
          continue;
        }
        // Level 0 already counts as owned, so this gives the recipe without a payment.
        d->SetLevel(0);
      }
    ASSERT_EQ(Dishes().AllOwned(), all);
    Tap("PanelHome/Shop");
    PanelShop* shop = UIManager::GetUI<PanelShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Active("PanelShop/Update"), !all);
    EXPECT_EQ(Active("PanelShop/AdUpdate"), !all);
    Seconds(1);
    // Compares a comparison with the case, so the text must appear when all are owned and must not
    // appear when one is left.
    EXPECT_EQ(shop->countDown->GetText() == LanguageManager::GetText("ui_shop_allowned"), all);
    test::ExpectTheCardFitsWhatShows(shop, {"Frame"}, {"Item0", "Item3", "CountDown", "Update", "AdUpdate"});
    Tap("PanelShop/Quit");
    // Two seconds past the five minutes, with the shop closed. Opening the shop clears the dot, so
    // a dot found now comes from a new offer.
    Seconds(5 * 60 + 2);  // a new offer's time
    EXPECT_EQ(RedPointMgr::ConditionHolds(RedPointMgr::RedPoint::Shop), !all);
    bot.reset();
    run.reset();
    engine.reset();
    test::ResetMenuGame();
  }
}

TEST_F(MenuScreens, AnAdvertisementRefreshesTheOfferOnlyWhenWatched) {
  struct Case {
    DesktopAdMode mode;
    double answer;
    bool refreshed;
  };
  // Each wait is far shorter than the five minutes of an offer, so a changed offer can only come
  // from the advertisement. The silent case waits longest, since there is no answer to wait for.
  for (const Case& c : {Case{DesktopAdMode::Watch, 0.5, true}, Case{DesktopAdMode::Fail, 0.5, false},
                        Case{DesktopAdMode::Silent, 6.0, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    StartGame(c.mode);
    Tap("PanelHome/Shop");
    PanelShop* shop = UIManager::GetUI<PanelShop>();
    ASSERT_NE(shop, nullptr);
    const std::vector<std::string> offer = OfferShown(shop);
    Tap("PanelShop/AdUpdate");
    Seconds(c.answer);
    EXPECT_EQ(OfferShown(shop) != offer, c.refreshed);
    // Also fixes the number of tickets a new game starts with, on which the 90 below depends.
    EXPECT_EQ(PlayerInfo::Inst().Money(), 100) << "an advertisement costs no tickets";
    // The paid refresh keeps working whatever the advertisement did.
    Seconds(3);
    // Read again, because in the watched case the offer has already changed since the first
    // reading.
    const std::vector<std::string> before = OfferShown(shop);
    Tap("PanelShop/Update");
    EXPECT_EQ(PlayerInfo::Inst().Money(), 90);
    EXPECT_NE(OfferShown(shop), before);
    bot.reset();
    run.reset();
    engine.reset();
    test::ResetMenuGame();
  }
}

TEST_F(MenuScreens, ABoughtRecipeShowsOwnedAndCelebratesAndAnOwnedOneShowsNoPrice) {
  // Stored before the start, so the game loads it as the balance.
  eng::Prefs::SetString("G_Coin_Index", "100000000");
  StartGame();
  Tap("PanelHome/Shop");
  PanelShop* shop = UIManager::GetUI<PanelShop>();
  ASSERT_NE(shop, nullptr);
  ShopItem* item = shop->items[0].Get();
  // The offer is drawn at random, so the dish is taken from the slot and first checked to be one
  // not owned yet.
  ASSERT_TRUE(item && item->data && !item->data->IsUnlock());
  DishHindle* dish = item->data;
  EXPECT_TRUE(item->buyObj->ActiveSelf());
  EXPECT_EQ(item->costText->GetText(), Amount(dish->data.unlockPrice));
  // Read in the currency this recipe is sold for, before the tap, so that the difference
  // afterwards is its price.
  const int64_t coins = PlayerInfo::Inst().Balance(dish->data.unlockCurrency);
  Tap("PanelShop/Frame/Item0/Buy");
  EXPECT_TRUE(dish->IsUnlock());
  // A bought recipe begins at level 0, so being owned must not be tested as a level above 0.
  EXPECT_EQ(eng::Prefs::GetInt("Dish_Level" + dish->data.id, -9), 0);
  EXPECT_EQ(PlayerInfo::Inst().Balance(dish->data.unlockCurrency), coins - dish->data.unlockPrice);
  EXPECT_TRUE(item->ownObj->ActiveSelf());
  EXPECT_FALSE(item->buyObj->ActiveSelf());
  PanelDishLock* lock = UIManager::GetUI<PanelDishLock>();
  ASSERT_NE(lock, nullptr) << "the new-recipe window celebrates";
  EXPECT_EQ(lock->m_DishName->GetText(), dish->data.name);
  EXPECT_EQ(lock->m_QualityLabel->GetText(), PanelDishLock::QualityText(dish->data.level));
  Seconds(0.6);
  EXPECT_FLOAT_EQ(lock->m_DishIcon->GetNode()->LocalScale().x, PanelDishLock::kIconScale);
  Tap("PanelDishLock/sure");
  EXPECT_EQ(UIManager::GetUI<PanelDishLock>(), nullptr);

  // Owned dishes in a later offer show the owned mark and no price.
  eng::Prefs::SetString("ShopItem", "my_yscx,x_zjd,zs_mf,zs_mt,js_kl,js_tgy");
  // Drops the offer held in memory, so the one written above is used when the shop is opened
  // again.
  PlayerInfo::ResetForTests();
  Tap("PanelShop/Quit");
  Tap("PanelHome/Shop");
  shop = UIManager::GetUI<PanelShop>();
  ASSERT_NE(shop, nullptr);
  // This test buys a single recipe, so the dishes in the written offer have to be owned from the
  // start of a new game.
  for (const eng::Weak<ShopItem>& i : shop->items) {
    ASSERT_TRUE(i && i->data);
    EXPECT_TRUE(i->ownObj->ActiveSelf()) << i->data->data.id;
    EXPECT_FALSE(i->buyObj->ActiveSelf()) << i->data->data.id;
  }
}

TEST_F(MenuScreens, AnOrderWithADishNotOwnedOffersItAndBuyingItCooksTheOrder) {
  eng::Prefs::SetString("G_Coin_Index", "100000000");
  eng::Prefs::SetString("G_Money_Index", "100000");
  StartGame();
  Table* table = nullptr;
  // Takes the last table that is unlocked and empty; its state is then driven by hand.
  for (Table* t : OrderMgr::Inst->tables)
    if (t->IsUnlock() && t->state == Table::State::Empty) table = t;
  ASSERT_NE(table, nullptr);
  auto lockedOrder = [&] {
    bool locked = false;
    // Setting the Order state draws a new order, repeated until BubbleDish reports through its
    // second argument that the dish is locked. The limit of 300 draws makes bad luck or a missing
    // locked dish fail the assertion and not loop forever.
    for (int draws = 0; draws < 300 && !locked; ++draws) {
      table->SetState(Table::State::Order);
      Table::BubbleDish(*table->order, locked);
    }
    return locked;
  };

  // Closed without buying: the order waits.
  ASSERT_TRUE(lockedOrder());
  table->stateObjs[0]->GetComponent<eng::Button>()->Click();
  PanelDishUnlock* unlock = UIManager::GetUI<PanelDishUnlock>();
  ASSERT_NE(unlock, nullptr);
  bool locked = false;
  // The window must offer the very dish the table's bubble shows. The flag is only passed because
  // BubbleDish writes to it.
  EXPECT_EQ(unlock->data, Table::BubbleDish(*table->order, locked));
  EXPECT_EQ(unlock->m_DishCost->GetText(), Amount(unlock->data->data.unlockPrice));
  Tap("PanelDishUnlock/Close");
  EXPECT_EQ(UIManager::GetUI<PanelDishUnlock>(), nullptr);
  EXPECT_EQ(table->state, Table::State::Order);
  EXPECT_FALSE(unlock->data->IsUnlock());

  // Bought: the order cooks at once and the new recipe is celebrated.
  table->stateObjs[0]->GetComponent<eng::Button>()->Click();
  unlock = UIManager::GetUI<PanelDishUnlock>();
  ASSERT_NE(unlock, nullptr);
  // Kept before the tap, because buying closes the window it is read from.
  DishHindle* dish = unlock->data;
  Tap("PanelDishUnlock/Get");
  EXPECT_TRUE(dish->IsUnlock());
  EXPECT_EQ(table->state, Table::State::Cooking);
  EXPECT_EQ(UIManager::GetUI<PanelDishUnlock>(), nullptr);
  ASSERT_NE(UIManager::GetUI<PanelDishLock>(), nullptr);
  EXPECT_EQ(UIManager::GetUI<PanelDishLock>()->m_DishName->GetText(), dish->data.name);
}

}  // namespace
