#pragma once
// A premultiplied floating-point RGBA image that sprite recipes are composed in before they
// become textures. Composition is "over"; resampling is separable with a tent filter (bilinear
// when enlarging, area-like when shrinking, so a 136 px emoji stays clean at 40 px).
#include <cstddef>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

class Bitmap {
 public:
  Bitmap() = default;
  // `height` rows of a picture, from its row `firstRow` on: a band of a big picture is composed
  // in the picture's own coordinates (At, Blend and Draw take them), so every pixel comes out
  // as in the whole picture, while only the band is held.
  Bitmap(int width, int height, int firstRow = 0);

  int Width() const { return w_; }
  int Height() const { return h_; }
  int FirstRow() const { return y0_; }
  bool Empty() const { return w_ == 0 || h_ == 0; }
  const Premul& At(int x, int y) const { return px_[static_cast<size_t>(y - y0_) * w_ + x]; }
  Premul& At(int x, int y) { return px_[static_cast<size_t>(y - y0_) * w_ + x]; }
  // `c` over the pixel; ignores coordinates outside. Inline: composing a sprite calls it per pixel.
  void Blend(int x, int y, const Premul& c) {
    if (x < 0 || y < y0_ || x >= w_ || y >= y0_ + h_ || c.a <= 0.0f) return;
    Premul& d = At(x, y);
    const float k = 1.0f - (1.0f < c.a ? 1.0f : c.a);  // std::min(c.a, 1.0f)
    d.r = c.r + d.r * k;
    d.g = c.g + d.g * k;
    d.b = c.b + d.b * k;
    d.a = c.a + d.a * k;
  }

  Bitmap Resampled(int width, int height) const;
  // Draws `src` with its top-left at (x, y), rotated by `degrees` about its centre, mirrored
  // when `flipX`, at `opacity`.
  void Draw(const Bitmap& src, int x, int y, float opacity, float degrees = 0.0f, bool flipX = false);

  // Converts straight-alpha pixels of any format into a bitmap.
  static Bitmap FromSurface(SDL_Surface* surface);
  // A new straight-alpha ARGB8888 surface (caller frees), or null when out of memory.
  SDL_Surface* ToSurface() const;
  // Writes these rows (straight alpha) into the same rows of an ARGB8888 surface as wide.
  void WriteRows(SDL_Surface* surface) const;
  // Writes it as PNG (previews, override art made by tools, tests).
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  void WriteRowsAt(SDL_Surface* surface, int firstRow) const;

  int w_ = 0, h_ = 0, y0_ = 0;
  std::vector<Premul> px_;
};

}  // namespace eng
