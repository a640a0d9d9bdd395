#pragma once
// A list of handlers for one event of a widget (the Observer pattern): a button's click, a
// toggle's value change. Add returns an id to remove the handler by. Handlers added while
// the event runs are called from the next time on; handlers removed while it runs are
// skipped at once, so a handler may remove itself or others safely.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Add(Handler handler) {
    Id id = nextId_++;
    entries_.push_back({id, std::move(handler), false, running_ > 0});
    return id;
  }
  // False when no such handler is listed (any more).
  bool Remove(Id id) {
    for (Entry& e : entries_) {
      if (e.id == id && !e.removed) {
        e.removed = true;
        holes_ = true;
        Compact();
        return true;
      }
    }
    return false;
  }
  void Clear() {
    for (Entry& e : entries_) e.removed = true;
    holes_ = true;
    Compact();
  }
  size_t Size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
  }
  bool Empty() const { return Size() == 0; }

  void Invoke(Args... args) {
    ++running_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      if (entries_[i].removed || entries_[i].addedDuringRun) continue;
      Handler h = entries_[i].handler;  // the entry may go while it runs
      h(args...);
    }
    --running_;
    if (running_ == 0)
      for (Entry& e : entries_) e.addedDuringRun = false;
    Compact();
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    bool removed;
    bool addedDuringRun;
  };
  void Compact() {
    if (running_ > 0 || !holes_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    holes_ = false;
  }

  std::vector<Entry> entries_;
  Id nextId_ = 1;
  int running_ = 0;
  bool holes_ = false;
};

}  // namespace eng
