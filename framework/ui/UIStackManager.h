#pragma once
// Open windows per layer type, in opening order (GameUI and Upper windows are not tracked).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIType.h"

class UIWindowBase;

class UIStackManager : public eng::Component {
 public:
  std::vector<eng::Weak<UIWindowBase>> normalStack, fixedStack, popupStack, topBarStack;

  void OnUIOpen(UIWindowBase* ui);
  void OnUIClose(UIWindowBase* ui);
  // The list of a type; null for GameUI and Upper.
  std::vector<eng::Weak<UIWindowBase>>* StackOf(UIType type);
  // The last live window of the list, or null.
  UIWindowBase* Last(UIType type);
};
