#pragma once
// The desktop stand-in's full-screen video card: counts down a few seconds of real time,
// then reports the video as watched; its close button ends it early as not watched. Either
// way it reports once and removes itself.
//
// Template component "AdCard": { "seconds": 5, "countText": "<path of a Text>",
//   "closeButton": "<path of a Button>", "bar": "<path of a filled Image>" (optional),
//   "labelTexts": ["<path of a Text>", ...], "labelKeys": ["<language key>", ...] (optional) }.
// Each label shows its key's text in the player's language (the template's text when the
// language table has none).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class AdCard : public eng::Component {
 public:
  using Done = std::function<void(bool watched)>;

  float seconds = 5.0f;
  eng::Weak<eng::Text> countText;
  eng::Weak<eng::Button> closeButton;
  eng::Weak<eng::Image> bar;
  std::vector<eng::Weak<eng::Text>> labelTexts;
  std::vector<std::string> labelKeys;

  // Who hears the result; called once.
  void SetDone(Done done) { done_ = std::move(done); }
  float Remaining() const { return remaining_; }
  // The close button's action: ends the video early.
  void Close();

 protected:
  void Start() override;
  void Update() override;

 private:
  void End(bool watched);
  void ShowCount();

  Done done_;
  float remaining_ = -1.0f;
  int shown_ = -1;
  bool ended_ = false;
};
