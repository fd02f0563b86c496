// Fast-forward over real maps against scripted steps (a participant answers
// the project's search): idle steps, single steps, step limits, unknown
// kinds, the report, switchers taken by the run, map hints travelling to the
// location whose scene the real hint system finds a hint in, hint hooks, and
// the run past a cut-scene before a save.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

namespace projecttest {

namespace {

// What the run did to a game object: clicks (an interaction without an
// item) and activations, heard on its triggers.
struct SObjectEars {
    explicit SObjectEars(const std::shared_ptr<zk::CGameObject>& object) : name(object ? object->GetName() : "") {
        if (object) log.Listen(object, {"OnMouseLeftClick", "OnActivated"});
    }
    long Count(const char* trigger) const {
        return std::count(log.Heard().begin(), log.Heard().end(), name + "." + trigger);
    }
    long Clicks() const { return Count("OnMouseLeftClick"); }
    long Activations() const { return Count("OnActivated"); }
    std::string name;
    TriggerLog log;
};

}  // namespace

// A hint hook that notes what it was asked to do.
class CNotingHintHook : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CNotingHintHook)
public:
    CNotingHintHook() = default;
    bool ExecuteHint() override {
        calls.push_back("hint");
        return true;
    }
    bool ExecuteHintWith(const zk::HierarchyObjectPtr& object) override {
        calls.push_back("with " + NameOf(object));
        return true;
    }
    bool ExecuteHintOn(const zk::HierarchyObjectPtr& object) override {
        calls.push_back("on " + NameOf(object));
        return true;
    }
    static std::string NameOf(const zk::HierarchyObjectPtr& object) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        return held ? held->GetName() : "-";
    }
    std::vector<std::string> calls;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CNotingHintHook, zk::CHintLogicObjectHook, 0)

namespace {

// Answers each of the project's searches for the next step with the next
// scripted list; nothing once the script is done. It ranks before the hints'
// participant and answers every search itself, so the loaded hint system is
// never asked for a step.
class ScriptedSteps : public zk::CProjectParticipant {
public:
    ScriptedSteps() : CProjectParticipant("Scripted steps", zk::ParticipantRank::AfterKeyCases + 100) {}
    bool FindFastForwardSteps(zk::CProject&, bool customSeed,
                              std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        ++(customSeed ? seededSearches : searches);
        if (script.empty()) return true;
        std::shared_ptr<zk::SHintData> next = script.front();
        script.pop_front();
        if (next) actions.push_back(next);
        return true;
    }
    // An empty entry is a search that finds nothing.
    std::deque<std::shared_ptr<zk::SHintData>> script;
    int searches = 0;
    int seededSearches = 0;
};

std::shared_ptr<zk::SHintData> Action(int kind, const std::shared_ptr<zk::CHierarchyObject>& target) {
    auto action = std::make_shared<zk::SHintData>();
    action->kind = kind;
    action->target = target;
    return action;
}

//   level1: "Chest" (game object), ToLevel2 -> Level2, the travel map
//           "TravelMap" (free travel, click action 2, "Main Switcher
//           Reference" MapSwitcher) with the map locations Here (Level1)
//           and There (Level2, visited)
//   level2: "Door" (game object) and the active element "Lever" whose "OnUse"
//           shows the hidden "Lamp": the hint of this scene
//   cut:    CutDone -> Level2
//   hud:    "HUDScene" with the HUD and the hint system
struct FastForwardGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<ScriptedSteps> hints = std::make_shared<ScriptedSteps>();
    zk::CProjectParticipantRegistration registration{hints};

