#pragma once
// One stored flag bound to one key.
#include <string>

class LocalBool {
 public:
  explicit LocalBool(std::string key, bool defaultValue = false);

  bool Data() const { return data; }
  void SetData(bool value);

  std::string index;
  bool data = false;
};
