// Loading a project's hierarchies, entering the first map, the frame and
// closing, over real files, services and task threads.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace projecttest {
namespace {

std::shared_ptr<zk::CHierarchy> MapOf(const std::shared_ptr<zk::CProject>& project, const std::string& nodeName) {
    auto node = FindAs<zk::CProject_Hierarchy>(project->GetOwnerHierarchy(), nodeName);
    return node ? project->GetHierarchyForNode(node.get()) : nullptr;
}

TEST(ProjectLoading, NodesGetTheirHierarchiesAtOnceOrOnTheTask) {
    ProjectWorld world;
    world.WriteMap("menu.morlmap", {"MenuProbe"});
    world.WriteMap("typed.morlmap", {"TypedProbe"});
    world.WriteMap("templates.morlmap", {"Star", "Star_SE", "Star_CE"});
    world.WriteMap("dialogs.morlmap", {"DialogProbe"});
    world.WriteMap("level1.morlmap", {"LevelProbe"});
    {
        ProjectBuilder file;
        auto menu = file.Node<zk::CProject_Location>("MainMenu", "menu.morlmap");
        menu->m_IsMainMenu = true;
        file.project->m_StartUpHierarchy = menu;
        file.Node<zk::CProject_Location>("Room", "room.morlmap");  // no such file
        file.Node<zk::CProject_Zoom>("ZoomNode", "zoom.morlmap");
        file.Node<zk::CProject_Location>("Empty", "");
        file.Node<zk::CProject_TypedHUD>("TypedHUD", "typed.morlmap");
        file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
        file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap")->m_ContentType = 1;
        auto first = file.Add<zk::CProject_GameContent>("Content_SE");
        first->m_GameContentMigrated = true;
        file.Node<zk::CProject_Location>("Level1", "level1.morlmap", first);
        file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", first);  // no such file either
        file.Node<zk::CProject_Zoom>("Zoom1", "z1.morlmap", first);
        file.Node<zk::CProject_Diary>("Diary1", "d1.morlmap", first);
        auto second = file.Add<zk::CProject_GameContent>("Content_CE");
        second->m_GameContentMigrated = true;
        file.Node<zk::CProject_Location>("Level2", "level2.morlmap", second);
        file.SaveProject(world.Game());
    }
    world.Start();
    LogCapture log;
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    project->LoadProject();
    project->FinishContentLoading(true);
    EXPECT_FALSE(project->IsContentLoading());

    EXPECT_EQ(log.Count("Project: loading sync: menu.morlmap"), 2u) << "start node and main menu";
    EXPECT_EQ(log.Count("Project: loading sync: typed.morlmap"), 1u);
    EXPECT_EQ(log.Count("Project: loading sync: templates.morlmap"), 1u);
    EXPECT_TRUE(log.Has('m', "Project: Async loading executed"));
    EXPECT_TRUE(log.Has('m', "Project: Async loading done"));
    EXPECT_TRUE(log.Has('m', "Cached maps 5"));
    EXPECT_TRUE(log.Has('m', "Cache maps for contetnt: Content_SE"));
    EXPECT_TRUE(log.Has('m', "Cache maps for contetnt: Content_CE"));
    EXPECT_TRUE(log.Has('e',
                        "Two game contents specified as main game content! Old one Content_SE replaced with new "
                        "Content_CE"));
    EXPECT_TRUE(log.Contains("room.morlmap")) << "the missing map is logged and the load goes on";
    EXPECT_TRUE(log.Has('e', "Failed to get SALES_MODEL. reporting as Full."));

    // Entries: the nodes outside contents with a file, and the dynamic
    // structure node.
    std::vector<std::string> entries;
    for (const auto& [id, entry] : project->GetNodeHierarchies()) {
        entries.push_back(entry.fileName);
        EXPECT_FALSE(entry.loadPending) << entry.fileName;
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"", "dialogs.morlmap", "menu.morlmap", "room.morlmap",
                                                 "templates.morlmap", "typed.morlmap"}));
    EXPECT_TRUE(FindNamed(MapOf(project, "MainMenu"), "MenuProbe"));
    EXPECT_TRUE(FindNamed(MapOf(project, "Dialogs"), "DialogProbe"));
    EXPECT_EQ(project->GetMainMenuNode()->GetName(), "MainMenu");
    EXPECT_TRUE(FindNamed(project->GetDialogHierarchy(1), "DialogProbe"));
    EXPECT_EQ(project->GetMainGameContent()->GetName(), "Content_CE");
    EXPECT_EQ(project->GetGameContentsCount(), 2);

    // Without a structure node the project makes one, and its binder.
    EXPECT_TRUE(FindNamed(project->GetOwnerHierarchy(), "Project_Structure_Dynamic"));
    ASSERT_TRUE(project->GetStructureHierarchy());
    EXPECT_EQ(project->GetHierarchyBinder(),
              FindAs<zk::CHierarchyBinder>(project->GetStructureHierarchy(), "currHier"));

    // The contents cache their maps; zooms, diaries and HUDs stay out.
    auto content = project->FindGameContentByName("Content_SE");
    ASSERT_TRUE(content);
    ASSERT_EQ(content->GetCachedMaps().size(), 1u);
    EXPECT_EQ(content->GetCachedMaps().begin()->second.fileName, "level1.morlmap");
    ASSERT_TRUE(content->GetHUDNode());
    EXPECT_EQ(content->GetHUDFileName(), "") << "neither the HUD file nor its twin exists";

    // Templates by content kind, and file names of hierarchies.
    struct TemplateCase {
        int kind;
        const char* found;
    };
    for (const TemplateCase& c : {TemplateCase{1, "Star_CE"}, TemplateCase{0, "Star_SE"}, TemplateCase{2, "Star_CE"},
                                  TemplateCase{4, "Star"}}) {
        zk::CHierarchyObject* found = zk::CHierarchyObject::From(project->FindTemplate("Star", c.kind));
        ASSERT_TRUE(found) << c.kind;
        EXPECT_EQ(found->GetName(), c.found) << c.kind;
    }
    EXPECT_EQ(project->GetHierarchyFileName(MapOf(project, "TypedHUD")), "typed.morlmap");
    FileBuilder foreign;
    EXPECT_EQ(project->GetHierarchyFileName(foreign.Get()), "Unknown HO");
    project->Close(true);
}

