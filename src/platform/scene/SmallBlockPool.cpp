#include "platform/scene/SmallBlockPool.h"

#include <new>

namespace Engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = SmallBlockPool::kAlignment;
constexpr std::size_t kSizes = SmallBlockPool::kLargestBlock / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One block size: its freed blocks, and the rest of the chunk it carves new ones from.
struct BlockSize {
    FreeBlock* freed = nullptr;
    char* carved = nullptr;
    char* chunkEnd = nullptr;
};

BlockSize sizes[kSizes];
// Every chunk begins with a link to the one before, so that all of them stay reachable (a leak
// checker sees pooled memory as held, not lost).
void* newestChunk = nullptr;
constexpr std::size_t kChunkHeader = kGrain;

std::size_t SizeIndex(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

bool SmallBlockPool::Pooled() {
    return kPooled;
}

void* SmallBlockPool::Allocate(std::size_t size) {
    if (!kPooled || size > kLargestBlock)
        return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    BlockSize& blocks = sizes[index];
    if (FreeBlock* reused = blocks.freed; reused != nullptr) {
        blocks.freed = reused->next;
        return reused;
    }
    const std::size_t blockBytes = (index + 1) * kGrain;
    if (blocks.carved == nullptr ||
        static_cast<std::size_t>(blocks.chunkEnd - blocks.carved) < blockBytes) {
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        *reinterpret_cast<void**>(chunk) = newestChunk;
        newestChunk = chunk;
        blocks.carved = chunk + kChunkHeader;
        blocks.chunkEnd = chunk + kChunkBytes;
    }
    void* block = blocks.carved;
    blocks.carved += blockBytes;
    return block;
}

void SmallBlockPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr)
        return;
    if (!kPooled || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    BlockSize& blocks = sizes[SizeIndex(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = blocks.freed;
    blocks.freed = freed;
}

}  // namespace Engine
