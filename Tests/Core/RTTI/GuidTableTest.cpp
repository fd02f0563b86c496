// The identity table behind the hierarchies' object maps and the object
// registry, checked against std::map over tables of key sets and operation
// patterns: random identities, identities whose hashes all collide, copies
// that differ only in their tag, and sequential hand-made identities.

#include "Core/Source/RTTI/GuidTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zk;

enum class EKeys { Random, SameHash, TagCopies, Sequential };

MORL_GUID MakeTableKey(EKeys kind, uint32_t i, std::mt19937& random) {
    MORL_GUID key;
    switch (kind) {
        case EKeys::Random:
            key.data1 = random();
            key.data2 = static_cast<uint16_t>(random());
            key.data3 = static_cast<uint16_t>(random());
            for (uint8_t& byte : key.data4) byte = static_cast<uint8_t>(random());
            break;
        case EKeys::SameHash:
            // HashGuid leaves these bytes out: every key hashes alike.
            key.data1 = 0x12345678u;
            key.data4[0] = static_cast<uint8_t>(i);
            key.data4[1] = static_cast<uint8_t>(i >> 8);
            key.data4[3] = static_cast<uint8_t>(i >> 16);
            break;
        case EKeys::TagCopies:
            key.data1 = 0xCAFEu + i / 8;
            key.tag = i % 8;
            break;
        case EKeys::Sequential:
            key.data1 = i + 1;
            break;
    }
    return key;
}

struct SGuidTableCase {
    const char* name;
    EKeys keys;
    uint32_t count;
    // After inserting all: erase every eraseEvery-th key, then insert the
    // erased ones again with new values.
    uint32_t eraseEvery;
};

class GuidTableCases : public testing::TestWithParam<SGuidTableCase> {};

using IntTable = TGuidTable<int>;

void ExpectSameContent(const IntTable& table, const std::map<MORL_GUID, int>& model) {
    ASSERT_EQ(table.size(), model.size());
    size_t visited = 0;
    for (const auto& entry : table) {
        auto it = model.find(entry.first);
        ASSERT_NE(it, model.end());
        EXPECT_EQ(entry.second, it->second);
        ++visited;
    }
    EXPECT_EQ(visited, model.size());
    for (const auto& [key, value] : model) {
        auto it = table.find(key);
        ASSERT_NE(it, table.end());
        EXPECT_EQ(it->second, value);
        EXPECT_EQ(table.count(key), 1u);
    }
}

TEST_P(GuidTableCases, MatchesAnOrderedMapThroughGrowthErasureAndReinsertion) {
    const SGuidTableCase& c = GetParam();
    std::mt19937 random(c.count * 31u + static_cast<uint32_t>(c.keys));
    std::vector<MORL_GUID> keys;
    for (uint32_t i = 0; i < c.count; ++i) keys.push_back(MakeTableKey(c.keys, i, random));

    IntTable table;
    std::map<MORL_GUID, int> model;
    size_t lastCapacity = 0;
    size_t growths = 0;
    for (uint32_t i = 0; i < c.count; ++i) {
        table[keys[i]] = static_cast<int>(i);
        model[keys[i]] = static_cast<int>(i);
        if (table.capacity() != lastCapacity) ++growths;
        lastCapacity = table.capacity();
        // Never fuller than seven eighths.
        EXPECT_LE(table.size() * 8, table.capacity() * 7);
    }
    if (c.count > 14) {
        EXPECT_GT(growths, 1u);
    }
    ExpectSameContent(table, model);

    // A second assignment changes the value, not the size.
    table[keys[0]] = -1;
    model[keys[0]] = -1;
    EXPECT_EQ(table.size(), model.size());

    for (uint32_t i = 0; i < c.count; i += c.eraseEvery) {
        EXPECT_EQ(table.erase(keys[i]), 1u);
        EXPECT_EQ(table.erase(keys[i]), 0u);
        model.erase(keys[i]);
        EXPECT_EQ(table.find(keys[i]), table.end());
    }
    ExpectSameContent(table, model);

    for (uint32_t i = 0; i < c.count; i += c.eraseEvery) {
        table[keys[i]] = static_cast<int>(i) + 1000000;
        model[keys[i]] = static_cast<int>(i) + 1000000;
    }
    ExpectSameContent(table, model);

    // Keys never inserted are not found.
    std::mt19937 other(99);
    for (uint32_t i = 0; i < 50; ++i) {
        MORL_GUID absent = MakeTableKey(c.keys, c.count + 1000 + i, other);
        if (model.count(absent)) continue;
        EXPECT_EQ(table.find(absent), table.end());
        EXPECT_FALSE(table.contains(absent));
    }
}

