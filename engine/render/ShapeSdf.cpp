/*
 * Computes signed distances in pixels, negative inside, from a point to a box, an ellipse, a
 * polygon and a wedge, and builds the vertices of a star. The star list is in outline order, so it
 * can be passed to the polygon distance. Shapes without area answer a huge positive distance,
 * which Coverage turns into 0.
 */
#include "engine/render/ShapeSdf.h"

#include <algorithm>
#include <cmath>

namespace eng::sdf {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float Box(float px, float py, float hx, float hy, float r) {
  r = std::clamp(r, 0.0f, std::min(hx, hy));
  // With hx = 10, r = 2 and the point (13, 0), qx is 13 - 8 = 5, and the result is 5 - 2 = 3.
  const float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
  // Inside the straight edges the distance to the corner circle is a plain difference.
  float outside = 0.0f;
  if (qx > 0.0f && qy > 0.0f)
    outside = Hypot(qx, qy);
  else if (qx > 0.0f)
    outside = qx;
  else if (qy > 0.0f)
    outside = qy;
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Ellipse(float px, float py, float hx, float hy) {
  if (hx <= 0 || hy <= 0) return 1e9f;
  if (std::fabs(hx - hy) < 0.01f) return Hypot(px, py) - hx;
  // First-order correction: the implicit value divided by its gradient length.
  const float ux = px / hx, uy = py / hy;
  const float k0 = Hypot(ux, uy);
  const float k1 = Hypot(ux / hx, uy / hy);
  // At the centre the gradient vanishes, so the division below is replaced by the shorter
  // half-axis.
  if (k1 <= 1e-6f) return -std::min(hx, hy);
  return k0 * (k0 - 1.0f) / k1;
}

float Polygon(float px, float py, const std::vector<Point>& v) {
  if (v.size() < 3) return 1e9f;
  float d = 1e18f;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = px - v[i].x, wy = py - v[i].y;
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    const float bx = wx - ex * t, by = wy - ey * t;
    // Squared distances are compared, leaving one square root for the end.
    d = std::min(d, bx * bx + by * by);
    // Crossing test for the sign.
    if ((v[i].y > py) != (v[j].y > py) && px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

std::vector<Point> StarPoints(int points, float inner, float hx, float hy) {
  points = std::max(points, 3);
  std::vector<Point> out;
  out.reserve(static_cast<size_t>(points) * 2);
  for (int i = 0; i < points * 2; ++i) {
    const float a = static_cast<float>(i) * kPi / static_cast<float>(points);
    // Even vertices are full-size tips, odd ones are pulled in by `inner`.
    const float k = (i % 2 == 0) ? 1.0f : inner;
    out.push_back({std::sin(a) * hx * k, -std::cos(a) * hy * k});
  }
  return out;
}

float Wedge(float px, float py, float start, float sweep, float radius) {
  if (sweep >= 360.0f) return -1e9f;
  if (sweep <= 0.0f) return 1e9f;
  // Angle of the point, 0 = up, growing clockwise (y points down).
  float a = std::atan2(px, -py) * 180.0f / kPi;
  // Adding 720 keeps the fmod argument positive for starts up to 540 degrees.
  a = std::fmod(a - start + 720.0f, 360.0f);
  const float degrees = a <= sweep ? -std::min(a, sweep - a) : std::min(a - sweep, 360.0f - a);
  return degrees * kPi / 180.0f * radius;
}

}  // namespace eng::sdf
