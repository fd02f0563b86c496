// Game contents (migration by kind, play time), the settings objects and the
// project's small answers to other subsystems.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace projecttest {
namespace {

std::string ContentState(const std::shared_ptr<zk::CProject_GameContent>& content) {
    return content->GetName() + " main=" + std::to_string(content->m_MainContent) +
           " extras=" + std::to_string(content->m_ExtrasContent) +
           " achievements=" + std::to_string(content->m_AllowAchievements) +
           " tracking=" + std::to_string(content->m_EnableTracking) +
           " migrated=" + std::to_string(content->m_GameContentMigrated);
}

TEST(GameContents, OldContentsMigrateByKindOnceAndToolsOnlyMarkThem) {
    struct Case {
        int kind;
        bool tool;
        const char* expected;
        bool warned;
    };
    const Case cases[] = {
        {0, false, "Content_SE main=1 extras=0 achievements=1 tracking=1 migrated=1", false},
        {1, false, "Content_CE main=0 extras=0 achievements=1 tracking=0 migrated=1", false},
        {2, false, "Content_Extras main=0 extras=1 achievements=0 tracking=0 migrated=1", false},
        {1, true, "Old main=1 extras=0 achievements=1 tracking=1 migrated=1", false},
        {7, false, "Old main=1 extras=0 achievements=1 tracking=1 migrated=1", true},
    };
    for (const Case& c : cases) {
        ProjectWorld world;
        {
            ProjectBuilder file;
            auto content = file.Add<zk::CProject_GameContent>("Old");
            content->m_GameContentType = c.kind;
            content->m_GameContentMigrated = false;
            file.SaveProject(world.Game());
        }
        world.Start();
        LogCapture log;
        std::shared_ptr<zk::CProject> project = zk::LoadProjectFile("project.morlproject", false, c.tool);
        ASSERT_TRUE(project) << c.kind;
        std::vector<std::shared_ptr<zk::CProject_GameContent>> contents = project->GetGameContents();
        if (!c.tool) {
            // Outside tools the list comes from the loading.
            EXPECT_TRUE(contents.empty());
            project->LoadProject();
            project->FinishContentLoading(true);
            contents = project->GetGameContents();
        }
        ASSERT_EQ(contents.size(), 1u) << c.kind;
        EXPECT_EQ(ContentState(contents[0]), c.expected) << c.kind << " tool " << c.tool;
        EXPECT_EQ(log.Has('w', "Unknown type of game content id [7]. Porting settings aborted"), c.warned);
        // A second OnLoad changes nothing: the mark is set.
        contents[0]->OnLoad();
        EXPECT_EQ(ContentState(contents[0]), c.expected);
        project->Close(true);
    }
}

TEST(GameContents, PlayTimeRunsOnlyForTheCurrentKindWithoutMenuAndFocusAndSaturates) {
    // The clock reads the current project: one made in a hierarchy.
    ProjectBuilder file;
    std::shared_ptr<zk::CProject> current = file.project;
    auto held = file.Add<zk::CProject_GameContent>("Held");
    held->m_GameContentType = 0;
    ASSERT_EQ(zk::GetCurrentProject(), current);
    current->SetGameContent(held);

    auto waitAndUpdate = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        held->Update(0.03f);
    };
    held->SetPlayTime(0);
    held->Update(0.0f);
    waitAndUpdate();
    const uint32_t running = held->GetPlayTime();
    EXPECT_GE(running, 25u);
    held->SetInactive(true);
    waitAndUpdate();
    EXPECT_EQ(held->GetPlayTime(), running) << "without focus";
    held->SetInactive(false);
    held->Update(0.0f);
    EXPECT_LT(held->GetPlayTime() - running, 10u) << "the pause is not counted after focus returns";
    current->SetGameContentKind(1);
    auto other = std::make_shared<zk::CProject_GameContent>("Other");
    other->m_GameContentType = 1;
    current->SetGameContent(other);
    const uint32_t before = held->GetPlayTime();
    waitAndUpdate();
    EXPECT_EQ(held->GetPlayTime(), before) << "another kind is current";
    current->SetGameContent(held);
    held->SetPlayTime(0xFFFFFFF0u);
    held->Update(0.0f);
    waitAndUpdate();
    EXPECT_EQ(held->GetPlayTime(), 0xFFFFFFFFu) << "saturates";
    EXPECT_EQ(current->GetGameTime(), static_cast<int>(0xFFFFFFFFu));
    current->SetGameContent(nullptr);
    EXPECT_EQ(current->GetGameTime(), 0);
}

TEST(GameContents, ChangingTheContentIsLoggedWithNullForAMissingOne) {
    ProjectBuilder file;
    auto content = file.Add<zk::CProject_GameContent>("Content_SE");
    LogCapture log;
    file.project->OnGameContentChanging(nullptr, content);
    EXPECT_TRUE(log.Has('m', "Game content changing from <NULL> to Content_SE"));
    EXPECT_EQ(zk::CProject_GameContent().GetBinaryMapName("maps/a.morlmap"), "maps/a.morlbin");
    EXPECT_EQ(zk::CProject_GameContent().GetBinaryMapName("maps/a.txt"), "maps/a.txt");
}

