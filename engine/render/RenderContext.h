#pragma once
// Everything drawing needs for one display: its renderer and viewport, the caches of rasterised
// texts and sprites, the clip stack, and counters for tests and benchmarks. Widgets draw through
// it in canvas coordinates (the UI's world space, y up).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/display/Viewport.h"
#include "engine/render/CachedTexture.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/TextStyle.h"
#include "engine/render/OpaqueTextures.h"
#include "engine/render/RotatedCopies.h"
#include "engine/render/StretchCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TintedCopies.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Vertex;

namespace eng {

class Display;
class SpriteDiskCache;
class SpriteWorker;

struct RenderStats {
  int64_t textRasterizations = 0;    // texts laid out and rendered to a texture, since creation
  int64_t spriteRasterizations = 0;  // sprites composed at a new pixel size, since creation
  int64_t spritesFromDisk = 0;       // pictures read back from the art kept on disk instead
  int drawCalls = 0;                 // this frame
  int64_t frames = 0;
};

class RenderContext {
 public:
  // Draws to `display`'s renderer. If the display goes first, the context turns inert.
  explicit RenderContext(Display& display);
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  uint64_t Id() const { return id_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  const Viewport& View() const { return view_; }
  float Scale() const { return view_.Scale(); }
  uint32_t Generation() const { return generation_; }
  int64_t Frame() const { return stats_.frames; }
  RenderStats& Stats() { return stats_; }
  const RenderStats& Stats() const { return stats_; }

  // Picks up a new viewport (a resize drops every cached texture of the old scale) and frees
  // textures nobody used for a while. What is drawn from here on is written down (DrawRecord)
  // and drawn by EndFrame.
  void BeginFrame();
  // Draws the frame written down since BeginFrame. On a display that keeps its frame (the
  // software renderer) only where it differs from the frame before: those areas are cleared
  // and drawn again, and only they are shown. Whole on the first frame, after the display lost
  // its pixels (resize, expose), on a new viewport, and on any other renderer.
  void EndFrame();
  // Draws every frame whole (benchmarks of the cost of a frame, comparisons).
  void SetWholeFrames(bool on) { wholeFrames_ = on; }
  // What the last EndFrame redrew.
  const Damage& LastRedraw() const { return damage_; }
  // Whether a widget's entry is still usable here (same context, same scale, texture alive).
  bool IsCurrent(const TextureRef& t) const {
    return t && t->owner == id_ && t->generation == generation_ && t->texture;
  }

  // The text set in a rect of rectW x rectH reference units, rendered at this display's scale.
  // Null for an empty text.
  TextureRef Text(std::string_view text, const TextStyle& style, float rectW, float rectH);
  // The sprite rasterised for drawing at drawnW x drawnH reference units on screen (the rect
  // times the scale of its node chain): at exactly that size when `exact`, else at the next
  // step up of 1.1x (while a size animates, so it costs a handful of rasterisations, not one
  // per frame). Sliced sprites are made at their native size times `sliceScale` (the chain's
  // scale), since nine-slicing stretches only the middle. Unknown names get the magenta
  // placeholder and one log line.
  TextureRef Sprite(std::string_view name, float drawnW, float drawnH, bool sliced, bool exact = true,
                    float sliceScale = 1.0f);
  static float RasterStep(float ratio);
  // While set, the sprites asked for are art made ahead of need (a screen waiting at alpha 0):
  // recipes are rasterised on the sprite worker and their entry, handed out at once without a
  // texture, gets it in a later BeginFrame. Asked for again while not set (it is needed now),
  // such a sprite is finished at once, so nothing that shows ever misses its picture.
  void SetAhead(bool on) { ahead_ = on; }
  // While set, sprites rasterised here (not on the worker) are first looked for in `cache`, and
  // kept there once made: the first frame of a start reads what the last start made.
  void SetArtCache(const SpriteDiskCache* cache) { artCache_ = cache; }
  // Sprites asked for ahead whose pictures have not arrived yet.
  size_t SpritesInMaking() const;
  // Pictures the worker thread has made (tests).
  int64_t SpritesMadeByWorker() const;
  // A small white texture: images without a sprite draw their colour with it.
  TextureRef Solid();

  // Draws `src` of the texture (whole when null) into the node-local rect `local`, placed by
  // `world` (local to canvas), tinted. Mirrored when the transform is.
  void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const Affine2& world, const Rect& local, Color tint);
  // A flat colour over the node-local rect (what an image without a sprite draws).
  void FillRect(const Affine2& world, const Rect& local, Color color);
  // Textured triangles with positions in canvas coordinates (converted here to pixels).
  void DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices);
  float PixelX(float canvasX) const { return view_.ToPixelX(canvasX); }
  float PixelY(float canvasY) const { return view_.ToPixelY(canvasY); }

  // Clip to a canvas rect, intersected with the clips already pushed; ClearClips drops them all.
  void ClearClips();
  void PushClip(const Rect& canvasRect);
  void PopClip();
  bool Clipping() const { return !clips_.empty(); }

  size_t CachedTextures() const { return texts_.Size() + sprites_.Size(); }
  size_t CachedBytes() const { return texts_.Bytes() + sprites_.Bytes(); }

 private:
  struct SpriteInfo {
    bool recipe = false;
    std::string overridePng;
    float width = 100, height = 100;
  };
  const SpriteInfo& Info(std::string_view name);
  // Uploads what the worker finished; drops what belongs to an old scale.
  void TakeWorkersPictures();
  // The picture of an entry in making, needed now.
  void FinishNow(const std::string& key, const TextureRef& entry);
  void ApplyClip();
  // Draws the recorded operations that touch `area` (null: all), cut to it.
  void Replay(const SDL_Rect* area);
  bool Culled(float cx, float cy, float radius) const;

  Display* display_;  // null once the display released its renderer
  int releaseId_ = 0;
  SDL_Renderer* renderer_;
  uint64_t id_;
  Viewport view_;
  uint32_t generation_ = 0;
  TextureCache texts_;
  TextureCache sprites_;
  StretchCache stretch_;  // software renderer: stretched copies made once
  OpaqueTextures opaque_;  // software renderer: large pictures copied without blending
  RotatedCopies rotated_;  // software renderer: turned copies without SDL's temporary surfaces
  TintedCopies tinted_;    // software renderer: tinted copies made once
  std::unordered_map<std::string, SpriteInfo> spriteInfo_;
  struct PixelClip {
    float x0, y0, x1, y1;
  };
  std::vector<PixelClip> clips_;
  DrawRecord now_, last_;  // this frame's drawing, and the last one drawn
  DamageFinder damageFinder_;
  Damage damage_;
  bool wholeFrames_ = false;
  bool lastKept_ = false;  // last_ is what the display's frame holds
  uint32_t lastLosses_ = 0;
  Viewport lastView_;
  uint32_t lastGeneration_ = 0;
  RenderStats stats_;
  bool ahead_ = false;
  const SpriteDiskCache* artCache_ = nullptr;
  std::unique_ptr<SpriteWorker> worker_;  // started on the first sprite asked for ahead
};

}  // namespace eng
