// The profiles' folder the engine root gives the profile manager at
// start-up: each edition of a game keeps its own profiles.

#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Tests/Core/Root/Startup/GameFolderFixture.h"

#include <gtest/gtest.h>

namespace startuptest {
namespace {

std::string ProfilesFolderAfterStartUp(bool withProject) {
    GameFolder game({}, true, withProject);
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    EXPECT_TRUE(root);
    std::string folder;
    if (root && root->GetProfileManager()) folder = root->GetProfileManager()->GetProfilesFolder();
    zk::DestroyMorl();
    return folder;
}

TEST(EngineStartUpProfiles, TheProjectsEditionNamesTheProfilesFolder) {
    // The fixture's project is no survey: its edition is "CE".
    EXPECT_EQ(ProfilesFolderAfterStartUp(true), "program_data:CE/profile/");
}

TEST(EngineStartUpProfiles, WithoutAProjectTheProfilesLieInTheDataFolder) {
    EXPECT_EQ(ProfilesFolderAfterStartUp(false), "program_data:profile/");
}

}  // namespace
}  // namespace startuptest
