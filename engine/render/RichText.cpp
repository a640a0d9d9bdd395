/*
 * Turns tagged text into styled runs in one left-to-right pass. Parse gathers characters in a
 * current run; a recognised tag first emits that run, then changes the style for what follows.
 * Opening tags save the previous style on a stack and a matching closing tag restores it, so
 * nested styles unwind in order. Colour values are resolved by NamedColor or ParseHexColor.
 */
#include "engine/render/RichText.h"

#include <charconv>


namespace eng {

namespace {

struct Open {
  enum Kind { Color, Bold, Italic, Size } kind;
  TextRun style;  // the style before this tag opened
};

}  // namespace

std::optional<Rgba> RichText::NamedColor(std::string_view name) {
  struct Named {
    const char* name;
    Rgba color;
  };
  static const Named kNames[] = {
      {"aqua", {0x00, 0xff, 0xff, 0xff}},    {"black", {0x00, 0x00, 0x00, 0xff}},  {"blue", {0x00, 0x00, 0xff, 0xff}},
      {"brown", {0xa5, 0x2a, 0x2a, 0xff}},   {"cyan", {0x00, 0xff, 0xff, 0xff}},   {"darkblue", {0x00, 0x00, 0xa0, 0xff}},
      {"fuchsia", {0xff, 0x00, 0xff, 0xff}}, {"green", {0x00, 0x80, 0x00, 0xff}},  {"grey", {0x80, 0x80, 0x80, 0xff}},
      {"gray", {0x80, 0x80, 0x80, 0xff}},    {"lightblue", {0xad, 0xd8, 0xe6, 0xff}}, {"lime", {0x00, 0xff, 0x00, 0xff}},
      {"magenta", {0xff, 0x00, 0xff, 0xff}}, {"maroon", {0x80, 0x00, 0x00, 0xff}}, {"navy", {0x00, 0x00, 0x80, 0xff}},
      {"olive", {0x80, 0x80, 0x00, 0xff}},   {"orange", {0xff, 0xa5, 0x00, 0xff}}, {"purple", {0x80, 0x00, 0x80, 0xff}},
      {"red", {0xff, 0x00, 0x00, 0xff}},     {"silver", {0xc0, 0xc0, 0xc0, 0xff}}, {"teal", {0x00, 0x80, 0x80, 0xff}},
      {"white", {0xff, 0xff, 0xff, 0xff}},   {"yellow", {0xff, 0xff, 0x00, 0xff}},
  };
  for (const Named& n : kNames)
    if (name == n.name) return n.color;
  return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, bool rich) {
  std::vector<TextRun> runs;
  TextRun cur;
  std::vector<Open> open;
  // Emits the text gathered so far and keeps the style. It must run before a style change, or
  // earlier text would take the new style; empty text gives no run, so "<b></b>" yields nothing.
  auto flush = [&] {
    if (cur.text.empty()) return;
    runs.push_back(cur);
    cur.text.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (!rich || text[i] != '<') {
      cur.text += text[i++];
      continue;
    }
    // Without a '>' ahead no later tag can end either, so the rest is literal.
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) {
      cur.text += text.substr(i);
      break;
    }
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool handled = false;
    if (!tag.empty() && tag.front() == '/') {
      const std::string_view name = tag.substr(1);
      const Open::Kind kind = name == "color" ? Open::Color
                              : name == "b"   ? Open::Bold
                              : name == "i"   ? Open::Italic
                                              : Open::Size;
      // Unknown names fall through to Size above, so this check keeps "</x>" from closing an open
      // size tag.
      const bool known = name == "color" || name == "b" || name == "i" || name == "size";
      if (known && !open.empty() && open.back().kind == kind) {
        flush();
        TextRun restored = open.back().style;
        restored.text.clear();
        cur = restored;
        open.pop_back();
        handled = true;
      }
    } else if (tag == "b" || tag == "i") {
      flush();
      open.push_back({tag == "b" ? Open::Bold : Open::Italic, cur});
      (tag == "b" ? cur.bold : cur.italic) = true;
      handled = true;
    } else if (tag.substr(0, 6) == "color=") {
      std::string_view value = tag.substr(6);
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
      // An empty value goes to the name lookup, which finds nothing, so front() is not called on
      // it.
      std::optional<Rgba> c = value.empty() || value.front() != '#' ? NamedColor(value) : ParseHexColor(value);
      if (c) {
        flush();
        open.push_back({Open::Color, cur});
        cur.color = c;
        handled = true;
      }
    } else if (tag.substr(0, 5) == "size=") {
      const std::string_view value = tag.substr(5);
      int size = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The number must fill the whole value: for "12px" parsing stops at 'p', so the tag stays
      // literal.
      if (ec == std::errc() && end == value.data() + value.size() && size > 0) {
        flush();
        open.push_back({Open::Size, cur});
        cur.size = size;
        handled = true;
      }
    }
    if (handled) {
      i = close + 1;
    } else {
      cur.text += '<';  // not a tag of ours: literal text
      // Advances by one character only, so "<<b>" gives a literal '<' and then a working bold tag.
      ++i;
    }
  }
  flush();
  return runs;
}

}  // namespace eng
