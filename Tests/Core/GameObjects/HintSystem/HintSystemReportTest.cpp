// What a shown hint reports, on the hints' game with the real search: the
// engine's event reporter sends "usehint" through the recording tracking
// service with the path the hint's kind names and whether the hint was used
// up (an HO hint sends nothing, a hook's hint an empty path); the feature
// pack's event reporter hears of every shown hint; the compass turns
// towards the hint; "Hint invoked" fires as a trigger too. And the
// searches other features run: the throw-away searches leave the search's
// switches as they were and log no found hint, the fast-forward's searches
// replace the list they are given, the seeded one seeds the engine's
// generator and repeats its answer.

#include "Tests/Core/GameObjects/HintSystem/HyTestClasses.h"

#include "Core/Source/EventReporter/EventReporter.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HintSystem/HintCompass.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/QuietFeaturePack.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/HintWorld.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ReporterScope.h"
#include "Tests/Support/Game/TrackingRecorder.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hysystem {
namespace {

using hintworld::HintWorld;
using hintworld::SHintWorldFiles;
using hintworld::SHintWorldOptions;

// Hears the hints the feature pack is told about.
class HyPackReporter : public ZarnelTest::QuietEventReporter {
public:
    void ReportHintShown() override { ++shown; }
    int shown = 0;
};

class HyPack : public projecttest::CTrackingPack {
public:
    std::shared_ptr<zk::IFeaturePackEventReporter> GetEventReporter() override { return reporter; }
    std::shared_ptr<HyPackReporter> reporter = std::make_shared<HyPackReporter>();
};

// The engine's reporter and the pack, installed before the game opens so
// that the project hands itself to the reporter; tracking on, the game time
// past the first cooldown.
struct SHyReportedGame {
    explicit SHyReportedGame(const SHintWorldOptions& options) : world(options) {
        if (!world.Ready()) return;
        std::shared_ptr<zk::CProject_GameContent> content = world.game.project->GetGameContent();
        content->m_EnableTracking = true;
        content->SetPlayTime(10000);
        pack->tracker->Clear();
    }
    // The "usehint" fragments sent so far.
    std::vector<std::string> UseHints() const {
        std::vector<std::string> found;
        for (const std::string& fragment : pack->tracker->Fragments())
            if (fragment.find("\"event\":\"usehint\"") != std::string::npos) found.push_back(fragment);
        return found;
    }

