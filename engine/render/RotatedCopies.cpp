#include "engine/render/RotatedCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/StretchCache.h"
#include "engine/render/TextureDrawState.h"

namespace eng {

namespace {

// Where the turned picture lands, relative to the destination's whole-pixel corner: the
// bounds of its four corner pixels' centres turned about `centre`, widened to whole pixels.
SDL_Rect TurnedBounds(int w, int h, double centreX, double centreY, double s, double c) {
  double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
  for (const double px : {0.5, w - 0.5})
    for (const double py : {0.5, h - 0.5}) {
      const double x = c * (px - centreX) - s * (py - centreY), y = s * (px - centreX) + c * (py - centreY);
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  const int left = static_cast<int>(std::floor(x0 + centreX)), top = static_cast<int>(std::floor(y0 + centreY));
  return {left, top, static_cast<int>(std::ceil(x1 + centreX)) - left, static_cast<int>(std::ceil(y1 + centreY)) - top};
}

// One channel of SDL's bilinear step, in its 16.16 fixed point (same rounding, same wrap).
inline Uint32 Blend4(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int shift, int ex, int ey) {
  const int a = static_cast<int>((c00 >> shift) & 0xffu), b = static_cast<int>((c01 >> shift) & 0xffu);
  const int c = static_cast<int>((c10 >> shift) & 0xffu), d = static_cast<int>((c11 >> shift) & 0xffu);
  const int t1 = ((((b - a) * ex) >> 16) + a) & 0xff;
  const int t2 = ((((d - c) * ex) >> 16) + c) & 0xff;
  return (static_cast<Uint32>((((t2 - t1) * ey) >> 16) + t1) & 0xffu) << shift;
}

// Turns `src` (w x h, ARGB) into `out` (bounds.w x bounds.h, rows `pitch` pixels apart) the way
// SDL's smooth rotation does: each destination pixel centre is taken back into the source
// and the four pixels around it are interpolated; pixels that fall outside stay clear.
void Turn(const Uint32* src, int w, int h, const SDL_Rect& bounds, double centreX, double centreY, double s, double c,
          bool flipX, Uint32* out, int pitch) {
  const int isin = static_cast<int>(-s * 65536.0), icos = static_cast<int>(c * 65536.0);
  const int cx = static_cast<int>(centreX * 65536.0), cy = static_cast<int>(centreY * 65536.0);
  constexpr int kHalf = 1 << 15;
  const int sw = w - 1;
  for (int y = 0; y < bounds.h; ++y) {
    const double srcX = bounds.x + 0 + 0.5 - centreX, srcY = bounds.y + y + 0.5 - centreY;
    int sdx = static_cast<int>((icos * srcX - isin * srcY) + cx - kHalf);
    int sdy = static_cast<int>((isin * srcX + icos * srcY) + cy - kHalf);
    Uint32* row = out + static_cast<ptrdiff_t>(y) * pitch;
    for (int x = 0; x < bounds.w; ++x, sdx += icos, sdy += isin) {
      int dx = sdx >> 16;
      const int dy = sdy >> 16;
      if (flipX) dx = sw - dx;
      if (dx <= -1 || dy <= -1 || dx >= w - 1 || dy >= h - 1) {
        row[x] = 0;
        continue;
      }
      const Uint32* p = src + static_cast<ptrdiff_t>(dy) * w + dx;
      Uint32 c00 = p[0], c01 = p[1], c10 = p[w], c11 = p[w + 1];
      if (flipX) {
        std::swap(c00, c01);
        std::swap(c10, c11);
      }
      // Four equal pixels interpolate to themselves (clear surroundings, flat colours).
      if (c00 == c01 && c00 == c10 && c00 == c11) {
        row[x] = c00;
        continue;
      }
      const int ex = sdx & 0xffff, ey = sdy & 0xffff;
      row[x] = Blend4(c00, c01, c10, c11, 24, ex, ey) | Blend4(c00, c01, c10, c11, 16, ex, ey) |
               Blend4(c00, c01, c10, c11, 8, ex, ey) | Blend4(c00, c01, c10, c11, 0, ex, ey);
    }
  }
}

}  // namespace

size_t RotatedCopies::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uintptr_t>()(k.source);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
  return h;
}

RotatedCopies::RotatedCopies(SDL_Renderer* renderer)
    : renderer_(IsSoftwareTargetRenderer(renderer) ? renderer : nullptr) {}

RotatedCopies::~RotatedCopies() { Clear(true); }

void RotatedCopies::Clear(bool abandon) {
  pictures_.Clear([](std::vector<Uint32>&) {});
  if (canvas_ && renderer_) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  canvasW_ = canvasH_ = 0;
  if (abandon) renderer_ = nullptr;
}

void RotatedCopies::Sweep(int64_t frame, int64_t idleFrames) {
  pictures_.Sweep(frame, idleFrames, [](std::vector<Uint32>&) {});
}

// Drawing to the window at scale 1 with the viewport at its corner: the destination SDL turns
// into is the one asked for, only cut to whole pixels.
bool RotatedCopies::Fits() const {
  if (SDL_GetRenderTarget(renderer_) != nullptr) return false;
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  return view.x == 0 && view.y == 0 && view.w == outW && view.h == outH;
}

// The part at the drawn size, as SDL makes it before turning it: copied (stretched when the
// sizes differ) with blending and tint off into a target, then read.
bool RotatedCopies::ReadBack(SDL_Texture* texture, const SDL_Rect& part, int w, int h, std::vector<Uint32>& out) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  const TextureDrawState state = TextureDrawState::Of(texture);
  out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    TextureDrawState::SetPlain(texture);
    ok = SDL_RenderCopy(renderer_, texture, &part, nullptr) == 0 &&
         SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
  }
  ok = SDL_SetRenderTarget(renderer_, nullptr) == 0 && ok;
  state.Restore(texture);
  SDL_DestroyTexture(target);
  if (!ok) out.clear();
  return ok;
}

