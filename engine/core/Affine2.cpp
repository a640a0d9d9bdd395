/*
 * Builds, combines, inverts and takes apart 2D transforms, with a, b as the image of the x axis
 * and c, d as that of the y axis.
 */
#include "engine/core/Affine2.h"

#include <cmath>
#include <numbers>

namespace eng {

Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
  Affine2 m;
  float cs = 1.0f, sn = 0.0f;
  if (degrees != 0.0f) {
    double r = degrees * std::numbers::pi / 180.0;
    cs = static_cast<float>(std::cos(r));
    sn = static_cast<float>(std::sin(r));
  }
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

// The right operand acts first, so a parent's transform times a child's local one places the child
// in the parent's space.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 m;
  m.a = a * o.a + c * o.b;
  m.b = b * o.a + d * o.b;
  m.c = a * o.c + c * o.d;
  m.d = b * o.c + d * o.d;
  m.tx = a * o.tx + c * o.ty + tx;
  m.ty = b * o.tx + d * o.ty + ty;
  return m;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  Affine2 m;
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  // Uses the inverted matrix just stored, so it must follow m.a to m.d.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

float Affine2::RotationDegrees() const {
  return static_cast<float>(std::atan2(b, a) * 180.0 / std::numbers::pi);
}

// A TRS scale of (-1, 1) comes back as (1, -1) with a half turn.
Vec2 Affine2::AxisScale() const {
  float sx = std::sqrt(a * a + b * b);
  float sy = std::sqrt(c * c + d * d);
  if (a * d - b * c < 0) sy = -sy;  // a mirrored axis shows as a negative y scale
  return {sx, sy};
}

}  // namespace eng
