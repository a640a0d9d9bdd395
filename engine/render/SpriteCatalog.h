#pragma once
// Every named sprite the game can draw: recipes read from assets/sprites/**/*.json, and PNGs in
// assets/sprites/override/ that replace a recipe of the same name (real art arriving later).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/render/SpriteRecipe.h"

namespace eng {

class SpriteCatalog {
 public:
  // Loaded from Assets "sprites" on first use.
  static SpriteCatalog& Inst();
  // Drops the catalogue; the next Inst() loads the assets again, or starts empty when
  // `loadAssets` is false (tests that bring their own recipes).
  static void Reset(bool loadAssets = true);

  // Reads every .json below `dir` (the override folder aside). Problems (malformed files, unknown
  // colours, shapes or keys) are logged and returned; the rest of the catalogue still loads.
  std::vector<std::string> LoadFolder(const std::string& dir);
  // One file's text; `source` names it in messages.
  void LoadText(std::string_view json, const std::string& source, std::vector<std::string>& problems);
  // Folder whose NAME.png files replace recipes ("" = none).
  void SetOverrideFolder(const std::string& dir) { overrideDir_ = dir; }

  const SpriteRecipe* Find(std::string_view name) const;
  // The override PNG's path when one exists for this name, else "".
  std::string OverridePath(std::string_view name) const;
  // Recipe or override exists.
  bool Has(std::string_view name) const { return Find(name) || !OverridePath(name).empty(); }
  // Native size in reference units: the recipe's, else the override PNG's pixel size.
  bool NativeSize(std::string_view name, float& width, float& height) const;

  const Palette& Colors() const { return palette_; }
  // True the first time a missing name is reported, so each one is logged once per run.
  bool FirstReportOfMissing(std::string_view name);
  std::vector<std::string> Names() const;

 private:
  Palette palette_;
  std::map<std::string, SpriteRecipe, std::less<>> recipes_;
  std::string overrideDir_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
