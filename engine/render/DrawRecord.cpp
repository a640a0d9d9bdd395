/*
 * Records a frame's drawing as a list of operations, each with the pixels it may touch and a hash
 * of its inputs, and compares two such records to find what must be redrawn. Start empties a
 * record; Copy, Turned, Fill and Geometry then each open an operation with Add, under the clip
 * last set, and close it with Finish. DamageFinder::Find pairs equal operations of the two frames,
 * keeps those still in the same order, and turns the bounds of the others into a few rects or a
 * redraw of the whole frame.
 */
#include "engine/render/DrawRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/StretchCache.h"

namespace eng {

namespace {

bool RectEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect RectCut(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Empty rects get no special treatment and would stretch the result, so callers pass only rects
// with an area.
SDL_Rect RectJoin(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectInside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Widened before multiplying, so large rects do not overflow int.
int64_t RectArea(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

// The pixels between the corners, widened to whole pixels and by `margin` for rounding.
SDL_Rect PixelsAround(double x0, double y0, double x1, double y1, int margin) {
  // Far-off values (a node flung away) are held to a range ints can take.
  auto clampD = [](double v) { return std::clamp(v, -1e8, 1e8); };
  // The clamp has to come before the cast, as converting a double outside int's range is
  // undefined. With margin 2, x from 10.2 to 20.7 gives left 8, right 23 and width 15.
  const int left = static_cast<int>(std::floor(clampD(x0))) - margin;
  const int top = static_cast<int>(std::floor(clampD(y0))) - margin;
  const int right = static_cast<int>(std::ceil(clampD(x1))) + margin;
  const int bottom = static_cast<int>(std::ceil(clampD(y1))) + margin;
  return {left, top, right - left, bottom - top};
}

// The hash only narrows the search; Same compares the fields themselves, so a collision cannot
// pass as a match.
struct OpHasher {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  void Mix(uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
  }
  void Rect(const SDL_Rect& r) {
    // The casts through uint32_t stop a negative x from spreading its sign bits over y.
    Mix(static_cast<uint32_t>(r.x) | static_cast<uint64_t>(static_cast<uint32_t>(r.y)) << 32);
    Mix(static_cast<uint32_t>(r.w) | static_cast<uint64_t>(static_cast<uint32_t>(r.h)) << 32);
  }
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i + 8 <= n; i += 8) {
      uint64_t v;
      std::memcpy(&v, b + i, 8);
      Mix(v);
    }
    uint64_t rest = 0;
    // The last 0 to 7 bytes are padded with zeros to a full word.
    std::memcpy(&rest, b + (n / 8) * 8, n % 8);
    Mix(rest);
  }
};

bool SameDrawState(const TextureDrawState& a, const TextureDrawState& b) {
  return a.blend == b.blend && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameSdlRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void DrawRecord::Start(int width, int height) {
  ops_.clear();
  vertices_.clear();
  width_ = width;
  height_ = height;
  clipped_ = false;
}

// The rect is copied, so the caller's need not outlive the call. Null turns clipping off for the
// operations that follow.
void DrawRecord::SetClip(const SDL_Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

// The reference points into ops_ and holds only until the next Add, so each caller fills in and
// finishes its operation first. Bounds cut to nothing are still recorded, and add no damage later.
DrawOp& DrawRecord::Add(DrawOp::Kind kind, SDL_Rect bounds) {
  DrawOp& op = ops_.emplace_back();
  op.kind = kind;
  op.clipped = clipped_;
  if (clipped_) {
    op.clip = clip_;
    bounds = RectCut(bounds, clip_);
  }
  op.bounds = RectCut(bounds, SDL_Rect{0, 0, width_, height_});
  return op;
}

// Must come after all other fields are set, since a later change would be missing from the hash.
// The texture counts through its tag, not its pointer.
void DrawRecord::Finish(DrawOp& op) {
  OpHasher h;
  h.Mix(static_cast<uint64_t>(op.kind) | static_cast<uint64_t>(op.hasSrc) << 8 | static_cast<uint64_t>(op.clipped) << 9 |
        static_cast<uint64_t>(op.flip) << 12 | static_cast<uint64_t>(op.state.blend) << 16 |
        static_cast<uint64_t>(op.state.r) << 32 | static_cast<uint64_t>(op.state.g) << 40 |
        static_cast<uint64_t>(op.state.b) << 48 | static_cast<uint64_t>(op.state.a) << 56);
  h.Mix(op.tag);
  if (op.hasSrc) h.Rect(op.src);
  h.Rect(op.dst);
  h.Bytes(&op.fdst, sizeof op.fdst);
  h.Bytes(&op.angle, sizeof op.angle);
  if (op.clipped) h.Rect(op.clip);
  if (op.vertexCount > 0) h.Bytes(vertices_.data() + op.firstVertex, op.vertexCount * sizeof(SDL_Vertex));
  op.hash = h.h;
}

void DrawRecord::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, const TextureDrawState& state) {
  DrawOp& op = Add(DrawOp::Kind::Copy, dst);
  op.texture = texture;
  op.tag = TextureTag(texture);
  op.state = state;
  op.dst = dst;
  int w = 0, h = 0;
  if (src) {
    op.hasSrc = true;
    op.src = *src;
    w = src->w;
    h = src->h;
  } else {
    // Without a source rect the whole texture is copied, so its own size decides whether the copy
    // is 1:1.
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  }
  // A 1:1 copy gives the same pixels when a clip cuts it, while a scaled one may not; Find widens
  // rects around operations that are not exact.
  op.exact = w == dst.w && h == dst.h;
  Finish(op);
}

void DrawRecord::Turned(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                        SDL_RendererFlip flip, const TextureDrawState& state) {
  // Turned about its middle: the box of the turned destination, and a little more for the
  // whole pixels SDL and RotatedCopies cut it to.
  const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
  const double radians = angle * 3.14159265358979323846 / 180.0;
  const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  // Half extents of the turned box: 100x40 at 90 degrees gives hx 20 and hy 50.
  const double hx = (c * dst.w + s * dst.h) / 2.0, hy = (s * dst.w + c * dst.h) / 2.0;
  DrawOp& op = Add(DrawOp::Kind::Turned, PixelsAround(cx - hx, cy - hy, cx + hx, cy + hy, 3));
  op.texture = texture;
  op.tag = TextureTag(texture);
  op.state = state;
  op.fdst = dst;
  op.angle = angle;
  op.flip = flip;
  if (src) {
    op.hasSrc = true;
    op.src = *src;
  }
  // The turned picture is made whole off the frame and copied 1:1 (by SDL and RotatedCopies
  // alike): a clip only cuts that copy.
  op.exact = true;
  Finish(op);
}

void DrawRecord::Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
  DrawOp& op = Add(DrawOp::Kind::Fill, rect);
  op.dst = rect;
  op.state.blend = blend;
  op.state.r = color.r;
  op.state.g = color.g;
  op.state.b = color.b;
  op.state.a = color.a;
  Finish(op);
}

void DrawRecord::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const TextureDrawState& state) {
  // The limits start inverted so that the first vertex replaces them all. With no vertices they
  // stay inverted, hence the empty rect passed to Add below.
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (int i = 0; i < count; ++i) {
    x0 = std::min(x0, static_cast<double>(vertices[i].position.x));
    y0 = std::min(y0, static_cast<double>(vertices[i].position.y));
    x1 = std::max(x1, static_cast<double>(vertices[i].position.x));
    y1 = std::max(y1, static_cast<double>(vertices[i].position.y));
  }
  // An index and not a pointer, because vertices_ may move when it grows.
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  DrawOp& op = Add(DrawOp::Kind::Geometry, count > 0 ? PixelsAround(x0, y0, x1, y1, 2) : SDL_Rect{0, 0, 0, 0});
  op.texture = texture;
  op.tag = texture ? TextureTag(texture) : 0;
  op.state = state;
  op.firstVertex = first;
  op.vertexCount = static_cast<uint32_t>(count);
  op.exact = false;
  Finish(op);
}

// `a` must belong to this record and `b` to `other`, as each reads its vertices from its own.
// firstVertex is not compared: equal geometry may sit elsewhere in the array.
bool DrawRecord::Same(const DrawOp& a, const DrawRecord& other, const DrawOp& b) const {
  if (a.hash != b.hash || a.kind != b.kind || a.hasSrc != b.hasSrc || a.clipped != b.clipped || a.flip != b.flip ||
      a.tag != b.tag || !SameDrawState(a.state, b.state) || !SameSdlRect(a.dst, b.dst) || a.angle != b.angle ||
      std::memcmp(&a.fdst, &b.fdst, sizeof a.fdst) != 0 || a.vertexCount != b.vertexCount)
    return false;
  if (a.hasSrc && !SameSdlRect(a.src, b.src)) return false;
  if (a.clipped && !SameSdlRect(a.clip, b.clip)) return false;
  return a.vertexCount == 0 ||
         std::memcmp(Vertices(a), other.Vertices(b), a.vertexCount * sizeof(SDL_Vertex)) == 0;
}

void DamageFinder::Add(SDL_Rect r) {
  if (RectEmpty(r)) return;
  // Two rects become one where that redraws hardly more: a rect costs a pass over the
  // operations besides its pixels. Rects may overlap: each is cleared and drawn whole.
  constexpr int64_t kPassPixels = 1024;
  for (size_t i = 0; i < rects_.size();) {
    const SDL_Rect joined = RectJoin(r, rects_[i]);
    // Two 10x10 rects 10 pixels apart join, 300 being under 200 + 1024. Two 100x100 rects 100
    // apart stay separate, as 30000 exceeds 21024.
    if (RectArea(joined) <= RectArea(r) + RectArea(rects_[i]) + kPassPixels) {
      r = joined;
      rects_[i] = rects_.back();
      rects_.pop_back();
      // The grown rect may now be worth joining with ones already passed, so the scan restarts;
      // each join removes a rect, so it ends.
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
}

void DamageFinder::Find(const DrawRecord& before, const DrawRecord& now, Damage& out) {
  // Set first so that every early return below asks for a full redraw.
  out.whole = true;
  out.rects.clear();
  if (before.Width() != now.Width() || before.Height() != now.Height()) return;
  const std::vector<DrawOp>& was = before.Ops();
  const std::vector<DrawOp>& is = now.Ops();

  // Each operation of this frame matched to an equal one of the last, first come first served.
  order_.resize(was.size());
  for (size_t i = 0; i < was.size(); ++i) order_[i] = static_cast<uint32_t>(i);
  // Equal hashes are ordered by index, so duplicates are taken in the order they were drawn.
  std::sort(order_.begin(), order_.end(), [&was](uint32_t a, uint32_t b) {
    return was[a].hash != was[b].hash ? was[a].hash < was[b].hash : a < b;
  });
  usedBefore_.assign(was.size(), 0);
  match_.assign(is.size(), -1);
  for (size_t i = 0; i < is.size(); ++i) {
    const uint64_t h = is[i].hash;
    auto it = std::lower_bound(order_.begin(), order_.end(), h, [&was](uint32_t a, uint64_t v) { return was[a].hash < v; });
    for (; it != order_.end() && was[*it].hash == h; ++it) {
      // Each old operation is used once: if a copy was drawn once before and twice now, the second
      // counts as new.
      if (!usedBefore_[*it] && now.Same(is[i], before, was[*it])) {
        usedBefore_[*it] = 1;
        match_[i] = static_cast<int32_t>(*it);
        break;
      }
    }
  }
  // The matched operations that keep their order: the longest run of them whose places in the
  // last frame increase. The rest moved past others and must be drawn again.
  tails_.clear();
  // tails_[k] is the smallest old index that ends an increasing run of k + 1 matches, tailAt_[k]
  // is the operation of this frame standing there, and parent_ links it to the one before it in
  // its run.
  tailAt_.clear();
  parent_.assign(is.size(), -1);
  for (size_t i = 0; i < is.size(); ++i) {
    if (match_[i] < 0) continue;
    const int32_t v = match_[i];
    // With matches 0, 2, 1, 3 tails_ goes 0; 0, 2; 0, 1; 0, 1, 3. The kept run is 0, 1, 3, and the
    // operation matched to 2 is drawn again.
    auto pos = std::lower_bound(tails_.begin(), tails_.end(), v);
    const size_t k = static_cast<size_t>(pos - tails_.begin());
    if (k > 0) parent_[i] = tailAt_[k - 1];
    if (pos == tails_.end()) {
      tails_.push_back(v);
      tailAt_.push_back(static_cast<int32_t>(i));
    } else {
      *pos = v;
      tailAt_[k] = static_cast<int32_t>(i);
    }
  }
  stableNow_.assign(is.size(), 0);
  stableBefore_.assign(was.size(), 0);
  // Walks the longest run from its last member back to the first, whose parent is -1, marking both
  // frames' sides.
  for (int32_t i = tailAt_.empty() ? -1 : tailAt_.back(); i >= 0; i = parent_[static_cast<size_t>(i)]) {
    stableNow_[static_cast<size_t>(i)] = 1;
    stableBefore_[static_cast<size_t>(match_[static_cast<size_t>(i)])] = 1;
  }

  rects_.clear();
  // Old bounds are needed as well as new ones: what vanished or moved away must be cleared where
  // it was.
  for (size_t i = 0; i < was.size(); ++i)
    if (!stableBefore_[i]) Add(was[i].bounds);
  for (size_t i = 0; i < is.size(); ++i)
    if (!stableNow_[i]) Add(is[i].bounds);
  // An operation that cannot be drawn cut is drawn whole in every rect that touches it: such a
  // rect grows to hold it.
  int passes = 0;
  // Repeats until a pass changes nothing, because a grown rect can reach further operations that
  // are not exact.
  for (bool grew = true; grew; ++passes) {
    if (passes > 256) return;  // a tangle of such operations: all of it
    grew = false;
    for (const DrawOp& op : is) {
      if (op.exact || RectEmpty(op.bounds)) continue;
      for (size_t i = 0; i < rects_.size(); ++i) {
        if (RectEmpty(RectCut(rects_[i], op.bounds)) || RectInside(op.bounds, rects_[i])) continue;
        const SDL_Rect grown = RectJoin(rects_[i], op.bounds);
        rects_[i] = rects_.back();
        rects_.pop_back();
        // Add may join the grown rect with others and reorder rects_, so the inner loop stops here
        // and the next pass looks again.
        Add(grown);
        grew = true;
        break;
      }
    }
  }
  int64_t area = 0;
  for (const SDL_Rect& r : rects_) area += RectArea(r);
  // Overlapping rects count twice here, as their pixels would be drawn twice. Past this share of
  // the frame a full redraw is asked for.
  if (static_cast<double>(area) > kWholeShare * static_cast<double>(now.Width()) * now.Height()) return;
  // Reached with no rects when both frames are equal: nothing needs drawing.
  out.whole = false;
  out.rects = rects_;
}

}  // namespace eng
