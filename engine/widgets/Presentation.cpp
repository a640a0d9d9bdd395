/*
 * Checks the fonts, creates a display and hands it to the engine's Screen. Both Open functions
 * finish in Attach(), and a failed font check or creation returns false before the Screen is
 * touched.
 */
#include "engine/widgets/Presentation.h"

#include "engine/core/Engine.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/display/WindowDisplay.h"
#include "engine/render/Fonts.h"
#include "engine/widgets/UiRenderer.h"

namespace eng {

namespace {
bool Attach(Engine& engine, std::unique_ptr<Display> display) {
  if (!display) return false;
  Screen::Of(engine).SetDisplay(std::move(display));
  // Called for its effect: requesting the service makes sure the renderer exists before frames
  // run.
  UiRenderer::Of(engine);
  return true;
}
}  // namespace

bool Presentation::OpenWindow(Engine& engine, const WindowOptions& options, std::string& error) {
  if (!Fonts::Inst().Check(error)) return false;
  return Attach(engine, WindowDisplay::Open(options, error));
}

bool Presentation::OpenOffscreen(Engine& engine, int width, int height, std::string& error) {
  if (!Fonts::Inst().Check(error)) return false;
  return Attach(engine, SurfaceDisplay::Create(width, height, error));
}

void Presentation::UseHeadless(Engine& engine) { Screen::Of(engine).SetDisplay(nullptr); }

}  // namespace eng
