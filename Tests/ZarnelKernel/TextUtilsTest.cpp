// Text utilities: the edge behaviour here is part of the engine's data
// formats (configuration values, profiles, stored field text, URLs, logs).

#include "Tests/Support/CommaDecimalLocale.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// ---------------------------------------------------------------------------
// UTF-8 validation

TEST(TextUtf8, IsValidUtf8AcceptsWellFormedAndRejectsMalformed) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"caf\xC3\xA9", true},       // é
        {"\xE2\x82\xAC", true},      // €
        {"\xF0\x9F\x98\x80", true},  // U+1F600
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF, the last code point
        {"nul\0inside"s, true},
        {"\xA9", false},                  // lone continuation byte
        {"\xC3", false},                  // cut short at the end
        {"\xE2\x82", false},              // cut short at the end
        {"\xC3\x28", false},              // bad continuation byte
        {"\xC0\xAF", false},              // overlong "/"
        {"\xE0\x80\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},          // encoded surrogate U+D800
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // five-byte form
        {"\xFF", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
    }
}

// ---------------------------------------------------------------------------
// Code page 1250

TEST(TextUtf8, Windows1250MapsKnownCharacters) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    const Case cases[] = {
        {0x41, U'A'},
        {0x7F, 0x7F},
        {0x80, 0x20AC},  // euro sign
        {0x8A, 0x0160},
        {0x9A, 0x0161},
        {0x8E, 0x017D},  // Š š Ž
        {0xB9, 0x0105},
        {0xA5, 0x0104},
        {0xA3, 0x0141},  // ą Ą Ł
        {0xE8, 0x010D},
        {0xC8, 0x010C},
        {0xF8, 0x0159},  // č Č ř
        {0xA0, 0x00A0},
        {0xFF, 0x02D9},
        {0xE9, 0x00E9},  // nbsp, dot above, é
        {0x96, 0x2013},
        {0x99, 0x2122},
        {0xD5, 0x0150},  // en dash, ™, Ő
        // Positions the code page leaves unassigned keep their own value.
        {0x81, 0x81},
        {0x83, 0x83},
        {0x88, 0x88},
        {0x90, 0x90},
        {0x98, 0x98},
    };
    for (const Case& c : cases) {
        const std::string in(1, static_cast<char>(c.byte));
        EXPECT_EQ(zk::Windows1250ToUtf8(in), zk::CodePointsToUtf8(std::u32string(1, c.codePoint)))
            << "byte 0x" << std::hex << unsigned(c.byte);
    }
}

TEST(TextUtf8, Windows1250ConvertsWholeTextsToValidUtf8) {
    // "Žluťoučký kůň" in code page 1250.
    const std::string cp1250 = "\x8Elu\x9Do\x75\xE8k\xFD k\xF9\xF2";
    EXPECT_EQ(zk::Windows1250ToUtf8(cp1250), "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88");

    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    const std::string utf8 = zk::Windows1250ToUtf8(everyByte);
    EXPECT_TRUE(zk::IsValidUtf8(utf8));
    EXPECT_EQ(zk::Utf8ToWide(utf8).size(), everyByte.size());  // one character per byte
    EXPECT_EQ(zk::Windows1250ToUtf8(""), "");
}

// ---------------------------------------------------------------------------
// HTML escaping (the HTML log writes every message through it)

TEST(TextEscape, EscapeHtml) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain text 123", "plain text 123"},
        {"<b>", "&lt;b&gt;"},
        {"a & b", "a &amp; b"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it&#39;s"},
        {"line\nnext", "line&#10;next"},
        {"tab\there", "tab&#9;here"},
        {"caf\xC3\xA9", "caf&#233;"},
        {"\xE2\x82\xAC", "&#8364;"},
        {"\xF0\x9F\x98\x80", "&#128512;"},
        {"\x7F", "\x7F"},  // DEL is neither below 0x20 nor from 0x80
        // Invalid UTF-8 becomes "?" before escaping, one mark per bad sequence.
        {"a\xFFz", "a?z"},
        {"\xC3(", "?("},
        {"ok\xE2\x82", "ok?"},
        {"\xED\xA0\x80!", "?!"},
        {"\xC0\xAF<", "?&lt;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::EscapeHtml(c.in), c.out) << testing::PrintToString(c.in);
    }
}