    projecttest::ReporterScope<zk::CEventReporter> reporter;
    std::shared_ptr<HyPack> pack = std::make_shared<HyPack>();
    projecttest::PackInstalled installed{pack};
    HintWorld world;
};

// The fragment's part for the path and the flag, as the reporter splits it.
std::string HyUseHintPart(const std::string& path, bool usedUp) {
    const zk::CEventReporter::SPathParts parts = zk::CEventReporter::SplitPath(path);
    return "\"location\":\"" + parts.location + "\",\"object\":\"" + parts.object + "\",\"eventdata\":\"" +
           (usedUp ? "1" : "0") + "\"";
}

SHintWorldOptions HyOnly(bool lever, bool closeup, bool toB, bool hoZoom) {
    SHintWorldOptions options;
    options.lever = lever;
    options.closeup = closeup;
    options.switcherToB = toB;
    options.hoZoom = hoZoom;
    return options;
}

struct SHyReportCase {
    const char* name;
    SHintWorldOptions options;
    // Done on the entered game before the request (open a zoom, enter B).
    std::function<void(HintWorld&)> before;
    int kind;
    // The object whose path the report names; empty: an empty path; null
    // function: no report at all.
    std::function<std::string(HintWorld&)> path;
    bool usedUp;
};

std::string HyPathOf(HintWorld& world, const std::string& name) {
    std::shared_ptr<zk::CHierarchyObject> object = world.In<zk::CHierarchyObject>(name);
    EXPECT_TRUE(object) << name;
    return object ? object->GetPath() : std::string();
}

std::vector<SHyReportCase> HyReportCases() {
    SHintWorldOptions hook = HyOnly(false, false, false, false);
    hook.extra = [](SHintWorldFiles& files) { ASSERT_TRUE(files.a.Add<CHyHook>("Hook", files.aScene)); };
    SHintWorldOptions empty = HyOnly(false, false, false, false);
    empty.extra = [](SHintWorldFiles& files) {
        auto zoom = projecttest::AddPlaced<zk::CZoomContent>(files.a, "EmptyZoom", files.aScene, {0, 0}, {1024, 768});
        ASSERT_TRUE(zoom);
        zoom->SetVisible(false);
    };
    SHintWorldOptions map = HyOnly(false, false, false, false);
    map.map = true;
    auto path = [](const char* name) { return [name](HintWorld& world) { return HyPathOf(world, name); }; };
    auto none = [](HintWorld&) { return std::string(); };
    auto open = [](const char* content) { return [content](HintWorld& world) { world.OpenZoom(content); }; };
    return {
        {"use object", {}, nullptr, zk::SHintData::UseObject, path("Lever"), true},
        {"collect in the open zoom", {}, open("Closeup"), zk::SHintData::CollectObject, path("KeyObject"), true},
        {"zoom switcher", HyOnly(false, true, true, false), nullptr, zk::SHintData::ZoomSwitcher, path("ToCloseup"),
         true},
        {"location switcher", HyOnly(false, false, true, false), nullptr, zk::SHintData::HierarchySwitcher, path("ToB"),
         false},
        {"minigame", HyOnly(false, false, true, false), [](HintWorld& world) { ASSERT_TRUE(world.game.Enter("B")); },
         zk::SHintData::Minigame, path("Puzzle"), false},
        {"close the zoom", empty, open("EmptyZoom"), zk::SHintData::CloseZoom, path("EmptyZoom"), false},
        {"HO instance", {}, open("HOZoom"), zk::SHintData::HoInstance, nullptr, true},
        {"game map", map, nullptr, zk::SHintData::GameMap, path("Map"), true},
        {"hook", hook, nullptr, zk::SHintData::HookUse, none, true},
    };
}

TEST(HyReport, UseHintNamesThePathOfTheHintsKindAndWhetherItWasUsedUp) {
    for (const SHyReportCase& row : HyReportCases()) {
        SCOPED_TRACE(row.name);
        SHyReportedGame game(row.options);
        ASSERT_TRUE(game.world.Ready());
        if (row.before) row.before(game.world);
        game.world.game.project->GetGameContent()->SetPlayTime(20000);
        game.pack->tracker->Clear();
        bool shown = false;
        ASSERT_TRUE(game.world.hints->InvokeHint(&shown));
        EXPECT_TRUE(shown);
        const std::vector<std::shared_ptr<zk::SHintData>>& found = game.world.hints->GetFoundHints();
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.back()->kind, row.kind) << hintworld::Describe(found).back();
        EXPECT_EQ(game.pack->reporter->shown, 1) << "the pack hears of the hint";
        const std::vector<std::string> sent = game.UseHints();
        if (!row.path) {
            EXPECT_TRUE(sent.empty()) << "an HO hint reports nothing";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        const std::string part = HyUseHintPart(row.path(game.world), row.usedUp);
        EXPECT_NE(sent[0].find(part), std::string::npos) << sent[0] << "\nwants " << part;
    }
}

TEST(HyReport, NothingFoundReportsNothing) {
    SHyReportedGame game(HyOnly(false, false, false, false));
    ASSERT_TRUE(game.world.Ready());
    EXPECT_FALSE(game.world.hints->InvokeHint());
    EXPECT_TRUE(game.UseHints().empty());
    EXPECT_EQ(game.pack->reporter->shown, 0);
}

TEST(HyReport, TheCompassTurnsTowardsTheHintAndHintInvokedFires) {
    SHintWorldOptions options;
    options.extra = [](SHintWorldFiles& files) {
        auto compass =
            projecttest::AddPlaced<zk::CHintCompass>(files.hud, "Compass", files.hudScene, {900, 500}, {60, 60});
        ASSERT_TRUE(compass);
        auto arrow = projecttest::AddPlaced<zk::CPanel>(files.hud, "Arrow", compass->GetObjectSelf(), {0, 0}, {10, 40});
        ASSERT_TRUE(arrow);
        compass->m_ArrowPanel = arrow;
        auto hints = projecttest::FindAs<zk::CHintSystem>(files.hud.Get(), "HintSystem");
        ASSERT_TRUE(hints);
        hints->m_HintCompass = compass;
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    world.game.project->GetGameContent()->SetPlayTime(10000);
    std::shared_ptr<zk::CHintCompass> compass = world.In<zk::CHintCompass>("Compass");
    ASSERT_TRUE(compass);
    ASSERT_EQ(compass->GetTurnTime(), 0.0f);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.hints, {"Hint invoked"}));
    world.hints->ForceShowHint();
    EXPECT_GT(compass->GetTurnTime(), 0.0f) << "the arrow turns towards the lever";
    EXPECT_LT(compass->GetTurnAngle(), 0.0f) << "up and to the left of the compass";
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"HintSystem.Hint invoked"});
}

