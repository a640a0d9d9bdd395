// Turned copies drawn by RotatedCopies must give the very pixels SDL's software renderer draws
// when it turns a texture itself: the same picture drawn both ways on two renderers over the
// same background, compared byte for byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/render/RotatedCopies.h"
#include "tests/engine/render/SoftwareSide.h"

namespace eng {
namespace rotated_copies_test {

// Draws each turned copy twice, once with SDL_RenderCopyExF and once through RotatedCopies, and
// counts the pixels that differ between the two target surfaces. Draw returns false when it leaves
// a copy to SDL, and the caller then has to make the SDL call itself. The frame number passed to
// Draw matters, because a picture is only taken over after it has been seen in an earlier frame.
// Further tests cover the pictures it keeps, a texture made after another was freed, and the
// states in which it must always decline.
constexpr int kW = 200, kH = 160;

// Soft edges, see-through parts and a colour ramp, so interpolation and blending show every
// difference.
SDL_Surface* Picture(int w, int h, Uint8 hue) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Offsets from the centre are doubled to stay in whole numbers, so d > r means further out
      // than half the width. For 64 by 48, the top middle has d = 2304 against r = 4096 and gets
      // alpha 255 - 143 = 112. A corner has d = 6400 and gets 0; without that branch the value
      // would go negative and wrap in the cast.
      const int dx = 2 * x - w, dy = 2 * y - h;
      const int d = dx * dx + dy * dy, r = w * w;
      Uint32 a = d > r ? 0u : static_cast<Uint32>(255 - 255 * d / r);
      // Fully opaque diagonals, even across the clear corners, put hard jumps in alpha next to the
      // soft falloff.
      if ((x + y) % 7 == 0) a = 255;
      px[y * (s->pitch / 4) + x] = (a << 24) | (static_cast<Uint32>(hue) << 16) |
                                   (static_cast<Uint32>(x * 255 / w) << 8) | static_cast<Uint32>(y * 255 / h);
    }
  return s;
}

struct Side : render_test::SoftwareSide {
  explicit Side(Uint32 format = SDL_PIXELFORMAT_ARGB8888) : SoftwareSide(kW, kH, format) {}
};

// Compares whole 32-bit pixels, the top byte included, so both sides must be created with the same
// format.
int DifferentPixels(const Side& a, const Side& b) {
  int n = 0;
  for (int y = 0; y < kH; ++y) {
    const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.target->pixels) + y * a.target->pitch);
    const auto* q = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.target->pixels) + y * b.target->pitch);
    for (int x = 0; x < kW; ++x) n += p[x] != q[x] ? 1 : 0;
  }
  return n;
}

void Tint(SDL_Texture* t, SDL_Color c) {
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
}