TEST(ProjectLoading, NoContentGivesBothErrors) {
    ProjectWorld world;
    ProjectBuilder().SaveProject(world.Game());
    world.Start();
    LogCapture log;
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    project->LoadProject();
    project->FinishContentLoading(true);
    EXPECT_TRUE(log.Has('e', "Game content not found!"));
    EXPECT_TRUE(log.Has('e', "Project doesn't contains any game content! This is probably huge bug!"));
    project->Close(true);
}

// A project whose start node is a plain location with two probes, a main
// menu beside it and a content with one level.
struct RunningGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<CFrameProbe> probe;

    explicit RunningGame(const std::string& gameJson = "{}", bool startInContent = false,
                         const std::map<std::string, std::string>& options = {})
        : world(options, gameJson) {
        world.WriteMap("start.morlmap", {"P1", "Remover"});
        world.WriteMap("menu.morlmap", {"MenuProbe"});
        world.WriteMap("level.morlmap", {"LevelProbe"});
        {
            ProjectBuilder file;
            auto start = file.Node<zk::CProject_Location>("Start", "start.morlmap");
            start->m_Cheat = "go";
            file.Node<zk::CProject_Location>("MainMenu", "menu.morlmap")->m_IsMainMenu = true;
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto level = file.Node<zk::CProject_Location>("Level", "level.morlmap", content);
            file.project->m_StartUpHierarchy = startInContent ? std::static_pointer_cast<zk::CProject_Hierarchy>(level)
                                                              : std::static_pointer_cast<zk::CProject_Hierarchy>(start);
            file.project->m_Survey = true;
            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        map = std::dynamic_pointer_cast<zk::CHierarchy>(project->LoadStartUpHierarchy());
        probe = FindAs<CFrameProbe>(map, startInContent ? "LevelProbe" : "P1");
    }
    ~RunningGame() {
        if (project) project->Close(true);
    }
};

TEST(ProjectStartUp, StartNodeIsEnteredThroughTheBinderAfterTheMainMenuResources) {
    LogCapture log;
    RunningGame game;
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.map);
    ASSERT_TRUE(game.probe);
    EXPECT_EQ(game.project->GetCurrentHierarchy(), game.map);
    EXPECT_EQ(game.project->GetHierarchyBinder()->GetBoundHierarchy(), game.map);
    EXPECT_EQ(game.project->GetCurrentNode()->GetName(), "Start");
    EXPECT_EQ(game.probe->resourceLoads, 1);
    EXPECT_TRUE(game.map->IsInLocation());
    auto menuProbe = FindAs<CFrameProbe>(MapOf(game.project, "MainMenu"), "MenuProbe");
    ASSERT_TRUE(menuProbe);
    EXPECT_EQ(menuProbe->resourceLoads, 1);
    EXPECT_EQ(menuProbe->resourceUnloads, 1);
    EXPECT_TRUE(log.Contains("before load res "));
    EXPECT_TRUE(log.Contains("after load res "));
    EXPECT_FLOAT_EQ(game.project->GetRenderToBitmapCountdown(), 2.0f);
}

