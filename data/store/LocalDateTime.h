#pragma once
// One stored date-time (tick text) bound to one key.
#include <string>

#include "engine/base/DateTime.h"

class LocalDateTime {
 public:
  // Loads an existing key (an absent one reads the earliest date-time, logged).
  explicit LocalDateTime(std::string key);
  // Loads the key, or takes `defaultValue` when it is absent.
  LocalDateTime(std::string key, eng::DateTime defaultValue);
  // Takes `time` and writes it to the key at once.
  LocalDateTime(eng::DateTime time, std::string key);

  eng::DateTime Data() const { return data; }
  void SetData(eng::DateTime value);

  std::string index;
  eng::DateTime data;
};
