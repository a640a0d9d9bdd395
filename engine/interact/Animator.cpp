#include "engine/interact/Animator.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/widgets/CanvasGroup.h"

namespace eng {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct Sum {
  Node* node = nullptr;
  Vec2 offset{};
  float rot = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  bool fades = false;
};

// 0 at rest, 1 at the far end of the cycle: a swell that never dips below rest.
float Swell(float phase) { return 0.5f - 0.5f * std::cos(phase); }

}  // namespace

float Animator::DefaultAmplitude(ClipKind kind) {
  switch (kind) {
    case ClipKind::Bob: return 10;
    case ClipKind::Sway: return 8;
    case ClipKind::Pulse: return 0.08f;
    case ClipKind::Wiggle: return 6;
    case ClipKind::Spin: return 1;
    case ClipKind::Squash: return 0.08f;
    case ClipKind::Fade: return 1;
  }
  return 1;
}

float Animator::DefaultPeriod(ClipKind kind) {
  switch (kind) {
    case ClipKind::Bob: return 1.2f;
    case ClipKind::Sway: return 2.0f;
    case ClipKind::Pulse: return 1.0f;
    case ClipKind::Wiggle: return 0.25f;
    case ClipKind::Spin: return 2.0f;
    case ClipKind::Squash: return 0.6f;
    case ClipKind::Fade: return 1.0f;
  }
  return 1;
}

bool Animator::ParseKind(const std::string& name, ClipKind& out) {
  static const std::pair<const char*, ClipKind> kinds[] = {
      {"bob", ClipKind::Bob},       {"sway", ClipKind::Sway},     {"pulse", ClipKind::Pulse}, {"wiggle", ClipKind::Wiggle},
      {"spin", ClipKind::Spin},     {"squash", ClipKind::Squash}, {"fade", ClipKind::Fade}};
  for (const auto& [n, k] : kinds) {
    if (name == n) {
      out = k;
      return true;
    }
  }
  return false;
}

void Animator::SetBool(const std::string& name, bool on) { bools_[name] = on; }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::Play(const std::string& clipName) {
  runs_.resize(clips.size());
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) runs_[i] = {0.0, true, true};
}

void Animator::Rebind() {
  runs_.clear();
  triggers_.clear();
  RestAll();
}

bool Animator::Wanted(const AnimClip& c) const {
  if (!c.trigger.empty()) return false;
  if (!c.whenBool.empty() && !GetBool(c.whenBool)) return false;
  if (!c.unlessBool.empty() && GetBool(c.unlessBool)) return false;
  return true;
}

int Animator::PlayingClipCount() const {
  int n = 0;
  for (size_t i = 0; i < clips.size(); ++i) {
    const bool oneShot = i < runs_.size() && runs_[i].playing && runs_[i].oneShot;
    const bool pending = !clips[i].trigger.empty() && triggers_.count(clips[i].trigger) > 0;
    if (oneShot || pending || Wanted(clips[i])) ++n;
  }
  return n;
}

bool Animator::IsPlaying(const std::string& clipName) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != clipName) continue;
    if ((i < runs_.size() && runs_[i].playing) || Wanted(clips[i])) return true;
  }
  return false;
}

Node* Animator::TargetOf(const AnimClip& c) { return c.target.empty() ? GetNode() : GetNode()->Find(c.target); }

void Animator::Update() {
  Engine* engine = GetScene()->GetEngine();
  const double dt = (engine ? engine->DeltaTime() : 0.0) * speed;
  runs_.resize(clips.size());

  // Triggers start their clips; a trigger no clip listens to stays set, as it would wait.
  std::set<std::string> consumed;
  for (size_t i = 0; i < clips.size(); ++i) {
    const std::string& t = clips[i].trigger;
    if (!t.empty() && triggers_.count(t)) {
      runs_[i] = {0.0, true, true};
      consumed.insert(t);
    }
  }
  for (const std::string& t : consumed) triggers_.erase(t);

  std::map<InstanceId, Sum> sums;
  for (size_t i = 0; i < clips.size(); ++i) {
    const AnimClip& c = clips[i];
    Run& run = runs_[i];
    const float period = c.period > 0 ? c.period : DefaultPeriod(c.kind);
    const float duration = c.duration > 0 ? c.duration : period;
    if (run.playing && run.oneShot) {
      run.time += dt;
      if (run.time >= duration) run = {};
    } else {
      const bool want = Wanted(c);
      if (want && !run.playing) run = {0.0, true, false};
      if (!want) run = {};
      if (run.playing) run.time += dt;
    }
    if (!run.playing) continue;

    Node* target = TargetOf(c);
    if (!target) continue;
    Sum& s = sums[target->GetInstanceID()];
    s.node = target;
    const float a = c.amplitude != 0 ? c.amplitude : DefaultAmplitude(c.kind);
    const float t = static_cast<float>(run.time);
    const float phase = kTwoPi * t / period;
    const float fadeOut = run.oneShot ? std::max(0.0f, 1.0f - t / duration) : 1.0f;
    switch (c.kind) {
      case ClipKind::Bob: s.offset.y += a * std::sin(phase); break;
      case ClipKind::Sway: s.rot += a * std::sin(phase); break;
      case ClipKind::Pulse: {
        const float k = 1.0f + a * Swell(phase);
        s.scale = {s.scale.x * k, s.scale.y * k};
        break;
      }
      case ClipKind::Wiggle: s.rot += a * std::sin(phase) * fadeOut; break;
      case ClipKind::Spin: s.rot -= 360.0f * t / period * (a < 0 ? -1.0f : 1.0f); break;  // clockwise
      case ClipKind::Squash: {
        const float k = a * Swell(phase);
        s.scale = {s.scale.x * (1 + k), s.scale.y * (1 - k)};
        break;
      }
      case ClipKind::Fade:
        s.alpha *= run.oneShot ? 1.0f - a * std::min(1.0f, t / duration) : 1.0f - a * Swell(phase);
        s.fades = true;
        break;
    }
  }

  for (auto& [id, s] : sums) {
    Pose& pose = poses_[id];
    if (!pose.node) pose.node = s.node;
    Apply(pose, s.offset, s.rot, s.scale, s.fades ? s.alpha : 1.0f, true);
  }
  // Targets no clip moves any more go back to rest once.
  for (auto it = poses_.begin(); it != poses_.end();) {
    if (!sums.count(it->first)) {
      Apply(it->second, {}, 0, {1, 1}, 1, false);
      it = poses_.erase(it);
    } else {
      ++it;
    }
  }
}

void Animator::Apply(Pose& pose, Vec2 offset, float rot, Vec2 scale, float alpha, bool any) {
  Node* n = pose.node.Get();
  if (!n) return;
  CanvasGroup* group = n->GetComponent<CanvasGroup>();
  if (!group && alpha != 1.0f) group = n->AddComponent<CanvasGroup>();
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
  pose.writtenAlpha = group ? group->Alpha() : 1.0f;
}

void Animator::RestAll() {
  for (auto& [id, pose] : poses_)
    if (pose.tracking) Apply(pose, {}, 0, {1, 1}, 1, false);
  poses_.clear();
}

}  // namespace eng
