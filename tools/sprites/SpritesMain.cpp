// canteen-sprites: contact sheets of the sprite catalogue, and the list of sprite names the
// tables and the code ask for that the catalogue lacks.
//
//   canteen-sprites SHEET.png [--match TEXT]... [--cell PX] [--columns N] [--fit]
//   canteen-sprites --missing
//   canteen-sprites --picture NAME OUT.png [--cell PX]   (one sprite alone, e.g. the desktop icon)
//   canteen-sprites --pictures DIR [--match TEXT]... [--scale K]   (each sprite at K x its native
//     size, one PNG each: compare two such folders to prove a rasteriser change keeps every picture)
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/display/Screenshot.h"
#include "engine/render/BitmapPng.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"
#include "tools/sprites/ContactSheet.h"
#include "tools/sprites/RequiredSprites.h"

namespace {

// Returns 2 so that callers can write return Usage(); 1 is kept for runs that started but met a
// problem.
int Usage() {
  std::fprintf(stderr,
               "usage: canteen-sprites SHEET.png [--match TEXT]... [--cell PX] [--columns N] [--fit] [--assets DIR]\n"
               "       canteen-sprites --missing [--assets DIR]\n"
               "       canteen-sprites --picture NAME OUT.png [--cell PX] [--assets DIR]\n"
               "       canteen-sprites --pictures DIR [--match TEXT]... [--scale K] [--assets DIR]\n"
               "  --match TEXT  only names containing TEXT, or starting with it when written ^TEXT (several: any)\n"
               "  --cell PX     picture size of a cell (default 128); larger sprites are shrunk to fit\n"
               "  --fit         also enlarge smaller sprites to the cell\n"
               "  --missing     list every sprite name the tables and required.txt use that has no recipe\n"
               "  --picture     draw the sprite NAME alone, fitted to a square of --cell pixels, to OUT.png\n"
               "  --pictures    draw every sprite (or those matched) at --scale times its native size (1),\n"
               "                one DIR/NAME.png each ('/' in a name makes a sub-folder)\n");
  return 2;
}

}  // namespace

