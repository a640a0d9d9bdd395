/*
 * Walks the arguments once from left to right, matching each against the known option names and
 * storing what it finds in the caller's LaunchOptions. The first argument it can't take ends the
 * walk with false and a sentence in error, which main prints above the help text before leaving
 * with code 2. Fields set before that point keep their new values, so the result is meant for use
 * only after true. An option given twice keeps the later value. Conflicts between options are
 * looked for once the walk is over.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/LaunchHelp.h"
#include "framework/app/WindowSettings.h"
#include "platform/ads/DesktopRewardAd.h"

namespace {
// A year: more is a typing slip, not a run anyone waits for.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

// The whole text has to be a number: "12x" leaves strtod's end at the x and is refused, while
// "1e3" passes as 1000. Empty text needs its own test because end then already points at the
// terminator. strtod also reads "inf" and "nan", hence isfinite. out is written even when the
// answer is false.
bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}
}  // namespace

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Captures i by reference, so taking a value also moves the loop past it. The next argument is
    // taken as it stands, even one with dashes: "--data-dir --stats" makes "--stats" the folder.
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
    } else if (a == "--gl") {
      out.gl = true;
    } else if (a == "--no-guide") {
      out.noGuide = true;
    } else if (a == "--whole-frames") {
      out.wholeFrames = true;
    } else if (a == "--stats") {
      out.stats = true;
    } else if (a == "--frame-log") {
      if (!value(out.frameLog)) return false;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--window-size") {
      std::string v;
      if (!value(v)) return false;
      if (!WindowSettings::ParseSize(v, out.windowWidth, out.windowHeight)) {
        error = "option --window-size needs WIDTHxHEIGHT in points, each from " +
                std::to_string(WindowSettings::kMinSide) + " to " + std::to_string(WindowSettings::kMaxSide) +
                " (such as 540x960), not \"" + v + "\"";
        return false;
      }
    } else if (a == "--quit-after") {
      if (!seconds(out.quitAfterSeconds)) return false;
    } else if (a == "--game-seconds") {
      if (!seconds(out.gameSeconds)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--seed") {
      std::string v;
      if (!value(v)) return false;
      // Parsed into a local, so out.seed stays unset unless the whole text is a number that fits
      // 64 bits; from_chars takes no minus sign for an unsigned type.
      uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (ec != std::errc() || end != v.data() + v.size()) {
        error = "option --seed needs a whole number, not \"" + v + "\"";
        return false;
      }
      out.seed = seed;
    } else if (a == "--export-save") {
      if (!value(out.exportSave)) return false;
    } else if (a == "--import-save") {
      if (!value(out.importSave)) return false;
    } else if (a == "--profile") {
      if (!value(out.profileFile)) return false;
    } else if (a == "--report") {
      if (!value(out.reportFile)) return false;
    } else if (a == "--script") {
      if (!value(out.scriptFile)) return false;
    } else if (a == "--script-skip") {
      std::string v;
      if (!value(v)) return false;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out.scriptSkip);
      // A signed int lets "-1" through from_chars, and main later casts this count to size_t,
      // where it would become huge.
      if (ec != std::errc() || end != v.data() + v.size() || out.scriptSkip < 0) {
        error = "option --script-skip needs a whole number, not \"" + v + "\"";
        return false;
      }
    } else if (a == "--events") {
      if (!value(out.eventsFile)) return false;
    } else if (a == "--ads") {
      if (!value(out.ads)) return false;
      // "card" is the default when the option is absent and can't be asked for by name. main
      // dereferences ParseMode of this text, so one that doesn't parse has to stop here.
      if (!DesktopRewardAd::ParseMode(out.ads) || out.ads == "card") {
        error = "option --ads needs watch, fail or silent, not \"" + out.ads + "\"";
        return false;
      }
    } else {
      // Names are compared whole, so "--seed=5" ends up here too.
      error = "unknown option " + std::string(a);
      return false;
    }
  }
  if (out.gl && out.software) {
    error = "options --gl and --software ask for different renderers: give one";
    return false;
  }
  if (!out.scriptFile.empty()) {
    std::error_code ec;
    // The error_code overload doesn't throw; a path that doesn't exist is simply no folder and
    // passes on to the script loader.
    if (std::filesystem::is_directory(out.scriptFile, ec)) {
      error = "option --script needs a script file, not the folder \"" + out.scriptFile + "\"";
      return false;
    }
  }
  return true;
}

// The text lives in LaunchHelp.txt, which ./play also prints while the game is not built.
std::string LaunchOptionsHelp() { return kLaunchHelp; }
