// The switcher cue and the path comment: a location switcher's multi-flight
// carries its hint image; without one the fly-to flight goes first and the
// switcher's scenario shows the hint image (or keeps its own texture),
// follows the switcher and waits for the flight; a zoom switcher does the
// same only with "Use ZoomSwitcher Hint Images"; on touch screens a
// two-tap switcher takes the first-tap highlight instead; and a path's
// comment names the goal behind the switcher, never the switcher.

#include "Tests/Core/GameObjects/HintSystem/HintEffectsWorld.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/PointerInputSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hetest {
namespace {

using zk::SHintData;
using zk::vec2;

std::shared_ptr<SHintData> HeSwitcher(HeWorld& world, const char* name) {
    auto record = HeWorld::Record(SHintData::HierarchySwitcher);
    record->hierarchySwitcher = world.Get<zk::CHierarchySwitcher>(name);
    EXPECT_TRUE(record->hierarchySwitcher) << name;
    return record;
}

std::shared_ptr<SHintData> HeZoom(HeWorld& world) {
    auto record = HeWorld::Record(SHintData::ZoomSwitcher);
    record->zoomSwitcher = world.Get<zk::CZoomSwitcher>("Closeup");
    return record;
}

std::string HeTextureOf(zk::CScenario& clone) {
    std::shared_ptr<zk::CTrack> track = clone.GetTrack(0);
    std::shared_ptr<zk::CPanel> panel = track ? mgkit::As<zk::CPanel>(track->GetObject()) : nullptr;
    return panel ? panel->GetTextureName() : "(no panel)";
}

std::string HeIconOf(zk::CMultiFlight& flight, const std::string& iconName) {
    for (zk::CHierarchyObject* child : flight.GetChildren())
        if (child->GetName() == iconName)
            if (auto panel = zk::rtti_pointer_cast<zk::CPanel>(child->GetSelf())) return panel->GetTextureName();
    return "(no icon)";
}

TEST(HeLocationCue, TheMultiFlightCarriesTheSwitchersHintImage) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    world.Show(HeSwitcher(world, "ToHall"));
    auto flights = world.Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(HeIconOf(*flights[0], "LocationFlightIcon"), "hall_hint.png");
    EXPECT_TRUE(world.Clones().empty());

    world.Show(HeSwitcher(world, "ToCellar"));
    flights = world.Flights();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(HeIconOf(*flights[1], "LocationFlightIcon"), "fx.png") << "no hint image, no new icon";
}

TEST(HeLocationCue, WithoutAFlightTheScenarioShowsTheHintImageFollowsAndWaitsForTheFlyTo) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Show(HeSwitcher(world, "ToHall"));
    auto flyTo = world.ClonesOf("FlyToScenario");
    auto shown = world.ClonesOf("LocationScenario");
    ASSERT_EQ(flyTo.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(flyTo[0]->IsPlaying());
    EXPECT_NEAR(FirstKey(*flyTo[0]).x, world.At("HintStart").x, 0.01f) << "from the start marker";
    EXPECT_NEAR(LastKey(*flyTo[0]).y, world.At("ToHall").y, 0.01f) << "to the switcher";
    EXPECT_EQ(HeTextureOf(*shown[0]), "hall_hint.png");
    EXPECT_FALSE(shown[0]->IsPlaying()) << "stopped until the flight arrives";
    EXPECT_NEAR(FirstKey(*shown[0]).x, world.At("ToHall").x, 0.01f) << "its keys sit on the switcher";

    world.Get<zk::CHierarchyObject2D>("ToHall")->SetPosition(vec2{20, 320});
    world.Effects().Update(0.0f);
    EXPECT_NEAR(FirstKey(*shown[0]).x, 20.0f, 0.01f) << "and follow it";
    EXPECT_NEAR(LastKey(*shown[0]).y, 320.0f, 0.01f);

    const vec2 start = world.At("HintStart");
    const float arrival = std::max(std::hypot(0.0f - start.x, 300.0f - start.y) / kHeSpeed, kHeMinTime);
    world.Effects().Update(arrival - 0.02f);
    EXPECT_FALSE(shown[0]->IsPlaying());
    world.Effects().Update(0.04f);
    EXPECT_TRUE(shown[0]->IsPlaying()) << "played again once the fly-to flight arrives";
}

TEST(HeLocationCue, ASwitcherWithoutHintImageKeepsTheScenariosTexture) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Show(HeSwitcher(world, "ToCellar"));
    auto shown = world.ClonesOf("LocationScenario");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(HeTextureOf(*shown[0]), "location_fx.png");
}

TEST(HeLocationCue, InPlaceTheScenarioPlaysAtOnceWithoutAFlyTo) {
    HeWorld world(HeOptions{.floating = false});
    ASSERT_TRUE(world.Start(true));
    world.Show(HeSwitcher(world, "ToHall"));
    EXPECT_TRUE(world.Flights().empty());
    EXPECT_TRUE(world.ClonesOf("FlyToScenario").empty());
    auto shown = world.ClonesOf("LocationScenario");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->IsPlaying());
    EXPECT_EQ(HeTextureOf(*shown[0]), "hall_hint.png");
    EXPECT_FALSE(world.Effects().HasDelayedPlays());
}

