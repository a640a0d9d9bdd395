/*
 * Hooks a draw pass into the engine's Screen; each run rebuilds the scene's draw list and draws it
 * through a RenderContext that is created on demand.
 */
#include "engine/widgets/UiRenderer.h"

#include "engine/display/Screen.h"
#include "engine/render/RenderContext.h"

namespace eng {

UiRenderer::UiRenderer(Engine& engine) : engine_(engine) {
  Screen& screen = Screen::Of(engine_);
  screenAlive_ = screen.AliveToken();
  pass_ = screen.DrawPasses().Add([this] { DrawFrame(); });
}

UiRenderer::~UiRenderer() {
  ctx_.reset();
  // The Screen may be destroyed before this service; the expired token then says there is no hook
  // list left to remove from.
  if (!screenAlive_.expired()) Screen::Of(engine_).DrawPasses().Remove(pass_);
}

RenderContext* UiRenderer::Context() {
  if (screenAlive_.expired()) return nullptr;
  Screen& screen = Screen::Of(engine_);
  if (screen.IsHeadless()) {
    ctx_.reset();
    return nullptr;
  }
  if (!ctx_ || displayGeneration_ != screen.DisplayGeneration()) {
    // Reset first, so the old context is gone before its successor is constructed; assignment
    // alone would have both alive at once.
    ctx_.reset();
    ctx_ = std::make_unique<RenderContext>(screen.GetDisplay());
    displayGeneration_ = screen.DisplayGeneration();
  }
  return ctx_.get();
}

const RenderStats* UiRenderer::Stats() {
  RenderContext* ctx = Context();
  return ctx ? &ctx->Stats() : nullptr;
}

const DrawList& UiRenderer::CurrentDrawList() {
  list_.Build(engine_.GetScene());
  return list_;
}

void UiRenderer::DrawFrame() {
  RenderContext* ctx = Context();
  if (!ctx) return;
  ctx->BeginFrame();
  ctx->SetArtCache(artCache_);
  ctx->SetWholeFrames(wholeFrames_);
  list_.Build(engine_.GetScene());
  unprepared_ = list_.Draw(*ctx, prepareBudget_);
  ctx->EndFrame();
}

}  // namespace eng
