// The decoration windows in the running game: the renovation list opened from the home
// screen, its tabs, a slot naming fewer than ten candidates, the decoration window's states,
// a purchase closing both windows and changing the scene, and a tapped piece of furniture.
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "engine/store/Prefs.h"
#include "framework/language/LanguageManager.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/tables/Ornament.h"
#include "sim/tables/Table.h"
#include "engine/render/TextLayout.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/decoration/DecorationItem.h"
#include "ui/decoration/DecorationPartItem.h"
#include "ui/decoration/DecorationShop.h"
#include "ui/decoration/PanelDecoration.h"
#include "ui/decoration/PanelRenovation.h"

namespace {

// Plays the decoration windows in a running shop, from the renovation list to a row, its
// candidate, the decoration window and the purchase, and checks window state, coins and scene. The
// handles from Deco and the slot table belong to the running game, so a test sets up a case by
// writing levels, prices or ownership into them. Such changes come after StartShop and before the
// window that has to show them is opened. Opening, closing and scrolling take game time, which is
// why waits follow the taps.
class DecorationWindows : public test::ShopGame {
 protected:
  // Gives the game's own handle, not a copy, so what a test writes through it is what the windows
  // show.
  DecorationHindle* Deco(const std::string& id) { return DataManager::GetModle<Decoration>().GetDecoration(id); }
  PanelRenovation* OpenRenovation() {
    Tap(Child("Renovation"));
    Seconds(1);
    return UIManager::GetUI<PanelRenovation>();
  }
  // Rows are found by node name, which is the slot's part and not the title shown. Null means the
  // current tab has no such row, and the tab test relies on that.
  DecorationPartItem* Row(PanelRenovation* w, const std::string& part) {
    eng::Node* n = w->GetNode()->FindDeep(part);
    return n ? n->GetComponent<DecorationPartItem>() : nullptr;
  }
  // The first dining table whose slot is still empty.
  Table* EmptyTable() {
    std::vector<Table*> tables;
    RoomMgr::Inst->GetRoom(Room::HouseIn)->GetNode()->GetComponentsInChildren(tables, true);
    for (Table* t : tables)
      if (!t->IsUnlock()) return t;
    // Null when every table is furnished, so the caller must check.
    return nullptr;
  }
};

TEST_F(DecorationWindows, RenovationOpensOnTheDoorFrontAndEachTabShowsItsArea) {
  StartShop();
  PanelRenovation* w = OpenRenovation();
  ASSERT_NE(w, nullptr) << "the home screen's Renovation opens it";
  EXPECT_EQ(w->curRoom, Room::OutDoor);
  EXPECT_TRUE(w->toggles[0]->IsOn());
  // Compared with the slot table rather than a fixed number, so adding a slot does not break the
  // test.
  EXPECT_EQ(w->loopScroll->totalCount,
            static_cast<int>(DataManager::GetModle<DecorationPart>().Area(Room::OutDoor)->size()));
  DecorationPartItem* door = Row(w, "Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->items.size(), 10u);
  EXPECT_EQ(door->items[0]->state, DecorationItem::State::Using);
  EXPECT_EQ(door->items[1]->state, DecorationItem::State::Lock) << "the pine door needs level 2";
  // Each row reads the slot's name, not its id.
  DecorationPartItem* windows = Row(w, "FrontWindow");
  ASSERT_NE(windows, nullptr);
  ASSERT_NE(windows->typeName, nullptr);
  EXPECT_EQ(windows->typeName->GetText(), "Front Windows");

  // The tabs go by index: 0 is the door front, 1 the dining room and 2 the kitchen.
  Tap(w->toggles[2]->GetNode());
  Seconds(1);
  EXPECT_EQ(w->curRoom, Room::kitchen);
  EXPECT_NE(Row(w, "Stove"), nullptr) << "the kitchen's slots";
  EXPECT_EQ(Row(w, "Door"), nullptr);
}

TEST_F(DecorationWindows, ASlotNamingFewerCandidatesShowsOnlyThoseAndBigPricesInThousands) {
  StartShop();
  DecorationPartHindle* door = DataManager::GetModle<DecorationPart>().Area(Room::OutDoor)->Find(0);
  ASSERT_NE(door, nullptr);
  // The ids are emptied and the list keeps its length, as an empty id stands for no candidate.
  // Starting at 3 leaves entries 0, 1 and 2, hence three items in the row.
  for (size_t i = 3; i < door->data.decorationes.size(); ++i) door->data.decorationes[i].clear();
  // Lifts the level condition; the second door would otherwise show as locked and have no price to
  // read.
  Deco(door->data.decorationes[1])->data.roomLevelUnlock = 0;
  // Shown in thousands with a separator: 2500000 / 1000 gives "2,500k".
  Deco(door->data.decorationes[1])->data.price = 2500000;
  PanelRenovation* w = OpenRenovation();
  DecorationPartItem* row = Row(w, "Door");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->items.size(), 3u);
  EXPECT_EQ(row->items[1]->state, DecorationItem::State::Price);
  EXPECT_EQ(row->items[1]->price->GetText(), "2,500k");
}

// Each strip opens on its highest candidate that can be had, at the strip's left edge where
// the first one stands unscrolled, nothing of the one before it showing, and stays there
// (opened again, the strip built anew over a few frames must not spring back to its start).
TEST_F(DecorationWindows, AStripOpensOnItsHighestUnlockedCandidateWithNothingOfTheOneBefore) {
  StartShop();
  // The passes share one game and their changes add up. In the last one candidates 1 and 2 are
  // free of their level condition and 1 is owned, so 2 is the highest that can be had.
  for (const size_t open : {size_t{0}, size_t{1}, size_t{2}}) {
    DecorationPartHindle* door = DataManager::GetModle<DecorationPart>().Area(Room::OutDoor)->Find(0);
    for (size_t i = 1; i <= open; ++i) Deco(door->data.decorationes[i])->data.roomLevelUnlock = 0;
    // Owns the candidates before the expected one but not that one itself, so it is the next to
    // buy. Passes 0 and 1 own nothing extra.
    for (size_t i = 1; i < open; ++i) Deco(door->data.decorationes[i])->SetIsOwn(true);
    PanelRenovation* w = OpenRenovation();
    ASSERT_NE(w, nullptr);
    DecorationPartItem* row = Row(w, "Door");
    ASSERT_NE(row, nullptr);
    Seconds(0.5);  // the strip built
    // Guards the index below, as the items are built over several frames.
    ASSERT_GT(row->items.size(), open);
    EXPECT_TRUE(row->items[open]->outlineObj->ActiveSelf()) << open;
    const eng::Rect strip = row->scroll->GetNode()->WorldRect();
    const eng::Rect first = row->items[open]->GetNode()->WorldRect();
    EXPECT_GE(first.x, strip.x) << open << ": cut at the strip's edge";
    // Allows a margin of a twentieth of the strip: 30 units for a strip 600 wide.
    EXPECT_LE(first.x, strip.x + 0.05f * strip.width) << open << ": not at the strip's left edge";
    if (open > 0) {
      const eng::Rect before = row->items[open - 1]->GetNode()->WorldRect();
      // Half a unit is left for rounding at the edge.
      EXPECT_LE(before.x + before.width, strip.x + 0.5f) << open << ": a sliver of the one before shows";
    }
    // The list is closed so that the next pass builds its strip from the changed data.
    Tap(w->GetObject("Quit"));
    Seconds(0.5);
  }
}

// Whatever the state (in use, locked, for sale), the decoration window's card holds what shows
// with no empty band; for sale, the coin stands just before the price's first digit and the
// two sit in the middle of their row, for short and long prices.
TEST_F(DecorationWindows, EachStateOfTheDecorationWindowFillsItsCard) {
  StartShop();
  PanelRenovation* w = OpenRenovation();
  DecorationPartItem* row = Row(w, "Door");
  ASSERT_NE(row, nullptr);
  // Names the parts of all states together, so one check serves the used, locked and for-sale
  // forms.
  auto fits = [](PanelDecoration* d) {
    test::ExpectTheCardFitsWhatShows(d, {"Panel"},
                                     {"IconBg", "Name", "Describe", "ScoreRow", "EffectRow", "Use", "Tag", "PriceRow",
                                      "Buy", "Title", "Cond0", "Cond1"},
                                     100);
  };
  // Needs no change to the data: the first door is in use from the start and the second is locked
  // by its level.
  for (const size_t i : {size_t{0}, size_t{1}}) {
    row->items[i]->Btn_Click();
    auto* d = UIManager::GetUI<PanelDecoration>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->state, i == 0 ? PanelDecoration::State::Using : PanelDecoration::State::Lock);
    fits(d);
    Tap(d->GetObject("Quit"));
    Seconds(0.5);
  }
  DecorationHindle* pine = Deco(row->items[1]->data->data.id);
  // The row is already built and is not refreshed; the decoration window works out its own state
  // from the handle when it opens.
  pine->data.roomLevelUnlock = 0;
  // Prices of different lengths, because the coin has to move with the width of the digits.
  for (const int64_t price : {int64_t{900}, int64_t{12000}, int64_t{32000000}}) {
    pine->data.price = price;
    PlayerInfo::Inst().SetCoin(price);  // enough: no shortfall window over it
    row->items[1]->Btn_Click();
    auto* d = UIManager::GetUI<PanelDecoration>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->state, PanelDecoration::State::Price) << price;
    fits(d);
    const eng::Node* coin = d->priceIcon->GetNode();
    const eng::Node* digits = d->price->GetNode();
    const eng::Vec2 box = digits->Size();
    // Measures the laid-out digits and not their box, which may be wider and would hide a gap
    // beside the coin.
    const float ink = static_cast<float>(eng::TextLayout::Layout(d->price->GetText(), d->price->Style(), 1.0f, box.x,
                                                                 box.y).width);
    const float coinLeft = coin->AnchoredPosition().x - coin->Size().x / 2;
    const float coinRight = coin->AnchoredPosition().x + coin->Size().x / 2;
    // The digits are taken as centred in their box, so they reach half their width to each side.
    const float inkLeft = digits->AnchoredPosition().x - ink / 2, inkRight = digits->AnchoredPosition().x + ink / 2;
    EXPECT_GE(inkLeft - coinRight, 4) << d->price->GetText() << ": the coin touches the digits";
    EXPECT_LE(inkLeft - coinRight, 20) << d->price->GetText() << ": the coin stands apart from the digits";
    // Positions count from the row's middle. A coin 40 wide at -50 spans -70 to -30, and digits 90
    // wide at 25 span -20 to 70: the gap is 10 and the pair's middle (-70 + 70) / 2 = 0.
    EXPECT_NEAR((coinLeft + inkRight) / 2, 0, 4) << d->price->GetText() << ": the pair is off the row's middle";
    Tap(d->GetObject("Quit"));
    Seconds(0.5);
  }
}

