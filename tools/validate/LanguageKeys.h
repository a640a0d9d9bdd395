#pragma once
// Every text key the game's code looks up in the language table. The validator
// requires each in all three columns; add a key here when code starts using it.
#include <string>
#include <vector>

struct UsedLanguageKey {
  std::string key;
  // Filled as a format: every column must hold "{0}" .. "{placeholders - 1}".
  int placeholders = 0;
};

const std::vector<UsedLanguageKey>& UsedLanguageKeys();
