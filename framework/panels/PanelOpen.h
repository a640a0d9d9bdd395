#pragma once
// The opening story: types the text of "kcwa" at ten characters a second; a tap completes the
// typing, the next one slides the two curtains apart, and 2.5 s later the callback runs and
// the window closes by destruction.
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIWindowBase.h"

namespace eng {
class Text;
}

class PanelOpen : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelOpen";

  eng::Weak<eng::Text> text;
  eng::NodeRef rects[2];  // the curtains
  std::function<void()> action;
  eng::NodeRef skip;  // the "tap to skip" hint
  eng::TweenHandle tweener;
  bool isMove = false;

  void OnInit() override;
  void StartAnim(std::function<void()> onDone);
  void Btn_Click();

 private:
  void Move();
};
