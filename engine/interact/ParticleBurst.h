#pragma once
// A burst of small sprites flying out from the node's centre, slowing under gravity,
// turning, shrinking and fading, then gone (coins on a level-up, sparkles on a purchase).
// Cosmetic only: it draws from its own random source, never the game's.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {

class ParticleBurst : public Component {
 public:
  std::string sprite = "sparkle";
  Color color = Color::White();
  int count = 12;
  float size = 48;                       // reference units at the start
  float speedMin = 300, speedMax = 700;  // units per second
  float direction = 90;                  // degrees; 90 = up
  float spread = 360;                    // degrees around the direction
  float gravity = 900;                   // units per second squared, downwards
  float lifetime = 0.8f;                 // seconds
  float endScale = 0.3f;
  float spin = 180;                      // degrees per second at most, either way
  bool fade = true;
  bool playOnEnable = false;

  // Starts a new burst (the particles of an earlier one fly on).
  void Play();
  // Removes every particle now.
  void Clear();
  bool IsPlaying() const { return !particles_.empty(); }
  int LiveCount() const { return static_cast<int>(particles_.size()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;

 private:
  struct Particle {
    Weak<Node> node;
    Vec2 position, velocity;
    float age = 0, spin = 0, rotation = 0;
  };
  std::vector<Particle> particles_;
  Random random_;
};

}  // namespace eng
