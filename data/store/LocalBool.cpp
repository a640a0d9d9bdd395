/*
 * Loads a flag once at construction; SetData updates memory and store together.
 */
#include "data/store/LocalBool.h"

#include "data/store/SPrefs.h"

LocalBool::LocalBool(std::string key, bool defaultValue)
    : index(std::move(key)), data(SPrefs::GetBool(index, defaultValue)) {}

void LocalBool::SetData(bool value) {
  data = value;
  SPrefs::SetBool(index, value);
}
