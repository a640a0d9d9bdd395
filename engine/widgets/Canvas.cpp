/*
 * Keeps one list of sorting layer names, shared by all canvases, and translates between names and
 * indices. A canvas stores only the index, so replacing or resetting the list can change the name
 * it stands for.
 */
#include "engine/widgets/Canvas.h"

#include "engine/base/Log.h"

namespace eng {

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}
}  // namespace

void Canvas::SetSortingLayers(std::vector<std::string> names) {
  std::vector<std::string>& layers = Layers();
  // Index 0 must stay "Default", so that name is dropped from the input: {"A", "Default", "B"}
  // gives Default 0, A 1, B 2.
  layers.assign(1, "Default");
  for (std::string& n : names)
    if (n != "Default") layers.push_back(std::move(n));
}

const std::vector<std::string>& Canvas::SortingLayers() { return Layers(); }

void Canvas::ResetSortingLayers() { Layers().assign(1, "Default"); }

int Canvas::SortingLayerIndex(std::string_view name) {
  const std::vector<std::string>& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

void Canvas::SetSortingLayerName(std::string_view name) {
  const int index = SortingLayerIndex(name);
  if (index < 0) {
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\" on " + Name() + "; using Default");
    sortingLayer_ = 0;
    return;
  }
  sortingLayer_ = index;
}

std::string Canvas::SortingLayerName() const {
  const std::vector<std::string>& layers = Layers();
  // The stored index may lie outside the list, for example after the list was shortened.
  return sortingLayer_ >= 0 && static_cast<size_t>(sortingLayer_) < layers.size() ? layers[static_cast<size_t>(sortingLayer_)]
                                                                                   : std::string("Default");
}

}  // namespace eng
