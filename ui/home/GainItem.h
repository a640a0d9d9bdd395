#pragma once
// One boost badge of the home screen (coin income or speed). Idle it shows its title and a
// red dot; boosted it spins its light and counts the boost's seconds down once a second,
// persisting what is left, and goes back to idle at 0. The speed boost also doubles the
// staff walkers' speed while it runs.
//
// Template component "GainItem": { "timeText": "<Text>", "light": "<node>",
//   "anim": "<Animator>", "redPoint": "<node>", "m_TitleStr": "m_gain_coin",
//   "m_IsGainCoin": true }.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

class GainItem : public eng::Component {
 public:
  static constexpr float kBoostWalkSpeed = 400.0f;
  static constexpr float kNormalWalkSpeed = 200.0f;
  static constexpr float kLightDegreesPerSecond = 90.0f;

  eng::Weak<eng::Text> timeText;
  eng::NodeRef light;
  eng::Weak<eng::Animator> anim;
  eng::NodeRef redPoint;
  std::string m_TitleStr;
  bool m_IsGainCoin = true;

  // Starts counting the boost down (coin boost when isGainCoin).
  void GainState(bool isGainCoin);
  bool IsGaining() const { return static_cast<bool>(tick_); }

 protected:
  void Awake() override { Idle(); }
  void Update() override;

 private:
  void Idle();
  void Tick();
  void ShowTime(int seconds);

  eng::RoutineHandle tick_{};
};
