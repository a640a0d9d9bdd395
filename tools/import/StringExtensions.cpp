/*
 * Parses numbers for both families of StringExtensions functions through one template,
 * ParseNumber, which trims the text, converts it and yields nullopt unless the whole text was
 * used. The Try functions hand that optional straight back; the throwing ones go through
 * ParseOrThrow. Both families therefore accept exactly the same texts.
 */
#include "tools/import/StringExtensions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Returns a view into the caller's text, not a copy: " 12 " has first 1 and last 2, which gives
// "12".
std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// from_chars takes no '+'; a '+' directly before the digits is allowed like '-'.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  std::string_view t = Trim(text);
  // One '+' at most is dropped: "+5" becomes "5", while "+-5" and "++5" keep theirs and fail in
  // from_chars.
  if (t.size() > 1 && t[0] == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  T value{};
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<T>) {
    // Plain decimal or exponent notation only: no "inf", "nan" or hexadecimal.
    for (char c : t)
      if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
        return std::nullopt;
    result = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (result.ec == std::errc() && !std::isfinite(value)) return std::nullopt;
  } else {
    result = std::from_chars(t.data(), t.data() + t.size(), value);
  }
  // from_chars stops at the first character it cannot use, so "12a" leaves ptr short of the end; a
  // value out of range for T sets ec instead.
  if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

template <class T>
T ParseOrThrow(std::string_view text, const char* what) {
  std::optional<T> value = ParseNumber<T>(text);
  // Quotes the text as it was passed in, before trimming.
  if (!value) throw std::invalid_argument("\"" + std::string(text) + "\" is not " + what);
  return *value;
}

}  // namespace

int StringExtensions::ParseInt(std::string_view text) { return ParseOrThrow<int>(text, "an integer"); }
uint32_t StringExtensions::ParseUint(std::string_view text) {
  return ParseOrThrow<uint32_t>(text, "a non-negative integer");
}
int64_t StringExtensions::ParseLong(std::string_view text) {
  return ParseOrThrow<int64_t>(text, "an integer");
}
float StringExtensions::ParseFloat(std::string_view text) { return ParseOrThrow<float>(text, "a number"); }

std::optional<int> StringExtensions::TryParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<uint32_t> StringExtensions::TryParseUint(std::string_view text) {
  return ParseNumber<uint32_t>(text);
}
std::optional<int64_t> StringExtensions::TryParseLong(std::string_view text) {
  return ParseNumber<int64_t>(text);
}
std::optional<float> StringExtensions::TryParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}
