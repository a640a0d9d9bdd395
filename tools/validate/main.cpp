// canteen-validate ASSETS_DIR: checks the consistency rules between the game's tables.
// Prints every broken rule with its table and row; exits 0 when all hold, 1 otherwise.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/validate/TableValidator.h"

int main(int argc, char** argv) {
  bool skipWithoutData = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--skip-without-data") {
      skipWithoutData = true;
    } else if (dir.empty()) {
      dir = arg;
    } else {
      dir.clear();
      break;
    }
  }
  if (dir.empty()) {
    std::cerr << "usage: canteen-validate [--skip-without-data] ASSETS_DIR\n";
    return 2;
  }
  if (skipWithoutData && !std::filesystem::is_directory(std::filesystem::path(dir) / "Data")) {
    std::cout << "canteen-validate: " << dir << "/Data does not exist yet; skipped (no tables to check)\n";
    return 77;
  }
  std::vector<ValidationIssue> issues = TableValidator(dir).Run();
  for (const ValidationIssue& issue : issues) std::cout << issue.Text() << "\n";
  if (issues.empty()) {
    std::cout << "canteen-validate: every rule holds\n";
    return 0;
  }
  std::cout << "canteen-validate: " << issues.size() << " broken rule(s)\n";
  return 1;
}
