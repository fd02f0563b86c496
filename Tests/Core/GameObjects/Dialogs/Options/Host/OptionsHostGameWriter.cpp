// Writes the options game into the folder ZARNEL_OPTIONS_HOST_GAME names:
// run after each build of the host test program, it lays the game out
// beside that program as beside the game's executable. The engine's writer
// needs an engine root, which the application under test must make itself,
// so the files come from this program instead of the test.

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace optionshostwriter {
namespace {

TEST(OptionsHostGame, WritesTheGameIntoTheFolder) {
    const char* folder = std::getenv("ZARNEL_OPTIONS_HOST_GAME");
    ASSERT_TRUE(folder && *folder);
    std::filesystem::create_directories(folder);
    // The base size of the screen itself (1024 x 768): window points are
    // game points, and a window of that size does not fit inside it.
    optionstest::SOptionsSetup setup;
    setup.nativeResolution = 0;
    projecttest::MapGame::WriteFiles(
        folder, [&](projecttest::MapGameLayout& layout) { optionstest::LayOutOptions(layout, setup); });
    EXPECT_TRUE(std::filesystem::exists(std::string(folder) + "/project.morlproject"));
    EXPECT_TRUE(std::filesystem::exists(std::string(folder) + "/dialogs.morlmap"));
}

}  // namespace
}  // namespace optionshostwriter
