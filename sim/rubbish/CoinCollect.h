#pragma once
// The reward effect: a burst of coin or ticket icons that scatter, pause (coins) and fly to
// the balance display, with a +N panel for tickets (and for coins when asked). It only
// shows a reward: callers credit it themselves. Several bursts may run at once.
//
// Template component "CoinCollect": { "range": 150, "timeToBoom": 0.3, "timeToStop": 0.3,
//   "timeToCollect": 0.6, "icons": [<coin icon node>, <ticket icon node>], "target":
//   [[x, y], [x, y]] (world positions of the balance displays), "targetNodes": [<coin
//   display>, <ticket display>] (optional; followed instead of the fixed positions),
//   "foodPanel", "foodNum", "coinPanel", "coinNum": nodes of the +N panels (the numbers
//   carry a Text) }.
#include <array>
#include <functional>

#include "data/common/GameEnums.h"
#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/core/Weak.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class CoinCollect : public eng::Component {
 public:
  static CoinCollect* Inst;
  static constexpr int kMaxIcons = 30;

  float range = 150;
  float timeToBoom = 0.3f;
  float timeToStop = 0.3f;
  float timeToCollect = 0.6f;
  std::array<eng::Image*, 2> icons{};
  std::array<eng::Vec3, 2> target{};
  std::array<eng::Weak<eng::Node>, 2> targetNodes;
  eng::RoutineHandle ani;
  eng::Node* foodPanel = nullptr;
  eng::Text* foodNum = nullptr;
  eng::Node* coinPanel = nullptr;
  eng::Text* coinNum = nullptr;

  // The burst; coins without a +N panel.
  void BoombToCollect(int count, Currency currency, std::function<void()> onComplete);
  // The same, coins with their +N panel too.
  void BoombToCollectCoin(int count, Currency currency, std::function<void()> onComplete);
  // Where the icons of a currency fly to (the balance display's world position).
  void SetTarget(Currency currency, eng::Vec3 worldPos) { target[Index(currency)] = worldPos; }
  void SetTarget(Currency currency, eng::Node* display) { targetNodes[Index(currency)] = display; }

  // Icons of a burst of `count`: count / 5, at most 30, at least 1.
  static int IconCount(int count);
  // Bursts running now.
  int Running() const { return running_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static size_t Index(Currency c) { return c == Currency::Coin ? 0 : 1; }
  eng::Vec3 TargetOf(Currency c) const;
  void Burst(int count, Currency currency, bool coinPanelToo, std::function<void()> onComplete);
  eng::Routine Play(int count, Currency currency, bool coinPanelToo, std::function<void()> onComplete);
  eng::Random cosmetic_;  // the burst's scatter never moves the game's own draws
  int running_ = 0;
};
