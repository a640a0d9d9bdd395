/*
 * Keeps one process-wide table from template name to asset path, which Init fills through LoadPath
 * and GetPath reads. Init or LoadPath has to run before the first lookup, since nothing loads the
 * table on demand. LoadPath adds to whatever the table holds; only Init and ResetForTests empty
 * it.
 */
#include "framework/pool/ResPath.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace {
std::map<std::string, std::string>& PathDic() {
  static std::map<std::string, std::string> pathDic;
  return pathDic;
}
void Fail(const std::string& error) {
  eng::Log::Error(std::string("check filePath --->PrefabPath   ") + error);
}
}  // namespace

void ResPath::Init() {
  // Cleared before reading, so an unreadable asset leaves an empty table, and a reload does not
  // trip the duplicate check.
  PathDic().clear();
  std::string text;
  if (!eng::Assets::ReadText(pathFilePath, text)) {
    Fail("the text asset " + eng::Assets::Path(pathFilePath) + " cannot be read");
    return;
  }
  LoadPath(text);
}

void ResPath::LoadPath(std::string_view text) {
  auto& dic = PathDic();
  size_t lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++lineNo;
    // Every CR and every LF ends a line; the empty line between CR and LF is skipped anyway,
    // so CR LF counts as one line in messages.
    pos = end + 1;
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      Fail("line " + std::to_string(lineNo) + " has no TAB: \"" + std::string(line) + "\"");
      return;
    }
    std::string name(line.substr(0, tab));
    std::string_view rest = line.substr(tab + 1);
    // Without a second TAB, find gives npos and substr takes the whole rest.
    std::string path(rest.substr(0, rest.find('\t')));
    if (dic.count(name)) {
      Fail("line " + std::to_string(lineNo) + ": the name \"" + name + "\" is already listed");
      return;
    }
    dic.emplace(std::move(name), std::move(path));
  }
}

const std::string* ResPath::GetPath(const std::string& name) {
  auto it = PathDic().find(name);
  if (it == PathDic().end()) {
    eng::Log::Info("get path name is not exist ->" + name);
    return nullptr;
  }
  // The pointer refers into the map and stays valid until Init or ResetForTests clears it.
  return &it->second;
}

const std::map<std::string, std::string>& ResPath::Entries() { return PathDic(); }

void ResPath::ResetForTests() { PathDic().clear(); }
