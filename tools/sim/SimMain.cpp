// canteen-sim: the economy simulator's command line (see tools/sim/README.md).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "tools/sim/CanteenBot.h"

namespace {

// The reason decides both the stream and the exit code. With one, the text goes to stderr and the
// result is 2, apart from the 1 of a run that fails; null means help was asked for, so the text
// goes to stdout and the result is 0.
int Usage(const char* why) {
  if (why) std::fprintf(stderr, "canteen-sim: %s\n", why);
  std::fputs(
      "usage: canteen-sim --days N --policy greedy|idle|tapper [--play 3x20m] [--ads yes|no]\n"
      "                   [--gifts yes|no] [--seed S] [--sample SECONDS] [--max-purchases N]\n"
      "                   [--tap-every SECONDS] [--video-seconds S] [--profile FILE|top] [--states yes|no]\n"
      "                   --out DIR\n",
      why ? stderr : stdout);
  return why ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  canteen_sim::Options o;
  // o.policy holds a value whether or not the option was given, so a separate flag records that
  // the user chose one.
  bool policySet = false;
  // Apart from help, each option takes exactly one value, so the loop consumes arguments in pairs.
  // An option given twice keeps its last value.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") return Usage(nullptr);
    // The joined string is a temporary that lives until Usage has returned, so passing its c_str()
    // is valid.
    if (i + 1 >= argc) return Usage(("missing value after " + a).c_str());
    const std::string v = argv[++i];
    // std::stoi, std::stod and std::stoull throw on text without a number and on one out of range;
    // the catch below turns both into a usage error naming the option.
    try {
      if (a == "--days") {
        o.days = std::stoi(v);
        if (o.days < 1) return Usage("--days must be 1 or more");
      } else if (a == "--policy") {
        if (!canteen_sim::ParsePolicy(v, o.policy)) return Usage("--policy is greedy, idle or tapper");
        policySet = true;
      } else if (a == "--play") {
        if (!canteen_sim::ParsePlay(v, o.periods, o.periodSeconds)) return Usage("--play is like 3x20m");
      } else if (a == "--ads") {
        if (v != "yes" && v != "no") return Usage("--ads is yes or no");
        o.ads = v == "yes";
      } else if (a == "--max-purchases") {
        o.maxPurchases = std::stoi(v);
        if (o.maxPurchases < 0) return Usage("--max-purchases must be 0 or more");
      } else if (a == "--tap-every") {
        o.tapSeconds = std::stod(v);
        if (o.tapSeconds < 0) return Usage("--tap-every must be 0 or more");
      } else if (a == "--gifts") {
        if (v != "yes" && v != "no") return Usage("--gifts is yes or no");
        o.gifts = v == "yes";
      } else if (a == "--seed") {
        o.seed = std::stoull(v);
      } else if (a == "--sample") {
        o.sampleSeconds = std::stod(v);
        if (o.sampleSeconds <= 0) return Usage("--sample must be positive");
      } else if (a == "--video-seconds") {
        o.videoSeconds = std::stod(v);
        if (o.videoSeconds < 0) return Usage("--video-seconds must be 0 or more");
      } else if (a == "--profile") {
        if (v == "top") {
          o.profile = canteen_sim::TopRestaurantProfile();
        } else {
          std::ifstream in(v, std::ios::binary);
          std::ostringstream text;
          text << in.rdbuf();
          // A file that did not open leaves the stream failed, and copying its buffer does not
          // clear that, so one test after the read is enough. An empty file passes and gives an
          // empty profile.
          if (!in) return Usage(("cannot read " + v).c_str());
          o.profile = text.str();
        }
      } else if (a == "--states") {
        if (v != "yes" && v != "no") return Usage("--states is yes or no");
        o.states = v == "yes";
      } else if (a == "--out") {
        o.out = v;
      } else {
        return Usage(("unknown option " + a).c_str());
      }
    } catch (const std::exception&) {
      return Usage(("bad value for " + a).c_str());
    }
  }
  if (!policySet) return Usage("--policy is required");
  if (o.out.empty()) return Usage("--out is required");
  // The folder must exist before the log file is opened inside it. One that is already there is no
  // error, so a run can reuse its folder.
  std::error_code ec;
  std::filesystem::create_directories(o.out, ec);
  if (ec) {
    std::fprintf(stderr, "canteen-sim: %s: %s\n", o.out.c_str(), ec.message().c_str());
    return 1;
  }
  eng::Log::SetFile(o.out + "/game.log");
  eng::Log::SetEchoLevel(eng::LogLevel::Warning);
  std::string error;
  try {
    // A run can fail in two ways, by filling error or by throwing; both end with exit code 1.
    const canteen_sim::Result r = canteen_sim::Play(o, error);
    if (!error.empty()) {
      std::fprintf(stderr, "canteen-sim: %s\n", error.c_str());
      return 1;
    }
    std::printf("level %d, %lld coins, %zu purchases; summary in %s/summary.txt\n", r.finalLevel,
                static_cast<long long>(r.finalCoins), r.purchases.size(), o.out.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "canteen-sim: the game cannot start: %s\n", e.what());
    return 1;
  }
  eng::Log::SetFile("");
  return 0;
}
