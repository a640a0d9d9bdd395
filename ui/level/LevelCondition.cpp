/*
 * Compares one kind of player score with a level row's demand and shows the result as text, bar,
 * button and light. The kind set in the template selects the score, the demand and the window that
 * raises it. OnShow does the comparison and leaves its result in the button's active state, which
 * IsMeet reads back, so OnShow has to run first.
 */
#include "ui/level/LevelCondition.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Staff.h"
#include "engine/base/Log.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/pool/ResPath.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "ui/decoration/PanelRenovation.h"
#include "ui/level/PanelRestaurant.h"

void LevelCondition::Awake() {
  if (eng::Node* light = lightObj.Get()) lightPos = light->AnchoredPosition();
  if (eng::Node* p = promote.Get())
    if (auto* b = p->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Promote(); });
}

// A bar without a button counts as met, so it cannot hold back the upgrade.
bool LevelCondition::IsMeet() const {
  const eng::Node* p = promote.Get();
  return !p || !p->ActiveSelf();
}

int LevelCondition::CurrentScore(ConditionType type) {
  switch (type) {
    case ConditionType::Facility:
      // While the model is not registered the score counts as 0; the other kinds do the same.
      return DataManager::HasModle<DecorationPart>() ? DataManager::GetModle<DecorationPart>().totalScore : 0;
    case ConditionType::Serve:
      return DataManager::HasModle<Staff>() ? DataManager::GetModle<Staff>().totalScore : 0;
    case ConditionType::Food:
      return DataManager::HasModle<Dish>() ? DataManager::GetModle<Dish>().totalScore : 0;
  }
  return 0;
}

int LevelCondition::Target(const RestaurantData& row, ConditionType type) {
  switch (type) {
    case ConditionType::Facility:
      return row.facilityScore;
    case ConditionType::Serve:
      return row.serveScore;
    case ConditionType::Food:
      return row.foodScore;
  }
  return 0;
}

// Uses the same boundary as OnShow: a score equal to the target is met, so 100 of 100 gets the
// second colour.
std::string LevelCondition::RateText(int current, int target) {
  const char* colour = current < target ? "#dc8163" : "#189c53";
  return std::string("<color=") + colour + ">" + std::to_string(current) + "</color>/" + std::to_string(target);
}

float LevelCondition::Fill(int current, int target) {
  // Nothing demanded (the first levels ask no staff score): the bar is full, not 0/0.
  if (target <= 0) return 1.0f;
  // The casts avoid integer division, which would turn 99 of 100 into 0 instead of 0.99. A surplus
  // such as 150 of 100 is cut from 1.5 to 1.
  return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

const char* LevelCondition::PromoteWindow(ConditionType type) {
  switch (type) {
    case ConditionType::Facility:
      return "PanelRenovation";
    case ConditionType::Serve:
      return "PanelStaff";
    case ConditionType::Food:
      return "PanelMenu";
  }
  return "";
}

void LevelCondition::OnShow(const RestaurantData& row) {
  const int current = CurrentScore(conditionType);
  const int target = Target(row, conditionType);
  const bool met = current >= target;
  if (eng::Text* t = rateText.Get()) t->SetText(RateText(current, target));
  if (eng::Image* s = slider.Get()) s->SetFillAmount(Fill(current, target));
  if (eng::Node* p = promote.Get()) p->SetActive(!met);
  if (eng::Node* light = lightObj.Get()) {
    light->SetActive(met);
    // Goes back to the place stored in Awake, so that any shift since then does not carry over
    // into this showing.
    light->SetAnchoredPosition(lightPos);
  }
}

void LevelCondition::Btn_Promote() {
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(true);
  UIManager::CloseUIWindow<PanelRestaurant>(true);
  const std::string name = PromoteWindow(conditionType);
  // A window name with no resource entry is only logged. The restaurant window has already been
  // closed by then.
  if (!ResPath::Entries().count(name)) {
    eng::Log::Info("LevelCondition: " + name + " is not in the game yet");
    return;
  }
  UIWindowBase* w = UIManager::OpenUIWindow(name);
  // The cast gives null for the staff and menu windows and for a failed open, so only the
  // decoration window is told to start with the outdoor area.
  if (auto* renovation = dynamic_cast<PanelRenovation*>(w)) renovation->CreateDecoration(Room::OutDoor);
}
