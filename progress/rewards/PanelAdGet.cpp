/*
 * Offers coins for a rewarded video when a purchase runs short, along with shortcuts to other
 * places that pay. ShowTip and ShowTipNew open the window and pass the purchase to Fill, which
 * works out the offer from the level value and today's video count and keeps the amount in
 * currenyNum. When the video succeeds, Btn_Ad raises the count held in PlayerInfo, stamps its day
 * in Prefs and pays the kept amount. ShowShortcuts decides at each opening which shortcut buttons
 * appear.
 */
#include "progress/rewards/PanelAdGet.h"

#include <string>

#include "data/format/DataTool.h"
#include "data/models/AdLevelManager.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/interact/Button.h"
#include "engine/store/Prefs.h"
#include "sim/tables/ActorHooks.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/ResPath.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "ui/home/OnlineAwardView.h"
#include "ui/home/PanelHome.h"

namespace {

std::string TodayText() { return eng::DateTime::Now().ToString("yyyy-MM-dd"); }

// A window counts as present when ResPath has an entry under its name.
bool InGame(const char* window) { return ResPath::Entries().count(window) > 0; }

// The online gift window has a gift to show: today's chain has started and a gift of it is
// left (never the index before the first or past the last).
bool OnlineGiftOpen() {
  // The hook may be unset and may return null, so both are checked before the gift is read.
  if (!InGame("PanelOnLine") || !PanelHome::Hooks().onlineAward) return false;
  const OnlineAwardView* gift = PanelHome::Hooks().onlineAward();
  return gift && gift->Award() >= 0 && !gift->IsGetAll();
}

void SetShown(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// With base 1000 and 3 videos watched, the bonus is 1000 * 3 / 10 = 300, so this video pays 1300.
// The percentage in adTips is one step ahead: it reads +40%, the bonus after one more video.
PanelAdGet::Offer PanelAdGet::OfferFor(int64_t base, int watched) {
  Offer offer;
  const int64_t bonus = base * watched / 10;
  offer.coins = base + bonus;
  // From the ninth watched video on there is no next step to announce, so the label reads MAX
  // instead of a percentage.
  if (watched >= 9)
    offer.adTips = "<color=#00802B>MAX</color>";
  else
    offer.adTips = "<color=#803300>" + LanguageManager::GetText("m_getcoinads2") + "</color><color=#00802B>  +" +
                   std::to_string(watched * 10 + 10) + "%</color>";
  // Short amounts as on every screen; the bonus shows once a video has added one.
  offer.coinNums = "<color=#FFFFFF>" + DataTool::FormatCurrency(base, 2) + "</color>";
  // The division rounds down, so a small base can have no bonus even after a video: base 5 with 1
  // watched gives 5 / 10 = 0, and only the base is shown.
  if (bonus > 0) offer.coinNums += "<color=#00802B> +" + DataTool::FormatCurrency(bonus, 2) + "</color>";
  return offer;
}

// Reading the count can also reset it. The stored date is left alone here; Btn_Ad writes it once a
// video has paid.
int PanelAdGet::WatchedToday() {
  PlayerInfo& player = PlayerInfo::Inst();
  // Any stored date other than today's resets the count, whether earlier or later. The second test
  // skips the write when the count is already 0.
  if (eng::Prefs::GetString(kLastLaunchDate, "") != TodayText() && player.WatchAdTime() != 0)
    player.SetWatchAdTime(0);
  return player.WatchAdTime();
}

int64_t PanelAdGet::BaseCoins() { return AdLevelManager::GetAdLevel(RewardCalls::LevelNumber()); }

PanelAdGet* PanelAdGet::ShowTip(Currency currency, int64_t price, Action complete, UIWindowBase* caller) {
  if (ActorHooks::Inst().Guiding()) return nullptr;  // never over a tutorial step
  auto* w = UIManager::OpenUIWindow<PanelAdGet>();
  if (w) w->Fill(currency, price, false, std::move(complete), caller);
  return w;
}

// Differs from ShowTip only in the flag given to Fill, which allows the text saying that one video
// is enough.
PanelAdGet* PanelAdGet::ShowTipNew(Currency currency, int64_t price, Action complete, UIWindowBase* caller) {
  if (ActorHooks::Inst().Guiding()) return nullptr;
  auto* w = UIManager::OpenUIWindow<PanelAdGet>();
  if (w) w->Fill(currency, price, true, std::move(complete), caller);
  return w;
}

void PanelAdGet::Fill(Currency currency, int64_t price, bool isNew, Action onComplete, UIWindowBase* from) {
  complete = std::move(onComplete);
  caller = from;
  m_Money = currency == Currency::Money;
  m_Coin = !m_Money;
  if (eng::Image* icon = GetImage("Icon")) {
    icon->SetSprite(m_Money ? "money1" : "coin");
  }

  // The offer is worked out afresh on every opening, for tickets too: a window kept from an
  // earlier shortfall never pays yesterday's amount.
  const Offer offer = OfferFor(BaseCoins(), WatchedToday());
  m_AdTips = offer.adTips;
  m_CoinNums = offer.coinNums;
  // This is the amount Btn_Ad pays later, so the player gets what the window showed even if the
  // day changes during the video.
  currenyNum = offer.coins;

  if (m_Money) {
    tip = LanguageManager::GetText("lpbgl");
  } else if (isNew && PlayerInfo::Inst().Coin() >= price - currenyNum) {
    // Chosen when the coins in hand plus this offer reach the price: for a price of 1000 and an
    // offer of 300, from 700 coins upward.
    tip = LanguageManager::GetText("m_moneyad2");
  } else {
    tip = LanguageManager::GetText("ybbgl");
  }
  if (eng::Text* t = GetText("Tip")) t->SetText(tip);
  if (eng::Text* t = GetText("AdTips")) t->SetText(m_AdTips);
  if (eng::Text* t = GetText("CoinNums")) t->SetText(m_CoinNums);
}

void PanelAdGet::OnInit() {
  AddOnClickListener("Ad", [this] { Btn_Ad(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
  AddOnClickListener("Mall", [this] { Btn_Mall(); });
  AddOnClickListener("Award", [this] { Btn_Award(); });
  AddOnClickListener("Farm", [this] { Btn_Farm(); });
  AddOnClickListener("Rope", [this] { Btn_Rope(); });
  AddOnClickListener("Gold", [this] { Btn_Gold(); });
}

void PanelAdGet::OnOpen() {
  UIWindowBase::OnOpen();
  // A window kept from an earlier opening could still hold the flag of an unanswered video, which
  // would block the Ad button.
  adPending_ = false;
  ShowShortcuts();
}

// A shortcut shows only while there is something behind it: the mall and the online gift
// once those windows are in the game, the farm and the side game while the home screen
// offers them; the backyard always.
void PanelAdGet::ShowShortcuts() {
  // Without a home screen, homeOffers returns false and both the farm and the side game stay
  // hidden.
  PanelHome* home = UIManager::GetUI<PanelHome>();
  auto homeOffers = [home](const char* name) {
    eng::Node* b = home ? home->GetObject(name) : nullptr;
    return b && b->ActiveSelf();
  };
  SetShown(GetObject("Mall"), InGame("PanelGetCoin"));
  SetShown(GetObject("Award"), OnlineGiftOpen());
  SetShown(GetObject("Farm"), homeOffers("Farm"));
  SetShown(GetObject("Rope"), homeOffers("Rope"));
  SetShown(GetObject("Gold"), RoomMgr::Inst != nullptr);
}

void PanelAdGet::Btn_Ad() {
  // One request at a time: a second tap while a video is pending would otherwise ask for a second
  // reward.
  if (adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  // The answer can come after the window is gone. The callbacks hold a weak reference and return
  // before touching any member if it is null.
  eng::Weak<PanelAdGet> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::huobibugou,
      [self] {
        PanelAdGet* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        PlayerInfo& player = PlayerInfo::Inst();
        // Read the count before stamping today's date. With 6 videos from yesterday, this order
        // resets to 0 and stores 1; stamping first would make the old 6 look like today's and
        // store 7.
        const int watched = WatchedToday();
        eng::Prefs::SetString(kLastLaunchDate, TodayText());
        player.SetWatchAdTime(watched + 1);
        RewardCalls::Pay(w->currenyNum, Currency::Coin);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_yinbi);
        UIManager::CloseUIWindow(w, true);
      },
      [self] {
        // A failed video pays nothing and leaves the count as it was; clearing the flag lets the
        // player try again.
        if (PanelAdGet* w = self.Get()) w->adPending_ = false;
      });
}

void PanelAdGet::Btn_Close() { UIManager::CloseUIWindow(this, true); }

void PanelAdGet::Btn_Mall() {
  // This window is not on the kept list, so it closes here as well; the lines below use none of
  // its members.
  UIManager::CloseAllUIWindowExcept(true, {PanelHome::ClassName, "PanelGetCoin"});
  if (!InGame("PanelGetCoin")) return;
  UIManager::OpenUIWindow("PanelGetCoin");
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel, {{"点击货币商店", std::string("icon")}});
}

void PanelAdGet::Btn_Award() {
  // Checked again at the tap because the gift may have changed since the shortcuts were set at
  // opening. Returning here leaves the open windows as they are.
  if (!OnlineGiftOpen()) return;
  UIManager::CloseAllUIWindowExcept(true, {PanelHome::ClassName, "PanelOnLine"});
  UIManager::OpenUIWindow("PanelOnLine");
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel, {{"点击在线奖励icon", std::string("icon")}});
}

void PanelAdGet::Btn_Gold() {
  // The caller is held weakly and may have closed in the meantime, so it is closed only if it
  // still exists and is showing.
  if (UIWindowBase* from = caller.Get())
    if (UIManager::IsExitShowUI(from)) UIManager::CloseUIWindow(from, true);
  if (RoomMgr::Inst) RoomMgr::Inst->OpenRoom(Room::Backyard);
  UIManager::CloseUIWindow(this, true);
}

// The farm and the side game start exactly as the home screen's own buttons start them.
void PanelAdGet::StartHomeButton(const char* name) {
  // The name must be that of the home screen's own child, the same one ShowShortcuts looks up to
  // decide whether the shortcut shows.
  UIManager::CloseAllUIWindowExcept(true, {PanelHome::ClassName});
  if (PanelHome* home = UIManager::GetUI<PanelHome>())
    if (eng::Button* b = home->GetButton(name)) b->onClick.Invoke();
}

void PanelAdGet::Btn_Farm() { StartHomeButton("Farm"); }
void PanelAdGet::Btn_Rope() { StartHomeButton("Rope"); }
