#pragma once
// Watches internet reachability once a second; after a minute without it (the 61st failed
// check in a row) shows a blocking notice whose only button quits the app. A connection that
// comes back hides the notice at the next check.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {
class Button;
}

class NetworkPanel : public eng::Component {
 public:
  eng::NodeRef m_NotReachableRoot;
  eng::Weak<eng::Button> m_SureBtn;
  int m_NotReachable = 0;

  void NetworkCheck();

 protected:
  void Awake() override;
  void Start() override;
};
