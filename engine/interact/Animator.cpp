/*
 * Moves nodes by clips in three passes per drawn frame: Advance steps the clocks, the clip loop in
 * Update folds all clips of one target into one Sum, and Apply writes each Sum over the rest pose
 * remembered for that node. Offsets and angles add up while scales and alphas multiply, so several
 * clips can share a target. Runs and bound names are matched to clips by index, so Settle or
 * Advance must size them before they are written by index. SetBool and Play call Settle first, so
 * that skipped time is charged to the old state.
 */
#include "engine/interact/Animator.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/widgets/CanvasGroup.h"

namespace eng {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// 0 at rest, 1 at the far end of the cycle: a swell that never dips below rest.
float Swell(float phase) { return 0.5f - 0.5f * std::cos(phase); }

}  // namespace

float Animator::DefaultAmplitude(ClipKind kind) {
  switch (kind) {
    case ClipKind::Bob:
      return 10;
    case ClipKind::Sway:
      return 8;
    case ClipKind::Pulse:
      return 0.08f;
    case ClipKind::Wiggle:
      return 6;
    case ClipKind::Spin:
      return 1;
    case ClipKind::Squash:
      return 0.08f;
    case ClipKind::Fade:
      return 1;
  }
  return 1;
}

float Animator::DefaultPeriod(ClipKind kind) {
  switch (kind) {
    case ClipKind::Bob:
      return 1.2f;
    case ClipKind::Sway:
      return 2.0f;
    case ClipKind::Pulse:
      return 1.0f;
    case ClipKind::Wiggle:
      return 0.25f;
    case ClipKind::Spin:
      return 2.0f;
    case ClipKind::Squash:
      return 0.6f;
    case ClipKind::Fade:
      return 1.0f;
  }
  return 1;
}

// Matching is case-sensitive; on an unknown name `out` keeps its old value.
bool Animator::ParseKind(const std::string& name, ClipKind& out) {
  static const std::pair<const char*, ClipKind> kinds[] = {
      {"bob", ClipKind::Bob},       {"sway", ClipKind::Sway}, {"pulse", ClipKind::Pulse},
      {"wiggle", ClipKind::Wiggle}, {"spin", ClipKind::Spin}, {"squash", ClipKind::Squash},
      {"fade", ClipKind::Fade}};
  for (const auto& [n, k] : kinds) {
    if (name == n) {
      out = k;
      return true;
    }
  }
  return false;
}

void Animator::SetBool(const std::string& name, bool on) {
  Settle();  // the frames before this one ran with the flag as it was
  auto [it, added] = bools_.try_emplace(name, on);
  if (added) {
    // Counts insertions, not changes: map entries stay where they are, so the pointers kept in
    // Bound see a changed value by themselves. A new entry, though, can turn an earlier failed
    // lookup into a hit.
    ++boolsAdded_;
  } else {
    it->second = on;
  }
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// Just records the name; the next Update starts the clips. Setting it twice before then starts
// them once.
void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::Play(const std::string& clipName) {
  // Sizes runs_ for the loop below and keeps the owed time out of the new run. All clips sharing
  // the name start, and one already running restarts from zero.
  Settle();
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) runs_[i] = {0.0, true, true};
}

void Animator::Rebind() {
  // The emptied list no longer matches the clips, so the next Update cannot take its short cut,
  // and clips whose flags still hold start again from zero.
  runs_.clear();
  owed_ = 0;
  triggers_.clear();
  RestAll();
}

// The same test as WantedNow without its cache, so that const queries can use it. With both flags
// named, both conditions must hold.
bool Animator::Wanted(const AnimClip& c) const {
  if (!c.trigger.empty()) return false;
  if (!c.whenBool.empty() && !GetBool(c.whenBool)) return false;
  if (!c.unlessBool.empty() && GetBool(c.unlessBool)) return false;
  return true;
}