TEST_F(DecorationWindows, BuyingTheNextCandidateScoresItsGainPlacesItAndClosesBothWindows) {
  StartShop();
  DecorationHindle* first = Deco("od_door_01");
  DecorationHindle* pine = Deco("od_door_02");
  pine->data.roomLevelUnlock = 0;
  int shortfalls = 0;
  // A counter takes the place of the shortfall window, so nothing covers the Buy button and each
  // call can be counted.
  ShopHooks::Inst().showTipNew = [&](Currency, int64_t, std::function<void()>, UIWindowBase*) { ++shortfalls; };
  // One coin short, the closest case that must still be refused.
  PlayerInfo::Inst().SetCoin(pine->data.price - 1);
  PanelRenovation* w = OpenRenovation();
  DecorationPartItem* row = Row(w, "Door");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->items[1]->state, DecorationItem::State::Price);
  row->items[1]->Btn_Click();
  auto* d = UIManager::GetUI<PanelDecoration>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(shortfalls, 1) << "too few coins: the shortfall window opens at once";
  // The gain in brackets is counted from the door in use: scores of 20 and 30 would read
  // "30(+10)".
  EXPECT_EQ(d->scoreText->GetText(),
            std::to_string(pine->data.score) + "(+" + std::to_string(pine->data.score - first->data.score) + ")");
  // Buying without enough coins reports the shortfall a second time and leaves both ownership and
  // window as they were.
  Tap(d->GetObject("Buy"));
  EXPECT_EQ(shortfalls, 2);
  EXPECT_FALSE(pine->IsOwn());

  // Brings the purse to exactly the price, which must be enough and leaves 0. The same window is
  // used, so Buy has to look at the coins again when tapped.
  PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
  Tap(d->GetObject("Buy"));
  EXPECT_TRUE(pine->IsOwn());
  EXPECT_EQ(PlayerInfo::Inst().Coin(), 0);
  Seconds(1);
  EXPECT_EQ(UIManager::GetUI<PanelDecoration>(), nullptr);
  EXPECT_EQ(UIManager::GetUI<PanelRenovation>(), nullptr);
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::OutDoor) << "shown where it stands";
  auto* door = RoomMgr::Inst->GetRoom(Room::OutDoor)->GetNode()->FindDeep("door")->GetComponent<Ornament>();
  EXPECT_EQ(door->image->Sprite(), "deco_od_door_02") << "the scene shows the new door";
}

