// Damaged and hostile lip-sync files: a twin of another kind is passed over
// in silence, a twin whose counts or indexes do not fit its bytes is
// rejected with a warning, and either way the text form is read; names that
// climb out of the game folder are refused by the file layer, and nothing is
// read or written outside it. The text parsers' edge cases.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Tests/Core/Widgets/Lipsync/LipsyncWorld.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace lipsynctest {
namespace {

using Bytes = std::vector<uint8_t>;
using Names = std::vector<std::string>;

Bytes Twin(const char* magic, std::initializer_list<uint32_t> words, const std::string& tail = "") {
    Bytes bytes(magic, magic + 4);
    for (uint32_t word : words)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(word >> shift));
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// A 16-bit pair (code, index) as the tail of a character twin.
std::string Pair(int code, int index) {
    return {char(code & 0xFF), char((code >> 8) & 0xFF), char(index & 0xFF), char((index >> 8) & 0xFF)};
}

std::string Name(const std::string& text) {
    const uint32_t size = uint32_t(text.size());
    return std::string{char(size), char(size >> 8), char(size >> 16), char(size >> 24)} + text;
}

TEST(LSTwins, ATwinOfAnotherKindIsPassedOverInSilence) {
    LipsyncWorld lips;
    lips.Write("kid.lipbcha", Twin("LX01", {1, 1}, Name("wrong.png") + Pair('x', 0)));
    lips.Write("hello.lipbtex", Twin("LC01", {0, 0}));
    projecttest::LogCapture log;
    LipsyncMouthTable table;
    EXPECT_TRUE(CLipsync::LoadCharacterFile("kid.lipchar", table));
    EXPECT_EQ(table, KidTable());
    LipsyncTimeline timeline;
    EXPECT_TRUE(CLipsync::LoadLipsyncFile("hello", timeline));
    EXPECT_EQ(timeline, HelloTimeline());
    EXPECT_TRUE(log.Messages('w').empty());
    EXPECT_TRUE(log.Messages('e').empty());
}

struct LSBadTwin {
    const char* what;
    bool character;  // else a line's twin
    Bytes bytes;
    const char* problem;
};

TEST(LSTwins, ATwinThatDoesNotFitItsBytesIsRejectedWithAWarningAndTheTextIsRead) {
    const LSBadTwin cases[] = {
        {"magic alone", true, Twin("LC01", {}), "it ends before its counts"},
        {"more names than bytes", true, Twin("LC01", {1000, 0}),
         "1000 texture names need more bytes than the file holds"},
        {"names that would not fit in memory", true, Twin("LC01", {0xFFFFFFFFu, 1}, Pair('x', 0)),
         "4294967295 texture names need more bytes than the file holds"},
        {"a name past the end", true, Twin("LC01", {2, 0}, Name("a.png") + std::string("\xFF\xFF\x00\x00x", 5)),
         "texture name 1 runs past the end of the file"},
        {"no room for the second length", true, Twin("LC01", {2, 0}, Name("a.png") + std::string(2, 'z')),
         "texture name 1 runs past the end of the file"},
        {"more mappings than bytes", true, Twin("LC01", {1, 3}, Name("a.png") + Pair('x', 0)),
         "3 mappings need more bytes than the file holds"},
        {"a negative index", true, Twin("LC01", {1, 2}, Name("a.png") + Pair('A', 0) + Pair('x', -1)),
         "mapping 1 names texture -1 of 1"},
        {"an index past the names", true, Twin("LC01", {1, 1}, Name("a.png") + Pair('x', 1)),
         "mapping 0 names texture 1 of 1"},
        {"count alone missing", false, Twin("LS01", {}, "ab"), "it ends before its count"},
        {"more entries than bytes", false, Twin("LS01", {3}, std::string(16, '\0')),
         "3 entries need more bytes than the file holds"},
        {"entries that would not fit in memory", false, Twin("LS01", {0x20000000u}, std::string(8, '\0')),
         "536870912 entries need more bytes than the file holds"}};
    for (const LSBadTwin& bad : cases) {
        SCOPED_TRACE(bad.what);
        LipsyncWorld lips;
        const char* twin = bad.character ? "kid.lipbcha" : "hello.lipbtex";
        lips.Write(twin, bad.bytes);
        projecttest::LogCapture log;
        if (bad.character) {
            LipsyncMouthTable table;
            EXPECT_TRUE(CLipsync::LoadCharacterFile("kid.lipchar", table));
            EXPECT_EQ(table, KidTable());
        } else {
            LipsyncTimeline timeline;
            EXPECT_TRUE(CLipsync::LoadLipsyncFile("hello", timeline));
            EXPECT_EQ(timeline, HelloTimeline());
        }
        EXPECT_EQ(log.Messages('w'), (Names{std::string("Lip-sync file \"") + twin + "\" rejected: " + bad.problem}));
        // The memory read straight away answers the same.
        std::string problem;
        LipsyncMouthTable table;
        LipsyncTimeline timeline;
        const ELipsyncTwinRead read = bad.character
                                          ? ReadCharacterTwin(bad.bytes.data(), bad.bytes.size(), table, problem)
                                          : ReadLipsyncTwin(bad.bytes.data(), bad.bytes.size(), timeline, problem);
        EXPECT_EQ(read, ELipsyncTwinRead::Rejected);
        EXPECT_EQ(problem, bad.problem);
        EXPECT_TRUE(table.empty() && timeline.empty());
    }
}

TEST(LSTwins, ARejectedCharacterTwinLeavesTheWidgetWithTheTextForm) {
    LipsyncWorld lips;
    lips.Write("kid.lipbcha", Twin("LC01", {1, 1}, Name("a.png") + Pair('x', 7)));
    SetField(*lips.Mouth(), "Character File", "kid.lipchar");
    EXPECT_EQ(lips.Mouth()->GetMouthTable(), KidTable());
    // The data build sees a twin in the file system and leaves it.
    lips.Mouth()->BuildBinaryFiles("hello");
    EXPECT_EQ(ZarnelTest::ReadFileByteVector(lips.Game() + "/kid.lipbcha"),
              Twin("LC01", {1, 1}, Name("a.png") + Pair('x', 7)));
}

// A file beside the program's folder, where a name with ".." that the file
// layer opened as a plain path would lead; removed again at the end.
class LSOutsideFile {
public:
    LSOutsideFile(const std::string& name, const std::string& text)
        : m_Path(std::filesystem::path(zk::GetExecutableFolder()).parent_path().string() + "/" + name) {
        ZarnelTest::WriteFileBytes(m_Path, text);
    }
    ~LSOutsideFile() {
        std::filesystem::remove(m_Path);
        for (const char* twin : {".lipbtex", ".lipbcha"})
            std::filesystem::remove(m_Path.substr(0, m_Path.rfind('.')) + twin);
    }
    bool Exists() const { return std::filesystem::exists(m_Path); }
    bool HasTwin(const char* extension) const {
        return std::filesystem::exists(m_Path.substr(0, m_Path.rfind('.')) + extension);
    }

private:
    std::string m_Path;
};

TEST(LSTwins, NamesThatClimbOutOfTheGameFolderAreRefusedAndNothingIsReadOrWritten) {
    LipsyncWorld lips;
    const std::string stem = "lipsync-outside-" + std::to_string(getpid());
    LSOutsideFile line(stem + ".liptext", kLineXml);
    LSOutsideFile character(stem + ".lipchar", kCharacterText);
    ASSERT_TRUE(line.Exists() && character.Exists());
    const std::string climbing = "../" + stem;
    projecttest::LogCapture log;
    LipsyncTimeline timeline;
    EXPECT_FALSE(CLipsync::LoadLipsyncFile(climbing, timeline));
    EXPECT_TRUE(timeline.empty());
    LipsyncMouthTable table;
    EXPECT_FALSE(CLipsync::LoadCharacterFile(climbing + ".lipchar", table));
    EXPECT_TRUE(table.empty());
    const auto refused = [](const std::string& name) {
        return "Refused to open \"" + name + "\": data may only name files inside the game folder";
    };
    for (const char* extension : {".lipbtex", ".liptext", ".lipbcha", ".lipchar"})
        EXPECT_TRUE(log.Has('e', refused(climbing + extension))) << extension;

    // The data build reads nothing there, so it writes nothing anywhere.
    SetField(*lips.Mouth(), "Character File", climbing + ".lipchar");
    EXPECT_TRUE(lips.Mouth()->GetMouthTable().empty());
    lips.Mouth()->BuildBinaryFiles(climbing);
    EXPECT_FALSE(line.HasTwin(".lipbtex"));
    EXPECT_FALSE(character.HasTwin(".lipbcha"));
    EXPECT_FALSE(lips.Exists(stem + ".lipbtex") || lips.Exists(stem + ".lipbcha"));
    // And a line played from there shows no mouth of it.
    lips.Mouth()->Play(climbing, {});
    EXPECT_TRUE(lips.Mouth()->GetTimeline().empty());
}

TEST(LSTwins, MillisecondsReadAsTheCLibraryReadsThemAndStopAtTheLimits) {
    const std::pair<const char*, int32_t> cases[] = {{"400", 400},
                                                     {"  12", 12},
                                                     {"\t-5", -5},
                                                     {"+7", 7},
                                                     {"12ms", 12},
                                                     {"", 0},
                                                     {"abc", 0},
                                                     {"- 3", 0},
                                                     {nullptr, 0},
                                                     {"2147483647", 2147483647},
                                                     {"99999999999", 2147483647},
                                                     {"-99999999999", -2147483647 - 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseMilliseconds(text), value) << (text ? text : "(null)");
}

LipsyncTimeline ParseLine(const std::string& xml, bool* parsed = nullptr) {
    std::shared_ptr<IXMLNode> document = LoadXMLNode(
        zk::StreamReader::Create(zk::MemoryStream::Create(xml.data(), uint32_t(xml.size()), false, true), false), 0);
    LipsyncTimeline timeline{{-1, -1}};
    const bool ok = ParseLipsyncDocument(document.get(), timeline);
    if (parsed) *parsed = ok;
    return timeline;
}

TEST(LSTwins, TheLineXmlEdgeCases) {
    EXPECT_EQ(ParseLine("<lipsync/>"), (LipsyncTimeline{{0, kRestMouthCode}}));
    // The later of two phonemes that start together wins; attributes that
    // are missing read as 0; the rest mouth goes at the last phoneme's end
    // (replacing a phoneme that starts there).
    EXPECT_EQ(ParseLine("<lipsync><phn msStart=\"10\" msSEnd=\"90\">A</phn><phn msStart=\"10\" msSEnd=\"50\">Ooh</phn>"
                        "<phn msSEnd=\"30\">E</phn><phn msStart=\"30\">U</phn></lipsync>"),
              (LipsyncTimeline{{0, kRestMouthCode}, {10, MakeMouthCode("Oo")}, {30, MakeMouthCode("U")}}));
    bool parsed = true;
    EXPECT_TRUE(ParseLine("<lipsynk><phn msStart=\"1\" msSEnd=\"2\">A</phn></lipsynk>", &parsed).empty());
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(ParseLine("not xml at all", &parsed).empty());
    EXPECT_FALSE(parsed);
}

TEST(LSTwins, TheCharacterTextEdgeCases) {
    LipsyncMouthTable table;
    EXPECT_FALSE(ParseCharacterText("A 0 a.png 0\n#bitmaps\n", table));
    EXPECT_FALSE(ParseCharacterText(" \r\n\t ", table));
    EXPECT_TRUE(table.empty());
    // A later line for a code replaces the earlier one; codes of one letter
    // and of two; tabs next to the spaces trim away, tabs alone do not cut.
    EXPECT_TRUE(
        ParseCharacterText("x #bitmaps\nA 0 one.png 0\nA 1 two.png 1\nAI \t0 three.png 0\nE\t0 e.png 0\n", table));
    EXPECT_EQ(table, (LipsyncMouthTable{{MakeMouthCode("A"), "two.png"}, {MakeMouthCode("AI"), "three.png"}}));
    EXPECT_EQ(MakeMouthCode("AI"), int16_t('A' | 'I' << 8));
    EXPECT_EQ(MakeMouthCode(""), 0);
    // High bytes make negative codes, which sort first.
    EXPECT_LT(MakeMouthCode("\xC3\xA9"), 0);
    Bytes twin;
    std::string problem;
    ASSERT_TRUE(
        MakeCharacterTwin({{MakeMouthCode("A"), "a.png"}, {MakeMouthCode("\xC3\xA9"), "e.png"}}, twin, problem));
    EXPECT_EQ(std::string(twin.begin() + 12, twin.begin() + 21), Name("e.png"));
    EXPECT_FALSE(MakeCharacterTwin({}, twin, problem));
    EXPECT_FALSE(MakeLipsyncTwin({}, twin));
    EXPECT_TRUE(twin.empty());
}

}  // namespace
}  // namespace lipsynctest
