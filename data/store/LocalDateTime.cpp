/*
 * Holds a date-time in memory and writes it through to its key on SetData.
 */
#include "data/store/LocalDateTime.h"

#include "data/store/SPrefs.h"

LocalDateTime::LocalDateTime(std::string key) : index(std::move(key)), data(SPrefs::GetDateTime(index)) {}

LocalDateTime::LocalDateTime(std::string key, eng::DateTime defaultValue)
    : index(std::move(key)), data(SPrefs::GetDateTime(index, defaultValue)) {}

// Never reads the key: whatever was stored there is overwritten.
LocalDateTime::LocalDateTime(eng::DateTime time, std::string key) : index(std::move(key)), data(time) {
  SPrefs::SetDateTime(index, data);
}

void LocalDateTime::SetData(eng::DateTime value) {
  data = value;
  SPrefs::SetDateTime(index, value);
}
