#pragma once
// The named colours art recipes use, so the whole game keeps one warm palette.
// A colour is written "name", "name@NN" (NN percent opacity) or "#RRGGBB[AA]".
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Rgba.h"

namespace eng {

class Palette {
 public:
  using Map = std::map<std::string, Rgba, std::less<>>;

  void Set(const std::string& name, Rgba color) { colors_[name] = color; }
  const Map& Colors() const { return colors_; }
  std::optional<Rgba> Resolve(std::string_view spec) const;

 private:
  Map colors_;
};

}  // namespace eng
