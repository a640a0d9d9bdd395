// The home screen drawn offscreen over each room, as the player sees it at 540 x 960. The
// frames are written to screens/home_<area>.png next to the test program for a look.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/DesktopRewardAd.h"
#include "sim/rooms/BaseRoom.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

using test::HomeGame;

class HomeScreenDrawn : public HomeGame {
 protected:
  std::vector<uint32_t> Frame() {
    eng::Screen::Of(*engine).RenderFrame();
    std::vector<uint32_t> px;
    px.reserve(540 * 960);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) px.push_back(display->PixelAt(x, y));
    return px;
  }
  // Pixels of a node's rect that differ between two frames.
  static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                       const eng::PixelRect& r) {
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(960, r.y + r.h); ++y)
      for (int x = std::max(0, r.x); x < std::min(540, r.x + r.w); ++x)
        if (a[static_cast<size_t>(y * 540 + x)] != b[static_cast<size_t>(y * 540 + x)]) ++n;
    return n;
  }
  eng::PixelRect PixelsOf(eng::Node* node) {
    const eng::Rect w = node->WorldRect();
    const eng::Viewport& v = display->View();
    const int left = static_cast<int>(v.ToPixelX(w.x)), right = static_cast<int>(v.ToPixelX(w.x + w.width));
    const int top = static_cast<int>(v.ToPixelY(w.y + w.height)), bottom = static_cast<int>(v.ToPixelY(w.y));
    return {left, top, right - left, bottom - top};
  }
  // Every image drawn under `root` found its sprite in the catalogue.
  static std::vector<std::string> Placeholders(eng::Node* root) {
    std::vector<eng::Image*> images;
    root->GetComponentsInChildren(images);
    std::vector<std::string> missing;
    for (eng::Image* img : images)
      if (img->ShowsPlaceholder()) missing.push_back(img->GetNode()->Path() + " \"" + img->Sprite() + "\"");
    return missing;
  }
};

TEST_F(HomeScreenDrawn, EachRoomShowsItsFurnitureUnderTheHomeScreen) {
  Start(true);
  const eng::PixelRect whole{0, 0, 540, 960};
  for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard}) {
    RoomMgr::Inst->OpenRoom(r);
    Seconds(1.0);  // past the room's fade
    const std::vector<uint32_t> withRoom = Frame();
    std::string error;
    ASSERT_TRUE(eng::Screen::Of(*engine).CaptureNow(
        std::string("screens/home_") + PanelHome::AreaName(r) + ".png", error))
        << error;
    EXPECT_EQ(Placeholders(home->GetNode()), std::vector<std::string>{})
        << "home screen over " << PanelHome::AreaName(r);
    BaseRoom* room = RoomMgr::Inst->GetRoom(r);
    EXPECT_EQ(Placeholders(room->GetNode()), std::vector<std::string>{}) << PanelHome::AreaName(r);

    // The same frame without the room's strip: what changes is the furniture showing through.
    room->content->SetActive(false);
    const std::vector<uint32_t> without = Frame();
    room->content->SetActive(true);
    const int changed = Differing(withRoom, without, whole);
    EXPECT_GT(changed, 540 * 960 / 2) << PanelHome::AreaName(r) << ": too little of the room shows";
  }
}

TEST_F(HomeScreenDrawn, BalancesShowTheirAmounts) {
  Start(true);
  PlayerInfo::Inst().CoinDeal(123456, Currency::Coin);
  Seconds(0.1);
  const std::vector<uint32_t> shown = Frame();
  eng::Text* coin = home->GetText("coinText");
  eng::Text* money = home->GetText("moneyText");
  ASSERT_EQ(coin->GetText(), "125.5K");
  const std::string coinText = coin->GetText(), moneyText = money->GetText();
  coin->SetText("");
  money->SetText("");
  const std::vector<uint32_t> blank = Frame();
  // A line of digits at 38 units covers a good part of its box.
  EXPECT_GT(Differing(shown, blank, PixelsOf(coin->GetNode())), 400) << "coins";
  EXPECT_GT(Differing(shown, blank, PixelsOf(money->GetNode())), 250) << "food tickets";
  coin->SetText(coinText);
  money->SetText(moneyText);
}

// The longest amounts a balance can read (three digits and a two-letter unit, two digits
// with two decimals), and the widest of each length: drawn whole, inside the pill, clear of
// its add button. The frame is written to screens/pill_longest.png.
TEST_F(HomeScreenDrawn, BalancePillsShowTheLongestAmountWhole) {
  Start(true);
  struct Case {
    const char* text;
    int64_t amount;  // the balance that reads so, or 0: the text alone
  } cases[] = {{"888.8aa", 888'800'000'000'000'000}, {"99.99aa", 0}, {"888.8T", 0}, {"88.88M", 88'880'000},
               {"9.22ab", 0}, {"888", 888}};
  for (const char* name : {"Coin", "Money"}) {
    eng::Node* pill = home->GetObject(name);
    ASSERT_NE(pill, nullptr) << name;
    eng::Text* amount = home->GetText(std::string(name) == "Coin" ? "coinText" : "moneyText");
    eng::Node* add = home->GetObject(std::string(name) == "Coin" ? "coinAdd" : "moneyAdd");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " \"" + c.text + "\"");
      if (c.amount > 0) {
        if (std::string(name) == "Coin")
          PlayerInfo::Inst().SetCoin(c.amount);
        else
          PlayerInfo::Inst().SetMoney(c.amount);
        Seconds(0.1);
        EXPECT_EQ(amount->GetText(), c.text) << "the balance reads so";
      }
      amount->SetText(c.text);
      std::string error;
      if (std::string(c.text) == "888.8aa" && std::string(name) == "Coin") {
        EXPECT_TRUE(eng::Screen::Of(*engine).CaptureNow("screens/pill_longest.png", error)) << error;
      }
      // The text's own ink, with the add button out of the way.
      add->SetActive(false);
      const std::vector<uint32_t> inked = Frame();
      amount->SetText("");
      const std::vector<uint32_t> blank = Frame();
      add->SetActive(true);
      const eng::PixelRect p = PixelsOf(pill), a = PixelsOf(add);
      int left = 540, right = -1;
      for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
          if (inked[static_cast<size_t>(y * 540 + x)] != blank[static_cast<size_t>(y * 540 + x)]) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      ASSERT_GE(right, 0) << "the amount draws";
      EXPECT_GE(left, p.x) << "starts inside the pill";
      EXPECT_LT(right, a.x) << "ends left of the add button (at " << a.x << ")";
    }
  }
}

TEST_F(HomeScreenDrawn, TheVideoCardCoversTheGameWithItsCountdown) {
  Start(true);
  const std::vector<uint32_t> game = Frame();
  auto* ads = engine->GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
  auto bridge = std::make_unique<DesktopRewardAd>(*ads, DesktopAdMode::Card);
  DesktopRewardAd* desktop = bridge.get();
  ads->SetBridge(std::move(bridge));
  ads->ShowRewardAd([](bool) {});
  Seconds(1.2);
  ASSERT_NE(desktop->ShownCard(), nullptr);
  const std::vector<uint32_t> card = Frame();
  std::string error;
  ASSERT_TRUE(eng::Screen::Of(*engine).CaptureNow("screens/ad_card.png", error)) << error;
  EXPECT_EQ(Placeholders(desktop->ShownCard()->GetNode()), std::vector<std::string>{});
  EXPECT_GT(Differing(game, card, {0, 0, 540, 960}), 540 * 960 * 9 / 10) << "the card darkens the whole game";
  EXPECT_EQ(desktop->ShownCard()->countText->GetText(), "4");
}

}  // namespace
