#pragma once
// One cell of the staff list: portrait in its tier border, role picture, name, duty, level
// or the "for hire" mark, score, and how the member joins next (a price in coins, a video,
// the god of wealth's count, the sign-in). A tap opens the detail window.
//
// Template "StaffItem" (pooled): component "StaffItem" with the nodes below by path.
#include <string>

#include "framework/pool/PoolObject.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class StaffHindle;

class StaffItem : public PoolObject {
 public:
  eng::Text* nameText = nullptr;
  eng::Text* dutyText = nullptr;
  eng::Text* levelText = nullptr;
  eng::Node* lockObj = nullptr;
  eng::Node* levelObj = nullptr;
  eng::Text* scoreText = nullptr;
  eng::Image* icon = nullptr;
  eng::Image* typeIcon = nullptr;
  eng::Node* outLine = nullptr;
  eng::Image* bg = nullptr;
  eng::Image* border = nullptr;
  eng::Node* recruit = nullptr;
  // How the member joins or rises next: an icon and a text (price, "7/50"), or hidden.
  eng::Node* way = nullptr;
  eng::Node* maxObj = nullptr;  // "Max level" in the price's place
  eng::Image* wayIcon = nullptr;
  eng::Text* wayText = nullptr;
  StaffHindle* data = nullptr;
  std::string initName = "StaffItem";

  void OnShow(StaffHindle* staff, const std::string& targetId);
  void ShowUpdate();
  void Btn_Click();

 protected:
  void Awake() override;
};
