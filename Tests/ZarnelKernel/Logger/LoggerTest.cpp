// The logger seen from outside: each case runs a probe process with its own
// working directory and ZK_LOG_CONFIG and inspects what it printed and wrote.

#include "Tests/Support/FileContents.h"
#include "Tests/Support/ProbeProcess.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kEngineProbe = LOGGER_PROBE_PATH;
const std::string kPrivateProbe = LOGGER_PROBE_PRIVATE_PATH;
const std::string kTail = "</table></body></html>";
const std::string kBom = "\xEF\xBB\xBF";

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<base>_YYYYMMDD_HHMM<suffix>"
bool IsStampedName(const std::string& name, const std::string& base, const std::string& suffix) {
    const size_t at = base.size() + 1;
    return name.size() == at + 13 + suffix.size() && name.compare(0, at, base + "_") == 0 &&
           AllDigits(name.substr(at, 8)) && name[at + 8] == '_' && AllDigits(name.substr(at + 9, 4)) &&
           name.compare(at + 13, std::string::npos, suffix) == 0;
}

// The text after the "[mmm:ss.hh]" of a console line; empty when the line
// does not start that way.
std::optional<std::string> AfterConsoleTime(const std::string& line) {
    const size_t close = line.find(']');
    if (line.empty() || line[0] != '[' || close == std::string::npos || close < 9) return std::nullopt;
    const std::string time = line.substr(1, close - 1);
    const size_t colon = time.find(':');
    if (colon == std::string::npos || time.size() != colon + 6 || time[colon + 3] != '.' ||
        !AllDigits(time.substr(colon + 1, 2)) || !AllDigits(time.substr(colon + 4, 2)))
        return std::nullopt;
    return line.substr(close + 1);
}

// One text line split into its fields, padding included.
struct LogLine {
    std::string file, line, function, minutes, seconds, hundredths, letter, level, message;
};

// Splits "[file][line][function][mmm:ss.hh]:K:level: message" (the text file)
// or, without the source prefix, "[mmm:ss.hh]:K:level: message" (standard
// output); empty when the line does not have that shape.
std::optional<LogLine> ParseLine(const std::string& text, bool withPrefix = true) {
    LogLine parsed;
    size_t pos = 0;
    auto field = [&](std::string& out, const char* close) {
        if (pos >= text.size() || text[pos] != '[') return false;
        const size_t end = text.find(close, pos + 1);
        if (end == std::string::npos) return false;
        out = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        return true;
    };
    std::string time;
    if (withPrefix && (!field(parsed.file, "][") || !field(parsed.line, "][") || !field(parsed.function, "][")))
        return std::nullopt;
    if (!field(time, "]:")) return std::nullopt;
    const size_t colon = time.find(':');
    if (colon == std::string::npos || time.size() != colon + 6 || time[colon + 3] != '.') return std::nullopt;
    parsed.minutes = time.substr(0, colon);
    parsed.seconds = time.substr(colon + 1, 2);
    parsed.hundredths = time.substr(colon + 4, 2);
    const size_t firstDigit = parsed.minutes.find_first_not_of(' ');
    if (firstDigit == std::string::npos || !AllDigits(parsed.minutes.substr(firstDigit)) ||
        !AllDigits(parsed.seconds) || !AllDigits(parsed.hundredths))
        return std::nullopt;
    // pos is at the ":" after the time's "]".
    if (pos + 3 > text.size() || text[pos] != ':' || text[pos + 2] != ':') return std::nullopt;
    parsed.letter = text.substr(pos + 1, 1);
    const size_t levelEnd = text.find(": ", pos + 3);
    if (levelEnd == std::string::npos) return std::nullopt;
    parsed.level = text.substr(pos + 3, levelEnd - pos - 3);
    parsed.message = text.substr(levelEnd + 2);
    return parsed;
}

