// The streaming text hash against one-shot xxHash32 with the engine's seed.

#include "ZarnelKernel/Source/Utilities/TextHash.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <random>
#include <vector>

namespace {

constexpr uint32_t kEngineSeed = 46947589;

uint32_t Streamed(const std::vector<uint8_t>& data, const std::vector<size_t>& pieces) {
    zk::TextHash hash;
    size_t offset = 0;
    for (size_t piece : pieces) {
        hash.Update(data.data() + offset, piece);
        offset += piece;
    }
    hash.Update(data.data() + offset, data.size() - offset);
    return hash.Finish();
}

TEST(TextHash, EmptyInputIsTheSeededHashOfNothing) {
    zk::TextHash hash;
    EXPECT_EQ(hash.Finish(), XXH32(nullptr, 0, kEngineSeed));
    EXPECT_EQ(hash.Result(), XXH32(nullptr, 0, kEngineSeed));
    EXPECT_NE(hash.Result(), XXH32(nullptr, 0, 0));  // the seed takes part
}

TEST(TextHash, MatchesOneShotForEverySplit) {
    std::mt19937 rng(7);
    for (size_t length : {1u, 3u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 4096u, 100003u}) {
        std::vector<uint8_t> data(length);
        for (auto& byte : data) byte = static_cast<uint8_t>(rng());
        const uint32_t expected = XXH32(data.data(), data.size(), kEngineSeed);

        EXPECT_EQ(Streamed(data, {}), expected) << length;
        // Split in two at every position of the first 40 bytes.
        for (size_t cut = 0; cut <= std::min<size_t>(length, 40); ++cut) {
            EXPECT_EQ(Streamed(data, {cut}), expected) << length << " cut " << cut;
        }
        // Random pieces, zero-length ones included.
        std::vector<size_t> pieces;
        size_t used = 0;
        while (used < length) {
            const size_t piece = std::min<size_t>(rng() % 40, length - used);
            pieces.push_back(piece);
            used += piece;
        }
        EXPECT_EQ(Streamed(data, pieces), expected) << length;
    }
}

TEST(TextHash, FinishDoesNotEndFeedingAndResetStartsOver) {
    const char text[] = "Hello, drawn text";
    zk::TextHash hash;
    hash.Update(text, 5);
    EXPECT_EQ(hash.Finish(), XXH32(text, 5, kEngineSeed));
    hash.Update(text + 5, sizeof text - 1 - 5);
    EXPECT_EQ(hash.Finish(), XXH32(text, sizeof text - 1, kEngineSeed));

    hash.Reset();
    EXPECT_EQ(hash.Result(), 0u);
    hash.Update("abc", 3);
    EXPECT_EQ(hash.Finish(), XXH32("abc", 3, kEngineSeed));

    // A copy carries on independently from the same point.
    zk::TextHash copy = hash;
    copy.Update("d", 1);
    EXPECT_EQ(copy.Finish(), XXH32("abcd", 4, kEngineSeed));
    EXPECT_EQ(hash.Finish(), XXH32("abc", 3, kEngineSeed));
}

}  // namespace
