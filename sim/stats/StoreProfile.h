#pragma once
// A starting state for the store, for designers and tests: a JSON object whose members are
// store keys with int or text values ({"Restaurant": 3, "Staff_Level_fwy_fw1": 0, ...}).
#include <string>

namespace StoreProfile {
// Writes every member into the store. False with `error` set when the file cannot be read,
// is not a JSON object, or holds a value that is neither a 32-bit int nor a text (then
// nothing is written).
bool WriteFile(const std::string& path, std::string& error);
bool WriteText(const std::string& json, std::string& error);
}  // namespace StoreProfile
