/*
 * Sends each log entry to stderr, an optional file and the registered sinks, all held in the one
 * LogState that State() creates on first use. Info, Warning and Error lead to Write. The echo
 * level and quiet captures silence stderr only; the file and the sinks still get the entry.
 * LogCapture registers a sink that lives as long as its object.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace eng {
namespace {

struct LogState {
  std::ofstream file;
  LogLevel echo = LogLevel::Info;
  // A count, not a flag, so that captures can overlap: stderr stays silent until the last quiet
  // one is gone.
  int quietCaptures = 0;
  int nextHandle = 1;
  std::map<int, Log::Sink> sinks;
};

LogState& State() {
  // Never destroyed: objects torn down at exit (the store among them) still log.
  static LogState* state = new LogState();
  return *state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.quietCaptures == 0 && level >= s.echo) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << '[' << LevelName(level) << "] " << text << '\n';
    // Flushed per entry so that the text has left the stream's buffer if the process then dies.
    s.file.flush();
  }
  if (!s.sinks.empty()) {
    LogEntry entry{level, std::string(text)};
    // Copy: a sink may remove itself while being called.
    auto sinks = s.sinks;
    for (auto& [handle, sink] : sinks) sink(entry);
  }
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void SetEchoLevel(LogLevel level) { State().echo = level; }

int AddSink(Sink sink) {
  LogState& s = State();
  int handle = s.nextHandle++;
  s.sinks.emplace(handle, std::move(sink));
  return handle;
}

void RemoveSink(int handle) { State().sinks.erase(handle); }

}  // namespace Log

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  if (quiet_) ++State().quietCaptures;
  // The sink holds this object's address, so the destructor must remove it before entries_ goes
  // away.
  handle_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(handle_);
  if (quiet_) --State().quietCaptures;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.level == level) ++n;
  return n;
}

}  // namespace eng