TEST(RotatedCopiesTest, TurnedCopiesGiveTheSamePixelsAsSdlTurningThem) {
  struct Place {
    const char* what;
    SDL_FRect dst;
    std::optional<SDL_Rect> src;
    SDL_Color tint;
    std::optional<SDL_Rect> clip;
  };
  const Place places[] = {
      {"at its own size, on whole pixels", {40, 30, 64, 48}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"at its own size, between pixels", {40.3f, 29.6f, 64, 48}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"shrunk, a fractional size", {70.8f, 50.2f, 44.7f, 33.4f}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"grown", {20.5f, 10.5f, 90, 101}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"thin and tall", {100.2f, 20.9f, 17, 91}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"a part of the picture", {60, 40, 20.5f, 40}, SDL_Rect{8, 4, 20, 40}, {255, 255, 255, 255}, std::nullopt},
      {"over the top left edge", {-20.6f, -15.3f, 64, 48}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"over the bottom right edge", {170.4f, 130.7f, 56, 91}, std::nullopt, {255, 255, 255, 255}, std::nullopt},
      {"tinted", {50, 40, 56, 91}, std::nullopt, {59, 42, 34, 255}, std::nullopt},
      {"half transparent and tinted", {50, 40, 56, 91}, std::nullopt, {200, 180, 255, 128}, std::nullopt},
      {"crossing the clip", {50.5f, 40.5f, 56, 91}, std::nullopt, {255, 255, 255, 255}, SDL_Rect{60, 30, 70, 60}},
  };
  // None of these is a multiple of 90, since Draw declines quarter turns; 179.5 and 270.25 come
  // close to one.
  const double angles[] = {0.52, 1.07186, 3.3, -5.99, 13.59, 45.0, 100.0, 179.5, -170.0, 270.25};
  SDL_Surface* picture = Picture(64, 48, 200);
  // Over a window-like frame without alpha and over a picture with it (the blenders differ).
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
  for (const Place& p : places)
    for (const double angle : angles)
      for (const SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL}) {
        SCOPED_TRACE(std::string(p.what) + ", angle " + std::to_string(angle) + (flip ? ", mirrored" : "") +
                     (format == SDL_PIXELFORMAT_RGB888 ? ", opaque frame" : ""));
        // Fresh renderers for every combination mean an empty RotatedCopies, so the first frame is
        // again the first sighting.
        Side sdl(format), turned(format);
        SDL_Texture* a = sdl.Texture(picture);
        SDL_Texture* b = turned.Texture(picture);
        RotatedCopies copies(turned.renderer);
        ASSERT_TRUE(copies.Active());
        // A null source stands for the whole texture, as in SDL.
        const SDL_Rect* src = p.src ? &*p.src : nullptr;
        for (int frame = 1; frame <= 3; ++frame) {
          for (Side* side : {&sdl, &turned}) SDL_RenderSetClipRect(side->renderer, p.clip ? &*p.clip : nullptr);
          Tint(a, p.tint);
          Tint(b, p.tint);
          // The null centre makes SDL turn the copy about the middle of dst; Draw takes no centre,
          // so this is the only turning point compared.
          SDL_RenderCopyExF(sdl.renderer, a, src, &p.dst, angle, nullptr, flip);
          const bool drawn = copies.Draw(b, src, p.dst, angle, flip, frame);
          // The first frame a picture is seen it is left to SDL; from the second it is drawn here.
          EXPECT_EQ(drawn, frame > 1) << "frame " << frame;
          // The targets are not cleared between frames, so the copy Draw declined must still be
          // made here, or the next frame would start from different backgrounds.
          if (!drawn) SDL_RenderCopyExF(turned.renderer, b, src, &p.dst, angle, nullptr, flip);
          // SDL may queue draw commands, and the surfaces are read directly, so both queues are
          // flushed first.
          SDL_RenderFlush(sdl.renderer);
          SDL_RenderFlush(turned.renderer);
          ASSERT_EQ(DifferentPixels(sdl, turned), 0) << "frame " << frame;
        }
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
      }
  SDL_FreeSurface(picture);
}

TEST(RotatedCopiesTest, SeveralTurnedCopiesInOneFrameEachKeepTheirPixels) {
  // One streaming texture carries every turned copy: a later copy must not change an earlier one.
  SDL_Surface* picture = Picture(64, 48, 90);
  Side sdl, turned;
  SDL_Texture* a = sdl.Texture(picture);
  SDL_Texture* b = turned.Texture(picture);
  RotatedCopies copies(turned.renderer);
  const SDL_FRect spots[] = {{10, 10, 56, 91}, {60.5f, 20, 56, 91}, {110, 30.5f, 30, 40}, {20, 90, 80, 60}};
  for (int frame = 1; frame <= 3; ++frame) {
    for (size_t i = 0; i < std::size(spots); ++i) {
      // The angle differs for each spot and moves on every frame: the last spot is turned 2.5 + 21
      // + 1 = 24.5 degrees in frame 1 and 25.5 in frame 2.
      const double angle = 2.5 + 7.0 * static_cast<double>(i) + frame;
      const auto flip = i % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
      SDL_RenderCopyExF(sdl.renderer, a, nullptr, &spots[i], angle, nullptr, flip);
      if (!copies.Draw(b, nullptr, spots[i], angle, flip, frame))
        SDL_RenderCopyExF(turned.renderer, b, nullptr, &spots[i], angle, nullptr, flip);
    }
    SDL_RenderFlush(sdl.renderer);
    SDL_RenderFlush(turned.renderer);
    EXPECT_EQ(DifferentPixels(sdl, turned), 0) << "frame " << frame;
  }
  // The first two spots are both 56 by 91 but differ in angle and mirroring, so neither of these,
  // nor the position, may lead to a picture of its own.
  EXPECT_EQ(copies.Size(), 3u) << "one picture for each drawn size (two spots share one)";
  copies.Sweep(200, 120);
  EXPECT_EQ(copies.Size(), 0u) << "pictures not used for a while are freed";
  EXPECT_EQ(copies.Bytes(), 0u);
  SDL_DestroyTexture(a);
  SDL_DestroyTexture(b);
  SDL_FreeSurface(picture);
}

