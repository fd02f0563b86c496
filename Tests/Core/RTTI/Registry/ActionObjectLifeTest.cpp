// Creation and destruction of the action and object classes in a game:
// the console's create command on abstract and concrete classes, the
// deprecated playlist actions loading from map files, what deleting a show
// action, a black cover and a scenario leaves alive, the live counts the
// console's "loginstances" reports around a map holding one object of every
// class, and objects deleted at exit after their classes are gone.

#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/FullScreenBlackOverlay.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/RTTI/Registry/ActionObjectClassTable.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectGame.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/ProbeProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>

namespace actobjtest {
namespace {

using projecttest::FileBuilder;
using zk::HierarchyObjectPtr;
using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;

// "loginstances" typed at the console, its lines read back as class name to
// live count; a class it does not name has none.
std::map<std::string, int> LiveCountsFromTheConsole() {
    LogCapture log;
    zk::CRttiCmdLine::ExecuteCommand("rtti::loginstances", nullptr);
    static const std::regex line(R"(^  \[\d{3}\] (\d+) active instances of '([^']+)' \( \d+ (B|KB) \)$)");
    std::map<std::string, int> counts;
    bool total = false;
    for (const std::string& message : log.Messages('w')) {
        std::smatch match;
        if (std::regex_match(message, match, line))
            counts[match[2]] = std::stoi(match[1]);
        else
            total = total || message.rfind("There are ", 0) == 0;
    }
    EXPECT_TRUE(total) << "the closing total line";
    return counts;
}

TEST(ActObjConsole, CreateRefusesTheAbstractClassesAndMakesTheConcreteOnes) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "console", [](FileBuilder&, const HierarchyObjectPtr&) {});
    std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/consoletwin.morlmap");
    ASSERT_TRUE(map);
    std::shared_ptr<zk::CHierarchyObject> scene = projecttest::FindAs<zk::CHierarchyObject>(map, "Scene");
    ASSERT_TRUE(scene);
    zk::exec::SetCurrentObject(scene);
    const struct {
        const char* name;
        bool abstract;
    } cases[] = {
        {"CBaseScene2D", true},  {"CMultiFlight", true},  {"CCurveMultiFlight", true},
        {"CActionLogic", false}, {"CWideScene2D", false}, {"CCurveCircleMultiFlight", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        const int32_t created = type->GetCreatedCount();
        const uint32_t children = scene->GetChildCount();
        LogCapture log;
        zk::CRttiCmdLine::ExecuteCommand(std::string("create ") + c.name, nullptr);
        if (c.abstract) {
            EXPECT_EQ(projecttest::MapLoadErrors(log),
                      Lines{std::string("create: Class '") + c.name + "' is abstract !"});
            EXPECT_EQ(type->GetCreatedCount(), created);
            EXPECT_EQ(scene->GetChildCount(), children);
        } else {
            EXPECT_EQ(projecttest::MapLoadErrors(log), Lines{});
            EXPECT_EQ(type->GetCreatedCount(), created + 1);
            ASSERT_EQ(scene->GetChildCount(), children + 1);
            EXPECT_EQ(scene->GetChild(children)->GetClassName(), c.name);
        }
    }
    zk::exec::SetCurrentObject(nullptr);
    map->Finalize();
}

TEST(ActObjLoading, TheDeprecatedPlaylistActionsStillLoadFromMapFiles) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "deprecated", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        for (const char* name : {"CForcePlaylistAction", "CSwapLocationPlaylistAction"})
            ASSERT_TRUE(map.Get()->CreateObject(std::string(name), std::string("Old") + name, scene)) << name;
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        std::shared_ptr<zk::CHierarchy> map =
            projecttest::LoadMapFile(world.Game() + "/deprecated" + form + ".morlmap");
        ASSERT_TRUE(map);
        EXPECT_EQ(projecttest::MapLoadErrors(log), Lines{});
        for (const char* name : {"CForcePlaylistAction", "CSwapLocationPlaylistAction"}) {
            std::shared_ptr<zk::CActionLogic> action =
                projecttest::FindAs<zk::CActionLogic>(map, std::string("Old") + name);
            ASSERT_TRUE(action) << name;
            EXPECT_EQ(action->GetClassName(), name);
            EXPECT_NE(action->GetBoolFields() & kAllConditions, 0u);
        }
        map->Finalize();
    }
}

