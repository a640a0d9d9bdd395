#pragma once
// Turns a sprite recipe into pixels at a given pixel size (the size it will be drawn at).
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRecipe.h"

namespace eng {

class Fonts;

class SpriteRasterizer {
 public:
  // Nested recipes come from `recipes` (the catalogue, or a gathered set); glyphs from `fonts`,
  // the game's own when null. A rasteriser on another thread brings fonts of its own.
  explicit SpriteRasterizer(const RecipeSource& recipes, Fonts* fonts = nullptr)
      : recipes_(recipes), fonts_(fonts) {}

  Bitmap Rasterize(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight) const;
  // The same picture as a straight-alpha ARGB8888 surface (caller frees; null when out of
  // memory), ready for a texture. A big one is composed band by band (kBandRows rows at a
  // time, in the picture's own coordinates, so every pixel is the one Rasterize makes): the
  // floating-point picture of a whole room (16 bytes a pixel) is never held at once.
  SDL_Surface* RasterizeSurface(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight) const;
  static constexpr int kBandRows = 64;
  static constexpr int kBandFrom = 512 * 512;  // pixels: smaller pictures are composed whole
  // An override PNG resampled to the pixel size; empty when it cannot be read.
  static Bitmap LoadPng(const std::string& path, int pixelWidth, int pixelHeight);
  // The loud stand-in for a sprite nobody defined: magenta with a dark cross.
  static Bitmap Placeholder(int pixelWidth, int pixelHeight);

 private:
  // The picture a glyph or nested layer draws, and where; made once for all bands.
  struct Source {
    const SpriteLayer* layer = nullptr;
    float sx = 0, sy = 0;
    int depth = 0;
    Bitmap pixels;
    int x = 0, y = 0;
  };
  Bitmap Compose(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight, int depth) const;
  // Composes the recipe, at pixelWidth x pixelHeight, into `out` (all of it, or a band of rows),
  // which holds nothing yet. `sources` keeps the layers' pictures from band to band (null: none).
  void ComposeInto(Bitmap& out, const SpriteRecipe& recipe, int pixelWidth, int pixelHeight, int depth,
                   std::vector<Source>* sources) const;
  void DrawShape(Bitmap& out, const SpriteLayer& layer, float sx, float sy) const;
  void MakeGlyph(Source& s) const;
  void MakeNested(Source& s) const;

  Fonts& GlyphFonts() const;

  const RecipeSource& recipes_;
  Fonts* fonts_;
};

}  // namespace eng
