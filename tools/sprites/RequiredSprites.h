#pragma once
// Every sprite name the game asks the catalogue for: the names the content tables carry
// (icons, outfits, figures) plus the names the code builds from them (stools of a table,
// stages of a crop, badge colours of the level rows), and the fixed names listed in
// assets/sprites/required.txt.
#include <string>
#include <vector>

namespace sprites {

struct SpriteNeed {
  std::string name;
  std::string where;  // "Data/EN/Dish.json c_myss dishIcon", "required.txt:12"
};

class RequiredSprites {
 public:
  // Reads Data/<lang>/*.json for each folder in `languages` and sprites/required.txt below
  // `assetsRoot`. Unreadable or malformed files are reported in `problems`.
  static std::vector<SpriteNeed> Collect(const std::string& assetsRoot, const std::vector<std::string>& languages,
                                         std::vector<std::string>& problems);

  // The names of the required list's text: one a line, '#' starts a comment, and a
  // group "{0..3}" or "{2,3,10}" expands into one name per value.
  static std::vector<SpriteNeed> ParseList(const std::string& text, const std::string& source,
                                           std::vector<std::string>& problems);
  static std::vector<std::string> Expand(const std::string& pattern, std::string& error);

  // The stool sprites a table of this slot asks for, from the table's icon name (empty for a
  // slot that is not a table).
  static std::vector<std::string> StoolNames(int room, int type, const std::string& icon);
};

}  // namespace sprites
