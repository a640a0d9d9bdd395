#pragma once
// A text in its node's rect: WenQuanYi Micro Hei for every language, size, alignment, wrapping,
// rich-text tags (<color=#RRGGBB>, named colours, <b>, <i>, <size=N>). The rendered texture is
// kept until the text, its style, its rect (when that matters), the display scale or the
// player's text size (TextLayout::TextScale) change, so an unchanged text costs one texture
// copy per frame.
#include <string>

#include "engine/render/CachedTexture.h"
#include "engine/render/TextStyle.h"
#include "engine/widgets/Graphic.h"

namespace eng {

class Text final : public Graphic {
 public:
  Text() { color_ = Color::FromBytes(0x3b, 0x2a, 0x22); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetColor(Color c) override;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  int FontSize() const { return style_.fontSize; }
  void SetFontSize(int size);
  TextAnchor Alignment() const { return style_.alignment; }
  void SetAlignment(TextAnchor a);
  void SetBold(bool on);
  void SetWrap(bool on);
  void SetTruncate(bool on);
  void SetRichText(bool on);
  void SetLineSpacing(float spacing);
  void SetBestFit(bool on, int minSize = 10);
  void SetOutline(Color color, float width);

  // Width of the text on one line and its height when wrapped in the current rect width,
  // in reference units (layout groups and fitters read these).
  float PreferredWidth() const;
  float PreferredHeight() const;

  void Draw(RenderContext& ctx, float alpha) override;
  // The texture drawn last (tests check it is reused).
  const TextureRef& Texture() const { return tex_; }

 private:
  void Changed() {
    dirty_ = true;
    preferredWidth_ = -1;
    preferredHeightFor_ = -1;
  }

  std::string text_;
  TextStyle style_;
  TextureRef tex_;
  bool dirty_ = true;
  Vec2 requested_{-1, -1};
  uint32_t textScaleSeen_ = 0;  // TextLayout::TextScaleGeneration() of the texture and sizes
  // Measurements are kept until the text or its style change (layouts ask every frame).
  mutable float preferredWidth_ = -1;
  mutable float preferredHeight_ = 0, preferredHeightFor_ = -1;
  mutable uint32_t preferredScaleSeen_ = 0;
  void ForgetSizesOfAnotherTextScale() const;
};

}  // namespace eng
