// On the software renderer a large picture without a see-through pixel is kept in a texture
// without alpha: copied without blending at full alpha (as RenderContext::DrawTexture does) it
// must give the pixels a blended copy of the picture gives, over frames with and without alpha.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/TextureCache.h"
#include "tests/engine/render/SoftwareSide.h"

namespace eng {
namespace texture_cache_test {

// Fills a gradient that is opaque everywhere except at (holeX, holeY), which gets holeAlpha; a
// hole at -1 matches no pixel, so the whole picture stays opaque. The caller frees the surface.
SDL_Surface* Picture(int w, int h, int holeX, int holeY, Uint8 holeAlpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Uint32 a = x == holeX && y == holeY ? holeAlpha : 255u;
      // The pitch counts bytes, so it is divided by 4 to step in whole pixels. Red grows with x:
      // in a 300 wide picture x = 150 gives 150 * 255 / 300 = 127.
      px[y * (s->pitch / 4) + x] = (a << 24) | (static_cast<Uint32>(x * 255 / w) << 16) |
                                   (static_cast<Uint32>(y * 255 / h) << 8) | static_cast<Uint32>((x * y) & 0xff);
    }
  return s;
}

// A target larger than the 300 x 280 picture, so a copy placed at (20, 30) fits whole. The
// one-index At walks the pixels straight through and equals y * kW + x only while rows have no
// padding. It would hide the base's At, hence the using line.
struct Frame : render_test::SoftwareSide {
  static constexpr int kW = 340, kH = 320;
  explicit Frame(Uint32 format) : SoftwareSide(kW, kH, format) {}
  using SoftwareSide::At;
  Uint32 At(int i) const { return static_cast<const Uint32*>(target->pixels)[i]; }
};

// Asks SDL for the format the texture really has. A failed query leaves format at 0, which reads
// as having no alpha, so a null texture must be ruled out first.
bool HasAlpha(SDL_Texture* t) {
  Uint32 format = 0;
  SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
  return SDL_ISPIXELFORMAT_ALPHA(format);
}

TEST(TextureCacheTest, OnlyLargePicturesWithoutASeeThroughPixelGetATextureWithoutAlpha) {
  // The near-opaque hole sits in the very last pixel, (299, 279) of 300 x 280, so a check that
  // stops early or takes 254 for opaque fails here.
  const struct {
    const char* what;
    int w, h, holeX, holeY;
    Uint8 holeAlpha;
    bool withoutAlpha;
  } cases[] = {
      {"every pixel opaque", 300, 280, -1, -1, 255, true},
      {"one pixel nearly opaque, in the last row", 300, 280, 299, 279, 254, false},
      {"one pixel clear, in the middle", 300, 280, 10, 45, 0, false},
      {"opaque but small", 100, 100, -1, -1, 255, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the cache and the entry, so the renderer is destroyed after both of them.
    Frame f(SDL_PIXELFORMAT_RGB888);
    TextureCache cache(f.renderer, 1);
    SDL_Surface* s = Picture(c.w, c.h, c.holeX, c.holeY, c.holeAlpha);
    TextureRef entry = cache.Insert("p", s, 1);
    // Freed before the entry is looked at: the texture must not depend on the surface's pixels.
    SDL_FreeSurface(s);
    ASSERT_TRUE(entry->texture);
    EXPECT_EQ(!HasAlpha(entry->texture), c.withoutAlpha);
    EXPECT_EQ(entry->width, c.w);
    // Starts from the other mode, so the check below passes only if SDL really reported blending.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(entry->texture, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND) << "still set to blend, so it can fade";
  }
}

TEST(TextureCacheTest, APictureWithoutAlphaCopiesAsTheBlendedPicture) {
  const struct {
    const char* what;
    SDL_Color tint;
    SDL_Rect src, dst;
    int most;  // largest channel difference allowed
  } cases[] = {
      {"1:1, full alpha", {255, 255, 255, 255}, {0, 0, 300, 280}, {20, 30, 300, 280}, 0},
      {"over the frame's edge", {255, 255, 255, 255}, {0, 0, 300, 280}, {200, 150, 300, 280}, 0},
      {"a part", {255, 255, 255, 255}, {40, 20, 100, 90}, {5, 6, 100, 90}, 0},
      {"tinted", {200, 120, 60, 255}, {0, 0, 300, 280}, {20, 30, 300, 280}, 0},
      // Fading: SDL blends an alpha-less copy with its own rounding.
      {"half transparent", {255, 255, 255, 128}, {0, 0, 300, 280}, {20, 30, 300, 280}, 1},
      {"half transparent and tinted", {200, 120, 60, 77}, {0, 0, 300, 280}, {20, 30, 300, 280}, 0},
  };
  SDL_Surface* picture = Picture(300, 280, -1, -1, 255);
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (format == SDL_PIXELFORMAT_RGB888 ? ", frame without alpha" : ""));
      Frame sdl(format), kept(format);
      SDL_Texture* a = SDL_CreateTextureFromSurface(sdl.renderer, picture);
      // Sets the reference's mode outright instead of relying on the one SDL takes over from the
      // surface.
      SDL_SetTextureBlendMode(a, SDL_BLENDMODE_BLEND);
      TextureCache cache(kept.renderer, 1);
      TextureRef entry = cache.Insert("p", picture, 1);
      ASSERT_FALSE(HasAlpha(entry->texture));
      for (SDL_Texture* t : {a, entry->texture}) {
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
      }
      // Only a full-alpha copy may skip blending. With a tint alpha of 128 the entry keeps its
      // blend mode, or the fade would be lost.
      if (c.tint.a == 255) SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(sdl.renderer, a, &c.src, &c.dst);
      SDL_RenderCopy(kept.renderer, entry->texture, &c.src, &c.dst);
      // SDL may queue copies, so both targets are read only after a flush.
      SDL_RenderFlush(sdl.renderer);
      SDL_RenderFlush(kept.renderer);
      // Keeps the largest difference in red, green or blue over the whole frame, background
      // included. The top byte is left out because one of the two frame formats has no alpha.
      int most = 0;
      for (int i = 0; i < Frame::kW * Frame::kH; ++i)
        for (int shift : {16, 8, 0})
          most = std::max(most, std::abs(static_cast<int>((sdl.At(i) >> shift) & 0xff) -
                                         static_cast<int>((kept.At(i) >> shift) & 0xff)));
      EXPECT_LE(most, c.most);
      SDL_DestroyTexture(a);
    }
  SDL_FreeSurface(picture);
}

}  // namespace texture_cache_test
}  // namespace eng
