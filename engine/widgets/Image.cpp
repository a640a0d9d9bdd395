#include "engine/widgets/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteCatalog.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;

SDL_Color Bytes(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }
}  // namespace

void Image::SetSprite(std::string name) {
  if (name == sprite_) return;
  sprite_ = std::move(name);
  tex_.reset();
  native_ = {0, 0};
  NativeSize(native_);
}

bool Image::NativeSize(Vec2& size) const {
  if (sprite_.empty()) return false;
  float w = 0, h = 0;
  if (!SpriteCatalog::Inst().NativeSize(sprite_, w, h)) return false;
  size = {w, h};
  return true;
}

void Image::SetNativeSize() {
  Vec2 size;
  if (GetNode() && NativeSize(size)) GetNode()->SetSize(size);
}

void Image::Draw(RenderContext& ctx, float alpha) {
  Node* node = GetNode();
  Rect r = node->LocalRect();
  if (r.width <= 0 || r.height <= 0) return;
  const bool sliced = type_ == ImageType::Sliced;
  if (preserveAspect_ && native_.x > 0 && native_.y > 0) {
    const float aspect = native_.x / native_.y;
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r = {r.x + (r.width - w) / 2, r.y, w, r.height};
    } else {
      const float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
  }
  if (sprite_.empty()) {
    if (!ctx.IsCurrent(tex_)) tex_ = ctx.Solid();
  } else if (!AskForArt(ctx, r, sliced)) {
    return;
  }
  if (!tex_ || !tex_->texture) return;
  const Color tint{color_.r, color_.g, color_.b, color_.a * alpha};
  if (sprite_.empty() && !(type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1.0f)) {
    Rect area = r;
    if (type_ == ImageType::Filled && fillAmount_ < 1.0f) {
      if (fillAmount_ <= 0.0f) return;
      const bool far = fillOrigin_ == 1;  // right, or top
      if (fillMethod_ == FillMethod::Horizontal)
        area = {far ? r.x + r.width * (1 - fillAmount_) : r.x, r.y, r.width * fillAmount_, r.height};
      else
        area = {r.x, far ? r.y + r.height * (1 - fillAmount_) : r.y, r.width, r.height * fillAmount_};
    }
    ctx.FillRect(node->WorldMatrix(), area, tint);
  } else if (type_ == ImageType::Sliced && !sprite_.empty()) {
    DrawSliced(ctx, r, tint);
  } else if (type_ == ImageType::Filled) {
    DrawFilled(ctx, r, tint);
  } else {
    ctx.DrawTexture(tex_->texture, nullptr, node->WorldMatrix(), r, tint);
  }
}

namespace {
// Sizes equal but for float noise from the node chain's products.
bool SameSize(Vec2 a, Vec2 b) {
  return std::fabs(a.x - b.x) <= 1e-4f * std::max(1.0f, std::fabs(b.x)) &&
         std::fabs(a.y - b.y) <= 1e-4f * std::max(1.0f, std::fabs(b.y));
}
// While a size or scale animates, the picture in hand serves from a little under the drawn
// density (upscaled at most 1.1x) to well over it (a shrinking figure keeps its picture).
bool Serves(float have, float want) { return want <= 0 || (have * 1.1f >= want && have <= want * 4.0f); }
}  // namespace

bool Image::AskForArt(RenderContext& ctx, const Rect& r, bool sliced) {
  // The art is made for the size it has on screen: the rect times the scale of the node chain
  // (a room scaled into its parent, a figure at 0.7), so it lands 1:1 on the pixels.
  const Vec2 axis = GetNode()->WorldMatrix().AxisScale();
  const float sx = std::fabs(axis.x), sy = std::fabs(axis.y);
  const Vec2 drawn{r.width * sx, r.height * sy};
  if (drawn.x <= 0 || drawn.y <= 0) return false;  // scaled to nothing: nothing to draw
  // A nine-sliced picture is made at its native size times the chain's scale: its borders keep
  // their drawn size whatever the rect, and only the middle stretches.
  const float sliceScale = std::max(sx, sy);
  const int64_t frame = ctx.Frame();
  if (seen_.x >= 0 && !SameSize(seen_, drawn)) sizeChangedFrame_ = frame;
  seen_ = drawn;
  // A size that keeps changing (a tween of the rect or of a scale above) is drawn from stepped
  // sizes; once it has been still for half a second it gets art of its exact size again.
  const bool settled = frame - sizeChangedFrame_ >= 30;
  bool ask = !ctx.IsCurrent(tex_) || madeSliced_ != sliced;
  if (!ask && settled) {
    ask = !madeExact_ || !SameSize(madeFor_, drawn);
  } else if (!ask) {
    const float px = ctx.Scale();
    ask = sliced && tex_->slice[0] + tex_->slice[1] + tex_->slice[2] + tex_->slice[3] > 0
              ? !Serves(tex_->scale, sliceScale * px)
              : !Serves(static_cast<float>(tex_->width), drawn.x * px) ||
                    !Serves(static_cast<float>(tex_->height), drawn.y * px);
  }
  if (ask) {
    // Growing art is asked for with room to grow, so a pop from nothing costs a few pictures.
    const float room = settled ? 1.0f : 1.4f;
    tex_ = ctx.Sprite(sprite_, drawn.x * room, drawn.y * room, sliced, settled, sliceScale * room);
    madeFor_ = drawn;
    madeExact_ = settled;
    madeSliced_ = sliced;
  }
  return true;
}

