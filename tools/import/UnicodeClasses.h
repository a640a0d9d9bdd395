#pragma once
// The few Unicode facts the importer needs: UTF-8 to code points and back, and whether a
// code point is a number or a punctuation character.
#include <string>
#include <vector>

class UnicodeClasses {
 public:
  static bool IsNumber(char32_t c);       // general categories Nd, Nl, No
  static bool IsPunctuation(char32_t c);  // general categories P*
  static std::vector<char32_t> Decode(const std::string& utf8);
  static std::string Encode(char32_t c);
};
