#pragma once
// Starts the game program (bin/idle-canteen, beside the test) as a child process.
#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

// The program started: bin/idle-canteen beside the test unless set (a copy beside other assets).
void SetGameProgram(const std::string& path);

struct GameRun {
  int exitCode = -1;  // 128 + signal when killed
  std::string err;    // what it wrote on stderr
};

class GameProcess {
 public:
  // Starts the game with `args`; stdout is dropped, stderr kept for Wait().
  // `fileSizeLimit` > 0 caps the size of any file it writes (a full disk). It runs with the
  // offscreen video and the dummy audio driver unless `env` ("NAME=value") says otherwise,
  // and with the tutorial done (--no-guide): these runs play a fresh profile unguided.
  explicit GameProcess(const std::vector<std::string>& args, long fileSizeLimit = 0,
                       const std::vector<std::string>& env = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t Pid() const { return pid_; }
  void Kill();
  // Waits for the end (killing it after `timeoutSeconds`).
  GameRun Wait(double timeoutSeconds = 120);

 private:
  pid_t pid_ = -1;
  std::string errFile_;
  bool done_ = false;
  GameRun result_;
};

// All that the file at `path` holds ("" when it cannot be read): a run's log, report or save.
std::string ReadFileText(const std::string& path);

// Runs the game to its end.
GameRun RunGame(const std::vector<std::string>& args, double timeoutSeconds = 120, long fileSizeLimit = 0,
                const std::vector<std::string>& env = {});

}  // namespace test
