#pragma once
// A fast 64-bit hash of bytes, eight at a time, for cache keys and checksums (not for security:
// nothing outside the game chooses what is hashed to collide).
#include <cstdint>
#include <cstring>
#include <string_view>

namespace eng {

inline uint64_t Hash64(const void* data, size_t size, uint64_t seed = 0x243f6a8885a308d3ull) {
  constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t h = seed ^ (size * kMul);
  for (; size >= 8; size -= 8, p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ (w * kMul)) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  h = (h ^ (tail * kMul)) * 0x94d049bb133111ebull;
  return h ^ (h >> 29);
}

inline uint64_t Hash64(std::string_view text, uint64_t seed = 0x243f6a8885a308d3ull) {
  return Hash64(text.data(), text.size(), seed);
}

}  // namespace eng
