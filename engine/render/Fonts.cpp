/*
 * Opens, keeps and closes the SDL_ttf fonts that texts and emoji glyphs are rendered with. Text
 * and Emoji first look among the open fonts, then find the file's path once and go through Open,
 * which starts SDL_ttf when needed. A request stamps its font with the current sweep count, and
 * Sweep closes the fonts whose stamp has grown old, so a pointer handed out may be dead after it.
 * One process-wide lock covers starting, stopping, opening and closing, because the sets of
 * different threads share one library.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
std::unique_ptr<Fonts>& Slot() {
  static std::unique_ptr<Fonts> inst;
  return inst;
}
// FreeType lets threads draw with faces of their own, but its library (and SDL_ttf's count of
// starts) must not be touched by two of them at once: every open, close, start and stop.
std::mutex& LibraryLock() {
  static std::mutex m;
  return m;
}
}  // namespace

// Made at the first call. After Reset the next call builds a new set, so a reference kept from
// before must not be used.
Fonts& Fonts::Inst() {
  if (!Slot()) Slot() = std::make_unique<Fonts>();
  return *Slot();
}

void Fonts::Reset() { Slot().reset(); }

// Fonts close before TTF_Quit, while the library still runs. SDL_ttf counts its starts, so
// quitting here balances this set's own start and leaves another thread's set working.
Fonts::~Fonts() {
  std::lock_guard lock(LibraryLock());
  for (auto& [key, open] : text_) TTF_CloseFont(open.font);
  if (emoji_) TTF_CloseFont(emoji_);
  if (ttfStarted_) TTF_Quit();
}

std::string Fonts::Locate(const char* relative, const char* package, std::string& error) const {
  const std::string path = Assets::Path(relative);
  if (std::filesystem::is_regular_file(path)) return path;
  error = "font " + path + " is missing: install the Debian package " + package + " (the build copies it into assets/fonts)";
  return {};
}

bool Fonts::Check(std::string& error) {
  if (!Ready()) {
    error = std::string("could not start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  if (textPath_.empty()) textPath_ = Locate(kTextFont, "fonts-wqy-microhei", error);
  if (textPath_.empty()) return false;
  if (emojiPath_.empty()) emojiPath_ = Locate(kEmojiFont, "fonts-noto-color-emoji", error);
  if (emojiPath_.empty()) return false;
  if (!Text(32)) {
    error = "font " + textPath_ + " cannot be opened: " + TTF_GetError() + " (Debian package fonts-wqy-microhei)";
    return false;
  }
  if (!Emoji()) {
    error = "font " + emojiPath_ + " cannot be opened: " + TTF_GetError() + " (Debian package fonts-noto-color-emoji)";
    return false;
  }
  return true;
}

bool Fonts::Ready() {
  if (!ttfStarted_) {
    std::lock_guard lock(LibraryLock());
    ttfStarted_ = TTF_Init() == 0;
  }
  return ttfStarted_;
}

TTF_Font* Fonts::Open(const std::string& path, int size, int style, int outline) {
  if (path.empty() || !Ready()) return nullptr;
  // Ready takes the same lock, which cannot be taken twice by one thread, so it has to be called
  // before this line.
  std::unique_lock lock(LibraryLock());
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (f && style >= 0) {  // the text font
    TTF_SetFontStyle(f, style);
    // Light hinting keeps CJK strokes even without squashing Latin glyphs.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  lock.unlock();
  if (!f && !reported_) {
    reported_ = true;
    Log::Error("font " + path + " cannot be opened: " + TTF_GetError());
  }
  return f;
}

TTF_Font* Fonts::Text(int pixelSize, bool bold, bool italic, int outline) {
  // Clamped before the key is built: sizes 0 and -5 share the entry of size 1, and a negative
  // outline that of no outline.
  pixelSize = std::max(pixelSize, 1);
  const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  outline = std::max(outline, 0);
  const auto key = std::make_tuple(pixelSize, style, outline);
  if (auto it = text_.find(key); it != text_.end()) {
    it->second.asked = sweeps_;
    return it->second.font;
  }
  if (textPath_.empty()) {
    std::string error;
    textPath_ = Locate(kTextFont, "fonts-wqy-microhei", error);
    if (textPath_.empty()) {
      if (!reported_) Log::Error(error);
      reported_ = true;
      return nullptr;
    }
  }
  TTF_Font* f = Open(textPath_, pixelSize, style, outline);
  if (!f) return nullptr;
  // A failed open is not stored, so the next request tries again, while reported_ keeps the log to
  // one line.
  text_[key] = OpenFont{f, sweeps_};
  return f;
}

TTF_Font* Fonts::Emoji() {
  emojiAsked_ = sweeps_;
  if (emoji_) return emoji_;
  if (emojiPath_.empty()) {
    std::string error;
    emojiPath_ = Locate(kEmojiFont, "fonts-noto-color-emoji", error);
    if (emojiPath_.empty()) {
      if (!reported_) Log::Error(error);
      reported_ = true;
      return nullptr;
    }
  }
  emoji_ = Open(emojiPath_, kEmojiStrike);
  return emoji_;
}

void Fonts::ForgetEmojiGlyphs() {
  // Setting the hinting (to what it is) is SDL_ttf's way to empty a font's glyph cache.
  if (emoji_) TTF_SetFontHinting(emoji_, TTF_GetFontHinting(emoji_));
}

void Fonts::Close(TTF_Font* font) {
  std::lock_guard lock(LibraryLock());
  TTF_CloseFont(font);
}

int Fonts::Sweep(int idleSweeps) {
  ++sweeps_;
  // With idleSweeps 5, a font last asked for at count 10 closes in the call that raises the count
  // to 15. The minimum of 1 spares a font asked for after this sweep until the next one.
  const uint64_t idle = static_cast<uint64_t>(std::max(idleSweeps, 1));
  int closed = 0;
  for (auto it = text_.begin(); it != text_.end();) {
    if (sweeps_ - it->second.asked >= idle) {
      Close(it->second.font);
      it = text_.erase(it);
      ++closed;
    } else {
      ++it;
    }
  }
  if (emoji_ && sweeps_ - emojiAsked_ >= idle) {
    Close(emoji_);
    emoji_ = nullptr;
    ++closed;
  }
  return closed;
}

}  // namespace eng
