#pragma once
// The maze ball being played: a drag moves the ball (or scrolls the maze under it while the
// ball is in the middle band of the screen); a wall takes the ball after 0.45 s and the next
// one comes back at the last safe point passed, blinking; stars score 40, the last one ends
// the run.
//
// Template component "Ball" on the ball's node (with a CircleCollider2D and a Rigidbody2D):
// { "maze": <the scrolled content>, "viewport": <its parent>, "image", "hit", "touchPad",
//   "scoreText", "dartNumText": nodes }. The stars, the safe points and the start come from
// MazeBuilder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/TriggerHandler2D.h"

namespace eng {
class Image;
class Text;
class Collider2D;
}  // namespace eng
class PanelMaze;

class Ball : public eng::Component, public eng::ITriggerHandler2D {
 public:
  static constexpr int MaxBallNum = 2;
  static constexpr double kHitSeconds = 0.45;
  static constexpr double kBlinkStep = 0.1;

  eng::Node* maze = nullptr;
  eng::Node* viewport = nullptr;
  eng::Image* image = nullptr;
  eng::Node* hit = nullptr;
  eng::Node* touchPad = nullptr;
  eng::Text* scoreText = nullptr;
  eng::Text* dartNumText = nullptr;
  PanelMaze* panel = nullptr;
  std::vector<eng::Node*> mazeStars;  // route order; the last is the goal

  float mazeRightBorder = 0.0f;  // the leftmost the maze scrolls to
  eng::Vec2 ballInitPos{};
  eng::Vec2 lastSafePos{};       // maze units
  float mazeWidth = 3380.0f;
  float mazeHeight = 1040.0f;
  bool hasRevive = false;
  bool isUpdate = false;
  bool isPressDown = false;
  eng::Vec2 lastFinger{};

  int Score() const { return score_; }
  void SetScore(int value);
  int BallNum() const { return ballNum_; }
  void SetBallNum(int value);

  // Maze back to its start, every star shown, score 0, no balls, not running.
  void ResetGame();
  void OnPlay(int num, bool isRevive);
  // Moves as the finger moved by (dx, dy) world units.
  void Drag(float dx, float dy);
  void Respawn();
  bool Respawning() const { return respawning_; }
  // The ball on the maze has moved since it came on.
  bool Rolled() const { return rolled_; }
  // Where the ball is in maze units.
  eng::Vec2 MazePosition() const;

  void OnTriggerEnter2D(eng::Collider2D& other) override;

 protected:
  void Update() override;

 private:
  void HitWall(eng::Collider2D& wall);
  void AfterHit();
  void SetColliderOn(bool on);
  float ViewHalfWidth() const;
  bool started_ = false;
  bool respawning_ = false;
  bool rolled_ = false;
  int score_ = 0;
  int ballNum_ = 0;
};
