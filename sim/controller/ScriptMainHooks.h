#pragma once
// Every call the controller makes into a part of the game built above the simulation
// (reward windows, red dots, online gifts, gift packs, the home screen, the ads bridge,
// the tutorial). Those layers fill in their entry when they initialise; an entry left
// empty does nothing (or, for the ads bridge, reports an advertisement that could not be
// shown). This is the one place to look for them.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"

struct ScriptMainHooks {
  // Daily reset (start-up and midnight): the online gift starts over (`Award` = -1) ...
  std::function<void()> onlineAwardReset;
  // ... and the gift packs reset their daily counters (`PayAward.OnDailyReset`).
  std::function<void()> payAwardDailyReset;

  // Offline reward: open the offline window and show (and credit) the reward.
  std::function<void(int reward)> showOfflineAward;
  // While the game was closed the online gift's countdown stands still: move its target
  // time later by `away` unless it is fully claimed or not started (`award` < 0).
  std::function<void(eng::TimeSpan away)> delayOnlineAward;
  // The same for every timed gift pack that can still be bought (skipped after a daily
  // reset at this start).
  std::function<void(eng::TimeSpan away)> delayTimedPacks;

  // Once a second while the simulation runs: refresh the currency red dots.
  std::function<void()> redPointCurrency;

  // Start-up: open the home screen. Midnight: refresh its award buttons, and the
  // currency shop's offer, when those windows are open.
  std::function<void()> openHome;
  std::function<void()> homeUpdateAward;
  std::function<void()> currencyShopShowUpdate;

  // The ads bridge: show a rewarded advertisement and answer once with whether it was
  // watched to the end (the bridge then calls ScriptMain::VideoAdDone with the same
  // result); show or hide the bottom banner.
  std::function<void(std::function<void(bool watched)> done)> showRewardAd;
  std::function<void(bool show)> showBannerAd;

  // Sign-in rows of the week that holds `signedDays` (the controller's award list).
  std::function<std::vector<int>(int signedDays)> signInRows;

  // The tutorial: whether this profile still has the tour ahead (asked once the tables
  // have loaded; empty: no tutorial, the game is complete from the start), and the guides'
  // start when the launch bar ends (`tutorial`: the tour begins now).
  std::function<bool()> tutorialPending;
  std::function<void(bool tutorial)> startGuides;
};
