/*
 * Does constexpr arithmetic by value on three floats and converts to and from Vec2, where going
 * down to two dimensions drops z.
 */
#pragma once
// Plain 3D vector: local position with depth, local scale.
#include "engine/core/Vec2.h"

namespace eng {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 never silently becomes a Vec3 with zero depth.
  constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;

  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
  // Not clamped: from 2 to 4, t = 1.5 gives 5.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
};

}  // namespace eng
