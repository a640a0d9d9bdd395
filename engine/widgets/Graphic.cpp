/*
 * Hit-tests a canvas point by mapping it back into the node's local space.
 */
#include "engine/widgets/Graphic.h"

#include "engine/core/Node.h"

namespace eng {

bool Graphic::ContainsPoint(Vec2 canvasPoint) const {
  const Node* n = GetNode();
  if (!n) return false;
  return n->LocalRect().Contains(n->InverseTransformPoint(canvasPoint));
}

}  // namespace eng
