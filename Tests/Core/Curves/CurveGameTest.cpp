// Curve packs found through the file system of a mounted game folder: the
// engine's own pack, the packs the option names, and saving packs back.

#include "Core/Source/Curves/CurveManager.h"
#include "Tests/Core/Localization/GameDataFixture.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    for (const auto& pack : manager.GetPacks()) packs.push_back(pack.name);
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

// An edited pack is written back where it was found, a new pack into the
// game's folder, and both load again through the file system.
TEST(CurveGame, PacksAreSavedIntoTheGameFolderAndLoadAgain) {
    GameFolder folder;
    folder.Write("game.json", "{}");
    folder.MakeFolder("Game");
    WritePack(folder.Path("Game/Engine.curves"), {"Fade"});
    {
        gdtest::MountedGame game(folder, "en");
        ASSERT_TRUE(game.initialized);
        zk::CCurveManager manager;
        manager.Load();
        std::shared_ptr<zk::ICurve> fade = manager.GetCurve("Fade");
        ASSERT_TRUE(fade);
        fade->AddKnot({2, 5});
        fade->BuildLookupTable(8);
        std::shared_ptr<zk::ICurve> fresh = manager.CreateCurve("new.curves", "Fresh", 1);
        ASSERT_TRUE(fresh);
        fresh->AddKnot({0, 3});
        fresh->AddKnot({4, -1});
        fresh->BuildLookupTable(5);
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(manager.SaveAll(), 2);
        for (const std::string& message : log.Messages('e')) ADD_FAILURE() << message;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path("Game/new.curves")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Game/engine.curves")))
        << "the edited pack replaces the file it came from";

    gdtest::MountedGame game(folder, "en", {{"CurvePacks", "new.curves"}});
    ASSERT_TRUE(game.initialized);
    zk::CCurveManager manager;
    manager.Load();
    ASSERT_EQ(manager.GetCurveCount(), 2);
    std::shared_ptr<zk::ICurve> fade = manager.GetCurve("Fade");
    ASSERT_TRUE(fade);
    ASSERT_EQ(fade->GetKnotCount(), 3);
    EXPECT_FLOAT_EQ(fade->GetKnot(2).x, 2.0f);
    EXPECT_FLOAT_EQ(fade->GetKnot(2).y, 5.0f);
    std::shared_ptr<zk::ICurve> fresh = manager.GetCurve("Fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetPackName(), "new.curves");
    ASSERT_EQ(fresh->GetKnotCount(), 2);
    EXPECT_NEAR(fresh->Sample(0.0f), 3.0f, 1e-4f);
    EXPECT_NEAR(fresh->Sample(4.0f), -1.0f, 1e-4f);
}

TEST(CurveGame, SavingWithoutAGameFolderFailsAndStillMakesThePack) {
    zk::TestSupport::LogCapture log;
    zk::SetDataServices(nullptr, nullptr);
    zk::CCurveManager manager;
    EXPECT_FALSE(manager.ForceSave("new.curves"));
    EXPECT_TRUE(log.Has('e', "Failed to save cyrve package: new.curves"));
    EXPECT_EQ(manager.GetPacks().size(), 1u);
}

}  // namespace
