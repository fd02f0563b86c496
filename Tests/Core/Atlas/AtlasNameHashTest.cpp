// Texture names are hashed as if lower-cased, eight bytes at a time; a
// lower-cased query matches only a stored name equal to its lower-cased form.
#include "Core/Source/Atlas/AtlasNameHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string LowerByByte(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Every byte value at every position of a word and of a tail: the word-wise
// lowering must agree with the byte-wise one.
TEST(AtlasNameHash, WordWiseLoweringAgreesWithByteWiseForEveryByte) {
    const zk::SAtlasNameHash hash;
    const zk::SAtlasNameEqual equal;
    for (size_t length : {1u, 7u, 8u, 9u, 16u, 21u}) {
        for (size_t at = 0; at < length; ++at) {
            for (int value = 0; value < 256; ++value) {
                std::string name(length, 'q');
                name[at] = static_cast<char>(value);
                const std::string lowered = LowerByByte(name);
                ASSERT_EQ(hash(name), hash(lowered)) << length << " " << at << " " << value;
                ASSERT_TRUE(equal(zk::SAtlasLoweredName{name}, lowered)) << length << " " << at << " " << value;
                const bool changed = lowered != name;
                // The lowered query never matches a stored name holding capitals.
                ASSERT_EQ(equal(zk::SAtlasLoweredName{name}, name), !changed) << length << " " << at << " " << value;
            }
        }
    }
}

TEST(AtlasNameHash, QueriesMatchAsTheTableSays) {
    const zk::SAtlasNameEqual equal;
    struct Case {
        const char* query;
        const char* stored;
        bool exact;
        bool lowered;
    };
    const Case cases[] = {
        {"ui/Button.png", "ui/button.png", false, true},
        {"ui/button.png", "ui/button.png", true, true},
        {"ui/button.png", "ui/Button.png", false, false},
        {"UI/BUTTON.PNG", "ui/button.png", false, true},
        {"ui/button.pn", "ui/button.png", false, false},
        {"ui/button.png ", "ui/button.png", false, false},
        {"", "", true, true},
        // Bytes above 127 are not letters here; '@' and '[' border the capitals.
        {"\xC3\x84@[", "\xC3\x84@[", true, true},
        {"\xE3\x84", "\xC3\x84", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equal(std::string_view(c.query), std::string_view(c.stored)), c.exact) << c.query;
        EXPECT_EQ(equal(zk::SAtlasLoweredName{c.query}, c.stored), c.lowered) << c.query;
    }
}

TEST(AtlasNameHash, DistinctNamesSpreadOverTheHashes) {
    const zk::SAtlasNameHash hash;
    std::set<size_t> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(hash("textures/ui/element_" + std::to_string(i) + ".png"));
    EXPECT_EQ(seen.size(), 20000u);
}

}  // namespace
