#pragma once
// One pointer (the mouse or a finger) as the event system tracks it from press to release;
// handed to every pointer handler.
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {

struct PointerEventData {
  int pointerId = 0;
  // Where the pointer is: world units (y up) and reference-canvas units (origin top-left).
  Vec2 position{};
  Vec2 canvasPosition{};
  // World movement since the previous event of this pointer.
  Vec2 delta{};
  Vec2 pressPosition{};
  Vec2 pressCanvasPosition{};
  double pressTime = 0.0;  // unscaled seconds
  // Wheel steps for scroll events.
  Vec2 scrollDelta{};

  Weak<Node> pointerEnter;     // the raycast target under the pointer at the last event
  Weak<Node> rawPointerPress;  // the raycast target hit by the press
  Weak<Node> pointerPress;     // the node that took the press (gets up and click)
  Weak<Node> pointerDrag;      // the node that takes the drag, once one begins
  bool dragging = false;
  // Cleared when the press turned into a drag: the release is then no click.
  bool eligibleForClick = false;

  // Handlers may mark an event as dealt with; the event system itself does not read it.
  bool used = false;
  void Use() { used = true; }
};

}  // namespace eng
