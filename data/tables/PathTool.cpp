#include "data/tables/PathTool.h"

std::function<bool()>& PathTool::IsChineseHook() {
  static std::function<bool()> hook;
  return hook;
}

std::string PathTool::GetDataRootPath(const std::string& fileName) {
  const auto& hook = IsChineseHook();
  const bool vietnamese = hook && hook();
  return std::string("Data/") + (vietnamese ? "VN" : "EN") + "/" + fileName;
}
