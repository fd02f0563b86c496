// The pools' free list against a plain model of the buffer (one flag per
// item): random takes and returns must give the model's best fit, list
// exactly the model's maximal free runs (fully merged), answer overlap
// questions like the model, and come back to one range once all is returned.
// Plus the best-fit choices at the edges of the size classes.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace renderertest {
namespace {

using zk::FreeList;
using zk::FreeRange;

// One flag per item, true while taken.
class FreeListModel {
public:
    explicit FreeListModel(int32_t capacity) : m_Taken(size_t(capacity), false) {}

    // Maximal free runs in count-then-offset order, as the list shows them.
    std::vector<FreeRange> Runs() const {
        std::vector<FreeRange> runs;
        for (size_t i = 0; i < m_Taken.size();) {
            if (m_Taken[i]) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < m_Taken.size() && !m_Taken[end]) ++end;
            runs.emplace_back(int32_t(i), int32_t(end - i));
            i = end;
        }
        std::sort(runs.begin(), runs.end(), [](const FreeRange& a, const FreeRange& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        return runs;
    }

    // The smallest run that holds count items, the lowest offset among
    // equals; -1 when none does.
    int32_t BestFit(int32_t count) const {
        for (const FreeRange& run : Runs())
            if (run.second >= count) return run.first;
        return -1;
    }

    bool AnyFree(int32_t offset, int32_t count) const {
        for (int64_t i = std::max(offset, 0); i < int64_t(offset) + count && i < int64_t(m_Taken.size()); ++i)
            if (!m_Taken[size_t(i)]) return true;
        return false;
    }

    void Mark(const FreeRange& range, bool taken) {
        for (int32_t i = 0; i < range.second; ++i) {
            ASSERT_NE(m_Taken[size_t(range.first + i)], taken) << "item " << range.first + i << " handed out twice";
            m_Taken[size_t(range.first + i)] = taken;
        }
    }

private:
    std::vector<bool> m_Taken;
};

struct RandomUseCase {
    const char* name;
    uint32_t seed;
    int32_t capacity;
    int32_t minCount, maxCount;
    int steps;
    double returnChance;  // of a step returning a taken range, when there is one
};

const RandomUseCase kRandomUseCases[] = {
    {"small counts, one class each", 11, 4000, 1, 64, 3000, 0.5},
    {"counts across the first split classes", 22, 20000, 60, 700, 2000, 0.45},
    {"large counts over many powers of two", 33, 60000, 100, 9000, 800, 0.5},
    {"a small buffer that often has no room", 44, 500, 1, 120, 2000, 0.4},
    {"mostly taking, zero-item requests too", 55, 8000, 0, 90, 1500, 0.3},
    {"mostly returning", 66, 8000, 1, 300, 2500, 0.7},
    {"ranges over many whole 64-item words", 77, 8192, 1, 3000, 800, 0.5},
};

class FreeListRandomUse : public testing::TestWithParam<RandomUseCase> {};

void ExpectListMatchesModel(const FreeList& list, const FreeListModel& model, const char* when, int step) {
    const std::vector<FreeRange> runs = model.Runs();
    const std::vector<FreeRange> listed(list.begin(), list.end());
    ASSERT_EQ(listed, runs) << when << " step " << step;
    ASSERT_EQ(list.size(), runs.size());
    for (size_t i = 0; i < runs.size(); i += 7) ASSERT_EQ(list[i], runs[i]);
}

TEST_P(FreeListRandomUse, FollowsTheModelAndMergesBackToOneRange) {
    const RandomUseCase& c = GetParam();
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int32_t> counts(c.minCount, c.maxCount);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    FreeList list{{0, c.capacity}};
    FreeListModel model(c.capacity);
    std::vector<FreeRange> taken;
    int failedTakes = 0;

    for (int step = 0; step < c.steps; ++step) {
        if (!taken.empty() && chance(random) < c.returnChance) {
            const size_t index = std::uniform_int_distribution<size_t>(0, taken.size() - 1)(random);
            const FreeRange range = taken[index];
            taken.erase(taken.begin() + std::ptrdiff_t(index));
            // What the pools check before giving a range back.
            ASSERT_FALSE(list.Overlaps(range.first, range.second)) << "step " << step;
            zk::ReturnToFreeList(list, range.first, range.second);
            ASSERT_NO_FATAL_FAILURE(model.Mark(range, false));
            ASSERT_NO_FATAL_FAILURE(ExpectListMatchesModel(list, model, "after a return", step));
        } else {
            const int32_t count = counts(random);
            const int32_t expected = model.BestFit(count);
            int32_t offset = -1;
            const bool took = zk::TakeFromFreeList(list, count, offset);
            ASSERT_EQ(took, expected >= 0) << "step " << step << " count " << count;
            if (!took) {
                ++failedTakes;
                continue;
            }
            ASSERT_EQ(offset, expected) << "step " << step << " count " << count;
            if (count > 0) {
                taken.emplace_back(offset, count);
                ASSERT_NO_FATAL_FAILURE(model.Mark(taken.back(), true));
            }
            ASSERT_NO_FATAL_FAILURE(ExpectListMatchesModel(list, model, "after a take", step));
        }
        for (int probe = 0; probe < 4; ++probe) {
            const int32_t offset = std::uniform_int_distribution<int32_t>(-20, c.capacity + 20)(random);
            const int32_t count = std::uniform_int_distribution<int32_t>(0, c.maxCount + 1)(random);
            ASSERT_EQ(list.Overlaps(offset, count), model.AnyFree(offset, count))
                << "step " << step << " probe " << offset << "+" << count;
        }
    }
    // Sequences meant to run out of room did.
    if (c.capacity < 1000) EXPECT_GT(failedTakes, 0);

    std::shuffle(taken.begin(), taken.end(), random);
    for (const FreeRange& range : taken) {
        zk::ReturnToFreeList(list, range.first, range.second);
        model.Mark(range, false);
    }
    ExpectListMatchesModel(list, model, "after returning everything", c.steps);
    EXPECT_EQ(list, (FreeList{{0, c.capacity}}));
}

INSTANTIATE_TEST_SUITE_P(Sequences, FreeListRandomUse, testing::ValuesIn(kRandomUseCases),
                         [](const testing::TestParamInfo<RandomUseCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// Counts below 128 have a class each; from 128 on a class spans a sixteenth
// of its power of two (128-135, 136-143, ...), so a class can hold ranges
// both too small and large enough for a request.
TEST(FreeListBestFit, ChoosesTheSmallestRangeThatHoldsAcrossClassEdges) {
    struct Case {
        FreeList list;
        int32_t count;
        int32_t offset;  // -1: nothing fits
    };
    const Case cases[] = {
        {{{0, 127}, {200, 128}, {400, 135}}, 128, 200},
        {{{0, 127}, {200, 128}, {400, 135}}, 129, 400},  // same class, the smaller one too small
        {{{0, 128}, {200, 129}, {400, 136}}, 130, 400},  // nothing in its class: the next one
        {{{0, 135}, {200, 136}, {400, 135}}, 131, 0},    // equal counts: the lower offset
        {{{900, 64}, {0, 64}, {300, 63}}, 64, 0},
        {{{0, 4096}, {5000, 4095}, {10000, 4352}}, 4096, 0},  // a wide class
        {{{0, 4351}, {5000, 4350}, {10000, 4352}}, 4351, 0},
        {{{0, 4351}, {5000, 4350}, {10000, 4352}}, 4352, 10000},
        {{{0, 4351}, {5000, 4350}}, 4352, -1},
        {{{0, 10}, {20, 5}}, 0, 20},  // zero items: the smallest range
        {{}, 1, -1},
        {{}, 0, -1},
    };
    for (const Case& c : cases) {
        FreeList list = c.list;
        int32_t offset = -1;
        const bool took = zk::TakeFromFreeList(list, c.count, offset);
        EXPECT_EQ(took, c.offset >= 0) << c.count;
        if (took) EXPECT_EQ(offset, c.offset) << c.count;
        // The rest of the range stays listed, the other ranges untouched.
        size_t before = 0, after = 0;
        for (const FreeRange& range : c.list) before += size_t(range.second);
        for (const FreeRange& range : list) after += size_t(range.second);
        EXPECT_EQ(after, before - size_t(took ? c.count : 0)) << c.count;
    }
}

// A list built from ranges that touch lists them merged; one that overlaps
// a range already given is left out.
TEST(FreeListBuilding, TouchingRangesMergeAndOverlappingOnesAreLeftOut) {
    EXPECT_EQ((FreeList{{10, 5}, {0, 10}, {15, 5}}), (FreeList{{0, 20}}));
    EXPECT_EQ((FreeList{{0, 10}, {5, 10}, {30, 2}}), (FreeList{{0, 10}, {30, 2}}));
    EXPECT_EQ((FreeList{{0, 0}, {-4, 2}, {8, 2}}), (FreeList{{8, 2}}));
    EXPECT_EQ((FreeList{{0, 10}, {5, 10}}).size(), 1u);
}

}  // namespace
}  // namespace renderertest
