/*
 * Builds table paths, asking the installed hook for the folder on each call.
 */
#include "data/tables/PathTool.h"

std::function<std::string()>& PathTool::FolderHook() {
  // Created on first use, whatever the static initialisation order.
  static std::function<std::string()> hook;
  return hook;
}

std::string PathTool::Folder() {
  const auto& hook = FolderHook();
  return hook ? hook() : std::string(kFolders[0]);
}

std::string PathTool::GetDataRootPath(const std::string& fileName) {
  return "Data/" + Folder() + "/" + fileName;
}
