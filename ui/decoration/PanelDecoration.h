#pragma once
// The decoration window: one decoration with its description, facility score, effect, and
// its price with "Buy", "Use" when owned, or the two conditions that still lock it (the
// previous decoration, the restaurant level). Opened from a strip of the renovation window
// or from a tapped piece of furniture.
//
// Template "PanelDecoration": window properties, plus the fields below by node path;
// "stateObjs" are four nodes (Own, Using, Price, Lock).
#include <string>
#include <vector>

#include "framework/ui/UIWindowBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class DecorationHindle;
class DecorationItem;
class DecorationPartHindle;

class PanelDecoration : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelDecoration";
  enum class State { Own = 0, Using = 1, Price = 2, Lock = 3 };

  eng::Text* nameText = nullptr;
  eng::Image* icon = nullptr;
  eng::Text* price = nullptr;
  eng::Image* priceIcon = nullptr;
  std::vector<eng::Node*> stateObjs;
  eng::Text* describe = nullptr;
  eng::Text* scoreText = nullptr;
  eng::Text* affectText = nullptr;
  eng::Text* affectScoreText = nullptr;
  eng::Text* unlockConditionText = nullptr;
  eng::Image* unlockConditionImage = nullptr;
  eng::Text* unlock1ConditionText = nullptr;
  eng::Image* unlock1ConditionImage = nullptr;
  DecorationHindle* data = nullptr;
  DecorationItem* item = nullptr;
  DecorationPartHindle* part = nullptr;
  State state = State::Lock;

  void OnInit() override;

  void ShowDecoration(DecorationItem* from, bool isUsing);
  void ShowDecoration(DecorationHindle* decoration, DecorationPartHindle* slot);
  void Btn_Buy();
  void Btn_Use();

 private:
  void Present(DecorationHindle* decoration, DecorationPartHindle* slot, DecorationItem* from, bool isUsing);
  void StateUpdate(bool isUsing);
  void ShowState(State s);
  void CentrePriceRow();
  void BuySuccess();
  void OpenShortfall();
};
