// Gamepad play joins the game through the project's gamepad object: read
// with the project file, it is the project's first child of its class and
// the one gamepad object of the game; a project without one has none.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/InputObjects/ProjectGamepadInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace projecttest {
namespace {

TEST(GamepadParticipant, TheProjectsGamepadObjectComesWithTheProjectFile) {
    for (bool withGamepad : {true, false}) {
        SCOPED_TRACE(withGamepad ? "with a gamepad object" : "without one");
        ProjectWorld world;
        {
            ProjectBuilder file;
            file.Add<zk::CHierarchyObject>("Settings");
            if (withGamepad) file.Add<zk::CProject_GamepadInput>("Gamepad");
            file.SaveProject(world.Game());
        }
        world.Start();
        std::shared_ptr<zk::CProject> project = world.LoadProject();
        ASSERT_TRUE(project);
        std::shared_ptr<zk::CProject_GamepadInput> found = zk::FindGamepadInput(*project);
        EXPECT_EQ(found != nullptr, withGamepad);
        if (found) {
            EXPECT_EQ(found->GetName(), "Gamepad");
            EXPECT_EQ(zk::CProject_GamepadInput::GetInstance(), found) << "the game's one gamepad object";
        }
        project->Close(false);
    }
}

}  // namespace
}  // namespace projecttest