INSTANTIATE_TEST_SUITE_P(KeySets, GuidTableCases,
                         testing::Values(SGuidTableCase{"RandomFew", EKeys::Random, 10, 3},
                                         SGuidTableCase{"RandomMany", EKeys::Random, 20000, 2},
                                         SGuidTableCase{"AllCollide", EKeys::SameHash, 600, 3},
                                         SGuidTableCase{"TagCopies", EKeys::TagCopies, 4000, 5},
                                         SGuidTableCase{"Sequential", EKeys::Sequential, 5000, 1}),
                         [](const testing::TestParamInfo<SGuidTableCase>& info) {
                             return std::string(info.param.name);
                         });

// Erasing while iterating: each entry is seen once, the chosen ones go, the
// rest stay; for every key set.
TEST(GuidTable, EraseDuringIterationVisitsEveryEntryOnce) {
    for (EKeys kind : {EKeys::Random, EKeys::SameHash, EKeys::TagCopies, EKeys::Sequential}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::mt19937 random(5);
        IntTable table;
        std::map<MORL_GUID, int> model;
        for (uint32_t i = 0; i < 700; ++i) {
            const MORL_GUID key = MakeTableKey(kind, i, random);
            table[key] = static_cast<int>(i);
            model[key] = static_cast<int>(i);
        }
        std::set<MORL_GUID> seen;
        for (auto it = table.begin(); it != table.end();) {
            EXPECT_TRUE(seen.insert(it->first).second);
            if (it->second % 3 == 0) {
                model.erase(it->first);
                it = table.erase(it);
            } else {
                ++it;
            }
        }
        EXPECT_EQ(seen.size(), 700u);
        ExpectSameContent(table, model);
    }
}

// Keys that share one hash fill whole groups: erasing from a full group
// leaves tombstones, which colliding newcomers reuse; once the tombstones
// outnumber the live keys, the next insertion clears them in place.
TEST(GuidTable, TombstonesFromFullGroupsAreReusedThenCleared) {
    std::mt19937 random(1);
    IntTable table;
    std::vector<MORL_GUID> keys;
    for (uint32_t i = 0; i < 100; ++i) keys.push_back(MakeTableKey(EKeys::SameHash, i, random));
    for (uint32_t i = 0; i < 100; ++i) table[keys[i]] = static_cast<int>(i);
    const size_t capacity = table.capacity();
    EXPECT_EQ(table.tombstones(), 0u);

    // A few gone from the full groups: tombstones, reused by newcomers on
    // the same path.
    for (uint32_t i = 0; i < 12; ++i) table.erase(keys[i]);
    const size_t tombstones = table.tombstones();
    EXPECT_GT(tombstones, 0u);
    for (uint32_t round = 0; round < 500; ++round) {
        const MORL_GUID key = MakeTableKey(EKeys::SameHash, 1000 + round, random);
        table[key] = 1;
        EXPECT_EQ(table.count(key), 1u);
        table.erase(key);
    }
    EXPECT_EQ(table.tombstones(), tombstones);
    EXPECT_EQ(table.capacity(), capacity);

    // Most gone: the next insertion drops the tombstones, without growing.
    for (uint32_t i = 12; i < 90; ++i) table.erase(keys[i]);
    EXPECT_GT(table.tombstones(), tombstones);
    EXPECT_EQ(table.size(), 10u);
    const MORL_GUID newcomer = MakeTableKey(EKeys::Random, 0, random);
    table[newcomer] = 5;
    EXPECT_EQ(table.tombstones(), 0u);
    EXPECT_EQ(table.capacity(), capacity);
    EXPECT_EQ(table.size(), 11u);
    EXPECT_EQ(table.find(newcomer)->second, 5);
    for (uint32_t i = 90; i < 100; ++i) EXPECT_EQ(table.find(keys[i])->second, static_cast<int>(i));
    for (uint32_t i = 0; i < 90; ++i) EXPECT_EQ(table.count(keys[i]), 0u);
}

