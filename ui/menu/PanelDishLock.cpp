/*
 * Presents a dish just bought: OnOpenDish plays the sound, fills the texts and grows the icon from
 * nothing, and the sparkles start when the growth ends. OnInit has to run first, because it
 * prepares the quality names and the list of effects that OnOpenDish uses.
 */
#include "ui/menu/PanelDishLock.h"

#include <algorithm>

#include "data/models/Dish.h"
#include "data/models/DishHindle.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "ui/menu/DishLook.h"

namespace {
// Indexed by grade minus one, so the order is the ranking: grade 1 is white, grade 6 red.
constexpr std::array<const char*, 6> kQualityColours = {"<color=#FFFFFF>", "<color=#00ea00>", "<color=#56bdff>",
                                                         "<color=#d803d0>", "<color=#ffc000>", "<color=#ff0000>"};
}

std::string PanelDishLock::QualityText(int grade) {
  // Clamped so that the index below stays inside the array. Grade 3 takes entry 2 and the text
  // "m_quality3", wrapped as "<color=#56bdff>...</color>".
  const int g = std::clamp(grade, Dish::kMinQuality, Dish::kMaxQuality);
  return kQualityColours[static_cast<size_t>(g - 1)] + LanguageManager::GetText("m_quality" + std::to_string(g)) +
         "</color>";
}

void PanelDishLock::OnInit() {
  // Built once per window, so the names are in the language set at this moment.
  for (int g = 1; g <= 6; ++g) m_QualityStr[static_cast<size_t>(g - 1)] = QualityText(g);
  AddOnClickListener("sure", [this] { UIManager::CloseUIWindow(this, true); });
  std::vector<eng::ParticleBurst*> effects;
  GetNode()->GetComponentsInChildren<eng::ParticleBurst>(effects, true);
  m_Effects.assign(effects.begin(), effects.end());
}

void PanelDishLock::OnOpenDish(DishHindle* dish) {
  if (!dish) return;
  PlaySound::Play(0, "newrecipes", false, 1);
  DishLook::SetText(m_DishName.Get(), dish->data.name);
  DishLook::SetText(m_ScoreLabel.Get(), DishLook::Amount(dish->Score()));
  DishLook::SetText(m_CostLabel.Get(), DishLook::Amount(dish->data.buyPrice));
  // The same clamp as in QualityText: a grade outside the range takes the nearest end instead of
  // reading past the array.
  const int grade = std::clamp(dish->data.level, Dish::kMinQuality, Dish::kMaxQuality);
  DishLook::SetText(m_QualityLabel.Get(), m_QualityStr[static_cast<size_t>(grade - 1)]);
  DishLook::SetText(m_PriceLabel.Get(), DishLook::Amount(dish->SoldPrice()));
  DishLook::SetText(m_DescribeLabel.Get(), dish->data.describe);
  eng::Image* icon = m_DishIcon.Get();
  // Without an icon there is no growth, and so no sparkles either, since they hang on its
  // completion.
  if (!icon) return;
  icon->SetSprite(dish->data.dishIcon);
  icon->SetNativeSize();
  eng::Node* node = icon->GetNode();
  // A growth still running from an earlier dish has to stop before the scale is reset, or both
  // tweens would write the same scale.
  grow_.Kill();
  node->SetLocalScale({0, 0, 1});
  // Grows from 0 to 2.5 times the native size in half a second, and keeps its pace when game time
  // is slowed or stopped.
  grow_ = eng::Tween::Scale(node, kIconScale, kGrowSeconds).SetIgnoreTimeScale();
  // The panel and each burst are held weakly, as either may be gone by the time the growth ends.
  grow_.OnComplete([self = eng::Weak<PanelDishLock>(this)] {
    if (PanelDishLock* panel = self.Get())
      for (const eng::Weak<eng::ParticleBurst>& fx : panel->m_Effects)
        if (eng::ParticleBurst* burst = fx.Get()) burst->Play();
  });
}
