#pragma once
// A canvas node. With its own sorting (always, for a root), its subtree is drawn as one group
// ordered against the other groups by (sorting layer, sorting order) instead of by hierarchy,
// so a highlighted object can be lifted above an overlay drawn after it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Canvas final : public Component {
 public:
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Index into the sorting layer list (0 = "Default"); higher layers draw later.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  // By name from the sorting layer list; an unknown name logs and keeps "Default".
  void SetSortingLayerName(std::string_view name);
  std::string SortingLayerName() const;

  // The project's sorting layers, lowest first; "Default" is always index 0.
  static void SetSortingLayers(std::vector<std::string> names);
  static const std::vector<std::string>& SortingLayers();
  static int SortingLayerIndex(std::string_view name);  // -1 when unknown
  static void ResetSortingLayers();

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  int sortingLayer_ = 0;
};

}  // namespace eng
