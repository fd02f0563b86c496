// Reading the project file: fields, classes by name, the binary twin, and
// the files the loader refuses.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"

#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

// A project with every field away from its default and one node of each
// class this subsystem has so far.
void WriteFullProject(ProjectWorld& world, bool twin) {
    ProjectBuilder file;
    zk::CProject& p = *file.project;
    p.m_Survey = true;
    p.m_NativeResolution = 2;
    p.m_MinClipAspect = 1.5f;
    p.m_MaxStretchAspect = 2.25f;
    p.m_GameName = "Lantern";
    p.m_CompanyName = "Tidewater";
    p.m_Version = "3.2";
    p.m_OverrideSceneDeformation = true;
    p.m_AutoLoginCredentials = {4, 2};
    p.m_InGameMenuClassName = "CMyMenu";
    p.m_ScreenScrollSpeed = 450.0f;
    p.m_CheatProfileName = "Tester";
    p.m_DefaultSoundVolume = 0.4f;
    p.m_EnableEventReporting = true;
    p.m_TrackedUsers = 25;
    p.m_ReportingPeriodLow = 3;
    p.m_ReportingPeriodHigh = 9;
    p.m_ReportingAppId = "app-7";
    p.m_ExternReferences = {zk::MORL_GUID(), *p.GetGuid()};
    auto menu = file.Node<zk::CProject_Location>("MainMenu", "menu.morlmap");
    menu->m_IsMainMenu = true;
    menu->m_Cheat = "menu";
    menu->m_BackExitGame = true;
    menu->SetBoolFields(menu->GetBoolFields() | zk::CProject_Location::kDisableInGameMenuBit);
    p.m_StartUpHierarchy = menu;
    auto group = file.Add<zk::CProject_Chapter>("Chapter1");
    group->m_XboxLiveSectionId = 12;
    auto content = file.Add<zk::CProject_GameContent>("Content_SE", group);
    content->m_GameContentMigrated = true;
    auto zoom = file.Node<zk::CProject_Zoom>("Zoom", "zoom.morlmap", content);
    zoom->m_UseOwnResGroup = true;
    file.Node<zk::CProject_HOGame>("HO", "ho.morlmap", content);
    file.Node<zk::CProject_MiniGame>("Mini", "mini.morlmap", content);
    file.Node<zk::CProject_CutScene>("Cut", "cut.morlmap", content);
    file.Node<zk::CProject_CutSceneWorkingThread>("Loading", "loading.morlmap", content);
    file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", content);
    auto typed = file.Node<zk::CProject_TypedHUD>("TypedHUD", "typed.morlmap");
    typed->m_LocationTypes = {"CProject_Location", "CProject_Zoom"};
    file.Node<zk::CProject_InGameMenu>("Menu", "ingame.morlmap");
    file.Node<zk::CProject_Diary>("Diary", "diary.morlmap", content);
    file.Node<zk::CProject_Items>("Items", "items.morlmap");
    file.Node<zk::CProject_LandingPage>("Landing", "landing.morlmap");
    file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
    auto dialogs = file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
    dialogs->m_ContentType = 1;
    auto structure = file.Node<zk::CProject_StructureHierarchy>("Structure", "structure.morlmap");
    p.m_StructureHierarchyNode = structure;
    file.Add<zk::CProject_Settings>("Settings");
    file.Add<zk::CProject_PortingSettings>("Porting");
    file.Add<zk::CPlatformGroupBinding>("Binding");
    file.Add<zk::CTutorialGroup>("Tutorials");
    auto effects = file.Add<zk::CRenderEffectsConfig>("Effects");
    effects->SetAllChannels(9);
    file.SaveProject(world.Game(), twin);
}

std::string Describe(zk::CProject& p) {
    std::string text = p.m_GameName + "|" + p.m_CompanyName + "|" + p.m_Version + "|" + p.m_InGameMenuClassName + "|" +
                       p.m_CheatProfileName + "|" + p.m_ReportingAppId;
    text += "|" + std::to_string(p.m_Survey) + std::to_string(p.m_NativeResolution) +
            std::to_string(p.m_OverrideSceneDeformation) + std::to_string(p.m_EnableEventReporting);
    text += "|" + std::to_string(p.m_MinClipAspect) + "," + std::to_string(p.m_MaxStretchAspect) + "," +
            std::to_string(p.m_ScreenScrollSpeed) + "," + std::to_string(p.m_DefaultSoundVolume);
    text += "|" + std::to_string(p.m_TrackedUsers) + "," + std::to_string(p.m_ReportingPeriodLow) + "," +
            std::to_string(p.m_ReportingPeriodHigh);
    for (int32_t kind : p.m_AutoLoginCredentials) text += "|c" + std::to_string(kind);
    text += "|refs" + std::to_string(p.m_ExternReferences.size());
    auto start = p.m_StartUpHierarchy.lock();
    text += "|start=" + (start ? start->GetName() : std::string("-"));
    auto structure = p.m_StructureHierarchyNode.lock();
    text += "|structure=" + (structure ? structure->GetName() : std::string("-"));
    return text;
}

