#pragma once
// The tutorial overlay: the dark screen, the tip box that types the step's tip, the hand on
// the object to tap and the "skip" button. Taps on the dark screen complete a step that is
// not forced; a forced step is completed only through its highlighted target.
//
// Template component "PanelGuide": the window properties; children by name (objsList):
// "obj" (the dark overlay) holding the full-screen button "onScreenClick", "TipBox" with
// "TipText", "skip", "hind" (the hand).
#include <string>

#include "framework/ui/UIWindowBase.h"

struct GuideItem;

class PanelGuide : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelGuide";
  // Characters a second and the tip's font size: Vietnamese tips are longer.
  static constexpr float kTipSpeed = 20, kTipSpeedVietnamese = 10;
  static constexpr int kFontSize = 40, kFontSizeVietnamese = 48;
  // The hand sits this far from its target's centre (plus the step's offset).
  static constexpr float kHandX = 112, kHandY = -80;

  float tipSpeed = kTipSpeed;

  // Shows a step: skip, tip box and typing `tip` (the step's own by default), the full-screen
  // tap only when nothing is forced.
  void Load(const GuideItem& step);
  void Load(const GuideItem& step, const std::string& tip);
  void ShowOverlay(bool show);
  bool IsTyping() const { return typing_; }
  void FinishTyping();
  // The tip as shown so far, without the part still to come (tests).
  std::string ShownTip() const;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

 protected:
  void Update() override;

 private:
  void PlaceHand();
  // Shows the first `count` characters of the tip. The rest is laid out too, transparent, so
  // the letters keep their size and line as they come: a tip too long for its box is set
  // smaller (best fit) for the whole of it from the first letter.
  void ShowTyped(size_t count);
  std::string shown_;  // the part of the tip shown so far
  std::string tip_;
  size_t tipChars_ = 0;  // code points in the tip
  double typed_ = 0;     // seconds typed
  bool typing_ = false;
  float handX_ = 0, handY_ = 0;
};
