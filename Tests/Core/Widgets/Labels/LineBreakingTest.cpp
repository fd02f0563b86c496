// Line breaking with real fonts: the edge cases as a table in DejaVu Sans
// Mono (widths given in its advance), then proportional DejaVu Sans on a
// text of many scripts, invalid and cut UTF-8, and the paragraph split.

#include "Core/Source/Widgets/LineBreaking.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Core/Widgets/Labels/LabelWorld.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <gtest/gtest.h>

#include <cctype>

namespace labeltest {
namespace {

struct SBreakCase {
    const char* name;
    std::string text;
    float advances;  // the maximum width, in advances of the monospaced font
    bool adjustLastLine;
    std::vector<std::string> lines;
    std::vector<uint32_t> starts;
};

class LineBreaking : public ::testing::Test {
protected:
    // The monospaced font's advance: the pen position of the second character.
    float Advance() {
        float pens[2] = {0.0f, 0.0f};
        mono->GetCharacterPositions("ab", 2, pens, nullptr);
        return pens[1];
    }
    // Every byte of the text lies on exactly one line, or is an ASCII blank
    // trimmed off; every line is the text's bytes from its start.
    static void ExpectEveryByteOnOneLine(const std::string& text, const std::vector<std::string>& lines,
                                         const std::vector<uint32_t>& starts) {
        ASSERT_EQ(lines.size(), starts.size());
        std::vector<int> covered(text.size(), 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_LE(starts[i] + lines[i].size(), text.size()) << i;
            EXPECT_EQ(text.compare(starts[i], lines[i].size(), lines[i]), 0) << i;
            if (i > 0) EXPECT_GE(starts[i], starts[i - 1] + lines[i - 1].size()) << i;
            for (size_t b = 0; b < lines[i].size(); ++b) ++covered[starts[i] + b];
        }
        for (size_t b = 0; b < text.size(); ++b) {
            const auto byte = static_cast<unsigned char>(text[b]);
            const bool blank = byte < 128 && std::isspace(byte);
            EXPECT_TRUE(covered[b] == 1 || (covered[b] == 0 && blank)) << "byte " << b << " covered " << covered[b];
        }
    }