TEST(RotatedCopiesTest, ANewTextureNeverGetsThePictureOfAFreedOne) {
  SDL_Surface* first = Picture(64, 48, 200);
  SDL_Surface* second = Picture(64, 48, 20);
  Side sdl, turned;
  RotatedCopies copies(turned.renderer);
  const SDL_FRect dst{30, 30, 64, 48};
  SDL_Texture* old = turned.Texture(first);
  // Expects false in frame 1 and true in frame 2, which makes sure a picture of the old texture is
  // really held before that texture is destroyed.
  for (int frame = 1; frame <= 2; ++frame) ASSERT_EQ(copies.Draw(old, nullptr, dst, 4.0, SDL_FLIP_NONE, frame), frame == 2);
  SDL_DestroyTexture(old);
  // Only the turned side has drawn so far, so both targets are filled with the same black before
  // the second picture is compared.
  SDL_FillRect(turned.target, nullptr, 0xff000000u);
  SDL_FillRect(sdl.target, nullptr, 0xff000000u);
  // Very likely made where the old one was; a new picture all the same.
  SDL_Texture* b = turned.Texture(second);
  // Made after b, so b gets the first chance at the memory the old texture gave up.
  SDL_Texture* a = sdl.Texture(second);
  bool drawn = false;
  // Stops at the first copy drawn, so the turned side gets exactly one, to match the single SDL
  // call below. A picture left from the old texture would show up as differing pixels, because the
  // two surfaces have different hues.
  for (int frame = 3; frame <= 4 && !drawn; ++frame) drawn = copies.Draw(b, nullptr, dst, 4.0, SDL_FLIP_NONE, frame);
  ASSERT_TRUE(drawn);
  SDL_RenderCopyExF(sdl.renderer, a, nullptr, &dst, 4.0, nullptr, SDL_FLIP_NONE);
  SDL_RenderFlush(sdl.renderer);
  SDL_RenderFlush(turned.renderer);
  EXPECT_EQ(DifferentPixels(sdl, turned), 0);
  SDL_DestroyTexture(a);
  SDL_DestroyTexture(b);
  SDL_FreeSurface(first);
  SDL_FreeSurface(second);
}

TEST(RotatedCopiesTest, WhatSdlDrawsByAnotherPathIsLeftToIt) {
  struct Case {
    const char* what;
    double angle;
    SDL_RendererFlip flip;
    SDL_ScaleMode mode;
    SDL_BlendMode blend;
    float scale;
    bool toTarget;
  };
  // The rows from "upside down" on each change one thing from a copy that would be taken over: 10
  // degrees, unmirrored, linear, blended, scale 1, drawn straight to the frame.
  const Case cases[] = {
      {"a quarter turn (exact in SDL)", 90.0, SDL_FLIP_NONE, SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 1, false},
      {"mirrored, not turned", 0.0, SDL_FLIP_HORIZONTAL, SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 1, false},
      {"upside down", 10.0, SDL_FLIP_VERTICAL, SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 1, false},
      {"nearest filtering", 10.0, SDL_FLIP_NONE, SDL_ScaleModeNearest, SDL_BLENDMODE_BLEND, 1, false},
      {"added, not blended", 10.0, SDL_FLIP_NONE, SDL_ScaleModeLinear, SDL_BLENDMODE_ADD, 1, false},
      {"render scale", 10.0, SDL_FLIP_NONE, SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 2, false},
      {"into a target texture", 10.0, SDL_FLIP_NONE, SDL_ScaleModeLinear, SDL_BLENDMODE_BLEND, 1, true},
  };
  SDL_Surface* picture = Picture(64, 48, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side side;
    RotatedCopies copies(side.renderer);
    SDL_Texture* t = side.Texture(picture, c.mode);
    SDL_SetTextureBlendMode(t, c.blend);
    SDL_RenderSetScale(side.renderer, c.scale, c.scale);
    SDL_Texture* target =
        c.toTarget ? SDL_CreateTexture(side.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 100, 100) : nullptr;
    if (target) SDL_SetRenderTarget(side.renderer, target);
    // A refusal in frame 1 proves nothing, as every picture is declined when first seen; frames 2
    // and 3 are the real check.
    for (int frame = 1; frame <= 3; ++frame)
      EXPECT_FALSE(copies.Draw(t, nullptr, {20, 20, 64, 48}, c.angle, c.flip, frame)) << "frame " << frame;
    // Switches back to the default target before the target texture is destroyed.
    SDL_SetRenderTarget(side.renderer, nullptr);
    if (target) SDL_DestroyTexture(target);
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(picture);
}

}  // namespace rotated_copies_test
}  // namespace eng
