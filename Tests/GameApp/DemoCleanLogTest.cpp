// A player's first start of the demo (a copy as the build lays it out, no
// profile yet, the main menu for three seconds, then an orderly end), and a
// start in the courtyard: the log names no missing data. The demo brings
// what a game has (its cursor preset and picture, the engine's curve pack,
// the atlas descriptors), so the start logs no error or warning but the
// engine's own lines of every run, listed below with why they are there.
#include "Tests/GameApp/DemoCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using HostTest::DemoCopy;
using HostTest::GameRun;
using HostTest::LogLine;
using HostTest::ParseLog;

// Lines of missing data the first run logged before the demo had it.
const char* const kMissingData[] = {
    "Failed to load cursor image: Default",
    "Failed to ser cursor: Default",
    "Curves package not found: engine.curves",
    "File XXatlas.zarnelatlas not found! Trying to load atlas.xml",
};

// Warnings and errors the engine writes on every run, each a line of its
// own Parts, not missing data.
struct SKnownLine {
    char kind;
    const char* start;
    const char* why;
};
const SKnownLine kKnownLines[] = {
    {'W', "Zarnel core was created", "the root's start-up, at warning level"},
    {'W', "Destroying Zarnel core", "the root's shut-down, at warning level"},
    {'W', "Renderer: Recreating of default window", "the device's window follows each window change"},
    {'W', "Failed to set cursor, cursor object is empty",
     "the offscreen driver has no system cursors, and the map's cursor object is not made yet"},
    {'W', "Scene still have ", "the cursor object's image outlives the renderer's scene at shut-down"},
    {'E', "File \"DEJAVUSANS", "the demo's fonts are TrueType files; baked font data is looked for first"},
    {'E', "Renderer: Failed to load data for baked font DEJAVUSANS", "the same, from the renderer"},
    {'E', "Load time = ", "a game content's load reports its time at error level"},
};

bool IsKnownDemoLine(const LogLine& line) {
    // The class registry counts its types at warning level.
    if (line.kind == 'W' && line.message.find(" types registered in RTTI system") != std::string::npos) return true;
    for (const SKnownLine& known : kKnownLines)
        if (line.kind == known.kind && line.message.rfind(known.start, 0) == 0) return true;
    return false;
}

void StartTheDemoInTheCourtyard(const DemoCopy& copy) {
    const std::string path = copy.GamePath("Game/demo.morlproject");
    std::ifstream in(path, std::ios::binary);
    std::string project((std::istreambuf_iterator<char>(in)), {});
    const std::string from = "<PROPERTY NAME=\"StartUp Hierarchy\">1684368642:4660:22136:0:0:0:0:0:0:0:2<";
    const size_t at = project.find(from);
    ASSERT_NE(at, std::string::npos);
    project.replace(at, from.size(), "<PROPERTY NAME=\"StartUp Hierarchy\">1684368642:4660:22136:0:0:0:0:0:0:0:4<");
    std::ofstream(path, std::ios::binary) << project;
}

TEST(DemoCleanLog, AFirstStartLogsNoMissingDataAndNoUnknownWarningOrError) {
    for (const bool courtyard : {false, true}) {
        SCOPED_TRACE(courtyard ? "started in the courtyard" : "started in the main menu");
        DemoCopy copy(ZARNEL_GAME_EXECUTABLE, ZARNEL_GAME_TEST_ROOT);
        if (!copy.Made()) GTEST_SKIP() << "no demo data beside " << ZARNEL_GAME_EXECUTABLE;
        if (courtyard) StartTheDemoInTheCourtyard(copy);
        ASSERT_FALSE(fs::exists(copy.DataFolder() + "/profiles")) << "a first start";
        const GameRun run = copy.Run({{"ZARNEL_HOST_FRAMES", "180"}});
        ASSERT_EQ(run.exitCode, 0) << run.log << run.errors;
        const std::vector<LogLine> lines = ParseLog(run.log);
        ASSERT_FALSE(lines.empty());
        for (const char* missing : kMissingData) EXPECT_EQ(run.log.find(missing), std::string::npos) << missing;
        // The host runs what the project's end posted before the process ends.
        EXPECT_EQ(run.log.find("Dispatcher: There are non-dispatched events left!"), std::string::npos);
        for (const LogLine& line : lines)
            if (line.kind == 'E' || line.kind == 'W')
                EXPECT_TRUE(IsKnownDemoLine(line)) << line.kind << ": " << line.message;
        EXPECT_NE(run.log.find("Curves loading from package: engine.curves ended"), std::string::npos);
    }
}

}  // namespace
