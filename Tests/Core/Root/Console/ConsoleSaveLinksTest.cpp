// "savehierarchy NAME" on the demo game, with symbolic links the test plants
// in the game folder: a link at the dump's name, at its temporary name or at
// a folder of the name refuses the save with a log line, nothing outside the
// game folder is written, and the game goes on.

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace consoletest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class ConsoleSaveLinks : public ::testing::Test {
protected:
    void SetUp() override {
        zk::exec::SetCurrentObject(nullptr);
        ASSERT_TRUE(game.Start());
        fs::create_directories(Outside());
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(Outside() + "/victim.txt", "victim"));
    }
    void TearDown() override {
        zk::exec::SetCurrentObject(nullptr);
        game.Stop();
    }
    std::string Outside() const { return game.Root() + "/outside"; }
    Lines OutsideEntries() const {
        Lines names;
        for (const auto& entry : fs::recursive_directory_iterator(Outside())) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    DemoConsoleGame game;
};

TEST_F(ConsoleSaveLinks, LinksInTheGameFolderRefuseTheDump) {
    const std::string folder = game.GameFolder();
    struct Case {
        const char* label;
        const char* name;
        const char* link;        // below the game folder
        std::string linkTarget;  // what it points at
    };
    const Case cases[] = {
        {"link at the name", "linked.morlmap", "linked.morlmap", Outside() + "/victim.txt"},
        {"link at the temporary name", "planted.morlmap", "planted.morlmap.saving", Outside() + "/victim.txt"},
        {"linked folder", "maps/dump.morlmap", "maps", Outside()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Lines before = OutsideEntries();
        fs::create_symlink(c.linkTarget, folder + "/" + c.link);
        const Lines errors = RunLine(std::string("savehierarchy \"") + c.name + "\"", game.project, 'e');
        EXPECT_EQ(errors, (Lines{"Refused to write hierarchy file " + folder + "/" + c.name + ": " + folder + "/" +
                                     c.link + " is a symbolic link",
                                 std::string("Failed to save hierarchy: ") + c.name + ", in path: " + folder}));
        EXPECT_EQ(ZarnelTest::ReadFileBytes(Outside() + "/victim.txt"), "victim");
        EXPECT_EQ(OutsideEntries(), before);
        EXPECT_TRUE(fs::is_symlink(folder + "/" + c.link));
    }
    // The game goes on, and a dump without links is written.
    game.RunFrames(2);
    const Lines saved = RunLine("savehierarchy \"dump.morlmap\"", game.project);
    EXPECT_NE(std::find(saved.begin(), saved.end(), "Hierarchy dump saved to " + folder + "/dump.morlmap"),
              saved.end());
    EXPECT_TRUE(fs::is_regular_file(folder + "/dump.morlmap"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/dump.morlmap.saving")));
}

}  // namespace
}  // namespace consoletest
