// The shipped sprite catalogue against what the game asks of it: every name the tables and the
// code use has a recipe, nested sprites and emoji resolve, every recipe draws something, and
// no picture carries words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"
#include "tools/sprites/RequiredSprites.h"

namespace {

using sprites::RequiredSprites;

const eng::SpriteCatalog& Shipped() {
  static eng::SpriteCatalog catalog;
  static const bool loaded = !catalog.LoadFolder(eng::Assets::Path("sprites")).empty() || true;
  (void)loaded;
  return catalog;
}

struct Coverage {
  int pixels = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool magenta = false;
};

Coverage Measure(const eng::Bitmap& b) {
  Coverage c;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const eng::Premul& p = b.At(x, y);
      if (p.a < 0.1f) continue;
      ++c.pixels;
      c.x0 = std::min(c.x0, x);
      c.y0 = std::min(c.y0, y);
      c.x1 = std::max(c.x1, x);
      c.y1 = std::max(c.y1, y);
      // The stand-in for a missing sprite is pure magenta.
      if (p.a > 0.99f && p.r > 0.99f && p.g < 0.01f && p.b > 0.99f) c.magenta = true;
    }
  return c;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

TEST(SpriteContent, EveryNameTheTablesAndTheCodeUseHasARecipe) {
  std::vector<std::string> problems;
  const auto needs = RequiredSprites::Collect(eng::Assets::Root(), {"EN", "VN", "ZH"}, problems);
  EXPECT_TRUE(problems.empty()) << Join(problems);
  ASSERT_FALSE(needs.empty());
  std::vector<std::string> missing;
  std::set<std::string> seen;
  for (const auto& n : needs)
    if (!Shipped().Has(n.name) && seen.insert(n.name).second) missing.push_back(n.name + "  (" + n.where + ")");
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprite names have no recipe:\n" << Join(missing);
}

TEST(SpriteContent, NestedSpritesNameRecipesWithoutLoops) {
  const eng::SpriteCatalog& cat = Shipped();
  std::vector<std::string> bad;
  // Depth of nesting below a recipe; the rasteriser gives up (magenta) past six levels.
  std::map<std::string, int> depth;
  std::function<int(const std::string&, int)> Depth = [&](const std::string& name, int guard) -> int {
    if (auto it = depth.find(name); it != depth.end()) return it->second;
    const eng::SpriteRecipe* r = cat.Find(name);
    if (!r) return 0;  // reported on its own
    if (guard > 8) return 99;
    int d = 0;
    for (const eng::SpriteLayer& l : r->layers)
      if (l.kind == eng::LayerKind::Sprite) d = std::max(d, 1 + Depth(l.glyph, guard + 1));
    depth[name] = d;
    return d;
  };
  for (const std::string& name : cat.Names()) {
    for (const eng::SpriteLayer& l : cat.Find(name)->layers)
      if (l.kind == eng::LayerKind::Sprite && !cat.Find(l.glyph)) bad.push_back(name + " draws unknown \"" + l.glyph + "\"");
    if (Depth(name, 0) >= 6) bad.push_back(name + " nests too deep or in a loop");
  }
  EXPECT_TRUE(bad.empty()) << Join(bad);
}

// A glyph the emoji font lacks draws nothing; a sequence the shaper cannot join draws two or
// more glyphs side by side, squeezed to half height or less in a square box.
TEST(SpriteContent, EveryEmojiIsOneGlyphOfTheFont) {
  const eng::SpriteCatalog& cat = Shipped();
  std::set<std::string> emoji;
  for (const std::string& name : cat.Names())
    for (const eng::SpriteLayer& l : cat.Find(name)->layers)
      if (l.kind == eng::LayerKind::Emoji) emoji.insert(l.glyph);
  ASSERT_FALSE(emoji.empty());
  const eng::SpriteRasterizer raster(cat);
  std::vector<std::string> bad;
  constexpr int kBox = 64;
  for (const std::string& e : emoji) {
    eng::SpriteRecipe r;
    r.width = r.height = kBox;
    eng::SpriteLayer l;
    l.kind = eng::LayerKind::Emoji;
    l.glyph = e;
    l.w = l.h = kBox;
    r.layers.push_back(l);
    const Coverage c = Measure(raster.Rasterize(r, kBox, kBox));
    if (c.pixels == 0) {
      bad.push_back("\"" + e + "\" is not in the emoji font");
      continue;
    }
    const int w = c.x1 - c.x0 + 1, h = c.y1 - c.y0 + 1;
    if (std::max(w, h) < kBox * 0.6 || std::min(w, h) < std::max(w, h) * 0.5)
      bad.push_back("\"" + e + "\" draws " + std::to_string(w) + " x " + std::to_string(h) + " px: not one glyph");
  }
  EXPECT_TRUE(bad.empty()) << Join(bad);
}

TEST(SpriteContent, EveryRecipeDrawsVisiblePixelsAndNoPlaceholder) {
  const eng::SpriteCatalog& cat = Shipped();
  const eng::SpriteRasterizer raster(cat);
  std::vector<std::string> bad;
  const std::vector<std::string> names = cat.Names();
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) {
    const eng::SpriteRecipe& r = *cat.Find(name);
    // Small enough to be quick, large enough that thin shapes still cover pixels.
    const float k = 48.0f / std::max(r.width, r.height);
    const int w = std::max(4, static_cast<int>(r.width * k)), h = std::max(4, static_cast<int>(r.height * k));
    const Coverage c = Measure(raster.Rasterize(r, w, h));
    if (c.pixels == 0) bad.push_back(name + " draws nothing");
    if (c.magenta) bad.push_back(name + " draws the missing-sprite placeholder");
  }
  EXPECT_TRUE(bad.empty()) << Join(bad);
}

