// A screenshot script plays the demo game headless: the generator object sits
// in the main menu's scene, the frames drive the script, the shots are read
// back as pictures, and the game is asked to close at the end.

#include "Core/Source/CmdExec.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/ScreenshotGenerator/ScreenshotGenerator.h"
#include "Core/Source/ScreenshotGenerator/ScreenshotWriter.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace consoletest {
namespace {

using Lines = std::vector<std::string>;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

bool Decode(const std::string& path, Picture& picture) {
    const std::vector<uint8_t> bytes = ZarnelTest::ReadFileByteVector(path);
    zk::Util::ImageInfo info;
    zk::Util::ImageVectorOutputBuffer<uint8_t> pixels;
    if (bytes.empty() || !zk::Util::DecodeImage(bytes.data(), bytes.size(), pixels, info, 3)) return false;
    picture.width = info.width;
    picture.height = info.height;
    picture.rgb = pixels.Elements();
    return picture.rgb.size() >= size_t(info.width) * size_t(info.height) * 3;
}

// Share of grid points where the shot shows the main menu's picture (the
// 1024 x 768 design over the window of the demo's 1024 x 768 screen),
// outside the place of a first start's name dialog.
double MatchWithMainMenu(const Picture& shot, const Picture& menu) {
    int compared = 0;
    int matched = 0;
    for (int sy = 10; sy < shot.height; sy += 25) {
        for (int sx = 10; sx < shot.width; sx += 25) {
            const int px = std::min(menu.width - 1, int((sx + 0.5f) * float(menu.width) / float(shot.width)));
            const int py = std::min(menu.height - 1, int((sy + 0.5f) * float(menu.height) / float(shot.height)));
            if (px >= 300 && px < 724 && py >= 222 && py < 546) continue;
            const uint8_t* a = shot.At(sx, sy);
            const uint8_t* b = menu.At(px, py);
            int distance = 0;
            for (int k = 0; k < 3; ++k) distance = std::max(distance, std::abs(int(a[k]) - int(b[k])));
            ++compared;
            matched += distance <= 24 ? 1 : 0;
        }
    }
    return compared ? double(matched) / compared : 0.0;
}

bool QuitRequested() {
    SDL_PumpEvents();
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1;
}

TEST(ScreenshotScriptText, TokensAndKeys) {
    const struct {
        const char* text;
        Lines tokens;
    } scripts[] = {
        {"  snap\r\nwait 2.5\n\nsnap  \t", {"snap", "wait", "2.5", "snap"}},
        {"goto court\tpress f13", {"goto", "court\tpress", "f13"}},
        {" \r\n\t ", {}},
        {"", {}},
    };
    for (const auto& script : scripts) EXPECT_EQ(zk::SplitScreenshotScript(script.text), script.tokens) << script.text;

    const struct {
        const char* name;
        int code;
    } keys[] = {{"F13", 94}, {"f13", 94}, {"F24", 105}, {"f0x10", 97}, {"F12", -1},
                {"F25", -1}, {"F", -1},   {"G13", -1},  {"F13x", -1},  {"", -1}};
    for (const auto& key : keys) EXPECT_EQ(zk::ScreenshotKeyCode(key.name), key.code) << key.name;
}

class ScreenshotScript : public ::testing::Test {
protected:
    void SetUp() override {
        zk::CScreenshotGenerator::Reset();
        zk::exec::SetCurrentObject(nullptr);
        PlaceGeneratorInMainMenu();
        ASSERT_TRUE(game.Start());
        game.RunFrames(5);
        while (QuitRequested()) {
        }
    }
    void TearDown() override {
        zk::CScreenshotGenerator::Reset();
        game.Stop();
    }
    // The main menu's map file gets a generator object in its scene, the
    // way a level designer places one.
    void PlaceGeneratorInMainMenu() {
        const std::string path = game.GameFolder() + "/mainmenu.morlmap";
        std::string text;
        {
            std::ifstream in(path);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string anchor = "      <OBJECT CLASSNAME=\"CPanel\"";
        const size_t at = text.find(anchor);
        ASSERT_NE(at, std::string::npos);
        text.insert(at,
                    "      <OBJECT CLASSNAME=\"CScreenshotGenerator\" "
                    "GUID=\"1684368642:4660:22136:0:0:0:0:0:0:0:99\" NAME=\"Shots\">\n      </OBJECT>\n");
        std::ofstream(path) << text;
    }
    void WriteScript(const std::string& name, const std::string& text) {
        std::ofstream(game.GameFolder() + "/" + name) << text;
        game.fileSystem->Rescan(nullptr);
    }

    DemoConsoleGame game;
};

TEST_F(ScreenshotScript, SnapWaitSnapWritesTwoPicturesAndClosesTheGame) {
    WriteScript("shots.script", "snap\nwait 0.5\nbogus\npress f13\nsnap\n");
    zk::TestSupport::LogCapture log;
    RunLine("genscrns \"shots.script\"", game.project);
    EXPECT_TRUE(zk::CScreenshotGenerator::IsRunning());
    EXPECT_EQ(zk::CScreenshotGenerator::GetPendingTokenCount(), 6u);

    // One frame writes the first shot; the object's first second passes
    // before the second command; the wait, the stray word, the key and the
    // second shot follow, and the game is asked to close.
    bool quit = false;
    int frames = 0;
    for (; frames < 400 && !quit; ++frames) {
        game.RunFrames(1);
        quit = QuitRequested();
    }
    ASSERT_TRUE(quit) << "the script never ended";
    EXPECT_GT(frames, 90) << "the wait and the load pause take 1.5 s of 1/60 s frames";
    EXPECT_EQ(zk::CScreenshotGenerator::GetPendingTokenCount(), 0u);

    EXPECT_EQ(log.Messages('w'),
              (Lines{"Taking screenshot!", "Waiting 0.5 second/s", "Screenshot script: 'bogus' is no command, skipped",
                     "Virtually pressing key: f13", "Taking screenshot!"}));
    const Lines messages = log.Messages('m');
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Starting screenshot generation..."), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Found file shots.script. Parsing..."), messages.end());

