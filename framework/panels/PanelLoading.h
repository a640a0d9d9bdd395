#pragma once
// The blocking please-wait window shown while a rewarded advertisement is fetched; its
// template (a shade that takes every touch, a spinner) is the whole of it.
#include "framework/ui/UIWindowBase.h"

class PanelLoading : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelLoading";
};