TEST(ActObjDestruction, DeletingAShowActionLeavesItsThreeTargetsAliveAndUnchanged) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "show", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto show = map.Add<zk::CShowAction>("OnClick_Show", scene);
        ASSERT_TRUE(show);
        for (const char* name : {"First", "Second", "Third"}) {
            auto target = map.Add<zk::CWidget>(name, scene);
            ASSERT_TRUE(target);
            target->SetVisible(false);
            show->m_Target.push_back(zk::reference_ptr<zk::CWidget>(target->GetSelf()));
        }
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/show" + form + ".morlmap");
        ASSERT_TRUE(map);
        std::shared_ptr<zk::CShowAction> show = projecttest::FindAs<zk::CShowAction>(map, "OnClick_Show");
        ASSERT_TRUE(show);
        ASSERT_EQ(show->m_Target.size(), 3u);
        std::vector<std::weak_ptr<zk::CWidget>> targets;
        // Each link resolved, so its cache holds the target.
        for (zk::reference_ptr<zk::CWidget>& link : show->m_Target) targets.push_back(link.lock());
        const zk::ClassTypeInfoPtr type = zk::CShowAction::GetStaticTypeInfo();
        const int32_t live = type->GetLiveCount();
        const std::weak_ptr<zk::CShowAction> watcher = show;
        map->DestroyObject(std::static_pointer_cast<zk::CHierarchyObject>(show));
        show.reset();
        EXPECT_TRUE(watcher.expired());
        EXPECT_EQ(type->GetLiveCount(), live - 1);
        const Lines names = {"First", "Second", "Third"};
        for (size_t i = 0; i < targets.size(); ++i) {
            std::shared_ptr<zk::CWidget> target = targets[i].lock();
            ASSERT_TRUE(target) << names[i];
            EXPECT_EQ(target->GetName(), names[i]);
            EXPECT_FALSE(target->IsVisible()) << "nothing showed it";
            EXPECT_TRUE(target->GetParent());
            EXPECT_EQ(projecttest::FindAs<zk::CWidget>(map, names[i]), target);
        }
        map->Finalize();
    }
}

TEST(ActObjDestruction, DeletingAScenarioDestroysNoneOfItsTracks) {
    const zk::ClassTypeInfoPtr scenarioType = zk::CScenario::GetStaticTypeInfo();
    const zk::ClassTypeInfoPtr trackType = zk::CTrack::GetStaticTypeInfo();
    std::shared_ptr<zk::CRttiClass> made;
    scenarioType->CreateInstance(made, zk::NewGuid(), "Scenario");
    std::shared_ptr<zk::CScenario> scenario = zk::rtti_pointer_cast<zk::CScenario>(made);
    ASSERT_TRUE(scenario);
    std::vector<std::shared_ptr<zk::CRttiClass>> tracks(3);
    for (size_t i = 0; i < tracks.size(); ++i) {
        trackType->CreateInstance(tracks[i], zk::NewGuid(), "Track" + std::to_string(i));
        ASSERT_TRUE(tracks[i]);
        ASSERT_TRUE(scenario->AddChild(zk::rtti_pointer_cast<zk::CHierarchyObject>(tracks[i])));
    }
    ASSERT_EQ(scenario->GetTrackCount(), 3);
    const int32_t scenarios = scenarioType->GetLiveCount();
    const int32_t liveTracks = trackType->GetLiveCount();
    made.reset();
    scenario.reset();
    EXPECT_EQ(scenarioType->GetLiveCount(), scenarios - 1);
    EXPECT_EQ(trackType->GetLiveCount(), liveTracks);
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The scenario's child list let go of its reference; the tracks are
        // whole and ours alone.
        EXPECT_EQ(tracks[i].use_count(), 1);
        EXPECT_EQ(tracks[i]->GetName(), "Track" + std::to_string(i));
        EXPECT_EQ(tracks[i]->GetClassTypeInfo(), trackType);
    }
}

