// The cheat profile filter in a real game with the real profile manager:
// inside a project its subtree shows only while the current profile runs in
// cheat mode, and every change of the current profile reaches the subtree,
// also when cheat mode stays the same.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/CheatProfileFilter.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

void LayOutFilteredLevel(MapGameLayout& layout) {
    layout.file.project->m_CheatProfileName = "Tester";
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder level;
    auto scene = level.Add<zk::CNonWideScene2D>("Scene");
    auto filter = level.Add<zk::CCheatProfileFilter>("Filter", scene);
    level.Add<zk::CWidget>("Button", filter);
    level.Save(layout.folder, "level1.morlmap");
}

std::shared_ptr<zk::IProfile> Profile(const std::string& name) {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
    return profile ? profile : manager->CreateNewProfile(name, false);
}

TEST(CheatProfileFilter, EveryChangeOfTheCurrentProfileReachesTheSubtree) {
    MapGame game(LayOutFilteredLevel);
    ASSERT_TRUE(game.Enter("Level1"));
    auto filter = game.In<zk::CCheatProfileFilter>("Filter");
    auto button = game.In<zk::CWidget>("Button");
    ASSERT_TRUE(filter && button);
    EXPECT_TRUE(filter->m_OnlyCheatProfile);
    ASSERT_TRUE(filter->GetProfileMonitor()) << "registered when loaded";
    EXPECT_FALSE(filter->IsVisible()) << "Alice plays without cheats";
    EXPECT_FALSE(button->IsVisible());

    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    const struct {
        const char* profile;
        bool visible;
    } steps[] = {{"Bob", false}, {"Tester", true}, {"Alice", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.profile);
        std::shared_ptr<zk::IProfile> profile = Profile(step.profile);
        ASSERT_TRUE(profile);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(button, {"OnAccessChanged"}));
        manager->SetActiveProfile(profile);
        EXPECT_EQ(heard.Heard(), (Heard{"Button.OnAccessChanged"}));
        EXPECT_EQ(filter->IsVisible(), step.visible);
        EXPECT_EQ(button->IsVisible(), step.visible);
    }
}

TEST(CheatProfileFilter, OutsideAProjectItFollowsItsOwnVisibilityAndLeavesTheManagerWhenItGoes) {
    MapGame game(LayOutFilteredLevel);
    ASSERT_TRUE(game.project);
    FileBuilder loose;
    auto filter = loose.Add<zk::CCheatProfileFilter>("Loose");
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->IsVisible()) << "no project: no cheat rule";
    filter->Hide();
    EXPECT_FALSE(filter->IsVisible());
    // Created (not loaded), it registers its monitor; uninitialised, it
    // removes it, so a later profile change reaches nothing of it.
    std::weak_ptr<zk::CCheatProfileFilter::ProfileMonitor> monitor = filter->GetProfileMonitor();
    ASSERT_FALSE(monitor.expired());
    filter->Uninitialize();
    EXPECT_FALSE(filter->GetProfileMonitor());
    EXPECT_TRUE(monitor.expired()) << "the manager holds it no longer";
    zk::CProfileManager::GetInstance()->SetActiveProfile(Profile("Bob"));
}

}  // namespace
}  // namespace projecttest
