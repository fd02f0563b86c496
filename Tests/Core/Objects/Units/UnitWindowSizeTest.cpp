// The window size of the render-texture users follows the current
// project's screen size, and is 1024 x 768 while no project is loaded.

#include "Core/Source/Objects/WindowSize.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace unitstest {
namespace {

TEST(UnitWindowSize, FollowsTheProjectsScreenSize) {
    EXPECT_EQ(zk::GetWindowSize(), (zk::vec2{1024.0f, 768.0f})) << "no project";
    projecttest::ProjectWorld world(std::map<std::string, std::string>{{"USE_SAVE", "0"}});
    projecttest::ProjectBuilder file;
    file.SaveProject(world.Game());
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_EQ(zk::GetWindowSize(), (zk::vec2{1280.0f, 768.0f})) << "the project's native resolution";
    const zk::vec2i views[] = {{960, 768}, {1366, 768}, {1229, 768}};
    for (const zk::vec2i& view : views) {
        project->NotifyWindowChanged(view);
        EXPECT_EQ(zk::GetWindowSize(), (zk::vec2{float(view.x), float(view.y)}));
    }
    project->Close(true);
    project.reset();
    EXPECT_EQ(zk::GetWindowSize(), (zk::vec2{1024.0f, 768.0f})) << "the project gone";
}

}  // namespace
}  // namespace unitstest
