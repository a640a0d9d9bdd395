// The Chinese folder speaks Chinese: every text a player reads in a ZH table is there, is not
// the English text left behind (whole or in part), keeps the English text's numbers, and every
// character of it, and of the text table's Chinese column, is one the game's text font draws.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/render/Fonts.h"
#include "tests/content/ContentTables.h"

namespace content {
namespace {

// The text fields of the per-language tables a player reads (the "...Str" ones are the screens'
// fallback when the text table has no label).
struct TextField {
  const char* table;
  const char* field;
};
constexpr TextField kTextFields[] = {
    {"Restaurant", "name"},      {"Dish", "name"},          {"Dish", "describe"},
    {"Dish", "foodTypeStr"},     {"Dish", "dishSystemStr"}, {"Decoration", "name"},
    {"Decoration", "unlockDescribe"}, {"Decoration", "describe"}, {"Decoration", "decorationFuncStr"},
    {"Staff", "name"},           {"Staff", "describe"},     {"Staff", "duty"},
    {"Staff", "funcStr"},        {"Guest", "name"},         {"Task", "describe"},
    {"PayAward", "show"},        {"Crop", "seedName"},      {"Achievement", "describe"},
    {"Selection", "evaluate"},
};

struct TextPair {
  std::string where, en, zh;
};

Json Rows(const std::string& file) {
  std::string text;
  if (!eng::Assets::ReadText(file, text)) {
    ADD_FAILURE() << "cannot read " << eng::Assets::Path(file);
    return Json::array();
  }
  return Json::parse(text).at("data");
}

// Every text field of the ZH folder beside the same field of the same row of EN.
std::vector<TextPair> ChineseBesideEnglish() {
  std::vector<TextPair> out;
  for (const TextField& f : kTextFields) {
    const Json en = Rows(std::string("Data/EN/") + f.table + ".json");
    const Json zh = Rows(std::string("Data/ZH/") + f.table + ".json");
    EXPECT_EQ(en.size(), zh.size()) << f.table;
    for (size_t i = 0; i < std::min(en.size(), zh.size()); ++i)
      out.push_back({std::string(f.table) + " row " + std::to_string(i) + " " + f.field,
                     en[i].at(f.field).get<std::string>(), zh[i].at(f.field).get<std::string>()});
  }
  const Json en = Rows("Data/EN/Guide.json"), zh = Rows("Data/ZH/Guide.json");
  EXPECT_EQ(en.size(), zh.size()) << "Guide";
  for (size_t g = 0; g < std::min(en.size(), zh.size()); ++g) {
    const Json& a = en[g].at("items");
    const Json& b = zh[g].at("items");
    EXPECT_EQ(a.size(), b.size()) << "Guide " << en[g].at("id");
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      for (const char* field : {"tipText", "popoText"})
        out.push_back({"Guide " + en[g].at("id").get<std::string>() + " step " + std::to_string(i) + " " + field,
                       a[i].at(field).get<std::string>(), b[i].at(field).get<std::string>()});
  }
  return out;
}

bool IsLatin(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Runs of Latin letters (words of two letters or more) and runs of digits.
std::vector<std::string> Runs(const std::string& s, bool (*is)(char), size_t least) {
  std::vector<std::string> out;
  std::string run;
  for (char c : s + '\0') {
    if (is(c)) {
      run += c;
      continue;
    }
    if (run.size() >= least) out.push_back(run);
    run.clear();
  }
  return out;
}

std::u32string Codepoints(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string Hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(c));
  return buffer;
}

TEST(ChineseTexts, EveryTextOfTheChineseFolderIsChineseWithTheEnglishNumbers) {
  const std::vector<TextPair> texts = ChineseBesideEnglish();
  ASSERT_GT(texts.size(), 1000u);  // every table was read
  std::vector<std::string> bad;
  for (const TextPair& t : texts) {
    const std::string shown = t.where + ": \"" + t.zh + "\" (English \"" + t.en + "\")";
    if (t.en.empty()) continue;
    if (t.zh.empty()) {
      bad.push_back(shown + " is empty");
      continue;
    }
    const std::vector<std::string> enWords = Runs(t.en, IsLatin, 1);
    if (!enWords.empty() && t.zh == t.en) {
      bad.push_back(shown + " is the English text");
      continue;
    }
    const std::set<std::string> english(enWords.begin(), enWords.end());
    for (const std::string& w : Runs(t.zh, IsLatin, 2))
      if (english.count(w)) bad.push_back(shown + " keeps the English word \"" + w + "\"");
    std::vector<std::string> enNumbers = Runs(t.en, IsDigit, 1), zhNumbers = Runs(t.zh, IsDigit, 1);
    std::sort(enNumbers.begin(), enNumbers.end());
    std::sort(zhNumbers.begin(), zhNumbers.end());
    if (enNumbers != zhNumbers) bad.push_back(shown + " has other numbers");
  }
  std::string list;
  for (size_t i = 0; i < bad.size() && i < 60; ++i) list += "  " + bad[i] + "\n";
  EXPECT_TRUE(bad.empty()) << bad.size() << " Chinese texts are wrong, the first ones:\n" << list;
}

TEST(ChineseTexts, TheTextFontDrawsEveryCharacterAChinesePlayerReads) {
  std::string error;
  ASSERT_TRUE(eng::Fonts::Inst().Check(error)) << error;
  TTF_Font* font = eng::Fonts::Inst().Text(32);
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(TTF_GlyphIsProvided(font, 0x83DC));    // 菜
  ASSERT_FALSE(TTF_GlyphIsProvided(font, 0x0D85));   // a Sinhala letter: the check can fail
  std::vector<std::string> texts;
  for (const TextPair& t : ChineseBesideEnglish()) texts.push_back(t.zh);
  for (const Json& row : Rows("Data/Language.json")) texts.push_back(row.at("sChinese").get<std::string>());
  std::set<char32_t> missing;
  std::string examples;
  for (const std::string& text : texts)
    for (char32_t c : Codepoints(text)) {
      if (c < 0x20 || c > 0xFFFF) continue;  // controls; emoji are drawn by the emoji font
      if (c >= 0xFE00 && c <= 0xFE0F) continue;  // emoji variation selectors
      if (!TTF_GlyphIsProvided(font, static_cast<Uint16>(c)) && missing.insert(c).second && missing.size() <= 20)
        examples += "  U+" + Hex(c) + " in \"" + text + "\"\n";
    }
  EXPECT_TRUE(missing.empty()) << missing.size() << " characters have no glyph in " << eng::Fonts::kTextFont
                               << ":\n" << examples;
  eng::Fonts::Reset();
}

}  // namespace
}  // namespace content
