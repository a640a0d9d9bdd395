#pragma once
// Frames a second, the main thread's frame time and the resident memory in the top-left corner
// of the window, over everything else and never in the way of a tap (a root node of its own,
// kept across scene loads). Refreshed twice a second from the engine's FrameMeter.
//
//   eng::StatsOverlay::Show(engine, true);   // --stats
//   eng::StatsOverlay::Toggle(engine);       // the F3 key
#include <string>

#include "engine/core/Component.h"

namespace eng {

class Engine;
class Text;

class StatsOverlay final : public Component {
 public:
  static constexpr const char* kNodeName = "StatsOverlay";

  static void Show(Engine& engine, bool on);
  static void Toggle(Engine& engine);
  static bool Showing(Engine& engine);
  // "60.0 fps  2.4 ms (worst 5.1)  48 MB"
  static std::string Line(double fps, double medianMs, double worstMs, double megabytes);

  Text* label = nullptr;

 protected:
  void Update() override;

 private:
  double nextRefresh_ = 0;
};

}  // namespace eng
