#pragma once

#include <cstddef>

namespace Engine {

// Memory for the scene's many small things, objects and components, which a scene makes and
// destroys by the thousand: blocks of a few sizes, carved in order from large chunks and reused
// latest-freed first. Things made together then lie together, so that a pass over them reads
// memory in order, and a free costs a push instead of the general allocator's sorting out of its
// neighbours. Chunks are kept for the life of the process: the next scene reuses them.
//
// Scene objects are made and destroyed on the game's thread only, as the world is, so the pool
// takes no lock. Built with AddressSanitizer it hands every request to the general allocator, so
// that a use after free is still caught.
class SmallBlockPool {
public:
    static constexpr std::size_t kLargestBlock = 512;  // larger requests go to operator new
    static constexpr std::size_t kAlignment = 16;      // of every block

    // False when every request goes to the general allocator (under AddressSanitizer).
    static bool Pooled();
    static void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    static void Free(void* block, std::size_t size) noexcept;
};

// Gives a class the pool's memory for its objects and its subclasses'. The sized delete receives
// the size of the object's own type (a class with a virtual destructor reports its most derived
// one), so a block goes back to the size it came from.
#define ENGINE_SMALL_BLOCK_ALLOCATED                                      \
    static void* operator new(std::size_t size) {                         \
        return ::Engine::SmallBlockPool::Allocate(size);                  \
    }                                                                     \
    static void operator delete(void* block, std::size_t size) noexcept { \
        ::Engine::SmallBlockPool::Free(block, size);                      \
    }

// The pool as a standard allocator, for the small lists that scene objects keep.
template <typename T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <typename U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlockPool::Free(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine
