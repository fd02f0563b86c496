// Scenario copies made after a game save: the auto-save written on entering
// a location folds the tracks' keys of every loaded map into key stores, and
// copies of a scenario made afterwards (through the XML form, as effects
// clone their scenarios, or through a stream) must still play for the whole
// length of the keys, with the same values as before the save.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"
#include "Tests/Support/Game/MapGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace scenariocopytest {
namespace {

using namespace scenariotest;
using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;

constexpr double kStep = 1.0 / 60.0;
// The flight's keys end at 0.9 s: 55 frames of 1/60 s.
constexpr float kFlightSeconds = 0.9f;
constexpr int kFlightFrames = 55;
constexpr int kFrameLimit = 400;
const vec2 kFrom{100.0f, 50.0f};
const vec2 kTo{400.0f, 350.0f};

// Level1, where the game starts, and Level2, whose scene holds the sprite
// "Sprite" and the scenario "Flight" moving it from kFrom to kTo.
void Layout(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    {
        FileBuilder map;
        map.Add<CNonWideScene2D>("Level1Scene");
        map.Save(layout.folder, "level1.morlmap");
    }
    FileBuilder map;
    auto scene = map.Add<CNonWideScene2D>("Level2Scene");
    auto sprite = map.Add<CHierarchyObject2D>("Sprite", scene->GetObjectSelf());
    auto flight = map.Add<CScenario>("Flight", scene->GetObjectSelf());
    ASSERT_TRUE(sprite && flight);
    auto track = AddTrack(*map.Get(), flight, "Move", sprite, "Transformation.Position");
    ASSERT_TRUE(track);
    auto start = AddKey<CKeyVec2>(*map.Get(), track, 0.0f);
    auto end = AddKey<CKeyVec2>(*map.Get(), track, kFlightSeconds);
    ASSERT_TRUE(start && end);
    SetValue(*start, "Position", kFrom);
    SetValue(*end, "Position", kTo);
    map.Save(layout.folder, "level2.morlmap");
}

enum class ECopy { Xml, Stream };

std::shared_ptr<CScenario> CopyOf(const std::shared_ptr<CScenario>& scenario, ECopy how) {
    std::shared_ptr<CHierarchy> hierarchy = scenario->GetOwnerHierarchy();
    HierarchyObjectPtr parent = scenario->GetParentRaw()->GetObjectSelf();
    if (how == ECopy::Xml) return scenario->CloneFor(parent, nullptr);
    return projecttest::HeldAs<CScenario>(hierarchy->CloneObjectThroughStream(scenario->GetObjectSelf(), parent));
}

struct SRun {
    int frames = 0;            // frames until the copy stopped playing
    vec2 halfway{0.0f, 0.0f};  // the sprite after half the flight
};

// Plays a copy of the flight and counts the frames it plays for.
SRun FlyCopy(MapGame& game, ECopy how) {
    SRun run;
    auto flight = game.In<CScenario>("Flight");
    auto sprite = game.In<CHierarchyObject2D>("Sprite");
    EXPECT_TRUE(flight && sprite);
    if (!flight || !sprite) return run;
    std::shared_ptr<CScenario> copy = CopyOf(flight, how);
    EXPECT_TRUE(copy);
    if (!copy) return run;
    copy->Play();
    while (copy->IsPlaying() && run.frames < kFrameLimit) {
        game.Frames(1, kStep);
        ++run.frames;
        if (run.frames == kFlightFrames / 2) run.halfway = sprite->GetPosition();
    }
    return run;
}

struct SCase {
    const char* name;
    bool saveOnEntering;
    ECopy how;
};

class ScenarioCloneAfterSave : public ::testing::TestWithParam<SCase> {};

TEST_P(ScenarioCloneAfterSave, ACopyMadeInTheEnteredLocationPlaysItsWholeLength) {
    const SCase& c = GetParam();
    LogCapture log;
    MapGame game(Layout);
    ASSERT_TRUE(game.Enter("Level1"));
    if (c.saveOnEntering) game.project->RequestAutoSave();
    ASSERT_TRUE(game.Enter("Level2"));
    EXPECT_EQ(log.Has('m', "Auto save"), c.saveOnEntering);
    EXPECT_FALSE(game.project->IsAutoSaveRequested());

    const SRun run = FlyCopy(game, c.how);
    EXPECT_EQ(run.frames, kFlightFrames);
    // Linear keys: the sprite is on the straight way, near its middle.
    const float t = float(kFlightFrames / 2 * kStep) / kFlightSeconds;
    EXPECT_NEAR(run.halfway.x, kFrom.x + (kTo.x - kFrom.x) * t, 6.0f);
    EXPECT_NEAR(run.halfway.y, kFrom.y + (kTo.y - kFrom.y) * t, 6.0f);
    EXPECT_EQ(game.In<CHierarchyObject2D>("Sprite")->GetPosition(), kTo);

    // The original plays as long as its copy did.
    auto flight = game.In<CScenario>("Flight");
    ASSERT_TRUE(flight);
    flight->Play();
    int frames = 0;
    while (flight->IsPlaying() && frames < kFrameLimit) {
        game.Frames(1, kStep);
        ++frames;
    }
    EXPECT_EQ(frames, kFlightFrames);
}

INSTANTIATE_TEST_SUITE_P(SaveAndCopy, ScenarioCloneAfterSave,
                         ::testing::Values(SCase{"NoSaveXmlCopy", false, ECopy::Xml},
                                           SCase{"AutoSaveXmlCopy", true, ECopy::Xml},
                                           SCase{"NoSaveStreamCopy", false, ECopy::Stream},
                                           SCase{"AutoSaveStreamCopy", true, ECopy::Stream}),
                         [](const ::testing::TestParamInfo<SCase>& info) { return std::string(info.param.name); });

// A copy of a copy, and a save after the copy: the keys stay with every
// generation, and a second save writes the same store again.
TEST(ScenarioCloneAfterSaveChain, CopiesOfCopiesAcrossTwoSavesKeepTheirKeys) {
    MapGame game(Layout);
    ASSERT_TRUE(game.Enter("Level1"));
    game.project->RequestAutoSave();
    ASSERT_TRUE(game.Enter("Level2"));
    auto flight = game.In<CScenario>("Flight");
    ASSERT_TRUE(flight);
    std::shared_ptr<CScenario> first = CopyOf(flight, ECopy::Xml);
    ASSERT_TRUE(first);
    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    std::shared_ptr<CScenario> second = CopyOf(first, ECopy::Xml);
    ASSERT_TRUE(second);
    for (const auto& scenario : {flight, first, second}) {
        SCOPED_TRACE(scenario->GetName());
        ASSERT_EQ(scenario->GetTrackCount(), 1);
        std::shared_ptr<CTrack> track = scenario->GetTrack(0);
        EXPECT_EQ(track->GetKeyCount(), 2);
        EXPECT_FLOAT_EQ(scenario->ComputeDuration(), kFlightSeconds);
        vec2 last{0.0f, 0.0f};
        EXPECT_TRUE(track->GetKeyVec2(1, last));
        EXPECT_EQ(last, kTo);
    }
}

}  // namespace
}  // namespace scenariocopytest
