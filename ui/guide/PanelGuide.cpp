/*
 * Runs the tutorial overlay: it types a step's tip letter by letter and keeps a hand beside the
 * object to tap. Load sets up one step and restarts the typing; from then on Update reveals more
 * of the tip each frame until it is complete, and then places the hand. The hand's target is not
 * stored here but asked of GuideMgr every frame, so it may turn up or move after Load. Taps on the
 * dark screen and on "skip" go straight to GuideMgr, which decides what happens to the step.
 */
#include "ui/guide/PanelGuide.h"

#include <cmath>

#include "data/tables/GuideData.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/display/Viewport.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "ui/guide/GuideMgr.h"

namespace {
// Code points in UTF-8 text, leaving out rich-text tags.
size_t CountChars(const std::string& s) {
  size_t n = 0;
  bool tag = false;
  for (unsigned char c : s) {
    if (c == '<') tag = true;
    // UTF-8 continuation bytes (10xxxxxx) are passed over, so a two-byte letter counts once. The
    // tag flag is cleared only after this test, which leaves the '>' uncounted too.
    if (!tag && (c & 0xC0) != 0x80) ++n;
    if (c == '>') tag = false;
  }
  return n;
}

// The first `count` characters of `s`, tags kept whole.
std::string Prefix(const std::string& s, size_t count) {
  size_t n = 0, i = 0;
  bool tag = false;
  for (; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '<') tag = true;
    if (!tag && (c & 0xC0) != 0x80) {
      // Stopping at the next visible character, not right after the last counted one, takes in the
      // tags between them: "<b>Hi</b>" gives "<b>H" for 1 and the whole string for 2.
      if (n == count) break;
      ++n;
    }
    if (c == '>') tag = false;
  }
  return s.substr(0, i);
}

void DrawOnGuideLayer(eng::Node* n, int order) {
  if (!n) return;
  auto* canvas = n->GetComponent<eng::Canvas>();
  if (!canvas) canvas = n->AddComponent<eng::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(GuideMgr::kSortingLayer);
  canvas->SetSortingOrder(order);
}
}  // namespace

void PanelGuide::OnInit() {
  AddOnClickListener("skip", [] { GuideMgr::Inst().Skip(); });
  AddOnClickListener("onScreenClick", [] { GuideMgr::Inst().OnScreenClick(); });
  // The overlay draws above every window; the tip, the hand and "skip" above the targets.
  DrawOnGuideLayer(GetNode(), 0);
  // 3 + 2 = 5, above both kHighlightOrder (1) and kForcedOrder (3).
  DrawOnGuideLayer(GetObject("TipBox"), GuideMgr::kForcedOrder + 2);
  DrawOnGuideLayer(GetObject("skip"), GuideMgr::kForcedOrder + 2);
  DrawOnGuideLayer(GetObject("hind"), GuideMgr::kForcedOrder + 2);
  const bool vietnamese = LanguageManager::IsChinese();  // the flag selects Vietnamese
  tipSpeed = vietnamese ? kTipSpeedVietnamese : kTipSpeed;
  if (eng::Text* t = GetText("TipText")) t->SetFontSize(vietnamese ? kFontSizeVietnamese : kFontSize);
}

void PanelGuide::OnOpen() {
  UIWindowBase::OnOpen();
  ShowOverlay(true);
}

void PanelGuide::OnClose() {
  if (eng::Node* hand = GetObject("hind")) hand->SetActive(false);
  typing_ = false;
}

void PanelGuide::Load(const GuideItem& step) { Load(step, step.tipText); }

