// Large pictures without a see-through pixel may be copied without blending: found by reading
// them back once, and the copy gives the pixels blending gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/OpaqueTextures.h"

namespace eng {
namespace opaque_test {  // named: the unity build joins this file with others

// Draws a generated picture into small in-memory frames and asks OpaqueTextures about its texture
// until an answer is due. One test walks through pictures with and without a see-through pixel and
// checks that asking leaves the texture's blend mode and tint alone. The other draws the same
// picture blended in one frame and unblended in another and compares the target surfaces directly,
// so both renderers must be flushed before the rows are read.
constexpr int kW = 300, kH = 280;

SDL_Surface* Picture(int w, int h, int holeX, int holeY, Uint8 holeAlpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A hole at -1, -1 matches no pixel, so the whole picture gets alpha 255.
      const Uint32 a = x == holeX && y == holeY ? holeAlpha : 255u;
      px[y * (s->pitch / 4) + x] = (a << 24) | (static_cast<Uint32>(x * 255 / w) << 16) |
                                   (static_cast<Uint32>(y * 255 / h) << 8) | 0x40u;
    }
  return s;
}

struct Frame {
  // Members are initialised in declaration order, so the target exists before the renderer that
  // draws into it; the destructor takes them down the other way round.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  Frame() {
    SDL_SetRenderDrawColor(renderer, 0xf6, 0xe7, 0xc8, 0xff);
    SDL_RenderClear(renderer);
  }
  ~Frame() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  SDL_Texture* Texture(SDL_Surface* s) const {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }
};

TEST(OpaqueTexturesTest, OnlyLargePicturesWithoutASeeThroughPixelAreOpaque) {
  const struct {
    const char* what;
    int w, h, holeX, holeY;
    Uint8 holeAlpha;
    bool opaque;
  } cases[] = {
      {"every pixel opaque", 300, 280, -1, -1, 255, true},
      {"one pixel nearly opaque, in the last row", 300, 280, 299, 279, 254, false},
      {"one pixel clear, in the middle of a strip", 300, 280, 10, 45, 0, false},
      {"opaque but small", 100, 100, -1, -1, 255, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Frame f;
    OpaqueTextures opaque(f.renderer);
    SDL_Surface* s = Picture(c.w, c.h, c.holeX, c.holeY, c.holeAlpha);
    SDL_Texture* t = f.Texture(s);
    SDL_SetTextureColorMod(t, 10, 20, 30);
    // Asks one time fewer than the threshold, and every answer must be false even for an opaque
    // picture. The next call is the one that reads the pixels, and the call after it must repeat
    // the result.
    for (int i = 1; i < OpaqueTextures::kAskedBeforeReading; ++i) ASSERT_FALSE(opaque.Opaque(t)) << "not read yet";
    EXPECT_EQ(opaque.Opaque(t), c.opaque);
    EXPECT_EQ(opaque.Opaque(t), c.opaque) << "asked again";
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetTextureBlendMode(t, &blend);
    SDL_GetTextureColorMod(t, &r, &g, &b);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND) << "the texture is left as it was";
    // The tint set above, 10 + 20 + 30; an untouched default would give 765.
    EXPECT_EQ(r + g + b, 60);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
}

TEST(OpaqueTexturesTest, AnOpaquePictureCopiedWithoutBlendingGivesTheBlendedPixels) {
  SDL_Surface* s = Picture(kW, kH, -1, -1, 255);
  for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{59, 42, 34, 255}}) {
    Frame blended, copied;
    OpaqueTextures opaque(copied.renderer);
    SDL_Texture* a = blended.Texture(s);
    SDL_Texture* b = copied.Texture(s);
    bool solid = false;
    for (int i = 0; i < OpaqueTextures::kAskedBeforeReading; ++i) solid = opaque.Opaque(b);
    ASSERT_TRUE(solid);
    // Picture columns 20 to 299 land on frame columns 0 to 279, and rows 0 to 264 on frame rows 15
    // to 279. The strips left over keep the background and are compared too.
    const SDL_Rect dst{-20, 15, kW, kH};  // partly off the frame: clipped as any copy
    for (SDL_Texture* t : {a, b}) SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_RenderCopy(blended.renderer, a, nullptr, &dst);
    SDL_SetTextureBlendMode(b, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(copied.renderer, b, nullptr, &dst);
    SDL_RenderFlush(blended.renderer);
    SDL_RenderFlush(copied.renderer);
    // Goes row by row because a surface's pitch may be longer than the 1200 bytes of pixels in a
    // row.
    for (int y = 0; y < kH; ++y)
      ASSERT_EQ(std::memcmp(static_cast<Uint8*>(blended.target->pixels) + y * blended.target->pitch,
                            static_cast<Uint8*>(copied.target->pixels) + y * copied.target->pitch, kW * 4),
                0)
          << "row " << y;
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
  }
  SDL_FreeSurface(s);
}

}  // namespace opaque_test
}  // namespace eng
