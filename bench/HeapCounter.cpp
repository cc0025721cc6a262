// The benchmarks' global operator new and delete: each allocation goes to
// malloc, and while a HeapCount is open it is counted for the thread that
// makes it, so the memory a world takes can be measured under any malloc
// (mallinfo knows only glibc's).
#include "HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local long long liveBytes = 0;
thread_local bool counting = false;

void* Allocate(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (counting) liveBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}

void* AllocateAligned(size_t size, std::align_val_t align) {
    const size_t alignment = static_cast<size_t>(align);
    void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!p) throw std::bad_alloc();
    if (counting) liveBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}

void Release(void* p) noexcept {
    if (!p) return;
    // A block freed by another thread than the one that made it moves the
    // count between threads; the measure runs on one thread.
    if (counting) liveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

bench::HeapCount::HeapCount() {
    liveBytes = 0;
    counting = true;
}

bench::HeapCount::~HeapCount() { counting = false; }

size_t bench::HeapCount::Bytes() const { return liveBytes > 0 ? static_cast<size_t>(liveBytes) : 0; }

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
