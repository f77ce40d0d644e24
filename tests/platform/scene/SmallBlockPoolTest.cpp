#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/SmallBlockPool.h"

using Engine::SmallBlockPool;

namespace {

// Blocks of each size are distinct, aligned and whole (writing one never reaches another), sizes
// past the largest block still work, and a block freed goes back to its own size.
TEST(SmallBlockPoolTest, BlocksOfEverySizeAreDistinctAlignedWholeAndReused) {
    for (std::size_t size : {1u, 16u, 17u, 208u, 500u, 512u, 513u, 4096u}) {
        std::vector<char*> blocks;
        for (int i = 0; i < 700; ++i)
            blocks.push_back(static_cast<char*>(SmallBlockPool::Allocate(size)));
        std::set<std::uintptr_t> addresses;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto address = reinterpret_cast<std::uintptr_t>(blocks[i]);
            ASSERT_EQ(address % SmallBlockPool::kAlignment, 0u) << size;
            addresses.insert(address);
            std::fill(blocks[i], blocks[i] + size, static_cast<char>(i));
        }
        EXPECT_EQ(addresses.size(), blocks.size()) << size << "-byte blocks handed out twice";
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const bool whole = std::all_of(blocks[i], blocks[i] + size,
                                           [&](char c) { return c == static_cast<char>(i); });
            ASSERT_TRUE(whole) << "block " << i << " of " << size << " bytes was overwritten";
        }
        if (SmallBlockPool::Pooled() && size <= SmallBlockPool::kLargestBlock) {
            // The latest freed is the next handed out, and not to another size.
            SmallBlockPool::Free(blocks[350], size);
            void* other = SmallBlockPool::Allocate(size + SmallBlockPool::kAlignment);
            EXPECT_NE(other, blocks[350]) << size;
            EXPECT_EQ(SmallBlockPool::Allocate(size), blocks[350]) << size;
            SmallBlockPool::Free(other, size + SmallBlockPool::kAlignment);
        }
        for (char* block : blocks) SmallBlockPool::Free(block, size);
    }
    SmallBlockPool::Free(nullptr, 16);  // does nothing
}

}  // namespace
