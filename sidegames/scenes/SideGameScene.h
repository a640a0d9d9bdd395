#pragma once
// A side game's scene (balloon darts, the maze ball): made from its template on top of the
// restaurant, which keeps running below it. While it is up, the restaurant's windows are
// hidden; the loading window of a video, the tips and the save notice still show above it.
// Leaving destroys the scene, shows the restaurant's windows again and then plays the
// reward's coin burst towards the balances.
//
//   SideGameScene::Load(SideGameScene::kBallon);       // the door front, the home's "Rope"
//   scene->Leave(Currency::Money, 3);                  // paid already; shows the burst
//
// Template component "SideGameScene" on the scene's root: { "levelAfter": 2 } — the
// home's "Rope" opens side game number "levelnumber" next; each game hands over to the
// other when it ends.
#include <cstdint>
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Component.h"

class SideGameScene : public eng::Component {
 public:
  static constexpr const char* kBallon = "BallonScene";
  static constexpr const char* kMaze = "MazeScene";
  static constexpr const char* kLevelNumber = "levelnumber";

  int levelAfter = 1;

  // Makes the scene of that name, unless one is up already (then that one). Null for a
  // name that is no side game of this game; the restaurant's windows then stay as they are.
  static SideGameScene* Load(const std::string& name);
  static SideGameScene* Current();
  // The scenes of the game by build index: the restaurant, the side games from index 1,
  // then the farm (the backyard here) and the loading marker, which "Rope" does not count.
  static std::vector<std::string> BuildScenes();
  // Fills the home screen's and the door front's hooks.
  static void Install();

  // Ends the side game. `amount` > 0: a reward already credited, shown with the burst.
  void Leave(Currency currency = Currency::Coin, int64_t amount = 0);
  bool Leaving() const { return leaving_; }

  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void SetRestaurantWindowsShown(bool shown);
  bool leaving_ = false;
};
