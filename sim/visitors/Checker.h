#pragma once
// The inspector: every other visit he walks to a rubbish spot of the dining hall (one with
// rubbish on it when there is any); if it is still dirty when he gets there he writes out
// a fine (the level's rubishCost, never more than the coins held), then leaves.
//
// Template component "Checker" on his figure in the hall (an Animator with the flags
// "walk" and "work"); he walks the hall grid from and back to its way out.
#include <cstdint>

#include "engine/core/Component.h"

class Mover;
class Rubbish;

class Checker : public eng::Component {
 public:
  static Checker* Inst;
  Rubbish* target = nullptr;
  Mover* mover = nullptr;

  void OnCheck();
  bool IsShow() const;
  // The fine for the current level, and what is taken of it from `coins`.
  static int Fine();
  static int64_t Payable(int64_t fine, int64_t coins);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnArrive();
  void Leave();
  void SetAnim(const char* flag, bool on);
  bool bound_ = false;
};
