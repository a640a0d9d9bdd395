#pragma once
// One slot of the renovation list: the slot's name and a horizontal strip of its candidate
// decorations, scrolled so that the one to point at sits near the left edge. A slot may
// name fewer than ten candidates; the strip shows those it names.
//
// Template "DecorationPartItem" (pooled): component "DecorationPartItem": { "content" (the
//   strip's content), "typeName" (Text), "scroll" (the strip's ScrollRect) }.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/pool/PoolObject.h"

namespace eng {
class ScrollRect;
class Text;
}  // namespace eng
class DecorationItem;
class DecorationPartHindle;

class DecorationPartItem : public PoolObject {
 public:
  eng::Node* content = nullptr;
  eng::Text* typeName = nullptr;
  std::vector<DecorationItem*> items;  // in candidate order
  DecorationPartHindle* data = nullptr;
  eng::ScrollRect* scroll = nullptr;

  // Shows `slot`; `list` is the outer list (drags across the strip go to it), `target` the
  // candidate to outline and bring near the left edge ("" for none).
  void OnInit(DecorationPartHindle* slot, eng::ScrollRect* list, const std::string& target);
  void OnRecycle() override;
  void OnUse(DecorationItem* item);
  void OnBuy(DecorationItem* item);
  DecorationItem* Find(const std::string& id) const;

 private:
  eng::Routine Build(std::string target);
  void Position(const std::string& target);
  void Clear();
  eng::ScrollRect* list_ = nullptr;
  eng::RoutineHandle build_;
};
