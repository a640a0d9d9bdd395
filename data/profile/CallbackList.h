#pragma once
// A change notification with any number of subscribers (Observer). Add returns a
// handle for Remove; scene objects remove themselves when destroyed. Subscribers added
// while the list is being called are called from the next call on; one removed while
// the list is being called is not called again, even in the same call.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(Fn fn) {
    auto slot = std::make_shared<Slot>(Slot{nextHandle_, std::move(fn), true});
    slots_.push_back(slot);
    return nextHandle_++;
  }

  // Unknown or already removed handles are ignored.
  void Remove(int handle) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->handle == handle) {
        (*it)->alive = false;
        slots_.erase(it);
        return;
      }
    }
  }

  void Invoke(Args... args) const {
    if (slots_.empty()) return;
    // A snapshot: subscribers may add or remove while being called.
    auto snapshot = slots_;
    for (const auto& slot : snapshot)
      if (slot->alive && slot->fn) slot->fn(args...);
  }

  size_t Size() const { return slots_.size(); }
  void Clear() {
    for (auto& s : slots_) s->alive = false;
    slots_.clear();
  }

 private:
  struct Slot {
    int handle;
    Fn fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  int nextHandle_ = 1;
};
