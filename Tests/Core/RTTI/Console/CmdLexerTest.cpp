// The console lexer over whole lines: token texts, kinds, quoting, numbers.

#include "Core/Source/RTTI/Console/CmdLexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zk::CmdLexer;
using zk::SCmdToken;

// "text" for words, "#text" numbers, "@text" punctuation, "?text" booleans,
// "'text'" quoted words.
std::vector<std::string> Lex(const std::string& line, uint32_t options) {
    CmdLexer lexer(options);
    EXPECT_TRUE(lexer.Load(line));
    std::vector<std::string> out;
    SCmdToken token;
    int guard = 0;
    while (lexer.NextToken(token) && ++guard < 1000) {
        switch (token.kind) {
            case SCmdToken::kNumber:
                out.push_back("#" + token.text);
                break;
            case SCmdToken::kPunctuation:
                out.push_back("@" + token.text);
                break;
            case SCmdToken::kBoolean:
                out.push_back("?" + token.text);
                break;
            default:
                out.push_back(token.quoted ? "'" + token.text + "'" : token.text);
                break;
        }
    }
    return out;
}

struct LexCase {
    std::string line;
    uint32_t options;
    std::vector<std::string> tokens;
};

constexpr uint32_t kConsole = CmdLexer::kPunctuationEndsWord | CmdLexer::kDotPunctuation;
constexpr uint32_t kAliasFile = CmdLexer::kPunctuationEndsWord;

TEST(CmdLexer, TokensOfLines) {
    const LexCase cases[] = {
        {"rtti::loginstances", kConsole, {"rtti", "@::", "loginstances"}},
        {"rtti.loginstances", kConsole, {"rtti", "@.", "loginstances"}},
        {"::help", kConsole, {"@::", "help"}},
        {"saveh \"two words\" a.b", kConsole, {"saveh", "'two words'", "a", "@.", "b"}},
        {"f \"\"", kConsole, {"f", "''"}},
        {"12abc 1.2.3 -7 0x1F 2.5f 3f", kConsole, {"#12", "abc", "#1.2", "@.", "#3", "#-7", "#1F", "#2.5f", "#3f"}},
        {"a <<= b >>= c ... d .. e", kConsole, {"a", "@<<=", "b", "@>>=", "c", "@...", "d", "@..", "e"}},
        {"c ... d .. e", kAliasFile, {"c", "@.", "@.", "@.", "d", "@.", "@.", "e"}},
        {"TRUE false truex True;", kConsole, {"?TRUE", "?false", "truex", "?True", "@;"}},
        {"true;", 0, {"true;"}},
        {"a // comment\nb /* x\ny */ c", kConsole, {"a", "b", "c"}},
        {"a-b x=y", kConsole, {"a", "@-", "b", "x", "@=", "y"}},
        {"a-b x=y", 0, {"a-b", "x=y"}},
        {"say \"a\\\"b\\\\c\\nd\\qe\"", kConsole, {"say", "'a\"b\\c\nde'"}},
        {"\"open quote\nnext", kConsole, {"'open quote'", "next"}},
        {"\\q", kConsole, {}},
        {"ab\\tc", CmdLexer::kEscapeEndsWord, {"ab", "\tc"}},
        {"\"q\"", CmdLexer::kQuoteIsPunctuation | CmdLexer::kPunctuationEndsWord, {"@\"", "q", "@\""}},
        {"q\"r\"", CmdLexer::kQuoteIsPunctuation, {"q\"r\""}},
        {"-- - -5 -x", kConsole, {"@--", "@-", "#-5", "@-", "x"}},
        {"\xC3\xA9t\xC3\xA9 ok", kConsole, {"\xC3\xA9t\xC3\xA9", "ok"}},
        {"   \t\n  ", kConsole, {}},
        {"", kConsole, {}},
    };
    for (const LexCase& c : cases) EXPECT_EQ(Lex(c.line, c.options), c.tokens) << c.line;
}

// Each token knows where it lies in the line: tokens written together touch.
TEST(CmdLexer, TokensKnowWhereTheyLie) {
    CmdLexer lexer(kConsole);
    ASSERT_TRUE(lexer.Load("cdm 500:-4.5 \"a b\" /* c */x"));
    std::vector<std::pair<size_t, size_t>> places;
    SCmdToken token;
    while (lexer.NextToken(token)) places.emplace_back(token.begin, token.end);
    EXPECT_EQ(places, (std::vector<std::pair<size_t, size_t>>{{0, 3}, {4, 7}, {7, 8}, {8, 12}, {13, 18}, {26, 27}}));
}

TEST(CmdLexer, NumberAndBooleanValues) {
    struct Value {
        std::string text;
        int64_t integer;
        float real;
    };
    const Value cases[] = {
        {"42", 42, 42.0f}, {"-3.75", -3, -3.75f}, {"0x1f", 31, 31.0f}, {"0xFF", 255, 255.0f},
        {"7f", 7, 7.0f},   {"true", 1, 1.0f},     {"FALSE", 0, 0.0f},  {"1.", 1, 1.0f},
    };
    for (const Value& c : cases) {
        CmdLexer lexer(kConsole);
        ASSERT_TRUE(lexer.Load(c.text));
        SCmdToken token;
        ASSERT_TRUE(lexer.NextToken(token)) << c.text;
        EXPECT_EQ(token.intValue, c.integer) << c.text;
        EXPECT_FLOAT_EQ(token.floatValue, c.real) << c.text;
        EXPECT_FALSE(lexer.NextToken(token)) << c.text;
    }
}

TEST(CmdLexer, LoadsOnceAndCountsLines) {
    CmdLexer idle(kConsole);
    SCmdToken token;
    EXPECT_FALSE(idle.NextToken(token));

    CmdLexer lexer(kConsole);
    ASSERT_TRUE(lexer.Load("a\n\nb /*\n*/ c"));
    EXPECT_FALSE(lexer.Load("other"));
    std::vector<int> lines;
    while (lexer.NextToken(token)) lines.push_back(token.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4}));
}

}  // namespace
