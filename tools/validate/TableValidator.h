#pragma once
// Checks the rules between the game's tables that the loader alone cannot see: outfits
// against staff, slot candidates, slot types, unlock chains, sign-in weeks, the packs
// the mall needs, crops, guests, the starting menu, the language keys the code uses,
// and that both language folders describe the same things.
#include <string>
#include <vector>

struct ValidationIssue {
  std::string rule;
  std::string file;  // below the assets folder, e.g. "Data/EN/Cloth.json"
  int row = -1;      // 0-based row, -1 for the whole table
  std::string message;

  // "outfits: Data/EN/Cloth.json row 3: ..."
  std::string Text() const;
};

class TableValidator {
 public:
  explicit TableValidator(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
  // Every broken rule, in a stable order; empty when the tables are consistent.
  std::vector<ValidationIssue> Run();

 private:
  std::string assetsDir_;
};
