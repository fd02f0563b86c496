// Curve packs found through the file system of a mounted game folder: the
// engine's own pack, the packs the option names, and saving packs back.

#include "Core/Source/Curves/CurveManager.h"
#include "Tests/Core/Localization/GameDataFixture.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

namespace {

using fstest::GameFolder;

void WritePack(const std::string& path, const std::vector<std::string>& names) {
    auto writer = zk::StreamWriter::CreateForFile(path, zk::FileModeWrite, zk::FileLocationExecutable, 0);
    ASSERT_TRUE(writer);
    writer->Write(static_cast<int32_t>(names.size()));
    float y = 1.0f;
    for (const std::string& name : names) {
        auto curve = zk::CCurveManager::CreateCurveOfType("", name, 1);
        curve->AddKnot({0, 0});
        curve->AddKnot({1, y++});
        curve->BuildLookupTable(4);
        ASSERT_TRUE(curve->WriteToStream(writer));
    }
}

TEST(CurveGame, EnginePackThenTheOptionsPacksInOrder) {
    GameFolder folder;
    folder.Write("game.json", "{}");
    folder.MakeFolder("Game");
    WritePack(folder.Path("Game/Engine.curves"), {"Fade", "Pulse"});
    WritePack(folder.Path("Game/one.curves"), {"One"});
    WritePack(folder.Path("Game/two.curves"), {"Two", "Fade"});
    gdtest::MountedGame game(folder, "en", {{"CurvePacks", "extra|one.curves|two.curves|three.curves"}});
    ASSERT_TRUE(game.initialized);

    zk::TestSupport::LogCapture log;
    zk::CCurveManager manager;
    manager.Load();
    std::vector<std::string> packs;
    for (const auto& pack : manager.GetPacks())
        packs.push_back(pack.name);
    EXPECT_EQ(packs, (std::vector<std::string>{"engine.curves", "one.curves", "two.curves"}));
    ASSERT_EQ(manager.GetCurveCount(), 5);
    // The first of two curves of the same name wins look-ups.
    EXPECT_EQ(manager.GetCurve("FADE"), manager.GetCurve(0));
    EXPECT_EQ(manager.GetCurve(4)->GetName(), "Fade");
    EXPECT_EQ(manager.GetCurve("two")->GetPackName(), "two.curves");

    std::vector<std::string> messages;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        messages.push_back(std::string(1, line.kind) + " " + line.message);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "m Curves loading started",
                            "m Curves loading from package: engine.curves started",
                            "m Curves loading from package: engine.curves ended",
                            "m Curves loading from package: one.curves started",
                            "m Curves loading from package: one.curves ended",
                            "m Curves loading from package: two.curves started",
                            "m Curves loading from package: two.curves ended",
                            "m Curves loading from package: three.curves started",
                            "w Curves package not found: three.curves",
                            "m Curves loading ended",
                        }));
}

TEST(CurveGame, PacksAreSavedOnlyIntoTheDataSearchFolder) {
    // Packs are written to "../Data/", the data folder beside the editing
    // tools; a game whose search folders do not include it refuses, and
    // every pack is still attempted.
    GameFolder folder;
    folder.Write("game.json", "{}");
    folder.Write("Game/keep.txt", "x");
    gdtest::MountedGame game(folder, "en");
    ASSERT_TRUE(game.initialized);
    zk::CCurveManager manager;
    manager.CreateCurve("saved.curves", "Saved", 1);
    manager.CreateCurve("other.curves", "Other", 1);
    zk::TestSupport::LogCapture log;
    EXPECT_EQ(manager.SaveAll(), 2);
    EXPECT_TRUE(log.Has('e', "Failed to save cyrve package: saved.curves"));
    EXPECT_TRUE(log.Has('e', "Failed to save cyrve package: other.curves"));
    EXPECT_FALSE(game.fileSystem->HasFile("saved.curves"));

    zk::SetDataServices(nullptr, nullptr);
    log.Clear();
    EXPECT_FALSE(manager.ForceSave("new.curves"));
    EXPECT_TRUE(log.Has('e', "Failed to save cyrve package: new.curves"));
    // The pack is made even when the save fails.
    EXPECT_EQ(manager.GetPacks().size(), 3u);
}

}  // namespace
