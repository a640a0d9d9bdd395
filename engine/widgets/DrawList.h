#pragma once
// The scene's drawables in the order they are drawn: hierarchy order, with canvases that sort
// themselves lifted out and ordered by (sorting layer, sorting order); transparency-group alpha
// combined down the tree; mask clips applied. (The input system's raycast walks the tree in this
// same order, so what is drawn on top is what is hit first.)
#include <vector>

#include "engine/core/Rect.h"

namespace eng {

class Graphic;
class Node;
class RenderContext;
class Scene;

struct DrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;  // product of the transparency groups above (and on) the node
  bool clipped = false;
  Rect clip;             // canvas rect the item is clipped to, when clipped
  bool prepare = false;  // below a group that asks for its art to be made while transparent
};

class DrawList {
 public:
  // Walks the scene's active nodes. The items point into the scene: use them before the tree
  // changes (the renderer and the input system rebuild the list whenever they need it).
  void Build(const Scene& scene);
  const std::vector<DrawItem>& Items() const { return items_; }
  // Draws the visible items. Items under a fully transparent group that asks for it
  // (CanvasGroup::SetPrepareWhileHidden: a screen waiting behind another one to be revealed)
  // are drawn at alpha 0 while `prepareSeconds` of this frame last: that makes their textures
  // and draws nothing, so the frame that reveals them has no rasterising left to do. Returns
  // the items still unprepared when the time ran out.
  int Draw(RenderContext& ctx, double prepareSeconds = 0.0) const;

 private:
  struct State {
    float alpha = 1.0f;
    bool prepare = false;
    bool clipped = false;
    Rect clip;
  };
  struct Group {
    int layer = 0, order = 0;
    size_t first = 0;  // creation order, to keep ties in hierarchy order
    std::vector<DrawItem> items;
  };
  void Visit(Node* node, size_t group, State state, bool isRoot);

  std::vector<Group> groups_;
  std::vector<DrawItem> items_;
};

}  // namespace eng
