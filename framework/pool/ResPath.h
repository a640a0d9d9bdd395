#pragma once
// Template names to asset paths, from the text asset "PrefabPath": one "Name<TAB>path" per
// line (CR, LF or CR LF end lines; empty lines are skipped; fields after a second TAB are
// ignored). A bad line (no TAB, a name listed twice) stops the load there, keeping what was
// read before it, with the error "check filePath --->PrefabPath   " + what was wrong.
#include <map>
#include <string>
#include <string_view>

class ResPath {
 public:
  static constexpr const char* pathFilePath = "PrefabPath";

  // Loads the table from the assets (once per call; the table is replaced).
  static void Init();
  // Parses a table text (Init reads the asset and calls this).
  static void LoadPath(std::string_view text);
  // The path, or null after the information "get path name is not exist ->" + name.
  static const std::string* GetPath(const std::string& name);
  static const std::map<std::string, std::string>& Entries();
  static void ResetForTests();
};