    LabelWorld world;
    std::shared_ptr<IGfxFont> mono = world.Font(kMono);
    std::shared_ptr<IGfxFont> sans = world.Font(kSans);
};

TEST_F(LineBreaking, EdgeCasesInTheMonospacedFont) {
    ASSERT_TRUE(mono);
    const float a = Advance();
    ASSERT_GT(a, 0.0f);
    // The balance case's widths: ten one-letter words fit, eleven do not.
    ASSERT_LE(world.Width(kMono, "a b c d e f g h i j"), 19.5f * a);
    ASSERT_GT(world.Width(kMono, "a b c d e f g h i j k"), 19.5f * a);
    const SBreakCase cases[] = {
        {"break after the space", "aaaa bbbb", 6.5f, true, {"aaaa", "bbbb"}, {0, 5}},
        {"a word longer than the line stays whole", "abcdefghijkl", 5.0f, true, {"abcdefghijkl"}, {0}},
        {"the overlong word keeps its line, the next word moves",
         "abcdefghijkl xy",
         5.0f,
         true,
         {"abcdefghijkl", "xy"},
         {0, 13}},
        {"trailing blanks give no line", "aaaa bbbb   \t ", 20.0f, true, {"aaaa bbbb"}, {0}},
        {"trailing newlines give no line", "aaaa bbbb \n\n", 20.0f, true, {"aaaa bbbb"}, {0}},
        {"leading blanks are trimmed", "  aa bb", 20.0f, true, {"aa bb"}, {2}},
        {"a newline breaks the line", "aa\nbb", 20.0f, true, {"aa", "bb"}, {0, 3}},
        {"a blank paragraph inside stays an empty line", "aa\n\nbb", 20.0f, true, {"aa", "", "bb"}, {0, 4, 4}},
        {"a short last line takes 70 % of the way back",
         "a b c d e f g h i j k",
         19.5f,
         true,
         {"a b c d e f g", "h i j k"},
         {0, 14}},
        {"without the balance the greedy break stays",
         "a b c d e f g h i j k",
         19.5f,
         false,
         {"a b c d e f g h i j", "k"},
         {0, 20}},
        {"a paragraph that fits is not wrapped", "a b c", 19.5f, true, {"a b c"}, {0}},
        {"an empty text gives no line", "", 10.0f, true, {}, {}},
        {"blanks alone give no line", "  \t  ", 10.0f, true, {}, {}},
    };
    for (const SBreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines{"stale"};
        std::vector<uint32_t> starts{99};
        BreakTextIntoLines(c.text, c.advances * a, mono.get(), c.adjustLastLine, lines, starts);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(starts, c.starts);
        ExpectEveryByteOnOneLine(c.text, lines, starts);
    }
}

TEST_F(LineBreaking, WithoutAFontThereAreNoLines) {
    std::vector<std::string> lines{"stale"};
    std::vector<uint32_t> starts{1};
    BreakTextIntoLines("some text", 100.0f, nullptr, true, lines, starts);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(starts.empty());
}

TEST_F(LineBreaking, ManyScriptsInAProportionalFontPutEveryByteOnOneLine) {
    ASSERT_TRUE(sans);
    const std::string text =
        "The quick brown fox jumps over the lazy dog. "
        "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 "  // Cyrillic
        "\xCE\xA4\xCE\xB1\xCF\x87\xCE\xAF\xCF\x83\xCF\x84\xCE\xB7 \xCE\xB1\xCE\xBB\xCF\x8E\xCF\x80\xCE\xB7\xCE\xBE\n"
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81\xAF\xE7\xA9\xBA"
        "\xE7\x99\xBD\xE3\x81\x8C\xE3\x81\xAA\xE3\x81\x84\xE3\x80\x82\n"  // Japanese
        "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 \xD9\x84\xD8\xBA\xD8\xA9 "
        "\xD8\xAC\xD9\x85\xD9\x8A\xD9\x84\xD8\xA9  \xF0\x9F\x98\x80\xF0\x9F\x8E\x89 ok\n\n"  // Arabic, emoji
        "  tail \xE2\x80\x94 end  ";
    for (float width : {1.0f, 37.0f, 150.0f, 400.0f, 100000.0f}) {
        SCOPED_TRACE(width);
        for (bool adjust : {true, false}) {
            std::vector<std::string> lines;
            std::vector<uint32_t> starts;
            BreakTextIntoLines(text, width, sans.get(), adjust, lines, starts);
            ASSERT_FALSE(lines.empty());
            ExpectEveryByteOnOneLine(text, lines, starts);
            // A line wider than the label holds a single word.
            for (const std::string& line : lines)
                if (world.Width(kSans, line) > width) EXPECT_EQ(line.find(' '), std::string::npos) << line;
        }
    }
}

TEST_F(LineBreaking, InvalidAndCutUtf8IsBrokenWithoutLosingBytes) {
    ASSERT_TRUE(sans);
    const std::string cyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80";
    std::vector<std::string> texts = {"ab\xFF cd \xC3(ef \xE2\x82", "\x80\x80 \xBF", "x\xF8\xF9\xFA y",
                                      "\xE2\x82\n\xE2\x82"};
    // The same text cut at every byte, as a text appended byte by byte.
    for (size_t cut = 1; cut <= cyrillic.size(); ++cut) texts.push_back(cyrillic.substr(0, cut));
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        for (float width : {1.0f, 30.0f, 1000.0f}) {
            std::vector<std::string> lines;
            std::vector<uint32_t> starts;
            BreakTextIntoLines(text, width, sans.get(), true, lines, starts);
            ExpectEveryByteOnOneLine(text, lines, starts);
        }
    }
    // A cut character stays with the word it ends.
    std::vector<std::string> lines;
    std::vector<uint32_t> starts;
    BreakTextIntoLines("ok \xD0\x9F\xD1", 1000.0f, sans.get(), true, lines, starts);
    EXPECT_EQ(lines, (std::vector<std::string>{"ok \xD0\x9F\xD1"}));
}

TEST_F(LineBreaking, TheKernelUtf8HelpersTakeInvalidAndCutTexts) {
    struct SCase {
        std::string text;
        size_t length;
    };
    const SCase cases[] = {{"ab\xE2\x82", 3},
                           {"\xE2", 1},
                           {"\xFF\xFE", 2},
                           {"\x80"
                            "a",
                            2},
                           {"\xF0\x9F\x98", 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(Utf8Length(c.text), c.length);
        // Every piece stays inside the text.
        for (size_t start = 0; start <= c.length + 1; ++start)
            for (size_t count = 0; count <= c.length + 1; ++count) {
                const std::string piece = Utf8Substring(c.text, start, count);
                EXPECT_NE(c.text.find(piece), std::string::npos);
                EXPECT_LE(Utf8Advance(c.text, start), c.text.size());
            }
    }
    EXPECT_EQ(Utf8Substring("ab\xE2\x82", 2, 5), "\xE2\x82");
}

TEST_F(LineBreaking, ParagraphsAreSplitAndTrimmedWithoutAFont) {
    std::vector<std::string> lines;
    std::vector<uint32_t> starts;
    SplitParagraphs("  aa  \n\nbb cc\n", lines, starts);
    EXPECT_EQ(lines, (std::vector<std::string>{"aa", "", "bb cc"}));
    EXPECT_EQ(starts, (std::vector<uint32_t>{2, 8, 8}));
    // Trailing blank paragraphs stay (the width to text only needs the widest).
    SplitParagraphs("aa\n\n", lines, starts);
    EXPECT_EQ(lines, (std::vector<std::string>{"aa", ""}));
    EXPECT_EQ(starts, (std::vector<uint32_t>{0, 4}));
    SplitParagraphs("", lines, starts);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(starts.empty());
}

TEST_F(LineBreaking, EscapedNewlinesOfDictionaryTextsBecomeNewlines) {
    EXPECT_EQ(ReplaceEscapedNewlines("a\\nb\\\\n\\x\\"), "a\nb\\\n\\x\\");
    EXPECT_EQ(ReplaceEscapedNewlines("\\n\\n"), "\n\n");
}

}  // namespace
}  // namespace labeltest
