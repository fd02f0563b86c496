// The option store read from option files written into a temporary folder.
#include "Core/Source/Config/Config.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/HeapPeak.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using ZarnelTest::TempFolder;
using zk::TestSupport::LogCapture;

// Writes base + ".morl" and answers base.
std::string WriteOptionFile(const TempFolder& folder, const std::string& text) {
    folder.Write("game.morl", text);
    return folder / "game";
}

const char* const kOptionFile =
    "<?xml version=\"1.0\"?>\n"
    "<CONFIG>\n"
    "  <OPTION NAME=\"STARTUP_PROJECT\">project_test.morlproject</OPTION>\n"
    "  <OPTION NAME=\"STARTUP_PROJECT\">second.morlproject</OPTION>\n"
    "  <OPTION NAME=\"FileSystem\">\n"
    "    <OPTION NAME=\"NoPacks\">1</OPTION>\n"
    "    <OPTION NAME=\"RootPaths\">Game;Extra</OPTION>\n"
    "  </OPTION>\n"
    "  <OPTION NAME=\"A\"><OPTION NAME=\"B\"><OPTION NAME=\"C\">deep</OPTION></OPTION></OPTION>\n"
    "  <OPTION NAME=\"Empty\"></OPTION>\n"
    "  <OPTION>nameless</OPTION>\n"
    "  <OPTION NAME=\"\"><OPTION NAME=\"Hidden\">x</OPTION></OPTION>\n"
    "  <Other><OPTION NAME=\"InContainer\">kept</OPTION></Other>\n"
    "  <OPTION NAME=\"Spaced\">  padded  </OPTION>\n"
    "  <OPTION NAME=\"Ref\">a&amp;b</OPTION>\n"
    "  <OPTION NAME=\"TrueText\">true</OPTION>\n"
    "  <OPTION NAME=\"One\">1</OPTION>\n"
    "  <OPTION NAME=\"Two\"> 2</OPTION>\n"
    "  <OPTION NAME=\"Half\">0.5x</OPTION>\n"
    "</CONFIG>\n";

TEST(ConfigFile, ReadsOptionsGroupsAndContainers) {
    TempFolder folder;
    LogCapture log;
    zk::CConfig config(WriteOptionFile(folder, kOptionFile).c_str());

    struct Case {
        const char* name;
        bool present;
        const char* value;
    };
    const Case cases[] = {
        {"STARTUP_PROJECT", true, "project_test.morlproject"},  // the first occurrence wins
        {"FileSystem.NoPacks", true, "1"},
        {"FileSystem.RootPaths", true, "Game;Extra"},
        {"A.B.C", true, "deep"},
        {"Empty", false, ""},
        {"Hidden", false, ""},
        {".Hidden", false, ""},
        {"InContainer", true, "kept"},
        {"Other.InContainer", false, ""},
        {"Spaced", true, "  padded  "},  // taken exactly as written
        {"Ref", true, "a&amp;b"},        // references are not decoded
        {"stARTUP_PROJECT", false, ""},  // names are case-sensitive
    };
    for (const Case& c : cases) {
        std::string value = "untouched";
        EXPECT_EQ(config.GetString(c.name, value), c.present) << c.name;
        EXPECT_EQ(value, c.present ? c.value : "untouched") << c.name;
    }
    EXPECT_TRUE(log.Has('m', "Loading option group: FileSystem"));
    EXPECT_TRUE(log.Has('m', "Loading option: NoPacks = 1"));
}

