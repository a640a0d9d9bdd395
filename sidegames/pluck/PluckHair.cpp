/*
 * Turns pointer gestures into a pull along one fixed line. The handlers convert positions to the
 * parent's space and pass them to Press, DragTo and Release, which share last, pressed_ and
 * hasComplete. Awake records the root and the direction that the later steps measure against, so
 * it has to run before ResetHair or a drag.
 */
#include "sidegames/pluck/PluckHair.h"

#include <cmath>
#include <numbers>

#include "engine/core/Color.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/sound/PlaySound.h"

namespace {
float DotOf(eng::Vec2 a, eng::Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double kFadeSeconds = 0.5;
// The drag steps are summed in floats: a pull of exactly outDis may land a hair's breadth short.
constexpr float kSlack = 1e-3f;
}  // namespace

void PluckHair::Awake() {
  eng::Node* n = GetNode();
  if (!image.Get()) image = n->GetComponent<eng::Image>();
  initPos = n->AnchoredPosition();
  // Up turned by the hair's rotation (counter-clockwise degrees), worked out once.
  const double a = n->LocalRotation() * std::numbers::pi / 180.0;
  // A rotation of 0 gives (0, 1), straight up; 90 degrees gives (-1, 0), to the left.
  outDir = {static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a))};
}

void PluckHair::ResetHair() {
  eng::Node* n = GetNode();
  // A fade still running from the last round would go on making the hair transparent after the
  // reset.
  eng::Tween::KillAll(n);
  hasComplete = false;
  pressed_ = false;
  if (eng::Image* img = image.Get()) {
    eng::Tween::KillAll(img->GetNode());
    img->SetColor(eng::Color::White());
  }
  n->SetAnchoredPosition(initPos);
  n->SetActive(true);
  if (eng::Node* t = tip.Get()) t->SetActive(false);
}

float PluckHair::Distance() const { return eng::Vec2::Distance(GetNode()->AnchoredPosition(), initPos); }

void PluckHair::Press(eng::Vec2 local) {
  if (hasComplete) return;
  pressed_ = true;
  last = local;
  PlaySound::Play(0, "button", false, 1);
  if (onFingerDown) onFingerDown();
}

void PluckHair::DragTo(eng::Vec2 local) {
  if (hasComplete || !pressed_) return;
  const eng::Vec2 d = local - last;
  // Updated even when the step is refused below, so the next step is measured from the finger's
  // newest place.
  last = local;
  const float length = d.Length();
  // A step of almost no length has no direction; the zero vector avoids dividing by zero.
  const eng::Vec2 n = length <= 1e-5f ? eng::Vec2{} : d / length;
  // Keeps only the part of the step along outDir: for a step of (3, 4) and outDir (0, 1) that is
  // 0.8 * 5 = 4, a move of (0, 4).
  const eng::Vec2 move = outDir * (DotOf(n, outDir) * length);
  eng::Node* node = GetNode();
  const eng::Vec2 next = node->AnchoredPosition() + move;
  // Never pushed into the face past its root.
  if (DotOf(initPos - next, outDir) <= 0) node->SetAnchoredPosition(next);
}

void PluckHair::Release() {
  if (hasComplete || !pressed_) return;
  pressed_ = false;
  // With outDis 30, a pull of 29.9995 still counts and one of 29.9 snaps back.
  if (Distance() + kSlack >= outDis) {
    // Set before the callback; from here on presses and drags are ignored until ResetHair.
    hasComplete = true;
    if (eng::Image* img = image.Get()) eng::WidgetTweens::Fade(img, 0.0f, kFadeSeconds);
    if (onComplete) onComplete(this);
  } else {
    GetNode()->SetAnchoredPosition(initPos);
  }
  // Comes after onComplete, so the listener has already dealt with the finished hair when the
  // finger is reported up.
  if (onFingerUp) onFingerUp();
}

eng::Vec2 PluckHair::ToParent(eng::Vec2 world) const {
  eng::Node* parent = GetNode()->Parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void PluckHair::OnPointerDown(eng::PointerEventData& e) { Press(ToParent(e.position)); }
void PluckHair::OnPointerUp(eng::PointerEventData&) { Release(); }
void PluckHair::OnBeginDrag(eng::PointerEventData& e) { DragTo(ToParent(e.position)); }
void PluckHair::OnDrag(eng::PointerEventData& e) { DragTo(ToParent(e.position)); }
