#pragma once
// Typed readers and writers over the preference store, in the game's fixed text
// encodings: flags as ints (exactly 1 is true), 64-bit ints and date-times as decimal
// text (date-times as their tick count), arrays as separator-joined text.
//
// A stored text that is not a valid number is a damaged value: it reads as the caller's
// default and a warning naming the key is logged. An empty stored text is an empty int
// list (so SetIntArray({}) reads back as {}).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

class SPrefs {
 public:
  static bool GetBool(const std::string& key) { return GetBool(key, false); }
  static bool GetBool(const std::string& key, bool defaultValue);
  static void SetBool(const std::string& key, bool value);

  // The key must exist; an absent key reads 0 and logs an error.
  static int64_t GetLong(const std::string& key);
  static int64_t GetLong(const std::string& key, int64_t defaultValue);
  static void SetLong(const std::string& key, int64_t value);

  // The key must exist; an absent key reads the earliest date-time and logs an error.
  static eng::DateTime GetDateTime(const std::string& key);
  static eng::DateTime GetDateTime(const std::string& key, eng::DateTime defaultValue);
  static void SetDateTime(const std::string& key, eng::DateTime value);

  // `defaultValue` is a text, split when the key is absent. Empty elements stay, so an
  // empty text gives one empty element.
  static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                 char split);
  static void SetStringArray(const std::string& key, const std::vector<std::string>& value, char split);

  static std::vector<int> GetIntArray(const std::string& key, const std::string& defaultValue, char split);
  static void SetIntArray(const std::string& key, const std::vector<int>& value, char split);

  // Anything but "1" reads as false. This overload returns `defaultValue` itself when
  // the key is absent.
  static std::vector<bool> GetBoolArray(const std::string& key, const std::vector<bool>& defaultValue,
                                        char split);
  static std::vector<bool> GetBoolArray(const std::string& key, const std::string& defaultValue, char split);
  static void SetBoolArray(const std::string& key, const std::vector<bool>& value, char split);

  // Helpers shared with the value holders and records.
  static std::vector<std::string> Split(const std::string& text, char split);
  static std::string Join(const std::vector<std::string>& parts, char split);
};
