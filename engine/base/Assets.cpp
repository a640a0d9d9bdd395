/*
 * Finds the assets folder and reads whole files into strings. The folder is worked out on the
 * first call that needs it and kept in one process-wide string; Path and ReadText build on it,
 * while ReadFile takes its path as given.
 */
#include "engine/base/Assets.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace eng {
namespace {
std::string& RootSlot() {
  static std::string root;
  return root;
}

std::string DefaultRoot() {
  namespace fs = std::filesystem;
  char buf[4096];
  // readlink adds no terminator, so one byte is held back for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) {
    buf[n] = '\0';
    const fs::path dir = fs::path(buf).parent_path();
    // Beside the program in a build (build/bin/assets); below the prefix once installed.
    for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "share" / "idle-canteen" / "assets"})
      if (fs::is_directory(candidate)) return candidate.string();
  }
  return "assets";
}
}  // namespace

const std::string& Assets::Root() {
  std::string& root = RootSlot();
  // An empty string means not set yet, so setting an empty root brings back the default lookup.
  if (root.empty()) root = DefaultRoot();
  return root;
}

void Assets::SetRoot(const std::string& dir) { RootSlot() = dir; }

std::string Assets::Path(const std::string& relative) { return Root() + "/" + relative; }

bool Assets::ReadText(const std::string& relative, std::string& out) { return ReadFile(Path(relative), out); }

bool Assets::ReadFile(const std::string& path, std::string& out) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // A folder can be opened read-only, so it has to be turned away here.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(fd);
    return false;
  }
  std::string text;
  text.resize(static_cast<size_t>(st.st_size > 0 ? st.st_size : 0));
  size_t got = 0;
  for (;;) {  // the size is a hint: a file that grows or shrinks meanwhile is read to its end
    // A full buffer must grow before reading, because a read of zero bytes returns 0 and would
    // look like the end. A 100-byte file fills the buffer, grows it to 4196, reads 0 and is cut
    // back to 100.
    if (got == text.size()) text.resize(text.size() + 4096);
    const ssize_t n = read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  text.resize(got);
  // The caller's string changes only after a complete read.
  out = std::move(text);
  return true;
}

}  // namespace eng
