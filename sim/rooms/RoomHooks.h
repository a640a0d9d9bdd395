#pragma once
// The rooms' calls into parts of the game built above the simulation (farm, side games,
// home screen, tips). Those layers fill in their entry when they initialise; an empty
// entry does nothing. This is the one place to look for them.
#include <functional>
#include <string>

namespace eng {
class Node;
}

struct RoomHooks {
  // The framework's floating tip with the text of a language key.
  static void ShowLocalizedTip(const std::string& key);

  // A short floating tip with a text key ("dpdjts": the side games open at a higher level).
  // The game's tip layer by default; tests put their own in.
  std::function<void(const std::string& key)> showTip = ShowLocalizedTip;
  // The door front's side games.
  std::function<void()> openBallon;
  std::function<void()> openMaze;
  // The home screen takes over the kitchen's chef figure (its button and "time" text);
  // answers false while the home screen is not open yet (asked again next frame).
  std::function<bool(eng::Node* chef)> homeAddChef;
  // The farm window: opened with the backyard, closed when the player leaves it.
  std::function<void()> openFarmWindow;
  std::function<void()> closeFarmWindow;
  // The farm: plots drawn by the backyard, their logic is the farm's.
  std::function<void(eng::Node* backyard)> initFarm;
  std::function<bool()> anyPlotReadyToReap;
  std::function<bool()> anyPlotWithCrop;  // a plot the thief could raid
  std::function<bool()> thiefWaiting;     // the thief shows, in its first state
  std::function<bool()> thiefShowing;
  std::function<void()> thiefShow;
  std::function<void(bool firstTime)> saleManEntering;
  std::function<void()> refreshSeedItems;
};
