/*
 * Turns widget properties into tweens by handing the tween engine a getter and a setter for each,
 * along with the widget as owner. The closures hold weak references, so a late call after the
 * widget is gone reads a fallback and writes nothing. A null widget gives an empty handle and
 * starts no tween.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/core/Weak.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace eng {

TweenHandle WidgetTweens::Fill(Image* image, float amount, double duration) {
  if (!image) return {};
  Weak<Image> w(image);
  return Tween::To<float>(
      static_cast<Component*>(image), [w] { return w ? w->FillAmount() : 0.0f; },
      [w](const float& v) {
        if (Image* i = w.Get()) i->SetFillAmount(v);
      },
      amount, duration);
}

TweenHandle WidgetTweens::Fade(Graphic* graphic, float alpha, double duration) {
  if (!graphic) return {};
  Weak<Graphic> w(graphic);
  return Tween::To<float>(
      static_cast<Component*>(graphic), [w] { return w ? w->Alpha() : 0.0f; },
      [w](const float& v) {
        if (Graphic* g = w.Get()) g->SetAlpha(v);
      },
      alpha, duration);
}

TweenHandle WidgetTweens::Fade(CanvasGroup* group, float alpha, double duration) {
  if (!group) return {};
  Weak<CanvasGroup> w(group);
  return Tween::To<float>(
      static_cast<Component*>(group), [w] { return w ? w->Alpha() : 0.0f; },
      [w](const float& v) {
        if (CanvasGroup* g = w.Get()) g->SetAlpha(v);
      },
      alpha, duration);
}

TweenHandle WidgetTweens::ToColor(Graphic* graphic, Color color, double duration) {
  if (!graphic) return {};
  Weak<Graphic> w(graphic);
  // On a Text with colour tags, each step that changes the red, green or blue byte renders a new
  // texture; a plain text is only tinted differently.
  return Tween::To<Color>(
      static_cast<Component*>(graphic), [w] { return w ? w->GetColor() : Color::White(); },
      [w](const Color& c) {
        if (Graphic* g = w.Get()) g->SetColor(c);
      },
      color, duration);
}

TweenHandle WidgetTweens::TypeText(Text* text, std::string value, double duration) {
  if (!text) return {};
  Weak<Text> w(text);
  // Read once, when the tween is made: switching rich text on or off while the text is being typed
  // does not change how its tags are treated.
  const bool rich = text->Style().richText;
  return Tween::TypeText(
      static_cast<Component*>(text), std::move(value), duration,
      [w](const std::string& shown) {
        if (Text* t = w.Get()) t->SetText(shown);
      },
      rich);
}

}  // namespace eng
