#pragma once
// A frame's drawing written down before any pixel is drawn: one operation per copy, fill or
// triangle list, with everything that decides its pixels (the picture, not only the texture's
// address; parts, places, tint, blending, angle, clip). Two frames' records compared give the
// damage: where the second frame's pixels can differ from the first's. A software renderer
// whose frame stays in place between frames then clears and redraws only there.
//
//   DrawRecord now;                       // filled while the frame is drawn (RenderContext)
//   DamageFinder finder;
//   Damage damage;
//   finder.Find(last, now, width, height, damage);
//   if (damage.whole) ... redraw all ... else for (const SDL_Rect& r : damage.rects) ... redraw r ...
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/TextureDrawState.h"

namespace eng {

struct DrawOp {
  enum class Kind : uint8_t { Copy, Turned, Fill, Geometry };
  Kind kind = Kind::Copy;
  bool hasSrc = false;
  bool clipped = false;
  // Draws the same pixels wherever a clip cuts it (1:1 copies, turned copies, fills). Stretched
  // copies and triangles (which SDL may draw as stretched copies) sample from where the clipped
  // area starts: such an operation is only ever redrawn in an area that holds all of it.
  bool exact = true;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  TextureDrawState state;  // Copy, Turned, Geometry: the texture's blending and tint; Fill: blend and colour
  SDL_Texture* texture = nullptr;  // what draws it (Geometry: may be null)
  // Which picture it is (TextureTag): an address can be reused. Whatever changes a texture's
  // pixels in place must drop its tag (SDL_SetTextureUserData(texture, nullptr)).
  uintptr_t tag = 0;
  SDL_Rect src{};                  // Copy, Turned (when hasSrc)
  SDL_Rect dst{};                  // Copy, Fill
  SDL_FRect fdst{};                // Turned
  double angle = 0;                // Turned
  SDL_Rect clip{};                 // when clipped
  uint32_t firstVertex = 0, vertexCount = 0;  // Geometry, in the record's vertices
  SDL_Rect bounds{};  // the pixels it may change: inside the target and the clip; empty: none
  uint64_t hash = 0;
};

class DrawRecord {
 public:
  // Starts a new frame drawn into a target of width x height pixels.
  void Start(int width, int height);
  // The clip the next operations are drawn in (null: none).
  void SetClip(const SDL_Rect* clip);

  // SDL_RenderCopy(texture, src, &dst) with the texture set to `state`.
  void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, const TextureDrawState& state);
  // SDL_RenderCopyExF(texture, src, &dst, angle, nullptr, flip) with the texture set to `state`.
  void Turned(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
              const TextureDrawState& state);
  // SDL_RenderFillRect(&rect) in `color` with blend mode `blend`.
  void Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);
  // SDL_RenderGeometry(texture, vertices) (positions in pixels); `state` is the texture's, or
  // the renderer's draw blend mode when there is no texture.
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const TextureDrawState& state);

  const std::vector<DrawOp>& Ops() const { return ops_; }
  const SDL_Vertex* Vertices(const DrawOp& op) const { return vertices_.data() + op.firstVertex; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether `a` of this record draws exactly what `b` of `other` draws.
  bool Same(const DrawOp& a, const DrawRecord& other, const DrawOp& b) const;
  void Swap(DrawRecord& other) {
    ops_.swap(other.ops_);
    vertices_.swap(other.vertices_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(clipped_, other.clipped_);
    std::swap(clip_, other.clip_);
  }

 private:
  DrawOp& Add(DrawOp::Kind kind, SDL_Rect bounds);
  void Finish(DrawOp& op);

  std::vector<DrawOp> ops_;
  std::vector<SDL_Vertex> vertices_;
  int width_ = 0, height_ = 0;
  bool clipped_ = false;
  SDL_Rect clip_{};
};

struct Damage {
  bool whole = true;           // redraw everything
  std::vector<SDL_Rect> rects;  // else these (none: nothing changed); they may overlap
};

class DamageFinder {
 public:
  // Redrawing the area over more than this share of the frame costs about as much as all of it.
  static constexpr double kWholeShare = 0.55;

  // Where a frame drawn as `now` differs from one drawn as `before` on the same target: the
  // areas of the operations that are not in both, or not in the same order relative to the rest
  // (two figures passing each other), gathered into a few rects (joined where that redraws
  // hardly more), each holding whole every operation it touches that cannot be drawn cut by a
  // clip. Pixels outside them are the same in both frames.
  void Find(const DrawRecord& before, const DrawRecord& now, Damage& out);

 private:
  void Add(SDL_Rect r);

  std::vector<uint32_t> order_;   // `before`'s operations by hash
  std::vector<int32_t> match_;    // now's operation -> before's, -1: none
  std::vector<uint8_t> usedBefore_, stableBefore_, stableNow_;
  std::vector<int32_t> tails_, tailAt_, parent_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace eng
