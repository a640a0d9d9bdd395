#pragma once
// Heap allocations made by this program since it started (every operator new, all threads).
#include <cstdint>

namespace test {
int64_t AllocationsSoFar();
}  // namespace test
