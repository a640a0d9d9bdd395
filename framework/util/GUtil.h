#pragma once
// Sprite lookup in the UI sprite catalogue, and the device's internet reachability.
#include <functional>
#include <string>

class GUtil {
 public:
  // The sprite's name when the catalogue has it, else "" (our sprites are named recipes).
  static std::string GetSprite(const std::string& imageName);
  // The device reports some internet reachability: on Linux, a default route exists. Tests
  // and tools replace the probe.
  static bool IsNetworkConnected();
  static void SetReachabilityProbe(std::function<bool()> probe);
  static void ResetForTests();
};
