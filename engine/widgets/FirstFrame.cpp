/*
 * Holds back preparing ahead until the first presentation. The constructor saves the renderer's
 * budget and sets it to zero; OnPresented() runs from a render hook, removes that hook, restores
 * the budget and runs the queued work.
 */
#include "engine/widgets/FirstFrame.h"

#include "engine/widgets/UiRenderer.h"

namespace eng {

FirstFrame::FirstFrame(Engine& engine) : engine_(engine) {
  UiRenderer& ui = UiRenderer::Of(engine_);  // made now: its draw pass comes before this hook
  budget_ = ui.PrepareBudget();
  ui.SetPrepareBudget(0.0);
  hook_ = engine_.RenderHooks().Add([this] { OnPresented(); });
}

FirstFrame::~FirstFrame() {
  if (!presented_) engine_.RenderHooks().Remove(hook_);
}

void FirstFrame::KeepArtIn(const std::string& folder) {
  if (presented_) return;
  art_ = folder.empty() ? nullptr : std::make_unique<SpriteDiskCache>(folder);
  UiRenderer::Of(engine_).SetArtCache(art_.get());
}

void FirstFrame::After(std::function<void()> work) {
  if (!work) return;
  if (presented_)
    work();
  else
    after_.push_back(std::move(work));
}

void FirstFrame::OnPresented() {
  engine_.RenderHooks().Remove(hook_);
  presented_ = true;
  UiRenderer& ui = UiRenderer::Of(engine_);
  ui.SetPrepareBudget(budget_);
  ui.SetArtCache(nullptr);
  std::vector<std::function<void()>> work;
  // presented_ is already true here, so an After() call made by this work runs at once instead of
  // growing the vector being looped over.
  work.swap(after_);
  for (auto& w : work) w();
}

}  // namespace eng
