#pragma once
// The task chain's calls into parts of the game it does not link (the red dots, the
// screens its "Go" button opens). Those parts fill in their entry when they initialise;
// an empty entry does what its comment says. This is the one place to look for them.
#include <functional>
#include <string>

struct TaskHooks {
  // Refresh the "Task" red dot. Empty: nothing.
  std::function<void()> redPoint;

  // "Go": the staff window on one staff member (empty id: on its first page), the
  // decoration window on one decoration (empty id: the door-front list), the recipe shop,
  // the menu, the restaurant level window. Empty: the window is opened by its name when
  // it is in the game, else nothing happens.
  std::function<void(const std::string& staffId)> openStaff;
  std::function<void(const std::string& decorationId)> openDecoration;
  std::function<void()> openShop;
  std::function<void()> openMenu;
  std::function<void()> openLevel;
};
