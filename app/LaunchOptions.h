#pragma once
// The game's command-line options.
#include <string>

struct LaunchOptions {
  bool help = false;
  bool headless = false;
  double quitAfterSeconds = 0;  // 0 = run until closed
};

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& out, std::string& error);
std::string LaunchOptionsHelp();
