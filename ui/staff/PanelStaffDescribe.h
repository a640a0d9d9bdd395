#pragma once
// The staff detail window: portrait in its tier border, name, description, duty, level,
// service and effect with the next level's values, speed, and the hire or upgrade button
// with its price (coins or a video). Members given by the god of wealth or the sign-in
// show how they join instead, and once hired, that they need no training. Holding the
// button repeats the upgrade through the same call as a tap.
//
// Template "PanelStaffDescribe": window properties, plus the fields below by node path.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/ui/UIWindowBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class HoldRepeat;
class StaffHindle;
class StaffItem;

class PanelStaffDescribe : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelStaffDescribe";
  // Seconds an effect (upgrade sparkle, tier border) stays shown.
  static constexpr double kEffectSeconds = 1.0;
  // Seconds the new-staff card stays up unless tapped away.
  static constexpr double kGetSeconds = 3.0;

  eng::Image* icon = nullptr;
  eng::Text* nameText = nullptr;
  eng::Text* describeText = nullptr;
  eng::Text* dutyText = nullptr;
  eng::Text* levelText = nullptr;
  eng::Text* serveText = nullptr;
  eng::Text* workText = nullptr;
  eng::Text* speedText = nullptr;
  eng::Text* priceText = nullptr;
  eng::Text* btnText = nullptr;
  eng::Text* nextServeText = nullptr;
  eng::Text* nextWorkText = nullptr;
  eng::Text* collectText = nullptr;
  eng::Image* photoBorder = nullptr;
  eng::Image* typeIcon = nullptr;
  eng::Node* upgradeObj = nullptr;
  eng::Node* borderObj = nullptr;
  eng::Node* notOwn = nullptr;
  eng::Node* staffObj = nullptr;
  eng::Image* staffCloth = nullptr;
  StaffHindle* data = nullptr;
  StaffItem* staffItem = nullptr;
  int level = -1;  // the tier last shown

  void OnInit() override;
  void OnClose() override;

  void ShowStaff(StaffItem* item);
  // Shows `staff` without a list cell (tasks, tests).
  void ShowStaff(StaffHindle* staff);
  void ShowUpdate(bool isUpgrade);
  // The button: a coin hire or upgrade, or a video for members who join by advertisement.
  // True when it may repeat (a coin purchase went through).
  bool Btn_Upgrade();
  void UpgradeSuccess();
  void OnGet(const std::string& cloth);

 private:
  void ShowEffect(eng::Node* effect, eng::RoutineHandle& timer);
  // The card ends under what shows: the note and the buttons stack below the rows (the first
  // button where the template puts "Upgrade"), and a shorter card keeps its middle, so the
  // pieces above move with its top.
  void FitCard();
  struct Placed {
    eng::Node* node;
    float y;  // in the template, the full card
  };
  std::vector<Placed> placed_;  // the card's children and the new-staff card
  float cardHeight_ = 0, cardY_ = 0;
  void OpenShortfall();
  HoldRepeat* hold_ = nullptr;
  eng::RoutineHandle upgradeTimer_, borderTimer_, getTimer_;
};
