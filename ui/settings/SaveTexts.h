#pragma once
// Small text helpers of the save and statistics windows: a text of the language table with
// its {0}, {1}, ... filled in.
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

}  // namespace SaveTexts
