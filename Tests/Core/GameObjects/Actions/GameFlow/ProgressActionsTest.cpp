// Progress and unlocked content against a real profile file: the push is
// counted and logged by the profile and survives the profile file's save
// and load; the unlock enables a content in the profile and its file.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"

#include "Core/Source/GameObjects/Actions/GameFlow/PushGameProgressAction.h"
#include "Core/Source/GameObjects/Actions/GameFlow/UnlockGameContentAction.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gfatest {
namespace {

using projecttest::LogCapture;

// The player's profile as its file holds it once the manager has saved the
// profiles: read by a profile of its own from each file of the folder.
std::shared_ptr<zk::CProfile> SavedProfile(FlowGame& game, const std::string& name) {
    EXPECT_TRUE(zk::CProfileManager::GetInstance()->SaveProfiles());
    for (const auto& entry : std::filesystem::directory_iterator(game.world.ProfilesFolder())) {
        auto profile = std::make_shared<zk::CProfile>();
        const std::string path = entry.path().string();
        if (profile->LoadProfile(path, path) && profile->GetName() == name) return profile;
    }
    return nullptr;
}

TEST(GameFlowProgress, APushIsCountedLoggedAndKeptInTheProfileFile) {
    FlowGame game({.addActions = [](FlowFiles& files) {
        SetField(AddAction<zk::CPushGameProgressAction>(files, "Push"), "Overall Progress", "0.5");
    }});
    ASSERT_TRUE(game.project && game.profile);
    auto push = game.Get<zk::CPushGameProgressAction>("OnClick_Push");
    ASSERT_TRUE(push);
    EXPECT_FLOAT_EQ(push->m_OverallProgress, 0.5f);

    // No content is current in the menu: nothing to count.
    LogCapture log;
    EXPECT_FALSE(game.Click());
    EXPECT_FALSE(log.Contains("CProfile::PushProgress"));

    // The player plays the content: it is current and started in the profile.
    game.project->SetGameContent(game.project->FindGameContentByName("Content_SE"));
    game.profile->StartGameContent("Content_SE");
    EXPECT_TRUE(game.Click());
    EXPECT_TRUE(game.Click());
    std::vector<std::string> pushes;
    for (const std::string& message : log.Messages('m'))
        if (message.find("CProfile::PushProgress") != std::string::npos) pushes.push_back(message);
    EXPECT_EQ(pushes, (std::vector<std::string>{"CProfile::PushProgress for game content Content_SE: 1",
                                                "CProfile::PushProgress for game content Content_SE: 2"}));

    std::shared_ptr<zk::CProfile> saved = SavedProfile(game, "Alice");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetGameProgress("Content_SE"), 2);
    game.project->SetGameContent(nullptr);
}

TEST(GameFlowProgress, UnlockingAContentEnablesItForTheActivePlayerAndItsFile) {
    FlowGame game({.addActions = [](FlowFiles& files) {
        SetReference(AddAction<zk::CUnlockGameContentAction>(files, "Unlock"), "Game Content Name", files.ce);
        AddAction<zk::CUnlockGameContentAction>(files, "Unset");
    }});
    ASSERT_TRUE(game.project && game.profile);
    auto unlock = game.Get<zk::CUnlockGameContentAction>("OnClick_Unlock");
    auto unset = game.Get<zk::CUnlockGameContentAction>("OnClick_Unset");
    ASSERT_TRUE(unlock && unset);
    EXPECT_FALSE(game.profile->IsGameContentEnabled("Content_CE"));
    EXPECT_FALSE(unset->FireAction());
    EXPECT_TRUE(unlock->FireAction());
    EXPECT_TRUE(unlock->FireAction());
    EXPECT_TRUE(game.profile->IsGameContentEnabled("Content_CE"));
    EXPECT_FALSE(game.profile->IsGameContentEnabled("Content_SE"));

    std::shared_ptr<zk::CProfile> saved = SavedProfile(game, "Alice");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsGameContentEnabled("Content_CE"));
    EXPECT_FALSE(saved->IsGameContentEnabled("Content_SE"));
}

}  // namespace
}  // namespace gfatest
