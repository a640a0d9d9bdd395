/*
 * Flattens the node tree into a list of draw items and replays it on a render context. Build()
 * walks each active root with Visit(), which hands alpha, clip and prepare flag down the tree and
 * files graphics into sorting groups; the groups are then ordered and joined into items_. Draw()
 * runs through that list, changing the clip only where it differs and spending a time budget on
 * transparent items that want their art made early.
 */
#include "engine/widgets/DrawList.h"

#include <algorithm>
#include <chrono>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderContext.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask.h"

namespace eng {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Disjoint rects give size 0, not a negative one: x spans 0..10 and 20..30 give x0 = 20, x1 =
  // 10, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What the draw list makes of a component, by its dynamic type, decided once per type: the
// list asks it of every component of every visible node in every frame. Looked up by the
// type's identity only (no name compares in the frame).
enum class Kind : unsigned char { Other, Group, Canvas, Mask, Graphic };

Kind KindOf(Component* c) {
  static std::unordered_map<const std::type_info*, Kind> known;
  const std::type_info& t = typeid(*c);
  if (auto it = known.find(&t); it != known.end()) return it->second;
  // Canvas, CanvasGroup and RectMask are final: their exact type is the test.
  Kind kind = Kind::Other;
  if (t == typeid(CanvasGroup)) {
    kind = Kind::Group;
  } else if (t == typeid(Canvas)) {
    kind = Kind::Canvas;
  } else if (t == typeid(RectMask)) {
    kind = Kind::Mask;
  } else if (dynamic_cast<Graphic*>(c)) {
    // Graphic is a base class, so an exact type test would miss its subclasses; the cast runs once
    // per type, then the map answers.
    kind = Kind::Graphic;
  }
  known.emplace(&t, kind);
  return kind;
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons: rects that merely share an edge do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void DrawList::Build(const Scene& scene) {
  for (Group& g : groups_) g.items.clear();
  groups_.clear();
  items_.clear();
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    Node* root = scene.Root(i);
    if (!root || !root->ActiveSelf() || root->IsDestroying()) continue;
    // The 0 is a placeholder: a root opens its own group before anything is filed.
    Visit(root, 0, State{}, true);
  }
  std::vector<size_t> order(groups_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted instead of the groups, which avoids moving their item vectors. Layer wins
  // over order: (layer 0, order 5) draws before (layer 1, order 0).
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    const Group& x = groups_[a];
    const Group& y = groups_[b];
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    return x.first < y.first;
  });
  size_t total = 0;
  for (const Group& g : groups_) total += g.items.size();
  items_.reserve(total);
  for (size_t i : order) items_.insert(items_.end(), groups_[i].items.begin(), groups_[i].items.end());
}

// `state` is passed by value, so what a node changes reaches its descendants but not its siblings.
void DrawList::Visit(Node* node, size_t group, State state, bool isRoot) {
  // One pass over the components: groups, canvas and mask change the state; the graphics are
  // listed once the node's own group is applied.
  Canvas* canvas = nullptr;
  bool mask = false;
  // Up to eight graphics need no heap allocation; later ones overflow into the vector and are
  // appended after these, keeping component order.
  Graphic* graphics[8];
  size_t graphicCount = 0;
  std::vector<Graphic*> moreGraphics;
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (!c || c->IsDestroying() || !c->Enabled()) continue;
    switch (KindOf(c)) {
      case Kind::Group: {
        auto* g = static_cast<CanvasGroup*>(c);
        // With 0.5 above and 0.5 here the result is 0.25, or 0.5 when parent groups are ignored.
        // The prepare flag is inherited either way.
        state.alpha = g->IgnoreParentGroups() ? g->Alpha() : state.alpha * g->Alpha();
        state.prepare = state.prepare || g->PrepareWhileHidden();
        break;
      }
      case Kind::Canvas:
        canvas = static_cast<Canvas*>(c);
        break;
      case Kind::Mask:
        mask = true;
        break;
      case Kind::Graphic:
        if (graphicCount < std::size(graphics)) {
          graphics[graphicCount++] = static_cast<Graphic*>(c);
        } else {
          moreGraphics.push_back(static_cast<Graphic*>(c));
        }
        break;
      case Kind::Other:
        break;
    }
  }
  // A nested canvas without its own sorting stays in the parent's group, and its layer and order
  // are not used.
  if (isRoot || (canvas && canvas->OverrideSorting())) {
    Group g;
    g.layer = canvas ? canvas->SortingLayer() : 0;
    g.order = canvas ? canvas->SortingOrder() : 0;
    g.first = groups_.size();
    groups_.push_back(std::move(g));
    // Kept as an index because deeper visits can grow groups_ and move its elements.
    group = groups_.size() - 1;
  }
  // Only this node's graphics are skipped when outside the clip; children are still visited, since
  // they may lie inside it.
  if ((graphicCount > 0) && !(state.clipped && !Overlaps(state.clip, node->WorldRect()))) {
    std::vector<DrawItem>& items = groups_[group].items;
    for (size_t i = 0; i < graphicCount; ++i) items.push_back({graphics[i], state.alpha, state.clipped, state.clip, state.prepare});
    for (Graphic* g : moreGraphics) items.push_back({g, state.alpha, state.clipped, state.clip, state.prepare});
  }
  // Applied after the node's own graphics are filed, so a mask clips its descendants and not
  // itself.
  if (mask) {
    const Rect r = node->WorldRect();
    state.clip = state.clipped ? Intersect(state.clip, r) : r;
    state.clipped = true;
  }
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    Node* child = node->Child(i);
    if (!child || !child->ActiveSelf() || child->IsDestroying()) continue;
    Visit(child, group, state, false);
  }
}

int DrawList::Draw(RenderContext& ctx, double prepareSeconds) const {
  using Clock = std::chrono::steady_clock;
  // The deadline is checked before each prepared item, so the last one started may run past it.
  const auto prepareUntil =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(prepareSeconds));
  int unprepared = 0;
  bool clipped = false;
  Rect clip;
  for (const DrawItem& item : items_) {
    if (item.clipped != clipped || (item.clipped && !(item.clip == clip))) {
      // An item's clip is already the intersection of the masks above it, so one pushed clip
      // replaces the previous one.
      ctx.ClearClips();
      if (item.clipped) ctx.PushClip(item.clip);
      clipped = item.clipped;
      clip = item.clip;
    }
    if (item.alpha <= 0.0f) {
      if (prepareSeconds <= 0.0 || !item.prepare) continue;
      if (Clock::now() < prepareUntil) {
        ctx.SetAhead(true);  // sprites go to the worker: the budget is left for texts
        item.graphic->Draw(ctx, 0.0f);
        ctx.SetAhead(false);
      } else {
        ++unprepared;
      }
      continue;
    }
    item.graphic->Draw(ctx, item.alpha);
  }
  if (clipped) ctx.ClearClips();
  return unprepared;
}

}  // namespace eng