    FastForwardGame() {
        {
            ProjectBuilder file;
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
            auto level2 = file.Node<zk::CProject_Location>("Level2", "level2.morlmap", content);
            file.Node<zk::CProject_CutScene>("Cut", "cut.morlmap", content);
            file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", content);
            file.project->m_StartUpHierarchy = level1;

            FileBuilder map1;
            auto scene1 = map1.Add<zk::CNonWideScene2D>("Level1Scene");
            map1.Add<zk::CGameObject>("Chest", scene1);
            auto travelMap = map1.Add<zk::CGameMap>("TravelMap", scene1);
            travelMap->m_TravelMethod = zk::CGameMap::kFreeTravel;
            travelMap->m_MapClickActionType = zk::CGameMap::kClickTravel;
            travelMap->m_MainSwitcherReference = map1.Add<zk::CLocationSwitcher>("MapSwitcher", scene1);
            map1.Add<zk::CGameMapLocation>("Here", travelMap)->m_LocationReference = level1;
            auto there = map1.Add<zk::CGameMapLocation>("There", travelMap);
            there->m_LocationReference = level2;
            there->m_Visited = true;
            map1.Add<CNotingHintHook>("Hook", scene1);
            map1.Add<zk::CLocationSwitcher>("ToLevel2", scene1)->m_Target = level2;
            map1.Save(world.Game(), "level1.morlmap");
            FileBuilder map2;
            auto scene2 = map2.Add<zk::CNonWideScene2D>("Level2Scene");
            map2.Add<zk::CGameObject>("Door", scene2);
            auto lamp = map2.Add<zk::CWidget>("Lamp", scene2);
            lamp->SetVisible(false);
            auto lever = map2.Add<zk::CActiveElement>("Lever", scene2);
            map2.Add<zk::CShowAction>("OnUse_Lamp", lever)->m_Target.emplace_back(lamp);
            map2.Save(world.Game(), "level2.morlmap");
            FileBuilder cut;
            auto cutScene = cut.Add<zk::CNonWideScene2D>("CutScene");
            cut.Add<zk::CLocationSwitcher>("CutDone", cutScene)->m_Target = level2;
            cut.Save(world.Game(), "cut.morlmap");
            FileBuilder hud;
            auto hudScene = hud.Add<zk::CNonWideScene2D>("HUDScene");
            hud.Add<zk::CHUD>("HUD", hudScene);
            hud.Add<zk::CHintSystem>("HintSystem", hudScene);
            hud.Save(world.Game(), "hud.morlmap");
            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->LoadStartUpHierarchy();
        // The start in a content brings the HUD into the first map.
        project->MoveHUDAndInGameMenu(true, true);
    }
    ~FastForwardGame() {
        if (project) project->Close(true);
    }
    std::shared_ptr<zk::CHierarchy> Current() const {
        return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    }
    std::shared_ptr<zk::CGameObject> Object(const std::string& name) const {
        return FindAs<zk::CGameObject>(Current(), name);
    }
    std::string NodeName() const { return project->GetCurrentNode() ? project->GetCurrentNode()->GetName() : ""; }
    void Frame() const { project->UpdateProject(0.05); }
    // Runs frames while fast-forward runs, at most the given number.
    int RunFrames(int limit) const {
        int frames = 0;
        while (project->IsFastForwarding() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST(FastForward, ThirtyIdleStepsKeepRunningTheThirtyFirstStopsWithAReport) {
    LogCapture log;
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(zk::GetActiveHUD()) << "the HUD came with the game";
    auto chest = game.Object("Chest");
    SObjectEars ears(chest);
    ASSERT_TRUE(chest);
    // Twenty idle steps, one action, then nothing: the action resets the
    // count, so the run ends 31 idle steps after it.
    for (int i = 0; i < 20; ++i) game.hints->script.push_back(nullptr);
    game.hints->script.push_back(Action(zk::SHintData::CollectObject, chest));
    game.project->FastForward(nullptr, true);
    const int frames = game.RunFrames(100);
    EXPECT_EQ(frames, 20 + 1 + 31);
    EXPECT_FALSE(game.project->IsFastForwarding());
    EXPECT_EQ(ears.Clicks(), 1);
    EXPECT_EQ(log.Count("FastForward Rewind"), 51u);
    EXPECT_TRUE(log.Has('e', "HintSystem found no action to take! Stop FastForward!"));
    EXPECT_TRUE(log.Has('m', "-- Fast Forward Report --"));
    EXPECT_TRUE(log.Has('m', "Steps:\t0\t-\t52"));
    EXPECT_TRUE(log.Has('m', "Collect object\t1"));
    EXPECT_TRUE(log.Has('m', "Skipped:\t\t51"));

    // The counters start again from zero; the step range goes on.
    game.project->FastForwardReport();
    EXPECT_TRUE(log.Has('m', "Skipped:\t\t0"));
    EXPECT_TRUE(log.Has('m', "Steps:\t0\t-\t52"));
}

TEST(FastForward, OneStepRunsExactlyOnePerformedAction) {
    LogCapture log;
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    auto chest = game.Object("Chest");
    SObjectEars ears(chest);
    ASSERT_TRUE(chest);
    game.hints->script = {nullptr, nullptr, Action(zk::SHintData::HoInstance, chest),
                          Action(zk::SHintData::CollectObject, chest)};
    game.project->InvokeNextFastForwardStep();
    EXPECT_TRUE(log.Has('m', "Next fast forward step"));
    EXPECT_EQ(game.RunFrames(10), 3) << "searches that find nothing do not count as the step";
    EXPECT_EQ(ears.Activations(), 1);
    EXPECT_EQ(ears.Clicks(), 0);
    EXPECT_FALSE(log.Contains("-- Fast Forward Report --")) << "a single step writes no report";
}

TEST(FastForward, AStepLimitedRunStopsAtItsLimitWithTheSeededSearch) {
    LogCapture log;
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    auto chest = game.Object("Chest");
    SObjectEars ears(chest);
    for (int i = 0; i < 10; ++i) game.hints->script.push_back(Action(zk::SHintData::UseObject, chest));
    game.project->StartStepLimitedFastForward(4);
    EXPECT_FALSE(game.project->IsFastForwardWithResources());
    EXPECT_EQ(game.RunFrames(20), 5) << "four steps, and the fifth frame finds the limit reached";
    EXPECT_EQ(ears.Clicks(), 4);
    EXPECT_EQ(game.hints->seededSearches, 4);
    EXPECT_EQ(game.project->GetFastForwardStep(), 4);
    EXPECT_FALSE(log.Contains("-- Fast Forward Report --"));
}

TEST(FastForward, TheTargetsStopConditionsAndUnknownKindsEndTheRun) {
    LogCapture log;
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    auto chest = game.Object("Chest");
    SObjectEars ears(chest);
    // An object without stop conditions counts as one whose conditions
    // hold: the first step ends the run, without a report.
    game.hints->script = {Action(zk::SHintData::CollectObject, chest)};
    game.project->FastForward(chest, true);
    EXPECT_EQ(game.RunFrames(10), 1);
    EXPECT_EQ(ears.Clicks(), 0);
    EXPECT_FALSE(log.Contains("-- Fast Forward Report --"));

    game.hints->script = {Action(99, chest)};
    game.project->FastForward(nullptr, true);
    EXPECT_EQ(game.RunFrames(10), 1);
    EXPECT_TRUE(log.Has('e', "HintSystem returned unknown action! Stop FastForward!"));
    EXPECT_TRUE(log.Has('m', "-- Fast Forward Report --"));
}

TEST(FastForward, ASwitcherTakenByTheRunMovesTheGameOn) {
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    ASSERT_EQ(game.NodeName(), "Level1");
    auto toLevel2 = FindAs<zk::CHierarchyObject>(game.Current(), "ToLevel2");
    ASSERT_TRUE(toLevel2);
    game.hints->script = {Action(zk::SHintData::MinigameSwitcher, toLevel2), nullptr};
    game.project->FastForward(nullptr, true);
    game.Frame();  // the hint is taken
    game.Frame();  // the switch runs
    EXPECT_EQ(game.NodeName(), "Level2");
    EXPECT_TRUE(FindNamed(game.Current(), "HUDScene")) << "the HUD travels along";
    game.project->StopFastForward();
    EXPECT_FALSE(game.project->IsFastForwarding());
}

TEST(FastForward, BeforeASaveTheGameLeavesACutSceneForTheNextLocation) {
    LogCapture log;
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    auto cut = FindAs<zk::CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Cut");
    ASSERT_TRUE(cut);
    game.project->RequestSwitchTo(cut, false);
    game.Frame();
    ASSERT_EQ(game.NodeName(), "Cut");
    auto done = FindAs<zk::CHierarchySwitcher>(game.Current(), "CutDone");
    ASSERT_TRUE(done);
    done->SwitchToTarget();
    game.project->FastForwardBeforeSaveGame(0);
    EXPECT_EQ(game.NodeName(), "Level2");
    EXPECT_TRUE(log.Has('m', "Save: next time game will start from level2.morlmap"));
    EXPECT_TRUE(FindNamed(game.Current(), "HUDScene"));

    // A finished game is saved as it stands.
    game.project->RequestSwitchTo(cut, false);
    game.Frame();
    ASSERT_EQ(game.NodeName(), "Cut");
    FindAs<zk::CHierarchySwitcher>(game.Current(), "CutDone")->SwitchToTarget();
    game.project->GetGameContent()->GameFinished();
    game.project->FastForwardBeforeSaveGame(0);
    EXPECT_EQ(game.NodeName(), "Cut");
}

TEST(FastForward, MapHintsOpenTheMapThenTravelAndHintHooksPerformTheirHints) {
    LogCapture log;
    FastForwardGame game;
    ASSERT_TRUE(game.project);
    auto chest = game.Object("Chest");
    auto hook = FindAs<CNotingHintHook>(game.Current(), "Hook");
    auto map = FindAs<zk::CGameMap>(game.Current(), "TravelMap");
    auto level2 = FindAs<zk::CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Level2");
    ASSERT_TRUE(chest && hook && map && level2);
    // Level2's scene holds a hint (its lever); the map learns it from the
    // hint system within its frames.
    ASSERT_TRUE(zk::CHintSystem::GetInstance()) << "the HUD's hint system is loaded";
    ASSERT_TRUE(game.project->GetHierarchyForNode(level2.get()));

    auto custom = [&](int kind, bool withHook) {
        auto action = Action(kind, chest);
        action->itemV2 = chest;
        if (withHook) action->hook = hook;
        return action;
    };
    game.hints->script.push_back(custom(zk::SHintData::HookItem, true));
    game.hints->script.push_back(custom(zk::SHintData::HookItemV2, true));
    game.hints->script.push_back(custom(zk::SHintData::HookUse, true));
    game.hints->script.push_back(custom(zk::SHintData::HookUse, false));  // no hook: counted only
    auto travel = Action(zk::SHintData::GameMap, nullptr);
    travel->gameMap = map;
    game.hints->script.push_back(travel);
    game.project->FastForward(nullptr, true);
    for (int i = 0; i < 6; ++i) game.Frame();
    EXPECT_EQ(hook->calls, (std::vector<std::string>{"on Chest", "with Chest", "hint"}));
    EXPECT_TRUE(map->IsMapVisible()) << "the first map step opens the hidden map";
    EXPECT_EQ(game.NodeName(), "Level1");
    // The next map step travels, through the map's main switcher, to the
    // visited location whose scene holds a hint.
    game.hints->script.push_back(travel);
    for (int i = 0; i < 3; ++i) game.Frame();
    EXPECT_EQ(game.NodeName(), "Level2") << "the map hint's travel took the game to its location";
    auto level1 = FindAs<zk::CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Level1");
    auto switcher = FindAs<zk::CHierarchySwitcher>(game.project->GetHierarchyForNode(level1.get()), "MapSwitcher");
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->GetTarget(), level2);
    game.project->StopFastForward();
    EXPECT_TRUE(log.Has('m', "Other:\t\t4"));
    EXPECT_TRUE(log.Has('m', "Hint on map:\t2"));
}

}  // namespace
}  // namespace projecttest