// A letter of any script (Latin with its Vietnamese marks, Greek, Cyrillic, kana, hangul,
// CJK): what words are made of. Digits and signs ("!", "+", "x2", "¥", "✓") are not.
bool IsLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x370 && c <= 0x52F) || (c >= 0x1E00 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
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

TEST(SpriteContent, NoPictureCarriesWords) {
  // Words belong in Text widgets, where the language table translates them.
  const eng::SpriteCatalog& cat = Shipped();
  std::vector<std::string> bad;
  for (const std::string& name : cat.Names())
    for (const eng::SpriteLayer& layer : cat.Find(name)->layers) {
      if (layer.kind != eng::LayerKind::Text) continue;
      const std::u32string glyphs = Codepoints(layer.glyph);
      if (std::any_of(glyphs.begin(), glyphs.end(), IsLetter))
        bad.push_back(name + " writes \"" + layer.glyph + "\" (" + cat.Find(name)->source + ")");
    }
  EXPECT_TRUE(bad.empty()) << Join(bad);
  EXPECT_TRUE(IsLetter(U'食') && IsLetter(U'ệ') && IsLetter(U'Q') && !IsLetter(U'×') && !IsLetter(U'2'));
}

TEST(SpriteContent, ASeatedFigureIsShorterAndWiderThanTheStandingOne) {
  // At phone size sitting must read at a glance: the seated head sits clearly lower, the
  // seated body (lap and knees) is wider than the standing legs.
  const eng::SpriteCatalog& cat = Shipped();
  const eng::SpriteRasterizer raster(cat);
  std::vector<std::string> bad;
  int figures = 0;
  for (const std::string& name : cat.Names()) {
    const std::string stem = name.size() > 4 && name.compare(name.size() - 4, 4, "_sit") == 0 ? name.substr(0, name.size() - 4) : "";
    if (stem.empty() || !cat.Find(stem + "_body") || !cat.Find(stem + "_head")) continue;
    ++figures;
    auto measure = [&](const std::string& n) {
      const eng::SpriteRecipe& r = *cat.Find(n);
      return Measure(raster.Rasterize(r, static_cast<int>(r.width), static_cast<int>(r.height)));
    };
    if (!cat.Find(stem + "_head_sit")) {
      bad.push_back(stem + " has no seated head");
      continue;
    }
    const Coverage head = measure(stem + "_head"), headSit = measure(stem + "_head_sit");
    const Coverage body = measure(stem + "_body"), bodySit = measure(name);
    if (headSit.y0 - head.y0 < 25) bad.push_back(stem + ": the seated head is not lower");
    if (bodySit.y0 - body.y0 < 25) bad.push_back(stem + ": the seated body is not shorter");
    if (bodySit.x1 - bodySit.x0 <= body.x1 - body.x0) bad.push_back(stem + ": the seated body is not wider");
    if (std::abs(bodySit.y1 - body.y1) > 6) bad.push_back(stem + ": seated feet leave the ground line");
  }
  EXPECT_GT(figures, 10);
  EXPECT_TRUE(bad.empty()) << Join(bad);
}

// An outfit's icon is its figure inside a rounded frame: the figure and its head stay within
// the frame (the legs once ran over its bottom edge and off the picture).
TEST(SpriteContent, AnOutfitIconKeepsItsFigureInsideItsFrame) {
  const eng::SpriteCatalog& cat = Shipped();
  std::vector<std::string> bad;
  int icons = 0;
  for (const std::string& name : cat.Names()) {
    const eng::SpriteRecipe& r = *cat.Find(name);
    const bool outfit = std::any_of(r.layers.begin(), r.layers.end(), [](const eng::SpriteLayer& l) {
      return l.kind == eng::LayerKind::Sprite && l.glyph.size() > 5 && l.glyph.compare(l.glyph.size() - 5, 5, "_body") == 0;
    });
    if (name.size() < 5 || name.compare(name.size() - 5, 5, "_icon") != 0 || !outfit) continue;
    ++icons;
    const eng::SpriteLayer& frame = r.layers.front();
    for (size_t i = 1; i < r.layers.size(); ++i) {
      const eng::SpriteLayer& l = r.layers[i];
      if (l.x < frame.x || l.y < frame.y || l.x + l.w > frame.x + frame.w || l.y + l.h > frame.y + frame.h)
        bad.push_back(name + ": layer " + std::to_string(i) + " (" + l.glyph + ") leaves the frame");
    }
  }
  EXPECT_GT(icons, 10);
  EXPECT_TRUE(bad.empty()) << Join(bad);
}

}  // namespace