TEST(ProjectFrame, EachFrameAdvancesInputSoundMusicTheMapAndTheCursor) {
    RunningGame game;
    ASSERT_TRUE(game.probe);
    auto sound = zk::CSoundManager::GetInstance();
    auto music = zk::CMusicManager::GetInstance();
    auto cursor = std::dynamic_pointer_cast<zk::CCursor>(zk::GetCursor());
    ASSERT_TRUE(sound && music && cursor);
    for (int i = 0; i < 3; ++i) game.project->UpdateProject(0.1);
    EXPECT_EQ(game.probe->updates, 3);
    EXPECT_NEAR(game.probe->time, 0.3, 1e-5);
    EXPECT_NEAR(sound->GetPlayedTime(), 0.3, 1e-5);
    EXPECT_NEAR(music->GetPlayedTime(), 0.3, 1e-5);
    EXPECT_NEAR(cursor->GetTime(), 0.3, 1e-5);
    EXPECT_NEAR(game.project->GetRenderToBitmapCountdown(), 1.7f, 1e-5);

    // Twice the game speed doubles every step.
    game.project->SetGameSpeed(2.0f);
    game.project->UpdateProject(0.1);
    EXPECT_NEAR(game.probe->time, 0.5, 1e-5);
    EXPECT_NEAR(music->GetPlayedTime(), 0.5, 1e-5);
    game.project->SetGameSpeed(1.0f);

    // A frame of 0 advances nothing.
    game.project->UpdateProject(0.0);
    EXPECT_EQ(game.probe->updates, 5);
    EXPECT_NEAR(game.probe->time, 0.5, 1e-5);
    EXPECT_NEAR(game.project->GetRenderToBitmapCountdown(), 1.5f, 1e-5);
    EXPECT_GE(game.project->RenderProject(), 0);
    for (int i = 0; i < 16; ++i) game.project->UpdateProject(0.1);
    EXPECT_LE(game.project->GetRenderToBitmapCountdown(), 0.0f);
}

TEST(ProjectFrame, QueuedLowLevelEventsAreTakenAgainstTheStructureHierarchy) {
    RunningGame game;
    ASSERT_TRUE(game.project);
    std::shared_ptr<zk::CLowLevelInput> queue = game.world.input->GetLowLevelInput();
    ASSERT_TRUE(queue);
    queue->KeyDown(14, 0);
    EXPECT_FALSE(game.world.input->IsShiftDown()) << "nothing before the frame";
    game.project->UpdateProject(0.1);
    EXPECT_TRUE(game.world.input->IsShiftDown());
    EXPECT_TRUE(game.world.input->WasKeyPressed(14));
    EXPECT_EQ(game.world.input->GetWidgetsInputManager()->GetHierarchy(), game.project->GetStructureHierarchy());

    // Without a current map the queue waits.
    std::shared_ptr<zk::IHierarchy> map = game.project->GetCurrentHierarchy();
    game.project->SetCurrentHierarchy(nullptr);
    queue->KeyDown(13, 0);
    game.project->UpdateProject(0.1);
    EXPECT_FALSE(game.world.input->IsControlDown());
    game.project->SetCurrentHierarchy(std::dynamic_pointer_cast<zk::CHierarchy>(map));
    game.project->UpdateProject(0.1);
    EXPECT_TRUE(game.world.input->IsControlDown());
}

TEST(ProjectFrame, AnObjectRemovingItselfIsGoneAtTheEndOfTheFrame) {
    RunningGame game;
    auto remover = FindAs<CFrameProbe>(game.map, "Remover");
    ASSERT_TRUE(remover);
    remover->removeSelfOnUpdate = true;
    std::weak_ptr<CFrameProbe> watched = remover;
    remover.reset();
    game.project->UpdateProject(0.1);
    EXPECT_FALSE(FindNamed(game.map, "Remover"));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(game.project->GetPassedObjectCount(), 0u);
    EXPECT_TRUE(FindNamed(game.map, "P1"));
}

