#pragma once
// A template given as an object rather than by its name in the path table: the template
// asset's path (as in the path table) and the name its objects take.
#include <string>

struct Prefab {
  std::string name;  // the objects' (template) name
  std::string path;  // "templates/TipItem"
  bool IsNull() const { return path.empty(); }
};
