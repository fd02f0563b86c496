// The vertex and index pools over the null back end: sizes and offsets of
// new buffers, best fit, merging on free, stale and foreign handles, and
// writes read back from the pooled buffers.

#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"
#include "Tests/NewRenderer/LowLevel/NullRendererScope.h"
#include "Tests/Support/LogCapture.h"

#include <cstring>
#include <vector>

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;

class BufferPool : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Scope.initialized); }
    const CGfxVertexBufferManager::Entry& Vertices(size_t id) { return m_Scope.vertexPool->GetEntries().at(id); }
    const CGfxIndexBufferManager::Entry& Indices(size_t id) { return m_Scope.indexPool->GetEntries().at(id); }

    NullRendererScope m_Scope;
    LogCapture m_Log;
};

TEST_F(BufferPool, RangesComeFromOneBufferAndMergeBackWhenFreed) {
    CGfxBufferHandle first, second;
    ASSERT_TRUE(first.AllocVertices(kVertexType2D, 4));
    EXPECT_EQ(first.GetOffset(), 0);
    EXPECT_EQ(first.GetId(), 0);
    EXPECT_EQ(first.GetCount(), 4);
    EXPECT_TRUE(first.IsDirty());
    ASSERT_TRUE(second.AllocVertices(kVertexType2D, 4));
    EXPECT_EQ(second.GetOffset(), 4);
    EXPECT_EQ(second.GetId(), 0);
    ASSERT_EQ(m_Scope.vertexPool->GetEntries().size(), 1u);
    EXPECT_EQ(Vertices(0).buffer->GetVertexCount(), 32767);
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{8, 32759}}));
    EXPECT_EQ(m_Log.Messages('t'),
              (std::vector<std::string>{"Renderer: Alloc new vertex buffer: count(32767) type( 21)"}));

    first.FreeVertices();
    EXPECT_EQ(first.GetId(), -1);
    EXPECT_EQ(first.GetOffset(), -1);
    EXPECT_TRUE(first.IsDirty());
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{0, 4}, {8, 32759}}));
    second.FreeVertices();
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{0, 32767}}));

    m_Log.Clear();
    EXPECT_TRUE(m_Scope.vertexPool->FreeUnreferenced());
    EXPECT_FALSE(Vertices(0).buffer);
    EXPECT_EQ(Vertices(0).checkWord, -1);
    EXPECT_EQ(m_Log.Messages('t'), (std::vector<std::string>{"Renderer: Free unref vertex buffer: id( 0)"}));
}

TEST_F(BufferPool, BestFitTakesTheSmallestFreeRangeThatHolds) {
    CGfxBufferHandle handles[5];
    for (CGfxBufferHandle& handle : handles) ASSERT_TRUE(handle.AllocVertices(kVertexType2D, 10));
    // Free 10 items at 10 and 10 at 30: two holes of 10 besides the tail.
    handles[1].FreeVertices();
    handles[3].FreeVertices();
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{10, 10}, {30, 10}, {50, 32717}}));
    CGfxBufferHandle small;
    ASSERT_TRUE(small.AllocVertices(kVertexType2D, 6));
    EXPECT_EQ(small.GetOffset(), 10);
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{16, 4}, {30, 10}, {50, 32717}}));
    CGfxBufferHandle exact;
    ASSERT_TRUE(exact.AllocVertices(kVertexType2D, 10));
    EXPECT_EQ(exact.GetOffset(), 30);
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{16, 4}, {50, 32717}}));
}

TEST_F(BufferPool, FreeMergesWithTheRangeBeforeAndTheRangeAfter) {
    struct Case {
        FreeList before;
        int32_t offset, count;
        FreeList after;
    };
    const Case cases[] = {
        {{}, 10, 5, {{10, 5}}},
        {{{0, 10}}, 10, 5, {{0, 15}}},                           // joins the range before
        {{{15, 10}}, 10, 5, {{10, 15}}},                         // joins the range after
        {{{0, 10}, {15, 10}}, 10, 5, {{0, 25}}},                 // closes the gap between both
        {{{0, 8}, {40, 2}}, 10, 5, {{40, 2}, {10, 5}, {0, 8}}},  // touches neither; sorted by count
        {{{20, 3}, {0, 3}}, 10, 3, {{0, 3}, {10, 3}, {20, 3}}},  // equal counts sort by offset
    };
    for (const Case& c : cases) {
        FreeList list = c.before;
        ReturnToFreeList(list, c.offset, c.count);
        EXPECT_EQ(list, c.after) << c.offset;
    }
}

