// Stretched copies made once must give the very pixels SDL's software renderer makes when it
// stretches on every copy: the same picture drawn both ways on two renderers over the same
// background, compared byte for byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/StretchCache.h"
#include "tests/engine/render/SoftwareSide.h"

namespace eng {
namespace {

constexpr int kW = 160, kH = 120;

// A picture with soft edges and see-through parts, so blending shows every difference.
SDL_Surface* Picture(int w, int h, Uint8 hue) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = 2 * x - w, dy = 2 * y - h;
      const int d = dx * dx + dy * dy, r = w * w;
      const Uint32 a = d > r ? 0u : static_cast<Uint32>(255 - 255 * d / r);
      px[y * (s->pitch / 4) + x] = (a << 24) | (static_cast<Uint32>(hue) << 16) |
                                   (static_cast<Uint32>(x * 255 / w) << 8) | static_cast<Uint32>(y * 255 / h);
    }
  return s;
}

struct Side : render_test::SoftwareSide {
  Side() : SoftwareSide(kW, kH, SDL_PIXELFORMAT_ARGB8888) {}
};

bool SamePixels(const Side& a, const Side& b) {
  for (int y = 0; y < kH; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a.target->pixels) + y * a.target->pitch,
                    static_cast<const Uint8*>(b.target->pixels) + y * b.target->pitch, kW * 4) != 0)
      return false;
  return true;
}

struct Case {
  const char* what;
  std::optional<SDL_Rect> src;
  SDL_Rect dst;
  SDL_Color tint;
  std::optional<SDL_Rect> clip;
  bool kept;  // a stretched copy is made and used (else SDL must stretch it itself)
};

TEST(StretchCacheTest, StretchedCopiesGiveTheSamePixelsAsStretchingOnEveryCopy) {
  const Case cases[] = {
      {"shrunk", std::nullopt, {10, 12, 45, 38}, {255, 255, 255, 255}, std::nullopt, true},
      {"grown", std::nullopt, {20, 5, 90, 101}, {255, 255, 255, 255}, std::nullopt, true},
      {"one side only", std::nullopt, {3, 40, 64, 30}, {255, 255, 255, 255}, std::nullopt, true},
      {"a part of the picture (a nine-slice piece)", SDL_Rect{8, 4, 20, 40}, {60, 30, 33, 61}, {255, 255, 255, 255},
       std::nullopt, true},
      {"tinted", std::nullopt, {30, 20, 50, 50}, {59, 42, 34, 255}, std::nullopt, true},
      {"half transparent", std::nullopt, {30, 20, 50, 50}, {255, 255, 255, 128}, std::nullopt, true},
      {"inside the clip", std::nullopt, {30, 20, 50, 50}, {255, 255, 255, 255}, SDL_Rect{20, 10, 80, 80}, true},
      {"crossing the clip", std::nullopt, {30, 20, 50, 50}, {255, 255, 255, 255}, SDL_Rect{40, 10, 80, 80}, false},
      {"over the target's edge", std::nullopt, {130, 90, 50, 50}, {255, 255, 255, 255}, std::nullopt, false},
      {"not stretched", std::nullopt, {30, 20, 64, 48}, {255, 255, 255, 255}, std::nullopt, false},
  };
  SDL_Surface* picture = Picture(64, 48, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side sdl, kept;
    SDL_Texture* a = sdl.Texture(picture);
    SDL_Texture* b = kept.Texture(picture);
    StretchCache cache(kept.renderer);
    ASSERT_TRUE(cache.Active());
    const SDL_Rect* src = c.src ? &*c.src : nullptr;
    for (int frame = 1; frame <= 3; ++frame) {
      for (Side* side : {&sdl, &kept}) SDL_RenderSetClipRect(side->renderer, c.clip ? &*c.clip : nullptr);
      SDL_SetTextureColorMod(a, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(a, c.tint.a);
      SDL_RenderCopy(sdl.renderer, a, src, &c.dst);
      SDL_Texture* t = cache.Stretched(b, src, c.dst, frame);
      // The first frame a stretch is seen it is left to SDL; from the second it is kept.
      EXPECT_EQ(t != nullptr, c.kept && frame > 1) << "frame " << frame;
      if (t) {
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        SDL_RenderCopy(kept.renderer, t, nullptr, &c.dst);
      } else {
        SDL_SetTextureColorMod(b, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(b, c.tint.a);
        SDL_RenderCopy(kept.renderer, b, src, &c.dst);
      }
      SDL_RenderFlush(sdl.renderer);
      SDL_RenderFlush(kept.renderer);
      EXPECT_TRUE(SamePixels(sdl, kept)) << "frame " << frame;
    }
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
  }
  SDL_FreeSurface(picture);
}

TEST(StretchCacheTest, ANewTextureNeverGetsTheStretchOfAFreedOne) {
  SDL_Surface* first = Picture(64, 48, 200);
  SDL_Surface* second = Picture(64, 48, 20);
  Side sdl, kept;
  StretchCache cache(kept.renderer);
  const SDL_Rect dst{10, 10, 45, 38};
  SDL_Texture* old = kept.Texture(first);
  for (int frame = 1; frame <= 2; ++frame) ASSERT_NE(cache.Stretched(old, nullptr, dst, frame) != nullptr, frame == 1);
  SDL_DestroyTexture(old);
  // Very likely made where the old one was; a new picture all the same.
  SDL_Texture* b = kept.Texture(second);
  SDL_Texture* a = sdl.Texture(second);
  SDL_Texture* t = nullptr;
  for (int frame = 3; frame <= 4; ++frame) t = cache.Stretched(b, nullptr, dst, frame);
  ASSERT_NE(t, nullptr);
  SDL_RenderCopy(kept.renderer, t, nullptr, &dst);
  SDL_RenderCopy(sdl.renderer, a, nullptr, &dst);
  SDL_RenderFlush(sdl.renderer);
  SDL_RenderFlush(kept.renderer);
  EXPECT_TRUE(SamePixels(sdl, kept));
  cache.Sweep(200, 120);
  EXPECT_EQ(cache.Size(), 0u) << "copies not used for a while are freed";
  EXPECT_EQ(cache.Bytes(), 0u);
  SDL_DestroyTexture(a);
  SDL_DestroyTexture(b);
  SDL_FreeSurface(first);
  SDL_FreeSurface(second);
}

TEST(StretchCacheTest, NearestFilteringIsLeftToSdl) {
  // SDL samples and blends a nearest stretch in one pass: not something a kept copy can match.
  SDL_Surface* picture = Picture(64, 48, 200);
  Side kept;
  StretchCache cache(kept.renderer);
  SDL_Texture* t = kept.Texture(picture, SDL_ScaleModeNearest);
  for (int frame = 1; frame <= 3; ++frame) EXPECT_EQ(cache.Stretched(t, nullptr, {10, 10, 45, 38}, frame), nullptr);
  SDL_DestroyTexture(t);
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace eng
