#pragma once
// Signed distances (negative inside) of the recipe shapes, in pixels, for a point relative to
// the shape's centre. Coverage of a pixel is clamp(0.5 - d, 0, 1): anti-aliased edges for free,
// and an outline is just the band between d = -width and d = 0.
#include <cmath>
#include <vector>

namespace eng::sdf {

struct Point {
  float x = 0, y = 0;
};

// Rectangle of half-size (hx, hy) with corner radius r.
float Box(float px, float py, float hx, float hy, float r);
// Ellipse of half-axes (hx, hy) (exact for circles).
float Ellipse(float px, float py, float hx, float hy);
// Any simple polygon (vertices in order, either winding).
float Polygon(float px, float py, const std::vector<Point>& pts);
// Vertices of a star with `points` tips inside half-size (hx, hy), tips at `inner` (0..1)
// of the way in, first tip straight up.
std::vector<Point> StarPoints(int points, float inner, float hx, float hy);
// A wedge of `sweep` degrees starting at `start` degrees (0 = up, clockwise): distance outside
// the wedge measured along the arc at radius `radius`; negative inside.
float Wedge(float px, float py, float start, float sweep, float radius);

// sqrt(x² + y²) as glibc's hypotf computes it (exact products, one double square root), inline:
// the per-pixel fields call it millions of times for a full-screen sprite.
inline float Hypot(float x, float y) {
  const double dx = x, dy = y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

inline float Coverage(float d) { return d >= 0.5f ? 0.0f : (d <= -0.5f ? 1.0f : 0.5f - d); }

}  // namespace eng::sdf
