/*
 * Tweens the bar to its other width, then flips isOn and mirrors the arrow once the tween
 * completes.
 */
#include "framework/ui/UIStrench.h"

#include "engine/tween/Tween.h"

void UIStrench::Btn_Arrow() {
  eng::Node* r = rect.Get();
  if (!r) return;
  const bool wasOn = isOn;
  eng::Weak<UIStrench> self(this);
  eng::Tween::Size(r, {wasOn ? 136.0f : 409.0f, 158.0f}, 0.3)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([self, wasOn] {
        UIStrench* s = self.Get();
        if (!s) return;
        // Changes only on completion, so a tap during the 0.3 s tween heads for the same width
        // again.
        s->isOn = !wasOn;
        if (eng::Node* arrow = s->narrow.Get()) {
          eng::Vec3 sc = arrow->LocalScale();
          sc.x = wasOn ? -1.0f : 1.0f;
          arrow->SetLocalScale(sc);
        }
      });
}
