/*
 * Composes pictures in premultiplied floats and converts them from and to SDL surfaces with
 * straight alpha. FromSurface multiplies the colours by alpha on the way in, Resampled and Draw
 * mix weighted sums of such pixels, and WriteRowsAt divides alpha out again at the end. Draw hands
 * each pixel to Blend, which drops what falls outside this bitmap.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Screenshot.h"

namespace eng {

namespace {

// Weights of a 1D tent resample from `src` samples onto `dst` samples.
struct Tap {
  // Source index that weights[0] belongs to; the other weights follow for consecutive samples.
  int first = 0;
  std::vector<float> weights;
};

// Both sizes must be above zero. Shrinking 4 samples to 2 gives scale and radius 2; output 0 has
// its centre at 0.5 and takes samples 0 to 2 with weights 0.75, 0.75 and 0.25, then divided by
// 1.75. The radius never falls below 1, so enlarging still blends neighbours.
std::vector<Tap> TentTaps(int src, int dst) {
  std::vector<Tap> taps(static_cast<size_t>(dst));
  const float scale = static_cast<float>(src) / static_cast<float>(dst);
  const float radius = std::max(1.0f, scale);
  for (int i = 0; i < dst; ++i) {
    const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
    // The +1 and -1 leave out samples exactly one radius away, whose weight would be zero.
    const int lo = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
    const int hi = std::min(src - 1, static_cast<int>(std::ceil(centre + radius)) - 1);
    Tap& t = taps[static_cast<size_t>(i)];
    t.first = lo;
    float sum = 0;
    for (int j = lo; j <= hi; ++j) {
      const float w = std::max(0.0f, 1.0f - std::fabs(static_cast<float>(j) - centre) / radius);
      t.weights.push_back(w);
      sum += w;
    }
    if (t.weights.empty()) {  // outside the source: clamp to the nearest sample
      t.first = std::clamp(static_cast<int>(std::lround(centre)), 0, src - 1);
      t.weights.push_back(1.0f);
      sum = 1.0f;
    }
    // Near the borders part of the tent is cut off; without this division the edge pixels would
    // come out too faint.
    for (float& w : t.weights) w /= sum;
  }
  return taps;
}

// std::lround of a value in [0, 255] without the library call (a full-screen sprite converts
// two million of them): in double, v + 0.5 is exact, so truncating it rounds halves up as
// lround does. NaN gives 0, as lround's result did once cast.
uint32_t Round255(float v) { return v > 0.0f ? static_cast<uint32_t>(static_cast<double>(v) + 0.5) : 0u; }

Premul Scaled(const Premul& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

void Accumulate(Premul& acc, const Premul& c, float k) {
  acc.r += c.r * k;
  acc.g += c.g * k;
  acc.b += c.b * k;
  acc.a += c.a * k;
}

}  // namespace

// px_ is sized from w_ and h_, so those must stay declared before it.
Bitmap::Bitmap(int width, int height, int firstRow)
    : w_(std::max(width, 0)), h_(std::max(height, 0)), y0_(firstRow), px_(static_cast<size_t>(w_) * h_) {}

Bitmap Bitmap::Resampled(int width, int height) const {
  // An empty source or target gives a transparent bitmap of the asked size, and keeps TentTaps
  // from dividing by zero.
  if (width <= 0 || height <= 0 || Empty()) return Bitmap(std::max(width, 0), std::max(height, 0));
  if (width == w_ && height == h_) return *this;
  const std::vector<Tap> tx = TentTaps(w_, width);
  const std::vector<Tap> ty = TentTaps(h_, height);
  // Columns are resampled first into a picture of the old height, then rows, so a pixel costs the
  // sum of the two tap counts and not their product.
  Bitmap horizontal(width, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < width; ++x) {
      const Tap& t = tx[static_cast<size_t>(x)];
      Premul acc;
      for (size_t k = 0; k < t.weights.size(); ++k) Accumulate(acc, At(t.first + static_cast<int>(k), y), t.weights[k]);
      horizontal.At(x, y) = acc;
    }
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y) {
    const Tap& t = ty[static_cast<size_t>(y)];
    for (int x = 0; x < width; ++x) {
      Premul acc;
      for (size_t k = 0; k < t.weights.size(); ++k)
        Accumulate(acc, horizontal.At(x, t.first + static_cast<int>(k)), t.weights[k]);
      out.At(x, y) = acc;
    }
  }
  return out;
}

void Bitmap::Draw(const Bitmap& src, int x, int y, float opacity, float degrees, bool flipX) {
  if (src.Empty() || opacity <= 0.0f) return;
  if (degrees == 0.0f) {
    // Only the source rows that land in this bitmap's rows (Blend ignores the rest anyway).
    const int syFirst = std::max(0, y0_ - y), syEnd = std::min(src.h_, y0_ + h_ - y);
    // For a band with y0_ 100 and h_ 50, a 40-row source drawn at y 90 gives rows 10 to 39.
    for (int sy = syFirst; sy < syEnd; ++sy)
      for (int sx = 0; sx < src.w_; ++sx)
        Blend(x + sx, y + sy, Scaled(src.At(flipX ? src.w_ - 1 - sx : sx, sy), opacity));
    return;
  }
  // Inverse mapping with bilinear sampling over the rotated bounds.
  const float rad = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float cx = static_cast<float>(src.w_) / 2.0f, cy = static_cast<float>(src.h_) / 2.0f;
  // Half the diagonal reaches every corner at any angle, so the box built from it holds the turned
  // picture.
  const float ext = std::hypot(cx, cy);
  const float ox = static_cast<float>(x) + cx, oy = static_cast<float>(y) + cy;
  auto sample = [&src](float fx, float fy) {
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
    Premul acc;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const int px = x0 + i, py = y0 + j;
        // Neighbours outside the source count as transparent, which softens the turned picture's
        // edges.
        if (px < 0 || py < 0 || px >= src.w_ || py >= src.h_) continue;
        Accumulate(acc, src.At(px, py), (i ? ax : 1 - ax) * (j ? ay : 1 - ay));
      }
    return acc;
  };
  const int x0 = static_cast<int>(std::floor(ox - ext)), x1 = static_cast<int>(std::ceil(ox + ext));
  const int y0 = std::max(y0_, static_cast<int>(std::floor(oy - ext)));
  const int y1 = std::min(y0_ + h_ - 1, static_cast<int>(std::ceil(oy + ext)));
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const float dx = static_cast<float>(px) + 0.5f - ox, dy = static_cast<float>(py) + 0.5f - oy;
      // Turns the target pixel's centre back into the source; as y points down, positive degrees
      // turn the picture clockwise.
      float sx = c * dx + s * dy + cx - 0.5f;
      const float sy = -s * dx + c * dy + cy - 0.5f;
      // Mirroring the source column after the back-rotation means the picture is flipped first and
      // then turned.
      if (flipX) sx = static_cast<float>(src.w_) - 1.0f - sx;
      Blend(px, py, Scaled(sample(sx, sy), opacity));
    }
}

// The caller keeps its surface; only the converted copy is freed here. Null or a failed conversion
// gives an empty bitmap.
Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {};
  Bitmap out(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch in bytes, since SDL may pad them beyond the width.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const uint32_t p = row[x];
      const float a = static_cast<float>(p >> 24) / 255.0f;
      out.At(x, y) = {static_cast<float>((p >> 16) & 0xff) / 255.0f * a, static_cast<float>((p >> 8) & 0xff) / 255.0f * a,
                      static_cast<float>(p & 0xff) / 255.0f * a, a};
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return out;
}

SDL_Surface* Bitmap::ToSurface() const {
  // At least 1x1, so an empty bitmap still yields a surface, with one transparent pixel.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w_, 1), std::max(h_, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  // Row 0 and not y0_: a band fills its own surface from the top.
  Bitmap::WriteRowsAt(s, 0);
  return s;
}

void Bitmap::WriteRows(SDL_Surface* s) const { WriteRowsAt(s, y0_); }

void Bitmap::WriteRowsAt(SDL_Surface* s, int firstRow) const {
  // A surface that is too narrow or too short for the rows is left untouched, with no error
  // reported.
  if (!s || s->w < w_ || firstRow < 0 || firstRow + h_ > s->h) return;
  for (int y = 0; y < h_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + (firstRow + y) * s->pitch);
    for (int x = 0; x < w_; ++x) {
      const Premul& p = px_[static_cast<size_t>(y) * w_ + x];
      const float a = std::clamp(p.a, 0.0f, 1.0f);
      // Avoids dividing by zero below; the surface keeps whatever it held at this pixel.
      if (a <= 0.0f) continue;
      // Red 0.25 at alpha 0.5 becomes 0.5 straight, so both bytes are written as 128.
      auto channel = [a](float v) { return Round255(std::clamp(v / a, 0.0f, 1.0f) * 255.0f); };
      row[x] = (Round255(a * 255.0f) << 24) | (channel(p.r) << 16) | (channel(p.g) << 8) | channel(p.b);
    }
  }
}

bool Bitmap::SavePng(const std::string& path, std::string& error) const {
  SDL_Surface* s = ToSurface();
  if (!s) {
    error = "out of memory";
    return false;
  }
  const bool ok = SaveSurfacePng(s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng
