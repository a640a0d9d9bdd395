#pragma once
// The pointer event system of one engine, like a mobile UI event system: mouse and touch
// presses become down / up / click / begin-drag / drag / end-drag events delivered to the
// topmost raycast target under the pointer and bubbled up its ancestors (see
// PointerHandlers.h).
//
//   auto& events = eng::EventSystem::Of(engine);
//   display.PumpEvents(&events);            // the window's events, in canvas units
//   events.OnPointerDown(0, 540, 960);      // or injected (tests, automation)
//
// Events are queued and handled in the engine's input phase, in arrival order, each
// against the tree as it is then. A press that moves at least DragThreshold() canvas
// units becomes a drag: the release is then no click. Nodes whose ancestors (or they
// themselves) hold a transparency group that does not block raycasts, or a disabled
// Raycaster, are not hit and let the touch pass to what lies below.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/display/PlatformEvents.h"
#include "engine/input/PointerEventData.h"

namespace eng {

class Screen;

class EventSystem final : public EngineService, public PlatformEvents {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  static EventSystem& Of(Engine& engine) { return engine.Service<EventSystem>(); }
  // The current engine's event system, or null when no engine exists.
  static EventSystem* Current();

  // ---- PlatformEvents: queued until the input phase ----
  void OnPointerDown(int pointerId, float x, float y) override;
  void OnPointerMove(int pointerId, float x, float y) override;
  void OnPointerUp(int pointerId, float x, float y) override;
  void OnWheel(float dx, float dy, float x, float y) override;
  void OnTextInput(std::string_view utf8) override;
  void OnKeyDown(Key key) override;

  // Handles what is queued now (the input hook calls it every frame).
  void ProcessEvents();

  // ---- raycast ----
  // The topmost node under a world point that catches pointers, or null.
  Node* Raycast(Vec2 worldPoint) const;
  Node* RaycastCanvas(Vec2 canvasPoint) const { return Raycast(CanvasToWorld(canvasPoint)); }
  // Reference canvas (origin top-left, y down) to world units (origin bottom-left, y up).
  static Vec2 CanvasToWorld(Vec2 canvas);
  static Vec2 WorldToCanvas(Vec2 world);
  // Whether a world point lies in the node's rect (turned and scaled with it).
  static bool RectContains(const Node& node, Vec2 worldPoint);

  // ---- tuning ----
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }

  // ---- selection and text input ----
  Node* Selected() const { return selected_.Get(); }
  // Deselects the old node and selects the new one (ISelectHandler), either may be null.
  void SetSelected(Node* node);
  // Turns the platform's text input (keyboard, IME) on or off; the app connects the display.
  void SetTextInputHook(std::function<void(bool)> hook) { textInputHook_ = std::move(hook); }
  // The usual hook: whichever display the screen holds gets the switch (a window only
  // delivers typed text while it is on). Harmless once the screen is gone.
  void SendTextInputTo(Screen& screen);
  void SetTextInputActive(bool on);
  bool TextInputActive() const { return textInput_; }

  // ---- polling, for game code that follows the finger itself ----
  // The primary pointer (the mouse, or the first finger down): pressed or released during
  // this frame's input phase, held now, and where it is.
  bool PointerPressedThisFrame() const { return pressedThisFrame_; }
  bool PointerReleasedThisFrame() const { return releasedThisFrame_; }
  bool PointerHeld() const { return primaryDown_; }
  Vec2 PointerCanvasPosition() const { return primaryCanvas_; }
  Vec2 PointerWorldPosition() const { return CanvasToWorld(primaryCanvas_); }
  // Whether the primary pointer's press landed on some raycast target.
  bool PressOverTarget() const { return pressOverTarget_; }
  // The pointer data of a pointer that is down, or null.
  const PointerEventData* Pointer(int pointerId) const;

 private:
  enum class Kind { Down, Move, Up, Wheel, Text, KeyDown };
  struct Pending {
    Kind kind;
    int pointerId = 0;
    Vec2 canvas{};
    Vec2 wheel{};
    std::string text;
    Key key = Key::Enter;
  };

  void HandleDown(int id, Vec2 canvas);
  void HandleMove(int id, Vec2 canvas);
  void HandleUp(int id, Vec2 canvas);
  void HandleWheel(Vec2 wheel, Vec2 canvas);
  void Place(PointerEventData& e, Vec2 canvas);

  Engine& engine_;
  HookList::Id hook_ = 0;
  std::vector<Pending> queue_;
  std::map<int, PointerEventData> pointers_;
  float dragThreshold_ = 20.0f;

  Weak<Node> selected_;
  std::function<void(bool)> textInputHook_;
  bool textInput_ = false;

  int primaryId_ = -1;
  bool primaryDown_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool pressOverTarget_ = false;
  Vec2 primaryCanvas_{};
};

}  // namespace eng
