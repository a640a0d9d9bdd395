/*
 * Keeps the state that displays share: the viewport, the drawer holding the frame, the areas
 * redrawn and the release callbacks. An unheld frame is cleared whole by BeginFrame; a held one is
 * left alone, and its drawer reports changes through Redrew. Presented then resets that record for
 * the next frame.
 */
#include "engine/display/Display.h"

#include <SDL.h>

#include "engine/display/Screenshot.h"

namespace eng {

namespace {
// Letterbox bars: a dark warm brown that frames the canteen's cream background.
constexpr SDL_Color kLetterbox{0x3b, 0x2a, 0x22, 0xff};
constexpr SDL_Color kBackground{0xf6, 0xe7, 0xc8, 0xff};
}  // namespace

void Display::SetViewport(const Viewport& view) {
  // Only a new scale outdates rasterised art; a viewport that merely moves or grows its bars keeps
  // the generation.
  if (view.Scale() != view_.Scale()) ++scaleGeneration_;
  view_ = view;
}

void Display::BeginFrame() {
  if (holder_) return;
  Clear(nullptr);
  redrewAll_ = true;
}

void Display::Clear(const SDL_Rect* area) {
  SDL_Renderer* r = Renderer();
  if (!r) return;
  // Also limits the canvas fill below to `area`; a null area lifts the clip. It is reset at the
  // end so later drawing is not cut off.
  SDL_RenderSetClipRect(r, area);
  const PixelRect c = view_.CanvasRect();
  const bool bars = c.x > 0 || c.y > 0 || c.w < view_.PixelWidth() || c.h < view_.PixelHeight();
  const SDL_Rect canvas{c.x, c.y, c.w, c.h};
  if (area) {
    // A clear ignores the clip: the area is filled instead, with the very same colours.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    if (bars) {
      SDL_SetRenderDrawColor(r, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
      SDL_RenderFillRect(r, area);
    }
    SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    // With bars the whole canvas rect is passed and the clip cuts it to `area`, so bar pixels
    // inside the area keep the letterbox colour.
    SDL_RenderFillRect(r, bars ? &canvas : area);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  } else if (bars) {
    SDL_SetRenderDrawColor(r, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(r, &canvas);
  } else {
    SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(r);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

bool Display::HoldFrame(const void* drawer) {
  if (holder_ && holder_ != drawer) return false;
  // redrewAll_ is still true from the unheld state, so the first held Present covers the whole
  // frame.
  if (!holder_) ++frameLosses_;  // what was drawn before is not the holder's
  holder_ = drawer;
  return true;
}

void Display::LetGoOfFrame(const void* drawer) {
  if (holder_ != drawer) return;
  holder_ = nullptr;
  redrewAll_ = true;
}

void Display::Redrew(const SDL_Rect* rects, int count) {
  if (!rects) {
    redrewAll_ = true;
    redrawn_.clear();
    return;
  }
  // Once everything counts as redrawn, single rects add nothing until Presented() resets the flag.
  if (redrewAll_) return;
  // Flattened to four ints per rect, so two rects add eight entries.
  for (int i = 0; i < count; ++i) redrawn_.insert(redrawn_.end(), {rects[i].x, rects[i].y, rects[i].w, rects[i].h});
}

void Display::Presented() {
  // A held frame starts with nothing redrawn, an unheld one with everything.
  redrewAll_ = holder_ == nullptr;
  redrawn_.clear();
}

bool Display::SaveScreenshot(const std::string& path, std::string& error) {
  SDL_Renderer* r = Renderer();
  if (!r) {
    error = "no frame to save: the display is headless";
    return false;
  }
  return SaveRendererPng(r, path, error);
}

int Display::AddReleaseCallback(std::function<void()> callback) {
  releaseCallbacks_.emplace_back(nextCallback_, std::move(callback));
  return nextCallback_++;
}

void Display::RemoveReleaseCallback(int id) {
  for (auto it = releaseCallbacks_.begin(); it != releaseCallbacks_.end(); ++it)
    if (it->first == id) {
      releaseCallbacks_.erase(it);
      return;
    }
}

void Display::ReleaseResources() {
  std::vector<std::pair<int, std::function<void()>>> callbacks;
  // Swapped out first, so callbacks can add or remove entries without disturbing the loop, and a
  // second call does not run them again.
  callbacks.swap(releaseCallbacks_);
  for (auto& [id, cb] : callbacks) cb();
}

std::string Display::RendererName() {
  SDL_Renderer* r = Renderer();
  if (!r) return "none";
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0) return "unknown";
  return info.name;
}

}  // namespace eng
