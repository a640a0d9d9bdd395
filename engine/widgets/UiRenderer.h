#pragma once
// Draws the scene's widgets to the engine's screen every frame (an engine service).
//
//   eng::UiRenderer& ui = eng::UiRenderer::Of(engine);   // hooks itself into the Screen
//   ui.Stats()->textRasterizations                         // counters (null when headless)
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/HookList.h"
#include "engine/widgets/DrawList.h"

namespace eng {

class RenderContext;
class SpriteDiskCache;
struct RenderStats;

class UiRenderer final : public EngineService {
 public:
  explicit UiRenderer(Engine& engine);
  ~UiRenderer() override;

  static UiRenderer& Of(Engine& engine) { return engine.Service<UiRenderer>(); }

  // The scene's draw list as it stands now (rebuilt on every call; cheap).
  const DrawList& CurrentDrawList();

  // Null while the screen is headless (nothing is drawn then).
  RenderContext* Context();
  const RenderStats* Stats();

  // The draw pass: what the screen runs between clearing and presenting.
  void DrawFrame();

  // Time a frame may spend making the textures of widgets under a fully transparent group
  // (see DrawList::Draw); 0 makes none ahead.
  void SetPrepareBudget(double seconds) { prepareBudget_ = seconds; }
  double PrepareBudget() const { return prepareBudget_; }
  // Where the sprites drawn now are looked for and kept (see RenderContext::SetArtCache); null: nowhere.
  void SetArtCache(const SpriteDiskCache* cache) { artCache_ = cache; }
  // Every frame drawn whole instead of only where it changed (see RenderContext::EndFrame):
  // benchmarks that compare the cost of drawing a frame, and a check of the partial redraw.
  void SetWholeFrames(bool on) { wholeFrames_ = on; }
  // Such widgets the last frame left unprepared.
  int Unprepared() const { return unprepared_; }

 private:
  Engine& engine_;
  std::unique_ptr<RenderContext> ctx_;
  uint32_t displayGeneration_ = 0;
  DrawList list_;
  HookList::Id pass_ = 0;
  double prepareBudget_ = 0.004;
  const SpriteDiskCache* artCache_ = nullptr;
  int unprepared_ = 0;
  bool wholeFrames_ = false;
  std::weak_ptr<bool> screenAlive_;
};

}  // namespace eng