TEST(ProjectSettingsObjects, SettingsPortingAndRenderEffectsBehave) {
    ProjectWorld world;
    {
        ProjectBuilder file;
        file.Add<zk::CProject_Settings>("Settings");
        auto porting = file.Add<zk::CProject_PortingSettings>("Porting");
        for (int i = 0; i < 5; ++i) file.Add<CFrameProbe>("Old" + std::to_string(i), porting);
        file.Add<zk::CRenderEffectsConfig>("First")->SetAllChannels(9);
        file.Add<zk::CRenderEffectsConfig>("Second")->SetAllChannels(255);
        file.SaveProject(world.Game());
    }
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    auto own = project->GetOwnerHierarchy();
    EXPECT_TRUE(FindAs<zk::CProject_Settings>(own, "Settings")->GetTemplateFlag());
    EXPECT_EQ(FindAs<zk::CProject_PortingSettings>(own, "Porting")->GetChildCount(), 0u);
    EXPECT_FALSE(FindNamed(own, "Old3")) << "dropped children leave the hierarchy";
    auto first = FindAs<zk::CRenderEffectsConfig>(own, "First");
    EXPECT_EQ(zk::CRenderEffectsConfig::GetInstance(), first);
    first->Apply();
    EXPECT_EQ(zk::GetRenderer()->GetRenderChannelMask(1), 9u);
    // Flags over the word: channels 0 and 3 give 9; 255 shows every flag.
    auto second = FindAs<zk::CRenderEffectsConfig>(own, "Second");
    for (uint32_t bit = 0; bit < 8; ++bit) {
        auto flag = second->FindProperty("Allow For Channel " + std::to_string(bit), "");
        ASSERT_TRUE(flag) << bit;
        std::string text;
        flag->GetString(text);
        EXPECT_EQ(text, "1") << bit;
    }
    own->DestroyObject(first);
    first.reset();
    EXPECT_FALSE(zk::CRenderEffectsConfig::GetInstance());
    second->OnLoad();
    EXPECT_EQ(zk::CRenderEffectsConfig::GetInstance(), second) << "a later load registers once the first is gone";
    project->Close(true);
}

TEST(ProjectQueries, SmallAnswersForOtherSubsystems) {
    ProjectBuilder file;
    zk::CProject& project = *file.project;
    project.m_CheatProfileName = "Tester";
    for (const char* name : {"Tester", "tESTER", "TESTER"}) EXPECT_TRUE(project.IsCheatProfileName(name)) << name;
    for (const char* name : {"Teste", "Testers", ""}) EXPECT_FALSE(project.IsCheatProfileName(name)) << name;
    EXPECT_EQ(project.GetGameTime(), 0);
    EXPECT_FLOAT_EQ(project.GetGameSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(project.GetDefaultGamma(), 1.0f);
    EXPECT_FLOAT_EQ(project.GetDefaultSoundVolume(), 0.7f);
    EXPECT_FLOAT_EQ(project.GetMinClipAspect(), 1.25f);
    EXPECT_FLOAT_EQ(project.GetMaxStretchAspect(), 1000.0f);
    EXPECT_EQ(project.GetVersion(), "0.1");
    EXPECT_EQ(project.GetGameContentKind(), 4);
    EXPECT_FALSE(project.IsInGameMenuActive());
    EXPECT_FALSE(project.IsInMainMenu());
    project.HideTopDialog();  // no current map: nothing happens
    const float* resolution = zk::CProject::GetNativeResolution();
    EXPECT_FLOAT_EQ(resolution[0], 1280.0f);
    EXPECT_FLOAT_EQ(resolution[1], 768.0f);
    // Kinds of nodes, first match in the fixed order.
    auto strategy = file.Add<zk::CProject_CutSceneWorkingThread>("Loading");
    auto dialogs = file.Add<zk::CProject_Dialogs>("Dialogs");
    EXPECT_EQ(zk::GetSceneKindOfNode(strategy.get()), zk::EProjectSceneKind::Cutscene);
    EXPECT_EQ(zk::GetSceneKindOfNode(dialogs.get()), zk::EProjectSceneKind::Dialog);
    dialogs->m_IsMainMenu = true;
    EXPECT_EQ(zk::GetSceneKindOfNode(dialogs.get()), zk::EProjectSceneKind::Mainmenu);
    EXPECT_EQ(zk::GetSceneKindOfNode(nullptr), zk::EProjectSceneKind::Unspecified);
}

TEST(ProjectQueries, NoProjectGivesTheSmallestResolutionAndDefaultScroll) {
    // Every project of the earlier tests is gone with its hierarchy.
    ASSERT_FALSE(zk::GetCurrentProject());
    const float* resolution = zk::CProject::GetNativeResolution();
    EXPECT_FLOAT_EQ(resolution[0], 1024.0f);
    EXPECT_FLOAT_EQ(resolution[1], 768.0f);
    EXPECT_FLOAT_EQ(zk::CProject::GetScreenScrollSpeed(), 300.0f);
    EXPECT_EQ(zk::GetProjectScreenSize(), std::make_pair(1024, 768));
}

TEST(ProjectNodes, TypedHUDRegistersOnceAndLeavesOnUninitialize) {
    ProjectBuilder file;
    auto first = file.Add<zk::CProject_TypedHUD>("HUD1");
    auto second = file.Add<zk::CProject_TypedHUD>("HUD2");
    first->OnLoad();
    first->OnLoad();
    second->OnLoad();
    EXPECT_EQ(file.project->GetTypedHUDCount(), 2u);
    file.Get()->DestroyObject(first);
    EXPECT_EQ(file.project->GetTypedHUDCount(), 1u);
    // A node whose hierarchy's root is no project finds no scene.
    FileBuilder other;
    auto lonely = other.Add<zk::CProject_TypedHUD>("Lonely");
    EXPECT_FALSE(lonely->GetScene());
    lonely->OnLoad();
    EXPECT_EQ(file.project->GetTypedHUDCount(), 1u);
}

}  // namespace
}  // namespace projecttest
