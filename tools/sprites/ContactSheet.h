#pragma once
// A contact sheet of catalogue sprites: one cell per name, the sprite drawn through the
// engine's rasteriser (at native size, or shrunk to fit the cell) above its name.
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace eng {
class SpriteCatalog;
}

namespace sprites {

struct SheetOptions {
  int cell = 128;      // picture area of a cell, pixels
  int columns = 12;
  int labelHeight = 18;
  bool fit = false;    // also enlarge sprites smaller than the cell
};

class ContactSheet {
 public:
  static eng::Bitmap Compose(const eng::SpriteCatalog& catalog, const std::vector<std::string>& names,
                             const SheetOptions& options);
  // Pixel size a sprite of native size (w, h) gets in a cell.
  static void FitSize(float w, float h, const SheetOptions& options, int& pw, int& ph);
};

}  // namespace sprites
