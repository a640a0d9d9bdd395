#pragma once
// One cell of the currency mall, bound to the pack row at `awardIndex`: the pack's name and
// what it pays, a countdown or a "taken n/1" tip, the videos watched so far ("1/3") with
// the video mark, a claim button that pulses while the gift is ready, a red dot, and a mask
// over a pack that cannot be taken again today.
//
// Template "PayAwardItem", component "PayAwardItem": { "icon" (Image), "nameText",
//   "tipText", "takenText", "priceText", "coinText", "foodText" (Texts), "coinGroup",
//   "foodGroup", "mask", "redDot", "adMark", "watchLabel", "freeLabel" (nodes), "claim"
//   (Button), "claimAnim" (Animator with a clip on the bool "pulse") }. The mall makes one
//   per row and sets `awardIndex`.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
}  // namespace eng
class PayAwardHindle;
class PanelGetCoin;

class PayAwardItem : public eng::Component {
 public:
  static constexpr const char* ClassName = "PayAwardItem";
  // Laying out: timed gifts already sent to the end, timed gifts seen, and whether the
  // chest (row 5) took the first place. Reset before every layout of the mall.
  static int getNum;
  static int timedSeen;
  static int lead;
  static void BeginLayout();

  int awardIndex = 0;
  eng::Weak<eng::Image> icon;
  eng::Weak<eng::Text> nameText, tipText, takenText, priceText, coinText, foodText;
  eng::NodeRef coinGroup, foodGroup, mask, redDot, adMark, watchLabel, freeLabel;
  eng::Weak<eng::Button> claim;
  eng::Weak<eng::Animator> claimAnim;
  PanelGetCoin* panel = nullptr;

  // The bound row (null when the table has no row there).
  PayAwardHindle* Row() const;
  // Lays the cell out from its row, and puts it in its place among its siblings.
  void OnShow();
  // The claim area of a timed gift or the starter gift: countdown, button, red dot.
  void ClaimArea();
  // The claim button.
  void Btn_Claim();
  // After the discount overlay: the press goes on as for a plain row.
  void Continue();

  // The countdown text of `seconds` left: "hh:mm:ss".
  static std::string Clock(int64_t seconds);
  // The picture of a pack by what it is and pays.
  static const char* IconOf(const PayAwardHindle& row);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTip(const std::string& text, bool shown);
  void Refreshed();
  bool videoPending_ = false;
  bool bound_ = false;
  std::optional<eng::Vec2> foodAt_;  // the tickets' place beside the coins
};