int Animator::PlayingClipCount() const {
  int n = 0;
  for (size_t i = 0; i < clips.size(); ++i) {
    const bool oneShot = OneShotLive(i);
    // A trigger set but not yet picked up by Update already counts.
    const bool pending = !clips[i].trigger.empty() && triggers_.count(clips[i].trigger) > 0;
    if (oneShot || pending || Wanted(clips[i])) ++n;
  }
  return n;
}

bool Animator::IsPlaying(const std::string& clipName) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != clipName) continue;
    // A flag-driven run still counts after its flag went off, until the next Advance clears it.
    if (OneShotLive(i) || (i < runs_.size() && runs_[i].playing && !runs_[i].oneShot) || Wanted(clips[i]))
      return true;
  }
  return false;
}

// The flags a clip names, looked up again only when a flag was added or the clip changed.
bool Animator::WantedNow(const AnimClip& c, Bound& b) {
  if (!c.trigger.empty()) return false;
  // The names are compared too, because `clips` is public and may be edited at run time.
  if (b.boolsSeen != boolsAdded_ || b.whenName != c.whenBool || b.unlessName != c.unlessBool) {
    auto find = [this](const std::string& name) -> const std::pair<const std::string, bool>* {
      if (name.empty()) return nullptr;
      auto it = bools_.find(name);
      return it == bools_.end() ? nullptr : &*it;
    };
    b.when = find(c.whenBool);
    b.unless = find(c.unlessBool);
    b.boolsSeen = boolsAdded_;
    b.whenName = c.whenBool;
    b.unlessName = c.unlessBool;
  }
  // A flag that was never set has no entry and reads as off: it blocks a "bool" clip and lets an
  // "unless" clip play.
  if (!c.whenBool.empty() && !(b.when && b.when->second)) return false;
  if (!c.unlessBool.empty() && b.unless && b.unless->second) return false;
  return true;
}

// Kept while it lives below this node under the same name and the clip names the same path.
Node* Animator::TargetOf(const AnimClip& c, Bound& b) {
  if (c.target.empty()) return GetNode();
  Node* t = b.target.Get();
  if (t && b.path == c.target && !t->IsDestroying() && t->IsChildOf(GetNode())) {
    const size_t slash = c.target.rfind('/');
    const std::string_view last = slash == std::string::npos ? std::string_view(c.target)
                                                             : std::string_view(c.target).substr(slash + 1);
    if (t->Name() == last) return t;
  }
  t = GetNode()->Find(c.target);
  b.path = c.target;
  b.target = t;
  return t;
}

// A triggered wiggle with neither value set lasts its default period, 0.25 s; with period 0.4 and
// no duration it lasts 0.4 s.
float Animator::DurationOf(const AnimClip& c) {
  const float period = c.period > 0 ? c.period : DefaultPeriod(c.kind);
  return c.duration > 0 ? c.duration : period;
}

bool Animator::OneShotLive(size_t i) const {
  if (i >= runs_.size() || i >= clips.size() || !runs_[i].playing || !runs_[i].oneShot) return false;
  // With time 0.2, owed 0.1 and duration 0.25 the run is already over, though Advance has not
  // cleared it yet.
  return runs_[i].time + owed_ < DurationOf(clips[i]);
}

void Animator::Advance(double dt) {
  runs_.resize(clips.size());
  bound_.resize(clips.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    const AnimClip& c = clips[i];
    Run& run = runs_[i];
    // A one-shot ignores flags until its end. If the clip's flags hold by then, the following
    // Advance starts it afresh as a looping run.
    if (run.playing && run.oneShot) {
      run.time += dt;
      if (run.time >= DurationOf(c)) run = {};
    } else {
      const bool want = WantedNow(c, bound_[i]);
      if (want && !run.playing) run = {0.0, true, false};
      if (!want) run = {};
      if (run.playing) run.time += dt;
    }
  }
}

void Animator::Settle() {
  const double owed = owed_;
  owed_ = 0;
  // Also runs with nothing owed when the clip count changed, to bring both lists to size.
  if (owed > 0 || runs_.size() != clips.size() || bound_.size() != clips.size()) Advance(owed);
}

