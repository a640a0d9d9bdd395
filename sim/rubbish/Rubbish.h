#pragma once
// One rubbish spot of the dining hall: hidden, or lying there (lowering every bill) until
// a cleaner sweeps it or the player taps it; sweeping pays a few coins.
//
// Template component "Rubbish": { "pathPoint": "<node with the PathPoint a cleaner stands
//   at; default the hall way point nearest the spot>", "icon": "<node with the spot's
//   Image; default this node>", "border": "<node with the outline Image>", "animator":
//   "<the sweeping animation node>" }. The spot gets a Button when it has none.
#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
}  // namespace eng
class PathPoint;

class Rubbish : public eng::Component {
 public:
  PathPoint* pathPoint = nullptr;
  eng::Node* rect = nullptr;
  eng::Image* border = nullptr;
  eng::Node* animator = nullptr;
  eng::Image* icon = nullptr;
  bool isInit = false;
  bool isShow = false;
  bool isSelect = false;

  // Where a cleaner stands to sweep it (found on first use when not set).
  PathPoint* GetPathPoint();
  bool IsShow() const { return isShow; }

  void OnShow();
  void Btn_Click();
  void OnSelect();
  // Swept: hidden, and the level's sweep reward credited. Returns the coins.
  int OnClean();
  // Hidden without a reward (the manager hides every spot at start).
  void Hide();

  // (level index × 10 + 10) coins.
  static int SweepReward();

  void EnsureSetUp();

 protected:
  void Awake() override { EnsureSetUp(); }

 private:
  eng::Button* button_ = nullptr;
};
