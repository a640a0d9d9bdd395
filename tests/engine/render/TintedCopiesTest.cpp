// Tinted copies made once must look as SDL's software renderer's tinted copies: the same
// picture drawn both ways on two renderers over the same background, compared pixel by pixel.
// Opaque and clear pixels must be the very same; see-through ones may differ by the blenders'
// rounding: SDL's plain blender divides by 256 where its modulating one divides by 255,
// which over the harshest background (black under white ink) comes to at most 4 in a channel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/TintedCopies.h"
#include "tests/engine/render/SoftwareSide.h"

namespace eng {
namespace tinted_copies_test {

constexpr int kW = 160, kH = 120;

// White glyph-like ink with soft edges (what a label's texture holds), or a coloured picture.
SDL_Surface* Picture(int w, int h, bool white) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = 2 * x - w, dy = 2 * y - h;
      const int d = dx * dx + dy * dy, r = w * w;
      const Uint32 a = d > r ? 0u : std::min(255u, static_cast<Uint32>(400 - 400 * d / r));
      const Uint32 rgb = white ? 0xffffffu
                               : (static_cast<Uint32>(x * 255 / w) << 16) | (static_cast<Uint32>(y * 255 / h) << 8) | 0x80u;
      px[y * (s->pitch / 4) + x] = (a << 24) | rgb;
    }
  return s;
}

Uint32 AlphaAt(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24;
}

struct Side : render_test::SoftwareSide {
  explicit Side(Uint32 format) : SoftwareSide(kW, kH, format) {}
};

int ChannelDifference(Uint32 a, Uint32 b) {
  int most = 0;
  for (int shift : {16, 8, 0})
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  return most;
}

TEST(TintedCopiesTest, TintedCopiesLookAsSdlTintingOnEveryCopy) {
  struct Case {
    const char* what;
    bool white;
    std::optional<SDL_Rect> src;
    SDL_Color tint;
  };
  const Case cases[] = {
      {"a label's white ink, dark brown", true, std::nullopt, {0x3b, 0x2a, 0x22, 255}},
      {"a label's white ink, red", true, std::nullopt, {255, 0, 0, 255}},
      {"a coloured picture, cream", false, std::nullopt, {255, 244, 220, 255}},
      {"a coloured picture, black", false, std::nullopt, {0, 0, 0, 255}},
      {"a part of the picture (a nine-slice piece)", false, SDL_Rect{8, 4, 30, 40}, {200, 150, 90, 255}},
  };
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (format == SDL_PIXELFORMAT_RGB888 ? ", opaque frame" : ""));
      SDL_Surface* picture = Picture(64, 48, c.white);
      Side sdl(format), kept(format);
      SDL_Texture* a = sdl.Texture(picture);
      SDL_Texture* b = kept.Texture(picture);
      TintedCopies copies(kept.renderer);
      ASSERT_TRUE(copies.Active());
      const SDL_Rect* src = c.src ? &*c.src : nullptr;
      const SDL_Rect part = c.src ? *c.src : SDL_Rect{0, 0, 64, 48};
      const SDL_Rect dst{30, 20, part.w, part.h};
      for (int frame = 1; frame <= 3; ++frame) {
        SDL_SetTextureColorMod(a, c.tint.r, c.tint.g, c.tint.b);
        SDL_RenderCopy(sdl.renderer, a, src, &dst);
        SDL_Texture* t = copies.Tinted(b, src, c.tint, frame);
        // The first frame a tint is seen it is left to SDL; from the second it is kept.
        EXPECT_EQ(t != nullptr, frame > 1) << "frame " << frame;
        if (t) {
          SDL_RenderCopy(kept.renderer, t, nullptr, &dst);
        } else {
          SDL_SetTextureColorMod(b, c.tint.r, c.tint.g, c.tint.b);
          SDL_RenderCopy(kept.renderer, b, src, &dst);
        }
        SDL_RenderFlush(sdl.renderer);
        SDL_RenderFlush(kept.renderer);
        int most = 0, solidDiffer = 0;
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            const int d = ChannelDifference(sdl.At(x, y), kept.At(x, y));
            most = std::max(most, d);
            const bool inside = x >= dst.x && x < dst.x + dst.w && y >= dst.y && y < dst.y + dst.h;
            const Uint32 alpha = inside ? AlphaAt(picture, part.x + x - dst.x, part.y + y - dst.y) : 0;
            solidDiffer += (alpha == 0 || alpha == 255) && d != 0 ? 1 : 0;
          }
        EXPECT_LE(most, 4) << "frame " << frame;
        EXPECT_EQ(solidDiffer, 0) << "opaque and clear pixels differ, frame " << frame;
      }
      SDL_DestroyTexture(a);
      SDL_DestroyTexture(b);
      SDL_FreeSurface(picture);
    }
}

TEST(TintedCopiesTest, WhatGainsNothingIsLeftToSdl) {
  struct Case {
    const char* what;
    SDL_Color tint;
  };
  const Case cases[] = {
      {"no tint", {255, 255, 255, 255}},
      {"see-through (SDL's modulating blender either way)", {59, 42, 34, 128}},
  };
  SDL_Surface* picture = Picture(64, 48, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side side(SDL_PIXELFORMAT_RGB888);
    TintedCopies copies(side.renderer);
    SDL_Texture* t = side.Texture(picture);
    for (int frame = 1; frame <= 3; ++frame) EXPECT_EQ(copies.Tinted(t, nullptr, c.tint, frame), nullptr);
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(picture);
}

TEST(TintedCopiesTest, EachTintAndTextureHasItsOwnCopyAndIdleOnesAreFreed) {
  SDL_Surface* first = Picture(64, 48, true);
  SDL_Surface* second = Picture(64, 48, false);
  Side side(SDL_PIXELFORMAT_RGB888);
  TintedCopies copies(side.renderer);
  const SDL_Color brown{0x3b, 0x2a, 0x22, 255}, red{255, 0, 0, 255};
  SDL_Texture* a = side.Texture(first);
  for (int frame = 1; frame <= 2; ++frame) {
    copies.Tinted(a, nullptr, brown, frame);
    copies.Tinted(a, nullptr, red, frame);
  }
  SDL_Texture* brownA = copies.Tinted(a, nullptr, brown, 3);
  SDL_Texture* redA = copies.Tinted(a, nullptr, red, 3);
  ASSERT_NE(brownA, nullptr);
  ASSERT_NE(redA, nullptr);
  EXPECT_NE(brownA, redA);
  SDL_DestroyTexture(a);
  // Very likely made where the old one was; a new picture all the same: not handed the old copy.
  SDL_Texture* b = side.Texture(second);
  EXPECT_EQ(copies.Tinted(b, nullptr, brown, 4), nullptr);
  SDL_Texture* brownB = copies.Tinted(b, nullptr, brown, 5);
  ASSERT_NE(brownB, nullptr);
  EXPECT_NE(brownB, brownA);
  EXPECT_EQ(copies.Size(), 3u);
  EXPECT_EQ(copies.Bytes(), 3u * 64 * 48 * 4);
  copies.Sweep(200, 120);
  EXPECT_EQ(copies.Size(), 0u) << "copies not used for a while are freed";
  EXPECT_EQ(copies.Bytes(), 0u);
  SDL_DestroyTexture(b);
  SDL_FreeSurface(first);
  SDL_FreeSurface(second);
}

}  // namespace tinted_copies_test
}  // namespace eng