void PanelGuide::Load(const GuideItem& step, const std::string& tip) {
  ShowOverlay(true);
  GetObject("skip")->SetActive(step.isShowSkip);
  GetObject("TipBox")->SetActive(step.isShowTip);
  tip_ = step.isShowTip ? tip : "";
  tipChars_ = CountChars(tip_);
  typed_ = 0;
  typing_ = step.isShowTip && tipChars_ > 0;
  ShowTyped(0);
  // Hidden until PlaceHand finds this step's target, so it doesn't linger at the previous one.
  GetObject("hind")->SetActive(false);
  handX_ = step.hindOffset[0];
  handY_ = step.hindOffset[1];
  // A step that names a forced path blocks the full-screen tap even when isForceGuide is off.
  const bool tapAnywhere = !step.isForceGuide && step.forcePathInHierarchy.empty();
  if (eng::Button* b = GetButton("onScreenClick")) b->SetInteractable(tapAnywhere);
}

void PanelGuide::ShowTyped(size_t count) {
  shown_ = count >= tipChars_ ? tip_ : Prefix(tip_, count);
  eng::Text* t = GetText("TipText");
  if (!t) return;
  if (shown_.size() == tip_.size()) {
    t->SetText(tip_);
    return;
  }
  // Tags inside the part to come would show it: that part is laid out without them.
  std::string rest;
  bool tag = false;
  for (char c : tip_.substr(shown_.size())) {
    if (c == '<') tag = true;
    if (!tag) rest += c;
    if (c == '>') tag = false;
  }
  // With three characters of "Tap here" shown, the text is "Tap<color=#00000000> here</color>".
  t->SetText(shown_ + "<color=#00000000>" + rest + "</color>");
}

void PanelGuide::ShowOverlay(bool show) {
  GetObject("obj")->SetActive(show);
  if (!show) {
    GetObject("TipBox")->SetActive(false);
    GetObject("skip")->SetActive(false);
    GetObject("hind")->SetActive(false);
    typing_ = false;
  }
}

void PanelGuide::FinishTyping() {
  typing_ = false;
  ShowTyped(tipChars_);
}

std::string PanelGuide::ShownTip() const { return shown_; }

void PanelGuide::Update() {
  if (typing_) {
    // Unscaled time keeps the typing independent of the game's time scale. At 20 characters a
    // second, 0.27 s gives floor(5.4) = 5 characters.
    typed_ += eng::Time::UnscaledDeltaTime();
    const auto shown = static_cast<size_t>(std::floor(typed_ * tipSpeed));
    if (shown >= tipChars_) {
      FinishTyping();
    } else {
      ShowTyped(shown);
    }
  }
  PlaceHand();
}

void PanelGuide::PlaceHand() {
  eng::Node* hand = GetObject("hind");
  eng::Node* target = GuideMgr::Inst().ForcedTarget();
  if (!target || !target->ActiveInHierarchy() || !GetObject("obj")->ActiveSelf()) {
    hand->SetActive(false);
    return;
  }
  const eng::Vec3 at = target->WorldPosition();
  // Beside the target, on its left when the right side would leave the screen.
  const bool left = at.x + kHandX + handX_ + hand->WorldRect().width / 2 > eng::Viewport::kReferenceWidth;
  hand->SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
  // The side offset is mirrored along with the picture: for a target at x 500 and a step offset of
  // 10, the hand goes to 622 on the right or 378 on the left. The vertical offset stays the same.
  hand->SetWorldPosition({at.x + (left ? -1.0f : 1.0f) * (kHandX + handX_), at.y + kHandY + handY_, at.z});
  hand->SetActive(true);
  // The tip keeps clear of the target: at the top when the target is in the lower half.
  if (eng::Node* box = GetObject("TipBox"); box && GetNode()->Parent()) {
    const float mid = GetNode()->WorldRect().y + GetNode()->WorldRect().height / 2;
    eng::Vec2 pos = box->AnchoredPosition();
    // Taking the absolute value first makes this repeatable every frame: a box at 150 or -150 ends
    // at 150 for a low target and at -150 otherwise.
    pos.y = std::fabs(pos.y) * (at.y < mid ? 1.0f : -1.0f);
    box->SetAnchoredPosition(pos);
  }
}