TEST(HeZoomCue, HintImagesOnlyWithTheCompatibilityOption) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Show(HeZoom(world));
    EXPECT_EQ(world.ClonesOf("ZoomScenario").size(), 1u) << "the zoom switcher's own scenario";
    EXPECT_TRUE(world.ClonesOf("LocationScenario").empty());

    world.hints->m_UseZoomSwitcherHintImages = true;
    world.Show(HeZoom(world));
    EXPECT_EQ(world.ClonesOf("ZoomScenario").size(), 1u);
    EXPECT_EQ(world.ClonesOf("FlyToScenario").size(), 1u);
    auto shown = world.ClonesOf("LocationScenario");
    ASSERT_EQ(shown.size(), 1u) << "as a location switcher";
    EXPECT_EQ(HeTextureOf(*shown[0]), "closeup_hint.png");

    world.UseFlights(true);
    world.Show(HeZoom(world));
    auto flights = world.Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->GetName(), "ZoomFlight");
    EXPECT_EQ(HeIconOf(*flights[0], "ZoomFlightIcon"), "closeup_hint.png");
}

// On a touch screen a location switcher takes two taps: the hint hands the
// first-tap highlight to it, as a first tap would, and plays nothing else.
TEST(HeTwoTap, OnTouchTheSwitcherTakesTheFirstTapHighlight) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    auto touch = std::make_shared<ZarnelTest::PointerInputSource>(vec2{1024, 768}, zk::CapabilityTouch);
    world.kit.world.input->SetLowLevelInputSource(touch);
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(mgkit::SetReference(*hud, "Touch Device switcher scenario", *world.Object("AEScenario")));
    auto hall = world.Get<zk::CHierarchySwitcher>("ToHall");
    auto cellar = world.Get<zk::CHierarchySwitcher>("ToCellar");
    ASSERT_TRUE(hall && cellar);
    ASSERT_TRUE(hall->WantsTouchHint());
    cellar->OnTouchHintRequested();
    ASSERT_TRUE(cellar->IsTouchHintShown());

    world.Show(HeSwitcher(world, "ToHall"));
    EXPECT_TRUE(hall->IsTouchHintShown()) << "the hinted switcher shows its first-tap highlight";
    EXPECT_FALSE(cellar->IsTouchHintShown()) << "the other switcher's highlight ends";
    EXPECT_TRUE(world.Flights().empty()) << "nothing else is played";
    EXPECT_TRUE(world.Clones().empty());
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning()) << "it still comes into view";

    world.Show(HeSwitcher(world, "ToHO"));
    EXPECT_EQ(world.Flights().size(), 1u) << "an HO switcher keeps its flight on touch";
}

// The records before a switcher's hold the hint behind it; the nearest of
// kinds 0 to 4 names the goal, others are passed over, and an empty text
// shows no comment. The switcher's own texts are never shown.
TEST(HePathComment, TheCommentNamesTheGoalBehindTheSwitcher) {
    struct Row {
        const char* why;
        std::vector<std::pair<int, const char*>> before;  // kind, object
        std::string comment;
    } rows[] = {
        {"an active element", {{SHintData::UseObject, "Door"}}, "Behind the door"},
        {"an item used on it", {{SHintData::UseItemOnObject, "Door"}}, "Behind the door"},
        {"a pick-up", {{SHintData::CollectObject, "Coin"}}, "A coin"},
        {"an HO instance", {{SHintData::HoInstance, "Hunt"}}, "Find the vase"},
        {"the nearest goal", {{SHintData::CollectObject, "Coin"}, {SHintData::UseObject, "Door"}}, "Behind the door"},
        {"other kinds passed over",
         {{SHintData::CollectObject, "Coin"}, {SHintData::HookUse, "Hook"}, {SHintData::GameMap, "Door"}},
         "A coin"},
        {"an empty text: no comment", {{SHintData::CollectObject, "Coin"}, {SHintData::UseObject, "Probe"}}, ""},
        {"a minigame without text", {{SHintData::Minigame, "Puzzle"}}, ""},
        {"the switcher alone", {}, ""},
    };
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    std::shared_ptr<zk::CComment> comment = world.Get<zk::CComment>("Remark");
    ASSERT_TRUE(comment && comment->GetTextLabel());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        comment->GetTextLabel()->SetCaption("");
        std::vector<std::shared_ptr<SHintData>> records;
        for (const auto& [kind, name] : row.before) {
            auto record = HeWorld::Record(kind);
            std::shared_ptr<zk::CHierarchyObject> object = world.Object(name);
            record->pickObject = record->object = record->gameMap = object;
            record->minigame = mgkit::As<zk::CBaseMinigame>(object ? object->GetObjectSelf() : nullptr);
            record->hoInstance = mgkit::As<zk::CHOInstance>(object ? object->GetObjectSelf() : nullptr);
            record->hook = mgkit::As<zk::CHintLogicObjectHook>(object ? object->GetObjectSelf() : nullptr);
            records.push_back(record);
        }
        records.push_back(HeSwitcher(world, "ToHall"));
        world.Show(records);
        EXPECT_EQ(comment->GetTextLabel()->GetCaption(), row.comment);
        EXPECT_NE(comment->GetTextLabel()->GetCaption(), "Go to the hall");
    }
}

}  // namespace
}  // namespace hetest