TEST_F(BufferPool, ZeroItemsSucceedAndAnUnknownTypeGetsTheCommonSize) {
    CGfxBufferHandle colored, empty;
    ASSERT_TRUE(colored.AllocVertices(kVertexTypeColored, 3));
    EXPECT_EQ(colored.GetVertexBuffer()->GetVertexCount(), 32767);
    ASSERT_TRUE(empty.AllocVertices(kVertexTypeColored, 0));
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetOffset(), 3);
    EXPECT_EQ(empty.GetId(), colored.GetId());

    CGfxBufferHandle mesh, big;
    ASSERT_TRUE(mesh.AllocVertices(kVertexTypeMesh, 1));
    EXPECT_EQ(mesh.GetVertexBuffer()->GetVertexCount(), 4095);
    // Larger than the usual size: a buffer of exactly that many.
    ASSERT_TRUE(big.AllocVertices(kVertexTypeMesh, 5000));
    EXPECT_EQ(big.GetVertexBuffer()->GetVertexCount(), 5000);
    EXPECT_NE(big.GetId(), mesh.GetId());
}

TEST_F(BufferPool, IndexBuffersAreSizedByTheRequestAndMatchedByWidth) {
    CGfxBufferHandle large, shorts, longs;
    ASSERT_TRUE(large.AllocIndices(40000, false));
    EXPECT_EQ(large.GetIndexBuffer()->GetIndexCount(), 40000);
    ASSERT_TRUE(shorts.AllocIndices(6, false));
    EXPECT_EQ(shorts.GetIndexBuffer()->GetIndexCount(), 32767);
    ASSERT_TRUE(longs.AllocIndices(6, true));
    EXPECT_EQ(longs.GetIndexBuffer()->GetIndexWidth(), 4);
    EXPECT_EQ(m_Scope.indexPool->GetEntries().size(), 3u);
    const std::vector<std::string> lines = m_Log.Messages('t');
    EXPECT_EQ(lines, (std::vector<std::string>{"Renderer: Alloc new index buffer: count(40000) 32bit(0)",
                                               "Renderer: Alloc new index buffer: count(32767) 32bit(0)",
                                               "Renderer: Alloc new index buffer: count(32767) 32bit(1)"}));
}

TEST_F(BufferPool, AHandleOfAReleasedEntryIsStaleAndItsFreeIsRefused) {
    CGfxBufferHandle handle;
    ASSERT_TRUE(handle.AllocVertices(kVertexType2D, 4));
    CGfxBufferHandle stale = handle;  // keeps entry 0 and its old check word
    handle.FreeVertices();
    m_Scope.vertexPool->FreeUnreferenced();
    EXPECT_FALSE(stale.HasValidVertices());
    EXPECT_FALSE(stale.GetVertexBuffer());

    // The slot is reused with a new check word.
    CGfxBufferHandle fresh;
    ASSERT_TRUE(fresh.AllocVertices(kVertexType2D, 4));
    EXPECT_EQ(fresh.GetId(), 0);
    EXPECT_NE(fresh.GetCheckWord(), stale.GetCheckWord());
    EXPECT_FALSE(stale.HasValidVertices());
    EXPECT_TRUE(fresh.HasValidVertices());

    const FreeList before = Vertices(0).freeList;
    m_Log.Clear();
    EXPECT_FALSE(m_Scope.vertexPool->Free(stale));
    EXPECT_EQ(m_Log.Messages('w'),
              (std::vector<std::string>{"Renderer: Trying free on non existing vertex buffer  0 (magic error)"}));
    EXPECT_EQ(Vertices(0).freeList, before);
}

