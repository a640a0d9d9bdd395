/*
 * Builds tweens and works out their value for each frame. A builder wraps its setter in a track,
 * and Make gives the tween to the TweenRunner of the target's engine, which owns it, while the
 * caller gets a weak handle. On each step Advance adds time, calls the track's Begin once the
 * delay has passed, turns elapsed time into progress, eases it and passes it to Apply. Ending a
 * tween only sets killed_; the runner frees the object later, so callbacks may kill the tween they
 * run in.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TypedText.h"

namespace eng {
namespace {

// Gives null when the target is null, is in no scene, or its scene has no engine. Builders then
// return an empty handle, and the counting calls return 0.
TweenRunner* RunnerOf(const Node* target) {
  if (!target || !target->GetScene() || !target->GetScene()->GetEngine()) return nullptr;
  return &TweenRunner::Of(*target->GetScene()->GetEngine());
}

// Types text by visible character count. With 20 characters, progress 0.26 gives 5.2, so 5 are
// shown.
class TextTrack final : public TweenTrack {
 public:
  TextTrack(std::string text, bool rich, std::function<void(const std::string&)> setter)
      : text_(std::move(text)), rich_(rich), setter_(std::move(setter)) {}
  void Begin() override { total_ = TypedText::VisibleLength(text_, rich_); }
  void Apply(double p) override {
    const double exact = std::clamp(p, 0.0, 1.0) * static_cast<double>(total_);
    // The epsilon keeps a product that lands a hair under a whole number from showing one
    // character too few.
    const size_t n = p >= 1.0 ? total_ : std::min(total_, static_cast<size_t>(exact + kTimeEpsilon));
    if (n == shown_) return;  // the widget re-renders only when the text changes
    shown_ = n;
    setter_(TypedText::Prefix(text_, n, rich_));
  }

 private:
  std::string text_;
  bool rich_;
  std::function<void(const std::string&)> setter_;
  size_t total_ = 0;
  // No real count equals this value, so the first Apply reaches the setter even when no character
  // is due yet.
  size_t shown_ = static_cast<size_t>(-1);
};

class CountTrack final : public TweenTrack {
 public:
  CountTrack(int64_t from, int64_t to, std::function<void(int64_t)> setter)
      : from_(from), to_(to), setter_(std::move(setter)) {}
  void Begin() override {}
  void Apply(double p) override {
    // The end value bypasses the arithmetic because a double cannot hold every 64-bit integer.
    // Counting from 10 to 20, progress 0.26 gives 2.6, rounded to 3, so the setter gets 13.
    const int64_t v =
        p == 1.0 ? to_ : from_ + static_cast<int64_t>(std::llround(static_cast<double>(to_ - from_) * p));
    if (started_ && v == last_) return;
    started_ = true;
    last_ = v;
    setter_(v);
  }

 private:
  int64_t from_, to_;
  std::function<void(int64_t)> setter_;
  int64_t last_ = 0;
  // Needed because any int64_t can be a real count, so last_ has no spare value to mean "nothing
  // sent yet".
  bool started_ = false;
};

class FloatTrack final : public TweenTrack {
 public:
  FloatTrack(float from, float to, std::function<void(float)> setter)
      : from_(from), to_(to), setter_(std::move(setter)) {}
  void Begin() override {}
  void Apply(double p) override { setter_(p == 1.0 ? to_ : tween_detail::Mix(from_, to_, p)); }

 private:
  float from_, to_;
  std::function<void(float)> setter_;
};

// Moves the node along straight lines between random points that Begin lays out around its
// position. The node is held weakly, and both Begin and Apply do nothing once it is gone.
class ShakeTrack final : public TweenTrack {
 public:
  ShakeTrack(Node* node, double duration, float strength, int vibrato, float randomness, bool fade,
             Random& random)
      : node_(node),
        duration_(duration),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(randomness),
        fade_(fade),
        random_(random) {}
  bool Eased() const override { return false; }
  void Begin() override {
    Node* n = node_.Get();
    if (!n) return;
    origin_ = n->AnchoredPosition();
    // At least two segments, so there is one offset point before the return. With vibrato 10 over
    // 0.5 seconds there are 5: four random points, then the origin.
    const int segments = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
    points_.clear();
    float angle = random_.Range(0.0f, 360.0f);
    for (int i = 0; i < segments - 1; ++i) {
      // Half a turn plus jitter throws each point roughly opposite the last. With randomness 0 the
      // shake stays on one line.
      if (i > 0) angle += 180.0f + random_.Range(-randomness_, randomness_);
      // With strength 10 and 5 segments the fading amplitudes are 10, 8, 6 and 4.
      const float amp =
          fade_ ? strength_ * (1.0f - static_cast<float>(i) / static_cast<float>(segments)) : strength_;
      const double rad = angle * std::numbers::pi / 180.0;
      points_.push_back(origin_ +
                        Vec2{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad))} * amp);
    }
    points_.push_back(origin_);  // ends where it began
  }
  void Apply(double p) override {
    Node* n = node_.Get();
    if (!n || points_.empty()) return;
    p = std::clamp(p, 0.0, 1.0);
    // The whole part of s picks the segment and the rest is the position within it. With 5 points,
    // progress 0.5 gives s = 2.5, halfway from points_[1] to points_[2].
    const double s = p * static_cast<double>(points_.size());
    // At progress 1, s equals the point count, so the index is capped and frac is forced to 1 to
    // land on the last point.
    const size_t i = std::min(points_.size() - 1, static_cast<size_t>(s));
    const Vec2 from = i == 0 ? origin_ : points_[i - 1];
    const float frac = p >= 1.0 ? 1.0f : static_cast<float>(s - static_cast<double>(i));
    n->SetAnchoredPosition(Vec2::Lerp(from, points_[i], frac));
  }

 private:
  Weak<Node> node_;
  double duration_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool fade_;
  // Belongs to the runner that also owns this tween, so it outlives the track.
  Random& random_;
  Vec2 origin_;
  std::vector<Vec2> points_;
};

}  // namespace

// ---- Tween ---------------------------------------------------------------------------

Tween::Tween(Node* target, std::unique_ptr<TweenTrack> track, double duration, int64_t frame)
    : target_(target),
      track_(std::move(track)),
      duration_(duration > 0 ? duration : 0.0),
      createdFrame_(frame) {}

Tween::~Tween() = default;

// Takes ownership of the track, which is destroyed with the argument if no tween can be made. The
// frame number is stored so that the runner can skip the tween during the frame it was made in.
TweenHandle Tween::Make(Node* target, std::unique_ptr<TweenTrack> track, double duration) {
  TweenRunner* runner = RunnerOf(target);
  if (!runner || !track || target->IsDestroying()) return {};
  const int64_t frame = runner->GetEngine().FrameCount();
  std::unique_ptr<Tween> t(new Tween(target, std::move(track), duration, frame));
  return TweenHandle(runner->Add(std::move(t)));
}

TweenHandle Tween::Make(Component* target, std::unique_ptr<TweenTrack> track, double duration) {
  if (!target || target->IsDestroying()) return {};
  TweenHandle h = Make(target->GetNode(), std::move(track), duration);
  // Get returns null for the empty handle, so a refused tween passes through unchanged.
  if (Tween* t = h.Get()) t->component_ = target;
  return h;
}

bool Tween::TargetAlive() const {
  const Node* node = target_.Get();
  if (!node || node->IsDestroying()) return false;
  // Zero means no component was ever bound. Without this test, a tween bound to a node alone would
  // look orphaned.
  if (component_.Id() == 0) return true;
  const Component* c = component_.Get();
  return c && !c->IsDestroying();
}

// The lambdas here and in the builders below keep a raw node pointer. That works because Advance
// and Complete check TargetAlive before they let the track run.
TweenHandle Tween::AnchorPosX(Node* target, float x, double duration) {
  return To<float>(
      target, [target] { return target->AnchoredPosition().x; },
      [target](const float& v) { target->SetAnchoredPositionX(v); }, x, duration);
}
TweenHandle Tween::AnchorPosY(Node* target, float y, double duration) {
  return To<float>(
      target, [target] { return target->AnchoredPosition().y; },
      [target](const float& v) { target->SetAnchoredPositionY(v); }, y, duration);
}
TweenHandle Tween::AnchorPos(Node* target, Vec2 position, double duration) {
  return To<Vec2>(
      target, [target] { return target->AnchoredPosition(); },
      [target](const Vec2& v) { target->SetAnchoredPosition(v); }, position, duration);
}
TweenHandle Tween::Scale(Node* target, Vec3 scale, double duration) {
  return To<Vec3>(
      target, [target] { return target->LocalScale(); },
      [target](const Vec3& v) { target->SetLocalScale(v); }, scale, duration);
}
TweenHandle Tween::Scale(Node* target, float uniform, double duration) {
  return Scale(target, Vec3{uniform, uniform, 1.0f}, duration);
}
TweenHandle Tween::Size(Node* target, Vec2 sizeDelta, double duration) {
  return To<Vec2>(
      target, [target] { return target->SizeDelta(); }, [target](const Vec2& v) { target->SetSizeDelta(v); },
      sizeDelta, duration);
}
// Interpolates plain degrees without wrapping: from 350 to 10 it turns back through 340 degrees,
// not forward through 20.
TweenHandle Tween::Rotate(Node* target, float degrees, double duration) {
  return To<float>(
      target, [target] { return target->LocalRotation(); },
      [target](const float& v) { target->SetLocalRotation(v); }, degrees, duration);
}
TweenHandle Tween::TypeText(Node* target, std::string text, double duration,
                            std::function<void(const std::string&)> setter, bool richText) {
  // Tracks call their setter without testing it, so an empty one has to be refused here.
  if (!setter) return {};
  return Make(target, std::make_unique<TextTrack>(std::move(text), richText, std::move(setter)), duration)
      .SetEase(Ease::Linear);
}
TweenHandle Tween::TypeText(Component* target, std::string text, double duration,
                            std::function<void(const std::string&)> setter, bool richText) {
  if (!setter) return {};
  return Make(target, std::make_unique<TextTrack>(std::move(text), richText, std::move(setter)), duration)
      .SetEase(Ease::Linear);
}
TweenHandle Tween::Count(Node* target, int64_t from, int64_t to, double duration,
                         std::function<void(int64_t)> setter) {
  if (!setter) return {};
  return Make(target, std::make_unique<CountTrack>(from, to, std::move(setter)), duration)
      .SetEase(Ease::Linear);
}
// Unlike Count, this keeps the default OutQuad easing.
TweenHandle Tween::Float(Node* target, float from, float to, double duration,
                         std::function<void(float)> setter) {
  if (!setter) return {};
  return Make(target, std::make_unique<FloatTrack>(from, to, std::move(setter)), duration);
}
TweenHandle Tween::Shake(Node* target, double duration, float strength, int vibrato, float randomness,
                         bool fade) {
  // The runner is looked up before Make because the track needs its random generator.
  TweenRunner* runner = RunnerOf(target);
  if (!runner) return {};
  return Make(target,
              std::make_unique<ShakeTrack>(target, duration, strength, vibrato, randomness, fade,
                                           runner->CosmeticRandom()),
              duration);
}

int Tween::KillAll(Node* target, bool complete) {
  TweenRunner* runner = RunnerOf(target);
  return runner ? runner->KillAll(target, complete) : 0;
}

int Tween::CountOn(Node* target) {
  TweenRunner* runner = RunnerOf(target);
  return runner ? runner->CountOn(target) : 0;
}

// Returns progress before easing and sets done after the last loop. With duration 2 and Yoyo,
// active 2.5 is loop 1 with 0.5 elapsed, so 0.25 is mirrored to 0.75.
double Tween::ProgressAt(double active, bool& done) const {
  done = false;
  // An even number of Yoyo loops ends on a backward pass, so the final value is the start value.
  const double finalP = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0 ? 0.0 : 1.0;
  // Ends on the first step whatever the loop count, and keeps the divisions below away from zero.
  if (duration_ <= 0.0) {
    done = true;
    return finalP;
  }
  // The epsilon counts a loop as finished when summed frame times fall just short of it. The time
  // left can then be slightly negative, hence the clamp below.
  const double loop = std::floor((active + kTimeEpsilon) / duration_);
  if (loops_ > 0 && loop >= loops_) {
    done = true;
    return finalP;
  }
  const double local = std::clamp(active - loop * duration_, 0.0, duration_);
  double p = local / duration_;
  if (loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) p = 1.0 - p;
  return p;
}

// Easing comes after the Yoyo mirroring, so the way back retraces the same curve.
void Tween::ApplyProgress(double p) { track_->Apply(track_->Eased() ? ApplyEase(ease_, p) : p); }

bool Tween::Advance(double scaledDt, double unscaledDt) {
  if (killed_) return false;
  // Tested before the pause, so a paused tween is also dropped once its target is gone.
  if (!TargetAlive()) {  // dies with its target, silently
    killed_ = true;
    return false;
  }
  if (paused_) return true;
  elapsed_ += ignoreTimeScale_ ? unscaledDt : scaledDt;
  const double active = elapsed_ - delay_;
  // Still in the delay. Time beyond it is kept: delay 0.5 with 0.6 elapsed starts at 0.1.
  if (active + kTimeEpsilon < 0.0) return true;
  if (!started_) {
    started_ = true;
    track_->Begin();
  }
  bool done = false;
  const double p = ProgressAt(std::max(0.0, active), done);
  ApplyProgress(p);
  // The setter or onUpdate_ may kill this tween, so killed_ is tested again before each further
  // callback.
  if (onUpdate_ && !killed_) onUpdate_();
  if (done && !killed_) Finish(true);
  return !killed_;
}

void Tween::Finish(bool callComplete) {
  // Set before the callback runs, so the handle already reads as inactive there and a nested
  // Complete does nothing.
  killed_ = true;
  if (!callComplete || !onComplete_) return;
  // Moved to a local so that the callable and its captures are released when this function ends,
  // not when the tween is freed.
  std::function<void()> callback = std::move(onComplete_);
  onComplete_ = nullptr;
  // An exception derived from std::exception is logged here, so the runner goes on to the other
  // tweens.
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in a tween's completion: ") + e.what());
  }
}

// ---- TweenHandle ---------------------------------------------------------------------

bool TweenHandle::IsActive() const {
  const Tween* t = t_.Get();
  return t && !t->killed_ && t->TargetAlive();
}

bool TweenHandle::IsPlaying() const { return IsActive() && !t_.Get()->paused_; }

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (Tween* t = t_.Get()) t->ease_ = ease;
  return *this;
}
// Advance subtracts the delay on each step, so changing it in mid-run shifts the progress already
// made.
TweenHandle TweenHandle::SetDelay(double seconds) const {
  if (Tween* t = t_.Get()) t->delay_ = seconds > 0 ? seconds : 0.0;
  return *this;
}
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (Tween* t = t_.Get()) {
    // Zero becomes one play, and any negative count becomes endless.
    t->loops_ = loops < 0 ? -1 : std::max(1, loops);
    t->loopType_ = type;
  }
  return *this;
}
TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
  if (Tween* t = t_.Get()) t->ignoreTimeScale_ = ignore;
  return *this;
}
// Replaces an earlier callback instead of adding to it.
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (Tween* t = t_.Get()) t->onComplete_ = std::move(callback);
  return *this;
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
  if (Tween* t = t_.Get()) t->onUpdate_ = std::move(callback);
  return *this;
}

void TweenHandle::Complete() const {
  if (!IsActive()) return;
  Tween* t = t_.Get();
  // A tween still in its delay has not read its start state. Without Begin, a text track would
  // have a total of 0 and show no characters.
  if (!t->started_) {
    t->started_ = true;
    t->track_->Begin();
  }
  const bool yoyoEven = t->loopType_ == LoopType::Yoyo && t->loops_ > 0 && t->loops_ % 2 == 0;
  t->ApplyProgress(yoyoEven ? 0.0 : 1.0);
  t->Finish(true);
}

// A plain kill leaves the value where it is and skips the completion callback.
void TweenHandle::Kill(bool complete) const {
  if (complete) {
    Complete();
  } else if (Tween* t = t_.Get()) {
    t->killed_ = true;
  }
}

void TweenHandle::Pause() const {
  if (Tween* t = t_.Get()) t->paused_ = true;
}
void TweenHandle::Play() const {
  if (Tween* t = t_.Get()) t->paused_ = false;
}

}  // namespace eng
