/*
 * Builds the playable maze once, on Awake, from the standard MazeLayout, and then tells the ball
 * where it starts and what it can collect. Positions come from the layout in maze units, and one
 * helper anchors the nodes so that those units can be used unchanged. The ball is filled in last,
 * because its star list consists of the nodes just created.
 */
#include "sidegames/maze/MazeBuilder.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/widgets/Image.h"
#include "sidegames/maze/Ball.h"
#include "sidegames/maze/MazeLayout.h"

namespace {

// A node of the maze, placed in maze units: x from the left edge, y from the middle line.
eng::Node* MazeNode(eng::Node* content, const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                    const char* sprite, bool sliced) {
  eng::Node* n = content->CreateChild(name);
  // Both anchors sit at the middle of the left edge, so a maze position is the anchored position
  // as it stands: cell (0, 4) lies at (65, -65).
  n->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  n->SetSizeDelta(size);
  n->SetAnchoredPosition(centre);
  if (sprite) {
    auto* img = n->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    img->SetRaycastTarget(false);
    if (sliced) img->SetType(eng::ImageType::Sliced);
  }
  return n;
}

}  // namespace

void MazeBuilder::Awake() {
  if (!content) return;
  const MazeLayout& m = MazeLayout::Standard();
  content->SetSizeDelta({m.Width(), m.Height()});
  // The 40 extra units leave a margin of 20 per side, enough to reach under the outer walls, which
  // stick out 12 beyond the cells.
  MazeNode(content, "Floor", {m.Width() * 0.5f, 0.0f}, {m.Width() + 40.0f, m.Height() + 40.0f}, "maze/floor", true);
  MazeNode(content, "Goal", m.Center(m.goal), {120.0f, 120.0f}, "maze/goal", false);
  int i = 0;
  for (const MazeLayout::Cell& c : m.safePoints) {
    eng::Node* n = MazeNode(content, "safePos" + std::to_string(++i), m.Center(c), {60.0f, 60.0f}, "maze/safe", false);
    // The box is larger than the 60-unit picture but still fits the 106 units left free between
    // two walls (130 - 24).
    n->AddComponent<eng::BoxCollider2D>()->size = {90.0f, 90.0f};
  }
  for (const eng::Rect& r : m.WallBoxes()) {
    eng::Node* n = MazeNode(content, "Maze", r.Center(), r.Size(), "maze/wall", true);
    n->AddComponent<eng::BoxCollider2D>();
  }
  std::vector<eng::Node*> stars;
  i = 0;
  for (const MazeLayout::Cell& c : m.stars) {
    eng::Node* n = MazeNode(content, "MazeStar" + std::to_string(++i), m.Center(c), {80.0f, 80.0f}, "maze/star", false);
    n->AddComponent<eng::CircleCollider2D>()->radius = 34.0f;
    stars.push_back(n);
  }
  if (ball) {
    ball->mazeStars = stars;
    ball->mazeWidth = m.Width();
    ball->mazeHeight = m.Height();
    const eng::Vec2 start = m.Center(m.start);
    // The ball's x counts from the middle of this node, not from its left edge, so half the width
    // comes off: a start at 65 in a 1080 wide node becomes -475. The y already counts from the
    // middle line.
    ball->ballInitPos = {start.x - GetNode()->Size().x * 0.5f, start.y};
  }
}
