/*
 * Implements containment, overlap, nearest-point and bounds tests for quads and circles, with
 * Shape2D picking the overload that fits its kind. The quad tests rely on convex quads with
 * corners in order, and touching counts as overlapping throughout. Circle against quad is reduced
 * to the quad's nearest point, which in turn builds on Contains and ClosestPointOnSegment.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Projection interval of the quad's corners on an axis.
void Project(const Quad2& q, Vec2 axis, float& lo, float& hi) {
  lo = std::numeric_limits<float>::max();
  hi = std::numeric_limits<float>::lowest();
  for (Vec2 p : q) {
    float d = Geometry2D::Dot(p, axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// True when some edge normal of `q` separates the two quads.
bool Separates(const Quad2& q, const Quad2& a, const Quad2& b) {
  for (size_t i = 0; i < 4; ++i) {
    Vec2 e = q[(i + 1) % 4] - q[i];
    // The edge turned by 90 degrees. It needs no normalizing, since both quads are projected on
    // the same axis and only the order of the values matters.
    Vec2 axis{-e.y, e.x};
    if (axis.x == 0.0f && axis.y == 0.0f) continue;  // degenerate edge (zero-sized box)
    float alo, ahi, blo, bhi;
    Project(a, axis, alo, ahi);
    Project(b, axis, blo, bhi);
    // Strict comparison: intervals that share just an end point do not separate.
    if (ahi < blo || bhi < alo) return true;
  }
  return false;
}

}  // namespace

bool Geometry2D::Contains(const Quad2& q, Vec2 p) {
  // Inside a convex polygon: the point is on the same side of every edge (or on one).
  bool pos = false, neg = false;
  for (size_t i = 0; i < 4; ++i) {
    // The sign tells the side of the edge; accepting all-positive or all-negative makes either
    // winding work.
    float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
    if (c > 0) pos = true;
    if (c < 0) neg = true;
    if (pos && neg) return false;
  }
  return true;
}

bool Geometry2D::Contains(const Circle2& c, Vec2 p) {
  Vec2 d = p - c.center;
  // Comparing squares avoids a square root.
  return Dot(d, d) <= c.radius * c.radius;
}

// Convex shapes are apart exactly when an edge normal of one of them separates them, so the
// normals of both quads have to be tried.
bool Geometry2D::Overlap(const Quad2& a, const Quad2& b) { return !Separates(a, a, b) && !Separates(b, a, b); }

bool Geometry2D::Overlap(const Quad2& q, const Circle2& c) {
  // A centre inside the quad is its own nearest point, so that case passes as well.
  Vec2 nearest = ClosestPoint(q, c.center);
  return Contains(c, nearest);
}

bool Geometry2D::Overlap(const Circle2& a, const Circle2& b) {
  Vec2 d = a.center - b.center;
  float r = a.radius + b.radius;
  return Dot(d, d) <= r * r;
}

Vec2 Geometry2D::ClosestPointOnSegment(Vec2 a, Vec2 b, Vec2 p) {
  Vec2 ab = b - a;
  float len2 = Dot(ab, ab);
  // Both ends coincide, and the division below would be by zero.
  if (len2 <= 0.0f) return a;
  // From (0, 0) to (10, 0) with p = (15, 5), 150 / 100 = 1.5 is clamped to 1, which gives the end
  // (10, 0).
  float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vec2 Geometry2D::ClosestPoint(const Quad2& q, Vec2 p) {
  if (Contains(q, p)) return p;
  Vec2 best = q[0];
  float bestD = std::numeric_limits<float>::max();
  for (size_t i = 0; i < 4; ++i) {
    Vec2 c = ClosestPointOnSegment(q[i], q[(i + 1) % 4], p);
    Vec2 d = c - p;
    float dd = Dot(d, d);
    if (dd < bestD) {
      bestD = dd;
      best = c;
    }
  }
  return best;
}

Vec2 Geometry2D::ClosestPoint(const Circle2& c, Vec2 p) {
  Vec2 d = p - c.center;
  float len = d.Length();
  // This also catches p at the centre, where len is 0 and could not be divided by.
  if (len <= c.radius) return p;
  // With radius 5 and d = (6, 8), len is 10 and the point lies (3, 4) from the centre.
  return c.center + d * (c.radius / len);
}

Vec2 Geometry2D::ClosestPoint(const Rect& r, Vec2 p) {
  // std::clamp needs low <= high, so width and height must not be negative.
  return {std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
}

Rect Geometry2D::Bounds(const Quad2& q) {
  Vec2 lo = q[0], hi = q[0];
  for (Vec2 p : q) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Geometry2D::Bounds(const Circle2& c) {
  return {c.center.x - c.radius, c.center.y - c.radius, c.radius * 2, c.radius * 2};
}

Quad2 Geometry2D::Translated(const Quad2& q, Vec2 by) { return {q[0] + by, q[1] + by, q[2] + by, q[3] + by}; }

bool Shape2D::Contains(Vec2 p) const {
  return kind == Kind::Circle ? Geometry2D::Contains(circle, p) : Geometry2D::Contains(quad, p);
}

Vec2 Shape2D::ClosestPoint(Vec2 p) const {
  return kind == Kind::Circle ? Geometry2D::ClosestPoint(circle, p) : Geometry2D::ClosestPoint(quad, p);
}

Rect Shape2D::Bounds() const { return kind == Kind::Circle ? Geometry2D::Bounds(circle) : Geometry2D::Bounds(quad); }

Shape2D Shape2D::Translated(Vec2 by) const {
  Shape2D s = *this;
  if (kind == Kind::Circle) {
    s.circle.center += by;
  } else {
    s.quad = Geometry2D::Translated(quad, by);
  }
  return s;
}

float Shape2D::HalfWidth() const {
  if (kind == Kind::Circle) return circle.radius;
  // Two neighbouring sides give both extents: a 4 by 10 box yields 2.
  float w = (quad[1] - quad[0]).Length();
  float h = (quad[2] - quad[1]).Length();
  return std::min(w, h) * 0.5f;
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.kind == Kind::Circle) {
    // The mixed overload takes the quad first; swapping is fine because overlap is symmetric.
    return b.kind == Kind::Circle ? Geometry2D::Overlap(a.circle, b.circle) : Geometry2D::Overlap(b.quad, a.circle);
  }
  return b.kind == Kind::Circle ? Geometry2D::Overlap(a.quad, b.circle) : Geometry2D::Overlap(a.quad, b.quad);
}

}  // namespace eng
