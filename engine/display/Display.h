#pragma once
// A place frames are drawn to: a real window, an offscreen software surface, or nothing at all
// (headless). The game and the engine see only this interface.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Viewport.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace eng {

class PlatformEvents;

struct WindowOptions {
  std::string title = "Idle Canteen";
  int width = 540;  // window points
  int height = 960;
  // Where the window's top-left corner goes, in desktop points; unset: centred. A place off
  // every screen (a monitor since unplugged) is centred too.
  std::optional<int> x, y;
  bool fullscreen = false;  // the desktop's full screen; F11 switches it
  bool resizable = true;
  bool vsync = true;
  // The renderer: false (the default) takes the hardware one when it can be made and falls
  // back to software; true always draws with SDL's software renderer and keeps the GL driver
  // out of the process (about 28 MB resident for the gallery instead of about 127 MB under
  // Xvfb's llvmpipe, at roughly twice the frame time). Chosen here only, never from the
  // environment, so the launcher and tests decide it.
  bool forceSoftware = false;
  // A GL driver that rasterises on the CPU (Mesa's llvmpipe and the like) costs about 100 MB
  // more than the software renderer and draws no faster, so it is replaced by the software
  // renderer (logged once) unless this asks to keep it.
  bool keepSoftwareGl = false;
};

class Display {
 public:
  virtual ~Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Null when nothing is drawn (headless).
  virtual SDL_Renderer* Renderer() = 0;
  bool IsHeadless() { return Renderer() == nullptr; }

  const Viewport& View() const { return view_; }
  // Bumped whenever the viewport's scale changes, so caches of rasterised art know to renew.
  uint32_t ScaleGeneration() const { return scaleGeneration_; }

  // Hands pending window events to the listener (may be null). False once the user asked to quit.
  virtual bool PumpEvents(PlatformEvents* listener) = 0;
  // Clears the frame: letterbox colour outside the canvas, background inside. Nothing while a
  // drawer holds the frame (it clears what it redraws).
  virtual void BeginFrame();
  // Shows the frame: all of it, or while a drawer holds it only what it redrew since the last
  // Present.
  virtual void Present() { Presented(); }
  // The letterbox and background of BeginFrame over `area` (null: all of the frame).
  void Clear(const SDL_Rect* area);

  // Whether the frame drawn stays in place until drawn over (a software renderer's own surface,
  // not a GL back buffer that is undefined after presenting): a drawer may then redraw only what
  // changed since the frame before.
  virtual bool KeepsFrame() { return false; }
  // Bumped whenever the pixels kept may be gone or were not all shown (a resize, an expose, full
  // screen, a restore): the next frame is redrawn whole.
  uint32_t FrameLosses() const { return frameLosses_; }
  // A drawer that clears and redraws the areas that changed holds the frame: BeginFrame clears
  // nothing then and Present shows what it reports with Redrew. One drawer at a time; true if
  // `drawer` holds it (now or already).
  bool HoldFrame(const void* drawer);
  void LetGoOfFrame(const void* drawer);
  // What the drawer holding the frame redrew: `count` rects, or all of it when `rects` is null.
  void Redrew(const SDL_Rect* rects, int count);
  // Writes the frame drawn so far (call before Present) as PNG. False with `error` filled otherwise.
  virtual bool SaveScreenshot(const std::string& path, std::string& error);
  // Starts or stops SDL text input (on-screen keyboard, IME) for an input field.
  virtual void SetTextInput(bool /*on*/) {}
  // A short name of the renderer in use ("opengl", "software", "none"), for logs and benchmarks.
  virtual std::string RendererName();

  // Called before the renderer goes away, so whoever made textures on it can let go of them
  // (render caches). Returns an id for RemoveReleaseCallback.
  int AddReleaseCallback(std::function<void()> callback);
  void RemoveReleaseCallback(int id);

 protected:
  Display() = default;
  void SetViewport(const Viewport& view);
  // Runs the release callbacks once; every subclass calls it before destroying its renderer.
  void ReleaseResources();
  void LoseFrame() { ++frameLosses_; }
  bool FrameHeld() const { return holder_ != nullptr; }
  // Redrawn since the last Present: all of it, or the rects in `redrawn` (none: nothing).
  bool RedrewAll() const { return redrewAll_; }
  const std::vector<int>& RedrawnRects() const { return redrawn_; }  // x, y, w, h, x, y, ...
  void Presented();

 private:
  Viewport view_;
  uint32_t scaleGeneration_ = 1;
  std::vector<std::pair<int, std::function<void()>>> releaseCallbacks_;
  int nextCallback_ = 1;
  uint32_t frameLosses_ = 0;
  const void* holder_ = nullptr;
  bool redrewAll_ = true;
  std::vector<int> redrawn_;
};

}  // namespace eng
