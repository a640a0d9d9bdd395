#pragma once
// Small text helpers of the save and statistics windows: a text of the language table with
// its {0}, {1}, ... filled in, and a path split over two lines.
#include <initializer_list>
#include <string>

#include "framework/language/LanguageManager.h"

namespace SaveTexts {

inline std::string Filled(const std::string& key, std::initializer_list<std::string> values) {
  std::string text = LanguageManager::GetText(key);
  int i = 0;
  for (const std::string& v : values) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), v);
  }
  return text;
}

// A file's full path as a window shows it: its folder on one line and its name on the next,
// so a long path wraps where it reads well instead of shrinking to fit as one word.
inline std::string PathLines(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || slash + 1 >= path.size()) return path;
  return path.substr(0, slash + 1) + "\n" + path.substr(slash + 1);
}

}  // namespace SaveTexts
