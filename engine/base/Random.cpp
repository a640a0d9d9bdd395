/*
 * Draws integers and floats from a xoshiro256** generator and keeps the process-wide sources. Each
 * kind of draw takes its bits from Next, so the order and number of calls decide the results.
 * Named sources live in a map beside the seed they were derived from, and Seed restarts them
 * together with Inst.
 */
#include "engine/base/Random.h"

#include <map>
#include <string>

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::SetSeed(uint64_t seed) {
  // SplitMix advances seed on each call, so the four words come from different inputs and cannot
  // all be zero, a state xoshiro never leaves.
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {  // xoshiro256**
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 10 the limit is 18446744073709551610, the largest multiple of 10 in range; the
  // few draws at or above it are taken again.
  uint64_t r;
  do r = Next();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float v = min + (max - min) * Value();
  if (v > max && max >= min) v = max;
  return v;
}

double Random::NextDouble() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

Random& Random::Inst() {
  static Random inst;
  return inst;
}

namespace {
struct NamedSources {
  uint64_t seed = 0x1dca7ee5ULL;
  std::map<std::string, Random, std::less<>> sources;
};
NamedSources& Sources() {
  static NamedSources named;
  return named;
}
uint64_t NamedSeed(uint64_t seed, std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return seed ^ h;
}
}  // namespace

Random& Random::Named(std::string_view name) {
  NamedSources& named = Sources();
  auto it = named.sources.find(name);
  if (it == named.sources.end())
    it = named.sources.emplace(std::string(name), Random(NamedSeed(named.seed, name))).first;
  // Map nodes do not move, so the reference stays valid as more names are added.
  return it->second;
}

void Random::Seed(uint64_t seed) {
  Inst().SetSeed(seed);
  NamedSources& named = Sources();
  named.seed = seed;
  for (auto& [name, source] : named.sources) source.SetSeed(NamedSeed(seed, name));
}

}  // namespace eng
