#pragma once
// One floating message: pops in, waits, rises while fading, shrinks, then leaves.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "framework/pool/PoolObject.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

class TipItem : public PoolObject {
 public:
  static constexpr const char* ClassName = "TipItem";

  eng::Weak<eng::Text> tipText;
  eng::Weak<eng::CanvasGroup> canvasGroup;
  eng::NodeRef flyRect;   // the moving part
  eng::NodeRef itemRect;  // the item's own rect (this node when unset)

  void ShowTip(const std::string& text);
  eng::Node* ItemRect() const;

  void OnRecycle() override;

 private:
  eng::Routine Sequence();
  eng::RoutineHandle sequence_;
};
