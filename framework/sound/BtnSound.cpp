/*
 * Adds a click handler that holds a weak self reference and reads soundName at click time, so
 * later changes apply.
 */
#include "framework/sound/BtnSound.h"

#include "engine/interact/Button.h"
#include "framework/sound/PlaySound.h"

void BtnSound::Awake() {
  if (eng::Button* b = GetComponent<eng::Button>())
    b->onClick.Add([self = eng::Weak<BtnSound>(this)] {
      if (BtnSound* s = self.Get()) PlaySound::Play(0, s->soundName, false, 1);
    });
}