    Picture menu;
    ASSERT_TRUE(Decode(game.GameFolder() + "/mainmenu.png", menu));
    const std::string folder = zk::CScreenshotGenerator::GetScreenshotFolder();
    EXPECT_EQ(folder, game.GameFolder() + "/screenshots");
    for (const char* name : {"screenshot_000.png", "screenshot_001.png"}) {
        Picture shot;
        ASSERT_TRUE(Decode(folder + "/" + name, shot)) << name;
        EXPECT_EQ(shot.width, DemoConsoleGame::kScreenWidth);
        EXPECT_EQ(shot.height, DemoConsoleGame::kScreenHeight);
        EXPECT_GT(MatchWithMainMenu(shot, menu), 0.9) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/screenshot_002.png"));
}

// A link the test plants at a screenshot's name, or for the screenshot
// folder itself, refuses the picture with a log line; its target stays.
TEST_F(ScreenshotScript, LinksAtAShotOrItsFolderRefuseThePicture) {
    const std::string folder = zk::CScreenshotGenerator::GetScreenshotFolder();
    const std::string outside = game.Root() + "/outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(outside + "/victim.png", "victim"));
    // The first read-back makes the renderer's surface (and says so).
    ASSERT_EQ(zk::WriteScreenshot(folder, 6), folder + "/screenshot_006.png");
    std::filesystem::create_symlink(outside + "/victim.png", folder + "/screenshot_007.png");
    {
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(zk::WriteScreenshot(folder, 7), "");
        EXPECT_EQ(log.Messages('e'), (Lines{"Refused to write screenshot " + folder + "/screenshot_007.png: " + folder +
                                                "/screenshot_007.png is a symbolic link",
                                            "Screenshot: could not write " + folder + "/screenshot_007.png"}));
    }
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory_symlink(outside, folder);
    {
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(zk::WriteScreenshot(folder, 8), "");
        EXPECT_EQ(log.Messages('e'), (Lines{"Refused to write screenshot " + folder + "/screenshot_008.png: " + folder +
                                                " is a symbolic link",
                                            "Screenshot: could not write " + folder + "/screenshot_008.png"}));
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(outside + "/victim.png"), "victim");
    EXPECT_FALSE(std::filesystem::exists(outside + "/screenshot_008.png"));
    std::filesystem::remove(folder);
    EXPECT_EQ(zk::WriteScreenshot(folder, 9), folder + "/screenshot_009.png");
}

TEST_F(ScreenshotScript, MissingScriptAndCutOffScript) {
    {
        zk::TestSupport::LogCapture log;
        RunLine("genscrns \"nope.script\"", game.project);
        EXPECT_EQ(log.Messages('e'), (Lines{"Can't open nope.script for reading!"}));
        EXPECT_FALSE(zk::CScreenshotGenerator::IsRunning());
    }
    // A command without its argument ends the script; a level name with a
    // quote is refused.
    WriteScript("cut.script", "goto \"x\nwait");
    zk::TestSupport::LogCapture log;
    RunLine("genscrns \"cut.script\"", game.project);
    bool quit = false;
    for (int frames = 0; frames < 200 && !quit; ++frames) {
        game.RunFrames(1);
        quit = QuitRequested();
    }
    EXPECT_TRUE(quit);
    const Lines errors = log.Messages('e');
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Screenshot script: a level name with a quote is refused");
    EXPECT_EQ(errors[1], "Screenshot script ends before the argument of 'wait'; the script ends here.");
    EXPECT_EQ(game.project->GetCurrentNode()->GetName(), "MainMenu");
}

}  // namespace
}  // namespace consoletest
