#pragma once
// A starting state for the store, for designers and tests: a JSON object whose members are
// store keys with int or text values ({"Restaurant": 3, "Staff_Level_fwy_fw1": 0, ...}).
// A value is written the way the game stores its key: a number for a key kept as text (the
// balances, moments, names, placed decorations) becomes that text, so {"G_Coin_Index": 5000}
// sets the coins; true and false become the flags 1 and 0.
#include <cstdint>
#include <string>
#include <variant>

namespace StoreProfile {
// Writes every member into the store. False with `error` set (naming the key and the kind of
// value it needs) when the file cannot be read, is not a JSON object, or holds a value that
// cannot be stored under its key or is out of range; then nothing is written.
bool WriteFile(const std::string& path, std::string& error);
bool WriteText(const std::string& json, std::string& error);
// Whether `value` has the form the game stores `key` in (an int, a whole number or a date-time
// as text, a text, JSON as text). Empty when it does, else what the key needs.
std::string CheckStored(const std::string& key, const std::variant<int32_t, std::string>& value);
}  // namespace StoreProfile
