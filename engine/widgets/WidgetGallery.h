#pragma once
// A screen showing every drawing widget: rich text in Chinese, English and Vietnamese, emoji
// sprites, shapes, nine-slicing, fills, mirroring, a transparency group, a clipped list, canvas
// sorting above an overlay, and an animated figure. Used to look at the renderer, by its
// pixel test and by the render benchmark.
#include <string>
#include <vector>

namespace eng {

class Node;
class Scene;

class WidgetGallery {
 public:
  // Builds the gallery as a new root node "Gallery" covering the reference canvas.
  static Node* Build(Scene& scene);
  // Paths (below the root) of every text label, for checks that each one shows its text.
  static std::vector<std::string> LabelPaths();
  // Path of the image filled radially to a quarter (from the bottom, clockwise).
  static constexpr const char* kQuarterFill = "Fills/Radial25";
  static constexpr const char* kFigure = "Figure/Chef";
};

}  // namespace eng
