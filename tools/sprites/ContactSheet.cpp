/*
 * Draws a grid of named sprites into one bitmap, each on a checkerboard with its name below.
 * Compose works out the grid from the number of names, then for each cell picks a source for the
 * picture: a recipe, else an override PNG, else a placeholder. FitSize settles the pixel size
 * before anything is rasterised, so pictures are drawn at their final size and not rescaled
 * afterwards. The names are themselves drawn as one-layer text recipes by the same rasteriser.
 */
#include "tools/sprites/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"

namespace sprites {

namespace {

// A checkerboard shows where a sprite is transparent and where it is white.
void Checker(eng::Bitmap& b, int x0, int y0, int w, int h) {
  // Squares are 8 pixels, counted from the cell's own corner, so every cell shows the same
  // pattern: offset (9, 3) gives 1 + 0, odd, dark. Only the right and bottom edges are clipped, so
  // x0 and y0 must not be negative.
  const eng::Premul light{0.93f, 0.91f, 0.88f, 1}, dark{0.84f, 0.82f, 0.79f, 1};
  for (int y = y0; y < y0 + h && y < b.Height(); ++y)
    for (int x = x0; x < x0 + w && x < b.Width(); ++x) b.At(x, y) = (((x - x0) / 8 + (y - y0) / 8) % 2) ? dark : light;
}

eng::SpriteRecipe Label(const std::string& name, const SheetOptions& o) {
  eng::SpriteRecipe r;
  r.name = "label";
  r.width = static_cast<float>(o.cell);
  r.height = static_cast<float>(o.labelHeight);
  eng::SpriteLayer l;
  l.kind = eng::LayerKind::Text;
  l.glyph = name;
  // Together with x = 2 this leaves a margin of 2 pixels on both sides.
  l.w = r.width - 4;
  l.x = 2;
  l.h = r.height;
  l.fontSize = static_cast<float>(o.labelHeight) * 0.7f;
  l.fill = eng::Rgba{0x3b, 0x2a, 0x22, 0xff};
  r.layers.push_back(l);
  return r;
}

}  // namespace

void ContactSheet::FitSize(float w, float h, const SheetOptions& o, int& pw, int& ph) {
  // The smaller ratio keeps the proportions: 256 x 64 in a cell of 128 gives k = 0.5 and 128 x 32.
  // Both w and h must be above zero.
  float k = std::min(static_cast<float>(o.cell) / w, static_cast<float>(o.cell) / h);
  if (!o.fit) k = std::min(k, 1.0f);
  // A very flat sprite could round to nothing: 1000 x 2 in a cell of 128 has a height of 0.256,
  // which is raised to 1.
  pw = std::max(1, static_cast<int>(std::lround(w * k)));
  ph = std::max(1, static_cast<int>(std::lround(h * k)));
}

eng::Bitmap ContactSheet::Compose(const eng::SpriteCatalog& catalog, const std::vector<std::string>& names,
                                  const SheetOptions& o) {
  // Fewer names than columns make a narrower sheet. No names still give one column, which keeps
  // the divisions below valid.
  const int columns = std::max(1, std::min(o.columns, static_cast<int>(names.size())));
  // Rounds up: 13 names in 12 columns give (13 + 11) / 12 = 2 rows.
  const int rows = static_cast<int>((names.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
  const int pad = 6, cw = o.cell + pad, ch = o.cell + o.labelHeight + pad;
  eng::Bitmap sheet(std::max(1, columns * cw + pad), std::max(1, rows * ch + pad));
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 0; x < sheet.Width(); ++x) sheet.At(x, y) = {1, 1, 1, 1};
  const eng::SpriteRasterizer raster(catalog);
  for (size_t i = 0; i < names.size(); ++i) {
    const int x = pad + static_cast<int>(i % static_cast<size_t>(columns)) * cw;
    const int y = pad + static_cast<int>(i / static_cast<size_t>(columns)) * ch;
    Checker(sheet, x, y, o.cell, o.cell);
    float w = 0, h = 0;
    int pw = o.cell, ph = o.cell;
    eng::Bitmap pixels;
    if (const eng::SpriteRecipe* r = catalog.Find(names[i])) {
      FitSize(r->width, r->height, o, pw, ph);
      pixels = raster.Rasterize(*r, pw, ph);
    } else if (catalog.NativeSize(names[i], w, h)) {
      FitSize(w, h, o, pw, ph);
      pixels = eng::SpriteRasterizer::LoadPng(catalog.OverridePath(names[i]), pw, ph);
    } else {
      pixels = eng::SpriteRasterizer::Placeholder(pw, ph);
    }
    sheet.Draw(pixels, x + (o.cell - pixels.Width()) / 2, y + (o.cell - pixels.Height()) / 2, 1.0f);
    const eng::SpriteRecipe label = Label(names[i], o);
    sheet.Draw(raster.Rasterize(label, o.cell, o.labelHeight), x, y + o.cell, 1.0f);
  }
  return sheet;
}

}  // namespace sprites