void Animator::Update() {
  Engine* engine = GetScene()->GetEngine();
  const double dt = (engine ? engine->DeltaTime() : 0.0) * speed;
  const bool drawn = !engine || engine->FramesDrawn();
  // Waiting for poses_ to empty gives one full pass after drawing stops, which puts the moved
  // targets back to rest.
  if (!drawn && triggers_.empty() && poses_.empty() && runs_.size() == clips.size() &&
      bound_.size() == clips.size()) {
    // Nothing to move and nothing to start: the clocks run on in one step when a flag
    // changes, a clip is played, someone asks, or drawing comes back.
    owed_ += dt;
    return;
  }
  // Must come before the triggers, or their fresh runs would be charged for time before they
  // started.
  Settle();

  // Triggers start their clips; a trigger no clip listens to stays set, as it would wait.
  if (!triggers_.empty()) {
    bool started = false;
    for (size_t i = 0; i < clips.size(); ++i) {
      const std::string& t = clips[i].trigger;
      if (!t.empty() && triggers_.count(t)) {
        runs_[i] = {0.0, true, true};
        started = true;
      }
    }
    // Erased after the loop above, so that several clips can listen to one trigger.
    if (started)
      for (const AnimClip& c : clips)
        if (!c.trigger.empty()) triggers_.erase(c.trigger);
  }

  Advance(dt);
  sums_.clear();
  // An undrawn frame leaves sums_ empty, so every remaining pose is rested below.
  for (size_t i = 0; drawn && i < clips.size(); ++i) {
    const AnimClip& c = clips[i];
    const Run& run = runs_[i];
    if (!run.playing) continue;
    const float period = c.period > 0 ? c.period : DefaultPeriod(c.kind);
    const float duration = c.duration > 0 ? c.duration : period;

    Node* target = TargetOf(c, bound_[i]);
    // The clock has moved on regardless, so a clip whose target turns up later joins in at its
    // current time.
    if (!target) continue;
    Sum* found = nullptr;
    for (Sum& s : sums_)
      if (s.node == target) found = &s;
    if (!found) found = &sums_.emplace_back(Sum{target});
    Sum& s = *found;
    const float a = c.amplitude != 0 ? c.amplitude : DefaultAmplitude(c.kind);
    const float t = static_cast<float>(run.time);
    const float phase = kTwoPi * t / period;
    const float fadeOut = run.oneShot ? std::max(0.0f, 1.0f - t / duration) : 1.0f;
    switch (c.kind) {
      case ClipKind::Bob:
        s.offset.y += a * std::sin(phase);
        break;
      case ClipKind::Sway:
        s.rot += a * std::sin(phase);
        break;
      case ClipKind::Pulse: {
        // With amplitude 0.08 the scale peaks at 1.08 half a period in.
        const float k = 1.0f + a * Swell(phase);
        s.scale = {s.scale.x * k, s.scale.y * k};
        break;
      }
      case ClipKind::Wiggle:
        s.rot += a * std::sin(phase) * fadeOut;
        break;
      case ClipKind::Spin:
        // The amplitude gives just the direction. With period 2, half a second turns the node by
        // -90 degrees.
        s.rot -= 360.0f * t / period * (a < 0 ? -1.0f : 1.0f);
        break;  // clockwise
      case ClipKind::Squash: {
        const float k = a * Swell(phase);
        // Wider as it gets flatter: at the peak, 0.08 gives 1.08 across and 0.92 in height.
        s.scale = {s.scale.x * (1 + k), s.scale.y * (1 - k)};
        break;
      }
      case ClipKind::Fade:
        // A one-shot fades in a straight line and returns to the rest alpha when it ends; a
        // looping fade swings down and back.
        s.alpha *= run.oneShot ? 1.0f - a * std::min(1.0f, t / duration) : 1.0f - a * Swell(phase);
        s.fades = true;
        break;
    }
  }

  for (const Sum& s : sums_) {
    const InstanceId id = s.node->GetInstanceID();
    Pose* pose = nullptr;
    for (Pose& p : poses_)
      if (p.id == id) pose = &p;
    if (!pose) {
      pose = &poses_.emplace_back();
      pose->id = id;
      pose->node = s.node;
    }
    Apply(*pose, s.offset, s.rot, s.scale, s.fades ? s.alpha : 1.0f, true);
  }
  // Targets no clip moves any more go back to rest once.
  for (size_t k = 0; k < poses_.size();) {
    const InstanceId id = poses_[k].id;
    bool moved = false;
    for (const Sum& s : sums_) moved = moved || s.node->GetInstanceID() == id;
    if (moved) {
      ++k;
      continue;
    }
    // Erasing shifts the next pose into slot k, so k stays put here.
    Apply(poses_[k], {}, 0, {1, 1}, 1, false);
    poses_.erase(poses_.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

CanvasGroup* Animator::GroupOf(Pose& pose, Node* n, bool create) {
  CanvasGroup* group = pose.group.Get();
  if (group && group->IsDestroying()) group = nullptr;
  // groupKnown remembers a failed lookup as well, so a node without a group is searched again only
  // when its component stamp changes.
  if (!group && (!pose.groupKnown || pose.groupStamp != n->ComponentStamp())) {
    group = n->GetComponent<CanvasGroup>();
    pose.group = group;
    pose.groupKnown = true;
    pose.groupStamp = n->ComponentStamp();
  }
  if (!group && create) {
    group = n->AddComponent<CanvasGroup>();
    pose.group = group;
    pose.groupStamp = n->ComponentStamp();
  }
  return group;
}

// Example: at rest y 100 with offset 10, this writes 110. If a tween then sets 150, that differs
// from the written 110 and becomes the rest, so the next write is 150 plus the offset. With `any`
// false the same comparison runs first, so an outside write survives the return to rest.
void Animator::Apply(Pose& pose, Vec2 offset, float rot, Vec2 scale, float alpha, bool any) {
  Node* n = pose.node.Get();
  if (!n) return;
  // A group is added only once an alpha other than 1 is needed; nothing here removes it
  // afterwards.
  CanvasGroup* group = GroupOf(pose, n, alpha != 1.0f);
  const Vec2 curPos = n->AnchoredPosition();
  const Vec3 curScale3 = n->LocalScale();
  const Vec2 curScale{curScale3.x, curScale3.y};
  const float curRot = n->LocalRotation();
  const float curAlpha = group ? group->Alpha() : 1.0f;
  // Whatever differs from what we wrote last was set by someone else: the new rest pose.
  if (!pose.tracking || curPos != pose.writtenPos) pose.pos = curPos;
  if (!pose.tracking || curScale != pose.writtenScale) pose.scale = curScale;
  if (!pose.tracking || curRot != pose.writtenRot) pose.rot = curRot;
  if (!pose.tracking || curAlpha != pose.writtenAlpha) pose.alpha = curAlpha;
  // Once rested, the next Apply takes whatever it finds as the rest pose.
  pose.tracking = any;

  const Vec2 pos = any ? pose.pos + offset : pose.pos;
  const Vec2 sc = any ? Vec2{pose.scale.x * scale.x, pose.scale.y * scale.y} : pose.scale;
  const float r = any ? pose.rot + rot : pose.rot;
  const float al = any ? pose.alpha * alpha : pose.alpha;
  if (pos != curPos) n->SetAnchoredPosition(pos);
  if (sc != curScale) n->SetLocalScale(Vec3{sc.x, sc.y, curScale3.z});
  if (r != curRot) n->SetLocalRotation(r);
  if (group && al != curAlpha) group->SetAlpha(al);
  pose.writtenPos = pos;
  pose.writtenScale = sc;
  pose.writtenRot = r;
  // Read back from the group, so a value it stored differently is not taken for an outside change.
  pose.writtenAlpha = group ? group->Alpha() : 1.0f;
}

// The runs are kept, so after a disable the clips carry on from their old times.
void Animator::RestAll() {
  for (Pose& pose : poses_)
    if (pose.tracking) Apply(pose, {}, 0, {1, 1}, 1, false);
  poses_.clear();
}

}  // namespace eng