TEST_F(BufferPool, FreeingAnIdOutsideThePoolLogsAndChangesNothing) {
    CGfxBufferHandle handle;
    ASSERT_TRUE(handle.AllocIndices(12, false));
    const FreeList before = Indices(0).freeList;
    for (int16_t id : {int16_t(1), int16_t(-1), int16_t(300)}) {
        CGfxBufferHandle foreign = handle;
        foreign.m_Id = id;
        m_Log.Clear();
        EXPECT_FALSE(m_Scope.indexPool->Free(foreign));
        const std::vector<std::string> errors = m_Log.Messages('e');
        ASSERT_EQ(errors.size(), 1u);
        char expected[80];
        std::snprintf(expected, sizeof expected, "Renderer: Trying free on non existing index buffer %2d", int(id));
        EXPECT_EQ(errors[0], expected);
        EXPECT_EQ(foreign.m_Id, id);
    }
    EXPECT_EQ(Indices(0).freeList, before);
    EXPECT_EQ(m_Scope.indexPool->GetEntries().size(), 1u);
}

TEST_F(BufferPool, ACopiedHandleCannotFreeItsRangeTwice) {
    CGfxBufferHandle handle, neighbour;
    ASSERT_TRUE(handle.AllocVertices(kVertexType2D, 8));
    ASSERT_TRUE(neighbour.AllocVertices(kVertexType2D, 8));
    CGfxBufferHandle copy = handle;
    handle.FreeVertices();
    m_Log.Clear();
    EXPECT_FALSE(m_Scope.vertexPool->Free(copy));
    EXPECT_EQ(m_Log.Messages('e').size(), 1u);
    // The range goes to one new owner only.
    CGfxBufferHandle next, after;
    ASSERT_TRUE(next.AllocVertices(kVertexType2D, 8));
    ASSERT_TRUE(after.AllocVertices(kVertexType2D, 8));
    EXPECT_EQ(next.GetOffset(), 0);
    EXPECT_EQ(after.GetOffset(), 16);
}

TEST_F(BufferPool, WritesLandInTheRangeOfThePooledBuffer) {
    CGfxBufferHandle first, second;
    ASSERT_TRUE(first.AllocVertices(kVertexType2D, 2));
    ASSERT_TRUE(second.AllocVertices(kVertexType2D, 3));
    ASSERT_EQ(second.GetVertexDef()->GetStride(), 24);
    std::vector<uint8_t> data(3 * 24);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(255 - i);
    EXPECT_TRUE(second.WriteVertices(0, 3, data.data()));
    const auto* stored = static_cast<const uint8_t*>(second.GetVertexBuffer()->Lock(2, 3));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::memcmp(stored, data.data(), data.size()), 0);
    // A write may not leave its own range and reach another drawable's.
    EXPECT_FALSE(second.WriteVertices(1, 3, data.data()));
    EXPECT_FALSE(first.WriteVertices(-1, 1, data.data()));

    CGfxBufferHandle indices;
    ASSERT_TRUE(indices.AllocIndices(4, false));
    const uint16_t values[4] = {3, 1, 4, 1};
    EXPECT_TRUE(indices.WriteIndices(0, 4, values));
    const uint16_t* read = indices.GetIndexBuffer()->Lock16(indices.GetOffset(), 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(read, read + 4), (std::vector<uint16_t>{3, 1, 4, 1}));
    // 16-bit writes refuse 32-bit buffers.
    CGfxBufferHandle wide;
    ASSERT_TRUE(wide.AllocIndices(4, true));
    EXPECT_FALSE(wide.WriteIndices(0, 4, values));
}

TEST_F(BufferPool, TheFreeListKeepsItsInvariantsThroughRandomUse) {
    std::vector<CGfxBufferHandle> handles(64);
    uint32_t state = 12345;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (int step = 0; step < 5000; ++step) {
        CGfxBufferHandle& handle = handles[next(64)];
        if (handle.GetId() >= 0)
            handle.FreeVertices();
        else
            ASSERT_TRUE(handle.AllocVertices(kVertexType2D, int32_t(next(300))));
    }
    ASSERT_EQ(m_Scope.vertexPool->GetEntries().size(), 1u);
    const auto& entry = Vertices(0);
    int64_t allocated = 0;
    std::vector<FreeRange> used;
    for (const CGfxBufferHandle& handle : handles)
        if (handle.GetId() >= 0) {
            allocated += handle.GetCount();
            used.emplace_back(handle.GetOffset(), handle.GetCount());
        }
    int64_t free = 0;
    for (size_t i = 0; i < entry.freeList.size(); ++i) {
        const FreeRange& range = entry.freeList[i];
        free += range.second;
        EXPECT_GT(range.second, 0);
        if (i > 0) {
            const FreeRange& previous = entry.freeList[i - 1];
            EXPECT_TRUE(previous.second < range.second ||
                        (previous.second == range.second && previous.first < range.first));
        }
        for (const FreeRange& other : entry.freeList) {
            // Neither overlapping nor touching.
            if (&other != &range) {
                EXPECT_FALSE(other.first <= range.first + range.second && range.first <= other.first + other.second);
            }
        }
        for (const FreeRange& taken : used) {
            if (taken.second > 0) {
                EXPECT_FALSE(taken.first < range.first + range.second && range.first < taken.first + taken.second);
            }
        }
    }
    EXPECT_EQ(free + allocated, entry.capacity);
}

