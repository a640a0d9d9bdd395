#pragma once
// A wrapped text whose last line holds a single word (or a single Chinese character and its
// stop) reads as a stray: the text's box should be as wide as lets the last line keep two.
// Checked as a phone (0.5 pixels a unit) and the full-size screen lay the text out, at both text
// sizes, since each wraps it a little differently.
#include <cctype>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "data/store/SPrefs.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"

namespace test {

// The words of a line: each run of letters or digits between spaces is one, each Chinese
// character is one; punctuation is none.
inline int WordsOnLine(std::string_view line) {
  int words = 0;
  bool inWord = false;
  for (size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + n > line.size()) n = line.size() - i;
    char32_t cp = c;
    if (n == 2) cp = ((c & 0x1F) << 6) | (line[i + 1] & 0x3F);
    if (n == 3) cp = ((c & 0x0F) << 12) | ((line[i + 1] & 0x3F) << 6) | (line[i + 2] & 0x3F);
    if (n == 4) cp = ((c & 0x07) << 18) | ((line[i + 1] & 0x3F) << 12) | ((line[i + 2] & 0x3F) << 6) | (line[i + 3] & 0x3F);
    i += n;
    const bool cjk = (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF);
    const bool letter = (cp < 0x80 && std::isalnum(static_cast<int>(cp))) || (cp >= 0xC0 && cp < 0x2000);
    if (cjk) {
      ++words;
      inWord = false;
    } else if (letter) {
      if (!inWord) ++words;
      inWord = true;
    } else {
      inWord = false;
    }
  }
  return words;
}

// "" when no layout leaves one word alone on the last line of `text` in `widget`'s box, else
// how it was laid out.
inline std::string LoneLastWord(const std::string& text, const eng::Text* widget) {
  const eng::Vec2 box = widget->GetNode()->Size();
  std::string found;
  const float before = eng::TextLayout::TextScale();
  for (float textScale : {1.0f, 1.25f})
    for (float scale : {0.5f, 1.0f}) {
      eng::TextLayout::SetTextScale(textScale);
      const eng::TextLines lines = eng::TextLayout::Layout(text, widget->Style(), scale, box.x, box.y);
      if (lines.lineCount < 2) continue;
      std::string last;
      for (const eng::TextPiece& p : lines.pieces)
        if (p.line == lines.lineCount - 1) last += p.text + " ";
      if (WordsOnLine(last) < 2)
        found += "\"" + last + "\" alone on line " + std::to_string(lines.lineCount) + " at scale " +
                 std::to_string(scale) + (textScale > 1 ? ", large text; " : "; ");
    }
  eng::TextLayout::SetTextScale(before);
  return found;
}

// The text of `key` in `language`, the language the game shows left as it was.
inline std::string TextIn(Language language, const std::string& key) {
  const auto show = [](Language l) {
    LanguageManager::ResetForTests();
    SPrefs::SetBool(LanguageManager::kLanguageKey, l == Language::Vietnamese);
    eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, static_cast<int>(l));
    LanguageManager::Init();
  };
  const Language shown = LanguageManager::sLanguage();
  show(language);
  const std::string text = LanguageManager::GetText(key);
  show(shown);
  return text;
}

}  // namespace test