// The message of a line; a failure when the line is not well-formed.
std::string MessageOf(const std::string& line, bool withPrefix = true) {
    const std::optional<LogLine> parsed = ParseLine(line, withPrefix);
    if (!parsed) {
        ADD_FAILURE() << "not a log line: " << line;
        return std::string();
    }
    return parsed->message;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string PadRight(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string PadLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string LocalStamp(time_t when) {
    tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d_%H%M", &local);
    return stamp;
}

class LoggerProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_Root.Root().empty());
        m_Work = m_Root.Root() + "/work";
        fs::create_directories(m_Work);
    }

    void MakeOutFolder() { fs::create_directory(m_Work + "/out"); }

    ProbeResult Run(const std::string& probe, const char* config, const std::vector<std::string>& arguments) {
        std::vector<std::string> environment;
        if (config) environment.push_back(std::string("ZK_LOG_CONFIG=") + config);
        return RunProbe(probe, m_Work, environment, arguments);
    }

    std::vector<std::string> OutFiles() { return ListFolder(m_Work + "/out"); }
    std::string OutFile(const std::string& name) { return ZarnelTest::ReadFileBytes(m_Work + "/out/" + name); }
    std::string WorkFile(const std::string& name) { return ZarnelTest::ReadFileBytes(m_Work + "/" + name); }

    // The one file of the out folder whose name ends with the suffix.
    std::string OnlyOutFileEndingWith(const std::string& suffix) {
        std::string found;
        for (const std::string& name : OutFiles()) {
            if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                EXPECT_TRUE(found.empty()) << "more than one *" << suffix << ": " << found << ", " << name;
                found = name;
            }
        }
        return found;
    }

    TempFolder m_Root;
    std::string m_Work;
};

TEST_F(LoggerProbeTest, TargetMaskFollowsConfigTokens) {
    struct Case {
        const char* config;  // null: not set
        unsigned engineMask;
        unsigned privateMask;
    };
    // Bits: file 1, html 2, debug 4, stream 8, console 16, stdout 32. Only the
    // engine copy has a console, which is on by default.
    const Case cases[] = {
        {nullptr, 16, 0},
        {"", 16, 0},
        {"+file", 17, 1},
        {"file", 16, 0},
        {"+FILE", 16, 0},
        // Without a console "console" is ignored, but "all" still sets its bit.
        {"+all -console", 47, 63},
        {"-all", 0, 0},
        {"-all +file", 1, 1},
        {"+all", 63, 63},
        {"+console", 16, 0},
        {"-console", 0, 0},
        {"  +stdout   -console  ", 32, 32},
        {"+all -stdout -html", 29, 29},
        {"+html+file", 16, 0},
        {"+ - +bogus +debug", 20, 4},
        {"+file -file +html", 18, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config ? c.config : "(not set)");
        const ProbeResult engine = Run(kEngineProbe, c.config, {"mask"});
        ASSERT_EQ(engine.exitCode, 0) << engine.err;
        EXPECT_EQ(engine.out, "mask=" + std::to_string(c.engineMask) + "\n");
        const ProbeResult promo = Run(kPrivateProbe, c.config, {"mask"});
        ASSERT_EQ(promo.exitCode, 0) << promo.err;
        EXPECT_EQ(promo.out, "mask=" + std::to_string(c.privateMask) + "\n");
    }
}

TEST_F(LoggerProbeTest, StdoutLinesHaveTheFixedFormat) {
    struct Case {
        const char* kind;
        const char* level;
        const char* file;
        const char* line;
        const char* function;
        const char* message;
        // Expected fields; a null letter means no line at all.
        const char* shortFile;
        const char* shortFunction;
        const char* letter;
    };
    const std::string longFile = "/x/AVeryLongSourceFileNameThatIsLongerThanItsField.cpp";
    const std::string longFunction = "zk::SomeRatherLongNamespace::SomeClassName::AndAMethodName";
    const Case cases[] = {
        {"E", "0", "C:\\src\\dir/File.cpp", "12", "zk::Demo::Run", "hello", "File.cpp", "zk::Demo::Run", "E"},
        {"W", "1", "src/dir\\Unit.cpp", "7", "SafeThreadProc", "two words", "Unit.cpp", "SafeThreadProc", "W"},
        {"I", "2", "NoSeparator", "345", "zk::AsyncTask::RunAsync", "WebPage: started.", "NoSeparator",
         "zk::AsyncTask::RunAsync", "I"},
        {"D", "5", longFile.c_str(), "123456", longFunction.c_str(), "wide fields", longFile.c_str() + 3,
         longFunction.c_str(), "D"},
        {"A", "-1", "Core/Source/RTTI/RttiSystem", "3", "void zk::Thread::Start(const char*)", "100% literal %s",
         "RttiSystem", "zk::Thread::Start", "#"},
        {"a", "0", "Core/Passing.cpp", "4", "Passing", "must not appear", nullptr, nullptr, nullptr},
    };
    std::vector<std::string> arguments;
    for (const Case& c : cases)
        arguments.insert(arguments.end(), {"log", c.kind, c.level, c.file, c.line, c.function, c.message});
    arguments.push_back("macro");

    MakeOutFolder();
    const ProbeResult result = Run(kEngineProbe, "+file +stdout", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(OutFile(OnlyOutFileEndingWith(".txt")).substr(3));
    ASSERT_EQ(lines.size(), 6u);
    // Standard output gets each line without its source prefix.
    const std::vector<std::string> stdoutLines = SplitLines(result.out);
    ASSERT_EQ(stdoutLines.size(), 6u) << result.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(stdoutLines[i].rfind("[  0:00.", 0), 0u) << stdoutLines[i];
        ASSERT_GT(lines[i].size(), stdoutLines[i].size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - stdoutLines[i].size()), stdoutLines[i]);
        EXPECT_TRUE(ParseLine(stdoutLines[i], false)) << stdoutLines[i];
    }

    size_t index = 0;
    for (const Case& c : cases) {
        if (!c.letter) continue;
        SCOPED_TRACE(c.message);
        const std::string& text = lines[index++];
        const std::optional<LogLine> parsed = ParseLine(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->file, PadRight(c.shortFile, 35));
        EXPECT_EQ(parsed->line, PadLeft(c.line, 4));
        EXPECT_EQ(parsed->function, PadRight(c.shortFunction, 45));
        EXPECT_EQ(parsed->minutes, "  0");
        EXPECT_EQ(parsed->seconds, "00");
        EXPECT_EQ(parsed->letter, c.letter);
        EXPECT_EQ(parsed->level, c.level);
        EXPECT_EQ(parsed->message, c.message);
    }
    // The convenience macro passes the compiler's signature; the line names
    // the member by its qualified name.
    const std::optional<LogLine> macro = ParseLine(lines[5]);
    ASSERT_TRUE(macro) << lines[5];
    EXPECT_EQ(macro->file, PadRight("LoggerProbe.cpp", 35));
    EXPECT_EQ(macro->function, PadRight("ProbeScope::Reporter::Report", 45));
    EXPECT_EQ(macro->letter, "W");
    EXPECT_EQ(macro->message, "reported 4");
}