TEST(HyReport, WhileAHiddenObjectSceneIsPlayedTheHoRechargeTimeApplies) {
    HintWorld world(HyOnly(false, false, false, true));
    ASSERT_TRUE(world.Ready());
    std::shared_ptr<zk::IProfile> profile = projecttest::MapGame::UseRealProfile();
    zk::SDifficultyParameters& values = profile->GetDifficultyParameters();
    values.HintTime = 2.0f;
    values.HOHintTime = 4.0f;
    world.hints->OnDifficultySettingsUpdate();
    auto hunt = world.In<zk::CHOInstance>("Hunt");
    ASSERT_TRUE(hunt);
    // Paused: no hidden-object scene in play.
    hunt->StopHoGame();
    ASSERT_FALSE(hunt->IsActive());
    EXPECT_FLOAT_EQ(world.hints->GetHintRechargeTime(), 2.0f) << "in the location";
    world.OpenZoom("HOZoom");
    hunt->StartHoGame();
    world.game.Frames(2);
    ASSERT_TRUE(hunt->IsActive()) << "the hunt runs";
    std::shared_ptr<zk::CHOInventory> inventory = zk::CHOInventory::GetActiveInventory();
    ASSERT_TRUE(inventory && inventory->IsActive());
    EXPECT_FLOAT_EQ(world.hints->GetHintRechargeTime(), 4.0f) << "in the hidden-object scene";
    hunt->StopHoGame();
    EXPECT_FLOAT_EQ(world.hints->GetHintRechargeTime(), 2.0f) << "paused again";
}

TEST(HyReport, TheThrowAwaySearchesLeaveTheSearchAsItWasAndLogNoHint) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    std::shared_ptr<zk::CPAHintLogic> logic = world.Logic();
    ASSERT_TRUE(logic);
    projecttest::LogCapture log;
    EXPECT_TRUE(world.hints->HasHintIn(world.In<zk::CHierarchyObject>("Gate"))) << "the lever of Gate's hierarchy";
    EXPECT_TRUE(world.hints->HasHintIn(world.In<zk::CHierarchyObject>("Puzzle"))) << "B's minigame";
    EXPECT_TRUE(world.hints->HasHintFor(world.In<zk::CHierarchyObject>("Lever"), false));
    EXPECT_FALSE(world.hints->HasHintFor(world.In<zk::CHierarchyObject>("Gate"), true)) << "nothing at the gate";
    EXPECT_FALSE(world.hints->HasHintIn(nullptr));
    EXPECT_FALSE(world.hints->HasHintFor(nullptr, false));
    EXPECT_FALSE(world.hints->HasItemUseHint(world.RootA(), nullptr));
    EXPECT_FALSE(world.hints->HasItemUseHint(nullptr, world.In<zk::CItem>("Key")));
    EXPECT_TRUE(world.hints->HasHintInScene(world.RootA())) << "the lever";
    EXPECT_FALSE(world.hints->HasHintInScene(nullptr));
    EXPECT_FALSE(logic->IsCloseZoomStepOff());
    EXPECT_TRUE(logic->IsLoggingFoundHints());
    EXPECT_FALSE(log.Contains("Found Hint")) << "the test searches keep quiet";
    EXPECT_TRUE(world.hints->GetFoundHints().empty()) << "the hint request's list is left alone";
}

