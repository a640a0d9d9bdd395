#pragma once
// An engine drawing into an offscreen software surface, and helpers to read the frame back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/UiRenderer.h"

namespace rig {

struct Frame {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xAARRGGBB
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

inline int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }
inline int Distance(uint32_t a, uint32_t b) {
  return std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
         std::abs(Channel(a, 0) - Channel(b, 0));
}

struct Box {
  int x0, y0, x1, y1;  // pixels, half-open
  int Area() const { return (x1 - x0) * (y1 - y0); }
};

class RenderRig {
 public:
  explicit RenderRig(int width = 540, int height = 960) {
    std::string error;
    auto display = eng::SurfaceDisplay::Create(width, height, error);
    EXPECT_TRUE(display) << error;
    surface = display.get();
    eng::Screen::Of(engine).SetDisplay(std::move(display));
    eng::UiRenderer::Of(engine);
  }

  // One frame of the loop (updates, tweens, drawing).
  Frame Step(double seconds = 1.0 / 60.0) {
    engine.Tick(seconds);
    return Snapshot();
  }
  Frame Snapshot() const {
    Frame f;
    f.w = surface->View().PixelWidth();
    f.h = surface->View().PixelHeight();
    f.px.resize(static_cast<size_t>(f.w) * f.h);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) f.px[static_cast<size_t>(y) * f.w + x] = surface->PixelAt(x, y);
    return f;
  }
  // The node's world rect in surface pixels.
  Box PixelsOf(const eng::Node* node) const {
    const eng::Rect r = node->WorldRect();
    const eng::Viewport& v = surface->View();
    return {static_cast<int>(v.ToPixelX(r.x)), static_cast<int>(v.ToPixelY(r.y + r.height)),
            static_cast<int>(v.ToPixelX(r.x + r.width)), static_cast<int>(v.ToPixelY(r.y))};
  }
  eng::RenderContext& Context() { return *eng::UiRenderer::Of(engine).Context(); }
  eng::Node* Canvas() {
    if (!canvas_) {
      canvas_ = engine.GetScene().CreateNode("Canvas");
      canvas_->SetSizeDelta({1080, 1920});
      canvas_->SetAnchoredPosition({540, 960});
    }
    return canvas_;
  }

  eng::Engine engine;
  eng::SurfaceDisplay* surface = nullptr;

 private:
  eng::Node* canvas_ = nullptr;
};

// Pixels inside `box` whose colour differs by more than `tolerance` between two frames.
inline int Changed(const Frame& a, const Frame& b, Box box, int tolerance = 24) {
  int n = 0;
  for (int y = std::max(box.y0, 0); y < std::min(box.y1, a.h); ++y)
    for (int x = std::max(box.x0, 0); x < std::min(box.x1, a.w); ++x)
      if (Distance(a.At(x, y), b.At(x, y)) > tolerance) ++n;
  return n;
}

inline Box Whole(const Frame& f) { return {0, 0, f.w, f.h}; }

// The sprite catalogue holding only the pictures of `recipes` (a recipe file's text); a fixture
// calls it as ASSERT_NO_FATAL_FAILURE(rig::LoadArt(...)) and eng::SpriteCatalog::Reset() after.
inline void LoadArt(std::string_view recipes) {
  eng::SpriteCatalog::Reset(false);
  std::vector<std::string> problems;
  eng::SpriteCatalog::Inst().LoadText(recipes, "test", problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
}

}  // namespace rig
