#pragma once
// A table asset: the rows of one configuration table, in table order.
#include <string>
#include <vector>

#include "data/tables/TableJson.h"

// The text of <assets root>/<path>.json; throws TableError when it cannot be read.
std::string ReadTableFile(const std::string& path);

template <class T>
class LocalDataBase {
 public:
  using Row = T;
  std::vector<T> data;

  // Replaces `data` with the rows of <assets root>/<path>.json. Throws TableError (naming
  // the file, and the row when one is at fault) and leaves `data` untouched when the
  // file is missing or any row cannot be used.
  void LoadFrom(const std::string& path) { data = ParseTable<T>(ReadTableFile(path), path + ".json"); }
};

// Loads a concrete table asset (LocalDish, ...) from its own path.
template <class Asset>
Asset LoadLocal() {
  Asset asset;
  asset.LoadFrom(Asset::Path());
  return asset;
}
