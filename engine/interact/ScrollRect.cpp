/*
 * Turns pointer events and elapsed time into a new anchored position for the content node.
 * OnBeginDrag records where pointer and content start, OnDrag derives the position from those two,
 * and LateUpdate does the coasting and the spring back. They share CalculateOffset, which compares
 * bounds in view space and answers in content-parent units, the space of the anchored position.
 * Moves go through SetContentPosition, which drops the disabled axes; onValueChanged is invoked
 * only from LateUpdate, through NotifyIfMoved.
 */
#include "engine/interact/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"

namespace eng {

namespace {

// How far content pulled `over` units past an edge shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result stays below viewSize however far the pull goes: in a view of 400, a pull of 100
  // shows as 400 * (1 - 1 / 1.1375), about 48.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the elastic snap back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Landing past the target from either side ends the spring there, so the content does not swing
  // around the edge.
  if ((target - current > 0.0f) == (out > target)) {  // overshot
    out = target;
    velocity = 0.0f;
  }
  return out;
}

float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

}  // namespace

Node* ScrollRect::ViewNode() const {
  Node* v = viewport.Get();
  return v ? v : GetNode();
}

Vec2 ScrollRect::ToViewLocal(Vec2 world) const { return ViewNode()->InverseTransformPoint(world); }

Vec2 ScrollRect::ViewToContentParent(Vec2 v) const {
  // Converts a displacement, not a point, by way of world space, so a scale or turn between the
  // two nodes is accounted for.
  Vec2 world = ViewNode()->WorldMatrix().ApplyVector(v);
  Node* c = content.Get();
  Node* parent = c ? c->Parent() : nullptr;
  return parent ? parent->WorldMatrix().Inverse().ApplyVector(world) : world;
}

Vec2 ScrollRect::ContentParentToView(Vec2 v) const {
  Node* c = content.Get();
  Node* parent = c ? c->Parent() : nullptr;
  Vec2 world = parent ? parent->WorldMatrix().ApplyVector(v) : v;
  return ViewNode()->WorldMatrix().Inverse().ApplyVector(world);
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& cb) const {
  Node* c = content.Get();
  if (!c) return false;
  Rect vr = ViewNode()->LocalRect();
  view = {vr.Min(), vr.Max()};
  Rect lr = c->LocalRect();
  // All four corners are mapped because a turned content node can have any of them outermost in
  // view space.
  Vec2 corners[4] = {lr.Min(), {lr.x, lr.y + lr.height}, lr.Max(), {lr.x + lr.width, lr.y}};
  cb.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  cb.max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (Vec2 p : corners) {
    Vec2 q = ToViewLocal(c->TransformPoint(p));
    cb.min = {std::min(cb.min.x, q.x), std::min(cb.min.y, q.y)};
    cb.max = {std::max(cb.max.x, q.x), std::max(cb.max.y, q.y)};
  }
  return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  if (movementType == MovementType::Unrestricted) return {};
  Bounds view, cb;
  if (!GetBounds(view, cb)) return {};
  Node* c = content.Get();
  Vec2 d = ContentParentToView(delta);
  Vec2 min = cb.min + d, max = cb.max + d;
  Vec2 offset{};
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal : vertical)) continue;
    // Content smaller than the view counts as view-sized, placed by its pivot (a short list
    // stays at the top when its pivot is at the top).
    float excess = Axis(view.Size(), a) - (Axis(max, a) - Axis(min, a));
    // With a view of 0..400, content at 300..400 and pivot y 1, excess is 300 and min drops to 0
    // while max stays 400, so no correction results.
    if (excess > 0) {
      float p = Axis(c->Pivot(), a);
      SetAxis(min, a, Axis(min, a) - excess * p);
      SetAxis(max, a, Axis(max, a) + excess * (1 - p));
    }
    // The content is at least view-sized by now, so a gap can be open at one end only.
    if (Axis(min, a) > Axis(view.min, a)) {
      SetAxis(offset, a, Axis(view.min, a) - Axis(min, a));
    } else if (Axis(max, a) < Axis(view.max, a)) {
      SetAxis(offset, a, Axis(view.max, a) - Axis(max, a));
    }
  }
  return ViewToContentParent(offset);
}

Vec2 ScrollRect::ContentPosition() const {
  Node* c = content.Get();
  return c ? c->AnchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  Node* c = content.Get();
  if (!c) return;
  Vec2 p = c->AnchoredPosition();
  if (horizontal) p.x = anchored.x;
  if (vertical) p.y = anchored.y;
  // Unchanged positions return early, so OnContentMoved runs only for a real move.
  if (p == c->AnchoredPosition()) return;
  c->SetAnchoredPosition(p);
  OnContentMoved();
}

