/*
 * Owns the tweens of one engine in a flat list and advances them from an animation hook. Ended
 * tweens are only flagged during a step and erased once the outermost step is over, so callbacks
 * can add or kill tweens while the loop runs.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace eng {

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
  hook_ = engine_.AnimationHooks().Add([this] { Step(engine_.DeltaTime(), engine_.UnscaledDeltaTime()); });
}

// The hook captures this, so it must not outlive the runner.
TweenRunner::~TweenRunner() { engine_.AnimationHooks().Remove(hook_); }

Tween* TweenRunner::Add(std::unique_ptr<Tween> tween) {
  Tween* raw = tween.get();
  tweens_.push_back(std::move(tween));
  return raw;
}

void TweenRunner::Step(double scaledDt, double unscaledDt) {
  ++stepping_;
  const int64_t frame = engine_.FrameCount();
  const size_t n = tweens_.size();  // tweens made by completion callbacks start next frame
  for (size_t i = 0; i < n; ++i) {
    // Fetched by index on each pass because a callback may add a tween and reallocate the vector;
    // the tween objects themselves stay put.
    Tween* t = tweens_[i].get();
    if (t->killed_) {
      holes_ = true;
      continue;
    }
    if (t->createdFrame_ == frame) continue;  // it did not exist for this frame's time
    if (!t->Advance(scaledDt, unscaledDt)) holes_ = true;
  }
  --stepping_;
  // A nested step must not erase entries that an outer loop is still indexing.
  if (stepping_ == 0 && holes_) Sweep();
}

void TweenRunner::Sweep() {
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed_; });
  holes_ = false;
}

size_t TweenRunner::LiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const std::unique_ptr<Tween>& t) { return !t->killed_; }));
}

int TweenRunner::KillAll(const Node* target, bool complete) {
  // Collected first because completion callbacks may grow tweens_ and invalidate its iterators.
  std::vector<TweenHandle> hit;
  for (const auto& t : tweens_)
    if (!t->killed_ && t->target_.Get() == target) hit.emplace_back(t.get());
  for (const TweenHandle& h : hit) h.Kill(complete);  // completions may add tweens: handles stay valid
  holes_ = holes_ || !hit.empty();
  return static_cast<int>(hit.size());
}

int TweenRunner::CountOn(const Node* target) const {
  int n = 0;
  for (const auto& t : tweens_)
    if (!t->killed_ && t->target_.Get() == target) ++n;
  return n;
}

}  // namespace eng
