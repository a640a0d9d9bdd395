/*
 * Turns JSON values into the int or text that the store keeps under each key, and checks values
 * already in that shape. WriteFile reads a file and hands its text to WriteText, which looks up
 * each key's form with FormOf, converts each value with Convert, and writes to eng::Prefs only
 * when all have passed. CheckStored uses the same table and conversion but writes nothing. A new
 * key that is not a plain int or free text needs a row in kForms, or both paths treat it as a key
 * of no known form.
 */
#include "sim/stats/StoreProfile.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/store/Prefs.h"

namespace StoreProfile {
namespace {

// How the game stores a key: most keys are plain ints; these are texts of one kind or another.
enum class Form { Int, LongText, TickText, Text, JsonText };

// One row of the table; `key` views a string literal, so it outlives every lookup.
struct KeyForm {
  std::string_view key;
  bool prefix;  // the key is this text followed by an id
  Form form;
};

// First match wins, so longer prefixes stand before shorter ones ("DecorationIsOwn" is a flag).
constexpr KeyForm kForms[] = {
    {"G_Coin_Index", false, Form::LongText},
    {"G_Money_Index", false, Form::LongText},
    {"CoinNumberIndex", false, Form::LongText},
    {"Selection_Slot", false, Form::LongText},
    {"Selection_PaidSlot", false, Form::LongText},
    {"Vip_Privilege_Time_Index", false, Form::TickText},
    {"Home_Achievement_Time_Index", false, Form::TickText},
    {"ShopUpdate", false, Form::TickText},
    {"born", false, Form::TickText},
    {"OnlineTime", false, Form::TickText},
    {"offlineTime", false, Form::TickText},
    {"outTime", false, Form::TickText},
    {"loginTime", false, Form::TickText},
    {"CDA", false, Form::TickText},
    {"LAST_LOGOUT_TIME", false, Form::TickText},
    {"payaward special time", true, Form::TickText},
    {"Stats_Since", false, Form::TickText},
    {"Stats_LastDay", false, Form::TickText},
    {"Stats_", true, Form::LongText},
    {"G_PlayerName", false, Form::Text},
    {"LastLaunchDate", false, Form::Text},
    {"ShopItem", false, Form::Text},
    {"Staff_Cloth", true, Form::Text},
    {"DecorationIsOwn", true, Form::Int},
    {"Decoration", true, Form::Text},
    {"PS", false, Form::JsonText},
    {"SI7", false, Form::JsonText},
    {"Land", true, Form::JsonText},
};

// Scans kForms from the top: "Stats_Since" stops at its own TickText row, while another "Stats_"
// key falls through to the LongText prefix. Nullopt means no row matched, which the callers accept
// and do not treat as an error.
std::optional<Form> FormOf(const std::string& key) {
  for (const KeyForm& f : kForms)
    if (f.prefix ? key.rfind(f.key, 0) == 0 : key == f.key) return f.form;
  return std::nullopt;
}

// The wording follows "the value must be" in WriteText and is also returned by CheckStored, so
// each entry has to read as a noun phrase.
const char* Expected(Form form) {
  switch (form) {
    case Form::Int: return "a 32-bit whole number";
    case Form::LongText: return "a 64-bit whole number";
    case Form::TickText: return "a date-time tick count (a whole number from 0 to 3155378975999999999)";
    case Form::Text: return "a text or a whole number";
    case Form::JsonText: return "a text holding JSON";
  }
  return "";
}

// Parses a decimal int64 that must fill the whole text: "12a", " 5", "+5" and the empty text give
// nullopt, and so does a number outside int64.
std::optional<int64_t> ParseWhole(std::string_view text) {
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// A JSON whole number within int64 (unsigned values above it and fractions are refused).
std::optional<int64_t> WholeNumber(const nlohmann::json& v) {
  // Unsigned comes first because is_number_integer is also true for unsigned values, and
  // 9223372036854775808 would not fit the int64 read below.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  return std::nullopt;
}

using Stored = std::variant<int32_t, std::string>;

// The value as the game stores it under `key`, or nullopt.
std::optional<Stored> Convert(std::optional<Form> form, const nlohmann::json& v) {
  const std::optional<int64_t> whole = WholeNumber(v);
  // A key without a form follows its value: a string is kept as text, anything else has to pass as
  // a 32-bit int.
  const Form f = form ? *form : (v.is_string() ? Form::Text : Form::Int);
  switch (f) {
    case Form::Int:
      // Booleans are accepted only here; under a LongText or TickText key, true is not a whole
      // number and is refused.
      if (v.is_boolean()) return Stored(v.get<bool>() ? 1 : 0);
      if (whole && *whole >= std::numeric_limits<int32_t>::min() && *whole <= std::numeric_limits<int32_t>::max())
        return Stored(static_cast<int32_t>(*whole));
      return std::nullopt;
    case Form::LongText:
    case Form::TickText: {
      std::optional<int64_t> n = whole;
      if (v.is_string()) n = ParseWhole(v.get<std::string>());
      if (!n) return std::nullopt;
      // -1 is refused as a tick count though it passes as LongText. The upper bound is also
      // spelled out in Expected, so the two must stay in step.
      if (f == Form::TickText && (*n < 0 || *n > eng::DateTime::MaxValue().Ticks())) return std::nullopt;
      // Writing the parsed number back gives one spelling: both 5000 and "05000" are stored as
      // "5000".
      return Stored(std::to_string(*n));
    }
    case Form::Text:
      if (v.is_string()) return Stored(v.get<std::string>());
      if (whole) return Stored(std::to_string(*whole));
      return std::nullopt;
    case Form::JsonText:
      // The content is not parsed, and a JSON object given directly is refused: it has to be
      // wrapped in a string.
      if (v.is_string()) return Stored(v.get<std::string>());
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// An empty result means the value fits; otherwise it is the phrase to show. The kind of value is
// tested before its content.
std::string CheckStored(const std::string& key, const std::variant<int32_t, std::string>& value) {
  const std::optional<Form> form = FormOf(key);
  const auto* text = std::get_if<std::string>(&value);
  if (!form) return {};  // a key of no known form holds either kind
  if (*form == Form::Int) return text ? "a 32-bit whole number" : "";
  // The "text: " in front tells the reader that an int was found where a text is kept.
  if (!text) return std::string("text: ") + Expected(*form);
  // Records kept as JSON may carry a suffix of their own (a date after '#'), so any text passes.
  if ((*form == Form::LongText || *form == Form::TickText) && !Convert(form, nlohmann::json(*text)))
    return Expected(*form);
  return {};
}

bool WriteText(const std::string& json, std::string& error) {
  // With exceptions off, a syntax error yields a discarded value, which is not an object and so
  // ends in the same message below.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) {
    error = "the profile is not a JSON object";
    return false;
  }
  // Everything is converted first, so a bad value leaves the store untouched.
  std::vector<std::pair<std::string, Stored>> values;
  for (const auto& [key, v] : j.items()) {
    const std::optional<Form> form = FormOf(key);
    std::optional<Stored> stored = Convert(form, v);
    if (!stored) {
      error = "profile key \"" + key + "\": the value must be " +
              (form ? Expected(*form) : "a 32-bit whole number or a text") + ", not " + v.dump();
      return false;
    }
    values.emplace_back(key, std::move(*stored));
  }
  // Only keys named in the profile are set; the loop clears nothing, so other keys in the store
  // keep their values.
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<int32_t>(&value))
      eng::Prefs::SetInt(key, *i);
    else
      eng::Prefs::SetString(key, std::get<std::string>(value));
  }
  return true;
}

// An empty file passes the open test and then fails in WriteText as not being a JSON object. The
// path is put before WriteText's message, so the user sees which file held the bad key.
bool WriteFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the profile " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!WriteText(text.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace StoreProfile
