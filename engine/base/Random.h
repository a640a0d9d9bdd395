#pragma once
// Seedable random with the game's semantics: an integer range includes its lower and
// excludes its upper bound; a float range includes both bounds. The draws are our own
// arithmetic on a 64-bit generator, so a seed gives the same numbers everywhere.
#include <cstdint>
#include <string_view>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 0x1dca7ee5ULL) { SetSeed(seed); }
  void SetSeed(uint64_t seed);

  uint64_t Next();  // raw 64 bits
  // [min, max) for ints; returns min when max <= min.
  int Range(int min, int max);
  // [min, max] for floats.
  float Range(float min, float max);
  // [0, 1] inclusive.
  float Value();
  double NextDouble();  // [0, 1)

  // The process-wide source game code draws from; tests seed it.
  static Random& Inst();
  // A process-wide source of its own, for draws that must come out the same whatever other
  // draws come and go meanwhile (the same seed then gives the same sequence of them in two
  // runs that differ elsewhere). Seeded from the process seed and the name.
  static Random& Named(std::string_view name);
  // Seeds Inst() and every named source.
  static void Seed(uint64_t seed);

 private:
  uint64_t s_[4] = {};
};

}  // namespace eng
