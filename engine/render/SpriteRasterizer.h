#pragma once
// Turns a sprite recipe into pixels at a given pixel size (the size it will be drawn at).
#include <string>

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
  // An override PNG resampled to the pixel size; empty when it cannot be read.
  static Bitmap LoadPng(const std::string& path, int pixelWidth, int pixelHeight);
  // The loud stand-in for a sprite nobody defined: magenta with a dark cross.
  static Bitmap Placeholder(int pixelWidth, int pixelHeight);

 private:
  Bitmap Compose(const SpriteRecipe& recipe, int pixelWidth, int pixelHeight, int depth) const;
  void DrawShape(Bitmap& out, const SpriteLayer& layer, float sx, float sy) const;
  void DrawGlyph(Bitmap& out, const SpriteLayer& layer, float sx, float sy) const;
  void DrawNested(Bitmap& out, const SpriteLayer& layer, float sx, float sy, int depth) const;

  Fonts& GlyphFonts() const;

  const RecipeSource& recipes_;
  Fonts* fonts_;
};

}  // namespace eng
