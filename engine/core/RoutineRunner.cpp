#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
std::string ErrorText(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown error";
  }
}
}  // namespace

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e->root) {
      e->root.destroy();
      e->root = {};
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner, bool keepWhenInactive) {
  if (!routine.Valid()) return {};
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextId_++;
  e.owner = owner;
  e.ownerRef = owner;
  e.keepWhenInactive = keepWhenInactive;
  e.state.clock = clock_;
  e.root = routine.Release();
  e.root.promise().state = &e.state;
  e.state.current = e.root;
  entries_.push_back(std::move(entry));
  if (owner) ++owner->routineCount_;
  RoutineHandle handle{e.id};
  Resume(e);  // up to the first wait, like any later step
  return handle;
}

void RoutineRunner::Resume(Entry& e) {
  ++e.running;
  e.state.wait = RoutineState::WaitKind::None;
  e.state.until = nullptr;
  e.state.current.resume();
  --e.running;
  if (e.state.finished) {
    if (e.state.error) Log::Error("Routine ended by an error: " + ErrorText(e.state.error));
    End(e);
  } else if (e.stopped) {
    End(e);
  }
}

void RoutineRunner::End(Entry& e) {
  if (!e.stopped) {
    e.stopped = true;
    ++ended_;
    if (Component* owner = e.ownerRef.Get()) --owner->routineCount_;
  }
  // A frame that is executing (it stopped itself, or its owner) is destroyed when it
  // returns to the runner; any other is destroyed now, before its owner can be freed.
  if (e.running == 0 && e.root) {
    Routine::Handle h = e.root;
    e.root = {};
    h.destroy();
  }
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (Entry* e = FindEntry(handle.id)) End(*e);
}

void RoutineRunner::StopOwnedBy(const Component* owner, bool deactivating) {
  // Index loop: destroying a frame may start routines elsewhere (appends).
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.owner == owner && !e.stopped && !(deactivating && e.keepWhenInactive)) End(e);
  }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  const Entry* e = FindEntry(handle.id);
  return e && !e->stopped;
}

RoutineRunner::Entry* RoutineRunner::FindEntry(uint64_t id) const {
  if (id == 0) return nullptr;
  // Ids grow with the index, so a binary search finds the entry.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
  return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineRunner::Step() {
  ++stepping_;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    if (e.owner && !e.ownerRef.Get()) {  // owner freed without telling us
      End(e);
      continue;
    }
    const RoutineState& s = e.state;
    if (clock_->frame <= s.suspendedFrame) continue;
    bool ready = false;
    switch (s.wait) {
      case RoutineState::WaitKind::None:
      case RoutineState::WaitKind::NextFrame:
        ready = true;
        break;
      case RoutineState::WaitKind::GameTime:
        ready = clock_->gameTime + kTimeEpsilon >= s.resumeAt;
        break;
      case RoutineState::WaitKind::RealTime:
        ready = clock_->realTime + kTimeEpsilon >= s.resumeAt;
        break;
      case RoutineState::WaitKind::Until:
        try {
          ready = !s.until || s.until();
        } catch (const std::exception& ex) {
          Log::Error(std::string("Routine ended by an error: ") + ex.what());
          End(e);
          continue;
        }
        break;
    }
    if (ready && !e.stopped) Resume(e);
  }
  --stepping_;
  if (stepping_ == 0) Sweep();
}

void RoutineRunner::Sweep() {
  if (ended_ == 0) return;
  // Entries whose frame could not be destroyed yet stay until it is.
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->root; });
  ended_ = 0;
  for (const auto& e : entries_)
    if (e->stopped) ++ended_;
}

size_t RoutineRunner::Count() const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (!e->stopped) ++n;
  return n;
}

}  // namespace eng
