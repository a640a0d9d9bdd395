/*
 * Queues platform input as it arrives and, once per input phase, turns it into press, drag, click,
 * scroll, text and selection calls on scene nodes. A pointer that is down has an entry in
 * pointers_ until its release, carrying the pressed node, the drag node and click eligibility from
 * one event to the next. Raycast finds the target by walking the scene with draw-order keys, so
 * the topmost hit wins. The pointer that goes down while no other is primary drives the pressed
 * and released flags. Text and keys go to the selected node.
 */
#include "engine/input/EventSystem.h"

#include "engine/display/Screen.h"
#include "engine/display/Viewport.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/RaycastTarget.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask.h"

namespace eng {

namespace {

// Draw order, as the UI renderer has it: every root, and every canvas with its own sorting,
// is a group; groups are ordered by (sorting layer, sorting order), ties by where they begin
// in the hierarchy; inside a group nodes follow in hierarchy order.
struct DrawKey {
  int layer = 0, order = 0;
  long groupStart = 0, index = 0;
  // The larger key is drawn later and so lies on top. With equal layers and orders, a child at
  // index 2 in the group begun at 1 loses to a root that begins a group at 3.
  bool operator<(const DrawKey& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (groupStart != o.groupStart) return groupStart < o.groupStart;
    return index < o.index;
  }
};

// Depth-first search for the topmost node under a point. The group and the blocked flag are passed
// by value, so a node's changes reach its subtree but not its siblings, while the counter is
// shared and numbers nodes in visiting order.
struct RaycastWalk {
  Vec2 point;
  Node* best = nullptr;
  DrawKey bestKey;
  long counter = 0;

  void Visit(Node* n, DrawKey group, bool blocked, bool isRoot) {
    if (!n->ActiveInHierarchy()) return;
    // A disabled Raycaster takes its whole subtree out of the search, not just its own node.
    if (const Raycaster* r = n->GetComponent<Raycaster>(); r && !r->Enabled()) return;
    const long index = ++counter;
    // A root without a Canvas still begins a group, at layer 0 and order 0. Other nodes begin one
    // only when their Canvas overrides sorting.
    if (const Canvas* canvas = n->GetComponent<Canvas>(); isRoot || (canvas && canvas->OverrideSorting())) {
      group.layer = canvas ? canvas->SortingLayer() : 0;
      group.order = canvas ? canvas->SortingOrder() : 0;
      group.groupStart = index;
    }
    // Ignoring parent groups resets the flag before this group's own setting applies. Being
    // blocked does not end the walk, because a deeper group may ignore its parents and be hit
    // after all.
    if (const CanvasGroup* g = n->GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled())
      blocked = (g->IgnoreParentGroups() ? false : blocked) || !g->BlocksRaycasts();
    // Returning here skips the children too, so nothing under an active mask can be hit outside
    // its rectangle.
    if (const RectMask* mask = n->GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
      if (!n->WorldRect().Contains(point)) return;
    // Filters run before hit testing, on blocked nodes as well; a single refusal rules out the
    // node and its subtree.
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
      Component* c = n->ComponentAt(i);
      auto* filter = dynamic_cast<IRaycastFilter*>(c);
      if (filter && c->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(point)) return;
    }
    if (!blocked) {
      for (size_t i = 0; i < n->ComponentCount(); ++i) {
        Component* c = n->ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        bool hit = false;
        // A component that is a Graphic is judged only as one, even if it also implements
        // IRaycastTarget.
        if (auto* g = dynamic_cast<Graphic*>(c)) {
          hit = g->RaycastTarget() && g->ContainsPoint(point);
        } else if (auto* t = dynamic_cast<IRaycastTarget*>(c)) {
          hit = t->IsRaycastTarget() && t->RaycastContains(point);
        }
        if (hit) {
          DrawKey key = group;
          key.index = index;
          if (!best || bestKey < key) {
            best = n;
            bestKey = key;
          }
          // The key belongs to the node, so further hits among its components could not change the
          // result.
          break;
        }
      }
    }
    for (size_t i = 0; i < n->ChildCount(); ++i) Visit(n->Child(i), group, blocked, false);
  }
};

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.InputHooks().Add([this] {
    // Cleared before the queue is processed, so each flag covers just the events handled in this
    // input phase.
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    ProcessEvents();
  });
}

// The hook captures this object, so it must not outlive it.
EventSystem::~EventSystem() { engine_.InputHooks().Remove(hook_); }

EventSystem* EventSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? &Of(*engine) : nullptr;
}

