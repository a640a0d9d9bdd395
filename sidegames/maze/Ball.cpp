/*
 * Plays the maze run. ResetGame puts maze, stars and counters back to the start, OnPlay hands out
 * balls and sets isUpdate, and Update then turns finger movement into Drag calls. Contacts arrive
 * in OnTriggerEnter2D: a wall leads through HitWall and AfterHit to Respawn or to the panel's
 * OnBallsOut, the last star to the result. Positions come in two frames: the ball's own, measured
 * from the view's centre, and maze units, whose zero is the view's left edge while the maze is
 * unscrolled.
 */
#include "sidegames/maze/Ball.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/sound/PlaySound.h"
#include "sidegames/maze/PanelMaze.h"

namespace {
constexpr float kBallRadius = 32.0f;
}

void Ball::SetScore(int value) {
  score_ = value;
  if (scoreText) scoreText->SetText(std::to_string(score_));
}

void Ball::SetBallNum(int value) {
  ballNum_ = value;
  if (dartNumText) dartNumText->SetText(std::to_string(std::max(ballNum_, 0)) + "/" + std::to_string(MaxBallNum));
}

float Ball::ViewHalfWidth() const { return viewport ? viewport->Size().x * 0.5f : 540.0f; }

void Ball::ResetGame() {
  if (!started_) {
    started_ = true;
    // Worked out once, so mazeWidth must be set before the first ResetGame. A width of 3380 and a
    // half view of 540 give 1080 - 3380 = -2300; a maze narrower than the view gives 0 and doesn't
    // scroll.
    mazeRightBorder = std::min(0.0f, 2.0f * ViewHalfWidth() - mazeWidth);
  }
  StopAllRoutines();
  if (maze) maze->SetAnchoredPosition({0.0f, 0.0f});
  GetNode()->SetAnchoredPosition(ballInitPos);
  lastSafePos = {ballInitPos.x + ViewHalfWidth(), ballInitPos.y};
  for (eng::Node* s : mazeStars)
    if (s) s->SetActive(true);
  if (hit) hit->SetActive(false);
  if (image) image->GetNode()->SetActive(true);
  SetColliderOn(true);
  SetScore(0);
  SetBallNum(0);
  rolled_ = false;
  isUpdate = false;
  isPressDown = false;
  respawning_ = false;
}

void Ball::OnPlay(int num, bool isRevive) {
  SetBallNum(num);
  hasRevive = isRevive;
  rolled_ = false;
  if (image) image->GetNode()->SetActive(true);
  if (isRevive) Respawn();
  isUpdate = true;
}

eng::Vec2 Ball::MazePosition() const {
  const eng::Vec2 b = GetNode()->AnchoredPosition();
  const float mx = maze ? maze->AnchoredPosition().x : 0.0f;
  return {b.x + ViewHalfWidth() - mx, b.y};
}

void Ball::Update() {
  if (!isUpdate) return;
  eng::EventSystem* events = eng::EventSystem::Current();
  if (!events) return;
  const eng::Vec2 finger = events->PointerWorldPosition();
  if (events->PointerPressedThisFrame()) {
    // A new touch only starts the drag; buttons keep theirs.
    isPressDown = !touchPad || events->Raycast(finger) == touchPad;
    lastFinger = finger;
    return;
  }
  if (!isPressDown) return;
  if (!events->PointerHeld()) {
    isPressDown = false;
    return;
  }
  Drag(finger.x - lastFinger.x, finger.y - lastFinger.y);
  lastFinger = finger;
}

// The branches and the maze's end stops share one rule: bx - mx, the ball's place in the maze,
// changes by exactly dx. With x0 = -300, a ball at -310 dragged by 30 stops at -300 and the maze
// scrolls the other 20 left. The final clamp to the view may cut the move short.
void Ball::Drag(float dx, float dy) {
  eng::Node* n = GetNode();
  const float x0 = ballInitPos.x;  // left of the centre: negative
  const float R = mazeRightBorder;
  float bx = n->AnchoredPosition().x;
  float mx = maze ? maze->AnchoredPosition().x : 0.0f;
  float by = n->AnchoredPosition().y + dy;
  if (bx < x0) {
    bx += dx;
    if (bx > x0) {
      mx -= bx - x0;
      bx = x0;
    }
  } else if (bx <= -x0) {
    mx -= dx;
  } else {
    bx += dx;
    if (bx < -x0) {
      mx += -x0 - bx;
      bx = -x0;
    }
  }
  // The maze stops at its ends; the ball takes the rest of the way.
  if (mx > 0.0f) {
    bx -= mx;
    mx = 0.0f;
  } else if (mx < R) {
    bx += R - mx;
    mx = R;
  }
  const float half = ViewHalfWidth() - kBallRadius;
  bx = std::clamp(bx, -half, half);
  const float halfH = mazeHeight * 0.5f - kBallRadius;
  by = std::clamp(by, -halfH, halfH);
  // Compares the final positions, so pushing against an edge doesn't count as rolling.
  if (bx != n->AnchoredPosition().x || by != n->AnchoredPosition().y || (maze && mx != maze->AnchoredPosition().x))
    rolled_ = true;
  n->SetAnchoredPosition({bx, by});
  if (maze) maze->SetAnchoredPositionX(mx);
}

