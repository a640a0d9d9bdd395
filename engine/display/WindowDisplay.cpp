/*
 * Opens an SDL window, chooses a hardware or software renderer for it, and translates SDL events
 * into canvas-space pointer calls and into key, text, resize and pause calls. Open settles the
 * renderer in steps: a device check before a driver loads, then the driver's own name once a
 * context exists, then software as the fallback. Size changes refresh the viewport, which event
 * coordinates are converted through, before the listener hears of them. With the software renderer
 * the window's surface keeps the last frame, so Present can send only the redrawn areas until
 * LoseFrame is called.
 */
#include "engine/display/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/display/PlatformEvents.h"

namespace eng {

namespace {

// Returns false and leaves the key unset for codes without an engine key, so callers may read it
// only after true. Both Enter keys arrive as the same one.
bool MapKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_BACKSPACE: key = Key::Backspace; return true;
    case SDLK_DELETE: key = Key::Delete; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = Key::Enter; return true;
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_HOME: key = Key::Home; return true;
    case SDLK_END: key = Key::End; return true;
    case SDLK_TAB: key = Key::Tab; return true;
    case SDLK_AC_BACK: key = Key::Back; return true;
    case SDLK_F3: key = Key::F3; return true;
    default: return false;
  }
}

// Whether a window at (x, y) of this size would show at least a corner on some screen.
bool OnSomeScreen(int x, int y, int w, int h) {
  const int screens = SDL_GetNumVideoDisplays();
  // An error gives a negative count, which skips the loop; the caller then centres the window.
  for (int i = 0; i < screens; ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) != 0) continue;
    const int left = std::max(x, b.x), right = std::min(x + w, b.x + b.w);
    const int top = std::max(y, b.y), bottom = std::min(y + h, b.y + b.h);
    // At least 64 x 64 of the window must overlap one screen: at x = 1900 on a screen spanning 0
    // to 1920 only 20 columns show, so that screen does not count.
    if (right - left >= 64 && bottom - top >= 64) return true;
  }
  return false;
}

// The GL_RENDERER text of the context the renderer made current; empty when it has none.
std::string CurrentGlRenderer() {
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time through SDL, so this code needs no direct link to a GL library.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// A GL driver can only draw on a GPU through a device node; without one, Mesa draws on the CPU.
// Known before the driver is loaded, which alone costs some 70 MB and a tenth of a second.
bool GpuDeviceNodePresent() {
#ifdef __linux__
  std::error_code ec;
  // When the folder cannot be opened, the iterator starts at its end and the loop is skipped
  // instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 is a prefix test: "renderD128" and "card0" match,
    // "by-path" does not.
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
#else
  // Elsewhere nothing is ruled out early; Open still judges the driver by its name after creating
  // the renderer.
  return true;
#endif
}

// The asked position counts only when both coordinates are given and enough of the window would
// show there. Open may call this twice, and the replacement window follows the same rules.
SDL_Window* CreateWindow(const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (options.x && options.y && OnSomeScreen(*options.x, *options.y, options.width, options.height)) {
    x = *options.x;
    y = *options.y;
  }
  return SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
}

}  // namespace

