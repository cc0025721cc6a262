#pragma once

#include <cstddef>

// Bytes the calling thread took through operator new (less what it freed)
// while counting, whatever allocator the program links: the benchmarks' own
// replacement of the global operators keeps the count, per thread so threads
// do not contend, and only while asked to so other benchmarks pay nothing.
namespace bench {
class HeapCount {
public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;
    // Net bytes since this count began (never below zero).
    size_t Bytes() const;
};
}  // namespace bench