// Reads the options, loads the catalogue, then does one job. If several are asked for, the order
// of the blocks decides: --picture, then --missing, then --pictures, and the contact sheet when
// none of them is given.
int main(int argc, char** argv) {
  std::string out;
  std::vector<std::string> matches;
  sprites::SheetOptions options;
  bool missing = false;
  std::string picture;
  std::string pictures;
  double scale = 1.0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i past the value, so the loop does not take it for an option; null means the command
    // line ended.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--match") {
      const char* v = next();
      if (!v) return Usage();
      matches.emplace_back(v);
    } else if (a == "--cell" || a == "--columns") {
      const char* v = next();
      // A missing value and text without a number both become 0, so one test refuses them together
      // with zero and negative sizes.
      const int n = v ? std::atoi(v) : 0;
      if (n <= 0) return Usage();
      (a == "--cell" ? options.cell : options.columns) = n;
    } else if (a == "--assets") {
      const char* v = next();
      if (!v) return Usage();
      eng::Assets::SetRoot(v);
    } else if (a == "--fit") {
      options.fit = true;
    } else if (a == "--picture") {
      const char* v = next();
      if (!v) return Usage();
      picture = v;
    } else if (a == "--pictures") {
      const char* v = next();
      if (!v) return Usage();
      pictures = v;
    } else if (a == "--scale") {
      const char* v = next();
      scale = v ? std::atof(v) : 0;
      // Written as a negation so that it refuses NaN as well, which atof can return and scale <= 0
      // would let through.
      if (!(scale > 0)) return Usage();
    } else if (a == "--missing") {
      missing = true;
    } else if (!a.empty() && a[0] != '-' && out.empty()) {
      // Only the first plain argument is taken; a second one finds out filled and falls through to
      // the usage text.
      out = a;
    } else {
      return Usage();
    }
  }
  if (out.empty() && !missing && pictures.empty()) return Usage();

  // The catalogue is loaded after the whole command line is read, so --assets works wherever it
  // stands.
  eng::SpriteCatalog catalog;
  catalog.SetOverrideFolder(eng::Assets::Path("sprites/override"));
  const std::vector<std::string> problems = catalog.LoadFolder(eng::Assets::Path("sprites"));
  // Problems in the catalogue do not stop the job, but they make the exit code 1 even when the
  // output was written.
  for (const std::string& p : problems) std::fprintf(stderr, "problem: %s\n", p.c_str());

  if (!picture.empty()) {
    // Still needed after the test above, which lets an empty out pass when --missing or --pictures
    // is given too.
    if (out.empty()) return Usage();
    const eng::SpriteRecipe* r = catalog.Find(picture);
    if (!r) {
      std::fprintf(stderr, "no sprite named \"%s\"\n", picture.c_str());
      return 1;
    }
    // Always fills the square, whether or not --fit was given: a 64 x 32 sprite with the default
    // cell becomes 128 x 64.
    options.fit = true;
    int pw = options.cell, ph = options.cell;
    sprites::ContactSheet::FitSize(r->width, r->height, options, pw, ph);
    std::string error;
    if (!eng::SaveBitmapPng(eng::SpriteRasterizer(catalog).Rasterize(*r, pw, ph), out, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %s, %dx%d\n", out.c_str(), picture.c_str(), pw, ph);
    return problems.empty() ? 0 : 1;
  }

  if (missing) {
    std::vector<std::string> readProblems;
    const auto needs = sprites::RequiredSprites::Collect(eng::Assets::Root(), {"EN", "VN", "ZH"}, readProblems);
    for (const std::string& p : readProblems) std::fprintf(stderr, "problem: %s\n", p.c_str());
    // Lets each missing name be printed once, with the first place that asked for it. Only missing
    // names are inserted, so its size is also the number missing, while the count of names used
    // includes repeats.
    std::set<std::string> reported;
    for (const auto& n : needs)
      if (!catalog.Has(n.name) && reported.insert(n.name).second) std::printf("%s\t(%s)\n", n.name.c_str(), n.where.c_str());
    std::fprintf(stderr, "%zu names used, %zu missing\n", needs.size(), reported.size());
    // Gives 0 only when nothing is missing and every source was read without a problem, so a
    // script can rely on the exit code.
    return reported.empty() && problems.empty() && readProblems.empty() ? 0 : 1;
  }

  std::vector<std::string> names;
  for (const std::string& n : catalog.Names())
    if (matches.empty() || std::any_of(matches.begin(), matches.end(), [&](const std::string& m) {
          // "^crop_" matches "crop_1_seed" but not "my_crop_1"; without the caret both match
          // "crop_".
          return m[0] == '^' ? n.rfind(m.substr(1), 0) == 0 : n.find(m) != std::string::npos;
        }))
      names.push_back(n);
  if (names.empty()) {
    std::fprintf(stderr, "no sprite matches\n");
    return 1;
  }
  std::string error;
  if (!pictures.empty()) {
    const eng::SpriteRasterizer rasterizer(catalog);
    for (const std::string& n : names) {
      const eng::SpriteRecipe* r = catalog.Find(n);
      if (!r) continue;  // an override PNG alone: nothing is rasterised
      // Small scales can round to 0, as 4 pixels at 0.1 do, so each side is kept at 1 or more.
      const int pw = std::max(1, static_cast<int>(std::lround(r->width * scale)));
      const int ph = std::max(1, static_cast<int>(std::lround(r->height * scale)));
      // A '/' in the name becomes part of the path, so the folder to create is the file's parent
      // and not just the one given.
      const std::filesystem::path file = std::filesystem::path(pictures) / (n + ".png");
      std::error_code ec;
      std::filesystem::create_directories(file.parent_path(), ec);
      // As the game makes its textures (a big picture band by band).
      SDL_Surface* surface = rasterizer.RasterizeSurface(*r, pw, ph);
      // A null surface skips the saving and leaves error empty, which is why the message below has
      // its own text for that case.
      const bool saved = surface && eng::SaveSurfacePng(surface, file.string(), error);
      // Freed before the result is tested, so a failed save does not leak the surface.
      if (surface) SDL_FreeSurface(surface);
      if (!saved) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), surface ? error.c_str() : "out of memory");
        return 1;
      }
    }
    std::printf("%s: %zu sprites\n", pictures.c_str(), names.size());
    return problems.empty() ? 0 : 1;
  }
  if (!eng::SaveBitmapPng(sprites::ContactSheet::Compose(catalog, names, options), out, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu sprites\n", out.c_str(), names.size());
  return problems.empty() ? 0 : 1;
}
