#pragma once
// The store behind the software renderer's kept copies (stretched, tinted, turned pictures):
// each copy is keyed by what it was made from and made the second frame it is asked for, so a
// size or colour that changes every frame is left to SDL rather than made and thrown away;
// copies not used for a while are freed.
//
//   auto& e = kept.Use(key, frame, [&](SDL_Texture*& t) { t = Make(...); return t ? bytes : 0; });
//   if (e.made) ... e.value ...
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace eng {

template <class Key, class Hash, class Value>
class KeptCopies {
 public:
  struct Entry {
    Value value{};
    bool made = false;
    size_t bytes = 0;
    int64_t lastUsed = 0;
    int64_t firstSeen = 0;
  };

  // The entry of `key`, marked used in `frame`. When the key comes back in a later frame and is
  // not made yet, `make(Value&)` fills the value and returns its size in bytes (0: it failed, and
  // it is tried again a frame later at the earliest).
  template <class Make>
  Entry& Use(const Key& key, int64_t frame, Make&& make) {
    auto [it, first] = entries_.try_emplace(key);
    Entry& e = it->second;
    if (first) e.firstSeen = frame;
    e.lastUsed = frame;
    if (!e.made && !first && frame > e.firstSeen) {
      e.firstSeen = frame;
      e.bytes = make(e.value);
      e.made = e.bytes > 0;
      bytes_ += e.bytes;
    }
    return e;
  }

  // Frees the copies not used for `idleFrames`; `free(Value&)` releases a made value.
  template <class Free>
  void Sweep(int64_t frame, int64_t idleFrames, Free&& free) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame - it->second.lastUsed > idleFrames) {
        Release(it->second, free);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

  template <class Free>
  void Clear(Free&& free) {
    for (auto& [key, e] : entries_) Release(e, free);
    entries_.clear();
    bytes_ = 0;
  }

  size_t Size() const { return entries_.size(); }  // keys seen (made or not yet)
  size_t Bytes() const { return bytes_; }

 private:
  template <class Free>
  void Release(Entry& e, Free& free) {
    if (!e.made) return;
    free(e.value);
    bytes_ -= e.bytes;
    e.made = false;
  }

  std::unordered_map<Key, Entry, Hash> entries_;
  size_t bytes_ = 0;
};

}  // namespace eng
