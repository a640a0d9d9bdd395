#pragma once
// One cuisine tab of the menu: switched on, it lists its group in the open menu.
//
// Template component "MenuToggle": { "dishSystem": "ChuanCai" ... "All", "toggle": "<node
//   with the Toggle>" }.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Toggle;
}

class MenuToggle : public eng::Component {
 public:
  DishSystem dishSystem = DishSystem::All;
  eng::Weak<eng::Toggle> toggle;

  void AddListener();
  void RemoveListener();

 private:
  void OnValueChanged(bool isOn);
  uint64_t listener_ = 0;
};
