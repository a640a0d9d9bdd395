#pragma once
// An ordered list of callbacks for one phase of the frame (the Observer pattern).
// Hooks added during a dispatch run from the next dispatch on; hooks removed during a
// dispatch are skipped at once. A hook that throws is logged; the others still run.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class HookList {
 public:
  using Hook = std::function<void()>;
  using Id = uint64_t;

  explicit HookList(const char* name = "hook") : name_(name) {}

  Id Add(Hook hook);
  // Unknown or already removed ids are ignored.
  void Remove(Id id);
  bool Contains(Id id) const;
  void Clear();
  size_t Size() const;
  bool Empty() const { return Size() == 0; }
  void Dispatch();

 private:
  struct Entry {
    Id id;
    Hook hook;
    bool removed;
  };
  void Compact();

  const char* name_;
  std::vector<Entry> entries_;
  std::vector<Entry> added_;  // during a dispatch
  Id nextId_ = 1;
  int dispatching_ = 0;
  bool holes_ = false;
};

}  // namespace eng
