/*
 * Resets a balloon for a new board and plays its pop. Pop leaves the node active while it swells
 * and fades; the caller hides it after kPopSeconds, and Init undoes the scale and alpha.
 */
#include "sidegames/darts/Ballon.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "sidegames/darts/DartRules.h"

void Ballon::Init(int newSize, int colour) {
  size = newSize;
  popped_ = false;
  eng::Node* n = GetNode();
  n->SetActive(true);
  n->SetLocalScale(DartRules::BallonScale(size));
  if (image) {
    image->SetSprite("ballon" + std::to_string(colour));
    image->SetAlpha(1.0f);
  }
}

bool Ballon::Pop() {
  if (popped_ || !Shown()) return false;
  popped_ = true;
  eng::Node* n = GetNode();
  // The swell is relative to the balloon's own scale, so size 2 grows from 0.8 to 1.08.
  eng::Tween::Scale(n, n->LocalScale().x * 1.35f, kPopSeconds).SetEase(eng::Ease::OutQuad);
  if (image) eng::WidgetTweens::Fade(image, 0.0f, kPopSeconds);
  if (animator) animator->Play();
  return true;
}

bool Ballon::Shown() const { return GetNode()->ActiveSelf(); }