TEST(ConfigFile, TypedGettersFollowTheCLibraryConversions) {
    TempFolder folder;
    zk::CConfig config(WriteOptionFile(folder, kOptionFile).c_str());

    struct BoolCase {
        const char* name;
        bool answer;
        bool value;
    };
    for (const BoolCase& c : {BoolCase{"TrueText", true, false}, BoolCase{"One", true, true},
                              BoolCase{"Two", true, true}, BoolCase{"Missing", false, true}}) {
        bool value = true;
        EXPECT_EQ(config.GetBool(c.name, value), c.answer) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    int number = -1;
    EXPECT_TRUE(config.GetInt("Two", number));
    EXPECT_EQ(number, 2);
    EXPECT_TRUE(config.GetInt("TrueText", number));
    EXPECT_EQ(number, 0);
    double real = 0;
    EXPECT_TRUE(config.GetDouble("Half", real));
    EXPECT_DOUBLE_EQ(real, 0.5);
    float single = 0;
    EXPECT_TRUE(config.GetFloat("Half", single));
    EXPECT_FLOAT_EQ(single, 0.5f);
    EXPECT_FALSE(config.GetFloat("Empty", single));
    EXPECT_FLOAT_EQ(single, 0.5f);
}

TEST(ConfigStore, SettersReplaceAndRefuseEmptyTexts) {
    zk::CConfig config("/nonexistent-folder/none");
    std::string value;
    EXPECT_FALSE(config.GetString("STARTUP_PROJECT", value));

    config.SetString("Key", "first");
    config.SetString("Key", "");  // an empty text is never stored
    config.SetString("", "nameless");
    ASSERT_TRUE(config.GetString("Key", value));
    EXPECT_EQ(value, "first");
    EXPECT_FALSE(config.GetString("", value));

    struct SetCase {
        void (*set)(zk::CConfig&);
        const char* name;
        const char* text;
    };
    const SetCase cases[] = {
        {[](zk::CConfig& c) { c.SetDouble("D", 0.5); }, "D", "0.500"},
        {[](zk::CConfig& c) { c.SetDouble("D2", -1.23456); }, "D2", "-1.235"},
        {[](zk::CConfig& c) { c.SetInt("I", -42); }, "I", "-42"},
        {[](zk::CConfig& c) { c.SetBool("B", true); }, "B", "1"},
        {[](zk::CConfig& c) { c.SetBool("B0", false); }, "B0", "0"},
        {[](zk::CConfig& c) { c.SetString("Key", "second"); }, "Key", "second"},
    };
    for (const SetCase& c : cases) {
        c.set(config);
        ASSERT_TRUE(config.GetString(c.name, value)) << c.name;
        EXPECT_EQ(value, c.text) << c.name;
    }
    EXPECT_FALSE(config.IsReserved(0));
}

TEST(ConfigStore, WidescreenIsReadOnceAndDefaultsToZero) {
    zk::CConfig config("/nonexistent-folder/none");
    EXPECT_FALSE(config.IsWidescreen(false));
    std::string value;
    ASSERT_TRUE(config.GetString("WIDESCREEN", value));
    EXPECT_EQ(value, "0");
    EXPECT_EQ(config.GetDefaultWidth(), 1024);
    EXPECT_EQ(config.GetDefaultHeight(), 768);

    config.SetInt("WIDESCREEN", 1);
    EXPECT_FALSE(config.IsWidescreen(false));  // cached until a refresh
    EXPECT_TRUE(config.IsWidescreen(true));
    EXPECT_EQ(config.GetDefaultWidth(), 1280);
}

TEST(ConfigFile, MalformedFileLeavesTheStoreEmpty) {
    TempFolder folder;
    LogCapture log;
    zk::CConfig config(WriteOptionFile(folder, "<CONFIG><OPTION NAME=\"A\">1</OPTION><!-- unclosed").c_str());
    std::string value;
    EXPECT_FALSE(config.GetString("A", value));
    bool parserComplained = false;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) parserComplained |= line.kind == 'e';
    EXPECT_TRUE(parserComplained);
}

// A file that parses but holds no element reads like a missing one: no
// option, and the file stays as it was (the engine never writes it back).
TEST(ConfigFile, DocumentWithoutElementGivesNoOptions) {
    for (const char* text : {"<?xml version=\"1.0\"?>\n<!-- STARTUP_PROJECT -->\n", "STARTUP_PROJECT=a\n"}) {
        SCOPED_TRACE(text);
        TempFolder folder;
        const std::string base = WriteOptionFile(folder, text);
        zk::CConfig config(base.c_str());
        std::string value;
        EXPECT_FALSE(config.GetString("STARTUP_PROJECT", value));
        std::ifstream in(base + ".morl", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text);
    }
}

TEST(ConfigFile, WithoutBaseNameTheExecutablesOptionFileIsRead) {
    const std::string path = zk::GetExecutableFolder() + zk::GetExecutableName(false) + ".morl";
    std::ofstream(path, std::ios::binary) << "<R><OPTION NAME=\"FromExecutable\">yes</OPTION></R>";
    zk::CConfig config(nullptr);
    std::remove(path.c_str());
    std::string value;
    ASSERT_TRUE(config.GetString("FromExecutable", value));
    EXPECT_EQ(value, "yes");
}

// Option groups nested levels deep, each named by name, with one option at
// the bottom and one beside the outermost group.
std::string NestedOptionFile(int levels, const std::string& name, const char* outer = "OPTION") {
    std::string text = "<CONFIG><OPTION NAME=\"Top\">kept</OPTION>";
    text.reserve(text.size() + size_t(levels) * (name.size() + 40));
    for (int i = 0; i < levels; ++i) text += std::string("<") + outer + " NAME=\"" + name + "\">";
    text += "<OPTION NAME=\"Leaf\">bottom</OPTION>";
    for (int i = 0; i < levels; ++i) text += std::string("</") + outer + ">";
    return text + "</CONFIG>";
}

// The name the bottom option of NestedOptionFile gets.
std::string NestedOptionName(int levels, const std::string& name) {
    std::string key;
    for (int i = 0; i < levels; ++i) key += name + ".";
    return key + "Leaf";
}

struct SConfigRead {
    double seconds;
    size_t peakBytes;
};

