#pragma once
// The single sink for gameplay analytics events. The SDK itself lives outside this program:
// events are not forwarded anywhere. A developer setting can write every event as one JSON
// line to a file ({"event":"Open_Panel","params":{"点击任务icon":"icon"}}), so a play session
// can be inspected and flow tests can assert on what the game reported.
//
//   SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Task, {{"任务id", SDK_GA_Manager::Digits(id, 3)}});
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/Custom_Event.h"

using EventValue = std::variant<std::string, int64_t>;
// Parameter key to value, in the order the game gives them.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// What the SDK is started with. The client id and token are issued by the SDK's provider
// and are not part of the program.
struct AnalyticsSettings {
  std::string clientId;     // 18 lower-case letters
  std::string clientToken;  // 40 letters and digits
  bool logEnabled = true;
  bool advertiserIdCollection = true;
  std::string region = "mainland China";
  std::string language = "zh-Hans";
  std::string channel = "AppStore";
  std::string gameVersion = "1.1.0";
  std::string initialProperties =
      "{\"device_login_custom_key\": \"这是初始化的时候传入的数据，会上报到 device_login 事件\"}";
  std::string deviceAdId = "000-000-0000-00000";
};

class SDK_GA_Manager {
 public:
  static SDK_GA_Manager& Inst();
  static void ResetForTests();

  void SetSettings(AnalyticsSettings settings) { settings_ = std::move(settings); }
  const AnalyticsSettings& Settings() const { return settings_; }

  // Starts the SDK with the settings (here: remembers that it started).
  void Init();
  bool Started() const { return started_; }

  // Report an event, without or with parameters. Nothing is sent.
  void OnCustomEvent(Custom_Event actionId);
  void OnCustomEvent(Custom_Event actionId, const EventParams& parameters);

  // Developer setting: append every event to this file as one JSON line (created or
  // truncated now; "" stops). False with `error` filled when the file cannot be opened.
  bool SetEventLog(const std::string& path, std::string& error);
  int64_t EventsReported() const { return reported_; }

  // Decimal with leading zeros up to `digits` digits ("d2": 7 -> "07", -5 -> "-05").
  static std::string Digits(int64_t value, int digits);

  ~SDK_GA_Manager();

 private:
  struct Log;
  AnalyticsSettings settings_;
  std::unique_ptr<Log> log_;
  int64_t reported_ = 0;
  bool started_ = false;
};