TEST_F(LoggerProbeTest, TimeIsMinutesSecondsHundredthsSinceCreation) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "  0:00.00"},      {"61250", "  1:01.25"},     {"59999", "  0:59.99"},
        {"600000", " 10:00.00"}, {"60000000", "1000:00.00"}, {"61259", "  1:01.25"},
    };
    std::vector<std::string> arguments;
    for (const auto& c : cases)
        arguments.insert(arguments.end(), {"clock", c.first, "log", "I", "0", "Unit.cpp", "1", "Unit", c.first});
    const ProbeResult result = Run(kEngineProbe, "+stdout", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string expected = std::string("[") + cases[i].second + "]:I:0: " + cases[i].first;
        EXPECT_NE(lines[i].find(expected), std::string::npos) << lines[i];
    }
}

TEST_F(LoggerProbeTest, TextAndHtmlFilesAreCompleteAfterEveryEntry) {
    MakeOutFolder();
    const ProbeResult result = Run(kEngineProbe, "+file +html",
                                   {"clock",
                                    "61250",
                                    "log",
                                    "W",
                                    "0",
                                    "src/Unit.cpp",
                                    "42",
                                    "zk::Unit::Step",
                                    "a<b & \"c\"",
                                    "snapshot-html",
                                    "first.html",
                                    "log",
                                    "D",
                                    "3",
                                    "C:\\x\\Other.cpp",
                                    "7",
                                    "bool zk::Other::Check(int) const",
                                    "second",
                                    "snapshot-html",
                                    "second.html",
                                    "log",
                                    "E",
                                    "0",
                                    "e.cpp",
                                    "1",
                                    "E",
                                    "error",
                                    "log",
                                    "I",
                                    "0",
                                    "i.cpp",
                                    "1",
                                    "I",
                                    "info",
                                    "log",
                                    "A",
                                    "0",
                                    "a.cpp",
                                    "1",
                                    "A",
                                    "assert",
                                    "paths"});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    // The names carry the start minute; both are under out/.
    const std::string textName = OnlyOutFileEndingWith(".txt");
    const std::string htmlName = OnlyOutFileEndingWith(".html");
    EXPECT_TRUE(IsStampedName(textName, "log", ".txt")) << textName;
    EXPECT_EQ(htmlName, textName.substr(0, textName.size() - 4) + ".html");
    EXPECT_EQ(result.out, "text=out/" + textName + "\nhtml=out/" + htmlName + "\n");

    // Text file: byte-order mark, then one whole line per entry.
    const std::string text = OutFile(textName);
    ASSERT_EQ(text.compare(0, 3, kBom), 0);
    const std::vector<std::string> lines = SplitLines(text.substr(3));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], PadRight("[Unit.cpp", 36) + "][  42][" + PadRight("zk::Unit::Step", 45) +
                            "][  1:01.25]:W:0: a<b & \"c\"");
    EXPECT_EQ(lines[1],
              PadRight("[Other.cpp", 36) + "][   7][" + PadRight("zk::Other::Check", 45) + "][  1:01.25]:D:3: second");
    EXPECT_EQ(text.find('\r'), std::string::npos);

    // HTML after the first entry: head, the row, the tail.
    const std::string first = WorkFile("first.html");
    EXPECT_EQ(first.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"", 0), 0u);
    for (const char* piece :
         {"content=\"text/html; charset=utf-8\"", "<title>Log</title>", "function toggle(self, selectorName)",
          "\"table-cell\"", "onload=\"toggle(this, 'file'); toggle(this, 'line'); toggle(this, 'function');\"",
          ">Toggle Details</div>", "background-color: #161616"})
        EXPECT_NE(first.find(piece), std::string::npos) << piece;
    const std::string firstRow =
        "<tr><td class=\"symbol\">[</td><td class=\"file\">Unit.cpp</td><td class=\"symbol\">][</td>"
        "<td class=\"line\">42</td><td class=\"symbol\">][</td><td class=\"function\">zk::Unit::Step</td>"
        "<td class=\"symbol\">]</td><td class=\"symbol\">[</td><td class=\"time\">1<span class=\"symbol\">:"
        "</span>01<span class=\"symbol\">.</span>25</td><td class=\"symbol\">]:</td>"
        "<td class=\"kind-warning\">W</td><td class=\"symbol\">:</td><td class=\"level\">0</td>"
        "<td class=\"symbol\">:</td><td class=\"message-warning\">a&lt;b &amp; &quot;c&quot;</td></tr>";
    ASSERT_GE(first.size(), firstRow.size() + kTail.size());
    EXPECT_EQ(first.substr(first.size() - firstRow.size() - kTail.size()), firstRow + kTail);
    EXPECT_EQ(first.substr(first.size() - firstRow.size() - kTail.size() - 7, 7), "<table>");

    // After the second entry: the second row starts where the tail stood.
    const std::string second = WorkFile("second.html");
    const std::string secondRow =
        "<tr><td class=\"symbol\">[</td><td class=\"file\">Other.cpp</td><td class=\"symbol\">][</td>"
        "<td class=\"line\">7</td><td class=\"symbol\">][</td><td class=\"function\">zk::Other::Check</td>"
        "<td class=\"symbol\">]</td><td class=\"symbol\">[</td><td class=\"time\">1<span class=\"symbol\">:"
        "</span>01<span class=\"symbol\">.</span>25</td><td class=\"symbol\">]:</td>"
        "<td class=\"kind-debug\">#</td><td class=\"symbol\">:</td><td class=\"level\">3</td>"
        "<td class=\"symbol\">:</td><td class=\"message-debug\">second</td></tr>";
    EXPECT_EQ(second, first.substr(0, first.size() - kTail.size()) + secondRow + kTail);

    // The finished file: every kind's cells, still one complete document.
    const std::string html = OutFile(htmlName);
    EXPECT_EQ(html.rfind(second.substr(0, second.size() - kTail.size()), 0), 0u);
    EXPECT_EQ(html.substr(html.size() - kTail.size()), kTail);
    for (const char* cells :
         {"<td class=\"kind-error\">E</td><td class=\"symbol\">:</td><td class=\"level\">0</td><td "
          "class=\"symbol\">:</td><td class=\"message-error\">error</td>",
          "<td class=\"kind-info\">I</td><td class=\"symbol\">:</td><td class=\"level\">0</td><td "
          "class=\"symbol\">:</td><td class=\"message-info\">info</td>",
          "<td class=\"kind-assert\">I</td><td class=\"symbol\">:</td><td class=\"level\">0</td><td "
          "class=\"symbol\">:</td><td class=\"message-assert\">assert</td>"})
        EXPECT_NE(html.find(cells), std::string::npos) << cells;
    size_t tails = 0;
    for (size_t at = html.find(kTail); at != std::string::npos; at = html.find(kTail, at + 1)) ++tails;
    EXPECT_EQ(tails, 1u);
}