SConfigRead ReadMeasured(const std::string& base, std::unique_ptr<zk::CConfig>& config) {
    ZarnelTest::HeapPeakSampler peak;
    const auto start = std::chrono::steady_clock::now();
    config = std::make_unique<zk::CConfig>(base.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peak.Stop();
    return {seconds, peak.PeakGrowth()};
}

// Files that nest deeper than the input nesting limit are refused whole,
// quickly and in little memory, whatever their depth; the levels counted
// include the document's own element (the bottom option of 254 containers
// lies at level 256).
TEST(ConfigFile, FilesNestedDeeperThanTheLimitGiveNoOption) {
    struct Case {
        const char* label;
        int levels;
        std::string name;
        const char* outer;
        size_t maxPeakBytes;
    };
    const Case cases[] = {
        {"100,000 groups (2.6 MB)", 100000, "g", "OPTION", 64u << 20},
        {"2,000 groups of 200-character names (450 KB)", 2000, std::string(200, 'n'), "OPTION", 8u << 20},
        {"100,000 plain containers", 100000, "c", "Box", 64u << 20},
        {"one level too many", 255, "c", "Box", 1u << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const std::string base = WriteOptionFile(folder, NestedOptionFile(c.levels, c.name, c.outer));
        LogCapture log;
        std::unique_ptr<zk::CConfig> config;
        const SConfigRead read = ReadMeasured(base, config);
        std::printf("[ %s ] %.3f s, peak %zu KiB\n", c.label, read.seconds, read.peakBytes >> 10);
        std::string value;
        EXPECT_FALSE(config->GetString("Top", value));
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{base + ".morl: option groups nested deeper than 256 "
                                                                     "levels - no option of the file is read"});
        EXPECT_FALSE(log.Contains("Loading option"));
        EXPECT_LT(read.seconds, 2.0);
        EXPECT_LT(read.peakBytes, c.maxPeakBytes);
        // The store still works.
        config->SetString("After", "set");
        EXPECT_TRUE(config->GetString("After", value));
    }
}

// Every option keeps its groups' names, so their length is bounded: a file
// that gives an option a longer name is refused whole as well.
TEST(ConfigFile, OptionNamesLongerThanTheLimitGiveNoOption) {
    TempFolder folder;
    // 127 groups of "g": "g.g. ... g.Leaf" is 258 characters.
    const std::string base = WriteOptionFile(folder, NestedOptionFile(127, "g"));
    LogCapture log;
    zk::CConfig config(base.c_str());
    std::string value;
    EXPECT_FALSE(config.GetString("Top", value));
    EXPECT_EQ(log.Messages('e'),
              std::vector<std::string>{base + ".morl: option name \"g.g.g.g.g.g.g.g.g.g.g.g.g.g.g.g.g.g.g.g....\" "
                                              "longer than 256 characters - no option of the file is read"});
}

// Files at the limits load whole; with the nesting limit raised, 1,000 and
// 20,000 levels load in time and memory linear in the file.
TEST(ConfigFile, DeepFilesWithinTheLimitsLoadInLinearTime) {
    struct Case {
        const char* label;
        int levels;
        const char* name;
        const char* outer;
        uint32_t limit;
    };
    const Case cases[] = {
        {"254 containers (the limit)", 254, "c", "Box", 0},
        {"126 groups (a 256-character name)", 126, "g", "OPTION", 0},
        {"1,000 containers", 1000, "c", "Box", 1002},
        {"20,000 containers", 20000, "c", "Box", 20002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        zk::SetInputNestingLimit(c.limit);
        TempFolder folder;
        const std::string base = WriteOptionFile(folder, NestedOptionFile(c.levels, c.name, c.outer));
        LogCapture log;
        std::unique_ptr<zk::CConfig> config;
        const SConfigRead read = ReadMeasured(base, config);
        zk::SetInputNestingLimit(0);
        std::printf("[ %s ] %.3f s, peak %zu KiB\n", c.label, read.seconds, read.peakBytes >> 10);
        std::string value;
        EXPECT_TRUE(config->GetString("Top", value));
        const std::string leaf = std::string(c.outer) == "Box" ? "Leaf" : NestedOptionName(c.levels, c.name);
        ASSERT_TRUE(config->GetString(leaf, value));
        EXPECT_EQ(value, "bottom");
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>());
        EXPECT_LT(read.seconds, 0.5);
        EXPECT_LT(read.peakBytes, size_t(16) << 20);
    }
}

TEST(ConfigParse, ParseFloatOrTakesOnlyWholeNumbers) {
    struct Case {
        const char* text;
        float expected;
    };
    for (const Case& c : {Case{"2.5", 2.5f}, Case{"", 7.f}, Case{"2.5x", 7.f}, Case{"-1e2", -100.f}, Case{"abc", 7.f}})
        EXPECT_FLOAT_EQ(zk::ParseFloatOr(c.text, 7.f), c.expected) << c.text;
}

}  // namespace
