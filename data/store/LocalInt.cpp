/*
 * Keeps an int in memory, loaded once at construction.
 */
#include "data/store/LocalInt.h"

#include "engine/store/Prefs.h"

LocalInt::LocalInt(std::string key, Callback callback) : LocalInt(std::move(key), 0, std::move(callback)) {}

LocalInt::LocalInt(std::string key, int defaultValue, Callback callback)
    : index(std::move(key)), data(eng::Prefs::GetInt(index, defaultValue)), action(std::move(callback)) {}

void LocalInt::SetData(int value) {
  data = value;
  eng::Prefs::SetInt(index, value);
  // Called last, so the callback already sees the new value in memory and in the store.
  if (action) action(value);
}