// Every object of the project with its exact class.
std::string ClassList(const std::shared_ptr<zk::CProject>& project) {
    std::vector<zk::HierarchyObjectPtr> all;
    project->GetOwnerHierarchy()->GetAllObjects(all);
    std::string text;
    for (const auto& object : all) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        // The root answers its hierarchy's name, which each loader sets.
        text += (text.empty() ? std::string("<root>") : held->GetName()) + ":" + held->GetClassName() + "\n";
    }
    return text;
}

TEST(ProjectFile, XmlAndTwinGiveEqualProjectsWithEveryFieldAndClass) {
    std::string described[2], classes[2];
    for (int twin = 0; twin < 2; ++twin) {
        ProjectWorld world;
        WriteFullProject(world, twin == 1);
        world.Start();
        LogCapture log;
        std::shared_ptr<zk::CProject> project = world.LoadProject();
        ASSERT_TRUE(project) << twin;
        EXPECT_EQ(log.Has('m', "Loading binary project file"), twin == 1);
        EXPECT_EQ(zk::GetCurrentProject(), project);
        described[twin] = Describe(*project);
        classes[twin] = ClassList(project);
        EXPECT_EQ(project->GetNativeWidth(), 1366);
        EXPECT_EQ(project->GetNativeHeight(), 768);
        EXPECT_EQ(project->GetEditionName(), "Survey");
        EXPECT_FALSE(project->AreSavesDisabled()) << "USE_SAVE is 1 in the option file";
        auto menu = FindAs<zk::CProject_Location>(project->GetOwnerHierarchy(), "MainMenu");
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->IsInGameMenuEnabled());
        EXPECT_TRUE(menu->BackExitsGame());
        EXPECT_EQ(menu->GetScene(), project);
        auto zoom = FindAs<zk::CProject_Zoom>(project->GetOwnerHierarchy(), "Zoom");
        ASSERT_TRUE(zoom);
        EXPECT_TRUE(zoom->UsesOwnResGroup());
        auto typed = FindAs<zk::CProject_TypedHUD>(project->GetOwnerHierarchy(), "TypedHUD");
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->m_LocationTypes, (std::vector<std::string>{"CProject_Location", "CProject_Zoom"}));
        EXPECT_EQ(project->GetTypedHUDCount(), 1u) << "a typed HUD registers at its load";
        auto effects = FindAs<zk::CRenderEffectsConfig>(project->GetOwnerHierarchy(), "Effects");
        ASSERT_TRUE(effects);
        EXPECT_EQ(effects->GetAllChannels(), 9u);
        project->Close(true);
    }
    EXPECT_EQ(described[0],
              "Lantern|Tidewater|3.2|CMyMenu|Tester|app-7|1211|1.500000,2.250000,450.000000,0.400000|25,3,9|c4|c2|"
              "refs2|start=MainMenu|structure=Structure");
    EXPECT_EQ(described[1], described[0]);
    EXPECT_EQ(classes[1], classes[0]);
    for (const char* expected : {"<root>:CProject\n",
                                 "Chapter1:CProject_Chapter\n",
                                 "Content_SE:CProject_GameContent\n",
                                 "Zoom:CProject_Zoom\n",
                                 "HO:CProject_HOGame\n",
                                 "Mini:CProject_MiniGame\n",
                                 "Cut:CProject_CutScene\n",
                                 "Loading:CProject_CutSceneWorkingThread\n",
                                 "HUD:CProject_HUD\n",
                                 "TypedHUD:CProject_TypedHUD\n",
                                 "Menu:CProject_InGameMenu\n",
                                 "Diary:CProject_Diary\n",
                                 "Items:CProject_Items\n",
                                 "Landing:CProject_LandingPage\n",
                                 "Templates:CProject_Templates\n",
                                 "Dialogs:CProject_Dialogs\n",
                                 "Structure:CProject_StructureHierarchy\n",
                                 "Settings:CProject_Settings\n",
                                 "Porting:CProject_PortingSettings\n",
                                 "Binding:CPlatformGroupBinding\n",
                                 "Tutorials:CTutorialGroup\n",
                                 "Effects:CRenderEffectsConfig\n"})
        EXPECT_NE(classes[0].find(expected), std::string::npos) << expected;
}

TEST(ProjectFile, DefaultsGiveTheMiddleResolutionAndSavesOffWithoutTheOption) {
    ProjectWorld world(std::map<std::string, std::string>{{"USE_SAVE", "0"}});
    ProjectBuilder file;
    file.SaveProject(world.Game());
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GetNativeResolutionIndex(), 1u);
    EXPECT_EQ(project->GetNativeWidth(), 1280);
    EXPECT_EQ(project->GetNativeHeight(), 768);
    EXPECT_TRUE(project->AreSavesDisabled());
    EXPECT_EQ(project->GetEditionName(), "CE");
    EXPECT_EQ(project->m_GameName, "UNKNOWN_GAME_NAME");
    EXPECT_EQ(project->m_CompanyName, "Orrery Works");
    EXPECT_FLOAT_EQ(zk::CProject::GetScreenScrollSpeed(), 300.0f);
    EXPECT_EQ(zk::GetProjectScreenSize(), std::make_pair(1280, 768));
    project->Close(true);
}

