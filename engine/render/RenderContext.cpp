/*
 * Turns drawing calls in canvas coordinates into recorded pixel operations, then redraws the parts
 * of the window that changed. Between BeginFrame and EndFrame, texts and sprites come from texture
 * caches, while DrawTexture, FillRect and DrawTriangles append to now_ and leave the screen alone.
 * EndFrame compares now_ with last_ and replays the operations touching the damaged areas, or all
 * of them when the previous frame cannot be built upon. The display's release callback empties the
 * caches and nulls renderer_, after which the drawing methods do nothing.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/display/Display.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteDiskCache.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/SpriteWorker.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
// Unused textures nobody holds are freed after about two seconds at 60 frames per second.
constexpr int64_t kSweepEvery = 60;
constexpr int64_t kIdleFrames = 120;
constexpr size_t kTrimAfterBytes = 1024 * 1024;
// Fonts not asked for in five sweeps (five seconds) are closed; each held about this much.
constexpr int kFontIdleSweeps = 5;
constexpr size_t kFontBytes = 400 * 1024;

// A failed query counts as having alpha, so the texture is blended as usual.
bool WithoutAlpha(SDL_Texture* texture) {
  Uint32 format = 0;
  return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 && !SDL_ISPIXELFORMAT_ALPHA(format);
}

uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// The bar keeps neighbouring numbers apart in a key. Three decimals make 1.25 into "|1.250", so
// values that differ by less than that share a picture.
void AppendNumber(std::string& key, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "|%.3f", static_cast<double>(v));
  key += buf;
}

}  // namespace

// The caches are built from renderer_ and id_, so the class has to declare those two ahead of
// them: members are initialised in the order of declaration, not of this list.
RenderContext::RenderContext(Display& display)
    : display_(&display),
      renderer_(display.Renderer()),
      id_(NextId()),
      view_(display.View()),
      generation_(display.ScaleGeneration()),
      texts_(renderer_, id_),
      sprites_(renderer_, id_),
      stretch_(renderer_),
      opaque_(renderer_),
      rotated_(renderer_),
      tinted_(renderer_) {
  releaseId_ = display.AddReleaseCallback([this] {
    // Frees the textures while their renderer still exists, then stops drawing.
    worker_.reset();
    texts_.Clear();
    sprites_.Clear();
    texts_.Abandon();
    sprites_.Abandon();
    stretch_.Clear(true);
    opaque_.Clear(true);
    rotated_.Clear(true);
    tinted_.Clear(true);
    // Both records hold raw pointers to textures that are now gone. They are emptied, and
    // lastKept_ is dropped so that no later frame is compared with them.
    now_.Start(0, 0);
    last_.Start(0, 0);
    lastKept_ = false;
    if (display_) display_->LetGoOfFrame(this);
    renderer_ = nullptr;
    display_ = nullptr;
  });
}

RenderContext::~RenderContext() {
  // display_ is null once the release callback has run. Otherwise the callback, which captures
  // this object, must be removed before the object goes.
  if (display_) {
    display_->LetGoOfFrame(this);
    display_->RemoveReleaseCallback(releaseId_);
  }
  worker_.reset();
  texts_.Clear();
  sprites_.Clear();
}

void RenderContext::BeginFrame() {
  ++stats_.frames;
  stats_.drawCalls = 0;
  clips_.clear();
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
  if (!display_) return;
  view_ = display_->View();
  now_.Start(view_.PixelWidth(), view_.PixelHeight());
  if (display_->ScaleGeneration() != generation_) {
    // Art is rasterised for one scale; a new scale renews it as widgets ask again.
    generation_ = display_->ScaleGeneration();
    // Jobs for the old scale are no longer wanted. A result that still arrives carries the old
    // generation and is turned away in TakeWorkersPictures.
    if (worker_) worker_->Cancel();
    texts_.Clear();
    sprites_.Clear();
    stretch_.Clear();
    opaque_.Clear();  // what was found was about the textures just freed
    rotated_.Clear();
    tinted_.Clear();
  }
  // After the scale check, so that old pictures are recognised, and before widgets ask for
  // sprites, so that finished ones are ready in this frame.
  TakeWorkersPictures();
  // Sweeping happens before anything is recorded: now_ keeps raw texture pointers until EndFrame
  // replays them, and a sweep in between could free one of those.
  if (stats_.frames % kSweepEvery == 0) {
    size_t freed = texts_.Sweep(stats_.frames, kIdleFrames) + sprites_.Sweep(stats_.frames, kIdleFrames);
    // Counted as an estimate of the memory given up: three closed fonts make 1228800 bytes, enough
    // for the trim below by themselves, while two make 819200.
    freed += static_cast<size_t>(Fonts::Inst().Sweep(kFontIdleSweeps)) * kFontBytes;
    stretch_.Sweep(stats_.frames, kIdleFrames);
    rotated_.Sweep(stats_.frames, kIdleFrames);
    tinted_.Sweep(stats_.frames, kIdleFrames);
#ifdef __GLIBC__
    // Pictures of a megabyte or more (a screen left behind, the launch window's) and closed
    // fonts leave holes in the heap that glibc keeps resident: they go back to the system.
    if (freed >= kTrimAfterBytes) malloc_trim(0);
#else
    (void)freed;
#endif
  }
}

TextureRef RenderContext::Text(std::string_view text, const TextStyle& style, float rectW, float rectH) {
  if (text.empty()) return nullptr;
  const bool colorTags = style.richText && text.find("<color") != std::string_view::npos;
  // The key has to name whatever changes the layout or the pixels. An option left out of it would
  // bring back a picture made for another style.
  std::string key(text);
  key += '\x1f';
  key += std::to_string(style.fontSize);
  key += style.bold ? 'B' : '-';
  key += style.italic ? 'I' : '-';
  key += static_cast<char>('a' + static_cast<int>(style.alignment));
  key += style.wrap ? 'W' : '-';
  key += style.truncate ? 'T' : '-';
  key += style.richText ? 'R' : '-';
  key += style.bestFit ? 'F' : '-';
  AppendNumber(key, Scale());
  AppendNumber(key, style.lineSpacing);
  // A grown text size fits the text to its box, so the box is part of the layout then.
  const float textScale = TextLayout::TextScale();
  if (textScale != 1.0f) AppendNumber(key, textScale);
  // The box counts only where it can alter the layout, so a plain unwrapped label keeps its
  // texture while its box is resized.
  if (style.wrap || style.bestFit || textScale != 1.0f) AppendNumber(key, rectW);
  if (style.truncate || style.bestFit || textScale != 1.0f) AppendNumber(key, rectH);
  if (style.bestFit) key += "|" + std::to_string(style.minSize);
  // With colour tags the base colour is baked into the picture. Without them it stays out of the
  // key, and one tintable picture serves differently coloured labels.
  if (colorTags) key += "|c" + std::to_string(Rgba{style.color}.Packed());
  if (style.outlineWidth > 0) {
    AppendNumber(key, style.outlineWidth);
    key += "|o" + std::to_string(style.outlineColor.Packed());
  }
  if (TextureRef hit = texts_.Find(key, stats_.frames)) return hit;

  const TextLines lines = TextLayout::Layout(text, style, Scale(), rectW, rectH);
  // The outline in whole pixels, at least one: width 1.5 at scale 1.5 is 2.25 and gives 2, while
  // width 0.3 at scale 1 rounds to 0 and is raised to 1.
  const int pad = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * Scale()))) : 0;
  SDL_Surface* surface = TextRasterizer::Render(lines, style, !colorTags, pad);
  ++stats_.textRasterizations;
  TextureRef entry = texts_.Insert(key, surface, stats_.frames);
  // The surface still belongs to this method after Insert, so it is freed here.
  if (surface) SDL_FreeSurface(surface);
  entry->generation = generation_;
  entry->scale = Scale();
  entry->pad = pad;
  entry->tintable = !colorTags;
  entry->lineCount = lines.lineCount;
  return entry;
}

// A white picture multiplied by a tint is the tint, so this one serves for any flat colour. Its
// key has no "|WxH" ending, so it cannot meet a sprite's key in the shared cache.
TextureRef RenderContext::Solid() {
  static const std::string kKey = "\x01solid";
  if (TextureRef hit = sprites_.Find(kKey, stats_.frames)) return hit;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0xffffffffu);
  TextureRef entry = sprites_.Insert(kKey, s, stats_.frames);
  if (s) SDL_FreeSurface(s);
  entry->generation = generation_;
  return entry;
}

const RenderContext::SpriteInfo& RenderContext::Info(std::string_view name) {
  auto it = spriteInfo_.find(std::string(name));
  if (it != spriteInfo_.end()) return it->second;
  SpriteCatalog& catalog = SpriteCatalog::Inst();
  SpriteInfo info;
  info.overridePng = catalog.OverridePath(name);
  // A recipe's size wins even when an override PNG exists, so replacing the art does not change
  // the proportions the sprite is made in. The PNG's own size counts only without a recipe.
  if (const SpriteRecipe* r = catalog.Find(name)) {
    info.recipe = true;
    info.width = r->width;
    info.height = r->height;
  } else if (!info.overridePng.empty()) {
    catalog.NativeSize(name, info.width, info.height);
  }
  return spriteInfo_.emplace(std::string(name), std::move(info)).first->second;
}

// Rounds a ratio up to a ladder of steps 10 percent apart, so a sprite that grows smoothly needs a
// few textures instead of one per frame. A ratio of 1.0 gives about 1.044; the ladder begins at
// 0.25 and ends at about 4.36, which larger ratios get too.
float RenderContext::RasterStep(float ratio) {
  float step = 0.25f;
  while (step < ratio && step < 4.0f) step *= 1.1f;
  return step;
}

TextureRef RenderContext::Sprite(std::string_view name, float drawnW, float drawnH, bool sliced, bool exact,
                                 float sliceScale) {
  const SpriteInfo& info = Info(name);
  SpriteCatalog& catalog = SpriteCatalog::Inst();
  const SpriteRecipe* recipe = info.recipe ? catalog.Find(name) : nullptr;
  const bool hasSlices = recipe && recipe->Sliced();
  float kx = 1.0f, ky = 1.0f;
  // A sliced sprite ignores the drawn size and is made at its recipe's size times sliceScale, or
  // at that size when sliceScale is not positive.
  if (sliced && hasSlices) {
    if (sliceScale > 0) kx = ky = exact ? sliceScale : RasterStep(sliceScale);
  } else if (drawnW > 0 && drawnH > 0) {
    if (exact) {
      kx = drawnW / info.width;
      ky = drawnH / info.height;
    } else {
      // The larger ratio decides, so neither side is made smaller than drawn, up to the top step.
      // A 200 x 100 sprite drawn 100 x 80 has ratios 0.5 and 0.8, takes the step 0.863 and becomes
      // 173 x 86 at scale 1.
      kx = ky = RasterStep(std::max(drawnW / info.width, drawnH / info.height));
    }
  }
  const int w = std::max(1, static_cast<int>(std::lround(info.width * kx * Scale())));
  const int h = std::max(1, static_cast<int>(std::lround(info.height * ky * Scale())));
  const float k = std::max(kx, ky);
  std::string key(name);
  key += '|' + std::to_string(w) + 'x' + std::to_string(h);
  if (TextureRef hit = sprites_.Find(key, stats_.frames)) {
    // A picture needed now cannot wait for the worker. A request made ahead may get the unfinished
    // entry.
    if (hit->inMaking && !ahead_) FinishNow(key, hit);
    return hit;
  }

  if (ahead_ && recipe && info.overridePng.empty() && renderer_) {
    SpriteRecipeSet recipes;
    catalog.Gather(name, recipes);
    ++stats_.spriteRasterizations;
    // The empty entry is stored before the job is submitted, so a second request finds it by key
    // and submits nothing. Its size must be set here because FinishNow makes the picture from it.
    TextureRef entry = sprites_.Insert(key, nullptr, stats_.frames);
    entry->inMaking = true;
    entry->width = w;  // what it will be
    entry->height = h;
    entry->generation = generation_;
    entry->scale = Scale() * k;
    if (hasSlices) {
      // Slice borders are converted from recipe units to texture pixels: a recipe 48 wide made 96
      // wide has the factor 2, and a border of 12 becomes 24. The width alone gives the factor for
      // all four.
      const float px = static_cast<float>(w) / recipe->width;
      for (int i = 0; i < 4; ++i) entry->slice[i] = recipe->slice[i] * px;
    }
    if (!worker_) worker_ = std::make_unique<SpriteWorker>();
    worker_->Submit(key, generation_, std::move(recipes), std::string(name), w, h);
    return entry;
  }

  SDL_Surface* surface = nullptr;
  bool made = false, placeholder = false;
  // The sources are tried in order: override PNG, art kept on disk, recipe, placeholder. A PNG
  // that cannot be loaded falls through to the next one.
  if (!info.overridePng.empty()) {
    const Bitmap png = SpriteRasterizer::LoadPng(info.overridePng, w, h);
    if (!png.Empty()) {
      surface = png.ToSurface();
      made = true;
    }
  }
  bool fromDisk = false;
  // The assignment inside the condition sets both flags by whether the cache gave a surface.
  // Without one, the recipe is rasterised below and stored for the next time.
  if (!made && recipe && artCache_) made = fromDisk = (surface = artCache_->Load(name, w, h)) != nullptr;
  if (!made && recipe) {
    surface = SpriteRasterizer(catalog).RasterizeSurface(*recipe, w, h);
    made = true;
    if (artCache_) artCache_->Store(name, w, h, surface);
  }
  if (!made) {
    placeholder = true;
    if (catalog.FirstReportOfMissing(name))
      Log::Warning("sprite \"" + std::string(name) + "\" is not in the catalogue (assets/sprites) and has no override PNG");
    surface = SpriteRasterizer::Placeholder(w, h).ToSurface();
  }
  ++(fromDisk ? stats_.spritesFromDisk : stats_.spriteRasterizations);
  TextureRef entry = sprites_.Insert(key, surface, stats_.frames);
  if (surface) SDL_FreeSurface(surface);
  entry->generation = generation_;
  entry->scale = Scale() * k;
  entry->placeholder = placeholder;
  if (hasSlices) {
    const float px = static_cast<float>(w) / recipe->width;
    for (int i = 0; i < 4; ++i) entry->slice[i] = recipe->slice[i] * px;
  }
  return entry;
}

void RenderContext::TakeWorkersPictures() {
  if (!worker_) return;
  for (SpriteWorker::Result& r : worker_->TakeFinished()) {
    // By now the entry may have been swept, filled by FinishNow or made obsolete by a new scale.
    // In those cases the surface is just freed.
    TextureRef entry = r.generation == generation_ ? sprites_.Find(r.key, stats_.frames) : nullptr;
    if (entry && entry->inMaking) {
      sprites_.Fill(entry, r.surface);
      entry->inMaking = false;
    }
    if (r.surface) SDL_FreeSurface(r.surface);
  }
}

void RenderContext::FinishNow(const std::string& key, const TextureRef& entry) {
  SDL_Surface* surface = worker_ ? worker_->Claim(key) : nullptr;
  if (!surface) {  // the job is gone (dropped with an old scale): made here
    // Sprite ends its keys with "|WxH", so "tree|64x32" gives "tree". Searching from the end keeps
    // a bar inside the name intact.
    const std::string name = key.substr(0, key.rfind('|'));
    SpriteCatalog& catalog = SpriteCatalog::Inst();
    if (const SpriteRecipe* recipe = catalog.Find(name))
      surface = SpriteRasterizer(catalog).RasterizeSurface(*recipe, entry->width, entry->height);
  }
  sprites_.Fill(entry, surface);
  // Cleared even when no surface came of it, so a failed sprite is not made again at each request.
  entry->inMaking = false;
  if (surface) SDL_FreeSurface(surface);
}

size_t RenderContext::SpritesInMaking() const { return worker_ ? worker_->Outstanding() : 0; }

int64_t RenderContext::SpritesMadeByWorker() const { return worker_ ? worker_->MadeByThread() : 0; }

// Tests the square around a centre, in pixels, against the innermost clip, which PushClip has
// already cut to the outer ones. A square that just touches an edge counts as visible.
bool RenderContext::Culled(float cx, float cy, float radius) const {
  float x0 = 0, y0 = 0, x1 = static_cast<float>(view_.PixelWidth()), y1 = static_cast<float>(view_.PixelHeight());
  if (!clips_.empty()) {
    x0 = clips_.back().x0;
    y0 = clips_.back().y0;
    x1 = clips_.back().x1;
    y1 = clips_.back().y1;
  }
  return cx + radius < x0 || cx - radius > x1 || cy + radius < y0 || cy - radius > y1;
}

void RenderContext::DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const Affine2& m, const Rect& local,
                                Color tint) {
  if (!texture || !renderer_ || tint.a <= 0.0f) return;
  // The lengths of the transformed x and y axes are the scales, whatever the rotation.
  const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  float w = local.width * sx * Scale(), h = local.height * sy * Scale();
  if (w <= 0.0f || h <= 0.0f) return;
  const Vec2 centre = m.Apply(local.Center());
  const float cx = PixelX(centre.x), cy = PixelY(centre.y);
  // Half of width plus height is never less than half the diagonal, so the test holds at any
  // angle: 30 x 40 gives 35 against the 25 needed.
  if (Culled(cx, cy, (w + h) * 0.5f)) return;
  // A negative determinant means one axis is flipped. The flip is recorded as a horizontal one,
  // which leaves the y axis alone, so the angle is then read from that axis.
  const bool mirrored = m.a * m.d - m.b * m.c < 0.0f;
  // Counter-clockwise in the y-up canvas is clockwise-negative on screen.
  const float degrees = (mirrored ? std::atan2(-m.c, m.d) : std::atan2(m.b, m.a)) * 180.0f / kPi;
  int tw = 0, th = 0;
  if (src) {
    tw = src->w;
    th = src->h;
  } else {
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  }
  // Set before anything is recorded, because the operations take their tint from the texture
  // through TextureDrawState::Of.
  SDL_SetTextureColorMod(texture, Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, Color::ToByte(tint.a));
  ++stats_.drawCalls;
  if (!mirrored && std::fabs(degrees) < 0.01f) {
    // Edges on whole pixels, so neighbouring pieces (nine-slices) meet without seams, and a
    // whole picture made for this size lands 1:1 and stays crisp. A piece of a picture keeps
    // its rounded edges: pulled to its source's width (a nine-slice's corner a little larger
    // in a pulse), it left a pixel column open beside the next piece.
    const float left = std::round(cx - w / 2), top = std::round(cy - h / 2);
    float right = std::round(cx + w / 2), bottom = std::round(cy + h / 2);
    // A 32 pixel picture drawn 31.6 wide around 100.4 would span 85 to 116, one pixel short.
    // Moving the right edge to 117 makes the copy 1:1.
    if (!src && std::fabs(w - static_cast<float>(tw)) < 1.0f) right = left + static_cast<float>(tw);
    if (!src && std::fabs(h - static_cast<float>(th)) < 1.0f) bottom = top + static_cast<float>(th);
    if (right <= left || bottom <= top) return;
    const SDL_Rect dst{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                       static_cast<int>(bottom - top)};
    SDL_Texture* from = texture;  // what is copied, and its part
    const SDL_Rect* part = src;
    bool oneToOne = dst.w == tw && dst.h == th;
    SDL_Color mod{Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b), Color::ToByte(tint.a)};
    // A kept stretched copy already has the size of dst, so it is taken whole and treated as 1:1
    // from here on.
    if (SDL_Texture* stretched = stretch_.Stretched(texture, src, dst, stats_.frames)) {
      from = stretched;
      part = nullptr;
      oneToOne = true;
    }
    // At full alpha an opaque picture has nothing to blend: copied with blending off, the same
    // pixels by rows (SDL would blend a texture without alpha in its slowest code).
    if (mod.a == 255 && (WithoutAlpha(from) || (from == texture && !src && oneToOne && opaque_.Opaque(texture)))) {
      if (from != texture) SDL_SetTextureColorMod(from, mod.r, mod.g, mod.b);
      TextureDrawState state = TextureDrawState::Of(from);
      // Only the recorded state changes. Replay sets the blend mode for the copy and then puts the
      // texture's own back.
      state.blend = SDL_BLENDMODE_NONE;
      now_.Copy(from, part, dst, state);
      return;
    }
    if (oneToOne) {
      if (SDL_Texture* tinted = tinted_.Tinted(from, part, mod, stats_.frames)) {
        from = tinted;
        part = nullptr;
        // The copy has colour and alpha baked in, so the tint becomes neutral. Applied twice, a
        // half-bright 128 would come out near 64.
        mod = {255, 255, 255, 255};
      }
    }
    // The tint set above went to the original texture, so a kept copy needs it set on itself.
    if (from != texture) {
      SDL_SetTextureColorMod(from, mod.r, mod.g, mod.b);
      SDL_SetTextureAlphaMod(from, mod.a);
    }
    now_.Copy(from, part, dst, TextureDrawState::Of(from));
  } else {
    const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // SDL's angle runs clockwise, hence the sign: a quarter turn counter-clockwise, with m.a 0 and
    // m.b 1, is 90 degrees and recorded as -90.
    now_.Turned(texture, src, dst, -degrees, flip, TextureDrawState::Of(texture));
  }
}

void RenderContext::FillRect(const Affine2& m, const Rect& local, Color color) {
  if (!renderer_ || color.a <= 0.0f) return;
  const Vec2 corners[4] = {m.Apply(local.Min()), m.Apply({local.x, local.y + local.height}), m.Apply(local.Max()),
                           m.Apply({local.x + local.width, local.y})};
  const SDL_Color c{Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
  ++stats_.drawCalls;
  if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
    // Axis-aligned: a plain blended fill, far cheaper in software than stretching a texture.
    const float x0 = std::round(PixelX(std::min(corners[0].x, corners[2].x)));
    const float x1 = std::round(PixelX(std::max(corners[0].x, corners[2].x)));
    // Pixels count downwards, so the larger canvas y is the upper edge. Taking minimum and maximum
    // of opposite corners also covers negative scales.
    const float y0 = std::round(PixelY(std::max(corners[0].y, corners[2].y)));
    const float y1 = std::round(PixelY(std::min(corners[0].y, corners[2].y)));
    // A rectangle too thin to reach a pixel edge disappears: from 10.1 to 10.4 both sides round to
    // 10.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    now_.Fill(r, c, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return;
  }
  std::vector<SDL_Vertex> v(6);
  // Two triangles share the diagonal from corner 0 to corner 2. The corners stay in canvas
  // coordinates, because DrawTriangles converts them to pixels.
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) v[static_cast<size_t>(i)] = {{corners[order[i]].x, corners[order[i]].y}, c, {0, 0}};
  --stats_.drawCalls;  // DrawTriangles counts it
  DrawTriangles(nullptr, v);
}

// Converts the caller's vertices to pixels in place, so the same vector must not be passed a
// second time without being refilled.
void RenderContext::DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices) {
  if (!renderer_ || vertices.size() < 3) return;
  for (SDL_Vertex& v : vertices) {
    v.position.x = PixelX(v.position.x);
    v.position.y = PixelY(v.position.y);
  }
  ++stats_.drawCalls;
  TextureDrawState state;
  if (texture) {
    state = TextureDrawState::Of(texture);
  } else {
    // Without a texture the renderer's current draw blend mode decides, so it is recorded with the
    // operation.
    SDL_GetRenderDrawBlendMode(renderer_, &state.blend);
  }
  now_.Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), state);
}

void RenderContext::PushClip(const Rect& r) {
  PixelClip c{PixelX(r.x), PixelY(r.y + r.height), PixelX(r.x + r.width), PixelY(r.y)};
  if (!clips_.empty()) {
    const PixelClip& p = clips_.back();
    // The stack holds finished intersections, so popping one brings back the outer clip as it was.
    // Clips that do not meet give crossed edges, such as 120 to 100, which ApplyClip turns into
    // width 0.
    c = {std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
  }
  clips_.push_back(c);
  ApplyClip();
}

void RenderContext::ClearClips() {
  clips_.clear();
  ApplyClip();
}

void RenderContext::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void RenderContext::ApplyClip() {
  if (!renderer_) return;
  // Set on the renderer too while recording: the kept copies look at it (see StretchCache).
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    now_.SetClip(nullptr);
    return;
  }
  const PixelClip& c = clips_.back();
  // The edges are rounded, not the width, so clips sharing an edge meet without gap or overlap:
  // 10.4 to 20.6 becomes 10 to 21, width 11.
  const int x0 = static_cast<int>(std::lround(c.x0)), y0 = static_cast<int>(std::lround(c.y0));
  const SDL_Rect r{x0, y0, std::max(0, static_cast<int>(std::lround(c.x1)) - x0),
                   std::max(0, static_cast<int>(std::lround(c.y1)) - y0)};
  SDL_RenderSetClipRect(renderer_, &r);
  now_.SetClip(&r);
}

void RenderContext::EndFrame() {
  if (!renderer_ || !display_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!display_->KeepsFrame() || !display_->HoldFrame(this)) {
    // The display cleared the frame: everything is drawn again.
    Replay(nullptr);
    damage_ = Damage{};
    // This frame is not kept as last_, so the next one that can be held has to be drawn whole.
    lastKept_ = false;
    return;
  }
  // Each condition means that the held pixels may not be what last_ describes, or that its
  // pictures belong to another scale. Comparing the records would then miss damage.
  const bool whole = wholeFrames_ || !lastKept_ || display_->FrameLosses() != lastLosses_ || !(view_ == lastView_) ||
                     generation_ != lastGeneration_;
  if (whole) {
    damage_.whole = true;
    damage_.rects.clear();
  } else {
    damageFinder_.Find(last_, now_, damage_);
  }
  if (damage_.whole) {
    display_->Clear(nullptr);
    Replay(nullptr);
    display_->Redrew(nullptr, 0);
  } else {
    // Rects may overlap. Each pass clears its area and replays it under that clip, so pixels
    // covered twice are blended from a clean background both times.
    for (const SDL_Rect& r : damage_.rects) {
      display_->Clear(&r);
      Replay(&r);
    }
    display_->Redrew(damage_.rects.data(), static_cast<int>(damage_.rects.size()));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The finished record becomes the one to compare with, without copying its operations. The
  // values below note the conditions it was drawn under, for the checks in the next EndFrame.
  last_.Swap(now_);
  now_.Start(0, 0);
  lastKept_ = true;
  lastLosses_ = display_->FrameLosses();
  lastView_ = view_;
  lastGeneration_ = generation_;
}

namespace {

// Puts a texture's blending and tint as an operation wants them; true when the blend mode was
// changed (it is put back after the copy: the kept copies read it).
bool SetDrawState(SDL_Texture* texture, const TextureDrawState& want, SDL_BlendMode& was) {
  // Colour and alpha stay as set here; callers put back only the blend mode, and only after a true
  // result.
  const TextureDrawState now = TextureDrawState::Of(texture);
  if (now.r != want.r || now.g != want.g || now.b != want.b) SDL_SetTextureColorMod(texture, want.r, want.g, want.b);
  if (now.a != want.a) SDL_SetTextureAlphaMod(texture, want.a);
  was = now.blend;
  if (now.blend == want.blend) return false;
  SDL_SetTextureBlendMode(texture, want.blend);
  return true;
}

// Areas that do not meet give a size of 0 on that axis: 0 to 10 and 20 to 30 make max(0, 10 - 20).
// The position then means nothing.
SDL_Rect CutToArea(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Draws the recorded operations in their order, since later ones cover or blend over earlier ones.
// With an area, those outside it are skipped and the rest are clipped to it.
void RenderContext::Replay(const SDL_Rect* area) {
  bool clipOn = false;
  SDL_Rect clipNow{};
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawOp& op : now_.Ops()) {
    if (op.bounds.w <= 0 || op.bounds.h <= 0) continue;  // nothing of it shows
    SDL_Rect clip{};
    bool clipped = op.clipped;
    if (clipped) clip = op.clip;
    if (area) {
      if (CutToArea(op.bounds, *area).w <= 0 || CutToArea(op.bounds, *area).h <= 0) continue;
      // The operation's own clip still applies inside the area, so the clip is where the two meet.
      clip = clipped ? CutToArea(clip, *area) : *area;
      clipped = true;
    }
    // The clip last set is remembered, so a run of operations under the same one sets it once.
    if (clipped != clipOn || (clipped && (clip.x != clipNow.x || clip.y != clipNow.y || clip.w != clipNow.w ||
                                          clip.h != clipNow.h))) {
      SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
      clipOn = clipped;
      clipNow = clip;
    }
    const SDL_Rect* src = op.hasSrc ? &op.src : nullptr;
    SDL_BlendMode was = SDL_BLENDMODE_BLEND;
    switch (op.kind) {
      case DrawOp::Kind::Copy: {
        const bool put = SetDrawState(op.texture, op.state, was);
        SDL_RenderCopy(renderer_, op.texture, src, &op.dst);
        if (put) SDL_SetTextureBlendMode(op.texture, was);
        break;
      }
      case DrawOp::Kind::Turned: {
        const bool put = SetDrawState(op.texture, op.state, was);
        // When the store of turned copies does not draw the picture, SDL turns it directly.
        if (!rotated_.Draw(op.texture, src, op.fdst, op.angle, op.flip, stats_.frames))
          SDL_RenderCopyExF(renderer_, op.texture, src, &op.fdst, op.angle, nullptr, op.flip);
        if (put) SDL_SetTextureBlendMode(op.texture, was);
        break;
      }
      case DrawOp::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer_, op.state.blend);
        SDL_SetRenderDrawColor(renderer_, op.state.r, op.state.g, op.state.b, op.state.a);
        SDL_RenderFillRect(renderer_, &op.dst);
        // Put back because DrawTriangles records the renderer's current mode for untextured
        // triangles; a fill's mode left here would leak into the next frame.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        break;
      case DrawOp::Kind::Geometry: {
        bool put = false;
        if (op.texture) {
          put = SetDrawState(op.texture, op.state, was);
        } else {
          SDL_SetRenderDrawBlendMode(renderer_, op.state.blend);
        }
        // The vertices were converted to pixels before recording and go to SDL as they are.
        SDL_RenderGeometry(renderer_, op.texture, now_.Vertices(op), static_cast<int>(op.vertexCount), nullptr, 0);
        if (put) SDL_SetTextureBlendMode(op.texture, was);
        if (!op.texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace eng
