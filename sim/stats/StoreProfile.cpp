#include "sim/stats/StoreProfile.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store/Prefs.h"

namespace StoreProfile {

bool WriteText(const std::string& json, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) {
    error = "the profile is not a JSON object";
    return false;
  }
  // Checked first, so a bad value leaves the store untouched.
  for (const auto& [key, v] : j.items()) {
    const bool isInt = v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                       v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!isInt && !v.is_string()) {
      error = "profile key \"" + key + "\": the value must be a 32-bit int or a text, not " + v.dump();
      return false;
    }
  }
  for (const auto& [key, v] : j.items()) {
    if (v.is_string())
      eng::Prefs::SetString(key, v.get<std::string>());
    else
      eng::Prefs::SetInt(key, static_cast<int32_t>(v.get<int64_t>()));
  }
  return true;
}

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
