#include "sim/guests/FigureLook.h"

#include "engine/core/Node.h"
#include "engine/interact/Animator.h"
#include "engine/widgets/Image.h"

namespace {
// Marks figures this file made: only their animators grow clips on demand.
class BuiltLook final : public eng::Component {};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

namespace FigureLook {

eng::Node* Build(eng::Node* parent, const std::string& name, const std::string& sprite) {
  eng::Node* n = parent->CreateChild(name);
  n->SetPivot({0.5f, 0.0f});
  auto* image = n->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  eng::Vec2 size;
  if (image->NativeSize(size))
    n->SetSizeDelta(size);
  else
    n->SetSizeDelta({140, 200});
  n->AddComponent<eng::Animator>();
  n->AddComponent<BuiltLook>();
  return n;
}

void EnsureClip(eng::Animator& animator, const std::string& flag) {
  if (!animator.GetComponent<BuiltLook>()) return;
  for (const eng::AnimClip& c : animator.clips)
    if (c.name == flag) return;
  eng::AnimClip clip;
  clip.name = flag;
  clip.whenBool = flag;
  if (StartsWith(flag, "walk")) {
    clip.kind = eng::ClipKind::Bob;
    clip.amplitude = 7;
    clip.period = 0.4f;
  } else if (StartsWith(flag, "eat")) {
    clip.kind = eng::ClipKind::Bob;
    clip.amplitude = 4;
    clip.period = 0.5f;
  } else if (StartsWith(flag, "idle")) {
    clip.kind = eng::ClipKind::Sway;
    clip.amplitude = 3;
    clip.period = 2.4f;
  } else if (StartsWith(flag, "work")) {
    clip.kind = eng::ClipKind::Wiggle;
    clip.amplitude = 5;
    clip.period = 0.35f;
  } else {
    // A seat's own flag: settling into the seat.
    clip.kind = eng::ClipKind::Squash;
    clip.amplitude = 0.06f;
    clip.period = 1.6f;
  }
  animator.clips.push_back(clip);
}

}  // namespace FigureLook