TEST_F(DecorationWindows, ATappedEmptyTableOpensItsFirstTableAndAFurnishedPieceItsStrip) {
  StartShop();
  Table* empty = EmptyTable();
  ASSERT_NE(empty, nullptr);
  DecorationPartHindle* slot = empty->ornament->partData;
  DecorationHindle* first = Deco(slot->data.decorationes[0]);
  // Exactly the first table's price: enough for the badge to show, with nothing left for the next
  // table, so the badge must go after the purchase.
  PlayerInfo::Inst().SetCoin(first->data.price);
  // Brings the table into view, since the badge is tapped on the screen.
  RoomMgr::Inst->SetCurRoomPos(slot->data.pos, 0);
  Seconds(0.5);
  eng::Node* badge = empty->ornament->couldUpgrade;
  ASSERT_TRUE(badge && badge->ActiveInHierarchy()) << "the badge shows while the table is affordable";
  // Read just before the tap, so that only events reported from there on count.
  const int64_t events = SDK_GA_Manager::Inst().EventsReported();
  Tap(badge);
  auto* d = UIManager::GetUI<PanelDecoration>();
  ASSERT_NE(d, nullptr);
  // Compares pointers: the window must hold the game's own candidate and slot, not equal copies.
  EXPECT_EQ(d->data, first);
  EXPECT_EQ(d->part, slot);
  EXPECT_GT(SDK_GA_Manager::Inst().EventsReported(), events) << "Open_Panel is reported";
  Tap(d->GetObject("Buy"));
  EXPECT_TRUE(empty->IsUnlock());
  EXPECT_FALSE(badge->ActiveSelf()) << "the next table costs more than is left";
  Seconds(1);

  // Every candidate of the counter owned: the tap opens the renovation list at its slot.
  DecorationPartHindle* counter = nullptr;
  // Looks the slot up by its part name, so the test does not depend on the order of the slots.
  for (DecorationPartHindle* s : *DataManager::GetModle<DecorationPart>().Area(Room::HouseIn))
    if (s->data.part == "Counter") counter = s;
  ASSERT_NE(counter, nullptr);
  // Empty ids name no candidate and are skipped. With every real one owned nothing is left to buy,
  // so the list opens and not the decoration window.
  for (const std::string& id : counter->data.decorationes)
    if (!id.empty()) Deco(id)->SetIsOwn(true);
  OpenSlot(counter);
  Seconds(1);
  auto* w = UIManager::GetUI<PanelRenovation>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->curRoom, Room::HouseIn);
  EXPECT_TRUE(w->toggles[1]->IsOn());
}

}  // namespace

