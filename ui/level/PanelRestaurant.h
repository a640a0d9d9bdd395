#pragma once
// The restaurant window: the star badge and name of the current level, its income bonus
// and offline hours, the three scores against what the next level demands, "Upgrade" once
// they are all met (a short star-up sequence raises the level), and the restaurant's name.
// Opened from the home screen's "Level" button.
//
// Template component "PanelRestaurant": the window properties (see UIRegistry.h), plus
//   "level" (RestaurantLevel), "inputField" (InputField), "levelNameText", "offlineText",
//   "accountText" (Text), "conditions" (three LevelCondition nodes), "anim" (Animator),
//   "dissolve" (node), "particles" (ParticleBurst nodes). Buttons "Upgrade", "Quit".
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class LevelCondition;
class Restaurant;
class RestaurantLevel;
namespace eng {
class Animator;
class InputField;
class ParticleBurst;
class Text;
}  // namespace eng

class PanelRestaurant : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelRestaurant";
  static constexpr double kDissolveSeconds = 0.9;
  static constexpr double kParticleSeconds = 0.1;

  // ---- set in the template ----
  eng::Weak<RestaurantLevel> level;
  eng::Weak<eng::InputField> inputField;
  eng::Weak<eng::Text> levelNameText;
  eng::Weak<eng::Text> offlineText;
  eng::Weak<eng::Text> accountText;
  std::vector<eng::Weak<LevelCondition>> conditions;
  eng::Weak<eng::Animator> anim;
  eng::NodeRef dissolve;
  std::vector<eng::Weak<eng::ParticleBurst>> particles;

  Restaurant* restaurantData = nullptr;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // Refills everything from the level and the scores now.
  void ShowUpdate();
  // When the next level's demands are met and no star-up runs: stores the next level and
  // starts the star-up sequence, at whose end (or the window's close) the rise shows.
  void Btn_Upgrade();
  // The name field's edit ended: take the name, or refuse it with a tip and put the old one back.
  void InputEnd(const std::string& text);
  bool IsUpgrading() const { return IsRoutineRunning(levelUp_); }

  // "12h", "5%" as the window shows them.
  static std::string OfflineText(int hours);
  static std::string AccountText(float account);

 private:
  eng::Routine LevelUp();
  // The glow and the badge's pulse off.
  void EndEffects();
  // Shows the level the last press stored, here and on the home screen, and follows it up
  // (red points, the backyard, analytics) once.
  void ShowRaise();

  eng::RoutineHandle levelUp_{};
  int raisedTo_ = -1;  // the level stored by a press whose rise is not shown yet
};