void ScrollRect::NotifyIfMoved() {
  Vec2 now = ContentPosition();
  // The first call only records a baseline. The position is stored before the handlers run, so a
  // move made by a handler is reported by the next call.
  if (hasPrev_ && now == prevPosition_) return;
  bool first = !hasPrev_;
  prevPosition_ = now;
  hasPrev_ = true;
  if (!first) onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() const {
  Bounds view, cb;
  if (!GetBounds(view, cb)) return {};
  Vec2 out{};
  for (int a = 0; a < 2; ++a) {
    float hidden = Axis(cb.Size(), a) - Axis(view.Size(), a);
    // With nothing hidden there is no range to divide by, so the answer is just 0 or 1. Otherwise,
    // view 0..400 and content -600..400 hide 600, which gives 600 / 600 = 1, the top.
    float v = hidden <= 0 ? (Axis(view.min, a) > Axis(cb.min, a) ? 1.0f : 0.0f)
                          : (Axis(view.min, a) - Axis(cb.min, a)) / hidden;
    SetAxis(out, a, v);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Bounds view, cb;
  if (!GetBounds(view, cb)) return;
  Vec2 move{};
  for (int a = 0; a < 2; ++a) {
    float hidden = Axis(cb.Size(), a) - Axis(view.Size(), a);
    if (hidden <= 0) continue;
    // Inverse of NormalizedPosition: with 600 hidden and view.min 0, p = 0.25 puts the content's
    // min at -150. Values outside 0..1 are not clamped here.
    float wantMin = Axis(view.min, a) - Axis(p, a) * hidden;
    SetAxis(move, a, wantMin - Axis(cb.min, a));
  }
  SetContentPosition(ContentPosition() + ViewToContentParent(move));
  velocity_ = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

bool ScrollRect::RaycastContains(Vec2 worldPoint) const { return EventSystem::RectContains(*ViewNode(), worldPoint); }

// A press halts coasting content even if it never turns into a drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content) return;
  Vec2 way = e.position - e.pressPosition;
  ScrollRect* outer = forwardTo.Get();
  // The larger component of the way since the press decides the axis; a tie counts as vertical.
  const bool acrossAxes = std::fabs(way.x) > std::fabs(way.y) ? !horizontal : !vertical;
  if (outer && outer != this && acrossAxes) {
    // The flag sends the rest of this gesture to the outer view, until OnEndDrag clears it.
    forwarding_ = true;
    outer->OnBeginDrag(e);
    return;
  }
  dragging_ = true;
  dragPointer_ = e.pointerId;
  // The start is the current position, not the press position, so the content does not jump by the
  // distance already covered.
  pointerStart_ = ToViewLocal(e.position);
  contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (forwarding_) {
    if (ScrollRect* outer = forwardTo.Get()) outer->OnDrag(e);
    return;
  }
  if (!dragging_ || e.pointerId != dragPointer_ || !IsActiveAndEnabled()) return;
  Vec2 pointerDelta = ViewToContentParent(ToViewLocal(e.position) - pointerStart_);
  // Computed from the start of the drag rather than from the last event, so damping at an edge
  // does not add up and the content follows the pointer back.
  Vec2 position = contentStart_ + pointerDelta;
  Vec2 offset = CalculateOffset(position - ContentPosition());
  // First puts the content exactly on the edge; the elastic case then lets it out again by the
  // damped share of the pull.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds view, cb;
    GetBounds(view, cb);
    Vec2 viewSize = ViewToContentParent(view.Size());
    if (offset.x != 0) position.x -= RubberDelta(offset.x, std::fabs(viewSize.x));
    if (offset.y != 0) position.y -= RubberDelta(offset.y, std::fabs(viewSize.y));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (forwarding_) {
    forwarding_ = false;
    if (ScrollRect* outer = forwardTo.Get()) outer->OnEndDrag(e);
    return;
  }
  if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content) return;
  Vec2 d = e.scrollDelta;
  // A view with one axis also accepts wheel input from the other: vertical only, (2, 0) becomes
  // (2, -2). The unused component is dropped by SetContentPosition.
  if (vertical && !horizontal && d.y == 0) d.y = -d.x;
  if (horizontal && !vertical && d.x == 0) d.x = -d.y;
  Vec2 position = ContentPosition() + ViewToContentParent(Vec2{-d.x, d.y} * scrollSensitivity);
  // The wheel stops at the edge in elastic mode too, without the rubber effect.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - ContentPosition());
  velocity_ = {};
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  Engine* engine = GetScene() ? GetScene()->GetEngine() : nullptr;
  // Unscaled time keeps the motion independent of the game's time scale.
  const float dt = engine ? static_cast<float>(engine->UnscaledDeltaTime()) : 0.0f;
  if (dt > 0) {
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
      Vec2 position = ContentPosition();
      for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) {
          SetAxis(velocity_, a, 0);
          continue;
        }
        float v = Axis(velocity_, a);
        // The spring acts only on an axis that is past its edge, and does so even with inertia
        // off.
        if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
          float p = Axis(position, a);
          SetAxis(position, a, SmoothDamp(p, p + Axis(offset, a), v, elasticity, dt));
          if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
          // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of
          // 1000 is 135 after one second, whatever the number of frames.
          v *= std::pow(decelerationRate, dt);
          // The decay alone would never reach zero, so speeds below one unit per second are cut
          // off.
          if (std::fabs(v) < 1) v = 0;
          SetAxis(position, a, Axis(position, a) + v * dt);
        } else {
          v = 0;
        }
        SetAxis(velocity_, a, v);
      }
      // The inertia step may have run past an edge; this pulls the position back before it is
      // applied.
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
      SetContentPosition(position);
    }
    // Measures drag speed against the position stored by the last NotifyIfMoved, so it must run
    // before the call below. Blending (a weight of about 0.17 at 60 frames per second) evens out
    // jitter, and holding the pointer still lets the speed fade before release.
    if (dragging_ && inertia && hasPrev_) {
      Vec2 fresh = (ContentPosition() - prevPosition_) / dt;
      velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
  }
  NotifyIfMoved();
}

}  // namespace eng