// ---------------------------------------------------------------------------
// Formatting and number text

void StringFormatHandlesEveryLengthTable() {
    // Around the 1024-byte local buffer and the 2049-byte first heap buffer.
    for (size_t length : {0u, 1u, 1023u, 1024u, 1025u, 2047u, 2048u, 2049u, 3100u, 20000u}) {
        const std::string body(length, 'x');
        EXPECT_EQ(zk::StringFormat("<%s|%d>", body.c_str(), 7), "<" + body + "|7>") << length;
    }
    EXPECT_EQ(zk::StringFormat("%s=%u %05.1f %c", "k", 42u, 3.14159, 'z'), "k=42 003.1 z");
}

TEST(TextFormat, StringFormatHandlesEveryLength) { StringFormatHandlesEveryLengthTable(); }

void ToStringTable() {
    EXPECT_EQ(zk::ToString(int32_t{-5}), "-5");
    EXPECT_EQ(zk::ToString(int32_t{INT32_MIN}), "-2147483648");
    EXPECT_EQ(zk::ToString(uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(zk::ToString(int64_t{INT64_MIN}), "-9223372036854775808");
    EXPECT_EQ(zk::ToString(0.1f), "0.1");
    EXPECT_EQ(zk::ToString(3.0), "3");
    EXPECT_EQ(zk::ToString(1e20), "1e+20");
    EXPECT_EQ(zk::ToString(-1.5e-300), "-1.5e-300");
    EXPECT_EQ(zk::ToString(true), "true");
    EXPECT_EQ(zk::ToString(false), "false");
}

TEST(TextFormat, ToString) { ToStringTable(); }

// Runs a parse function over a table; failures must leave the output alone.
template <typename T, typename Fn>
void CheckParse(const char* what, Fn parse, std::initializer_list<std::tuple<std::string_view, bool, T>> cases,
                T sentinel) {
    for (const auto& [text, ok, expected] : cases) {
        T out = sentinel;
        EXPECT_EQ(parse(text, out), ok) << what << " of " << testing::PrintToString(std::string(text));
        EXPECT_EQ(out, ok ? expected : sentinel) << what << " of " << testing::PrintToString(std::string(text));
    }
}

void ParseIntTable() {
    CheckParse<int32_t>(
        "ParseInt", [](std::string_view t, int32_t& o) { return zk::ParseInt(t, o); },
        {
            {"0", true, 0},
            {"42", true, 42},
            {"-17", true, -17},
            {"+5", true, 5},
            {" 12", true, 12},
            {"\t\n-3", true, -3},
            {"2147483647", true, INT32_MAX},
            {"-2147483648", true, INT32_MIN},
            {"0x7fffffff", true, INT32_MAX},
            {"0xFFFFFFFF", true, -1},
            {"0X10", true, 16},
            {"0x80000000", true, INT32_MIN},
            {"0x1FFFFFFFF", true, -1},  // hexadecimal digits wrap, no overflow test
            {"2147483648", false, 0},
            {"-2147483649", false, 0},
            {"99999999999999999999", false, 0},
            {"12 ", false, 0},
            {"0x", false, 0},
            {"0x-1", false, 0},
            {"0xg1", false, 0},
            {"1.5", false, 0},
            {"abc", false, 0},
            {"", false, 0},
            {" ", false, 0},
            {"-", false, 0},
            {std::string_view("12\0", 3), false, 0},
            {std::string_view("123456", 3), true, 123},  // slices stop at their length
        },
        777);
}

TEST(TextParse, ParseInt) { ParseIntTable(); }

void ParseInt64Table() {
    CheckParse<int64_t>(
        "ParseInt64", [](std::string_view t, int64_t& o) { return zk::ParseInt64(t, o); },
        {
            {"2147483648", true, 2147483648LL},
            {"9223372036854775807", true, INT64_MAX},
            {"-9223372036854775808", true, INT64_MIN},
            {"0x7fffffffffffffff", true, INT64_MAX},
            {"0xFFFFFFFFFFFFFFFF", true, -1},
            {"0x100000000", true, 0x100000000LL},
            {" 7", true, 7},
            {"9223372036854775808", false, 0},
            {"-9223372036854775809", false, 0},
            {"7 ", false, 0},
            {"0x", false, 0},
            {"", false, 0},
            {std::string_view("99x", 2), true, 99},
        },
        int64_t{777});
}

TEST(TextParse, ParseInt64) { ParseInt64Table(); }

void ParseFloatTable() {
    CheckParse<float>(
        "ParseFloat", [](std::string_view t, float& o) { return zk::ParseFloat(t, o); },
        {
            {"1.5", true, 1.5f},
            {"-0.25", true, -0.25f},
            {" 3", true, 3.0f},
            {"1e3", true, 1000.0f},
            {"0", true, 0.0f},
            {"3 ", false, 0.0f},
            {"1.5x", false, 0.0f},
            {"1e39", false, 0.0f},  // out of the float range
            {"abc", false, 0.0f},
            {"", false, 0.0f},
            {std::string_view("2.5e10", 3), true, 2.5f},
        },
        7.75f);
}

TEST(TextParse, ParseFloat) { ParseFloatTable(); }

void ParseBoolTable() {
    CheckParse<bool>(
        "ParseBool", [](std::string_view t, bool& o) { return zk::ParseBool(t, o); },
        {
            {"1", true, true},
            {"true", true, true},
            {"TRUE", true, true},
            {"TrUe", true, true},
            {"0", true, false},
            {"false", true, false},
            {"False", true, false},
            {"FALSE", true, false},
            {"yes", false, false},
            {" 1", false, false},
            {"1 ", false, false},
            {"10", false, false},
            {"tru", false, false},
            {"truex", false, false},
            {"", false, false},
        },
        false);
    // The sentinel must also survive when it is true.
    bool out = true;
    EXPECT_FALSE(zk::ParseBool("no", out));
    EXPECT_TRUE(out);
}

TEST(TextParse, ParseBool) { ParseBoolTable(); }

TEST(TextParse, ParseHexDigitsAndLiterals) {
    CheckParse<uint32_t>(
        "ParseHexDigits", [](std::string_view t, uint32_t& o) { return zk::ParseHexDigits(t, o); },
        {
            {"", true, 0u},
            {"ff", true, 255u},
            {"DEADbeef", true, 0xDEADBEEFu},
            {"100000001", true, 1u},  // modulo 2^32
            {"g", false, 0u},
            {"1 ", false, 0u},
            {"0x1", false, 0u},
        },
        777u);
    CheckParse<uint64_t>(
        "ParseHexDigits64", [](std::string_view t, uint64_t& o) { return zk::ParseHexDigits64(t, o); },
        {
            {"FFFFFFFFFFFFFFFF", true, UINT64_MAX},
            {"123456789abcdef0", true, 0x123456789ABCDEF0ull},
            {"-1", false, 0ull},
        },
        uint64_t{777});

    struct Case {
        std::string_view text;
        bool zeroRequired;
        bool ok;
        uint32_t value;
    };
    const Case cases[] = {
        {"0x1F", true, true, 31}, {"0X1f", true, true, 31},  {"x1F", false, true, 31}, {"X12", false, true, 0x12},
        {"x1F", true, false, 0},  {"0x1F", false, false, 0}, {"0x", true, false, 0},   {"x1", false, false, 0},
        {"0xZZ", true, false, 0}, {"", false, false, 0},
    };
    for (const Case& c : cases) {
        uint32_t out = 777;
        EXPECT_EQ(zk::ParseHexLiteral(c.text, c.zeroRequired, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 777u) << c.text;
    }
}

TEST(TextParse, ParseStringCopiesTheSlice) {
    std::string out = "old";
    EXPECT_TRUE(zk::ParseString(std::string_view("abcdef", 3), out));
    EXPECT_EQ(out, "abc");
    EXPECT_TRUE(zk::ParseString("", out));
    EXPECT_EQ(out, "");
}

// ---------------------------------------------------------------------------
// UTF-8 and UTF-16

// Copies bytes into a block of exactly their size, so that AddressSanitizer
// reports any read past the end.
std::unique_ptr<char[]> ExactCopy(std::string_view bytes) {
    std::unique_ptr<char[]> block(new char[bytes.size() == 0 ? 1 : bytes.size()]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

TEST(TextUtf8, DecodeUtf8CharReadsOneCharacterAndStaysInBounds) {
    struct Case {
        std::string_view bytes;
        uint32_t codePoint;
        size_t advance;
    };
    const Case cases[] = {
        {"A", 0x41, 1},        {"\xC3\xA9", 0xE9, 2},     {"\xE2\x82\xAC", 0x20AC, 3}, {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xA9", 0xA9, 1},  // stray continuation byte stands alone
        {"\xFF", 0xFF, 1},     {"\xF8\x80", 0xF8, 1},     {"\xC3\x28", 0xE8, 2},  // continuation bytes are not checked
        {"\xC3", 0xC3, 1},                                                        // cut short: the lead byte alone
        {"\xE2\x82", 0xE2, 1}, {"\xF0\x9F\x98", 0xF0, 1},
    };
    for (const Case& c : cases) {
        const auto block = ExactCopy(c.bytes);
        const char* cursor = block.get();
        EXPECT_EQ(zk::DecodeUtf8Char(cursor, block.get() + c.bytes.size()), c.codePoint)
            << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(static_cast<size_t>(cursor - block.get()), c.advance);
    }

    // Decoding a truncated text to its end reads every byte once, no further.
    const std::string_view cut = "a\xF0\x9F\x98";
    const auto block = ExactCopy(cut);
    const char* cursor = block.get();
    const char* end = block.get() + cut.size();
    std::vector<uint32_t> decoded;
    while (cursor < end) decoded.push_back(zk::DecodeUtf8Char(cursor, end));
    EXPECT_EQ(decoded, (std::vector<uint32_t>{'a', 0xF0, 0x9F, 0x98}));
    EXPECT_EQ(zk::DecodeUtf8Char(cursor, end), 0u);  // nothing left
    EXPECT_EQ(cursor, end);
}

TEST(TextUtf8, EncodeUtf8Char) {
    struct Case {
        uint32_t codePoint;
        std::string_view bytes;
    };
    const Case cases[] = {
        {0x00, std::string_view("\0", 1)},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0xD800, "\xED\xA0\x80"},  // surrogates use the same formula
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    std::u32string all;
    std::string joined;
    for (const Case& c : cases) {
        char out[4];
        const char* end = zk::EncodeUtf8Char(c.codePoint, out);
        EXPECT_EQ(std::string_view(out, static_cast<size_t>(end - out)), c.bytes) << std::hex << c.codePoint;
        std::string appended = "x";
        zk::AppendUtf8(appended, c.codePoint);
        EXPECT_EQ(appended, "x" + std::string(c.bytes));
        all.push_back(c.codePoint);
        joined += c.bytes;
    }
    EXPECT_EQ(zk::CodePointsToUtf8(all), joined);
}

TEST(TextUtf8, EveryCodePointSurvivesEncodeAndDecode) {
    for (uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        char bytes[4];
        const char* end = zk::EncodeUtf8Char(cp, bytes);
        const char* cursor = bytes;
        const uint32_t back = zk::DecodeUtf8Char(cursor, end);
        if (back != cp || cursor != end) {
            ADD_FAILURE() << "code point 0x" << std::hex << cp << " came back as 0x" << back;
            break;
        }
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (zk::IsValidUtf8(std::string_view(bytes, static_cast<size_t>(end - bytes))) == surrogate) {
            ADD_FAILURE() << "validity of 0x" << std::hex << cp;
            break;
        }
    }
}

TEST(TextUtf8, WideConversionUsesSurrogatePairs) {
    struct Case {
        std::u16string wide;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"A\u00E9\u20AC", "A\xC3\xA9\xE2\x82\xAC"},
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},      // U+1F600
        {u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},      // U+10FFFF
        {u"x\xD800\xDC00y", "x\xF0\x90\x80\x80y"},  // U+10000
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::WideToUtf8(c.wide), c.utf8) << testing::PrintToString(c.utf8);
        EXPECT_EQ(zk::Utf8ToWide(c.utf8), c.wide) << testing::PrintToString(c.utf8);
    }

    // Lone or reversed halves are kept as they are, both ways.
    const std::u16string lone[] = {u"\xD800", u"\xDC00",
                                   u"\xD800"
                                   u"A",
                                   u"\xDE00\xD83D", u"a\xDBFF"};
    for (const std::u16string& wide : lone) {
        const std::string utf8 = zk::WideToUtf8(wide);
        EXPECT_EQ(zk::Utf8ToWide(utf8), wide);
    }
    EXPECT_EQ(zk::WideToUtf8(u"\xD800"), "\xED\xA0\x80");

    // A stray byte decodes as itself; a value beyond U+10FFFF has no UTF-16 form.
    EXPECT_EQ(zk::Utf8ToWide("\xA9"), u"\u00A9");
    EXPECT_EQ(zk::Utf8ToWide("\xF7\xBF\xBF\xBFz"), u"\uFFFDz");
}

// ---------------------------------------------------------------------------
// Case mapping

TEST(TextCase, MapsWholeCodePointsWhateverTheProcessLocale) {
    // The process stays in the "C" locale, where the plain wide-character
    // functions would only know ASCII letters.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");

    struct Case {
        std::string lower;
        std::string upper;
    };
    const Case cases[] = {
        {"abcxyz 123 !?", "ABCXYZ 123 !?"},
        {"caf\xC3\xA9", "CAF\xC3\x89"},                                            // é
        {"\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "\xC5\xBB\xC3\x93\xC5\x81\xC4\x86"},  // żółć
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},                  // αβγ
        {"\xD0\xBF\xD1\x80\xD0\xB8", "\xD0\x9F\xD0\xA0\xD0\x98"},                  // при
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},                                  // Deseret U+10428 / U+10400
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(zk::ToLower(c.upper), c.lower) << c.upper;
        EXPECT_EQ(zk::ToLower(c.lower), c.lower) << c.lower;
        EXPECT_EQ(zk::ToUpper(c.upper), c.upper) << c.upper;
    }

    // Characters without a mapping stay as they are: U+10400's low 16 bits
    // would name a Cyrillic letter, U+1F600 and U+00DF have no single-letter
    // counterpart here.
    for (const std::string unchanged : {"\xF0\x9F\x98\x80", "\xC3\x9F", "123", ""}) {
        EXPECT_EQ(zk::ToUpper(unchanged), unchanged);
        EXPECT_EQ(zk::ToLower(unchanged), unchanged);
    }
    std::setlocale(LC_ALL, previous.c_str());
}

// ---------------------------------------------------------------------------
// Trimming, splitting, joining

TEST(TextSplit, Trim) {
    struct Case {
        std::string_view text;
        std::string_view set;
        std::string left, right, both;
    };
    const Case cases[] = {
        {"  a b  ", zk::kDefaultTrimSet, "a b  ", "  a b", "a b"},
        {"\t\r\nx\n", zk::kDefaultTrimSet, "x\n", "\t\r\nx", "x"},
        {" \t\r\n", zk::kDefaultTrimSet, "", "", ""},
        {"", zk::kDefaultTrimSet, "", "", ""},
        {"xxhixx", "x", "hixx", "xxhi", "hi"},
        {" abc ", "", " abc ", " abc ", " abc "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::TrimLeft(c.text, c.set), c.left) << c.text;
        EXPECT_EQ(zk::TrimRight(c.text, c.set), c.right) << c.text;
        EXPECT_EQ(zk::Trim(c.text, c.set), c.both) << c.text;
    }
}

TEST(TextSplit, SplitFirst) {
    struct Case {
        std::string rest;
        std::string_view delimiters;
        bool trim;
        std::string token, restAfter;
    };
    const Case cases[] = {
        {"a,b,c", ",", false, "a", "b,c"},
        {"abc", ",", false, "abc", ""},
        {",x", ",", false, "", "x"},
        {"x,", ",", false, "x", ""},
        {"a;b,c", ",;", false, "a", "b,c"},
        {" a , b , c ", ",", false, " a ", " b , c "},
        {" a , b , c ", ",", true, "a", "b , c"},
        {" lone ", ",", true, "lone", ""},
        {"", ",", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string token = "junk";
        std::string rest = c.rest;
        zk::SplitFirst(token, rest, c.delimiters, c.trim);
        EXPECT_EQ(token, c.token) << c.rest;
        EXPECT_EQ(rest, c.restAfter) << c.rest;
    }
}

TEST(TextSplit, Tokenize) {
    using List = std::vector<std::string>;
    struct Case {
        std::string_view text;
        std::string_view delimiters;
        bool trim, skipEmpty;
        List tokens;
    };
    const Case cases[] = {
        {"a,,b,", ",", false, false, {"a", "", "b", ""}},
        {"a,,b,", ",", false, true, {"a", "b"}},
        {"   ", ",", true, false, {}},
        {"", ",", false, false, {}},
        {"a", ",", false, false, {"a"}},
        {",a", ",", false, false, {"", "a"}},
        {" a , b ", ",", true, false, {"a", "b"}},
        {" a , b ", ",", false, false, {" a ", " b "}},
        {"a b\tc", " \t", false, false, {"a", "b", "c"}},
        {"row1\nrow2\n", "\n", false, true, {"row1", "row2"}},
        {" , ,x", ",", true, true, {"x"}},
        {" , ,x", ",", true, false, {"", "", "x"}},
    };
    for (const Case& c : cases) {
        List out = {"left", "over"};
        zk::Tokenize(c.text, out, c.delimiters, c.trim, c.skipEmpty);
        EXPECT_EQ(out, c.tokens) << testing::PrintToString(std::string(c.text)) << " trim " << c.trim << " skip "
                                 << c.skipEmpty;
    }
}

TEST(TextSplit, JoinStrings) {
    using List = std::vector<std::string>;
    struct Case {
        List list;
        const char* separator;
        bool trim;
        std::string joined;
    };
    const Case cases[] = {
        {{" a ", " b "}, ",", true, "a,b"},
        {{" a ", " b "}, ",", false, " a , b "},
        {{}, ",", true, ""},
        {{" x "}, ",", true, "x"},
        {{" x "}, ",", false, " x "},
        {{"a", "b", "c"}, nullptr, false, "abc"},
        {{"a", "b"}, ", ", false, "a, b"},
        {{"a", "", "c"}, "|", false, "a||c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::JoinStrings(c.list, c.separator, c.trim), c.joined) << c.joined;
    }
}

// ---------------------------------------------------------------------------
// Hexadecimal text

TEST(TextHex, BytesToHexAndLiteral) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::string hex, literalWithZero, literal;
    };
    const Case cases[] = {
        {{}, "", "0x", "x"},
        {{0x00}, "00", "0x00", "x00"},
        {{0x00, 0x01, 0xAB, 0xFF}, "0001ABFF", "0x0001abff", "x0001abff"},
        {{0x7E, 0x80, 0x0F, 0xF0}, "7E800FF0", "0x7e800ff0", "x7e800ff0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::BytesToHex(c.bytes.data(), c.bytes.size()), c.hex);
        EXPECT_EQ(zk::BytesToHexLiteral(c.bytes.data(), c.bytes.size(), true), c.literalWithZero);
        EXPECT_EQ(zk::BytesToHexLiteral(c.bytes.data(), c.bytes.size(), false), c.literal);
        // The decoders read both forms back.
        EXPECT_EQ(zk::HexToBytes(c.hex), std::string(c.bytes.begin(), c.bytes.end()));
    }
}

TEST(TextHex, HexLiteralToBytes) {
    struct Case {
        const char* text;
        size_t size;
        bool zeroRequired;
        bool ok;
        std::vector<uint8_t> bytes;  // the first `size` bytes after the call
    };
    const Case cases[] = {
        {"0x0102", 4, true, true, {0x01, 0x02, 0x00, 0x00}},
        {"0X0a0B", 2, true, true, {0x0A, 0x0B}},
        {"x0102", 4, false, true, {0x01, 0x02, 0x00, 0x00}},
        {"X0102", 2, false, true, {0x01, 0x02}},
        {"0x010", 3, true, true, {0x01, 0x00, 0x00}},  // a lone last digit is ignored
        {"0x01020304", 2, true, true, {0x01, 0x02}},   // stops when the buffer is full
        {"0xzz1g", 2, true, true, {0x00, 0x10}},       // non-digits count as 0
        {"0x", 2, true, true, {0x00, 0x00}},
        {"0x0102", 4, false, false, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"x0102", 4, true, false, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"0", 2, true, false, {0xEE, 0xEE}},
        {"", 2, false, false, {0xEE, 0xEE}},
        {"1x02", 2, false, false, {0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        uint8_t buffer[8];
        std::memset(buffer, 0xEE, sizeof buffer);
        EXPECT_EQ(zk::HexLiteralToBytes(c.text, buffer, c.size, c.zeroRequired), c.ok) << c.text;
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + c.size), c.bytes) << c.text;
        EXPECT_EQ(buffer[c.size], 0xEE) << c.text << ": wrote past the given size";
    }
    EXPECT_FALSE(zk::HexLiteralToBytes(nullptr, nullptr, 0, true));
}

TEST(TextHex, HexToBytes) {
    struct Case {
        std::string_view text;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"0102ff", "\x01\x02\xFF"},
        {"Ab", "\xAB"},
        {"abc", "\xAB"},  // an odd last character is ignored
        {"zz", std::string(1, '\0')},
        {"g1", "\x01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::HexToBytes(c.text), c.bytes) << c.text;
    }
}

// ---------------------------------------------------------------------------
// Percent encoding

TEST(TextUrl, UrlEncode) {
    struct Case {
        std::string_view in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {" ", "%20"},
        {"a-b.c_d~e09AZ", "a-b.c_d~e09AZ"},
        {"!#$&'()*+,/:;=?[]@", "!#$&'()*+,/:;=?[]@"},  // whole URLs keep their structure
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"100%", "100%25"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {std::string_view("\x01\0\x7F", 3), "%01%00%7F"},
        {"http://host/a b?q=1&r=\xC3\xA9", "http://host/a%20b?q=1&r=%C3%A9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::UrlEncode(c.in), c.out) << c.in;
        EXPECT_EQ(zk::UrlDecode(c.out), std::string(c.in)) << c.out;
    }
}

TEST(TextUrl, UrlDecode) {
    struct Case {
        std::string_view in;
        std::string out;
    };
    const Case cases[] = {
        {"%41%4", "A%4"},
        {"%41", "A"},
        {"%c3%A9", "\xC3\xA9"},
        {"a+b", "a+b"},  // "+" stays
        {"%zz", "%zz"},
        {"%", "%"},
        {"%2", "%2"},
        {"100%", "100%"},
        {"%%41", "%A"},
        {"%2541", "%41"},  // one level only
        {std::string_view("%41", 2), "%4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::UrlDecode(c.in), c.out) << c.in;
    }
}

TEST(TextUrl, IsUrlSafeChar) {
    for (unsigned char c : std::string_view("azAZ09-._~")) EXPECT_TRUE(zk::IsUrlSafeChar(c)) << c;
    for (unsigned char c : {' ', '/', '%', '+', '?', '@', '\0', '\x7F', '\x80', '\xE9', '\xFF'}) {
        EXPECT_FALSE(zk::IsUrlSafeChar(c)) << int(c);
    }
}

// ---------------------------------------------------------------------------
// Backslash escapes

TEST(TextEscape, UnescapeText) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\\nb", "a\nb"},
        {"\\\\n", "\\n"},  // the produced backslash does not start a new escape
        {"\\t", "\\t"},
        {"\\", "\\"},
        {"end\\", "end\\"},
        {"\\\\\\\\", "\\\\"},
        {"\\\\\\n", "\\\n"},
        {"row1\\nrow2\\n", "row1\nrow2\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        zk::UnescapeText(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// ---------------------------------------------------------------------------
// String hash

TEST(HashString, PublishedFnv1aValues) {
    struct Case {
        const char* text;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 0x811C9DC5u},       {"a", 0xE40C292Cu},
        {"b", 0xE70C2DE5u},      {"c", 0xE60C2C52u},
        {"fo", 0x6222E842u},     {"foo", 0xA9F37ED7u},
        {"foob", 0x3F5076EFu},   {"fooba", 0x39AAA18Au},
        {"foobar", 0xBF9CF968u}, {"chongo was here!\n", 0xD49930D5u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::HashString(c.text), c.hash) << c.text;
    }
    EXPECT_EQ(zk::HashString(nullptr), 0x811C9DC5u);
}

TEST(HashString, HighBytesAreSignExtended) {
    // Reference: bytes of 0x80 and above enter the XOR as 0xFFFFFF80..0xFFFFFFFF.
    const auto reference = [](std::string_view text) {
        uint64_t hash = 2166136261u;
        for (char c : text) {
            const unsigned byte = static_cast<unsigned char>(c);
            const uint64_t operand = byte >= 0x80 ? 0xFFFFFF00u | byte : byte;
            hash = ((hash ^ operand) * 16777619u) % 4294967296u;
        }
        return static_cast<uint32_t>(hash);
    };
    for (const char* text : {"caf\xC3\xA9", "\xFF", "\x80", "Pack/\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD.png"}) {
        EXPECT_EQ(zk::HashString(text), reference(text)) << text;
    }
    // The sign-extended form differs from the unsigned-octet form.
    EXPECT_EQ(zk::HashString("caf\xC3\xA9"), 0x7572C049u);
    EXPECT_NE(zk::HashString("caf\xC3\xA9"), 0xA82B5049u);
}

}  // namespace

// The same tables with the process locale's decimal mark a comma: number
// text is the engine's own, not the locale's.
TEST(TextLocale, NumberTablesHoldUnderACommaDecimalLocale) {
    ZarnelTest::CommaDecimalLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a comma as decimal mark";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the runtime follows " << comma.Name();
    StringFormatHandlesEveryLengthTable();
    ToStringTable();
    ParseIntTable();
    ParseInt64Table();
    ParseFloatTable();
    ParseBoolTable();
    float out = 0.0f;
    EXPECT_FALSE(zk::ParseFloat("1,5", out));
}