TEST(ProjectFrame, APausingDialogHoldsTheMapOnlyInsideAContent) {
    for (bool inContent : {true, false}) {
        RunningGame game("{}", inContent);
        ASSERT_TRUE(game.probe) << inContent;
        // A question holds the game while "Pausing Game" stays set.
        auto dialog = std::dynamic_pointer_cast<zk::CQuestionDialog>(std::static_pointer_cast<zk::CRttiClass>(
            game.map->CreateObject(zk::CQuestionDialog::GetStaticTypeInfo(), "Question", game.map->GetRoot())));
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog->IsPausingGame());
        game.map->ShowDialog(dialog, 0.0f);
        auto music = zk::CMusicManager::GetInstance();
        auto sound = zk::CSoundManager::GetInstance();
        const double musicBefore = music->GetPlayedTime();
        game.project->UpdateProject(0.1);
        game.project->UpdateProject(0.1);
        EXPECT_EQ(game.project->IsInGameMenuActive(), inContent);
        EXPECT_NEAR(music->GetPlayedTime() - musicBefore, 0.2, 1e-5) << "music keeps the full step";
        if (inContent) {
            EXPECT_NEAR(game.probe->time, 0.0, 1e-5) << "the map gets a zero step";
            EXPECT_NEAR(sound->GetPlayedTime(), 0.0, 1e-5);
            EXPECT_TRUE(game.project->IsGameLoaded());
        } else {
            EXPECT_NEAR(game.probe->time, 0.2, 1e-5) << "the main menu keeps running";
        }
    }
}

TEST(ProjectFrame, AReferenceFromAMapObjectToAProjectNodeResolves) {
    ProjectWorld world;
    {
        ProjectBuilder file;
        auto start = file.Node<zk::CProject_Location>("Start", "start.morlmap");
        auto target = file.Node<zk::CProject_Location>("Target", "target.morlmap");
        file.project->m_StartUpHierarchy = start;
        FileBuilder map;
        auto probe = map.Add<CFrameProbe>("Linker");
        probe->m_Link = target;
        map.Save(world.Game(), "start.morlmap");
        file.SaveProject(world.Game());
    }
    world.WriteMap("target.morlmap", {"T"});
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    project->LoadProject();
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project->LoadStartUpHierarchy());
    auto linker = FindAs<CFrameProbe>(map, "Linker");
    ASSERT_TRUE(linker);
    auto target = FindAs<zk::CProject_Location>(project->GetOwnerHierarchy(), "Target");
    ASSERT_TRUE(target);
    EXPECT_EQ(linker->m_Link.lock(), target);
    project->Close(true);
}

TEST(ProjectStartUp, StartUpByCheatNameOrPathTakesTheFirstMatch) {
    RunningGame game;
    struct Case {
        const char* name;
        bool found;
        const char* node;
    };
    const std::string levelPath = FindAs<zk::CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Level")->GetPath();
    for (const Case& c : {Case{"go", true, "Start"}, Case{"MainMenu", true, "MainMenu"},
                          Case{levelPath.c_str(), true, "Level"}, Case{"nothing", false, "Level"}}) {
        LogCapture log;
        EXPECT_EQ(game.project->SetStartUpHierarchy(c.name), c.found) << c.name;
        EXPECT_EQ(game.project->m_StartUpHierarchy.lock()->GetName(), c.node) << c.name;
        if (c.found) EXPECT_TRUE(log.Contains("Startup hierarchy changed to ")) << c.name;
    }
    EXPECT_TRUE(game.project->IsStartUpOverridden());
}

TEST(ProjectStartUp, AStartReferenceToNoNodeEntersNothingAndFramesRun) {
    for (bool deadIdentity : {false, true}) {
        ProjectWorld world;
        {
            ProjectBuilder file;
            auto notANode = file.Add<CFrameProbe>("NotANode");
            file.project->m_StartUpHierarchy.SetGuid(*notANode->GetGuid());
            if (deadIdentity) {
                zk::MORL_GUID dead = *notANode->GetGuid();
                dead.data1 ^= 0x5A5A5A5Au;
                file.project->m_StartUpHierarchy.SetGuid(dead);
            }
            file.SaveProject(world.Game());
        }
        world.Start();
        std::shared_ptr<zk::CProject> project = world.LoadProject();
        ASSERT_TRUE(project);
        project->LoadProject();
        EXPECT_FALSE(project->LoadStartUpHierarchy()) << deadIdentity;
        for (int i = 0; i < 3; ++i) project->UpdateProject(0.1);
        EXPECT_GE(project->RenderProject(), 0);
        EXPECT_FALSE(project->GetCurrentNode());
        project->Close(true);
    }
}

