#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"

namespace eng {

namespace {

enum class Kind { Word, Space, Newline, Cjk };

struct Token {
  size_t run = 0;
  std::string text;
  Kind kind = Kind::Word;
  bool glue = false;  // no line break allowed before it
  TTF_Font* font = nullptr;
  int width = 0;
  int x = 0;
};

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (i + static_cast<size_t>(len) > s.size()) len = 1;
  uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3f);
  i += static_cast<size_t>(len);
  return cp;
}

// Ideographs, kana, hangul and full-width forms break between any two characters.
bool IsCjk(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing punctuation never starts a line.
bool NoBreakBefore(uint32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x201D: case 0x2019: case 0x2026:
    case ',': case '.': case '!': case '?': case ':': case ';': case ')': case '%':
      return true;
    default:
      return false;
  }
}

int Measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<Token> Tokenise(const std::vector<TextRun>& runs, const std::vector<TTF_Font*>& fonts) {
  std::vector<Token> out;
  bool lastWasWord = false;  // a word continuing across a run boundary stays unbreakable
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    size_t i = 0;
    while (i < s.size()) {
      const size_t start = i;
      const uint32_t cp = DecodeUtf8(s, i);
      Kind kind = cp == '\n' ? Kind::Newline : (cp == ' ' || cp == '\t') ? Kind::Space : IsCjk(cp) ? Kind::Cjk : Kind::Word;
      if (cp == '\r') continue;
      const std::string ch(s.substr(start, i - start));
      const bool extendWord = kind == Kind::Word && !out.empty() && out.back().kind == Kind::Word && out.back().run == r;
      if (extendWord) {
        out.back().text += ch;
        continue;
      }
      Token t;
      t.run = r;
      t.text = cp == '\t' ? " " : ch;
      t.kind = kind;
      t.font = fonts[r];
      t.glue = (kind == Kind::Word && lastWasWord) || ((kind == Kind::Word || kind == Kind::Cjk) && NoBreakBefore(cp));
      out.push_back(std::move(t));
      lastWasWord = kind == Kind::Word;
      if (kind == Kind::Cjk) lastWasWord = false;
    }
  }
  for (Token& t : out) t.width = t.kind == Kind::Newline ? 0 : Measure(t.font, t.text);
  return out;
}

struct Line {
  std::vector<Token> tokens;
  int width = 0;
};

}  // namespace

void TextLayout::SetTextScale(float scale) {
  scale = std::clamp(scale, 1.0f, 2.0f);
  if (scale == textScale_) return;
  textScale_ = scale;
  ++textScaleGeneration_;
}

TextLines TextLayout::Layout(std::string_view text, const TextStyle& style, float scale, float maxWidth,
                             float maxHeight) {
  const std::vector<TextRun> runs = RichText::Parse(text, style.richText);
  const float boxW = maxWidth > 0 ? maxWidth * scale : 0.0f;
  const float wrapW = style.wrap ? boxW : 0.0f;
  const float maxH = maxHeight > 0 ? maxHeight * scale : 0.0f;
  auto at = [&](int pixels) { return LayoutAt(runs, style, scale, pixels, wrapW, boxW, maxH); };
  // The largest size in [lo, hi] that fits, `fitting` being the layout at lo; by bisection
  // over whole pixels.
  auto largest = [&](int lo, int hi, TextLines fitting) {
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      TextLines attempt = at(mid);
      if (attempt.fits) {
        lo = mid;
        fitting = std::move(attempt);
      } else {
        hi = mid - 1;
      }
    }
    return fitting;
  };
  const int own = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * scale)));
  const int grown = std::max(own, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * scale * textScale_)));
  TextLines best = at(grown);
  if (best.fits) return best;
  if (grown > own) {
    // Grown past its box: as large as still fits, never below its own size.
    TextLines atOwn = at(own);
    if (atOwn.fits) return largest(own, grown - 1, std::move(atOwn));
    best = std::move(atOwn);
  }
  if (!style.bestFit) return best;
  const int lo = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.minSize) * scale)));
  return largest(lo, own - 1, at(lo));
}

