#pragma once

#include <cstddef>

// Bytes the calling thread holds through operator new, whatever allocator
// the program links: the benchmarks' own replacement of the global operators
// keeps the count (one per thread, so threads do not contend).
namespace bench {
size_t LiveHeapBytesOfThisThread();
}
