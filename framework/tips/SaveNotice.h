#pragma once
// A notice along the top of the screen that stays while the game cannot save: the player
// learns at once that progress is not being kept, and why (disk full, folder read-only ...).
// The store keeps retrying on its own; the notice goes when a save succeeds again.
//
// Template component "SaveNotice": { "banner": node shown while saving fails,
//   "text": its Text (text key "save_failed", {0} = the reason) }.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {
class Text;
}

class SaveNotice : public eng::Component {
 public:
  static constexpr const char* TextKey = "save_failed";
  static constexpr double CheckSeconds = 1.0;

  eng::NodeRef banner;
  eng::Weak<eng::Text> text;

  bool Showing() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();
  double sinceCheck_ = 0;
  std::string shownProblem_;
};
