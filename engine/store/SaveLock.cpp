/*
 * Holds an exclusive flock on a folder through an open descriptor for as long as the returned
 * object lives.
 */
#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::unique_ptr<SaveLock> SaveLock::Acquire(const std::string& dir, Result& result, std::string& error) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    result = Result::Unavailable;
    error = std::strerror(errno);
    return nullptr;
  }
  // LOCK_NB makes a taken lock fail at once instead of waiting for its holder.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int err = errno;
    close(fd);
    result = err == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
    error = std::strerror(err);
    return nullptr;
  }
  result = Result::Held;
  return std::make_unique<SaveLock>(Token{}, fd);
}

SaveLock::~SaveLock() {
  // Closing the descriptor releases the lock.
  if (fd_ >= 0) close(fd_);
}

}  // namespace eng
