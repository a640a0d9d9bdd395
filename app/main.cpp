// Idle Canteen: launcher options and wiring, nothing else.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/LaunchOptions.h"
#include "engine/display/PlaceholderWindow.h"

int main(int argc, char** argv) {
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "idle-canteen: %s\n%s", error.c_str(), LaunchOptionsHelp().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(LaunchOptionsHelp().c_str(), stdout);
    return 0;
  }
  if (options.headless) return 0;
  return eng::RunPlaceholderWindow("Idle Canteen", 540, 960, options.quitAfterSeconds);
}