TEST(HyReport, TheZoomSwitchersAskWhetherADraggedItemHasAUseInTheirZoom) {
    SHintWorldOptions options = HyOnly(false, true, false, false);
    options.extra = [](SHintWorldFiles& files) {
        auto closeup = projecttest::FindAs<zk::CZoomContent>(files.a.Get(), "Closeup");
        ASSERT_TRUE(closeup);
        auto socket =
            projecttest::AddPlaced<zk::CItemBox>(files.a, "Socket", closeup->GetObjectSelf(), {400, 400}, {100, 100});
        ASSERT_TRUE(socket);
        socket->m_GoodItemPattern = "Plug";
        ASSERT_TRUE(files.a.Add<zk::CItem>("Plug", files.aScene));
        ASSERT_TRUE(files.a.Add<zk::CItem>("Rope", files.aScene));
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto plug = world.In<zk::CItem>("Plug");
    auto rope = world.In<zk::CItem>("Rope");
    auto closeup = world.In<zk::CZoomContent>("Closeup");
    ASSERT_TRUE(closeup && world.Stock(plug) && world.Stock(rope));
    for (const auto& [asked, expected] : {std::pair{plug, true}, std::pair{rope, false}}) {
        const std::shared_ptr<zk::CItem> item = asked;
        SCOPED_TRACE(item->GetName());
        EXPECT_EQ(world.hints->HasItemUseHint(closeup, item), expected);
        bool useful = !expected;
        EXPECT_TRUE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
            return participant.FindItemUseHint(*world.game.project, item, closeup, useful);
        })) << "the hint system answers";
        EXPECT_EQ(useful, expected);
    }
}

TEST(HyReport, TheFastForwardsSearchesReplaceTheirListAndTheSeededOneRepeats) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    std::vector<std::shared_ptr<zk::SHintData>> found{std::make_shared<zk::SHintData>(zk::SHintData::GameMap)};
    ASSERT_TRUE(world.hints->SearchHintForFastForward(found));
    EXPECT_EQ(hintworld::Describe(found), std::vector<std::string>{"1:Lever"});

    const int64_t before = zk::CHintSystem::GetCustomSeed();
    zk::CHintSystem::SetCustomSeed(12345);
    projecttest::LogCapture log;
    std::vector<std::vector<std::string>> answers;
    for (int i = 0; i < 2; ++i) {
        zk::CHintSystem::SetCustomSeed(12345);
        found.push_back(std::make_shared<zk::SHintData>(zk::SHintData::GameMap));
        ASSERT_TRUE(world.hints->SearchHintWithCustomSeed(found));
        answers.push_back(hintworld::Describe(found));
        EXPECT_FALSE(zk::CHintSystem::IsCustomSeedMode()) << "only while it searches";
        EXPECT_EQ(zk::Rand(), zk::Random(12345).Next()) << "the engine's generator starts from the seed";
    }
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], std::vector<std::string>{"1:Lever"});
    EXPECT_EQ(log.Count("Searching for hint with 12345 seed"), 2u);
    zk::CHintSystem::SetCustomSeed(before);
}

}  // namespace
}  // namespace hysystem
