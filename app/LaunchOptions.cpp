#include "app/LaunchOptions.h"

#include <cstdlib>
#include <string_view>

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) {
        error = "option " + std::string(a) + " needs a value";
        return false;
      }
      dst = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--quit-after") {
      if (!value(v)) return false;
      out.quitAfterSeconds = std::atof(v.c_str());
    } else {
      error = "unknown option " + std::string(a);
      return false;
    }
  }
  return true;
}

std::string LaunchOptionsHelp() {
  return "Usage: idle-canteen [OPTIONS]\n"
         "  -h, --help            show this help\n"
         "  --headless            run without a window or sound\n"
         "  --quit-after SECONDS  close the window after this many real seconds\n";
}
