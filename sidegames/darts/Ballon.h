#pragma once
// One balloon on the darts' turning disk: its size (1..3, also its score; smaller balloons
// score more), its colour, and the pop: a swell and fade with a burst of scraps, after
// which it is hidden.
//
// Template component "Ballon": { "image": <node with the Image>, "animator": <node with a
// ParticleBurst played at the pop> }. The node carries the collider the darts are tested
// against.
#include "engine/core/Component.h"

namespace eng {
class Image;
class ParticleBurst;
}  // namespace eng

class Ballon : public eng::Component {
 public:
  static constexpr double kPopSeconds = 0.25;

  eng::Image* image = nullptr;
  eng::ParticleBurst* animator = nullptr;
  int size = 1;

  // Shown, unpopped, sized and coloured anew.
  void Init(int newSize, int colour);
  // Starts the pop; false when it is popping already (a second dart scores nothing).
  bool Pop();
  bool Popped() const { return popped_; }
  bool Shown() const;

 private:
  bool popped_ = false;
};
