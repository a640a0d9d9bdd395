#pragma once
// One candidate in a slot's strip: its picture and name, and whether it is in use, owned,
// for sale (with its price) or locked. A tap opens the decoration window on it.
//
// Template "DecorationItem" (pooled): component "DecorationItem": { "nameText", "icon",
//   "price" (Text), "stateObjs" (four nodes: Own, Using, Price, Lock), "outlineObj" }, and a
//   ScrollHelper on the same node that hands drags to the strip or the list.
#include <string>
#include <vector>

#include "framework/pool/PoolObject.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class DecorationHindle;
class DecorationPartItem;

class DecorationItem : public PoolObject {
 public:
  enum class State { Own = 0, Using = 1, Price = 2, Lock = 3 };

  eng::Text* nameText = nullptr;
  eng::Image* icon = nullptr;
  eng::Text* price = nullptr;
  std::vector<eng::Node*> stateObjs;
  eng::Node* outlineObj = nullptr;
  DecorationHindle* data = nullptr;
  DecorationPartItem* parent = nullptr;
  State state = State::Lock;

  void OnInit(DecorationHindle* decoration, const std::string& usingDecoration, DecorationPartItem* row, bool isShow);
  void ShowState(State s);
  void Btn_Click();

 protected:
  void Awake() override;
};
