// The storage listing's line format, its path rules and the calendar
// conversion both it and the server time use.

#include "ZarnelKernel/Source/Network/HttpRequest/CivilTime.h"
#include "ZarnelKernel/Source/Network/HttpStorageListing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HttpListing, LinesParseIntoSizeTimeAndPath) {
    struct Case {
        const char* line;
        bool parses;
        uint32_t size;
        int64_t time;
        const char* path;
    };
    const Case cases[] = {
        {"12 2015-03-01 10:20:30 /a/b.png", true, 12, 1425205230, "/a/b.png"},
        {"0 2015-03-01 10:20:30 /a/", true, 0, 1425205230, "/a/"},
        {"0x10 1970-01-01 00:00:00 /hex", true, 16, 0, "/hex"},
        {"7 2000-02-29 23:59:59 /with space.txt", true, 7, 951868799, "/with space.txt"},
        {"garbage", false, 0, 0, ""},
        {"12 2015-03-01 10:20:30", false, 0, 0, ""},
        {"12 2015-03-01 10:20:30 ", false, 0, 0, ""},
        {"12 2015-3-01 10:20:30 /a", false, 0, 0, ""},
        {"12 2015-03-01 10:20 /a", false, 0, 0, ""},
        {"12  2015-03-01 10:20:30 /a", false, 0, 0, ""},
        {"x12 2015-03-01 10:20:30 /a", false, 0, 0, ""},
        {"99999999999 2015-03-01 10:20:30 /a", false, 0, 0, ""},
        {"12 2015-03-0x 10:20:30 /a", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        zk::HttpListingEntry entry;
        ASSERT_EQ(zk::ParseListingLine(c.line, entry), c.parses);
        if (!c.parses) continue;
        EXPECT_EQ(entry.size, c.size);
        EXPECT_EQ(entry.time, c.time);
        EXPECT_EQ(entry.path, c.path);
    }
}

TEST(HttpListing, LinesEndAtCarriageReturnOrLineFeedAndEmptyOnesAreSkipped) {
    std::vector<std::string> lines;
    zk::ForEachListingLine("a\r\nb\n\nc\rd", [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(HttpListing, PathsNormalise) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b.png", "a/b.png"},
        {"/a//b.png/", "a/b.png"},
        {"x/../a/b.png", "a/b.png"},
        {"..\\a\\.\\b", "a/./b"},
        {"../../a", "a"},
        {"a/..", ""},
        {"", ""},
        {"\\", ""},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(zk::NormaliseStoragePath(input), expected) << input;
}

TEST(CivilTime, DatesConvertToSecondsSince1970) {
    EXPECT_EQ(zk::CivilToUnixTime(1970, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(zk::CivilToUnixTime(1994, 11, 6, 8, 49, 37), 784111777);
    EXPECT_EQ(zk::CivilToUnixTime(2015, 3, 1, 10, 20, 30), 1425205230);
    EXPECT_EQ(zk::CivilToUnixTime(1969, 12, 31, 23, 59, 59), -1);
    // Month 13 carries into January of the next year.
    EXPECT_EQ(zk::CivilToUnixTime(1994, 13, 6, 0, 0, 0), zk::CivilToUnixTime(1995, 1, 6, 0, 0, 0));
    EXPECT_EQ(zk::CivilToUnixTime(2100, 3, 1, 0, 0, 0) - zk::CivilToUnixTime(2100, 2, 28, 0, 0, 0), 86400);
}

}  // namespace
