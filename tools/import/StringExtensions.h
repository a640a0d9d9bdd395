#pragma once
// Strict text-to-number parsing for list elements and idle-reward parts. Surrounding
// blanks and a leading sign are accepted; anything else that is not the number fails.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StringExtensions {
 public:
  // Throw std::invalid_argument naming the text.
  static int ParseInt(std::string_view text);
  static uint32_t ParseUint(std::string_view text);
  static int64_t ParseLong(std::string_view text);
  static float ParseFloat(std::string_view text);
  static bool ParseBool(std::string_view text, std::string_view compare) { return text == compare; }

  // The same parses without throwing.
  static std::optional<int> TryParseInt(std::string_view text);
  static std::optional<uint32_t> TryParseUint(std::string_view text);
  static std::optional<int64_t> TryParseLong(std::string_view text);
  static std::optional<float> TryParseFloat(std::string_view text);
};
