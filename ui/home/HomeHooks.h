#pragma once
// The home screen's calls into parts of the game built after it (online gifts, tasks, the
// tutorial, visitors, gift packs, red dots, the staff walkers, the side-game scenes). Those
// layers fill in their entry when they initialise; an entry left empty means the part is
// not in the game yet, and the home screen does the plain thing noted with each entry.
// This is the one place to look for them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/home/CustomerState.h"

class GainItem;
class OnlineAwardView;
class UIWindowBase;

struct HomeHooks {
  // The online gift chain; empty or null: the gift button stays hidden.
  std::function<OnlineAwardView*()> onlineAward;

  // The tutorial: its current step index, and whether it is guiding the player now.
  // Empty: no step (index -1), not guiding.
  std::function<int()> guideIndex;
  std::function<bool()> guideRunning;

  // The task chain: whether a current task exists (the embedded bar shows it). Empty: none.
  std::function<bool()> hasCurrentTask;
  // Parts that put something of their own on the home screen (the task bar into the
  // "PanelTask" holder, the ranking marquee): called in order after each opening.
  std::vector<std::function<void(UIWindowBase* home)>> opened;

  // Tomorrow's sign-in reward as its table row: the reward kind text and the amount.
  // Empty: the sign-in table's row that the controller's sign-in record points at.
  struct SignInRow {
    std::string type;
    int num = 0;
  };
  std::function<std::optional<SignInRow>()> tomorrowSignIn;

  // Times the quota pack (pack 15) was bought. Empty: never.
  std::function<int()> quotaBuyTimes;

  // Visitors: the anchored x of the inspector / the god of wealth in the hall's strip, and
  // the god's coin shower. Empty: the button only opens the dining hall.
  std::function<float()> checkerX;
  std::function<float()> caishenX;
  std::function<void()> caishenClick;

  // Red dots: raise the recipe shop's. Empty: nothing.
  std::function<void()> shopRedPoint;
  // The kitchen's alert bubbles after the chef figure came or went. Empty: the rooms'
  // own refresh (RoomMgr) is used.
  std::function<void()> kitchenTipUpdate;

  // Staff walkers' speed (the speed boost doubles it). Empty: nothing.
  std::function<void(float speed)> setStaffWalkSpeed;

  // Windows that need more than opening: the renovation window shows the door front's
  // decorations, the special-customer window its visitor. Called after the window opened.
  std::function<void(UIWindowBase* panel)> renovationOpened;
  std::function<void(UIWindowBase* panel, CustomersType type)> customersOpened;
  // A tap on an idle boost badge opens the boost window ("PanelGain") on that badge's boost.
  std::function<void(UIWindowBase* panel, GainItem* item)> gainOpened;

  // The scenes in the build by index (side games from index 1). Empty: none.
  std::function<std::vector<std::string>()> buildScenes;
  // Loads a scene on top of the current one. Empty: side games are not in the game.
  std::function<void(const std::string& scene)> loadSceneAdditive;
  // Opens a web address in the device's browser. Empty: logged only.
  std::function<void(const std::string& url)> openUrl;
};
