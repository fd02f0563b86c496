// The game's executable on a copy of the demo whose data is missing or
// damaged, run as a player runs it (offscreen, no display for a box): the
// log names the file and the cause, the same lines reach standard error
// ending with the box's text, the game exits with -1 and no window stays.
// The game folder is left as it was and a player's profile is untouched.
#include "Tests/GameApp/DemoCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using HostTest::DemoCopy;
using HostTest::FolderContents;
using HostTest::GameRun;

constexpr const char* kBoxText = "Data corrupted. Please reinstall the application.";
const std::string kGame = fs::path(ZARNEL_GAME_EXECUTABLE).filename().string();

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

void CutInHalf(const std::string& path) {
    const std::string bytes = Read(path);
    Write(path, bytes.substr(0, bytes.size() / 2));
}

void FillWithNoise(const std::string& path) {
    std::mt19937 random(87);
    std::string bytes(2048, '\0');
    for (char& byte : bytes) byte = char(random());
    Write(path, bytes);
}

// The demo's project starting at the courtyard instead of the main menu:
// the location is then loaded at start-up, its game content started.
void StartAtTheCourtyard(const DemoCopy& copy) {
    const std::string path = copy.GamePath("Game/demo.morlproject");
    std::string project = Read(path);
    const std::string from = "<PROPERTY NAME=\"StartUp Hierarchy\">1684368642:4660:22136:0:0:0:0:0:0:0:2<";
    const size_t at = project.find(from);
    if (at == std::string::npos) return;
    project.replace(at, from.size(), "<PROPERTY NAME=\"StartUp Hierarchy\">1684368642:4660:22136:0:0:0:0:0:0:0:4<");
    Write(path, project);
}

struct FailureCase {
    const char* name;
    std::function<void(const DemoCopy&)> damage;
    // What standard error says; "@" stands for the copy's game folder.
    std::vector<std::string> said;
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

const FailureCase kCases[] = {
    {"NoGameFolder",
     [](const DemoCopy& copy) { fs::remove_all(copy.GamePath("Game")); },
     {"Failed to load project \"demo.morlproject\".", "Game folder \"@Game\" is missing."}},
    {"NoProject",
     [](const DemoCopy& copy) { fs::remove(copy.GamePath("Game/demo.morlproject")); },
     {"Failed to load project \"demo.morlproject\".", "Project file \"@Game/demo.morlproject\" is missing."}},
    {"NoOptionFile",
     [](const DemoCopy& copy) { fs::remove(copy.GamePath(kGame + ".morl")); },
     {"Option file \"@" + kGame + ".morl\" is missing."}},
    {"OptionFileOfNoise",
     [](const DemoCopy& copy) { FillWithNoise(copy.GamePath(kGame + ".morl")); },
     {"Option file \"@" + kGame + ".morl\" is damaged: it names no start-up project."}},
    // A file cut short is no XML at all: nothing of it is read.
    {"OptionFileCutShort",
     [](const DemoCopy& copy) { CutInHalf(copy.GamePath(kGame + ".morl")); },
     {"Option file \"@" + kGame + ".morl\" is damaged: it names no start-up project."}},
    {"MainMenuCutShort",
     [](const DemoCopy& copy) { CutInHalf(copy.GamePath("Game/mainmenu.morlmap")); },
     {"Hierarchy file @Game/mainmenu.morlmap ends inside an element: the file is incomplete",
      "Start-up map \"@Game/mainmenu.morlmap\" of \"demo.morlproject\" did not load."}},
    {"MainMenuOfNoise",
     [](const DemoCopy& copy) { FillWithNoise(copy.GamePath("Game/mainmenu.morlmap")); },
     {"Failed to crate XML from hierarchy file: @Game/mainmenu.morlmap,",
      "Start-up map \"@Game/mainmenu.morlmap\" of \"demo.morlproject\" did not load."}},
    {"NoLocationMap",
     [](const DemoCopy& copy) {
         StartAtTheCourtyard(copy);
         fs::remove(copy.GamePath("Game/courtyard.morlmap"));
     },
     {"Failed to load hierarchy: courtyard.morlmap,",
      "Start-up map \"@Game/courtyard.morlmap\" of \"demo.morlproject\" did not load."}},
};

std::string Replaced(std::string text, const std::string& folder) {
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

class DemoDataFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    // The profile of a player who has played, made once by a good run of
    // the demo that starts in the courtyard (a game content's location).
    static void SetUpTestSuite() {
        s_Played = std::make_unique<DemoCopy>(ZARNEL_GAME_EXECUTABLE, ZARNEL_GAME_TEST_ROOT);
        if (!s_Played->Made()) return;
        StartAtTheCourtyard(*s_Played);
        s_PlayedRun = s_Played->Run({{"ZARNEL_HOST_FRAMES", "10"}});
    }
    static void TearDownTestSuite() { s_Played.reset(); }

    static std::unique_ptr<DemoCopy> s_Played;
    static GameRun s_PlayedRun;
};

std::unique_ptr<DemoCopy> DemoDataFailure::s_Played;
GameRun DemoDataFailure::s_PlayedRun;

TEST_P(DemoDataFailure, TellsTheCauseAndTheBoxThenExitsWithoutTouchingAnything) {
    if (!s_Played->Made()) GTEST_SKIP() << "no demo data beside " << ZARNEL_GAME_EXECUTABLE;
    ASSERT_EQ(s_PlayedRun.exitCode, 0) << s_PlayedRun.log << "\n" << s_PlayedRun.errors;
    const FailureCase& failure = GetParam();
    DemoCopy copy(ZARNEL_GAME_EXECUTABLE, ZARNEL_GAME_TEST_ROOT);
    ASSERT_TRUE(copy.Made());
    fs::copy(s_Played->DataFolder(), copy.DataFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const auto profileBefore = FolderContents(copy.DataFolder());
    ASSERT_FALSE(profileBefore.empty()) << "the good run made no profile";
    failure.damage(copy);
    const auto gameBefore = FolderContents(copy.GamePath(""));

    const GameRun run = copy.Run({{"ZARNEL_HOST_FRAMES", "600"}});
    EXPECT_EQ(run.exitCode, 255) << run.log;
    const std::string folder = copy.GamePath("");
    size_t from = 0;
    for (const std::string& text : failure.said) {
        const std::string line = kGame + ": " + Replaced(text, folder);
        const size_t at = run.errors.find(line, from);
        EXPECT_NE(at, std::string::npos) << "standard error lacks, in order: " << line << "\n" << run.errors;
        if (at != std::string::npos) from = at + line.size();
        // The log has the cause as well, as an error line.
        EXPECT_NE(run.log.find(":E:"), std::string::npos);
        EXPECT_NE(run.log.find(Replaced(text, folder)), std::string::npos) << run.log;
    }
    // The box's text is the last line; without a display the log has it.
    const std::string last = kGame + ": " + kBoxText + "\n";
    EXPECT_TRUE(run.errors.size() >= last.size() &&
                run.errors.compare(run.errors.size() - last.size(), last.size(), last) == 0)
        << run.errors;
    EXPECT_NE(run.log.find(std::string("[Error] ") + kBoxText), std::string::npos) << run.log;
    // Not a frame of the game was run.
    EXPECT_EQ(run.log.find("Frame limit 600 reached."), std::string::npos);
    EXPECT_EQ(FolderContents(copy.GamePath("")), gameBefore) << "the game folder was written to";
    EXPECT_EQ(FolderContents(copy.DataFolder()), profileBefore) << "the profile changed";
}

INSTANTIATE_TEST_SUITE_P(DemoCopies, DemoDataFailure, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
