#pragma once
// A named sprite described as layers (shapes, emoji glyphs, text glyphs, other sprites) drawn
// in order into a box of native size. assets/sprites/README.md documents the JSON form.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rgba.h"

namespace eng {

enum class LayerKind { Rect, Circle, Ring, Star, Bar, Bubble, Triangle, Polygon, Emoji, Text, Sprite };

struct SpriteGradient {
  enum class Direction { Down, Right, Radial };
  Rgba from, to;
  Direction direction = Direction::Down;
  bool operator==(const SpriteGradient&) const = default;
};

struct SpriteShadow {
  Rgba color{0x3b, 0x2a, 0x22, 0x50};
  float dx = 0, dy = 4, blur = 2;  // native units
  bool operator==(const SpriteShadow&) const = default;
};

struct SpriteLayer {
  LayerKind kind = LayerKind::Rect;
  // Box inside the sprite, native units, origin top-left.
  float x = 0, y = 0, w = 0, h = 0;
  std::optional<Rgba> fill;
  std::optional<SpriteGradient> gradient;
  std::optional<Rgba> outline;
  float outlineWidth = 0;
  std::optional<SpriteShadow> shadow;
  float opacity = 1;
  float rotation = 0;  // degrees clockwise about the box centre
  bool flipX = false;
  // Shapes.
  float radius = 0;                   // rect corners
  float thickness = 0;                // ring band
  float start = 0, sweep = 360;       // ring arc, degrees clockwise from up
  int points = 5;                     // star tips
  float inner = 0.45f;                // star inner radius, fraction of the outer
  std::string direction = "up";       // triangle: up, down, left, right; bubble tail side
  float tailSize = 0, tailAt = 0.5f;  // bubble tail length (native units) and place along its side
  std::vector<float> vertices;        // polygon: x0, y0, x1, y1, ... in native units
  // Glyphs and nested sprites.
  std::string glyph;   // emoji / text, or the nested sprite's name
  float fontSize = 0;  // text; 0 = fit the box height
  bool bold = false;
  std::optional<Rgba> tint;  // emoji: paint every pixel this colour (silhouettes)
  bool gray = false;         // emoji: desaturate (locked items)
  bool operator==(const SpriteLayer&) const = default;
};

struct SpriteRecipe {
  std::string name;
  std::string source;  // file it came from, for messages
  float width = 128, height = 128;
  // Nine-slice borders (left, top, right, bottom) in native units; all 0 = stretch whole.
  float slice[4] = {0, 0, 0, 0};
  std::vector<SpriteLayer> layers;

  bool Sliced() const { return slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0; }
  bool operator==(const SpriteRecipe&) const = default;
};

// Where a rasteriser looks up the recipes that "sprite" layers draw: the catalogue, or a set of
// copies a background rasteriser owns.
class RecipeSource {
 public:
  virtual const SpriteRecipe* Find(std::string_view name) const = 0;

 protected:
  ~RecipeSource() = default;
};

// A recipe and every recipe it draws, copied out of the catalogue (SpriteCatalog::Gather), so
// it can be rasterised away from the catalogue, on another thread.
class SpriteRecipeSet final : public RecipeSource {
 public:
  const SpriteRecipe* Find(std::string_view name) const override {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : &it->second;
  }
  bool Contains(std::string_view name) const { return recipes_.find(name) != recipes_.end(); }
  void Add(const SpriteRecipe& recipe) { recipes_.emplace(recipe.name, recipe); }
  size_t Size() const { return recipes_.size(); }

 private:
  std::map<std::string, SpriteRecipe, std::less<>> recipes_;
};

}  // namespace eng
