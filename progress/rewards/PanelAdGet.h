#pragma once
// The window a purchase opens when the player runs short of coins or food tickets: one
// rewarded video for a pile of coins that grows with every video watched today, and
// shortcuts to the other places that pay (the mall, the online gift, the farm, a side game,
// the backyard). The purchase that ran short is not completed here: the player buys again.
//
//   if (!PlayerInfo::Inst().CoinDeal(-price, Currency::Coin))
//     PanelAdGet::ShowTipNew(Currency::Coin, price, {}, this);
//
// Food tickets: the video pays coins too, computed exactly as for coins (the ticket text
// says so), so a ticket shortfall never pays a stale amount.
//
// Template component "PanelAdGet": the window properties; children by name (objsList):
// "Icon" (picture of the short currency), "Tip", "AdTips", "CoinNums", and the buttons
// "Ad", "Close", "Mall", "Award", "Farm", "Rope", "Gold".
#include <cstdint>
#include <functional>
#include <string>

#include "data/common/GameEnums.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class PanelAdGet : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelAdGet";
  // "yyyy-MM-dd" of the day of the last coins-for-a-video.
  static constexpr const char* kLastLaunchDate = "LastLaunchDate";
  using Action = std::function<void()>;

  // What one video pays with `watched` videos already watched today: base + base × watched
  // ÷ 10 (integers), and the two rich-text lines that show it.
  struct Offer {
    int64_t coins = 0;
    std::string adTips;
    std::string coinNums;
  };
  static Offer OfferFor(int64_t base, int watched);
  // Videos watched today for coins: the stored count, or 0 on a day after "LastLaunchDate"
  // (the stored count is reset then).
  static int WatchedToday();
  // The base of the offer: the video level value of the restaurant's level number.
  static int64_t BaseCoins();

  // Open the window for a purchase of `price` (the full price) in `currency` that the
  // player cannot pay. ShowTip: the recipe shop, dish unlock, shop refresh. ShowTipNew
  // (decorations, dish and staff upgrades) also tells when one video covers the shortfall.
  // `complete` is kept but not called; `caller` is the window that ran short (closed by
  // the backyard shortcut). Returns the window (null when it cannot open, and while a
  // tutorial step shows: it never opens over the tour).
  static PanelAdGet* ShowTip(Currency currency, int64_t price, Action complete = {}, UIWindowBase* caller = nullptr);
  static PanelAdGet* ShowTipNew(Currency currency, int64_t price, Action complete = {},
                                UIWindowBase* caller = nullptr);

  // ---- state (read by tests and the screens) ----
  std::string tip;
  bool m_Coin = true;
  bool m_Money = false;
  std::string m_AdTips;
  std::string m_CoinNums;
  int64_t currenyNum = 0;  // coins the video gives
  Action complete;
  eng::Weak<UIWindowBase> caller;

  // Fill the open window (the static calls use these).
  void Fill(Currency currency, int64_t price, bool isNew, Action onComplete, UIWindowBase* from);

  void OnInit() override;
  void OnOpen() override;

  // ---- buttons ----
  void Btn_Ad();
  void Btn_Close();
  void Btn_Mall();
  void Btn_Award();
  void Btn_Farm();
  void Btn_Rope();
  void Btn_Gold();

 private:
  void ShowShortcuts();
  void StartHomeButton(const char* name);
  bool adPending_ = false;
};
