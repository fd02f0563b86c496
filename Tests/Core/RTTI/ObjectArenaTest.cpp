// The arena of reflected objects: blocks of one size follow each other on
// line boundaries, freed blocks are reused first, a full chunk is followed
// by another, and sizes above the largest block come from the global heap.

#include "Core/Source/RTTI/ObjectArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

using zk::CObjectArena;

uintptr_t Address(const void* memory) { return reinterpret_cast<uintptr_t>(memory); }

TEST(ObjectArena, BlocksOfASizeFollowEachOtherOnLineBoundariesAndFreedOnesComeBackFirst) {
    CObjectArena arena;
    void* first = arena.Allocate(408);
    void* second = arena.Allocate(408);
    void* small = arena.Allocate(100);
    for (void* block : {first, second, small}) {
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Address(block) % CObjectArena::kBlockAlign, 0u);
        EXPECT_TRUE(arena.Owns(block));
    }
    // 408 bytes take seven lines; 100 bytes take blocks of their own size.
    EXPECT_EQ(Address(second), Address(first) + 448);
    EXPECT_EQ(arena.GetChunkCount(), 2u);

    arena.Release(first);
    void* again = arena.Allocate(400);
    EXPECT_EQ(again, first);
    void* next = arena.Allocate(448);
    EXPECT_EQ(Address(next), Address(second) + 448);

    void* large = arena.Allocate(CObjectArena::kLargestBlock + 1);
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(arena.Owns(large));
    EXPECT_FALSE(arena.Owns(&arena));
    for (void* block : {again, second, small, next, large}) arena.Release(block);
    arena.Release(nullptr);
    EXPECT_EQ(arena.GetChunkCount(), 2u);
}

TEST(ObjectArena, AFullChunkIsFollowedByAnotherAndEveryBlockIsDistinct) {
    CObjectArena arena;
    const size_t perChunk = CObjectArena::kChunkBytes / CObjectArena::kLargestBlock;
    std::vector<void*> blocks;
    std::set<void*> distinct;
    for (size_t i = 0; i < perChunk + 1; ++i) {
        blocks.push_back(arena.Allocate(CObjectArena::kLargestBlock));
        distinct.insert(blocks.back());
        // Each block can be written whole.
        static_cast<unsigned char*>(blocks.back())[CObjectArena::kLargestBlock - 1] = 1;
    }
    EXPECT_EQ(distinct.size(), blocks.size());
    EXPECT_EQ(arena.GetChunkCount(), 2u);
    for (void* block : blocks) EXPECT_TRUE(arena.Owns(block));
    for (void* block : blocks) arena.Release(block);
}

}  // namespace
