#pragma once
// The two fonts of the game, opened once per pixel size: WenQuanYi Micro Hei for every text in
// every language, Noto Color Emoji for sprite glyphs. Both come from Debian packages that the
// build copies into the assets; a missing one is a start-up error naming its package.
// A font set belongs to one thread; another thread (the sprite worker) makes a set of its own.
// Opening and closing fonts, which SDL_ttf and FreeType do in one library, is serialised here.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
 public:
  // Noto Color Emoji is a bitmap font with a single strike at this size.
  static constexpr int kEmojiStrike = 109;
  static constexpr const char* kTextFont = "fonts/wqy-microhei.ttc";
  static constexpr const char* kEmojiFont = "fonts/NotoColorEmoji.ttf";

  static Fonts& Inst();
  // Closes every font and forgets where they were found (tests).
  static void Reset();

  // Opens both fonts; false with an error naming the missing file and its Debian package.
  bool Check(std::string& error);
  // The text font at a pixel size, bold synthesised, optionally outlined by `outline` pixels;
  // null (logged once) when it cannot be opened.
  TTF_Font* Text(int pixelSize, bool bold = false, bool italic = false, int outline = 0);
  TTF_Font* Emoji();
  // Writes nothing to the log (a font set used on another thread than the game's).
  void Silence() { reported_ = true; }
  // Drops the emoji glyphs SDL_ttf keeps after rendering them (about 70 KB each in colour):
  // a sprite's pixels are kept as its texture, so they are seldom rendered twice.
  void ForgetEmojiGlyphs();
  // Closes the fonts not asked for since the last `idleSweeps` calls: each size is a FreeType
  // face of its own with its glyphs, about 400 KB, and a text is laid out once and kept as a
  // texture, so only the sizes of texts that keep changing stay open. A closed font opens
  // again when asked for. Call it where no font handed out is held (between frames). Returns
  // how many were closed.
  int Sweep(int idleSweeps);
  size_t OpenFonts() const { return text_.size() + (emoji_ ? 1 : 0); }

  Fonts() = default;
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

 private:
  bool Ready();
  std::string Locate(const char* relative, const char* package, std::string& error) const;
  // The text font gets `style` (>= 0), light hinting and `outline`; the emoji font style -1.
  TTF_Font* Open(const std::string& path, int size, int style = -1, int outline = 0);

  bool ttfStarted_ = false;
  bool reported_ = false;
  std::string textPath_, emojiPath_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    uint64_t asked = 0;  // the sweep count when last asked for
  };
  void Close(TTF_Font* font);

  std::map<std::tuple<int, int, int>, OpenFont> text_;  // (size, style, outline) -> font
  TTF_Font* emoji_ = nullptr;
  uint64_t emojiAsked_ = 0;
  uint64_t sweeps_ = 0;
};

}  // namespace eng
