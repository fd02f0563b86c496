// Tracks on real objects in a hierarchy: binding to "Object" and "Property",
// the key segment search, equal-time keys, the one-key track, pausing a
// finished track, reducing keys; fire-actions tracks passing their keys in
// play and seek; curve tracks driving an int, playing out and growing their
// curves when the property changes.

#include "Core/Source/Curves/Curve.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/CurveTrack.h"
#include "Core/Source/Objects/FireActionsTrack.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

namespace scenariotest {
namespace {

class TrackStage : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("Tracks");
        sprite = Make<CScenarioTarget2D>(*map, "Sprite", HierarchyObjectPtr());
        scenario = Make<CScenario>(*map, "Run", HierarchyObjectPtr());
    }
    void TearDown() override { map->Finalize(); }

    float Rotation() { return sprite->FindProperty("Rotation", "Transformation")->GetFloat(); }
    // A float track on the sprite's rotation with (time, value) keys.
    std::shared_ptr<CTrack> Turn(const std::vector<std::pair<float, float>>& keys, int32_t mode = 1) {
        auto track = AddTrack(*map, scenario, "Turn", sprite, "Transformation.Rotation");
        for (const auto& [time, value] : keys) SetValue(*AddKey<CKeyFloat>(*map, track, time, mode), "Position", value);
        return track;
    }
    // A fire-actions track whose keys log "fired <time>" when they fire.
    std::shared_ptr<CFireActionsTrack> Cues(const std::vector<float>& times) {
        auto track = AddTrack<CFireActionsTrack>(*map, scenario, "Cues", nullptr, "");
        for (float time : times) {
            auto key = AddKey<CKeyFireAction>(*map, track, time);
            char text[32];
            std::snprintf(text, sizeof text, "fired %g", time);
            NoteEvent(*map, key, "OnFire", text);
        }
        return track;
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CScenarioTarget2D> sprite;
    std::shared_ptr<CScenario> scenario;
};

TEST_F(TrackStage, PropertyBindsToAGroupAndANameOrToTheFirstPartInTheUnnamedGroup) {
    const struct {
        const char* property;
        const char* bound;  // name of the property found, empty for none
        const char* group;
    } cases[] = {
        {"Transformation.Rotation", "Rotation", "Transformation"},
        {"Width", "Width", ""},
        {"Width.Height.Depth", "Width", ""},
        {"Rotation", "", ""},  // Rotation lives in a group
        {"", "", ""},
    };
    auto track = AddTrack(*map, scenario, "Bound", sprite, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        track->SetProperty(c.property, "");
        std::shared_ptr<IProperty> bound = track->GetTargetProperty();
        EXPECT_EQ(bound ? bound->GetName() : "", c.bound);
        if (bound) EXPECT_EQ(bound->GetGroup(), c.group);
    }
    track->SetProperty("Position", "Transformation");
    EXPECT_EQ(track->FindProperty("Property", "")->GetString(), "Transformation.Position");
    auto unbound = AddTrack(*map, scenario, "Unbound", nullptr, "Width");
    EXPECT_FALSE(unbound->GetTargetProperty()) << "no object, no property";
}

TEST_F(TrackStage, TheChoicesOfPropertyListTheTargetsProperties) {
    auto track = AddTrack(*map, scenario, "Bound", sprite, "Width");
    std::shared_ptr<CDropDownList> choices = track->FindProperty("Property", "")->GetField()->GetDropDownProvider()();
    ASSERT_TRUE(choices);
    ASSERT_EQ(choices->GetCount(), sprite->GetPropertyCount());
    for (int32_t i = 0; i < choices->GetCount(); ++i) {
        EXPECT_EQ(choices->GetLabel(i), sprite->GetProperty(i)->GetName());
        EXPECT_EQ(choices->GetText(i), sprite->GetProperty(i)->GetName());
    }
    track->SetObject(MORL_GUID());
    EXPECT_EQ(choices->GetCount(), 0) << "without a target the list is empty";
}

TEST_F(TrackStage, TheSegmentSearchKeepsEqualTimesInTheirOrder) {
    // Added out of order; 1 s twice, the first added holding before 1 s.
    auto track = Turn({{2.0f, 20.0f}, {1.0f, 10.0f}, {0.0f, 0.0f}, {1.0f, 11.0f}}, 0);
    std::vector<std::pair<float, float>> order;
    for (int32_t i = 0; i < track->GetKeyCount(); ++i) {
        float time = 0.0f;
        float value = 0.0f;
        ASSERT_TRUE(track->GetKeyTime(i, time) && track->GetKeyFloat(i, value));
        order.emplace_back(time, value);
    }
    EXPECT_EQ(order, (std::vector<std::pair<float, float>>{{0, 0}, {1, 10}, {1, 11}, {2, 20}}));
    const struct {
        float time;
        int32_t segment;
        float value;
    } cases[] = {{-1.0f, 0, 0.0f}, {0.5f, 0, 0.0f},  {0.999f, 0, 0.0f}, {1.0f, 2, 11.0f},
                 {1.5f, 2, 11.0f}, {2.0f, 3, 20.0f}, {9.0f, 3, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(track->FindKeyIndex(c.time), c.segment);
        track->ApplyTime(c.time);
        EXPECT_FLOAT_EQ(Rotation(), c.value);
    }
    EXPECT_FLOAT_EQ(track->GetDuration(), 2.0f);
    auto nearest = track->GetNearestKey(1.8f);
    ASSERT_TRUE(nearest);
    EXPECT_FLOAT_EQ(nearest->GetFloat(), 20.0f);
}

// Forty keys on three times, authored in the order of their values: a sort
// that reorders equal times (as an unstable sort of this many keys does)
// would change which key holds at each time.
TEST_F(TrackStage, ManyKeysOfEqualTimesKeepTheOrderTheyWereAuthoredIn) {
    std::vector<std::pair<float, float>> authored;
    for (int i = 0; i < 40; ++i) authored.emplace_back(static_cast<float>((i * 7) % 3), static_cast<float>(i));
    auto track = Turn(authored, 0);
    std::vector<std::pair<float, float>> expected = authored;
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    ASSERT_EQ(track->GetKeyCount(), 40);
    for (int32_t i = 0; i < track->GetKeyCount(); ++i) {
        float time = 0.0f;
        float value = 0.0f;
        ASSERT_TRUE(track->GetKeyTime(i, time) && track->GetKeyFloat(i, value));
        EXPECT_EQ(std::make_pair(time, value), expected[static_cast<size_t>(i)]) << "key " << i;
    }
}

TEST_F(TrackStage, AOneKeyTrackNeverPlaysAndAppliesItsKeyOnlyWithoutActions) {
    auto track = Turn({{0.5f, 7.0f}});
    sprite->SetRotation(1.0f);
    track->Start(0.0f, true);
    EXPECT_FALSE(track->IsPlaying());
    EXPECT_FLOAT_EQ(Rotation(), 1.0f) << "Start does not apply with fewer than two keys";
    track->ApplyTime(3.0f);
    EXPECT_FLOAT_EQ(Rotation(), 7.0f);
    Make<CActionFloat>(*map, "Spin", track);
    sprite->SetRotation(1.0f);
    track->ApplyTime(3.0f);
    EXPECT_FLOAT_EQ(Rotation(), 1.0f) << "a track with actions applies no key";
}

TEST_F(TrackStage, ForwardPlayWaitsForTheFirstKeyAndResumingAFinishedTrackAppliesItsEndAgain) {
    auto track = Turn({{1.0f, 10.0f}, {2.0f, 20.0f}});
    sprite->SetRotation(-1.0f);
    track->Start(-1.0f, true);
    EXPECT_FLOAT_EQ(Rotation(), 10.0f) << "the start applies the value at its time: the first key";
    sprite->SetRotation(-1.0f);
    map->Update(1.0f);  // 0 s: before the first key
    EXPECT_FLOAT_EQ(Rotation(), -1.0f);
    map->Update(1.5f);  // 1.5 s
    EXPECT_FLOAT_EQ(Rotation(), 15.0f);
    map->Update(1.0f);  // 2.5 s: the last key, then it stops
    EXPECT_FLOAT_EQ(Rotation(), 20.0f);
    EXPECT_FALSE(track->IsPlaying());
    sprite->SetRotation(-1.0f);
    track->Pause(false);
    map->Update(0.1f);
    EXPECT_FLOAT_EQ(Rotation(), 20.0f);
    EXPECT_FALSE(track->IsPlaying());
}

TEST_F(TrackStage, ReduceKeysDropsInnerKeysEqualToBothNeighboursAndAnEmptyTrackMayGo) {
    auto track = Turn({{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}});
    EXPECT_FALSE(track->ReduceKeys());
    std::vector<float> left;
    for (CKey* key : track->GetKeyObjects()) left.push_back(key->GetTimeOffset());
    EXPECT_EQ(left, (std::vector<float>{0, 2, 3, 5, 6}));
    EXPECT_TRUE(track->KeysEqual(0, 1));
    EXPECT_FALSE(track->KeysEqual(1, 2));
    auto empty = AddTrack(*map, scenario, "Empty", sprite, "Width");
    EXPECT_TRUE(empty->ReduceKeys());
    auto two = Turn({{0, 1}, {1, 1}});
    EXPECT_FALSE(two->ReduceKeys());
    EXPECT_EQ(two->GetKeyCount(), 2);
}

TEST_F(TrackStage, AFireActionsTrackFiresEveryKeyItPassesInOneUpdate) {
    LogCapture log;
    auto cues = Cues({1.0f, 2.0f});
    scenario->Play();
    map->Update(5.0f);
    EXPECT_EQ(Journal(log), (std::vector<std::string>{"fired 1", "fired 2"}));
    EXPECT_FALSE(cues->IsPlaying());
    EXPECT_FALSE(cues->CanCompactKeys()) << "its keys always stay objects";
}

TEST_F(TrackStage, AFireActionsTrackSeekFiresTheKeysItPassesBothEndsIncluded) {
    LogCapture log;
    auto cues = Cues({0.0f, 1.0f, 2.0f});
    cues->SetTime(2.0f);
    EXPECT_EQ(Journal(log), (std::vector<std::string>{"fired 0", "fired 1", "fired 2"}));
    log.Clear();
    cues->SetTime(0.5f);
    EXPECT_EQ(Journal(log), (std::vector<std::string>{"fired 2", "fired 1"})) << "backward, in descending order";
    EXPECT_FLOAT_EQ(cues->GetLocalTime(), 0.5f);
}

TEST_F(TrackStage, AFireActionsTrackPlayedBackwardNeverFiresItsFirstKey) {
    LogCapture log;
    Cues({0.0f, 1.0f, 2.0f});
    scenario->PlayBackward();
    for (int i = 0; i < 6; ++i) map->Update(0.5f);
    EXPECT_EQ(Journal(log), (std::vector<std::string>{"fired 2", "fired 1"}));
    EXPECT_FALSE(scenario->IsPlaying());
}

TEST_F(TrackStage, ACurveTrackRoundsItsSampleForAnIntTarget) {
    auto steps = AddTrack<CCurveTrack>(*map, scenario, "Steps", sprite, "Steps");
    ASSERT_EQ(steps->GetCurves().size(), 1u) << "an int takes one curve";
    const struct {
        float sample;
        int32_t value;
    } cases[] = {{1.5f, 2}, {1.49f, 1}, {2.5f, 3}, {-0.5f, 0}, {-0.51f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        steps->GetCurves()[0]->SetKnot(0, vec2{0.0f, c.sample}, true);
        steps->SetTime(0.0f);
        EXPECT_EQ(sprite->m_Steps, c.value);
    }
}

TEST_F(TrackStage, ACurveTrackPlaysUntilItsLastKnotAndStopsOnTheSampleAtOrPastIt) {
    auto turn = AddTrack<CCurveTrack>(*map, scenario, "Turn", sprite, "Transformation.Rotation");
    ICurve& curve = *turn->GetCurves()[0];
    curve.AddKnot(vec2{1.0f, 5.0f});
    curve.AddKnot(vec2{2.0f, 10.0f});
    EXPECT_FLOAT_EQ(turn->GetDuration(), 2.0f);
    scenario->Play();
    map->Update(0.75f);
    EXPECT_FLOAT_EQ(Rotation(), curve.Sample(0.75f));
    map->Update(0.75f);
    EXPECT_TRUE(turn->IsPlaying());
    map->Update(0.75f);
    EXPECT_FALSE(turn->IsPlaying());
    EXPECT_FLOAT_EQ(turn->GetLocalTime(), 2.0f) << "clamped after the last sample";
    EXPECT_FLOAT_EQ(Rotation(), 10.0f);
}

TEST_F(TrackStage, ACurveTrackGrowsACurvePerComponentWhenItsPropertyChanges) {
    auto track = AddTrack<CCurveTrack>(*map, scenario, "Paint", sprite, "Transformation.Rotation");
    ASSERT_EQ(track->GetCurves().size(), 1u);
    track->GetCurves()[0]->AddKnot(vec2{1.0f, 0.5f});
    track->FindProperty("Property", "")->SetString("Color");
    ASSERT_EQ(track->GetCurves().size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(track->GetCurves()[i]->GetKnotCount(), 1);
        EXPECT_EQ(track->GetCurves()[i]->GetKnot(0), (vec2{0.0f, 0.0f}));
    }
    EXPECT_EQ(track->GetCurves()[0]->GetKnotCount(), 2) << "the first curve stays as it was";
    track->FindProperty("Property", "")->SetString("Transformation.Rotation");
    EXPECT_EQ(track->GetCurves().size(), 4u) << "surplus curves are kept";
    track->SetProperty("Color", "");
    track->GetCurves()[3]->SetKnot(0, vec2{0.0f, 0.25f}, true);
    track->SetTime(0.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.25f);
    EXPECT_FALSE(track->ReduceKeys());
    EXPECT_EQ(track->GetKeyCount(), 3);
}

}  // namespace
}  // namespace scenariotest
