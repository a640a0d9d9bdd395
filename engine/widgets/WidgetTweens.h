#pragma once
// Tweens of widget values: fill amount, alpha, colour, typed text. Each is bound to the widget
// (and so to its node): it dies, without completing, when either goes away.
//
//   eng::WidgetTweens::Fill(bar, 0.75f, 0.3).SetEase(eng::Ease::OutQuad);
//   eng::WidgetTweens::Fade(group, 0.0f, 0.2).OnComplete([this] { ... });
#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class Text;

class WidgetTweens {
 public:
  static TweenHandle Fill(Image* image, float amount, double duration);
  static TweenHandle Fade(Graphic* graphic, float alpha, double duration);
  static TweenHandle Fade(CanvasGroup* group, float alpha, double duration);
  static TweenHandle ToColor(Graphic* graphic, Color color, double duration);
  // Types `text` into the widget character by character (tags kept whole).
  static TweenHandle TypeText(Text* text, std::string value, double duration);
};

}  // namespace eng
