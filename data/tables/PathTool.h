#pragma once
// Where the per-language tables live: one folder per language, "Data/EN/", "Data/VN/" and
// "Data/ZH/", holding the same rows with the texts of their language. The language belongs to
// LanguageManager; it plugs its folder in here (FolderHook) so this layer does not depend on
// it. With no hook installed the English folder is used.
#include <array>
#include <functional>
#include <string>

class PathTool {
 public:
  // The folder names, English first (the one every other folder must agree with).
  static constexpr std::array<const char*, 3> kFolders = {"EN", "VN", "ZH"};

  // "Data/" + the language's folder + "/" + fileName.
  static std::string GetDataRootPath(const std::string& fileName);
  // The folder the tables are read from now ("EN" while no hook is installed).
  static std::string Folder();

  // Answers the folder of LanguageManager's language; empty means "EN".
  static std::function<std::string()>& FolderHook();
  static void ResetForTests() { FolderHook() = nullptr; }
};
