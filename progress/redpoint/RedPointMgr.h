#pragma once
// A red dot on a button that tells the player something can be done now. Game code never
// holds dots: after any change that may light or clear one it calls
// `RedPointMgr::RedPointUpdate(kind)`, and every live dot of that kind checks its rule again.
// A dot also checks itself when it is enabled and once a second, so a rule that turns with
// the clock (a new day's sign-in, a timed gift) lights its dot without anyone asking.
//
// Each kind's rule is a `bool()` the part that owns the state registers at start-up:
//
//   RedPointMgr::SetCondition(RedPointMgr::RedPoint::Achievement, [] { return ...; });
//
// Level, Shop, SignIn and VIP have rules built in (see RedPointMgr.cpp); a kind nobody
// registered stays dark. `Task` switches no dot: when its rule holds on a refresh request
// the tip "rw_dc" shows, then the task bar refresh set with SetTaskBarRefresh runs.
//
// Template component "RedPointMgr": { "redPoint": "Level", "redPointObj": "<node>",
//   "animator": "<node with an Animator>" (optional), "pulse": true (optional: the dot's
//   own node swells while lit) }.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
}

class RedPointMgr : public eng::Component {
 public:
  enum class RedPoint {
    Task = 0,
    Shop = 1,
    Level = 2,
    Currency = 3,
    SignIn = 4,
    CurrencyMoney = 5,
    Achievement = 6,
    VIP = 7,
  };
  static constexpr double kRecheckSeconds = 1.0;
  static constexpr float kPulseScale = 1.15f;
  static constexpr double kPulseSeconds = 0.5;

  RedPoint redPoint = RedPoint::Task;
  eng::NodeRef redPointObj;
  eng::Weak<eng::Animator> animator;
  bool pulse = false;

  // Every live dot of `kind` checks its rule again; nothing when none is live.
  static void RedPointUpdate(RedPoint kind);
  // Registers (or replaces) the rule of a kind; an empty function makes the kind dark.
  static void SetCondition(RedPoint kind, std::function<bool()> shown);
  // The rule of a kind as registered (empty when none).
  static bool ConditionHolds(RedPoint kind);
  // What a Task refresh does after the tip: refresh the home screen's task bar.
  static void SetTaskBarRefresh(std::function<void()> refresh);
  // The live dots of a kind (tests, and the home screen's checks).
  static const std::vector<RedPointMgr*>& Live(RedPoint kind);
  // Back to the built-in rules, no live dots (tests).
  static void ResetForTests();
  // "Task", "Shop", ...; false for an unknown name.
  static bool ParseKind(const std::string& name, RedPoint& out);

  // Checks this dot's rule; `isInit` only for the check made when it is enabled.
  void RedPointUpdate(bool isInit);
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(bool on);
  void AnimatorStep(bool on);
  void Pulse(bool on);

  double sinceCheck_ = 0.0;
  bool registered_ = false;
  eng::TweenHandle pulse_;
};
