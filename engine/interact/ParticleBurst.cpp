/*
 * Simulates short-lived sprites as child nodes. Play adds to particles_, Update moves, ages and
 * finally destroys them, and Clear destroys them early, also on disable. Each Particle keeps its
 * own motion state, which Update writes to a weakly held node.
 */
#include "engine/interact/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/widgets/Image.h"

namespace eng {

// Seeding from the instance ID gives different components different bursts.
void ParticleBurst::Awake() { random_.SetSeed(static_cast<uint64_t>(GetInstanceID()) * 0x9E3779B97F4A7C15ULL); }

void ParticleBurst::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleBurst::Play() {
  if (!IsActiveAndEnabled()) return;
  const Vec2 centre = GetNode()->LocalRect().Center();
  for (int i = 0; i < count; ++i) {
    Node* n = GetNode()->CreateChild("Particle");
    n->SetSizeDelta({size, size});
    n->SetLocalPosition(Vec3(centre));
    auto* img = n->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    img->SetRaycastTarget(false);  // never in the way of a tap
    // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to 120
    // degrees.
    const float angle = (direction + random_.Range(-spread / 2, spread / 2)) * std::numbers::pi_v<float> / 180.0f;
    const float speed = random_.Range(speedMin, speedMax);
    Particle p;
    p.node = n;
    p.position = centre;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.spin = random_.Range(-spin, spin);
    particles_.push_back(p);
  }
}

void ParticleBurst::Clear() {
  for (Particle& p : particles_)
    if (Node* n = p.node.Get()) n->Destroy();
  particles_.clear();
}

void ParticleBurst::Update() {
  if (particles_.empty()) return;
  Engine* engine = GetScene()->GetEngine();
  const float dt = engine ? static_cast<float>(engine->DeltaTime()) : 0.0f;
  for (Particle& p : particles_) {
    Node* n = p.node.Get();
    if (!n) continue;
    p.age += dt;
    if (p.age >= lifetime) {
      n->Destroy();
      // The empty reference marks the particle for the erase_if below, which also drops those
      // whose node was destroyed elsewhere.
      p.node.Reset();
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    const float t = lifetime > 0 ? p.age / lifetime : 1.0f;
    n->SetLocalPosition(Vec3(p.position));
    n->SetLocalRotation(p.rotation);
    // Runs linearly from 1 to endScale: 0.3 gives 0.65 at half the lifetime.
    n->SetLocalScale(1.0f + (endScale - 1.0f) * t);
    if (fade) {
      if (auto* img = n->GetComponent<Image>()) img->SetAlpha(color.a * (1.0f - t));
    }
  }
  std::erase_if(particles_, [](const Particle& p) { return !p.node; });
}

}  // namespace eng
