#pragma once
// Plays a sound when the button on the same node is clicked ("button" unless set).
#include <string>

#include "engine/core/Component.h"

class BtnSound : public eng::Component {
 public:
  std::string soundName = "button";

 protected:
  void Awake() override;
};
