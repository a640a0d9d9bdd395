#pragma once
// Reads the fields of a plain JSON record object. Used by the record .cpp files only,
// so nlohmann/json stays out of the record headers. A field that is absent keeps its
// default; a field of the wrong type makes the whole text unusable.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"

class RecordJson {
 public:
  // `what` names the record in warnings.
  RecordJson(const std::string& text, const char* what) : what_(what) {
    json_ = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    ok_ = json_.is_object();
  }

  bool Ok() const { return ok_; }
  const nlohmann::json& Json() const { return json_; }

  void Bool(const char* name, bool& field) {
    if (const auto* v = Find(name)) v->is_boolean() ? void(field = v->get<bool>()) : Fail(name);
  }
  void String(const char* name, std::string& field) {
    if (const auto* v = Find(name)) v->is_string() ? void(field = v->get<std::string>()) : Fail(name);
  }
  void Int(const char* name, int& field) {
    if (const auto* v = Find(name)) ReadInt(*v, field) ? void() : Fail(name);
  }

  static bool ReadInt(const nlohmann::json& v, int& field) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
      uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
      field = static_cast<int>(u);
      return true;
    }
    int64_t i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(i);
    return true;
  }

  // Logs why the text is not used; the caller then returns a fresh record.
  void Warn(const std::string& text) const {
    eng::Log::Warning(
        std::string(what_) + ": stored text is not a valid record (" +
        (failedField_.empty() ? std::string("not a JSON object") : "field \"" + failedField_ + "\"") +
        "); using a fresh one: " + text.substr(0, 200));
  }

 private:
  const nlohmann::json* Find(const char* name) const {
    if (!ok_) return nullptr;
    auto it = json_.find(name);
    return it == json_.end() ? nullptr : &*it;
  }
  void Fail(const char* name) {
    ok_ = false;
    failedField_ = name;
  }

  const char* what_;
  nlohmann::json json_;
  bool ok_ = false;
  std::string failedField_;
};
