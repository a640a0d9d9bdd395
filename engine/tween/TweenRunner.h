#pragma once
// Steps every live tween of one engine in the animation phase; frees finished ones.
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/HookList.h"

namespace eng {

class Tween;
class Node;

class TweenRunner final : public EngineService {
 public:
  explicit TweenRunner(Engine& engine);
  ~TweenRunner() override;

  static TweenRunner& Of(Engine& engine) { return engine.Service<TweenRunner>(); }

  Tween* Add(std::unique_ptr<Tween> tween);
  void Step(double scaledDt, double unscaledDt);
  size_t LiveCount() const;
  int KillAll(const Node* target, bool complete);
  int CountOn(const Node* target) const;
  Engine& GetEngine() { return engine_; }
  // Draws for shakes and other looks, apart from the game's random so that animations
  // never change what the game draws.
  Random& CosmeticRandom() { return cosmetic_; }

 private:
  void Sweep();

  Engine& engine_;
  Random cosmetic_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  HookList::Id hook_ = 0;
  int stepping_ = 0;
  bool holes_ = false;
};

}  // namespace eng
