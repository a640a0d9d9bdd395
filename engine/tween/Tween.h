#pragma once
// Tweens: values animated over time with an easing, bound to a target node. A tween dies
// silently with its target (it holds the node by weak id), and no callback of it runs
// after that.
//
//   eng::Tween::AnchorPosX(curtain, -540, 2.5).SetEase(eng::Ease::InOutSine);
//   tweener_ = eng::Tween::To<float>(node, [img] { return img->FillAmount(); },
//                                    [img](float v) { img->SetFillAmount(v); }, 0.3f, 0.6)
//                  .OnComplete([this] { tweener_ = {}; });
//
// Widget tweens (fill, alpha, colour, text) are the generic To() with the widget's getter
// and setter, the widget's node as target. Tweens advance in the loop's animation phase,
// from the frame after the one they were created in; the start value is read when the
// delay has passed. Game time unless SetIgnoreTimeScale(true).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/core/Weak.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo };

class TweenRunner;
class TweenHandle;

// What a tween animates: reads its start value once, then applies eased progress.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  // `progress` 0 = start value, 1 = end value; outside [0, 1] for overshooting easings.
  virtual void Apply(double progress) = 0;
  // Whether the easing is applied before Apply (shakes use their own curve).
  virtual bool Eased() const { return true; }
};

class Tween final : public Object {
 public:
  // ---- builders; a null target makes no tween (empty handle) ----
  template <class T>
  static TweenHandle To(Node* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                        double duration);
  static TweenHandle AnchorPosX(Node* target, float x, double duration);
  static TweenHandle AnchorPosY(Node* target, float y, double duration);
  static TweenHandle AnchorPos(Node* target, Vec2 position, double duration);
  static TweenHandle Scale(Node* target, Vec3 scale, double duration);
  static TweenHandle Scale(Node* target, float uniform, double duration);  // z kept at 1
  static TweenHandle Size(Node* target, Vec2 sizeDelta, double duration);
  static TweenHandle Rotate(Node* target, float degrees, double duration);
  // Calls `setter` with the first n visible characters of `text` (see TypedText) as n
  // grows over `duration`; only when the shown text changes. Linear unless SetEase.
  static TweenHandle TypeText(Node* target, std::string text, double duration,
                              std::function<void(const std::string&)> setter, bool richText = true);
  // The same bound to a component (a text widget): it dies with that component too.
  static TweenHandle TypeText(Component* target, std::string text, double duration,
                              std::function<void(const std::string&)> setter, bool richText = true);
  // Counts from `from` to `to`; `setter` gets the rounded value, only when it changes.
  // Linear unless SetEase.
  static TweenHandle Count(Node* target, int64_t from, int64_t to, double duration,
                           std::function<void(int64_t)> setter);
  // Plain number over time (no getter): `setter` gets from..to.
  static TweenHandle Float(Node* target, float from, float to, double duration,
                           std::function<void(float)> setter);
  // Shakes the anchored position around where it is: `vibrato` shakes per second,
  // directions up to `randomness` degrees off the reverse of the last one, amplitude
  // `strength` fading to 0 when `fade`; ends back at the start position.
  static TweenHandle Shake(Node* target, double duration, float strength, int vibrato = 10,
                           float randomness = 90.0f, bool fade = true);
  // Bound to a component (a widget) instead: the tween also dies when that component is
  // destroyed on its own, so a setter capturing the widget never outlives it.
  template <class T>
  static TweenHandle To(Component* target, std::function<T()> getter, std::function<void(const T&)> setter,
                        T end, double duration);
  // Any track (for widgets with more than one value).
  static TweenHandle Make(Node* target, std::unique_ptr<TweenTrack> track, double duration);
  static TweenHandle Make(Component* target, std::unique_ptr<TweenTrack> track, double duration);

  // Kills (or completes) every live tween on the target; returns how many.
  static int KillAll(Node* target, bool complete = false);
  static int CountOn(Node* target);

  ~Tween() override;

 private:
  friend class TweenRunner;
  friend class TweenHandle;

  Tween(Node* target, std::unique_ptr<TweenTrack> track, double duration, int64_t frame);
  // Advances by dt; false when finished or killed.
  bool Advance(double scaledDt, double unscaledDt);
  bool TargetAlive() const;
  void Finish(bool callComplete);
  double ProgressAt(double active, bool& done) const;
  void ApplyProgress(double p);

  Weak<Node> target_;
  Weak<Component> component_;  // set when bound to a component
  std::unique_ptr<TweenTrack> track_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  double duration_;
  double delay_ = 0.0;
  double elapsed_ = 0.0;
  int loops_ = 1;  // -1: for ever
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  int64_t createdFrame_;
  bool ignoreTimeScale_ = false;
  bool started_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

// The handle game code keeps; goes inactive when the tween finishes, is killed or its
// target dies. Setters return a copy, so they chain on a fresh handle.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Tween* t) : t_(t) {}

  // Still running or paused (not finished, killed or orphaned).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;

  TweenHandle SetEase(Ease ease) const;  // default OutQuad (Linear for text and counts)
  TweenHandle SetDelay(double seconds) const;
  // Total plays: 1 = once (default), -1 = for ever. Yoyo plays back on every other loop.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
  // After the final value is set; not for killed or orphaned tweens.
  TweenHandle OnComplete(std::function<void()> callback) const;
  TweenHandle OnUpdate(std::function<void()> callback) const;

  // Jumps to the final value (of the last loop; for endless loops, the end value), runs
  // the completion callback and ends the tween.
  void Complete() const;
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  Tween* Get() const { return t_.Get(); }
  bool operator==(const TweenHandle& o) const { return t_ == o.t_; }

 private:
  Weak<Tween> t_;
};

// ---- generic value tracks ----
namespace tween_detail {
inline float Mix(float a, float b, double t) { return a + (b - a) * static_cast<float>(t); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, double t) { return Vec2::Lerp(a, b, static_cast<float>(t)); }
inline Vec3 Mix(Vec3 a, Vec3 b, double t) { return Vec3::Lerp(a, b, static_cast<float>(t)); }
inline Color Mix(Color a, Color b, double t) { return Color::Lerp(a, b, static_cast<float>(t)); }

template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> getter, std::function<void(const T&)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  void Begin() override { from_ = getter_ ? getter_() : T{}; }
  void Apply(double p) override {
    if (p == 1.0)
      setter_(end_);  // the exact end value, whatever the arithmetic
    else
      setter_(Mix(from_, end_, p));
  }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T from_{};
  T end_;
};
}  // namespace tween_detail

template <class T>
TweenHandle Tween::To(Component* target, std::function<T()> getter, std::function<void(const T&)> setter,
                      T end, double duration) {
  if (!setter) return {};
  return Make(target,
              std::make_unique<tween_detail::ValueTrack<T>>(std::move(getter), std::move(setter), end),
              duration);
}

template <class T>
TweenHandle Tween::To(Node* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                      double duration) {
  if (!setter) return {};
  return Make(target,
              std::make_unique<tween_detail::ValueTrack<T>>(std::move(getter), std::move(setter), end),
              duration);
}

}  // namespace eng
