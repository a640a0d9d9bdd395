#pragma once
// Runs the started routines once per frame (the routine phase), ends them with their
// component, and destroys their frames only where no routine is executing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace eng {

class Component;

class RoutineRunner {
 public:
  explicit RoutineRunner(const RoutineClock* clock) : clock_(clock) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine up to its first wait. `keepWhenInactive`: not ended when the owner's
  // node is deactivated (repeating calls).
  RoutineHandle Start(Routine routine, Component* owner, bool keepWhenInactive = false);
  void Stop(RoutineHandle handle);
  // Ends the owner's routines; with `deactivating` those kept while inactive survive.
  void StopOwnedBy(const Component* owner, bool deactivating);
  bool IsRunning(RoutineHandle handle) const;
  void Step();
  size_t Count() const;

 private:
  struct Entry {
    uint64_t id = 0;
    const Component* owner = nullptr;
    Weak<Component> ownerRef;
    RoutineState state;
    Routine::Handle root;
    bool stopped = false;
    bool keepWhenInactive = false;
    int running = 0;
  };
  void Resume(Entry& e);
  void End(Entry& e);  // destroys the frame unless it is executing
  Entry* FindEntry(uint64_t id) const;
  void Sweep();

  const RoutineClock* clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int stepping_ = 0;
  size_t ended_ = 0;
};

}  // namespace eng
