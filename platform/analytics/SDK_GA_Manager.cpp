/*
 * Counts reported events and, while an event log is open, writes each as a JSON line. Both
 * OnCustomEvent forms end in the one with parameters, so counter and log are fed from one place.
 * The object is created on the first Inst() call and lives until ResetForTests or program end.
 */
#include "platform/analytics/SDK_GA_Manager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

struct SDK_GA_Manager::Log {
  std::ofstream out;
  std::string path;
};

namespace {
std::unique_ptr<SDK_GA_Manager>& Instance() {
  static std::unique_ptr<SDK_GA_Manager> inst;
  return inst;
}
}  // namespace

SDK_GA_Manager& SDK_GA_Manager::Inst() {
  if (!Instance()) Instance() = std::make_unique<SDK_GA_Manager>();
  return *Instance();
}

void SDK_GA_Manager::ResetForTests() { Instance().reset(); }

// Defined here because Log is complete only in this file, and destroying the unique_ptr needs the
// full type.
SDK_GA_Manager::~SDK_GA_Manager() = default;

void SDK_GA_Manager::Init() {
  if (settings_.clientId.empty() || settings_.clientToken.empty())
    eng::Log::Info("analytics: no client id or token set; events stay in the game");
  started_ = true;
}

void SDK_GA_Manager::OnCustomEvent(Custom_Event actionId) { OnCustomEvent(actionId, {}); }

void SDK_GA_Manager::OnCustomEvent(Custom_Event actionId, const EventParams& parameters) {
  ++reported_;
  // The count is already raised, so EventsReported grows without a log too.
  if (!log_) return;
  // The ordered variant keeps the parameters in the order given; plain json would sort the keys.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    if (const auto* s = std::get_if<std::string>(&value))
      params[key] = *s;
    else
      params[key] = std::get<int64_t>(value);
  }
  nlohmann::ordered_json line;
  line["event"] = std::string(Custom_EventName(actionId));
  line["params"] = std::move(params);
  log_->out << line.dump() << '\n';
  log_->out.flush();  // a session that is killed keeps what it reported
}

bool SDK_GA_Manager::SetEventLog(const std::string& path, std::string& error) {
  // The old log closes first, so a failed open leaves logging off.
  log_.reset();
  if (path.empty()) return true;
  auto log = std::make_unique<Log>();
  log->out.open(path, std::ios::out | std::ios::trunc);
  if (!log->out) {
    error = "cannot write the event log " + path;
    return false;
  }
  log->path = path;
  log_ = std::move(log);
  return true;
}

std::string SDK_GA_Manager::Digits(int64_t value, int digits) {
  const bool negative = value < 0;
  // Through unsigned so that the lowest value has a magnitude.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = std::to_string(magnitude);
  // Longer numbers stay whole (1234 with 3 digits is "1234"); the test also keeps the unsigned
  // subtraction from wrapping.
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return negative ? "-" + text : text;
}
