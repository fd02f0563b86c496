// The cheat profile filter in a real game with the real profile manager:
// inside a project its subtree shows only while the current profile runs in
// cheat mode, and every change of the current profile reaches the subtree
// without re-entering the location, also when cheat mode stays the same. A
// filter holds one monitor, and a monitor outliving its filter does nothing.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Filters/CheatProfileFilter.h"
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

void LayOutFltCheatLevel(MapGameLayout& layout) {
    layout.file.project->m_CheatProfileName = "Tester";
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder level;
    auto scene = level.Add<zk::CNonWideScene2D>("Scene");
    auto filter = level.Add<zk::CCheatProfileFilter>("Filter", scene);
    level.Add<zk::CWidget>("Button", filter);
    level.Save(layout.folder, "level1.morlmap");
}

std::shared_ptr<zk::IProfile> FltProfile(const std::string& name) {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
    return profile ? profile : manager->CreateNewProfile(name, false);
}

TEST(FltCheatProfileFilter, EveryChangeOfTheCurrentProfileReachesTheSubtree) {
    MapGame game(LayOutFltCheatLevel);
    ASSERT_TRUE(game.Enter("Level1"));
    auto filter = game.In<zk::CCheatProfileFilter>("Filter");
    auto button = game.In<zk::CWidget>("Button");
    ASSERT_TRUE(filter && button);
    EXPECT_TRUE(filter->m_OnlyCheatProfile);
    ASSERT_TRUE(filter->GetProfileMonitor()) << "registered when loaded";
    EXPECT_FALSE(zk::CProfileManager::AreCheatsEnabled());
    EXPECT_FALSE(filter->IsVisible()) << "Alice plays without cheats";
    EXPECT_FALSE(button->IsVisible());

    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    const struct {
        const char* profile;
        bool visible;
    } steps[] = {{"Bob", false}, {"Tester", true}, {"Alice", false}, {"Tester", true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.profile);
        std::shared_ptr<zk::IProfile> profile = FltProfile(step.profile);
        ASSERT_TRUE(profile);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(button, {"OnAccessChanged"}));
        manager->SetActiveProfile(profile);
        EXPECT_EQ(heard.Heard(), (Heard{"Button.OnAccessChanged"})) << "one monitor, heard once";
        EXPECT_EQ(zk::CProfileManager::AreCheatsEnabled(), step.visible);
        EXPECT_EQ(filter->IsVisible(), step.visible);
        EXPECT_EQ(button->IsVisible(), step.visible);
    }
    // "Only Cheat Profile" takes no part in the rule.
    filter->m_OnlyCheatProfile = false;
    EXPECT_TRUE(filter->IsVisible());
    manager->SetActiveProfile(FltProfile("Alice"));
}

TEST(FltCheatProfileFilter, ASecondRegistrationReplacesTheFirstMonitor) {
    MapGame game(LayOutFltCheatLevel);
    ASSERT_TRUE(game.Enter("Level1"));
    auto filter = game.In<zk::CCheatProfileFilter>("Filter");
    auto button = game.In<zk::CWidget>("Button");
    ASSERT_TRUE(filter && button);
    std::weak_ptr<zk::CCheatProfileFilter::ProfileMonitor> first = filter->GetProfileMonitor();
    ASSERT_FALSE(first.expired());
    // Loading registers again: the manager lets the first monitor go.
    filter->OnLoad();
    ASSERT_TRUE(filter->GetProfileMonitor());
    EXPECT_NE(filter->GetProfileMonitor(), first.lock());
    EXPECT_TRUE(first.expired()) << "the first monitor left the manager";
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(button, {"OnAccessChanged"}));
    zk::CProfileManager::GetInstance()->SetActiveProfile(FltProfile("Bob"));
    EXPECT_EQ(heard.Heard(), (Heard{"Button.OnAccessChanged"})) << "one notification per change";
}

TEST(FltCheatProfileFilter, AMonitorOutlivingItsFilterDoesNothing) {
    MapGame game(LayOutFltCheatLevel);
    ASSERT_TRUE(game.Enter("Level1"));
    auto filter = game.In<zk::CCheatProfileFilter>("Filter");
    ASSERT_TRUE(filter);
    std::shared_ptr<zk::CCheatProfileFilter::ProfileMonitor> monitor = filter->GetProfileMonitor();
    ASSERT_TRUE(monitor);
    std::weak_ptr<zk::CCheatProfileFilter> gone = filter;
    std::shared_ptr<zk::CHierarchy> level = game.Current();
    ASSERT_TRUE(level);
    filter.reset();
    level->DestroyObject(FindNamed(level, "Filter"));
    game.Frames(1);
    ASSERT_TRUE(gone.expired()) << "the filter is destroyed";
    EXPECT_FALSE(FindNamed(level, "Button")) << "with its subtree";
    // The monitor a late caller still holds reaches nothing.
    monitor->OnActiveProfileChanged(FltProfile("Tester"));
    zk::CProfileManager::GetInstance()->SetActiveProfile(FltProfile("Bob"));
    EXPECT_EQ(monitor.use_count(), 1) << "the manager let it go when the filter went";
}

TEST(FltCheatProfileFilter, OutsideAProjectItFollowsItsOwnVisibilityAndLeavesTheManagerWhenItGoes) {
    MapGame game(LayOutFltCheatLevel);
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
    zk::CProfileManager::GetInstance()->SetActiveProfile(FltProfile("Bob"));
}

}  // namespace
}  // namespace projecttest
