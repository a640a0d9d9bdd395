#pragma once
// Log with three levels to stderr and an optional file; tests capture entries
// to assert on the game's fixed log texts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Appends every entry to this file as well (the data folder's log). Empty path closes it.
void SetFile(const std::string& path);
// Lowest level echoed to stderr (default Info). Captures see every level.
void SetEchoLevel(LogLevel level);

using Sink = std::function<void(const LogEntry&)>;
int AddSink(Sink sink);
void RemoveSink(int handle);
}  // namespace Log

// Collects log entries while alive (RAII). Used by tests.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // True when an entry of this level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int handle_ = 0;
  bool quiet_;
};

}  // namespace eng
