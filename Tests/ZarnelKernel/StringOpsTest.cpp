// Byte-wise string helpers, path parts, UTF-8 walking and the small numeric
// helpers of the engine core.

#include "ZarnelKernel/Source/Utilities/BitsAndCurves.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zk;

TEST(StringOps, CaseAndAffixes) {
    EXPECT_EQ(CompareNoCase("Hello", "hELLO"), 0);
    EXPECT_LT(CompareNoCase("apple", "Banana"), 0);
    EXPECT_EQ(CompareNoCase("a", "ab"), -'b');
    EXPECT_TRUE(EqualsNoCase("Font.TTF", "font.ttf"));
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
    EXPECT_TRUE(EqualsNoCaseChars("X", "x"));
    EXPECT_TRUE(StartsWith("json:key", "json:"));
    EXPECT_FALSE(StartsWith("js", "json:"));
    EXPECT_TRUE(EndsWith("file.xml", ".xml"));
    EXPECT_TRUE(EndsWith("abab", "ab"));
    EXPECT_FALSE(EndsWith("xml", "file.xml"));
    std::string text = "MiXeD \xC3\x84";
    ToLowerInPlace(text);
    EXPECT_EQ(text, "mixed \xC3\x84");
    ToUpperInPlace(text);
    EXPECT_EQ(text, "MIXED \xC3\x84");
}

TEST(StringOps, SplitAndReplace) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {{"a,,b,", {"a", "", "b", ""}}, {"", {}}, {",", {"", ""}}, {"one", {"one"}}};
    for (const Case& c : cases) {
        std::vector<std::string> out;
        SplitString(out, ',', c.text);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("a-b-c", "-", ""), "abc");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(StringOps, PathParts) {
    struct Case {
        const char* path;
        const char* name;
        const char* base;
        const char* extension;
        const char* directory;
        const char* withoutExtension;
    };
    const Case cases[] = {
        {"a.b/c", "c", "c", "", "a.b/", "a.b/c"},
        {"x.tar.gz", "x.tar.gz", "x.tar", "gz", "", "x.tar"},
        {"dir\\file.png", "file.png", "file", "png", "dir\\", "dir\\file"},
        {"name.", "name.", "name", "", "", "name"},
        {"C:file.txt", "C:file.txt", "C:file", "txt", "C:", "C:file"},
        {"plain", "plain", "plain", "", "", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(GetFileBaseName(c.path), c.base) << c.path;
        EXPECT_EQ(GetFileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(GetDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(RemoveExtension(c.path), c.withoutExtension) << c.path;
    }
    EXPECT_EQ(AddFileNameSuffix("shot.png", "_2"), "shot_2.png");
    EXPECT_EQ(AddFileNameSuffix("shot", "_2"), "shot_2");
    std::string name = "my_folder/sub";
    SanitizeFileName(name);
    EXPECT_EQ(name, "my_folder/sub");
    name = "c:\\a b?\xC3\xA9";
    SanitizeFileName(name);
    EXPECT_EQ(name, "c_\\a b___");
}

TEST(StringOps, Utf8ByLeadBytes) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    EXPECT_EQ(Utf8Length(text), 5u);
    EXPECT_EQ(Utf8Advance(text, 2), 3u);
    EXPECT_EQ(Utf8Advance(text, 9), text.size());
    EXPECT_EQ(Utf8Substring(text, 1, 2), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Utf8Substring(text, 3, 10), "\xF0\x9F\x98\x80z");
    EXPECT_EQ(Utf8Substring(text, 5, 1), "");
    std::string erased = text;
    Utf8Erase(erased, 1, 3);
    EXPECT_EQ(erased, "az");
    // A stray continuation byte counts as one character.
    EXPECT_EQ(Utf8Length("\x80\x80"), 2u);
}

TEST(BitsAndCurves, Bits) {
    EXPECT_EQ(CountBits(0), 0);
    EXPECT_EQ(CountBits(0xFFFFFFFFu), 32);
    EXPECT_EQ(CountBits(0x80000001u), 2);
    EXPECT_EQ(SelectBitFromTop(0x80000001u, 1), 0);
    EXPECT_EQ(SelectBitFromTop(0x80000001u, 2), 31);
    EXPECT_EQ(SelectBitFromTop(0x00F00000u, 3), 10);
    EXPECT_EQ(SelectBitFromTop(0x1u, 2), -1);
    EXPECT_EQ(ReverseBits8(0x01), 0x80);
    EXPECT_EQ(ReverseBits8(0xC4), 0x23);
}

TEST(BitsAndCurves, EaseAndDirections) {
    for (float t : {0.0f, 0.25f, 0.7f, 1.0f}) {
        EXPECT_FLOAT_EQ(Ease(t, 3), Ease(t, 2)) << t;
        EXPECT_FLOAT_EQ(Ease(t, 7), t) << t;
        EXPECT_FLOAT_EQ(Ease(t, 0), t) << t;
    }
    EXPECT_FLOAT_EQ(Ease(1.0f, 4), 1.0f);
    EXPECT_FLOAT_EQ(Ease(0.5f, 1), 0.5f);
    EXPECT_NEAR(Ease(1.0f, 2), 1.0f - 1.0f / 1024.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Ease(1.0f, 5), 0.0f);
    struct Case {
        vec2 v;
        int32_t direction;
    };
    const Case cases[] = {{{1, 1}, 4}, {{0, -3}, 2}, {{2, 1}, 1},  {{-2, 1}, 0},
                          {{0, 5}, 3}, {{0, 0}, 4},  {{-1, -1}, 4}};
    for (const Case& c : cases) EXPECT_EQ(VectorToDirection(c.v), c.direction) << c.v.x << "," << c.v.y;
    bool value = true;
    EXPECT_TRUE(ParseBoolArgument("", value));
    EXPECT_FALSE(value);
    EXPECT_TRUE(ParseBoolArgument("true", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(ParseBoolArgument("False", value));
    EXPECT_FALSE(value);
}

}  // namespace
