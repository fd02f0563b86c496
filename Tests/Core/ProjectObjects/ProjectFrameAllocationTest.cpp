// The project's update allocates nothing once warm: the helpers it hands the
// frame to keep their state between frames. (The drawing is the renderer's
// and is counted with it.) Only the updating thread is counted: the engine's
// loader and audio threads go on meanwhile. A process of its own, because the
// allocation count replaces operator new.

#include "Tests/Support/AllocationCount.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

void LayOutLevel1(MapGameLayout& layout) {
    auto level1 = layout.file.Node<zk::CProject_Location>("Level1", "level1.morlmap", layout.content);
    layout.content->m_StartupHierarchy = level1;
    FileBuilder map;
    map.Add<zk::CNonWideScene2D>("Level1Scene");
    map.Save(layout.folder, "level1.morlmap");
}

TEST(ProjectFrameAllocations, NoneInTheUpdateOnceTheMapIsWarm) {
    MapGame game(LayOutLevel1);
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    ASSERT_EQ(game.CurrentNodeName(), "Level1");
    game.Frames(30);
    EXPECT_EQ(ZarnelTest::ThreadAllocationsDuring([&] {
                  for (int frame = 0; frame < 10; ++frame) game.project->UpdateProject(0.05);
              }),
              0);
}

}  // namespace
}  // namespace projecttest