// Matches known CPU drivers anywhere in the text, ignoring case. An empty text matches none, so a
// renderer without a GL context is kept by Open.
bool WindowDisplay::IsSoftwareGl(std::string_view glRenderer) {
  std::string lower(glRenderer);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe",
                          "microsoft basic render"})
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const WindowOptions& asked, std::string& error) {
  // A copy, because the device check below may switch this run to software.
  WindowOptions options = asked;
  if (!options.forceSoftware && !options.keepSoftwareGl && !GpuDeviceNodePresent()) {
    Log::Info("no GPU device (/dev/dri, /dev/nvidiactl): GL would draw on the CPU, so the software renderer draws (--gl keeps GL)");
    options.forceSoftware = true;
  }
  // A software-only run should not load the GL driver just to present the window's surface.
  // The hint is process-wide, so a later hardware window gets SDL's default back.
  if (options.forceSoftware)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  // SDL counts these calls. The display object created next balances this one in its destructor,
  // so it must not be created unless this succeeds.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("could not start the video system: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<WindowDisplay> d(new WindowDisplay());
  d->window_ = CreateWindow(options);
  if (!d->window_) {
    error = std::string("could not open a window: ") + SDL_GetError();
    return nullptr;  // the destructor quits the video system again
  }
  if (!options.forceSoftware) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, rflags);
    // A failed accelerated renderer gives an empty name, which skips the replacement below and
    // goes on to the software fallback with the same window.
    const std::string gl = d->renderer_ ? CurrentGlRenderer() : std::string();
    if (!options.keepSoftwareGl && IsSoftwareGl(gl)) {
      // A new window without GL: the driver's libraries leave the process with the old one.
      Log::Info("the GL driver (" + gl +
                ") draws on the CPU: drawing with the software renderer instead (--gl keeps GL)");
      // The renderer is destroyed before the window it belongs to, and clearing the pointer is
      // what makes the fallback below create a software one.
      SDL_DestroyRenderer(d->renderer_);
      d->renderer_ = nullptr;
      SDL_DestroyWindow(d->window_);
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      d->window_ = CreateWindow(options);
      if (!d->window_) {
        error = std::string("could not open a window: ") + SDL_GetError();
        return nullptr;
      }
    }
  }
  // There is no renderer here in three cases: software was chosen up front, the accelerated one
  // failed, or a CPU-drawn GL was dropped.
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer_) {
    error = std::string("could not create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  // Asked of the renderer actually made, not of the options, since KeepsFrame and partial
  // presenting depend on the real one.
  d->software_ = d->RendererName() == "software";
  // Text input starts on by default in SDL; only input fields want it.
  SDL_StopTextInput();
  // Records the starting placement, so WindowedPlacement is meaningful even if no move or resize
  // event ever arrives.
  d->NoteWindowedPlacement();
  if (options.fullscreen) d->SetFullscreen(true);
  d->RefreshViewport();
  Log::Info("window " + std::to_string(options.width) + "x" + std::to_string(options.height) + ", renderer " +
            d->RendererName());
  return d;
}

// Resources go while the renderer still exists, then renderer, window and video system in reverse
// order of creation. The null checks let Open drop a half-built display at any failure.
WindowDisplay::~WindowDisplay() {
  ReleaseResources();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDisplay::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  // Taken before the switch, because NoteWindowedPlacement ignores a window that is already in
  // full screen.
  if (on) NoteWindowedPlacement();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("full screen: ") + SDL_GetError());
    return;
  }
  // Set only after success, so a failed switch keeps the old state and can be tried again.
  fullscreen_ = on;
  RefreshViewport();
}