TextLines TextLayout::LayoutAt(const std::vector<TextRun>& runs, const TextStyle& style, float scale, int basePixels,
                               float maxW, float boxW, float maxH) {
  TextLines out;
  out.fontPixels = basePixels;
  const float factor = static_cast<float>(basePixels) / (static_cast<float>(style.fontSize) * scale);
  std::vector<TTF_Font*> fonts;
  std::vector<int> pixels;
  for (const TextRun& r : runs) {
    const int px = r.size > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(r.size) * scale * factor)))
                              : basePixels;
    pixels.push_back(px);
    fonts.push_back(Fonts::Inst().Text(px, style.bold || r.bold, style.italic || r.italic));
    out.anyOwnColor = out.anyOwnColor || r.color.has_value();
  }
  TTF_Font* baseFont = Fonts::Inst().Text(basePixels, style.bold, style.italic);
  if (!baseFont) return out;

  std::vector<Token> tokens = Tokenise(runs, fonts);
  std::vector<Line> lines(1);
  std::vector<Token> pendingSpaces;
  bool overflowX = false;
  bool brokeWord = false;  // a word longer than a line was cut between its letters
  auto lineWidthWithPending = [&] {
    int w = lines.back().width;
    for (const Token& s : pendingSpaces) w += s.width;
    return w;
  };
  auto place = [&](Token t) {
    for (Token& s : pendingSpaces) {
      s.x = lines.back().width;
      lines.back().width += s.width;
      lines.back().tokens.push_back(std::move(s));
    }
    pendingSpaces.clear();
    t.x = lines.back().width;
    lines.back().width += t.width;
    lines.back().tokens.push_back(std::move(t));
  };
  auto newLine = [&] {
    pendingSpaces.clear();
    lines.emplace_back();
  };
  // The width the line is drawn at with the cluster tokens[from, to) added. A run's words are
  // drawn as one string, which can be a few pixels wider than the sum of the words measured
  // one by one (each width is rounded), so a full line is measured the way it is drawn.
  auto drawnWidthWith = [&](size_t from, size_t to) {
    std::vector<const Token*> seq;
    for (const Token& k : lines.back().tokens) seq.push_back(&k);
    for (const Token& k : pendingSpaces) seq.push_back(&k);
    for (size_t k = from; k < to; ++k) seq.push_back(&tokens[k]);
    int x = 0, drawn = 0, pen = 0;
    for (size_t k = 0; k < seq.size();) {
      const int start = std::max(x, pen);  // where the run is drawn (see the pieces below)
      std::string piece;
      size_t m = k;
      for (; m < seq.size() && seq[m]->run == seq[k]->run; ++m) {
        piece += seq[m]->text;
        x += seq[m]->width;
      }
      pen = start + Measure(seq[k]->font, piece);
      while (!piece.empty() && piece.back() == ' ') piece.pop_back();
      drawn = std::max(drawn, start + Measure(seq[k]->font, piece));
      k = m;
    }
    return drawn;
  };
  auto overflows = [&](size_t from, size_t to, int clusterWidth) {
    const int sum = lineWidthWithPending() + clusterWidth;
    if (static_cast<float>(sum) > maxW) return true;
    // Rounding moves a word's width by under a pixel: measure only lines that near the edge.
    const size_t words = lines.back().tokens.size() + pendingSpaces.size() + (to - from);
    return static_cast<float>(sum) + static_cast<float>(words) > maxW &&
           static_cast<float>(drawnWidthWith(from, to)) > maxW;
  };

  size_t i = 0;
  while (i < tokens.size()) {
    Token& t = tokens[i];
    if (t.kind == Kind::Newline) {
      newLine();
      ++i;
      continue;
    }
    if (t.kind == Kind::Space) {
      if (!lines.back().tokens.empty()) pendingSpaces.push_back(t);
      ++i;
      continue;
    }
    // An unbreakable cluster: this token and the glued ones after it.
    size_t end = i + 1;
    int clusterWidth = t.width;
    while (end < tokens.size() && tokens[end].glue && tokens[end].kind != Kind::Space && tokens[end].kind != Kind::Newline)
      clusterWidth += tokens[end++].width;
    if (maxW > 0 && !lines.back().tokens.empty() && overflows(i, end, clusterWidth)) newLine();
    if (maxW > 0 && static_cast<float>(clusterWidth) > maxW) {
      // Longer than a whole line: break it between characters.
      for (size_t k = i; k < end; ++k) brokeWord = brokeWord || tokens[k].kind == Kind::Word;
      for (size_t k = i; k < end; ++k) {
        Token& w = tokens[k];
        std::string rest = w.text;
        while (!rest.empty()) {
          const float room = maxW - static_cast<float>(lineWidthWithPending());
          size_t cut = 0, j = 0;
          while (j < rest.size()) {
            size_t next = j;
            DecodeUtf8(rest, next);
            if (static_cast<float>(Measure(w.font, rest.substr(0, next))) > room) break;
            cut = j = next;
          }
          if (cut == 0 && lines.back().tokens.empty()) {  // not even one character fits: place one anyway
            size_t next = 0;
            DecodeUtf8(rest, next);
            cut = next;
            overflowX = true;
          }
          if (cut == 0) {
            newLine();
            continue;
          }
          Token piece = w;
          piece.text = rest.substr(0, cut);
          piece.width = Measure(w.font, piece.text);
          place(std::move(piece));
          rest = rest.substr(cut);
          if (!rest.empty()) newLine();
        }
      }
    } else {
      for (size_t k = i; k < end; ++k) place(std::move(tokens[k]));
    }
    i = end;
  }

  // Vertical metrics, truncation, and pieces (same-run neighbours merged into one render).
  int y = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    int ascent = TTF_FontAscent(baseFont), height = TTF_FontHeight(baseFont), skip = TTF_FontLineSkip(baseFont);
    if (!line.tokens.empty()) ascent = height = skip = 0;
    for (const Token& t : line.tokens) {
      ascent = std::max(ascent, TTF_FontAscent(t.font));
      height = std::max(height, TTF_FontHeight(t.font));
      skip = std::max(skip, TTF_FontLineSkip(t.font));
    }
    const bool last = li + 1 == lines.size();
    const int advance = last ? height : static_cast<int>(std::lround(static_cast<float>(skip) * style.lineSpacing));
    if (style.truncate && maxH > 0 && static_cast<float>(y + height) > maxH) {
      out.fits = false;
      break;
    }
    // A run drawn as one string is a little wider than its words measured one by one: the next
    // run starts where this one ends as drawn, or a space before it would be lost.
    int pen = 0;
    for (size_t k = 0; k < line.tokens.size();) {
      const Token& first = line.tokens[k];
      TextPiece p;
      p.font = first.font;
      p.x = std::max(first.x, pen);
      p.line = out.lineCount;
      p.y = y + ascent - TTF_FontAscent(first.font);
      const TextRun& run = runs[first.run];
      p.pixels = pixels[first.run];
      p.bold = style.bold || run.bold;
      p.italic = style.italic || run.italic;
      p.ownColor = run.color.has_value();
      p.color = run.color.value_or(style.color);
      size_t m = k;
      while (m < line.tokens.size() && line.tokens[m].run == first.run) p.text += line.tokens[m++].text;
      pen = p.x + Measure(p.font, p.text);
      // Trailing spaces draw nothing but would widen the texture.
      while (!p.text.empty() && p.text.back() == ' ') p.text.pop_back();
      p.width = Measure(p.font, p.text);
      if (!p.text.empty()) out.pieces.push_back(std::move(p));
      k = m;
    }
    int drawn = 0;  // the line's inked width: its pieces without trailing spaces
    for (const TextPiece& q : out.pieces)
      if (q.line == out.lineCount) drawn = std::max(drawn, q.x + q.width);
    out.lineWidths.push_back(drawn);
    out.width = std::max(out.width, drawn);
    y += advance;
    ++out.lineCount;
  }
  out.height = y;
  if (boxW > 0 && static_cast<float>(out.width) > boxW + 0.5f) out.fits = false;
  // A cut word reads as two: the text does not fit (best fit and a grown size step down first).
  if (overflowX || brokeWord) out.fits = false;
  if (maxH > 0 && static_cast<float>(out.height) > maxH) out.fits = false;
  return out;
}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style) {
  TextStyle s = style;
  s.wrap = false;
  s.bestFit = false;
  s.truncate = false;
  return static_cast<float>(Layout(text, s, 1.0f, 0, 0).width);
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width) {
  TextStyle s = style;
  s.bestFit = false;
  s.truncate = false;
  return static_cast<float>(Layout(text, s, 1.0f, width, 0).height);
}

}  // namespace eng