// Scenes map their rectangles onto the screen size, so it follows each view
// size the root reports (a 4:3 window gives a 4:3 view), not the native one.
TEST(ProjectFile, TheScreenSizeFollowsTheReportedViewSize) {
    ProjectWorld world(std::map<std::string, std::string>{{"USE_SAVE", "0"}});
    ProjectBuilder file;
    file.SaveProject(world.Game());
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    const std::pair<int, int> views[] = {{1024, 768}, {1229, 768}, {1280, 768}, {960, 768}};
    for (const std::pair<int, int>& view : views) {
        project->NotifyWindowChanged({view.first, view.second});
        EXPECT_EQ(zk::GetProjectScreenSize(), view);
        // The native resolution itself stays the project's choice.
        EXPECT_FLOAT_EQ(zk::CProject::GetNativeResolution()[0], 1280.0f);
    }
    project->Close(true);
}

TEST(ProjectFile, ClassesUnknownHereAreLoggedAndTheirSiblingsLoad) {
    ProjectWorld world;
    ProjectBuilder file;
    file.Node<zk::CProject_Location>("Before", "a.morlmap");
    file.Add<CFrameProbe>("Achievements");
    file.Node<zk::CProject_Location>("After", "b.morlmap");
    file.SaveProject(world.Game());
    // The middle object becomes a class of a later subsystem.
    const std::string path = world.Game() + "/project.morlproject";
    std::string text = ZarnelTest::ReadFileBytes(path);
    for (size_t at = text.find("CFrameProbe"); at != std::string::npos; at = text.find("CFrameProbe", at))
        text.replace(at, 11, "CProject_Unregistered");
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));
    world.Start();
    LogCapture log;
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_TRUE(log.Has('e', "Failed to find class: CProject_Unregistered"));
    EXPECT_TRUE(FindNamed(project->GetOwnerHierarchy(), "Before"));
    EXPECT_TRUE(FindNamed(project->GetOwnerHierarchy(), "After"));
    project->Close(true);
}

TEST(ProjectFile, RefusedFilesGiveNoProject) {
    struct Case {
        const char* label;
        std::string file;
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", "", "absent.morlproject", nullptr},
        {"malformed", "<Hierarchy>\n<Object Class=\"CProject\" Name=\"P\">\n<Broken\n", "bad.morlproject", nullptr},
        {"short name", "", "a.mp", "Project file name too short ! name='a.mp' , size=4"},
        {"root not a project", "", "plain.morlproject", nullptr},
    };
    for (const Case& c : cases) {
        ProjectWorld world;
        if (!c.file.empty()) ZarnelTest::WriteFileBytes(world.Game() + "/" + c.name, c.file);
        if (std::string(c.label) == "root not a project") {
            FileBuilder plain;
            plain.Add<CFrameProbe>("Probe");
            plain.Save(world.Game(), c.name);
        }
        world.Start();
        LogCapture log;
        EXPECT_FALSE(world.LoadProject(c.name)) << c.label;
        if (c.logged) EXPECT_TRUE(log.Has('e', c.logged)) << c.label;
        if (std::string(c.label) == "malformed") EXPECT_TRUE(log.Contains("bad.morlproject")) << "file named";
    }
}

TEST(ProjectFile, TwoProjectObjectsAreRefused) {
    ProjectWorld world;
    ProjectBuilder file;
    file.Add<zk::CProject>("Second");
    file.SaveProject(world.Game());
    world.Start();
    LogCapture log;
    EXPECT_FALSE(world.LoadProject());
    EXPECT_TRUE(log.Has('e', "Project loading error. More than one CProject object in project hierarchy."));
}

TEST(ProjectFile, NativeResolutionOutsideTheTableIsClampedWithAWarning) {
    ProjectWorld world;
    ProjectBuilder file;
    file.project->m_NativeResolution = 7;
    file.SaveProject(world.Game());
    world.Start();
    LogCapture log;
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GetNativeResolutionIndex(), 2u);
    EXPECT_EQ(project->GetNativeWidth(), 1366);
    EXPECT_TRUE(log.Contains("Native Resolution 7"));
    project->Close(true);
}

TEST(ProjectFile, TruncatedTwinIsRefusedByTheSceneGraph) {
    ProjectWorld world;
    ProjectBuilder file;
    file.Node<zk::CProject_Location>("Room", "room.morlmap");
    file.SaveProject(world.Game(), true);
    const std::string twin = world.Game() + "/project.morlbinproj";
    std::string bytes = ZarnelTest::ReadFileBytes(twin);
    ASSERT_GT(bytes.size(), 20u);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(twin, bytes.substr(0, bytes.size() / 2)));
    world.Start();
    LogCapture log;
    EXPECT_FALSE(world.LoadProject());
    EXPECT_TRUE(log.Has('m', "Loading binary project file"));
    EXPECT_FALSE(log.Messages('e').empty());
}

}  // namespace
}  // namespace projecttest
