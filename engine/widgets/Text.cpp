/*
 * Keeps a text, its style and the texture rendered from them, and draws that texture aligned in
 * the node's rect. Setters return early when nothing changes; otherwise they mark the texture
 * dirty and forget the measured sizes, and the next Draw asks the RenderContext for a new texture.
 * Measuring goes through TextLayout separately, so layouts can ask for sizes before anything is
 * drawn.
 */
#include "engine/widgets/Text.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextLayout.h"

namespace eng {

namespace {
Rgba ToRgba(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }
}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetColor(Color c) {
  // Plain texts are tinted at draw time; only texts with colour tags bake the colour in.
  const Rgba before = style_.color;
  color_ = c;
  // Alpha is fixed at 1 here and kept only in color_, which Draw applies as a tint. A fade
  // therefore never forces a new texture, even for text with colour tags.
  style_.color = ToRgba(Color{c.r, c.g, c.b, 1.0f});
  if (!(before == style_.color) && tex_ && !tex_->tintable) Changed();
}

void Text::SetStyle(const TextStyle& style) {
  TextStyle s = style;
  // Copied before the comparison, so a style that differs only in colour counts as unchanged.
  s.color = style_.color;  // the colour belongs to the widget
  if (s == style_) return;
  style_ = s;
  Changed();
}

void Text::SetFontSize(int size) {
  if (size == style_.fontSize) return;
  style_.fontSize = size;
  Changed();
}

void Text::SetAlignment(TextAnchor a) {
  if (a == style_.alignment) return;
  style_.alignment = a;
  Changed();
}

void Text::SetBold(bool on) {
  if (on == style_.bold) return;
  style_.bold = on;
  Changed();
}

void Text::SetWrap(bool on) {
  if (on == style_.wrap) return;
  style_.wrap = on;
  Changed();
}

void Text::SetTruncate(bool on) {
  if (on == style_.truncate) return;
  style_.truncate = on;
  Changed();
}

void Text::SetRichText(bool on) {
  if (on == style_.richText) return;
  style_.richText = on;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == style_.lineSpacing) return;
  style_.lineSpacing = spacing;
  Changed();
}

void Text::SetBestFit(bool on, int minSize) {
  if (on == style_.bestFit && minSize == style_.minSize) return;
  style_.bestFit = on;
  style_.minSize = minSize;
  Changed();
}

void Text::SetOutline(Color color, float width) {
  const Rgba c = ToRgba(color);
  if (c == style_.outlineColor && width == style_.outlineWidth) return;
  style_.outlineColor = c;
  style_.outlineWidth = width;
  Changed();
}

void Text::ForgetSizesOfAnotherTextScale() const {
  // The player's text size changes without passing through any setter here, so the cached sizes
  // are checked against its generation each time they are read.
  if (preferredScaleSeen_ == TextLayout::TextScaleGeneration()) return;
  preferredScaleSeen_ = TextLayout::TextScaleGeneration();
  preferredWidth_ = -1;
  preferredHeightFor_ = -1;
}

float Text::PreferredWidth() const {
  ForgetSizesOfAnotherTextScale();
  if (preferredWidth_ < 0) preferredWidth_ = TextLayout::PreferredWidth(text_, style_);
  return preferredWidth_;
}

float Text::PreferredHeight() const {
  ForgetSizesOfAnotherTextScale();
  // Width 0 stands for no wrapping. It still differs from the -1 that marks a forgotten height, so
  // the first call measures.
  const float width = style_.wrap && GetNode() ? GetNode()->Size().x : 0.0f;
  if (width != preferredHeightFor_) {
    preferredHeight_ = TextLayout::PreferredHeight(text_, style_, width);
    preferredHeightFor_ = width;
  }
  return preferredHeight_;
}

void Text::Draw(RenderContext& ctx, float alpha) {
  if (text_.empty()) return;
  Node* node = GetNode();
  const Rect r = node->LocalRect();
  // The rect's size matters only to wrapping, truncation, best fit and a grown text size.
  const bool sized = style_.wrap || style_.truncate || style_.bestFit || TextLayout::TextScale() != 1.0f;
  const uint32_t textScale = TextLayout::TextScaleGeneration();
  // An unsized text at text scale 1 keeps its texture when the rect is resized; only its placement
  // below changes.
  if (dirty_ || textScale != textScaleSeen_ || !ctx.IsCurrent(tex_) || (sized && !(requested_ == r.Size()))) {
    tex_ = ctx.Text(text_, style_, r.width, r.height);
    requested_ = r.Size();
    textScaleSeen_ = textScale;
    dirty_ = false;
  }
  if (!tex_ || !tex_->texture) return;
  const float s = tex_->scale > 0 ? tex_->scale : 1.0f;
  // The texture is in pixels, the rect in reference units. With width 220, pad 10 and scale 2, pad
  // becomes 5 and bw is 110 - 10 = 100.
  const float pad = static_cast<float>(tex_->pad) / s;
  const float bw = static_cast<float>(tex_->width) / s - 2 * pad;
  const float bh = static_cast<float>(tex_->height) / s - 2 * pad;
  // A factor of 0.5 in a rect 300 wide puts a block of 100 at x + 100. If the block is wider than
  // the rect the difference is negative, and a centred text spills out equally on both sides.
  const float left = r.x + (r.width - bw) * style_.HorizontalFactor();
  const float top = r.y + r.height - (r.height - bh) * style_.VerticalFactor();
  // Alignment used the block without its padding; the padding is added back here so that the quad
  // covers the whole texture.
  const Rect block{left - pad, top - bh - pad, bw + 2 * pad, bh + 2 * pad};
  // A texture that is not tintable already holds its colours, so it is multiplied by white and
  // only the alpha applies.
  const Color tint = tex_->tintable ? Color{color_.r, color_.g, color_.b, color_.a * alpha}
                                    : Color{1.0f, 1.0f, 1.0f, color_.a * alpha};
  ctx.DrawTexture(tex_->texture, nullptr, node->WorldMatrix(), block, tint);
}

}  // namespace eng
