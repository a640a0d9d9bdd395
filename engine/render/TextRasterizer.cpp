/*
 * Draws the pieces of a finished layout into one new ARGB surface. Render sizes that surface from
 * the layout plus the outline's padding, works out a sideways shift for each piece from its line's
 * width, then draws the rings of the whole text before any glyph fill, so a neighbour's ring
 * cannot cover a letter. Both passes blend through Over, which clips to the surface and keeps
 * colours unmultiplied by alpha.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Fonts.h"

namespace eng {

namespace {

// Straight-alpha "over" of one ARGB8888 surface onto another at (dx, dy).
void Over(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
  SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  for (int y = 0; y < s->h; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= dst->h) continue;
    const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch);
    for (int x = 0; x < s->w; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= dst->w) continue;
      const uint32_t sp = in[x];
      const uint32_t sa = sp >> 24;
      if (sa == 0) continue;
      const uint32_t dp = out[tx];
      const uint32_t da = dp >> 24;
      // An opaque source or an empty destination leaves just the source pixel. Past this point sa
      // is at least 1, so oa is too and the division in ch cannot be by zero.
      if (sa == 255 || da == 0) {
        out[tx] = sp;
        continue;
      }
      // Half-transparent white (sa 128) over opaque black gives oa = 128 + 255 * 127 / 255 = 255,
      // and each channel becomes 255 * 128 / 255 = 128.
      const uint32_t oa = sa + da * (255 - sa) / 255;
      auto ch = [&](int shift) {
        const uint32_t sc = (sp >> shift) & 0xff, dc = (dp >> shift) & 0xff;
        return ((sc * sa + dc * da * (255 - sa) / 255) / oa) & 0xff;
      };
      out[tx] = (oa << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  // Only a converted copy is freed; src itself stays the caller's.
  if (s != src) SDL_FreeSurface(s);
}

}  // namespace

SDL_Surface* TextRasterizer::Render(const TextLines& lines, const TextStyle& style, bool white, int outlinePixels) {
  if (lines.pieces.empty() || lines.width <= 0 || lines.height <= 0) return nullptr;
  const int pad = std::max(outlinePixels, 0);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, lines.width + 2 * pad, lines.height + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  SDL_FillRect(dst, nullptr, 0);
  const float h = style.HorizontalFactor();
  // Each line is aligned inside the block.
  std::vector<int> offsets;
  offsets.reserve(lines.pieces.size());
  for (const TextPiece& p : lines.pieces) {
    const int lineWidth = p.line < static_cast<int>(lines.lineWidths.size()) ? lines.lineWidths[static_cast<size_t>(p.line)] : 0;
    // The free space beside the line times the alignment factor: in a block 200 wide a line of 120
    // shifts by 0 (left), 40 (centre) or 80 (right).
    offsets.push_back(static_cast<int>(static_cast<float>(lines.width - lineWidth) * h));
  }

  if (pad > 0) {
    const SDL_Color oc{style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, style.outlineColor.a};
    for (size_t i = 0; i < lines.pieces.size(); ++i) {
      const TextPiece& p = lines.pieces[i];
      // A fully transparent run gets no ring either, or its outline would betray the hidden text.
      if (p.ownColor && p.color.a == 0) continue;
      TTF_Font* f = Fonts::Inst().Text(p.pixels, p.bold, p.italic, pad);
      if (!f) continue;
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), oc)) {
        Over(s, dst, p.x + offsets[i], p.y);  // the outlined glyphs are `pad` larger on each side
        SDL_FreeSurface(s);
      }
    }
  }
  for (size_t i = 0; i < lines.pieces.size(); ++i) {
    const TextPiece& p = lines.pieces[i];
    const Rgba c = (white && !p.ownColor) ? Rgba{255, 255, 255, 255} : p.color;
    // A run coloured fully transparent keeps its place in the layout and draws nothing (the
    // font renderer would draw it opaque).
    if (p.ownColor && c.a == 0) continue;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{c.r, c.g, c.b, c.a})) {
      // The fill moves by pad both ways to sit in the middle of its ring, whose bitmap already
      // includes that margin.
      Over(s, dst, p.x + offsets[i] + pad, p.y + pad);
      SDL_FreeSurface(s);
    }
  }
  return dst;
}

}  // namespace eng
