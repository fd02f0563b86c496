// The root's regular expressions: a parity table of matches, find-all and
// replacements with group references, and what bad patterns give.

#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

namespace roottest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

TEST_F(WindowlessRoot, RegexMatchTable) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"b", "abc", true},
        {"^b", "abc", false},
        {"[Ff][Oo][Nn][Tt]_.*\\.vozi", "font_arial.vozi", true},
        {"[Ff][Oo][Nn][Tt]_.*\\.vozi", "FONT_x.VOZI", false},
        {".+_((OTF)|(TTF)|(TTC))_.*\\.desc", "Arial_TTF_768.desc", true},
        {".+_((OTF)|(TTF)|(TTC))_.*\\.desc", "Arial_ttf_768.desc", false},
        {"a.c", "a\nc", false},
        {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Root().RegexMatch(c.pattern, c.text), c.matches) << c.pattern;
}

TEST_F(WindowlessRoot, RegexFindAllTable) {
    struct Case {
        const char* pattern;
        const char* text;
        std::vector<std::string> matches;
    };
    const Case cases[] = {
        {"[0-9]+", "a1b22c333", {"1", "22", "333"}},
        {"(a)(b)", "abab", {"ab", "ab"}},
        {"(?<word>[a-z]+)=", "x=1 yy=2", {"x=", "yy="}},
        {"z", "abc", {}},
        // Empty matches end: one per position, then the end of the text.
        {"x*", "ab", {"", "", ""}},
        {"a*", "baa", {"", "aa", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Root().RegexFindAll(c.pattern, c.text), c.matches) << c.pattern;
}

TEST_F(WindowlessRoot, RegexReplaceTable) {
    struct Case {
        const char* pattern;
        const char* text;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"(a)(b)", "abab", "$2$1", "baba"},
        {"b", "abc", "[$&]", "a[b]c"},
        {"b", "abc", "[$`|$']", "a[a|c]c"},
        {"b", "abc", "$_", "aabcc"},
        {"(a)|(c)", "ac", "<$+>", "<a><c>"},
        {"(?<first>\\w)(?<second>\\w)", "xy", "${second}${first}", "yx"},
        {"(x)(y)", "xy", "${2}-${1}", "y-x"},
        {"b", "abc", "$$", "a$c"},
        {"b", "abc", "$9", "ac"},
        {"b", "abc", "$x", "a$xc"},
        {"x*", "ab", "-", "-a-b-"},
        {"q", "abc", "z", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Root().RegexReplace(c.pattern, c.text, c.replacement), c.result) << c.pattern << " " << c.replacement;
}

TEST_F(WindowlessRoot, InvalidPatternsGiveFalseAndOneLogLine) {
    {
        LogCapture log;
        EXPECT_FALSE(Root().RegexMatch("(unclosed", "unclosed"));
        EXPECT_EQ(log.Messages('e').size(), 1u);
    }
    {
        LogCapture log;
        EXPECT_TRUE(Root().RegexFindAll("[a-", "abc").empty());
        EXPECT_EQ(log.Messages('e').size(), 1u);
    }
    {
        LogCapture log;
        EXPECT_EQ(Root().RegexReplace("*", "abc", "x"), "abc");
        ASSERT_EQ(log.Messages('e').size(), 1u);
        EXPECT_NE(log.Messages('e')[0].find("\"*\""), std::string::npos);
    }
}

}  // namespace
}  // namespace roottest
