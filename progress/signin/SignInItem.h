#pragma once
// One day of the sign-in strip: the reward's picture and amount (or the member's name), the
// day label, the "claimed" mark on days taken and the "claim" mark on today's open day.
// Tapping the cell takes today's sign-in when this is today's cell.
//
// Template component "SignInItem": "icon", "word", "bg" (Images), "text", "day" (Texts),
// "claimed", "claim", "badge" (nodes). The cell's own node carries the Button.
#include "data/tables/SignInData.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng
class PanelSignIn;

class SignInItem : public eng::Component {
 public:
  static constexpr const char* ClassName = "SignInItem";

  eng::Weak<eng::Image> icon;
  eng::Weak<eng::Text> text;
  eng::Weak<eng::Node> claimed;
  eng::Weak<eng::Node> claim;
  eng::Weak<eng::Text> day;
  eng::Weak<eng::Image> bg;
  eng::Weak<eng::Node> badge;
  eng::Weak<eng::Image> word;

  SignInData row;
  int index = 0;
  PanelSignIn* panel = nullptr;

  // Shows `data` as day `i` (from 0) of the strip.
  void Show(int i, const SignInData& data);
  // The marks: taken, or today's open cell.
  void SetMarks(bool isClaimed, bool isClaim);
  bool IsClaimed() const;
  bool IsClaim() const;

  void Btn_SignIn();

 protected:
  void Awake() override;
};
