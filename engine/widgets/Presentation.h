#pragma once
// Puts an engine on a screen in one call: the fonts are checked (a missing one is a start-up
// error naming its Debian package), the display is made and handed to the engine's Screen, and
// the UI renderer is hooked in. Then a RealtimeRunner (window) or HeadlessRunner drives frames.
//
//   std::string error;
//   eng::WindowOptions window;
//   window.forceSoftware = lowMemory;  // software renderer, no GL driver loaded
//   if (!eng::Presentation::OpenWindow(engine, window, error)) { log; return 1; }
//   eng::Screen::Of(engine).SetListener(&eng::EventSystem::Of(engine));   // input
//   eng::RealtimeRunner(engine).Run();
#include <string>

#include "engine/display/Display.h"

namespace eng {

class Engine;

class Presentation {
 public:
  static bool OpenWindow(Engine& engine, const WindowOptions& options, std::string& error);
  // A software-rendered frame in memory, no window and no video driver (tests, scripted runs
  // that take screenshots without a display).
  static bool OpenOffscreen(Engine& engine, int width, int height, std::string& error);
  // Nothing drawn, no video system touched.
  static void UseHeadless(Engine& engine);
};

}  // namespace eng
