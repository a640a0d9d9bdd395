/*
 * Runs the game as a child process and collects its exit code and stderr. The constructor forks
 * and sends the child's stderr to a temporary file; Wait reaps the child, reads that file and
 * keeps the result for later calls. The destructor ends a child that was not waited for, then
 * removes the file. done_ means the child is reaped, and from then on its pid is not signalled, as
 * the system may reuse it.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace {
std::string& Program() {
  static std::string program = "./idle-canteen";
  return program;
}
}  // namespace

void SetGameProgram(const std::string& path) { Program() = path; }

GameProcess::GameProcess(const std::vector<std::string>& args, long fileSizeLimit,
                         const std::vector<std::string>& env) {
  char pattern[] = "/tmp/ic-game-err-XXXXXX";
  const int errFd = mkstemp(pattern);
  // mkstemp has written the real name into pattern, so it can be copied only now.
  errFile_ = pattern;
  pid_ = fork();
  if (pid_ == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    dup2(errFd, 2);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Applied after the driver defaults and with overwriting on, so the caller's entries win. The
    // split is at the first '=': "A=b=c" sets A to "b=c".
    for (const std::string& e : env) {
      const auto eq = e.find('=');
      setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    if (fileSizeLimit > 0) {
      // An ignored signal stays ignored across execv, so this also holds in the game.
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the game
      rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
    std::string program = Program();
    argv.push_back(program.data());
    std::string noGuide = "--no-guide";
    argv.push_back(noGuide.data());
    // argv points into these strings, so the copy is complete before the pointers are taken and
    // stays alive until execv.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stream buffers inherited
    // from the test.
    _exit(127);
  }
  close(errFd);
}

GameProcess::~GameProcess() {
  if (!done_) {
    Kill();
    Wait();
  }
  unlink(errFile_.c_str());
}

void GameProcess::Kill() {
  if (pid_ > 0 && !done_) kill(pid_, SIGKILL);
}

GameRun GameProcess::Wait(double timeoutSeconds) {
  if (done_) return result_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  for (;;) {
    // WNOHANG returns at once, which lets the loop check the deadline every 5 ms or so.
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  done_ = true;
  // A child killed with SIGKILL (9) reports 137.
  result_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result_.err = ReadFileText(errFile_);
  return result_;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

GameRun RunGame(const std::vector<std::string>& args, double timeoutSeconds, long fileSizeLimit,
                const std::vector<std::string>& env) {
  GameProcess game(args, fileSizeLimit, env);
  return game.Wait(timeoutSeconds);
}

}  // namespace test