void Image::DrawSliced(RenderContext& ctx, const Rect& r, Color tint) {
  const Affine2& m = GetNode()->WorldMatrix();
  const float* b = tex_->slice;
  if (b[0] + b[1] + b[2] + b[3] <= 0) {
    ctx.DrawTexture(tex_->texture, nullptr, m, r, tint);
    return;
  }
  // Borders in reference units, shrunk together when the rect is smaller than they are.
  const float px = tex_->scale > 0 ? tex_->scale : 1.0f;
  float L = b[0] / px, T = b[1] / px, R = b[2] / px, B = b[3] / px;
  const float kx = (L + R) > r.width ? r.width / (L + R) : 1.0f;
  const float ky = (T + B) > r.height ? r.height / (T + B) : 1.0f;
  L *= kx;
  R *= kx;
  T *= ky;
  B *= ky;
  const int tw = tex_->width, th = tex_->height;
  const int sx[4] = {0, static_cast<int>(b[0]), tw - static_cast<int>(b[2]), tw};
  const int sy[4] = {0, static_cast<int>(b[1]), th - static_cast<int>(b[3]), th};  // texture rows, top down
  const float lx[4] = {r.x, r.x + L, r.x + r.width - R, r.x + r.width};
  const float ly[4] = {r.y + r.height, r.y + r.height - T, r.y + B, r.y};  // local, top down
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const Rect dst{lx[col], ly[row + 1], lx[col + 1] - lx[col], ly[row] - ly[row + 1]};
      if (src.w <= 0 || src.h <= 0 || dst.width <= 0 || dst.height <= 0) continue;
      ctx.DrawTexture(tex_->texture, &src, m, dst, tint);
    }
}

void Image::DrawFilled(RenderContext& ctx, const Rect& r, Color tint) {
  if (fillAmount_ <= 0.0f) return;
  const Affine2& m = GetNode()->WorldMatrix();
  if (fillAmount_ >= 1.0f) {
    ctx.DrawTexture(tex_->texture, nullptr, m, r, tint);
    return;
  }
  const float f = fillAmount_;
  const int tw = tex_->width, th = tex_->height;
  if (fillMethod_ == FillMethod::Horizontal) {
    const bool fromRight = fillOrigin_ == 1;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * f)));
    const SDL_Rect src{fromRight ? tw - w : 0, 0, w, th};
    const float lw = r.width * f;
    ctx.DrawTexture(tex_->texture, &src, m, {fromRight ? r.x + r.width - lw : r.x, r.y, lw, r.height}, tint);
  } else if (fillMethod_ == FillMethod::Vertical) {
    const bool fromTop = fillOrigin_ == 1;
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * f)));
    const SDL_Rect src{0, fromTop ? 0 : th - h, tw, h};
    const float lh = r.height * f;
    ctx.DrawTexture(tex_->texture, &src, m, {r.x, fromTop ? r.y + r.height - lh : r.y, r.width, lh}, tint);
  } else {
    DrawRadial(ctx, r, tint);
  }
}

void Image::DrawRadial(RenderContext& ctx, const Rect& r, Color tint) {
  // A fan from the centre over the part of the rect the sweep covers; corners inside the
  // sweep become fan points so the straight edges stay straight.
  const Affine2& m = GetNode()->WorldMatrix();
  const Vec2 c = r.Center();
  const float hw = r.width / 2, hh = r.height / 2;
  static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  const float sweep = 360.0f * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);  // clockwise: decreasing angle
  auto boundary = [&](float degrees) {
    const float a = degrees * kPi / 180.0f;
    const float dx = std::cos(a), dy = std::sin(a);
    const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  std::vector<float> angles{start};
  const float cornerAngle = std::atan2(hh, hw) * 180.0f / kPi;
  const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};
  std::vector<float> inner;
  for (float k = -720.0f; k <= 720.0f; k += 360.0f)
    for (float cd : corners) {
      const float a = cd + k;
      if (sweep < 0 ? (a < start && a > start + sweep) : (a > start && a < start + sweep)) inner.push_back(a);
    }
  std::sort(inner.begin(), inner.end());
  if (sweep < 0) std::reverse(inner.begin(), inner.end());
  angles.insert(angles.end(), inner.begin(), inner.end());
  angles.push_back(start + sweep);

  const SDL_Color col = Bytes(tint);
  auto vertex = [&](Vec2 local) {
    const Vec2 w = m.Apply(local);
    SDL_Vertex v;
    v.position = {w.x, w.y};
    v.color = col;
    v.tex_coord = {(local.x - r.x) / r.width, 1.0f - (local.y - r.y) / r.height};
    return v;
  };
  std::vector<SDL_Vertex> verts;
  verts.reserve((angles.size() - 1) * 3);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    verts.push_back(vertex(c));
    verts.push_back(vertex(boundary(angles[i])));
    verts.push_back(vertex(boundary(angles[i + 1])));
  }
  ctx.DrawTriangles(tex_->texture, verts);
}

}  // namespace eng
