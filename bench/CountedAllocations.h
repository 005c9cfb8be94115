#pragma once
// Counts the heap allocations of a benchmark program: its global operator
// new is replaced by one that counts each call. Include it in one source
// of the program only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

// Every operator new call of the program so far.
inline std::atomic<long> g_allocations{0};

inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

} // namespace bench

// The replacement pair allocates with malloc and frees with free, which the
// compiler cannot see through once it inlines them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
