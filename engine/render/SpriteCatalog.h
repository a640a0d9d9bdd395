#pragma once
// Every named sprite the game can draw: recipes read from assets/sprites/**/*.json, and PNGs in
// assets/sprites/override/ that replace a recipe of the same name (real art arriving later).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/render/SpriteRecipe.h"

namespace eng {

class SpriteCatalog final : public RecipeSource {
 public:
  // Indexed from Assets "sprites" on first use (recipes are read when first asked for).
  static SpriteCatalog& Inst();
  // Drops the catalogue; the next Inst() loads the assets again, or starts empty when
  // `loadAssets` is false (tests that bring their own recipes).
  static void Reset(bool loadAssets = true);

  // Reads every .json below `dir` (the override folder aside). Problems (malformed files, unknown
  // colours, shapes or keys) are logged and returned; the rest of the catalogue still loads.
  std::vector<std::string> LoadFolder(const std::string& dir);
  // One file's text; `source` names it in messages.
  void LoadText(std::string_view json, const std::string& source, std::vector<std::string>& problems);
  // Like LoadFolder, but each recipe is only located in its file here, and read the first time
  // it is asked for: the game's start does not read thousands of recipes it does not draw yet.
  // Problems of the files' structure (malformed, duplicates, palettes) are found here; a
  // recipe's own problems are logged when it is read.
  std::vector<std::string> IndexFolder(const std::string& dir);
  // Folder whose NAME.png files replace recipes ("" = none).
  void SetOverrideFolder(const std::string& dir) { overrideDir_ = dir; }

  // Reads an indexed recipe on first use.
  const SpriteRecipe* Find(std::string_view name) const override;
  // Copies the recipe `name` and every recipe its "sprite" layers draw, at any depth, into
  // `out` (names nobody defined are left out, as Find does not find them either).
  void Gather(std::string_view name, SpriteRecipeSet& out) const;
  // The override PNG's path when one exists for this name, else "".
  std::string OverridePath(std::string_view name) const;
  // Recipe or override exists.
  bool Has(std::string_view name) const { return Find(name) || !OverridePath(name).empty(); }
  // Native size in reference units: the recipe's, else the override PNG's pixel size.
  bool NativeSize(std::string_view name, float& width, float& height) const;

  const Palette& Colors() const { return palette_; }
  // A hash of every recipe text read so far (files and LoadText): equal stamps, equal recipes.
  uint64_t ContentStamp() const { return stamp_; }
  // True the first time a missing name is reported, so each one is logged once per run.
  bool FirstReportOfMissing(std::string_view name);
  std::vector<std::string> Names() const;

 private:
  // A recipe located but not read yet: its JSON value within a source text.
  struct Pending {
    size_t text = 0;  // into texts_
    size_t begin = 0, end = 0;
  };
  struct SourceText {
    std::string name, text;
  };
  std::vector<std::string> ReadFolder(const std::string& dir, std::vector<SourceText>& texts) const;
  bool Defined(std::string_view name, const std::string& source, std::vector<std::string>& problems) const;
  void Index(size_t text, std::vector<std::string>& problems);

  Palette palette_;
  // Find reads pending recipes on demand, so both change under a const lookup.
  mutable std::map<std::string, SpriteRecipe, std::less<>> recipes_;
  mutable std::map<std::string, Pending, std::less<>> pending_;
  std::vector<SourceText> texts_;
  std::string overrideDir_;
  std::set<std::string, std::less<>> reported_;
  uint64_t stamp_ = 0;
};

}  // namespace eng
