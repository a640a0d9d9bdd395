/*
 * Encodes typed values for the preference store and decodes them again. Number and date-time
 * getters first test for the key, so that an absent key can be told from a damaged text, then hand
 * the text to a strict parser. Arrays pass through Join when written and Split when read, so a key
 * must be read with the separator it was written with. Nothing is cached here; each call goes to
 * the store.
 */
#include "data/store/SPrefs.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/store/Prefs.h"

namespace {

// Plain ASCII digits with an optional leading '-', nothing else.
template <typename T>
bool ParseDecimal(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 with ptr short of
  // the end; that check rejects it. A number too large for T is reported in ec.
  return ec == std::errc() && ptr == end;
}

void WarnDamaged(const std::string& key, const std::string& text) {
  eng::Log::Warning("stored value of \"" + key + "\" is not a valid number (\"" + text +
                    "\"); using the default");
}

// Parses a tick text into a date-time; false for text that is not a number or ticks
// outside the calendar.
bool ParseTicks(const std::string& text, eng::DateTime& out) {
  int64_t ticks = 0;
  // The range is checked before the date-time is built, and out is written only on success.
  if (!ParseDecimal(text, ticks) || ticks < 0 || ticks > eng::DateTime::MaxTicks) return false;
  out = eng::DateTime(ticks);
  return true;
}

// On failure out still holds the numbers before the bad part: "1,x" split at ',' returns false
// with {1}.
bool ParseIntList(const std::string& text, char split, std::vector<int>& out) {
  out.clear();
  // Split would give one empty part here, which ParseDecimal rejects, so the empty list needs its
  // own case.
  if (text.empty()) return true;
  for (const std::string& part : SPrefs::Split(text, split)) {
    int v = 0;
    if (!ParseDecimal(part, v)) return false;
    out.push_back(v);
  }
  return true;
}

// Cannot fail: the result has one flag per part, so an empty text gives a single false.
std::vector<bool> ParseBoolList(const std::string& text, char split) {
  std::vector<bool> out;
  for (const std::string& part : SPrefs::Split(text, split)) out.push_back(part == "1");
  return out;
}

}  // namespace

// Gives one part more than there are separators: "1,,2" split at ',' gives "1", "" and "2", and a
// trailing separator adds an empty last part.
std::vector<std::string> SPrefs::Split(const std::string& text, char split) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(split, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Nothing is escaped, so a part must not contain the separator if Split is to give the same parts
// back.
std::string SPrefs::Join(const std::vector<std::string>& parts, char split) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += split;
    out += parts[i];
  }
  return out;
}

bool SPrefs::GetBool(const std::string& key, bool defaultValue) {
  return eng::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SPrefs::SetBool(const std::string& key, bool value) { eng::Prefs::SetInt(key, value ? 1 : 0); }

int64_t SPrefs::GetLong(const std::string& key) {
  if (!eng::Prefs::HasKey(key)) {
    eng::Log::Error("GetLong: key \"" + key + "\" is absent");
    return 0;
  }
  // The key exists here, so the 0 passed on is used only for a damaged text.
  return GetLong(key, 0);
}

int64_t SPrefs::GetLong(const std::string& key, int64_t defaultValue) {
  // An absent key is a normal case and stays silent; only a damaged text is logged.
  if (!eng::Prefs::HasKey(key)) return defaultValue;
  std::string text = eng::Prefs::GetString(key);
  int64_t v = 0;
  if (!ParseDecimal(text, v)) {
    WarnDamaged(key, text);
    return defaultValue;
  }
  return v;
}

void SPrefs::SetLong(const std::string& key, int64_t value) {
  eng::Prefs::SetString(key, std::to_string(value));
}

eng::DateTime SPrefs::GetDateTime(const std::string& key) {
  if (!eng::Prefs::HasKey(key)) {
    eng::Log::Error("GetDateTime: key \"" + key + "\" is absent");
    return eng::DateTime::MinValue();
  }
  return GetDateTime(key, eng::DateTime::MinValue());
}

eng::DateTime SPrefs::GetDateTime(const std::string& key, eng::DateTime defaultValue) {
  if (!eng::Prefs::HasKey(key)) return defaultValue;
  std::string text = eng::Prefs::GetString(key);
  eng::DateTime t;
  if (!ParseTicks(text, t)) {
    WarnDamaged(key, text);
    return defaultValue;
  }
  return t;
}

void SPrefs::SetDateTime(const std::string& key, eng::DateTime value) {
  eng::Prefs::SetString(key, std::to_string(value.Ticks()));
}

std::vector<std::string> SPrefs::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                char split) {
  return Split(eng::Prefs::GetString(key, defaultValue), split);
}

void SPrefs::SetStringArray(const std::string& key, const std::vector<std::string>& value, char split) {
  eng::Prefs::SetString(key, Join(value, split));
}

// Tries the stored text first. An absent key or a damaged text falls through to the default text,
// which is parsed by the same rules.
std::vector<int> SPrefs::GetIntArray(const std::string& key, const std::string& defaultValue, char split) {
  std::vector<int> out;
  if (eng::Prefs::HasKey(key)) {
    std::string text = eng::Prefs::GetString(key);
    if (ParseIntList(text, split, out)) return out;
    WarnDamaged(key, text);
  }
  if (!ParseIntList(defaultValue, split, out)) {
    eng::Log::Error("GetIntArray: default of \"" + key + "\" is not a list of numbers");
    // Drops the numbers parsed before the bad part, so the caller gets an empty list, not a
    // partial one.
    out.clear();
  }
  return out;
}

void SPrefs::SetIntArray(const std::string& key, const std::vector<int>& value, char split) {
  std::vector<std::string> parts;
  parts.reserve(value.size());
  for (int v : value) parts.push_back(std::to_string(v));
  eng::Prefs::SetString(key, Join(parts, split));
}

std::vector<bool> SPrefs::GetBoolArray(const std::string& key, const std::vector<bool>& defaultValue,
                                       char split) {
  if (!eng::Prefs::HasKey(key)) return defaultValue;
  return ParseBoolList(eng::Prefs::GetString(key), split);
}

// The default goes through the same parser as a stored text, so "1,0" split at ',' gives true,
// false.
std::vector<bool> SPrefs::GetBoolArray(const std::string& key, const std::string& defaultValue, char split) {
  return ParseBoolList(eng::Prefs::GetString(key, defaultValue), split);
}

void SPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& value, char split) {
  std::vector<std::string> parts;
  parts.reserve(value.size());
  for (bool v : value) parts.push_back(v ? "1" : "0");
  eng::Prefs::SetString(key, Join(parts, split));
}
