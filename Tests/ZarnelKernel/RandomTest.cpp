// The engine's random source: the 15-bit linear congruential sequence that
// game code written for the C runtime's rand() expects.

#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

TEST(Random, KnownSequences) {
    struct Case {
        uint32_t seed;
        std::vector<int> values;
    };
    const Case cases[] = {
        // The runtime's classic sequence for the default seed.
        {1, {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}},
        {12345, {7584, 19164, 25795, 22125, 5828}},
    };
    for (const Case& c : cases) {
        zk::Random random(c.seed);
        std::vector<int> got;
        for (size_t i = 0; i < c.values.size(); ++i) got.push_back(random.Next());
        EXPECT_EQ(got, c.values) << "seed " << c.seed;

        random.Seed(c.seed);  // reseeding repeats the sequence
        EXPECT_EQ(random.Next(), c.values[0]);
    }
    zk::Random byDefault;
    EXPECT_EQ(byDefault.Next(), 41);
}

TEST(Random, ValuesCoverTheWholeFifteenBitRange) {
    zk::Random random(99);
    int low = zk::kRandMax, high = 0;
    std::vector<int> histogram(8, 0);
    for (int i = 0; i < 200000; ++i) {
        const int value = random.Next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, zk::kRandMax);
        low = std::min(low, value);
        high = std::max(high, value);
        ++histogram[value >> 12];
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 32767);
    for (int bucket : histogram) EXPECT_NEAR(bucket, 25000, 1500);
}

TEST(Random, SharedGeneratorIsSeedableAndLosesNoStepUnderThreads) {
    zk::SRand(1);
    EXPECT_EQ(zk::Rand(), 41);
    EXPECT_EQ(zk::Rand(), 18467);

    constexpr uint32_t kSeed = 4242;
    constexpr int kThreads = 8;
    constexpr int kPerThread = 20000;
    zk::SRand(kSeed);
    std::vector<std::vector<int>> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&results, t] {
            results[t].reserve(kPerThread);
            for (int i = 0; i < kPerThread; ++i) results[t].push_back(zk::Rand());
        });
    }
    for (auto& thread : threads) thread.join();

    // Together the threads took exactly the first steps of the sequence, each once.
    std::vector<int> all;
    for (const auto& part : results) all.insert(all.end(), part.begin(), part.end());
    std::vector<int> expected;
    zk::Random reference(kSeed);
    for (int i = 0; i < kThreads * kPerThread; ++i) expected.push_back(reference.Next());
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
    // And the shared state stands right after them.
    EXPECT_EQ(zk::Rand(), reference.Next());
    zk::SRand(1);
}

// The shuffle keeps the elements, repeats itself after the same seed, and
// reaches every order of a small list.
TEST(RandomTest, ShuffleIsAPermutationRepeatedBySeed) {
    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) base[i] = i;
    zk::SRand(77);
    std::vector<int> first = base;
    zk::RandomShuffle(first.begin(), first.end());
    zk::SRand(77);
    std::vector<int> second = base;
    zk::RandomShuffle(second.begin(), second.end());
    EXPECT_EQ(first, second);
    EXPECT_NE(first, base);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);

    std::vector<std::vector<int>> seen;
    for (int run = 0; run < 600; ++run) {
        std::vector<int> three = {0, 1, 2};
        zk::RandomShuffle(three.begin(), three.end());
        if (std::find(seen.begin(), seen.end(), three) == seen.end()) seen.push_back(three);
    }
    EXPECT_EQ(seen.size(), 6u);
    std::vector<int> none;
    zk::RandomShuffle(none.begin(), none.end());
    EXPECT_TRUE(none.empty());
    zk::SRand(1);
}

}  // namespace