TEST(ProjectClose, WaitsForASlowLoadingAndSavesTheProfiles) {
    ProjectWorld world;
    {
        FileBuilder slow;
        for (int i = 0; i < 4; ++i) slow.Add<CSlowLoad>("Slow" + std::to_string(i));
        slow.Save(world.Game(), "slow.morlmap");
        ProjectBuilder file;
        file.Node<zk::CProject_Location>("SlowNode", "slow.morlmap");
        file.SaveProject(world.Game());
    }
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    CSlowLoad::loads = 0;
    CSlowLoad::delayMs = 100;
    project->LoadProject();
    EXPECT_TRUE(project->IsContentLoading());
    LogCapture log;
    project->Close(false);
    CSlowLoad::delayMs = 0;
    EXPECT_EQ(CSlowLoad::loads.load(), 4) << "Close waited for the task";
    EXPECT_TRUE(log.Contains("Finalization of map "));
    EXPECT_TRUE(project->GetNodeHierarchies().empty());
    bool profileWritten = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(world.ProfilesFolder(), error))
        profileWritten = profileWritten || entry.path().extension() == ".prf" ||
                         entry.path().filename().string().find("rofile") != std::string::npos;
    EXPECT_TRUE(profileWritten) << world.ProfilesFolder();
    EXPECT_EQ(world.ProfilesFolder().rfind(world.DataHome(), 0), 0u) << "under the XDG data home";
}

TEST(ProjectClose, InTheBackgroundNoProfilesAreSavedButEveryMapIsFinalised) {
    RunningGame game;
    ASSERT_TRUE(game.project);
    const std::string folder = game.world.ProfilesFolder();
    auto profileFiles = [&folder] {
        int count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            count += entry.path().extension() == ".prf" ? 1 : 0;
        return count;
    };
    const int before = profileFiles();
    ASSERT_EQ(before, 0) << "a save would add the files";
    const std::string startPath = game.project->GetCurrentNode()->GetPath();
    game.project->SetInBackground(true);
    LogCapture log;
    game.project->Close(true);
    EXPECT_EQ(profileFiles(), before);
    EXPECT_EQ(log.Count("Finalization of map " + startPath), 1u);
    EXPECT_TRUE(game.project->GetNodeHierarchies().empty());
}

TEST(ProjectClose, OpensTheRedirectButTheSurveyOnlyWhenAsked) {
    ZarnelTest::TempFolder bin("zarnel-opener");
    const std::string record = bin / "opened.txt";
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(bin / "xdg-open", "#!/bin/sh\necho \"$1\" >> " + record + "\n"));
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (bin.Root() + ":" + oldPath).c_str(), 1);
    for (bool skipSurvey : {true, false}) {
        std::filesystem::remove(record);
        {
            RunningGame game(
                R"({"url_survey": "https://survey.example/s", "url_redirect": "https://redirect.example/r"})");
            ASSERT_TRUE(game.project);
            game.project->Close(skipSurvey);
        }
        std::string opened;
        for (int i = 0; i < 100; ++i) {
            opened = ZarnelTest::ReadFileBytes(record);
            if (opened.find("redirect") != std::string::npos &&
                (skipSurvey || opened.find("survey") != std::string::npos))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_NE(opened.find("https://redirect.example/r"), std::string::npos) << skipSurvey;
        EXPECT_EQ(opened.find("https://survey.example/s") != std::string::npos, !skipSurvey) << opened;
    }
    setenv("PATH", oldPath.c_str(), 1);
}

TEST(ProjectDump, WritesAFileThatLoadsBackAndRefusesClimbingNames) {
    RunningGame game;
    LogCapture log;
    std::filesystem::create_directories(game.world.Game() + "/dumps");
    game.project->CreateHierarchyDump("dumps/current.morlmap", nullptr);
    EXPECT_TRUE(log.Has('m', "Hierarchy dump saved to " + game.world.Game() + "/dumps/current.morlmap"));
    FileBuilder back;
    ASSERT_TRUE(back.Get()->Load(game.world.Game() + "/dumps/current.morlmap", true));
    EXPECT_TRUE(FindNamed(back.Get(), "P1"));
    EXPECT_TRUE(FindNamed(back.Get(), "Remover"));

    game.project->CreateHierarchyDumps();
    EXPECT_TRUE(std::filesystem::exists(game.world.Game() + "/hierarchy_dump.morlmap"));
    EXPECT_TRUE(std::filesystem::exists(game.world.Game() + "/structure_hierarchy_dump.morlmap"));

    for (const char* name : {"../escape.morlmap", "/tmp/absolute.morlmap", "a/../../b.morlmap"}) {
        LogCapture refused;
        game.project->CreateHierarchyDump(name, nullptr);
        EXPECT_TRUE(refused.Contains("Refused hierarchy dump")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(game.world.Game()).parent_path() / "escape.morlmap"));
}

}  // namespace
}  // namespace projecttest