// A project whose main menu holds the black cover, so that it takes the
// project's black texture.
class CActObjCoverGame : public projecttest::ProjectGame {
public:
    CActObjCoverGame() {
        {
            projecttest::ProjectBuilder file;
            file.MainMenu();
            FileBuilder menu;
            menu.Add<zk::CFullScreenBlackOverlay>("Cover");
            menu.Save(world.Game(), "menu.morlmap", true);
            file.SaveProject(world.Game());
        }
        world.Start();
        EXPECT_TRUE(EnterStartUp());
    }
    ~CActObjCoverGame() { Close(); }
};

TEST(ActObjDestruction, DeletingTheBlackCoverReleasesItsImageUnlessAnotherOwnerHoldsIt) {
    for (bool keepImage : {false, true}) {
        SCOPED_TRACE(keepImage ? "image kept elsewhere" : "image held by the cover alone");
        CActObjCoverGame game;
        ASSERT_TRUE(game.project);
        std::shared_ptr<zk::CHierarchy> menu = game.Current();
        ASSERT_TRUE(menu);
        std::shared_ptr<zk::CFullScreenBlackOverlay> cover =
            projecttest::FindAs<zk::CFullScreenBlackOverlay>(menu, "Cover");
        ASSERT_TRUE(cover && cover->GetImage());
        EXPECT_EQ(cover->GetImage()->GetTextureName(), "_blackTex.png");
        std::shared_ptr<zk::IGfxImage2D> kept = keepImage ? cover->GetImage() : nullptr;
        const std::weak_ptr<zk::IGfxImage2D> image = cover->GetImage();
        const std::weak_ptr<zk::CFullScreenBlackOverlay> watcher = cover;
        menu->DestroyObject(std::static_pointer_cast<zk::CHierarchyObject>(cover));
        cover.reset();
        EXPECT_TRUE(watcher.expired());
        EXPECT_EQ(image.expired(), !keepImage);
        if (kept) {
            EXPECT_EQ(kept.use_count(), 1);
            EXPECT_EQ(kept->GetTextureName(), "_blackTex.png");
        }
    }
}

TEST(ActObjDestruction, LoadingAndUnloadingOneObjectOfEveryClassLeavesEveryLiveCountWhereItWas) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "every", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        for (const SActObjRow& row : kActObjRows)
            ASSERT_TRUE(map.Get()->CreateObject(std::string(row.name), std::string("Each") + row.name, scene))
                << row.name;
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        const std::map<std::string, int> before = LiveCountsFromTheConsole();
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/every" + form + ".morlmap");
        ASSERT_TRUE(map);
        const std::map<std::string, int> loaded = LiveCountsFromTheConsole();
        for (const SActObjRow& row : kActObjRows) {
            SCOPED_TRACE(row.name);
            std::shared_ptr<zk::CHierarchyObject> object =
                projecttest::FindAs<zk::CHierarchyObject>(map, std::string("Each") + row.name);
            ASSERT_TRUE(object);
            EXPECT_EQ(object->GetClassName(), row.name);
            const auto was = before.find(row.name);
            const auto now = loaded.find(row.name);
            ASSERT_NE(now, loaded.end());
            EXPECT_GE(now->second, (was == before.end() ? 0 : was->second) + 1);
        }
        map->Finalize();
        map.reset();
        EXPECT_EQ(LiveCountsFromTheConsole(), before);
    }
}

TEST(ActObjExit, ObjectsDeletedAfterTheirClassesAreGoneCountNothing) {
    ZarnelTest::TempFolder folder("zarnel-actobj-exit");
    ASSERT_TRUE(folder.Made());
    const Lines names = {"CShowAction", "CTimer", "CScenario", "CFlyToAction"};
    std::vector<std::string> arguments = {ACTOBJ_EXIT_PAYLOAD};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const ProbeResult result = RunProbe(ACTOBJ_EXIT_LAUNCHER, folder.Root(), {}, arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const std::string& name : names) {
        // Two made and one released while the class lived; the survivor is
        // deleted after the engine's statics went: its class's pointer reads
        // null and the live count stays at one.
        EXPECT_NE(result.out.find("before " + name + " created=2 live=1\n"), std::string::npos)
            << result.out << result.err;
        EXPECT_NE(result.out.find("after " + name + " raw=null deleted created=2 live=1 registered=0\n"),
                  std::string::npos)
            << result.out << result.err;
    }
}

}  // namespace
}  // namespace actobjtest
