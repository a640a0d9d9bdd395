#pragma once
// The home screen's ranking marquee: two copies of one text scrolling left without a seam.
// Once the challenge window was opened it counts down to the next half-hourly ranking and,
// when one is held, opens the challenge window with its notice, as soon as no other window
// is open over the home screen (a bill, a reward, a side game or the tutorial is never shut
// to make room).
//
// Template component "TextScrolling": { "strip": "<node shown while the challenge runs>",
//   "text1": "<Text node>", "text2": "<Text node>", "scrollSpeed": 50 }.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {
class Text;
}

class TextScrolling : public eng::Component {
 public:
  eng::NodeRef strip;
  eng::Weak<eng::Text> text1;
  eng::Weak<eng::Text> text2;
  float scrollSpeed = 50.0f;

  void Refresh();
  // No window but the home screen (and its fixed layers) is open.
  static bool NothingOpenOverHome();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool pending_ = false;
  bool placed_ = false;
};
