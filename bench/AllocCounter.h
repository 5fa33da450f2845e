#pragma once
#include <cstdint>

namespace bench {
/// Heap allocations made through operator new since the program started.
uint64_t allocations();
}  // namespace bench
