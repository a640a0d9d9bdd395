#pragma once
// One cell of a walk grid (two ints, like the way points' own coordinates).
#include <cstddef>
#include <functional>

struct GridCell {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const GridCell&) const = default;
};

template <>
struct std::hash<GridCell> {
  size_t operator()(const GridCell& c) const noexcept {
    return std::hash<long long>()((static_cast<long long>(c.x) << 32) ^ static_cast<unsigned>(c.y));
  }
};
