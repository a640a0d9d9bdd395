#include "sim/guests/FigureLook.h"

#include "engine/core/Node.h"
#include "engine/interact/Animator.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/Image.h"

namespace {
// Marks figures this file made: only their animators grow clips on demand, only their
// bodies change when they sit.
class BuiltLook final : public eng::Component {
 public:
  std::string sprite;  // the whole figure's name
  bool parts = false;  // drawn as body and head
  bool seated = false;
};

constexpr const char* kHead = "Head";

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

namespace FigureLook {

eng::Node* Build(eng::Node* parent, const std::string& name, const std::string& sprite) {
  eng::Node* n = parent->CreateChild(name);
  n->SetPivot({0.5f, 0.0f});
  const eng::SpriteCatalog& catalog = eng::SpriteCatalog::Inst();
  const bool parts = catalog.Has(sprite + "_body") && catalog.Has(sprite + "_head");
  auto* image = n->AddComponent<eng::Image>();
  image->SetSprite(parts ? sprite + "_body" : sprite);
  image->SetRaycastTarget(false);
  eng::Vec2 size;
  if (image->NativeSize(size))
    n->SetSizeDelta(size);
  else
    n->SetSizeDelta({140, 200});
  if (parts) {
    // Body and head share one canvas: the head covers the figure's whole rect.
    eng::Node* head = n->CreateChild(kHead);
    head->SetAnchorMin({0, 0});
    head->SetAnchorMax({1, 1});
    head->SetSizeDelta({0, 0});
    auto* face = head->AddComponent<eng::Image>();
    face->SetSprite(sprite + "_head");
    face->SetRaycastTarget(false);
  }
  n->AddComponent<eng::Animator>();
  auto* look = n->AddComponent<BuiltLook>();
  look->sprite = sprite;
  look->parts = parts;
  return n;
}

void SetSeated(eng::Node* figure, bool seated) {
  BuiltLook* look = figure ? figure->GetComponent<BuiltLook>() : nullptr;
  if (!look || look->seated == seated) return;
  auto* image = figure->GetComponent<eng::Image>();
  if (!image) return;
  const std::string sit = look->sprite + "_sit";
  if (seated && !(look->parts && eng::SpriteCatalog::Inst().Has(sit))) return;
  look->seated = seated;
  image->SetSprite(seated ? sit : look->sprite + "_body");
  // Seated, the torso sits lower: so does the head, drawn for it.
  eng::Node* head = figure->FindChild(kHead);
  auto* face = head ? head->GetComponent<eng::Image>() : nullptr;
  const std::string seatedHead = look->sprite + "_head_sit";
  if (face && eng::SpriteCatalog::Inst().Has(seatedHead)) face->SetSprite(seated ? seatedHead : look->sprite + "_head");
}

void EnsureClip(eng::Animator& animator, const std::string& flag) {
  if (!animator.GetComponent<BuiltLook>()) return;
  for (const eng::AnimClip& c : animator.clips)
    if (c.name == flag) return;
  eng::AnimClip clip;
  clip.name = flag;
  clip.whenBool = flag;
  if (StartsWith(flag, "walk")) {
    // A step a bounce, with a waddle from side to side over two steps: walking reads at
    // phone size, apart from standing in a queue. (The bounce moves the node the walker
    // steers, so it stays well under a step; the waddle only turns the figure.)
    clip.kind = eng::ClipKind::Bob;
    clip.amplitude = 7;
    clip.period = 0.36f;
    eng::AnimClip waddle;
    waddle.name = flag + "_waddle";
    waddle.whenBool = flag;
    waddle.kind = eng::ClipKind::Sway;
    waddle.amplitude = 6;
    waddle.period = 0.72f;
    animator.clips.push_back(waddle);
  } else if (StartsWith(flag, "eat")) {
    // The head nods over the plate (the whole figure when it has no separate head).
    clip.kind = eng::ClipKind::Bob;
    clip.amplitude = 4;
    clip.period = 0.5f;
    const auto* look = animator.GetComponent<BuiltLook>();
    if (look->parts) clip.target = kHead;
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
