#pragma once
// The celebration after a recipe was bought: the dish grows into view with its quality,
// score, cost, price and description, and the sparkles burst.
//
// Template component "PanelDishLock": the window properties plus "m_DishName",
//   "m_ScoreLabel", "m_CostLabel", "m_QualityLabel", "m_PriceLabel", "m_DescribeLabel"
//   (Text), "m_DishIcon" (Image). Every ParticleBurst below the window is one of its effects.
//   Child found by name: "sure" (closes).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIWindowBase.h"

class DishHindle;
namespace eng {
class Image;
class ParticleBurst;
class Text;
}  // namespace eng

class PanelDishLock : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelDishLock";
  static constexpr float kIconScale = 2.5f;
  static constexpr double kGrowSeconds = 0.5;

  eng::Weak<eng::Text> m_DishName;
  eng::Weak<eng::Text> m_ScoreLabel;
  eng::Weak<eng::Text> m_CostLabel;
  eng::Weak<eng::Text> m_QualityLabel;
  eng::Weak<eng::Text> m_PriceLabel;
  eng::Weak<eng::Text> m_DescribeLabel;
  eng::Weak<eng::Image> m_DishIcon;
  std::vector<eng::Weak<eng::ParticleBurst>> m_Effects;
  std::array<std::string, 6> m_QualityStr;

  void OnInit() override;
  void OnOpenDish(DishHindle* dish);

  // The coloured quality name of a grade 1..6 (clamped).
  static std::string QualityText(int grade);

 private:
  eng::TweenHandle grow_{};
};
