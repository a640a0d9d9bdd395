#pragma once
// Plane geometry of the collider shapes, in world units (y up): convex quads (a box after
// its node's transform) and circles.
#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace eng {

// Corners in order around the quad (either winding).
using Quad2 = std::array<Vec2, 4>;

struct Circle2 {
  Vec2 center;
  float radius = 0.0f;
};

// Either kind, as a collider reports its world shape.
struct Shape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Quad2 quad{};
  Circle2 circle{};

  bool Contains(Vec2 p) const;
  Vec2 ClosestPoint(Vec2 p) const;
  Rect Bounds() const;
  Shape2D Translated(Vec2 by) const;
  // Half the smallest width across the shape: how far it may move per test without
  // skipping over something as wide as itself.
  float HalfWidth() const;
  static bool Overlap(const Shape2D& a, const Shape2D& b);
};

class Geometry2D {
 public:
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

  static bool Contains(const Quad2& q, Vec2 p);
  static bool Contains(const Circle2& c, Vec2 p);
  static bool Overlap(const Quad2& a, const Quad2& b);
  static bool Overlap(const Quad2& q, const Circle2& c);
  static bool Overlap(const Circle2& a, const Circle2& b);

  // Nearest point of the shape (its inside included) to p: p itself when inside.
  static Vec2 ClosestPoint(const Quad2& q, Vec2 p);
  static Vec2 ClosestPoint(const Circle2& c, Vec2 p);
  static Vec2 ClosestPoint(const Rect& r, Vec2 p);
  static Vec2 ClosestPointOnSegment(Vec2 a, Vec2 b, Vec2 p);

  static Rect Bounds(const Quad2& q);
  static Rect Bounds(const Circle2& c);
  static Quad2 Translated(const Quad2& q, Vec2 by);
};

}  // namespace eng
