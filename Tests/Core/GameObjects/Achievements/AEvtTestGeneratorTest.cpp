// The achievement test generator: entering a play hierarchy sets its saved
// "Init", which a save keeps; in a hierarchy made for the tools (editor
// mode) entering changes nothing. Maps are written by the engine's writer
// and read by the real loader; in the game the player enters its location.

#include "Core/Source/GameObjects/TestGenerators/AchievementTestGenerator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace aevt {
namespace {

// A map with the generator "Generator" under the scene "Scene".
void AEvtWriteGeneratorMap(const std::string& folder, const std::string& name, bool init = false) {
    projecttest::FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    map.Add<zk::CAchievementTestGenerator>("Generator", scene->GetObjectSelf())->m_Init = init;
    map.Save(folder, name);
}

std::shared_ptr<zk::CHierarchy> AEvtLoad(const std::string& path, bool editorMode) {
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(editorMode, false);
    if (hierarchy->Load(path, true)) return hierarchy;
    hierarchy->Finalize();
    return nullptr;
}

TEST(AEvtTestGenerator, EnteringSetsInitOnlyWithoutTheEditorMode) {
    const struct {
        bool editorMode;
        bool initBefore;
        bool initAfter;
    } rows[] = {{false, false, true}, {true, false, false}, {false, true, true}, {true, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.editorMode ? "editor" : "play") + (row.initBefore ? ", set before" : ""));
        projecttest::ProjectWorld world;
        world.Start();
        AEvtWriteGeneratorMap(world.Game(), "generator.morlmap", row.initBefore);
        std::shared_ptr<zk::CHierarchy> map = AEvtLoad(world.Game() + "/generator.morlmap", row.editorMode);
        ASSERT_TRUE(map);
        ASSERT_EQ(map->IsEditorMode(), row.editorMode);
        auto generator = projecttest::FindAs<zk::CAchievementTestGenerator>(map, "Generator");
        ASSERT_TRUE(generator);
        EXPECT_EQ(generator->m_Init, row.initBefore);
        map->EnterLocation();
        EXPECT_EQ(generator->m_Init, row.initAfter);
        map->LeaveLocation();
        map->EnterLocation();
        EXPECT_EQ(generator->m_Init, row.initAfter) << "never cleared";
        map->Finalize();
    }
}

TEST(AEvtTestGenerator, InitIsWrittenWithTheObject) {
    projecttest::ProjectWorld world;
    world.Start();
    AEvtWriteGeneratorMap(world.Game(), "generator.morlmap");
    std::shared_ptr<zk::CHierarchy> played = AEvtLoad(world.Game() + "/generator.morlmap", false);
    ASSERT_TRUE(played);
    played->EnterLocation();
    ASSERT_TRUE(played->Save("entered.morlmap", world.Game()));
    played->Finalize();
    // Read where entering cannot set it: the flag came from the file.
    std::shared_ptr<zk::CHierarchy> read = AEvtLoad(world.Game() + "/entered.morlmap", true);
    ASSERT_TRUE(read);
    auto generator = projecttest::FindAs<zk::CAchievementTestGenerator>(read, "Generator");
    ASSERT_TRUE(generator);
    EXPECT_TRUE(generator->m_Init);
    read->Finalize();
}

TEST(AEvtTestGenerator, EnteringItsLocationInTheGameSetsInit) {
    projecttest::MapGame game([](projecttest::MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Hall", "hall.morlmap");
        layout.Location("Cellar", "cellar.morlmap");
        AEvtWriteGeneratorMap(layout.folder, "hall.morlmap");
        projecttest::FileBuilder cellar;
        cellar.Add<zk::CNonWideScene2D>("CellarScene");
        cellar.Save(layout.folder, "cellar.morlmap");
    });
    ASSERT_TRUE(game.Enter("Hall"));
    auto generator = game.In<zk::CAchievementTestGenerator>("Generator");
    ASSERT_TRUE(generator);
    EXPECT_TRUE(generator->m_Init);
    ASSERT_TRUE(game.Enter("Cellar"));
    EXPECT_TRUE(generator->m_Init) << "kept after leaving";
}

}  // namespace
}  // namespace aevt