void Ball::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!isUpdate || respawning_) return;
  eng::Node* o = other.GetNode();
  const std::string& name = o->Name();
  if (name == "Maze") {
    HitWall(other);
  } else if (name.find("MazeStar") != std::string::npos) {
    if (!o->ActiveSelf()) return;
    o->SetActive(false);
    SetScore(score_ + 40);
    PlaySound::Play(0, "ding", false, 1);
    if (!mazeStars.empty() && o == mazeStars.back()) {
      isUpdate = false;
      isPressDown = false;
      if (panel) panel->OpenPanelResult(score_, true);
    }
  } else if (name.find("safePos") != std::string::npos) {
    lastSafePos = o->AnchoredPosition();
  }
}

void Ball::HitWall(eng::Collider2D& wall) {
  const eng::Vec3 at = GetNode()->WorldPosition();
  if (hit) {
    const eng::Vec2 p = wall.BoundsClosestPoint(at.XY());
    hit->SetActive(true);
    hit->SetWorldPosition({p.x, p.y, at.z});
  }
  if (image) image->GetNode()->SetActive(false);
  if (maze) eng::Tween::Shake(maze, 0.1, 30.0f, 1, 90.0f, true);
  PlaySound::Play(0, "bump", false, 1);
  // Stops dragging and further contacts until AfterHit. With isPressDown cleared, a finger still
  // held has to be lifted and pressed again to move the next ball.
  isUpdate = false;
  isPressDown = false;
  SetColliderOn(false);
  Invoke([this] { AfterHit(); }, kHitSeconds);
}

void Ball::AfterHit() {
  if (hit) hit->SetActive(false);
  SetBallNum(ballNum_ - 1);
  rolled_ = false;
  // From 2 balls, the first hit leaves 1 and respawns; the second leaves 0 and goes to the panel.
  if (ballNum_ <= 0) {
    if (panel) panel->OnBallsOut(hasRevive);
    return;
  }
  if (image) image->GetNode()->SetActive(true);
  Respawn();
  isUpdate = true;
}

void Ball::SetColliderOn(bool on) {
  if (auto* c = GetNode()->GetComponent<eng::Collider2D>()) c->SetEnabled(on);
}

void Ball::Respawn() {
  // Set ahead of the delayed move, so contacts are ignored until the blinking ends.
  respawning_ = true;
  SetColliderOn(false);
  Invoke(
      [this] {
        const float half = ViewHalfWidth();
        const float x0 = ballInitPos.x;
        // Scrolls the safe point to x0 where the limits allow. With x0 = -300, half 540 and border
        // -2300, a safe x of 1500 gives mx -1260 and the ball at -300; a safe x of 3300 stops mx
        // at -2300 and puts the ball at 460.
        const float mx = std::clamp(x0 + half - lastSafePos.x, mazeRightBorder, 0.0f);
        if (maze) maze->SetAnchoredPosition({mx, 0.0f});
        GetNode()->SetAnchoredPosition({-half + mx + lastSafePos.x, lastSafePos.y});
        if (auto* body = GetNode()->GetComponent<eng::Rigidbody2D>()) body->Teleported();
        eng::Node* img = image ? image->GetNode() : nullptr;
        for (int i = 0; i < 4; ++i)
          Invoke(
              [img, i] {
                if (img) img->SetActive(i % 2 == 1);
              },
              kBlinkStep * (i + 1));
        // The picture goes off at 0.1 and 0.3 s and on at 0.2 and 0.4; the extra 0.01 brings the
        // collider back after the last blink step.
        Invoke(
            [this] {
              if (image) image->GetNode()->SetActive(true);
              if (auto* body = GetNode()->GetComponent<eng::Rigidbody2D>()) body->Teleported();
              SetColliderOn(true);
              respawning_ = false;
            },
            kBlinkStep * 4 + 0.01);
      },
      0.0);
}
