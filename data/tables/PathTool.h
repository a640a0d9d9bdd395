#pragma once
// Where the per-language tables live. The language flag belongs to LanguageManager; it
// plugs its reader in here (IsChineseHook) so this layer does not depend on it. With no
// hook installed the English folder is used.
#include <functional>
#include <string>

class PathTool {
 public:
  // "Data/VN/" + fileName while the language flag is set, else "Data/EN/" + fileName.
  static std::string GetDataRootPath(const std::string& fileName);

  // Answers LanguageManager.IsChinese; empty means false.
  static std::function<bool()>& IsChineseHook();
  static void ResetForTests() { IsChineseHook() = nullptr; }
};
