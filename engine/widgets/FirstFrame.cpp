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
  UiRenderer::Of(engine_).SetPrepareBudget(budget_);
  std::vector<std::function<void()>> work;
  work.swap(after_);
  for (auto& w : work) w();
}

}  // namespace eng