// A player who picked Chinese reads the tables through the English folder: the slot names and
// the effects come from the text table in Chinese, not in the English table's words.
TEST_F(DecorationWindows, AChinesePlayerReadsSlotNamesAndEffectsInChinese) {
  // Written before StartShop, because the language is fixed when the game starts. The value 0
  // picks Chinese, as the assertion after the start confirms.
  eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, 0);
  StartShop();
  ASSERT_EQ(LanguageManager::sLanguage(), Language::Chinese);
  PanelRenovation* w = OpenRenovation();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* slot;
    const char* name;
    const char* effect;
  } cases[] = {
      {"Door", "门", "提高到店率"},
      {"FrontWindow", "临街窗", "延长等待时间"},
      {"Facade", "门面", "提高离线收益"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // The row is still found by its untranslated part name; only the text it shows is in Chinese.
    DecorationPartItem* row = Row(w, c.slot);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->typeName->GetText(), c.name);
    ASSERT_FALSE(row->items.empty());
    // The first candidate is enough here, as the effect line is checked and not the state.
    row->items[0]->Btn_Click();
    auto* d = UIManager::GetUI<PanelDecoration>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->affectText, nullptr);
    EXPECT_EQ(d->affectText->GetText(), c.effect);
    // Closes this slot's window, so that the next pass reads the effect from a newly opened one.
    Tap(d->GetObject("Quit"));
    Seconds(1);
  }
}
