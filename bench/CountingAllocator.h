#pragma once

// Every allocation of the program is counted, with the bytes it holds, so that a benchmark can
// report how many allocations the work it times makes and how much memory a structure keeps
// (bytes only while countingBytes is set, outside any timing).
// Replaces the global operator new and delete: include it from one source of a program only.
// The replacements are kept out of line: inlined, the compiler would pair their malloc and free
// with the callers' new and delete and warn.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace Zephyrtiles::Bench {
inline std::atomic<long long> allocations{0};
// Bytes are counted only while this is set, so that timed allocations pay for no size lookup.
inline bool countingBytes = false;
inline std::atomic<long long> liveBytes{0};
}  // namespace Zephyrtiles::Bench

#define BENCH_OUT_OF_LINE [[gnu::noinline]]

namespace {
void* Counted(void* p) {
    if (p == nullptr)
        throw std::bad_alloc();
    Zephyrtiles::Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (Zephyrtiles::Bench::countingBytes)
        Zephyrtiles::Bench::liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                                                std::memory_order_relaxed);
    return p;
}
void Release(void* p) {
    if (p != nullptr && Zephyrtiles::Bench::countingBytes)
        Zephyrtiles::Bench::liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                                                std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

BENCH_OUT_OF_LINE void* operator new(std::size_t size) {
    return Counted(std::malloc(size == 0 ? 1 : size));
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t size) {
    return operator new(size);
}
BENCH_OUT_OF_LINE void operator delete(void* p) noexcept {
    Release(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p) noexcept {
    Release(p);
}
BENCH_OUT_OF_LINE void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
// Over-aligned objects (the tween pool's chunks) come through these.
BENCH_OUT_OF_LINE void* operator new(std::size_t size, std::align_val_t align) {
    const auto alignment = static_cast<std::size_t>(align);
    return Counted(std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment));
}
BENCH_OUT_OF_LINE void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
BENCH_OUT_OF_LINE void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
BENCH_OUT_OF_LINE void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
BENCH_OUT_OF_LINE void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