void WindowDisplay::NoteWindowedPlacement() {
  // SDL's flags are checked as well as fullscreen_: maximised or minimised geometry must not
  // replace the normal size, and fullscreen_ changes only after SDL's switch call returns.
  if (fullscreen_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void WindowDisplay::RefreshViewport() {
  LoseFrame();  // a new size gets a new surface
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A drawable 1080 pixels wide in a window 540 points wide gives 2 pixels per point. A zero width
  // falls back to 1 instead of dividing by zero.
  const float ppp = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  SetViewport(Viewport(pw, ph, ppp));
}

// Fingers are numbered from 1 because the mouse uses pointer 0. Only a finger going down
// allocates; motion or release of an unknown finger yields -1, and PumpEvents drops it.
int WindowDisplay::PointerIdForFinger(long long fingerId, bool allocate) {
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The lowest free id, so a second finger is 2 while the first is still down.
  auto taken = [this](int id) {
    for (const auto& entry : fingers_)
      if (entry.second == id) return true;
    return false;
  };
  // With fingers 1 and 2 down, lifting the first frees id 1, and the next finger to land takes 1,
  // not 3.
  int id = 1;
  while (taken(id)) ++id;
  fingers_[fingerId] = id;
  return id;
}

// Drains SDL's whole queue and returns false if a quit was among the events. A quit does not stop
// the loop, so events queued behind it are still delivered. Without a listener, window changes and
// F11 still take effect, while input is discarded.
bool WindowDisplay::PumpEvents(PlatformEvents* listener) {
  bool keepRunning = true;
  const Viewport& v = View();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        keepRunning = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            NoteWindowedPlacement();
            RefreshViewport();
            // Comes after the viewport refresh, so the listener can lay out for the new size. One
            // resize can produce both event kinds and so call this twice.
            if (listener) listener->OnResize();
            break;
          case SDL_WINDOWEVENT_MOVED:
            NoteWindowedPlacement();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (listener) listener->OnPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            LoseFrame();
            if (listener) listener->OnPause(false);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            LoseFrame();  // what the desktop shows must be sent again, all of it
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; their synthesised mouse copies would double them.
        if (!listener || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          listener->OnPointerDown(0, v.PointToCanvasX(e.button.x), v.PointToCanvasY(e.button.y));
        else
          listener->OnPointerUp(0, v.PointToCanvasX(e.button.x), v.PointToCanvasY(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (!listener || e.motion.which == SDL_TOUCH_MOUSEID) break;
        listener->OnPointerMove(0, v.PointToCanvasX(e.motion.x), v.PointToCanvasY(e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        if (!listener || e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mx = 0, my = 0;
        // The pointer's position is asked for at handling time, in window points, and converted
        // like any other mouse position.
        SDL_GetMouseState(&mx, &my);
        listener->OnWheel(e.wheel.preciseX, e.wheel.preciseY, v.PointToCanvasX(static_cast<float>(mx)),
                          v.PointToCanvasY(static_cast<float>(my)));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!listener) break;
        // Finger positions are normalised to the window; scale to drawable pixels.
        const float px = e.tfinger.x * static_cast<float>(v.PixelWidth());
        const float py = e.tfinger.y * static_cast<float>(v.PixelHeight());
        // These are already drawable pixels, so the point conversion would wrongly apply the
        // high-DPI factor a second time.
        const float x = v.PixelToCanvasX(px), y = v.PixelToCanvasY(py);
        const int id = PointerIdForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) {
          listener->OnPointerDown(id, x, y);
        } else if (e.type == SDL_FINGERMOTION) {
          listener->OnPointerMove(id, x, y);
        } else {
          listener->OnPointerUp(id, x, y);
          // Removed after the call, so the finger's id stays taken while the listener handles the
          // release.
          fingers_.erase(e.tfinger.fingerId);
        }
        break;
      }
      case SDL_TEXTINPUT:
        // Text already queued when input was switched off is dropped here.
        if (listener && textInput_) listener->OnTextInput(e.text.text);
        break;
      case SDL_KEYDOWN: {
        // Repeats are ignored, or holding the key would flip the window back and forth.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
          SetFullscreen(!fullscreen_);
          if (listener) listener->OnResize();
          break;
        }
        Key key;
        if (listener && MapKey(e.key.keysym.sym, key)) listener->OnKeyDown(key);
        break;
      }
      // Going to the background on a mobile platform pauses through the same call as minimising a
      // window.
      case SDL_APP_WILLENTERBACKGROUND:
        if (listener) listener->OnPause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (listener) listener->OnPause(false);
        break;
      default:
        break;
    }
  }
  return keepRunning;
}

// Presents everything when the last frame is not held or all of it was redrawn. Otherwise it sends
// only the redrawn areas, and nothing at all when there are none. Presented is called in each
// case.
void WindowDisplay::Present() {
  if (!FrameHeld() || RedrewAll()) {
    SDL_RenderPresent(renderer_);
  } else if (!RedrawnRects().empty()) {
    // The window's surface holds the whole frame: only the areas drawn again are sent.
    const std::vector<int>& v = RedrawnRects();
    std::vector<SDL_Rect> rects;
    rects.reserve(v.size() / 4);
    // The list is flat, four numbers per area in the order x, y, width, height, so 8 numbers make
    // 2 rectangles. An incomplete group at the end is ignored.
    for (size_t i = 0; i + 3 < v.size(); i += 4) rects.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    // SDL may batch draw calls; they must reach the surface before its areas are copied to the
    // window.
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  Presented();
}

void WindowDisplay::SetTextInput(bool on) {
  // The flag starts false, matching the SDL_StopTextInput in Open, so SDL is called only on real
  // changes.
  if (on == textInput_) return;
  textInput_ = on;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace eng
