#pragma once
// An exclusive hold on a save folder for the life of the process, so two copies of the game
// never write one save. The lock is the kernel's (flock on the folder itself): it needs no
// file of its own, works in a read-only folder, and goes with the process however it ends.
#include <memory>
#include <string>

namespace eng {

class SaveLock {
  struct Token {
    explicit Token() = default;
  };

 public:
  enum class Result { Held, Busy, Unavailable };

  // Takes the lock on `dir` (which must exist). Busy: another process holds it.
  // Unavailable: the folder cannot be opened (`error` says why); the caller goes on
  // without a lock, as saving will fail there anyway.
  static std::unique_ptr<SaveLock> Acquire(const std::string& dir, Result& result, std::string& error);
  SaveLock(Token, int fd) : fd_(fd) {}
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace eng
