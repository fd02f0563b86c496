// Text utilities: the edge behaviour here is part of the engine's data
// formats (configuration values, profiles, stored field text, URLs, logs).

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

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
        {"caf\xC3\xA9", true},                    // é
        {"\xE2\x82\xAC", true},                    // €
        {"\xF0\x9F\x98\x80", true},                // U+1F600
        {"\xF4\x8F\xBF\xBF", true},                // U+10FFFF, the last code point
        {"nul\0inside"s, true},
        {"\xA9", false},                           // lone continuation byte
        {"\xC3", false},                           // cut short at the end
        {"\xE2\x82", false},                       // cut short at the end
        {"\xC3\x28", false},                       // bad continuation byte
        {"\xC0\xAF", false},                       // overlong "/"
        {"\xE0\x80\xAF", false},                   // overlong "/"
        {"\xED\xA0\x80", false},                   // encoded surrogate U+D800
        {"\xF4\x90\x80\x80", false},               // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},           // five-byte form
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
        {0x41, U'A'},      {0x7F, 0x7F},       {0x80, 0x20AC},  // euro sign
        {0x8A, 0x0160},    {0x9A, 0x0161},     {0x8E, 0x017D},  // Š š Ž
        {0xB9, 0x0105},    {0xA5, 0x0104},     {0xA3, 0x0141},  // ą Ą Ł
        {0xE8, 0x010D},    {0xC8, 0x010C},     {0xF8, 0x0159},  // č Č ř
        {0xA0, 0x00A0},    {0xFF, 0x02D9},     {0xE9, 0x00E9},  // nbsp, dot above, é
        {0x96, 0x2013},    {0x99, 0x2122},     {0xD5, 0x0150},  // en dash, ™, Ő
        // Positions the code page leaves unassigned keep their own value.
        {0x81, 0x81},      {0x83, 0x83},       {0x88, 0x88},
        {0x90, 0x90},      {0x98, 0x98},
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

}  // namespace
