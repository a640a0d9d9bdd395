/*
 * Composes a recipe's layers, first to last, into a premultiplied floating-point bitmap. Shapes
 * are drawn pixel by pixel from a signed distance, while emoji, text and nested sprites first
 * become pictures of their own (a Source) that are then drawn in. Nested sprites recurse through
 * Compose with a growing depth, which ends at a fixed limit. Large surfaces are built in bands of
 * rows that share one list of Sources; positions and scales refer to the whole picture throughout,
 * so a band only decides which rows are written.
 */
#include "engine/render/SpriteRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/ShapeSdf.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
// Ends the recursion of a recipe that draws itself, directly or through others: a sprite layer met
// at depth 6 becomes a placeholder.
constexpr int kMaxNesting = 6;

// Colour channels are multiplied by the final alpha: red 255 with alpha 128 at opacity 0.5 gives a
// = 0.251 and r = 0.251.
Premul ToPremul(const Rgba& c, float opacity = 1.0f) {
  const float a = static_cast<float>(c.a) / 255.0f * opacity;
  return {static_cast<float>(c.r) / 255.0f * a, static_cast<float>(c.g) / 255.0f * a,
          static_cast<float>(c.b) / 255.0f * a, a};
}

// Scaling all four channels alike fades a premultiplied colour without changing its hue, which is
// how coverage is applied below.
Premul Times(const Premul& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

Premul Lerp(const Premul& a, const Premul& b, float t) {
  // Gradient positions can fall outside 0..1 (box corners in a radial one, edge pixels), and these
  // take the nearer end colour.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distance of a layer's shape in its own frame (centre origin, unrotated), in pixels.
class ShapeField {
 public:
  // Keeps a reference to the layer, which must outlive the field. Corner points are worked out
  // here once, since the call operator runs for every pixel in reach.
  ShapeField(const SpriteLayer& l, float sx, float sy) : l_(l), hx_(l.w * sx / 2), hy_(l.h * sy / 2) {
    s_ = std::min(sx, sy);
    if (l.kind == LayerKind::Star) pts_ = sdf::StarPoints(l.points, l.inner, hx_, hy_);
    if (l.kind == LayerKind::Triangle) pts_ = Triangle(l.direction, hx_, hy_);
    // Vertices are x, y pairs measured from the box's top left, moved here to a centre origin:
    // with w = 20 and sx = 2, hx is 20 and x = 5 becomes 5 * 2 - 20 = -10. A last number without a
    // partner is ignored.
    if (l.kind == LayerKind::Polygon)
      for (size_t i = 0; i + 1 < l.vertices.size(); i += 2)
        pts_.push_back({l.vertices[i] * sx - hx_, l.vertices[i + 1] * sy - hy_});
    if (l.kind == LayerKind::Bubble) SetUpBubble(sx, sy);
  }

  float operator()(float px, float py) const {
    switch (l_.kind) {
      case LayerKind::Rect: return sdf::Box(px, py, hx_, hy_, l_.radius * s_);
      case LayerKind::Bar: return sdf::Box(px, py, hx_, hy_, std::min(hx_, hy_));
      case LayerKind::Circle: return sdf::Ellipse(px, py, hx_, hy_);
      case LayerKind::Ring: {
        // The band lies inside the ellipse's edge and is at least a pixel thick. With t = 4, an
        // ellipse distance of 0 or -4 gives 0 (the two rims) and -2 gives -2 (the middle).
        const float t = std::max(l_.thickness * s_, 1.0f);
        float d = std::fabs(sdf::Ellipse(px, py, hx_, hy_) + t / 2) - t / 2;
        // The larger of two distances is negative only where both are, so this keeps the part of
        // the ring within the wedge.
        if (l_.sweep < 360.0f) d = std::max(d, sdf::Wedge(px, py, l_.start, l_.sweep, std::min(hx_, hy_) - t / 2));
        return d;
      }
      case LayerKind::Star:
      case LayerKind::Triangle:
      case LayerKind::Polygon: return sdf::Polygon(px, py, pts_);
      case LayerKind::Bubble:
        // The smaller distance joins body and tail into one shape, so outline and shadow run round
        // both without a seam.
        return std::min(sdf::Box(px - bodyCx_, py - bodyCy_, bodyHx_, bodyHy_, l_.radius * s_),
                        sdf::Polygon(px, py, pts_));
      default: return 1e9f;
    }
  }

 private:
  // Rows grow downwards, so -hy is the top. Any direction other than the three named points up.
  static std::vector<sdf::Point> Triangle(const std::string& dir, float hx, float hy) {
    if (dir == "down") return {{-hx, -hy}, {hx, -hy}, {0, hy}};
    if (dir == "left") return {{hx, -hy}, {hx, hy}, {-hx, 0}};
    if (dir == "right") return {{-hx, -hy}, {-hx, hy}, {hx, 0}};
    return {{-hx, hy}, {hx, hy}, {0, -hy}};
  }

  // The body fills the box but the tail's side; the tail is a triangle reaching the box edge.
  void SetUpBubble(float sx, float sy) {
    // At most half the box's shorter side, so the body keeps at least half of the box along the
    // tail's direction.
    const float tail = std::clamp(l_.tailSize * s_, 0.0f, std::min(hx_, hy_));
    const bool vertical = l_.direction == "down" || l_.direction == "up";
    const float half = (vertical ? hx_ : hy_) * 0.18f + tail * 0.35f;  // half the tail's base
    // Shortening the half extent by tail / 2 and moving the centre by tail / 2 keeps the far side
    // on the box edge. For "down" with hy = 50 and tail = 20, the body spans -50 to 30 and the tip
    // sits at 50.
    bodyHx_ = vertical ? hx_ : hx_ - tail / 2;
    bodyHy_ = vertical ? hy_ - tail / 2 : hy_;
    const float overlap = std::min(l_.radius * s_, 4.0f * s_) + 1.0f;  // roots the tail inside the body
    if (l_.direction == "down") {
      bodyCy_ = -tail / 2;
      // tailAt runs along the side from 0 to 1: 0 puts the tip at -hx, 0.5 at the centre and 1 at
      // hx.
      const float x = -hx_ + l_.tailAt * 2 * hx_, base = hy_ - tail - overlap;
      pts_ = {{x - half, base}, {x + half, base}, {x, hy_}};
    } else if (l_.direction == "up") {
      bodyCy_ = tail / 2;
      const float x = -hx_ + l_.tailAt * 2 * hx_, base = -hy_ + tail + overlap;
      pts_ = {{x - half, base}, {x, -hy_}, {x + half, base}};
    } else if (l_.direction == "left") {
      bodyCx_ = tail / 2;
      const float y = -hy_ + l_.tailAt * 2 * hy_, base = -hx_ + tail + overlap;
      pts_ = {{base, y - half}, {base, y + half}, {-hx_, y}};
    } else {
      // Also taken for any direction string not matched above, which then acts as "right".
      bodyCx_ = -tail / 2;
      const float y = -hy_ + l_.tailAt * 2 * hy_, base = hx_ - tail - overlap;
      pts_ = {{base, y - half}, {hx_, y}, {base, y + half}};
    }
    (void)sx;
    (void)sy;
  }

  const SpriteLayer& l_;
  float hx_, hy_, s_ = 1;
  std::vector<sdf::Point> pts_;
  float bodyCx_ = 0, bodyCy_ = 0, bodyHx_ = 0, bodyHy_ = 0;
};

}  // namespace

Bitmap SpriteRasterizer::Rasterize(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight) const {
  return Compose(recipe, pixelWidth, pixelHeight, 0);
}

SDL_Surface* SpriteRasterizer::RasterizeSurface(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight) const {
  const int width = std::max(pixelWidth, 1), height = std::max(pixelHeight, 1);
  // The product is taken in 64 bits so large sizes cannot overflow. Exactly 512 x 512 already goes
  // by bands; 540 x 960 takes 15 of them.
  if (static_cast<int64_t>(width) * height < kBandFrom) return Rasterize(recipe, width, height).ToSurface();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  // Shared by all bands, so a glyph or nested sprite that crosses several is made once. It holds
  // pointers to layers, so the recipes must stay in place until the last band is done.
  std::vector<Source> sources;
  for (int row = 0; row < height; row += kBandRows) {
    Bitmap band(width, std::min(kBandRows, height - row), row);
    ComposeInto(band, recipe, width, height, 0, &sources);
    band.WriteRows(surface);
  }
#ifdef __GLIBC__
  // The bands and the layers' pictures were under glibc's mmap threshold: what they leave
  // free in the heap (or in the worker thread's own arena) goes back to the system now, not
  // at some later free.
  sources.clear();
  malloc_trim(0);
#endif
  return surface;
}

Fonts& SpriteRasterizer::GlyphFonts() const { return fonts_ ? *fonts_ : Fonts::Inst(); }

Bitmap SpriteRasterizer::Compose(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight, int depth) const {
  Bitmap out(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
  ComposeInto(out, recipe, out.Width(), out.Height(), depth, nullptr);
  return out;
}

// `width` and `height` are those of the whole picture even when `out` is a band, as the scales
// derive from them.
void SpriteRasterizer::ComposeInto(Bitmap& out, const SpriteRecipe& recipe, int width, int height, int depth,
                                   std::vector<Source>* sources) const {
  const float sx = static_cast<float>(width) / recipe.width;
  const float sy = static_cast<float>(height) / recipe.height;
  // A first layer that is another sprite covering the whole picture, upright, unmirrored and
  // opaque, is that sprite's own picture: drawn over nothing, its pixels would be copied as they
  // are (a pixel nothing touched is all zeros). It is composed in place, so a room sprite that
  // wraps another needs one picture of its size, not two.
  size_t first = 0;
  if (!recipe.layers.empty() && depth < kMaxNesting) {
    const SpriteLayer& l = recipe.layers.front();
    const SpriteRecipe* inner = l.kind == LayerKind::Sprite ? recipes_.Find(l.glyph) : nullptr;
    // Uses the same rounding as MakeNested, so the shortcut is taken only when that would give a
    // picture of exactly this size at the origin.
    if (inner && l.opacity == 1.0f && l.rotation == 0.0f && !l.flipX && std::lround(l.x * sx) == 0 &&
        std::lround(l.y * sy) == 0 && std::max(1, static_cast<int>(std::lround(l.w * sx))) == width &&
        std::max(1, static_cast<int>(std::lround(l.h * sy))) == height) {
      ComposeInto(out, *inner, width, height, depth + 1, sources);
      first = 1;
    }
  }
  for (size_t i = first; i < recipe.layers.size(); ++i) {
    const SpriteLayer& layer = recipe.layers[i];
    if (layer.kind != LayerKind::Emoji && layer.kind != LayerKind::Text && layer.kind != LayerKind::Sprite) {
      DrawShape(out, layer, sx, sy);
      continue;
    }
    // Glyphs and nested sprites are pictures of their own, drawn into this one.
    Source local;
    // The key includes scale and depth as well as the layer, because one recipe may be nested at
    // several sizes, and near the depth limit the same layer turns into a placeholder.
    Source* src = nullptr;
    if (sources)
      for (Source& s : *sources)
        if (s.layer == &layer && s.sx == sx && s.sy == sy && s.depth == depth) src = &s;
    if (!src) {
      // Adding to the list may move its elements, yet `src` stays valid while in use: MakeNested
      // composes with a null list, so nothing else is added until the next layer. A glyph that
      // could not be made stays listed with empty pixels, so later bands do not try again.
      src = sources ? &sources->emplace_back() : &local;
      *src = Source{&layer, sx, sy, depth, {}, 0, 0};
      if (layer.kind == LayerKind::Sprite)
        MakeNested(*src);
      else
        MakeGlyph(*src);
    }
    out.Draw(src->pixels, src->x, src->y, layer.opacity, layer.rotation, layer.flipX);
  }
}

// Walks the pixels within the shape's reach and asks the distance field twice at most: at the
// shifted position for the shadow, then at the pixel itself for outline and fill. Opacity is
// folded into the colours beforehand, so the loop only scales by coverage.
void SpriteRasterizer::DrawShape(Bitmap& out, const SpriteLayer& l, float sx, float sy) const {
  const ShapeField field(l, sx, sy);
  const float s = std::min(sx, sy);
  const float cx = (l.x + l.w / 2) * sx, cy = (l.y + l.h / 2) * sy;
  const float hx = l.w * sx / 2, hy = l.h * sy / 2;
  const float ow = l.outline ? std::max(l.outlineWidth * s, 0.0f) : 0.0f;
  const float rad = l.rotation * kPi / 180.0f;
  const float cr = std::cos(rad), sr = std::sin(rad);

  const Premul fill = l.fill ? ToPremul(*l.fill, l.opacity) : Premul{};
  const Premul from = l.gradient ? ToPremul(l.gradient->from, l.opacity) : Premul{};
  const Premul to = l.gradient ? ToPremul(l.gradient->to, l.opacity) : Premul{};
  const Premul outline = l.outline ? ToPremul(*l.outline, l.opacity) : Premul{};
  const bool filled = l.fill || l.gradient;
  Premul shadow;
  float sdx = 0, sdy = 0, blur = 1;
  if (l.shadow) {
    shadow = ToPremul(l.shadow->color, l.opacity);
    sdx = l.shadow->dx * sx;
    sdy = l.shadow->dy * sy;
    // At least one pixel, which keeps the division by blur below defined and gives a hard shadow a
    // smooth edge.
    blur = std::max(l.shadow->blur * s, 1.0f);
  }

  // Pixels beyond reach get no ink. A shape turned any way stays within the circle round its box;
  // an upright one whose distance is exact stays within its box (ellipses and bubble tails
  // aside: their distance is an estimate, or the tail may leave the box).
  const float margin = std::fabs(sdx) + std::fabs(sdy) + blur + 2;
  float reachX = sdf::Hypot(hx, hy) + margin, reachY = reachX;
  const bool exactCircle =
      (l.kind == LayerKind::Circle || l.kind == LayerKind::Ring) && std::fabs(hx - hy) < 0.01f;
  const bool boxed = l.kind == LayerKind::Rect || l.kind == LayerKind::Bar || l.kind == LayerKind::Star ||
                     l.kind == LayerKind::Triangle || exactCircle;
  if (l.rotation == 0.0f && boxed) {
    reachX = std::min(reachX, hx + margin);
    reachY = std::min(reachY, hy + margin);
  }
  // Clipped to the columns and rows that `out` holds; rows count from the top of the whole
  // picture, so a band from row 64 starts at py = 64 or later.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - reachX)));
  const int x1 = std::min(out.Width() - 1, static_cast<int>(std::ceil(cx + reachX)));
  const int y0 = std::max(out.FirstRow(), static_cast<int>(std::floor(cy - reachY)));
  const int y1 = std::min(out.FirstRow() + out.Height() - 1, static_cast<int>(std::ceil(cy + reachY)));
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      // Distances are measured from the pixel's centre, hence the half.
      const float wx = static_cast<float>(px) + 0.5f - cx, wy = static_cast<float>(py) + 0.5f - cy;
      // Into the layer's unrotated frame.
      const float lx = cr * wx + sr * wy, ly = -sr * wx + cr * wy;
      if (l.shadow) {
        // The offset is taken off before the rotation is undone, so a turned layer still casts its
        // shadow in the direction dx, dy give on the picture.
        const float ux = wx - sdx, uy = wy - sdy;
        const float d = field(cr * ux + sr * uy, -sr * ux + cr * uy);
        // Half strength on the shape's edge, fading over `blur` pixels: with blur = 4, d = -2
        // gives 1, d = 0 gives 0.5 and d = 2 gives 0.
        const float cov = std::clamp(0.5f - d / blur, 0.0f, 1.0f);
        if (cov > 0) out.Blend(px, py, Times(shadow, cov));
      }
      const float d = field(lx, ly);
      // Must follow the shadow, which may show at pixels the shape itself does not reach.
      if (d > 0.5f) continue;
      // The outline is the band between d = -ow and d = 0 and the fill is what lies inside
      // it; both parts share one pixel at their seam, so they are summed by area and blended
      // once. A see-through fill shows what is beneath it, never the outline.
      const float inner = sdf::Coverage(d + ow);
      Premul c{};
      if (ow > 0) c = Times(outline, std::max(0.0f, sdf::Coverage(d) - inner));
      if (filled) {
        // A gradient takes the place of the plain fill when a layer has both.
        Premul f = fill;
        if (l.gradient) {
          float t = 0;
          // Measured in the layer's own frame, so the gradient turns with it. Down runs from 0 at
          // -hy to 1 at hy; Radial is 0 at the centre and 1 on the ellipse touching the box, so a
          // corner's 1.41 is clamped to `to`.
          switch (l.gradient->direction) {
            case SpriteGradient::Direction::Down: t = (ly + hy) / (2 * hy); break;
            case SpriteGradient::Direction::Right: t = (lx + hx) / (2 * hx); break;
            case SpriteGradient::Direction::Radial: t = sdf::Hypot(lx / hx, ly / hy); break;
          }
          f = Lerp(from, to, t);
        }
        const Premul fc = Times(f, inner);
        c = {c.r + fc.r, c.g + fc.g, c.b + fc.b, c.a + fc.a};
      }
      if (c.a > 0) out.Blend(px, py, c);
    }
}

// Renders the text or emoji, recolours it if asked, scales it and centres it in the layer's box.
// On failure it returns early and leaves src.pixels empty.
void SpriteRasterizer::MakeGlyph(Source& src) const {
  const SpriteLayer& l = *src.layer;
  const float sx = src.sx, sy = src.sy;
  const float s = std::min(sx, sy);
  const float bw = l.w * sx, bh = l.h * sy;
  SDL_Surface* surface = nullptr;
  if (l.kind == LayerKind::Emoji) {
    if (TTF_Font* f = GlyphFonts().Emoji()) {
      surface = TTF_RenderUTF8_Blended(f, l.glyph.c_str(), SDL_Color{255, 255, 255, 255});
      GlyphFonts().ForgetEmojiGlyphs();
    }
  } else {
    // Without a font size the text takes 80% of the box's height: h = 20 at sy = 2 is a 40 pixel
    // box and a size of 32.
    const int size = static_cast<int>(std::lround((l.fontSize > 0 ? l.fontSize * s : bh * 0.8f)));
    const Rgba c = l.fill.value_or(Rgba{0x3b, 0x2a, 0x22, 0xff});
    if (TTF_Font* f = GlyphFonts().Text(size, l.bold)) surface = TTF_RenderUTF8_Blended(f, l.glyph.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  }
  if (!surface) return;
  Bitmap glyph = Bitmap::FromSurface(surface);
  SDL_FreeSurface(surface);
  if (glyph.Empty()) return;
  if (l.gray || l.tint) {
    const Premul tint = l.tint ? ToPremul(*l.tint) : Premul{};
    for (int y = 0; y < glyph.Height(); ++y)
      for (int x = 0; x < glyph.Width(); ++x) {
        Premul& p = glyph.At(x, y);
        if (l.tint) {
          // Only the glyph's alpha survives, as a mask for the tint colour; a tint wins over
          // `gray`.
          p = Times(tint, p.a);
        } else {
          // The weights add up to 1, so the grey value of a premultiplied pixel never exceeds its
          // alpha if no channel did.
          const float lum = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
          p.r = p.g = p.b = lum;
        }
      }
  }
  // Emoji are fitted into the box; text keeps its size unless it would overflow.
  float k = std::min(bw / static_cast<float>(glyph.Width()), bh / static_cast<float>(glyph.Height()));
  // One factor serves both axes, keeping proportions: a 100 x 100 emoji in a 40 x 20 box gets k =
  // 0.2, becomes 20 x 20 and sits 10 pixels in from the left.
  if (l.kind == LayerKind::Text) k = std::min(k, 1.0f);
  const int gw = std::max(1, static_cast<int>(std::lround(static_cast<float>(glyph.Width()) * k)));
  const int gh = std::max(1, static_cast<int>(std::lround(static_cast<float>(glyph.Height()) * k)));
  // At scale 1 the picture is moved over as it is, which spares text a needless resampling.
  src.pixels = k == 1.0f ? std::move(glyph) : glyph.Resampled(gw, gh);
  src.x = static_cast<int>(std::lround(l.x * sx + (bw - static_cast<float>(gw)) / 2));
  src.y = static_cast<int>(std::lround(l.y * sy + (bh - static_cast<float>(gh)) / 2));
}

// Composes the inner recipe directly at its final size, so its shapes stay sharp. Unlike a glyph
// it fills the box on both axes, stretching if the proportions differ.
void SpriteRasterizer::MakeNested(Source& src) const {
  const SpriteLayer& l = *src.layer;
  const SpriteRecipe* inner = recipes_.Find(l.glyph);
  const int w = std::max(1, static_cast<int>(std::lround(l.w * src.sx)));
  const int h = std::max(1, static_cast<int>(std::lround(l.h * src.sy)));
  if (!inner || src.depth >= kMaxNesting) {
    src.pixels = Placeholder(w, h);  // the catalogue check reports the name
  } else {
    src.pixels = Compose(*inner, w, h, src.depth + 1);
  }
  src.x = static_cast<int>(std::lround(l.x * src.sx));
  src.y = static_cast<int>(std::lround(l.y * src.sy));
}

Bitmap SpriteRasterizer::LoadPng(const std::string& path, int pixelWidth, int pixelHeight) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    Log::Error("sprite override " + path + " cannot be read: " + IMG_GetError());
    return {};
  }
  Bitmap b = Bitmap::FromSurface(s);
  SDL_FreeSurface(s);
  // Width and height are set independently, so a PNG of other proportions is stretched to fit.
  return b.Resampled(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
}

Bitmap SpriteRasterizer::Placeholder(int pixelWidth, int pixelHeight) {
  Bitmap b(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
  const Premul magenta{1, 0, 1, 1}, dark{0.2f, 0, 0.2f, 1};
  const float w = static_cast<float>(b.Width()), h = static_cast<float>(b.Height());
  // Six hundredths of the shorter side, but never under 1.5 pixels so the cross survives at tiny
  // sizes: 3.84 for a 64 x 64 picture.
  const float line = std::max(1.5f, std::min(w, h) * 0.06f);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const float fx = (static_cast<float>(x) + 0.5f) / w, fy = (static_cast<float>(y) + 0.5f) / h;
      // Positions are fractions of each side, so the two lines run corner to corner in any
      // rectangle. At 64 x 64 a pixel is dark when fx and fy differ by less than 0.06, or their
      // sum is that close to 1.
      const float d1 = std::fabs(fx - fy) * std::min(w, h), d2 = std::fabs(fx + fy - 1) * std::min(w, h);
      b.At(x, y) = std::min(d1, d2) < line ? dark : magenta;
    }
  return b;
}

}  // namespace eng