// The list answers overlap questions from its offset-sorted copy: after every
// change that copy must agree with the ranges the list shows.
TEST_F(BufferPool, OverlapChecksAgreeWithTheListedRangesThroughRandomUse) {
    FreeList list{{0, 4000}};
    std::vector<FreeRange> taken;
    uint32_t state = 777;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    for (int step = 0; step < 3000; ++step) {
        if (taken.empty() || next(2) == 0) {
            int32_t offset = -1;
            const int32_t count = int32_t(1 + next(40));
            if (TakeFromFreeList(list, count, offset)) taken.emplace_back(offset, count);
        } else {
            const size_t index = next(uint32_t(taken.size()));
            ReturnToFreeList(list, taken[index].first, taken[index].second);
            taken.erase(taken.begin() + std::ptrdiff_t(index));
        }
        for (int probe = 0; probe < 8; ++probe) {
            const int32_t offset = int32_t(next(4100)) - 50;
            const int32_t count = int32_t(next(60));
            bool listed = false;
            for (const FreeRange& range : list)
                listed = listed || (count > 0 && offset < range.first + range.second && range.first < offset + count);
            ASSERT_EQ(list.Overlaps(offset, count), listed) << "step " << step << " range " << offset << "+" << count;
        }
    }
    for (const FreeRange& range : taken) ReturnToFreeList(list, range.first, range.second);
    EXPECT_EQ(list, (FreeList{{0, 4000}}));
}

TEST_F(BufferPool, ReallocatingFreesTheOldRangeFirst) {
    CGfxBufferHandle handle;
    ASSERT_TRUE(handle.AllocVertices(kVertexType2D, 100));
    ASSERT_TRUE(handle.AllocVertices(kVertexType2D, 50));
    EXPECT_EQ(handle.GetOffset(), 0);
    EXPECT_EQ(Vertices(0).freeList, (FreeList{{50, 32717}}));
}

TEST(BufferPoolWithoutPools, HandlesAnswerFalseAndEmpty) {
    NullRendererScope scope(false);
    CGfxVertexBufferManager::SetInstance(nullptr);
    CGfxIndexBufferManager::SetInstance(nullptr);
    CGfxBufferHandle handle;
    EXPECT_FALSE(handle.AllocVertices(kVertexType2D, 4));
    EXPECT_FALSE(handle.AllocIndices(4, false));
    EXPECT_FALSE(handle.HasValidVertices());
    EXPECT_FALSE(handle.GetIndexBuffer());
    EXPECT_FALSE(handle.GetVertexDef());
    const uint16_t index = 0;
    EXPECT_FALSE(handle.WriteIndices(0, 1, &index));
    handle.m_Id = 2;
    handle.FreeVertices();  // only resets the handle
    EXPECT_EQ(handle.GetId(), -1);
}

TEST(BufferPoolWithoutRenderer, NewBuffersFailAndTheHandleStaysEmpty) {
    auto pool = std::make_shared<CGfxVertexBufferManager>();
    CGfxVertexBufferManager::SetInstance(pool);
    CGfxBufferHandle handle;
    EXPECT_FALSE(handle.AllocVertices(kVertexType2D, 4));
    EXPECT_EQ(handle.GetId(), -1);
    EXPECT_TRUE(pool->GetEntries().empty());
}

TEST(BufferCommitFlags, SetAndClearBits) {
    ClearCommitFlags(0xF);
    SetCommitFlags(1 | 8);
    EXPECT_EQ(GetCommitFlags(), 9u);
    ClearCommitFlags(1);
    SetCommitFlags(2);
    EXPECT_EQ(GetCommitFlags(), 10u);
    ClearCommitFlags(0xF);
}

}  // namespace
}  // namespace renderertest
