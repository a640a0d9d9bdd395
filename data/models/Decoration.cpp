/*
 * Builds the decoration catalogue from its table and finds items by id.
 */
#include "data/models/Decoration.h"

#include "data/tables/LocalTables.h"
#include "engine/base/Log.h"

void Decoration::Init() {
  LocalDecoration table = LoadLocal<LocalDecoration>();
  data.Clear();
  for (size_t i = 0; i < table.data.size(); ++i) {
    // Copied first because the row is moved into the handle before Add uses the key.
    std::string id = table.data[i].id;
    data.Add(id, std::make_unique<DecorationHindle>(std::move(table.data[i]), static_cast<int>(i)));
  }
}

DecorationHindle* Decoration::GetDecoration(const std::string& id) const {
  DecorationHindle* found = data.Find(id);
  if (!found) eng::Log::Error("Decoration 未知id---" + id);
  return found;
}