// Flips y between the top-left canvas origin and the bottom-left world origin: canvas y 0 is world
// y 1920. The flip is its own inverse, so WorldToCanvas uses the same formula.
Vec2 EventSystem::CanvasToWorld(Vec2 canvas) { return {canvas.x, Viewport::kReferenceHeight - canvas.y}; }
Vec2 EventSystem::WorldToCanvas(Vec2 world) { return {world.x, Viewport::kReferenceHeight - world.y}; }

bool EventSystem::RectContains(const Node& node, Vec2 worldPoint) {
  return node.LocalRect().Contains(node.InverseTransformPoint(worldPoint));
}

// ---- queueing ----

void EventSystem::OnPointerDown(int pointerId, float x, float y) {
  // The key is a filler here; ProcessEvents reads it only for KeyDown entries.
  queue_.push_back({Kind::Down, pointerId, {x, y}, {}, {}, Key::Enter});
}
void EventSystem::OnPointerMove(int pointerId, float x, float y) {
  queue_.push_back({Kind::Move, pointerId, {x, y}, {}, {}, Key::Enter});
}
void EventSystem::OnPointerUp(int pointerId, float x, float y) {
  queue_.push_back({Kind::Up, pointerId, {x, y}, {}, {}, Key::Enter});
}
void EventSystem::OnWheel(float dx, float dy, float x, float y) {
  queue_.push_back({Kind::Wheel, 0, {x, y}, {dx, dy}, {}, Key::Enter});
}
void EventSystem::OnTextInput(std::string_view utf8) {
  // Copied into a string, because the text is used later, when the caller's buffer may be gone.
  queue_.push_back({Kind::Text, 0, {}, {}, std::string(utf8), Key::Enter});
}
void EventSystem::OnKeyDown(Key key) { queue_.push_back({Kind::KeyDown, 0, {}, {}, {}, key}); }

void EventSystem::ProcessEvents() {
  // Handlers may queue more (an automation step): those wait for the next frame.
  std::vector<Pending> batch;
  batch.swap(queue_);
  for (Pending& p : batch) {
    switch (p.kind) {
      case Kind::Down:
        HandleDown(p.pointerId, p.canvas);
        break;
      case Kind::Move:
        HandleMove(p.pointerId, p.canvas);
        break;
      case Kind::Up:
        HandleUp(p.pointerId, p.canvas);
        break;
      case Kind::Wheel:
        HandleWheel(p.wheel, p.canvas);
        break;
      case Kind::Text:
        // The selection is looked up for each event, so a press earlier in the same batch can
        // redirect the text that follows it.
        ExecuteEvents::Execute<ITextInputHandler>(Selected(), [&](ITextInputHandler& h) { h.OnTextInput(p.text); });
        break;
      case Kind::KeyDown:
        ExecuteEvents::Execute<ITextInputHandler>(Selected(), [&](ITextInputHandler& h) { h.OnKeyDown(p.key); });
        break;
    }
  }
}

// ---- raycast ----

Node* EventSystem::Raycast(Vec2 worldPoint) const {
  RaycastWalk walk;
  walk.point = worldPoint;
  Scene& scene = engine_.GetScene();
  for (size_t i = 0; i < scene.RootCount(); ++i) walk.Visit(scene.Root(i), DrawKey{}, false, true);
  return walk.best;
}

// ---- pointer handling ----

void EventSystem::Place(PointerEventData& e, Vec2 canvas) {
  Vec2 world = CanvasToWorld(canvas);
  // Must come before position is overwritten, since the delta is measured from the previous one.
  e.delta = world - e.position;
  e.position = world;
  e.canvasPosition = canvas;
}

