#pragma once
// Base of every widget that draws (Image, Text): a colour, whether it catches pointer rays, and
// the draw call the UI renderer makes in hierarchy order.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace eng {

class RenderContext;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

  // Pointer events look for the topmost raycast target under the pointer.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // The canvas point lies inside this node's rect (rotation and scale included).
  bool ContainsPoint(Vec2 canvasPoint) const;

  // Draws with `alpha`, the product of the transparency groups above.
  virtual void Draw(RenderContext& ctx, float alpha) = 0;

 protected:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace eng
