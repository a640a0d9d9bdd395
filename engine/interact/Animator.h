#pragma once
// Small procedural animations declared as data and driven by named flags, in place of
// keyframed clips: a figure bobs while "run" is on, squashes once on the "steal" trigger.
//
//   clips: [{"name": "idle", "kind": "bob", "unless": "run"},
//           {"name": "walk", "kind": "wiggle", "bool": "run", "amplitude": 6, "period": 0.3},
//           {"name": "pop",  "kind": "fade", "trigger": "pop", "duration": 0.25}]
//
// A clip plays always (no condition), while a bool is on ("bool") or off ("unless"), or once
// for `duration` seconds each time its trigger is set. Clips move their target (the node, or
// a child by path) around the pose it has, so a tween may move the node at the same time:
// whatever someone else writes becomes the new rest pose. When a clip stops its part goes
// back to rest. `speed` scales the animation's game time.
//
// A steady animator allocates nothing per frame: targets, flags and transparency groups are
// looked up once and kept while they hold. While frames are not drawn (the null display) the
// clips keep their time and triggers but move nothing: poses only change pixels; a frame with
// nothing to start then only adds its time to a sum, which the clocks take in one step when a
// flag changes, a clip is played or started, someone asks what plays, or drawing resumes.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/widgets/CanvasGroup.h"

namespace eng {

enum class ClipKind { Bob, Sway, Pulse, Wiggle, Spin, Squash, Fade };

struct AnimClip {
  std::string name;
  ClipKind kind = ClipKind::Bob;
  std::string whenBool;    // plays while this bool is on
  std::string unlessBool;  // plays while this bool is off
  std::string trigger;     // plays once per trigger
  // Size of the motion: units (bob), degrees (sway, wiggle; spin: sign = direction), a
  // fraction of the scale (pulse, squash) or of the opacity (fade). 0 = the kind's default.
  float amplitude = 0;
  float period = 0;    // seconds per cycle; 0 = the kind's default
  float duration = 0;  // triggered clips: seconds; 0 = one period
  std::string target;  // child path below the animator's node; empty = the node itself
};

class Animator : public Component {
 public:
  std::vector<AnimClip> clips;
  float speed = 1.0f;

  void SetBool(const std::string& name, bool on);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Starts the clip of that name once, as its trigger would (also for a clip without one).
  void Play(const std::string& clipName);
  // Ends every triggered run and returns everything to rest (bools are kept).
  void Rebind();

  // Clips playing now.
  int PlayingClipCount() const;
  bool IsPlaying(const std::string& clipName) const;

  static float DefaultAmplitude(ClipKind kind);
  static float DefaultPeriod(ClipKind kind);
  // "bob", "sway", ...; false for an unknown name.
  static bool ParseKind(const std::string& name, ClipKind& out);

 protected:
  void Update() override;
  void OnDisable() override { RestAll(); }

 private:
  // What one target node was given, to tell our writes from everyone else's.
  struct Pose {
    InstanceId id = 0;
    Weak<Node> node;
    Weak<CanvasGroup> group;
    uint32_t groupStamp = 0;  // the node's component stamp when `group` was looked up
    bool groupKnown = false;
    Vec2 pos{}, scale{1, 1};
    float rot = 0, alpha = 1;
    Vec2 writtenPos{}, writtenScale{1, 1};
    float writtenRot = 0, writtenAlpha = 1;
    bool tracking = false;
  };
  struct Run {
    double time = 0;  // animation seconds since the clip started
    bool playing = false;
    bool oneShot = false;
  };
  // What a clip's names resolved to, checked against the clip each frame.
  struct Bound {
    std::string path, whenName, unlessName;
    Weak<Node> target;
    const std::pair<const std::string, bool>* when = nullptr;
    const std::pair<const std::string, bool>* unless = nullptr;
    uint32_t boolsSeen = ~0u;  // boolsAdded_ when the flags were looked up
  };
  struct Sum {
    Node* node = nullptr;
    Vec2 offset{};
    float rot = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    bool fades = false;
  };
  static float DurationOf(const AnimClip& c);
  // A triggered (or played) run that has not yet reached its end, counting the owed time.
  bool OneShotLive(size_t i) const;
  // Every clip's clock by `dt`: one-shot runs end, flag-driven ones start or stop.
  void Advance(double dt);
  // The clocks brought up to now: the time owed by frames that skipped them.
  void Settle();
  bool Wanted(const AnimClip& c) const;
  bool WantedNow(const AnimClip& c, Bound& b);
  Node* TargetOf(const AnimClip& c, Bound& b);
  CanvasGroup* GroupOf(Pose& pose, Node* n, bool create);
  void Apply(Pose& pose, Vec2 offset, float rot, Vec2 scale, float alpha, bool any);
  void RestAll();

  std::map<std::string, bool> bools_;
  uint32_t boolsAdded_ = 0;
  std::set<std::string> triggers_;
  std::vector<Run> runs_;
  double owed_ = 0;  // animation seconds of undrawn frames not yet added to the runs
  std::vector<Bound> bound_;
  std::vector<Sum> sums_;    // this frame's, kept for its capacity
  std::vector<Pose> poses_;  // targets moved last frame
};

}  // namespace eng