bool RotatedCopies::Canvas(int w, int h) {
  if (canvas_ && w <= canvasW_ && h <= canvasH_) return true;
  const int newW = std::max(w, canvasW_), newH = std::max(h, canvasH_);
  SDL_Texture* canvas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, newW, newH);
  if (!canvas) return false;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = canvas;
  canvasW_ = newW;
  canvasH_ = newH;
  return true;
}

bool RotatedCopies::Draw(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                         SDL_RendererFlip flip, int64_t frame) {
  if (!renderer_ || !texture || (flip & SDL_FLIP_VERTICAL) != 0 || !(std::fabs(angle) < 1e6)) return false;
  // SDL turns multiples of 90 degrees exactly, by another path.
  if (static_cast<double>(static_cast<int>(angle / 90)) == angle / 90) return false;
  Uint32 format = 0;
  int tw = 0, th = 0;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear ||
      SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
    return false;
  // SDL cuts the destination to whole pixels (towards zero) and turns about its middle.
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  if (w <= 0 || h <= 0 || !Fits()) return false;
  const SDL_Rect part = src ? *src : SDL_Rect{0, 0, tw, th};
  const Key key{TextureTag(texture), part.x, part.y, part.w, part.h, w, h};
  auto& picture = pictures_.Use(key, frame, [&](std::vector<Uint32>& pixels) {
    return ReadBack(texture, part, w, h, pixels) ? pixels.size() * sizeof(Uint32) : 0;
  });
  if (!picture.made) return false;

  const float centreXf = dst.w / 2.0f, centreYf = dst.h / 2.0f;
  const double centreX = centreXf, centreY = centreYf;
  const double radians = angle * (M_PI / 180.0);
  const double s = std::sin(radians), c = std::cos(radians);
  const SDL_Rect bounds = TurnedBounds(w, h, centreX, centreY, s, c);
  if (bounds.w <= 0 || bounds.h <= 0 || !Canvas(bounds.w, bounds.h)) return false;
  const SDL_Rect area{0, 0, bounds.w, bounds.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(canvas_, &area, &pixels, &pitch) != 0) return false;
  Turn(picture.value.data(), w, h, bounds, centreX, centreY, s, c, (flip & SDL_FLIP_HORIZONTAL) != 0,
       static_cast<Uint32*>(pixels), pitch / 4);
  SDL_UnlockTexture(canvas_);
  TextureDrawState::Of(texture).Restore(canvas_);
  const SDL_Rect at{static_cast<int>(dst.x) + bounds.x, static_cast<int>(dst.y) + bounds.y, bounds.w, bounds.h};
  return SDL_RenderCopy(renderer_, canvas_, &area, &at) == 0;
}

}  // namespace eng