TEST_F(LoggerProbeTest, MissingOutFolderMeansNoFilesAndNoError) {
    const ProbeResult result =
        Run(kEngineProbe, "+file +html",
            {"log", "E", "0", "Unit.cpp", "1", "Unit", "first", "log", "I", "0", "Unit.cpp", "2", "Unit", "second"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(ListFolder(m_Work).empty());
}

TEST_F(LoggerProbeTest, EightThreadsNeverInterleaveALine) {
    MakeOutFolder();
    constexpr int kThreads = 8;
    constexpr int kLines = 1000;
    const ProbeResult result =
        Run(kEngineProbe, "+file", {"threads", std::to_string(kThreads), std::to_string(kLines)});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::string text = OutFile(OnlyOutFileEndingWith(".txt"));
    ASSERT_EQ(text.compare(0, 3, kBom), 0);
    const std::vector<std::string> lines = SplitLines(text.substr(3));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    std::vector<int> nextSeq(kThreads, 0);
    for (const std::string& line : lines) {
        const std::optional<LogLine> parsed = ParseLine(line);
        ASSERT_TRUE(parsed) << line;
        int thread = -1, seq = -1;
        char payload[64] = {};
        ASSERT_EQ(std::sscanf(parsed->message.c_str(), "thread=%d seq=%d payload=%63[^\n]", &thread, &seq, payload), 3)
            << line;
        ASSERT_TRUE(thread >= 0 && thread < kThreads) << line;
        EXPECT_EQ(std::string(payload), "the quick brown fox jumps over the lazy dog") << line;
        EXPECT_EQ(parsed->file, PadRight("ThreadedUnit.cpp", 35));
        EXPECT_EQ(parsed->line, PadLeft(std::to_string(100 + thread), 4));
        EXPECT_EQ(parsed->level, std::to_string(thread));
        // Each thread's entries appear whole and in its own order.
        ASSERT_EQ(seq, nextSeq[thread]) << line;
        ++nextSeq[thread];
    }
}

TEST_F(LoggerProbeTest, LongMessagesArriveWholeInEveryTarget) {
    MakeOutFolder();
    // 1023 characters fit the stack buffer exactly; longer ones take the heap.
    const int lengths[] = {1023, 1024, 2048, 2049, 5000};
    const char fill[] = {'a', 'b', 'c', 'd', 'e'};
    std::vector<std::string> arguments;
    for (size_t i = 0; i < std::size(lengths); ++i)
        arguments.insert(arguments.end(), {"repeat", "I", std::to_string(lengths[i]), std::string(1, fill[i])});
    const ProbeResult result = Run(kEngineProbe, "+file +html +stdout", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::vector<std::string> stdoutLines = SplitLines(result.out);
    const std::vector<std::string> fileLines = SplitLines(OutFile(OnlyOutFileEndingWith(".txt")).substr(3));
    const std::string html = OutFile(OnlyOutFileEndingWith(".html"));
    ASSERT_EQ(stdoutLines.size(), std::size(lengths));
    ASSERT_EQ(fileLines.size(), std::size(lengths));
    for (size_t i = 0; i < std::size(lengths); ++i) {
        const std::string message(static_cast<size_t>(lengths[i]), fill[i]);
        SCOPED_TRACE(lengths[i]);
        EXPECT_EQ(MessageOf(stdoutLines[i], false), message);
        EXPECT_EQ(MessageOf(fileLines[i]), message);
        EXPECT_NE(html.find("<td class=\"message-info\">" + message + "</td>"), std::string::npos);
    }
}

TEST_F(LoggerProbeTest, AMessageTheFormatterRefusesIsLoggedAsItsFormat) {
    // No buffer size helps here; the entry still appears, and the process
    // neither hangs nor grows without end.
    const ProbeResult result =
        Run(kEngineProbe, "+stdout", {"wide", "log", "I", "0", "Unit.cpp", "2", "Unit", "after"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(MessageOf(lines[0], false), "wide %ls");
    EXPECT_EQ(MessageOf(lines[1], false), "after");
}

TEST_F(LoggerProbeTest, CodePageTextIsConvertedAndUtf8KeptInTheLine) {
    MakeOutFolder();
    // "Příliš žluťoučký kůň" in code page 1250 and in UTF-8.
    const std::string cp1250Hex = "50F8ED6C699A209E6C759D6F75E86BFD206BF9F2";
    const std::string utf8 = "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88";
    std::string utf8Hex;
    for (unsigned char c : utf8) {
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02X", c);
        utf8Hex += pair;
    }
    // A bad sequence cut off by the end of the message.
    const std::string cutHex = "41E282";
    const ProbeResult result =
        Run(kEngineProbe, "+file +html", {"hex", "I", cp1250Hex, "hex", "I", utf8Hex, "hex", "I", cutHex});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::vector<std::string> lines = SplitLines(OutFile(OnlyOutFileEndingWith(".txt")).substr(3));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(MessageOf(lines[0]), utf8) << "code page text converted";
    EXPECT_EQ(MessageOf(lines[1]), utf8) << "UTF-8 unchanged";
    EXPECT_EQ(MessageOf(lines[2]), "A\xC3\xA2\xE2\x80\x9A") << "A, a-circumflex, low quote";

    // The HTML file converts like the other targets: only text that is not
    // UTF-8 comes from the code page, so both messages show the same cell.
    const std::string html = OutFile(OnlyOutFileEndingWith(".html"));
    const std::string cell =
        "<td class=\"message-info\">P&#345;&#237;li&#353; &#382;lu&#357;ou&#269;k&#253; k&#367;&#328;</td>";
    size_t cells = 0;
    for (size_t at = html.find(cell); at != std::string::npos; at = html.find(cell, at + 1)) ++cells;
    EXPECT_EQ(cells, 2u) << "code page text and UTF-8 text alike";
    const std::string utf8AsCodePage = zk::EscapeHtml(zk::Windows1250ToUtf8(utf8));
    EXPECT_EQ(html.find("<td class=\"message-info\">" + utf8AsCodePage + "</td>"), std::string::npos)
        << "UTF-8 shown as code page characters";
    EXPECT_NE(html.find("<td class=\"message-info\">" + zk::EscapeHtml("A\xC3\xA2\xE2\x80\x9A") + "</td>"),
              std::string::npos);
}

TEST_F(LoggerProbeTest, AccentedUtf8ReachesTheHtmlFileAsWritten) {
    MakeOutFolder();
    const ProbeResult result =
        Run(kEngineProbe, "+file +html", {"log", "I", "0", "Unit.cpp", "1", "Unit", "caf\xC3\xA9 cr\xC3\xA8me"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(OutFile(OnlyOutFileEndingWith(".txt")).substr(3));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(MessageOf(lines[0]), "caf\xC3\xA9 cr\xC3\xA8me");
    const std::string html = OutFile(OnlyOutFileEndingWith(".html"));
    EXPECT_NE(html.find("<td class=\"message-info\">" + zk::EscapeHtml("caf\xC3\xA9 cr\xC3\xA8me") + "</td>"),
              std::string::npos);
    EXPECT_EQ(html.find("&#195;"), std::string::npos) << "no A-tilde of a code page reading";
}

TEST_F(LoggerProbeTest, PrivateCopyWritesUnderItsOwnName) {
    MakeOutFolder();
    const ProbeResult result = Run(kPrivateProbe, "+file +html +stdout",
                                   {"setname", "ZarnelPromo", "log", "I", "0", "Promo.cpp", "5", "zkprv::Promo::Start",
                                    "promo started", "setname", "Other", "paths"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 5u) << result.out;
    EXPECT_EQ(lines[0], "setname=1");
    EXPECT_NE(lines[1].find("]:I:0: promo started"), std::string::npos);
    EXPECT_EQ(lines[2], "setname=0") << "refused once a file is open";

    const std::string textName = OnlyOutFileEndingWith(".txt");
    EXPECT_TRUE(IsStampedName(textName, "ZarnelPromo", ".txt")) << textName;
    EXPECT_EQ(OnlyOutFileEndingWith(".html"), textName.substr(0, textName.size() - 4) + ".html");
    EXPECT_EQ(lines[3], "text=out/" + textName);
    const std::string text = OutFile(textName);
    ASSERT_TRUE(ParseLine(text.substr(3, text.size() - 4))) << text;
    EXPECT_EQ(text.substr(text.size() - lines[1].size() - 1), lines[1] + "\n")
        << "standard output shows the file's line without its source prefix";

    // Without a console the console bit of "+all" is harmless.
    const ProbeResult all =
        Run(kPrivateProbe, "+all -file -html", {"log", "W", "0", "Promo.cpp", "6", "F", "all targets"});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_NE(all.out.find("]:W:0: all targets"), std::string::npos);
}

TEST_F(LoggerProbeTest, EntriesAfterTheExitHookStartNoSecondLogger) {
    struct Case {
        const char* config;
        bool lateOnStderr;
    };
    // With file output the late entry goes to stderr; with only the console
    // (the default) it is dropped.
    const Case cases[] = {{"+file", true}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config ? c.config : "(not set)");
        TempFolder root;
        const std::string work = root.Root() + "/work";
        fs::create_directories(work + "/out");
        std::vector<std::string> environment;
        if (c.config) environment.push_back(std::string("ZK_LOG_CONFIG=") + c.config);
        const ProbeResult result = RunProbe(kEngineProbe, work, environment,
                                            {"late", "log", "I", "0", "Unit.cpp", "1", "Unit", "first entry"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> files = ListFolder(work + "/out");
        if (c.config) {
            ASSERT_EQ(files.size(), 1u);
            const std::vector<std::string> lines =
                SplitLines(ZarnelTest::ReadFileBytes(work + "/out/" + files[0]).substr(3));
            ASSERT_EQ(lines.size(), 1u) << "the run's log is neither truncated nor extended";
            EXPECT_EQ(MessageOf(lines[0]), "first entry");
        } else {
            EXPECT_TRUE(files.empty());
        }
        if (c.lateOnStderr) {
            const std::optional<LogLine> late = ParseLine(SplitLines(result.err).at(0));
            ASSERT_TRUE(late) << result.err;
            EXPECT_EQ(late->message, "late entry");
            EXPECT_EQ(late->function, PadRight("LateEntry", 45));
        } else {
            EXPECT_EQ(result.err, "");
        }
    }
}

TEST_F(LoggerProbeTest, ARunInTheSameMinuteKeepsTheEarlierLog) {
    MakeOutFolder();
    // Earlier runs' logs for this minute and the next, so the probe meets one
    // whichever minute it starts in.
    const time_t now = std::time(nullptr);
    const std::string stamps[] = {LocalStamp(now), LocalStamp(now + 60)};
    for (const std::string& stamp : stamps) {
        std::FILE* file = std::fopen((m_Work + "/out/log_" + stamp + ".txt").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("earlier run\n", file);
        std::fclose(file);
    }
    const ProbeResult result =
        Run(kEngineProbe, "+file +html", {"log", "I", "0", "Unit.cpp", "1", "Unit", "later run", "paths"});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    for (const std::string& stamp : stamps) EXPECT_EQ(OutFile("log_" + stamp + ".txt"), "earlier run\n");
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::string prefix = "text=out/";
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    const std::string textName = lines[0].substr(prefix.size());
    ASSERT_TRUE(IsStampedName(textName, "log", "_1.txt")) << textName;
    const std::string stem = textName.substr(0, textName.size() - 6);
    EXPECT_EQ(lines[1], "html=out/" + stem + "_1.html") << "both files take the counter";
    EXPECT_NE(OutFile(stem + "_1.txt").find("later run"), std::string::npos);
    EXPECT_NE(OutFile(stem + "_1.html").find("later run"), std::string::npos);
}

TEST_F(LoggerProbeTest, StreamAndDebugTargets) {
    const ProbeResult result =
        Run(kEngineProbe, "-all +stream +debug",
            {"stream", "clock", "61250", "log", "W", "2", "src/Unit.cpp", "9", "zk::Unit::Go", "streamed"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Streams get the line without its source prefix; the debug output (the
    // standard error stream here) gets the whole line.
    EXPECT_EQ(WorkFile("stream.txt"), "[  1:01.25]:W:2: streamed\n");
    EXPECT_EQ(result.err,
              PadRight("[Unit.cpp", 36) + "][   9][" + PadRight("zk::Unit::Go", 45) + "][  1:01.25]:W:2: streamed\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(LoggerProbeTest, ListenersSeeEveryEntryWhateverTheMask) {
    for (const std::string& probe : {kEngineProbe, kPrivateProbe}) {
        SCOPED_TRACE(probe);
        std::remove((m_Work + "/listener.txt").c_str());
        std::vector<std::string> arguments = {"listen"};
        const char* kinds[] = {"E", "W", "I", "D", "A"};
        const size_t kindCount = probe == kEngineProbe ? 5 : 4;  // no assert in the private copy
        for (size_t i = 0; i < kindCount; ++i)
            arguments.insert(arguments.end(), {"log", kinds[i], std::to_string(i), "C:\\a/b/Unit.cpp", "11",
                                               "void zk::Unit::Go()", std::string("entry ") + kinds[i]});
        const ProbeResult result = Run(probe, "-all", arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> entries = SplitLines(WorkFile("listener.txt"));
        const char letters[] = {'e', 'w', 'm', 't', 'a'};
        ASSERT_EQ(entries.size(), kindCount);
        for (size_t i = 0; i < kindCount; ++i)
            EXPECT_EQ(entries[i], std::string(1, letters[i]) + "|C:\\a/b/Unit.cpp|11|zk::Unit::Go|" +
                                      std::to_string(i) + "|entry " + kinds[i]);
    }
}

TEST_F(LoggerProbeTest, DefaultEngineLoggerDrawsOnTheConsoleOnly) {
    MakeOutFolder();
    const ProbeResult result = Run(kEngineProbe, nullptr,
                                   {"log", "W", "0", "Unit.cpp", "1", "Unit", "abc", "log", "E", "2", "Unit.cpp", "2",
                                    "Unit", "def", "console-dump", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(OutFiles().empty());
    const std::vector<std::string> lines = SplitLines(WorkFile("console.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(AfterConsoleTime(lines[0]), ":W:0: abc") << lines[0];
    EXPECT_EQ(AfterConsoleTime(lines[1]), ":E:2: def") << lines[1];
}

TEST_F(LoggerProbeTest, OnlyTheKindsATargetOrListenerTakesAreFormatted) {
    enum Listening { kNone, kListening, kListenedAndLeft };
    struct Case {
        const std::string* probe;
        const char* config;
        Listening listen;
        const char* takes;
    };
    // The console is the default target and draws traces only when asked;
    // every other target and any listener takes every kind, and a listener
    // that leaves gives back what the targets alone take. Before its first
    // entry the logger does not exist yet, so "log" comes first.
    const Case cases[] = {
        {&kEngineProbe, nullptr, kNone, "EWIA"},
        {&kEngineProbe, "+trace", kNone, "EWIDA"},
        {&kEngineProbe, "+file", kNone, "EWIDA"},
        {&kEngineProbe, "-all", kNone, ""},
        {&kEngineProbe, "-all", kListening, "EWIDA"},
        {&kEngineProbe, "-all", kListenedAndLeft, ""},
        {&kEngineProbe, nullptr, kListenedAndLeft, "EWIA"},
        {&kEngineProbe, "-console +trace", kNone, ""},
        {&kPrivateProbe, nullptr, kNone, ""},
        {&kPrivateProbe, nullptr, kListening, "EWIDA"},
        {&kPrivateProbe, nullptr, kListenedAndLeft, ""},
        {&kPrivateProbe, "+stdout", kNone, "EWIDA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "(not set)") +
                     (c.listen == kListening         ? " listening"
                      : c.listen == kListenedAndLeft ? " listened, left"
                                                     : "") +
                     (c.probe == &kPrivateProbe ? " private" : ""));
        std::vector<std::string> arguments = {"log", "W", "0", "Unit.cpp", "1", "Unit", "first"};
        if (c.listen != kNone) arguments.push_back("listen");
        if (c.listen == kListenedAndLeft) arguments.push_back("unlisten");
        arguments.push_back("takes");
        const ProbeResult result = Run(*c.probe, c.config, arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(std::string("takes=") + c.takes + "\n"), std::string::npos) << result.out;
    }
}

TEST_F(LoggerProbeTest, ASecondLoggerLeavesWhatTheProcessLoggerTakes) {
    // A logger made beside the process's one (as benchmarks make theirs),
    // whatever it takes, changes nothing about which entries are formatted.
    struct Case {
        const std::string* probe;
        const char* other;
        const char* takes;
    };
    const Case cases[] = {
        {&kEngineProbe, "-all", "EWIA"},
        {&kEngineProbe, "+file", "EWIA"},
        {&kEngineProbe, "+trace", "EWIA"},
        {&kPrivateProbe, "+stdout", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.other) + (c.probe == &kPrivateProbe ? " private" : ""));
        MakeOutFolder();
        const ProbeResult result =
            Run(*c.probe, nullptr, {"log", "W", "0", "Unit.cpp", "1", "Unit", "first", "other", c.other, "takes"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(std::string("takes=") + c.takes + "\n"), std::string::npos) << result.out;
    }
}

TEST_F(LoggerProbeTest, TheConsoleDrawsTracesOnlyWithTracingOn) {
    struct Case {
        const char* config;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {nullptr, {":W:0: before", ":E:0: after"}},
        {"+trace", {":W:0: before", ":D:2: traced", ":E:0: after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config ? c.config : "(not set)");
        std::remove((m_Work + "/console.txt").c_str());
        const ProbeResult result = Run(kEngineProbe, c.config,
                                       {"log",
                                        "W",
                                        "0",
                                        "Unit.cpp",
                                        "1",
                                        "Unit",
                                        "before",
                                        "log",
                                        "D",
                                        "2",
                                        "Unit.cpp",
                                        "2",
                                        "Unit",
                                        "traced",
                                        "log",
                                        "E",
                                        "0",
                                        "Unit.cpp",
                                        "3",
                                        "Unit",
                                        "after",
                                        "console-dump",
                                        std::to_string(c.drawn.size())});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> lines = SplitLines(WorkFile("console.txt"));
        ASSERT_EQ(lines.size(), c.drawn.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(AfterConsoleTime(lines[i]), c.drawn[i]) << lines[i];
    }
}

}  // namespace
