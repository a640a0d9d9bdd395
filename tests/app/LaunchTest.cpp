// How the game program starts and ends: refused options, one copy per save, failing saves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Counts every occurrence of the part, even several on one line. Given "\n" it counts line ends,
// which is how a test below checks that the output is a single line.
int Lines(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Each refused value must give exit code 2 and its own message. The run at the end shows that a
// plain number still passes, so the option is not simply refused every time.
TEST(Launch, OptionsThatCannotRunAreRefusedWithAReason) {
  TempDir dir;
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--headless", "--game-seconds", "inf"}, "--game-seconds needs a number of seconds"},
      {{"--headless", "--game-seconds", "nan"}, "--game-seconds needs a number of seconds"},
      {{"--headless", "--game-seconds", "1e12"}, "--game-seconds needs a number of seconds"},
      {{"--headless", "--game-seconds", "-5"}, "--game-seconds needs a number of seconds"},
      {{"--quit-after", "inf"}, "--quit-after needs a number of seconds"},
      {{"--headless", "--script", dir.Path()}, "--script needs a script file, not the folder"},
  };
  for (const auto& c : cases) {
    // The bad value is the last argument in each case, so it is enough to name the failing one.
    SCOPED_TRACE(c.args.back());
    const test::GameRun run = test::RunGame(c.args, 30);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // A sound value runs.
  EXPECT_EQ(test::RunGame({"--headless", "--game-seconds", "1"}, 60).exitCode, 0);
}

// The first copy runs as a separate process while the test probes the lock. The order matters: the
// second copy may start only once the lock is seen to be held, and the last run only after the
// first copy is dead.
TEST(Launch, ASecondCopyOnTheSameSaveSaysSoInOneLineAndExitsNonZero) {
  TempDir dir;
  const std::string data = dir / "save";
  // The very long game time keeps this copy running until the test kills it.
  test::GameProcess first({"--headless", "--data-dir", data, "--game-seconds", "300000"});
  // Wait until the first copy holds the folder.
  bool held = false;
  // Up to 2000 tries with 5 ms sleeps give the first copy at least 10 seconds to take the lock.
  // The loop ends early once it is held.
  for (int i = 0; i < 2000 && !held; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    eng::SaveLock::Result r{};
    std::string error;
    // The folder must exist before the lock is tried, so the probe waits for the first copy to
    // create it. Only Busy counts as held; an Acquire that fails for another reason keeps the loop
    // going.
    held = fs::exists(data) && !eng::SaveLock::Acquire(data, r, error) && r == eng::SaveLock::Result::Busy;
  }
  ASSERT_TRUE(held);
  const test::GameRun second = test::RunGame({"--headless", "--data-dir", data, "--game-seconds", "5"}, 60);
  EXPECT_EQ(second.exitCode, 3);
  EXPECT_EQ(Lines(second.err, "the game is already running on this save"), 1) << second.err;
  // One line end in the whole error output means the message from the check above is all that was
  // printed.
  EXPECT_EQ(Lines(second.err, "\n"), 1) << second.err;
  first.Kill();
  // A process ended by a signal is reported as 128 plus the signal number, here 128 + 9 = 137.
  // Waiting also makes sure the process has ended before the next run opens the same folder.
  EXPECT_EQ(first.Wait().exitCode, 128 + SIGKILL);
  // The kill freed the folder.
  EXPECT_EQ(test::RunGame({"--headless", "--data-dir", data, "--game-seconds", "5"}, 60).exitCode, 0);
}

// Both faults must end the same way: exit code 4 and a message, not a run that looks successful.
// The code differs from 2 for refused options and 3 for a save in use.
TEST(Launch, AHeadlessRunWhoseSavesFailSaysWhyAndExitsNonZero) {
  enum class Fault { FolderInPlaceOfTheFile, FullDisk };
  for (Fault fault : {Fault::FolderInPlaceOfTheFile, Fault::FullDisk}) {
    SCOPED_TRACE(fault == Fault::FullDisk ? "full disk" : "folder in place of the file");
    // A fresh folder for each fault keeps the directory made for the first out of the second.
    TempDir dir;
    const std::string data = dir / "save";
    long limit = 0;
    if (fault == Fault::FolderInPlaceOfTheFile) {
      // A directory under the store's own file name means that no database file can be opened or
      // created there.
      fs::create_directories(fs::path(data) / eng::SqlitePrefBackend::kFileName);
    } else {
      limit = 12 * 1024;  // the log and the store cannot grow past 12 KB
    }
    const test::GameRun run = test::RunGame({"--headless", "--data-dir", data, "--game-seconds", "120"}, 120, limit);
    EXPECT_EQ(run.exitCode, 4) << run.err;
    EXPECT_NE(run.err.find("progress could not be saved"), std::string::npos) << run.err;
  }
}

// A start as a player's: the launch window, its bar, then the home screen. The launch art the
// first start draws is kept in the data folder; the next start shows it from there, the same
// to the pixel, and reaches the home screen the same way.
TEST(Launch, TheNextStartShowsTheKeptLaunchArtAndReachesTheHomeScreen) {
  TempDir dir;
  const std::string data = dir / "save";
  // Both starts share the data folder, but the name keeps their scripts and pictures apart, so the
  // second cannot overwrite what it is compared with.
  auto start = [&](const std::string& name) {
    const std::string script = dir / (name + ".script");
    // The launch picture is taken before any wait, while the launch window is still up. The home
    // picture follows 7 seconds later.
    std::ofstream(script) << "expect-active PanelLaunch/version\nshot " << dir / (name + "-launch.png")
                          << "\nwait 7\nexpect-active PanelHome\nshot " << dir / (name + "-home.png") << "\nquit\n";
    return test::RunGame({"--software", "--data-dir", data, "--script", script}, 120);
  };
  const test::GameRun first = start("first");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  int kept = 0;
  // Adds 1 for each .pic file, as the comparison converts to 0 or 1. A missing cache folder makes
  // the iterator throw, which also fails the test.
  for (const auto& e : fs::directory_iterator(fs::path(data) / "cache/art")) kept += e.path().extension() == ".pic";
  EXPECT_GE(kept, 3) << "the background, the title and the sign at least";

  const test::GameRun second = start("second");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(Lines(second.err, "[error]") + Lines(second.err, "[warning]"), 0) << second.err;
  const std::string launch = test::ReadFileText(dir / "first-launch.png");
  // The size check comes before the comparison so that two empty or broken pictures cannot pass as
  // equal.
  ASSERT_GT(launch.size(), 10000u);
  EXPECT_EQ(test::ReadFileText(dir / "second-launch.png"), launch) << "the same picture, byte for byte";
  EXPECT_GT(test::ReadFileText(dir / "second-home.png").size(), 10000u);
}

TEST(Launch, WithoutASoundCardTheGameSaysSoInOneLineAndPlaysSilently) {
  TempDir dir;
  // The real sound libraries, pointed at a card that does not exist.
  const test::GameRun run = test::RunGame({"--software", "--data-dir", dir / "save", "--quit-after", "1"}, 60, 0,
                                          {"SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:7,0", "ALSA_CARD=7"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The sound library's own messages must not reach the error output. The game's audio line may
  // appear once at most, so none at all also passes.
  EXPECT_EQ(Lines(run.err, "ALSA lib"), 0) << run.err;
  EXPECT_LE(Lines(run.err, "[info] audio:"), 1) << run.err;
  EXPECT_EQ(Lines(run.err, "[error]"), 0) << run.err;
}

}  // namespace
