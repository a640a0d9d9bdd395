#pragma once
// 2D affine transform (column vectors): p' = [a c; b d] p + (tx, ty).
#include "engine/core/Vec2.h"

namespace eng {

struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  // Translate * Rotate(degrees, counter-clockwise) * Scale.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s);
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  // Identity when the transform is singular (a node scaled to zero).
  Affine2 Inverse() const;
  // Rotation of the x axis in degrees and the lengths of both axes.
  float RotationDegrees() const;
  Vec2 AxisScale() const;
};

}  // namespace eng
