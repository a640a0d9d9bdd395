#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/ads/DesktopRewardAd.h"

namespace {
// A year: more is a typing slip, not a run anyone waits for.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}
}  // namespace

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
    auto seconds = [&](double& dst) {
      std::string v;
      if (!value(v)) return false;
      if (!ParseSeconds(v, dst)) {
        error = "option " + std::string(a) + " needs a number of seconds from 0 to a year (31536000), not \"" +
                v + "\"";
        return false;
      }
      return true;
    };
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--software") {
      out.software = true;
    } else if (a == "--quit-after") {
      if (!seconds(out.quitAfterSeconds)) return false;
    } else if (a == "--game-seconds") {
      if (!seconds(out.gameSeconds)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--seed") {
      std::string v;
      if (!value(v)) return false;
      uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (ec != std::errc() || end != v.data() + v.size()) {
        error = "option --seed needs a whole number, not \"" + v + "\"";
        return false;
      }
      out.seed = seed;
    } else if (a == "--profile") {
      if (!value(out.profileFile)) return false;
    } else if (a == "--report") {
      if (!value(out.reportFile)) return false;
    } else if (a == "--script") {
      if (!value(out.scriptFile)) return false;
    } else if (a == "--events") {
      if (!value(out.eventsFile)) return false;
    } else if (a == "--ads") {
      if (!value(out.ads)) return false;
      if (!DesktopRewardAd::ParseMode(out.ads) || out.ads == "card") {
        error = "option --ads needs watch, fail or silent, not \"" + out.ads + "\"";
        return false;
      }
    } else {
      error = "unknown option " + std::string(a);
      return false;
    }
  }
  if (!out.scriptFile.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(out.scriptFile, ec)) {
      error = "option --script needs a script file, not the folder \"" + out.scriptFile + "\"";
      return false;
    }
  }
  return true;
}

std::string LaunchOptionsHelp() {
  return "Usage: idle-canteen [OPTIONS]\n"
         "Runs the game in a window; --headless runs it without one, on virtual time.\n"
         "  -h, --help             show this help\n"
         "  --headless             no window or sound; game time runs as fast as it can\n"
         "  --game-seconds N       with --headless: seconds of game time to run (default 600)\n"
         "  --data-dir DIR         the folder of the saved game and the log (default:\n"
         "                         $XDG_DATA_HOME/idle-canteen or ~/.local/share/idle-canteen;\n"
         "                         --headless without it keeps the store in memory)\n"
         "  --seed N               seed the game's random numbers (repeatable runs)\n"
         "  --profile FILE         a JSON object of store keys and int or text values,\n"
         "                         written into the store before the game starts\n"
         "  --report FILE          write a JSON summary at the end (balances, level, guests,\n"
         "                         bills, rubbish, idle staff)\n"
         "  --script FILE          run an automation script (tap, drag, wait, shot, quit ...)\n"
         "  --events FILE          write every analytics event the game raises to FILE,\n"
         "                         one JSON line each ({\"event\": ..., \"params\": {...}})\n"
         "  --ads watch|fail|silent  how rewarded videos answer: watched at once, failing, or\n"
         "                         never (the game gives up after 5 s); without it a video\n"
         "                         is a countdown card that can be closed early\n"
         "  --quit-after SECONDS   close the window after this many real seconds\n"
         "  --software             draw the window with the software renderer: no GL driver\n"
         "                         loaded, far less memory, slower frames\n";
}
