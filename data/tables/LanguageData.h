#pragma once
#include <string>

// One row of the text table; LanguageManager re-exports it as its LanguageData.
struct LanguageData {
  std::string key;
  std::string sChinese;
  std::string sEnglish;
  std::string sVietnamese;
};