// A steady number of live keys under churn: groups fill and leave
// tombstones, and when the empty room runs out the table rebuilds at its size
// (the tombstones go) instead of growing without end.
TEST(GuidTable, ChurnAtASteadySizeRebuildsInsteadOfGrowing) {
    std::mt19937 random(4);
    IntTable table;
    std::map<MORL_GUID, int> model;
    std::vector<MORL_GUID> window;
    size_t settledCapacity = 0;
    size_t mostTombstones = 0;
    int clears = 0;
    for (uint32_t round = 0; round < 20000; ++round) {
        const MORL_GUID key = MakeTableKey(EKeys::Random, round, random);
        const size_t before = table.tombstones();
        table[key] = static_cast<int>(round);
        model[key] = static_cast<int>(round);
        window.push_back(key);
        if (before > 0 && table.tombstones() == 0) ++clears;
        if (window.size() > 50) {
            table.erase(window.front());
            model.erase(window.front());
            window.erase(window.begin());
        }
        mostTombstones = std::max(mostTombstones, table.tombstones());
        if (round == 1000) settledCapacity = table.capacity();
    }
    EXPECT_GT(mostTombstones, 0u);
    EXPECT_GT(clears, 0);
    EXPECT_EQ(table.capacity(), settledCapacity);
    EXPECT_LE(table.capacity(), 128u);
    ExpectSameContent(table, model);
}

// Erasing from a group that was never full leaves no tombstone.
TEST(GuidTable, ErasingFromAGroupWithRoomLeavesNoTombstone) {
    std::mt19937 random(2);
    IntTable table;
    table.reserve(1000);
    std::vector<MORL_GUID> keys;
    for (uint32_t i = 0; i < 50; ++i) keys.push_back(MakeTableKey(EKeys::Random, i, random));
    for (const MORL_GUID& key : keys) table[key] = 1;
    for (const MORL_GUID& key : keys) table.erase(key);
    EXPECT_EQ(table.tombstones(), 0u);
    EXPECT_TRUE(table.empty());
}

// Values are owned: the table destroys them on erase, clear and its own end,
// and moves them when it grows.
TEST(GuidTable, OwnsItsValues) {
    std::mt19937 random(3);
    auto probe = std::make_shared<int>(7);
    std::vector<MORL_GUID> keys;
    {
        TGuidTable<std::shared_ptr<int>> table;
        for (uint32_t i = 0; i < 300; ++i) {
            keys.push_back(MakeTableKey(EKeys::Random, i, random));
            table[keys.back()] = probe;
        }
        EXPECT_EQ(probe.use_count(), 301);
        table.erase(keys[0]);
        EXPECT_EQ(probe.use_count(), 300);

        TGuidTable<std::shared_ptr<int>> moved(std::move(table));
        EXPECT_TRUE(table.empty());
        EXPECT_EQ(table.find(keys[1]), table.end());
        EXPECT_EQ(moved.size(), 299u);
        EXPECT_EQ(*moved.find(keys[1])->second, 7);

        TGuidTable<std::shared_ptr<int>> swapped;
        swapped.swap(moved);
        EXPECT_EQ(swapped.size(), 299u);
        EXPECT_TRUE(moved.empty());
        const size_t capacity = swapped.capacity();
        swapped.clear();
        EXPECT_EQ(probe.use_count(), 1);
        EXPECT_EQ(swapped.capacity(), capacity);
        EXPECT_EQ(swapped.find(keys[1]), swapped.end());
        for (uint32_t i = 0; i < 20; ++i) swapped[keys[i]] = probe;
    }
    EXPECT_EQ(probe.use_count(), 1);
}

// An empty table holds nothing and allocates nothing.
TEST(GuidTable, EmptyTable) {
    IntTable table;
    EXPECT_EQ(table.capacity(), 0u);
    EXPECT_EQ(table.begin(), table.end());
    EXPECT_EQ(table.find(MORL_GUID()), table.end());
    EXPECT_EQ(table.erase(MORL_GUID()), 0u);
    table.clear();
    table[MORL_GUID()] = 3;  // the null identity is a key like any other
    EXPECT_EQ(table.find(MORL_GUID())->second, 3);
}

}  // namespace