// Null unless that pointer is down; a hovering mouse has no entry.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::HandleDown(int id, Vec2 canvas) {
  // The old press is finished at its last known position, so its node gets its release before the
  // entry is reused.
  if (auto it = pointers_.find(id); it != pointers_.end()) HandleUp(id, it->second.canvasPosition);  // lost release

  PointerEventData& e = pointers_[id];
  e = PointerEventData{};
  e.pointerId = id;
  e.position = CanvasToWorld(canvas);
  e.canvasPosition = canvas;
  e.pressPosition = e.position;
  e.pressCanvasPosition = canvas;
  e.pressTime = engine_.UnscaledTime();
  e.eligibleForClick = true;

  Node* hit = Raycast(e.position);
  e.pointerEnter = hit;
  e.rawPointerPress = hit;
  // A negative id means no primary pointer. Further pointers that land while one is held leave
  // these fields alone.
  if (primaryId_ < 0) {
    primaryId_ = id;
    primaryDown_ = true;
    pressedThisFrame_ = true;
    pressOverTarget_ = hit != nullptr;
    primaryCanvas_ = canvas;
  }

  // Pressing anywhere else ends the selection (an input field stops editing).
  Node* selectable = ExecuteEvents::GetHandlerNode<ISelectHandler>(hit);
  // A hit with no select handler gives null here, which clears the selection. This happens before
  // the press handlers run.
  if (selectable != Selected()) SetSelected(selectable);

  Node* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // Without a press handler the click handler's node is remembered instead, so HandleUp can still
  // match the release to it.
  if (!pressed) pressed = ExecuteEvents::GetHandlerNode<IPointerClickHandler>(hit);
  e.pointerPress = pressed;

  Node* drag = ExecuteEvents::GetHandlerNode<IDragHandler>(hit);
  e.pointerDrag = drag;
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::HandleMove(int id, Vec2 canvas) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) {
    if (primaryId_ < 0 && id == 0) primaryCanvas_ = canvas;  // the mouse hovering
    return;
  }
  PointerEventData& e = it->second;
  Place(e, canvas);
  if (id == primaryId_) primaryCanvas_ = canvas;

  Node* drag = e.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press point, not the last move, so small steps add up to a drag. Starting
  // one rules out a click for this press.
  if (!e.dragging && Vec2::Distance(canvas, e.pressCanvasPosition) >= dragThreshold_) {
    e.dragging = true;
    e.eligibleForClick = false;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    Node* press = e.pointerPress.Get();
    if (press && press != drag) {
      // The press now belongs to the drag: the pressed button lets go without a click.
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      // Cleared so HandleUp does not send this node a second release. A node that is both pressed
      // and dragged keeps its press until the real one.
      e.pointerPress = {};
    }
  }
  // The move that starts a drag also delivers the first OnDrag. The node is fetched again because
  // the handlers above may have changed things.
  if (e.dragging)
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::HandleUp(int id, Vec2 canvas) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Handlers may press again (re-entrant injection); work on a copy kept alive here.
  PointerEventData e = it->second;
  // Removed before any handler runs, so a new press from a handler gets a fresh entry instead of
  // being taken for a lost release.
  pointers_.erase(it);
  Place(e, canvas);
  if (id == primaryId_) {
    primaryId_ = -1;
    primaryDown_ = false;
    releasedThisFrame_ = true;
    primaryCanvas_ = canvas;
  }

  Node* hit = Raycast(e.position);
  e.pointerEnter = hit;
  Node* press = e.pointerPress.Get();
  // Handlers hear the release first, then a click if one is due, then the end of a drag.
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // A click needs the release over the node that took the press.
  if (press && e.eligibleForClick && ExecuteEvents::GetHandlerNode<IPointerClickHandler>(hit) == press)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::HandleWheel(Vec2 wheel, Vec2 canvas) {
  // A local record, so scrolling during a press leaves that pointer's entry and click eligibility
  // untouched.
  PointerEventData e;
  e.pointerId = 0;
  e.position = CanvasToWorld(canvas);
  e.canvasPosition = canvas;
  e.scrollDelta = wheel;
  Node* hit = Raycast(e.position);
  e.pointerEnter = hit;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
}

// ---- selection ----

void EventSystem::SetSelected(Node* node) {
  Node* old = Selected();
  if (old == node) return;
  // Stored before the callbacks, so handlers that ask already see the new selection. OnDeselect
  // may select something else, which is why OnSelect is sent only if this node is still selected.
  selected_ = node;
  ExecuteEvents::Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  if (node && Selected() == node) ExecuteEvents::Execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SendTextInputTo(Screen& screen) {
  // Engine services go in no promised order, so the hook checks the screen still lives.
  SetTextInputHook([&screen, alive = screen.AliveToken()](bool on) {
    if (!alive.expired()) screen.GetDisplay().SetTextInput(on);
  });
  // Brings the display up to date when text input was switched on before the hook existed.
  if (textInput_) screen.GetDisplay().SetTextInput(true);
}

void EventSystem::SetTextInputActive(bool on) {
  if (textInput_ == on) return;
  // Remembered even without a hook, so SendTextInputTo can apply it later.
  textInput_ = on;
  if (textInputHook_) textInputHook_(on);
}

}  // namespace eng
