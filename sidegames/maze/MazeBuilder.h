#pragma once
// Draws the maze of MazeLayout into the scrolled content when the scene is made: the floor,
// one wall node per wall run (named "Maze", each with its box collider), the stars
// ("MazeStar1"…, in route order), the safe points ("safePos1"…) and the goal flag, and hands
// the ball its stars, its start and the maze's size.
//
// Template component "MazeBuilder": { "content": <the scrolled node>, "ball": <the Ball's
// node>, "viewHalfWidth": 540 }.
#include "engine/core/Component.h"

class Ball;

class MazeBuilder : public eng::Component {
 public:
  eng::Node* content = nullptr;
  Ball* ball = nullptr;

 protected:
  void Awake() override;
};
