/*
 * Reads a table's whole JSON text; a failed read throws instead of returning an empty text.
 */
#include "data/tables/LocalDataBase.h"

#include "data/tables/TableError.h"
#include "engine/base/Assets.h"

std::string ReadTableFile(const std::string& path) {
  std::string text;
  if (!eng::Assets::ReadText(path + ".json", text)) {
    throw TableError(path + ".json", -1, "cannot read " + eng::Assets::Path(path + ".json"));
  }
  return text;
}
