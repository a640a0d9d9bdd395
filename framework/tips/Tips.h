#pragma once
// Floating tip messages: each new tip appears at the spawn point and pushes the ones still on
// screen up by 80; at most three show at once (a fourth removes the oldest).
//
//   Tips::ShowTips(LanguageManager::GetText("gg_sb"));
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

class TipItem;

class Tips : public eng::Component {
 public:
  static constexpr float offsetY = 80;

  eng::NodeRef spawn;  // where tips appear (this node when unset)

  static Tips* Inst();
  // Shows an already localized text. Without a Tips object in the scene it is only logged.
  static void ShowTips(const std::string& tip);
  // Parks the oldest tip.
  static void Remove();

  const std::deque<eng::Weak<TipItem>>& Items() const { return items; }
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(const std::string& tip);
  void RemoveOldest();
  std::deque<eng::Weak<TipItem>> items;
};
