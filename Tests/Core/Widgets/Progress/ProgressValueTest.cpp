// The progress value on loaded bar, pie and scenario progress widgets: kept
// within [0, 1], "OnDone" run by every change that leaves it at exactly 1,
// an out-of-range stored value kept in range on load without "OnDone", and
// the scenario progress seeking its target scenario's tracks.

#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/PieProgressBar.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "Core/Source/Widgets/ProgressScenario.h"
#include "Tests/Core/Widgets/Progress/ProgressWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace progresstest {
namespace {

struct PWValueStep {
    float given;
    float kept;
    size_t doneRunsAfter;  // "OnDone" runs so far
};

// Setting 1 again runs "OnDone" again; values that end below 1 never do.
const PWValueStep kPWValueSteps[] = {
    {0.5f, 0.5f, 0},
    {1.5f, 1.0f, 1},
    {1.0f, 1.0f, 2},
    {-0.2f, 0.0f, 2},
    {0.999f, 0.999f, 2},
    {1.0f, 1.0f, 3},
    {std::numeric_limits<float>::quiet_NaN(), 0.0f, 3},
    {std::numeric_limits<float>::infinity(), 1.0f, 4},
};

TEST_F(ProgressWorld, EveryKindKeepsTheValueInRangeAndIsDoneExactlyAtOne) {
    for (const char* kind : {"CProgressBar", "CPieProgressBar", "CProgressScenario"}) {
        SCOPED_TRACE(kind);
        std::shared_ptr<CBaseProgressBar> widget = LoadOne<CBaseProgressBar>(kind, {});
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->GetValue(), 0.0f);
        for (const PWValueStep& step : kPWValueSteps) {
            widget->SetValue(step.given);
            EXPECT_EQ(widget->GetValue(), step.kept) << step.given;
            EXPECT_EQ(DoneRuns(), step.doneRunsAfter) << step.given;
        }
        // Through the reflected property (as actions and scenarios set it),
        // the same rules run.
        std::shared_ptr<IProperty> value = widget->FindProperty("Value", "");
        ASSERT_TRUE(value);
        value->SetFloat(2.0f);
        EXPECT_EQ(widget->GetValue(), 1.0f);
        EXPECT_EQ(DoneRuns(), 5u);
        value->SetFloat(0.25f);
        EXPECT_EQ(widget->GetValue(), 0.25f);
        EXPECT_EQ(DoneRuns(), 5u);
    }
}

TEST_F(ProgressWorld, AStoredValueOutOfRangeIsKeptInRangeOnLoadWithoutDone) {
    const std::pair<const char*, float> stored[] = {{"1.5", 1.0f}, {"-3", 0.0f}, {"1", 1.0f}};
    for (const auto& [text, kept] : stored) {
        SCOPED_TRACE(text);
        std::shared_ptr<CHierarchy> built = NewMap("Stored");
        HierarchyObjectPtr widget = Add(*built, "CProgressBar", "Widget", {0, 0}, 100, 20);
        built->CreateObject("CPWRecordAction", "OnDone_1", widget);
        // Written as a file would hold it: no change report.
        CHierarchyObject* object = CHierarchyObject::From(widget);
        ASSERT_TRUE(object->GetClassTypeInfo()->FindField("Value")->FromString(object, text, 0));
        PWJournal().clear();
        map = WriteAndLoad(built, "stored.morlmap");
        auto bar = Find<CProgressBar>(map, "Widget");
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->GetValue(), kept);
        EXPECT_EQ(DoneRuns(), 0u) << "loading is no change";
    }
}

// A scenario "Run" of four seconds turning the panel "Dial" from 0 to 4
// radians, and the progress scenario "Widget" on it.
class PWScenarioWorld : public ProgressWorld {
protected:
    std::shared_ptr<CProgressScenario> LoadSeeker(const std::string& storedValue, bool linked) {
        std::shared_ptr<CHierarchy> built = NewMap("Seek");
        HierarchyObjectPtr dial = Add(*built, "CPanel", "Dial", {200, 200}, 50, 50);
        HierarchyObjectPtr scenario = built->CreateObject("CScenario", "Run", built->GetRoot());
        HierarchyObjectPtr track = built->CreateObject("CTrack", "Turn", scenario);
        auto* turn = dynamic_cast<CTrack*>(CHierarchyObject::From(track));
        EXPECT_TRUE(dial && scenario && turn);
        if (!turn) return nullptr;
        turn->SetObject(*dial->GetGuid());
        PWSetField(*turn, "Property", "Transformation.Rotation");
        for (float time : {0.0f, 4.0f}) {
            HierarchyObjectPtr made = built->CreateObject("CKeyFloat", "Key_" + std::to_string(int(time)), track);
            auto* key = dynamic_cast<CKey*>(CHierarchyObject::From(made));
            EXPECT_TRUE(key);
            if (!key) return nullptr;
            key->SetTimeOffset(time);
            key->SetBlendMode(1);
            key->FindProperty("Position", "")->SetFloat(time);
        }
        HierarchyObjectPtr seeker = Add(*built, "CProgressScenario", "Widget", {0, 0}, 10, 10);
        built->CreateObject("CPWRecordAction", "OnDone_1", seeker);
        CHierarchyObject* object = CHierarchyObject::From(seeker);
        if (linked) PWLink(*object, "Target Scenario", scenario);
        EXPECT_TRUE(object->GetClassTypeInfo()->FindField("Value")->FromString(object, storedValue, 0));
        map = WriteAndLoad(built, "seek.morlmap");
        PWJournal().clear();
        return Find<CProgressScenario>(map, "Widget");
    }
    float DialTurn() { return Find<CPanel>(map, "Dial")->GetRotation(); }
    std::shared_ptr<CScenario> Run() { return Find<CScenario>(map, "Run"); }
};

TEST_F(PWScenarioWorld, TheScenarioIsSoughtToTheValuesShareOfItsDuration) {
    std::shared_ptr<CProgressScenario> seeker = LoadSeeker("0.75", true);
    ASSERT_TRUE(seeker);
    ASSERT_EQ(seeker->GetTargetScenario(), Run());
    // Loading sought it already.
    EXPECT_FLOAT_EQ(Run()->GetCurrentTime(), 3.0f);
    EXPECT_FLOAT_EQ(DialTurn(), 3.0f);
    const std::pair<float, float> steps[] = {{0.25f, 1.0f}, {0.5f, 2.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
    for (const auto& [value, time] : steps) {
        seeker->SetValue(value);
        EXPECT_FLOAT_EQ(Run()->GetDuration(), 4.0f) << value;
        EXPECT_FLOAT_EQ(Run()->GetCurrentTime(), time) << value;
        EXPECT_FLOAT_EQ(DialTurn(), time) << value;
    }
    EXPECT_EQ(DoneRuns(), 0u);
    seeker->SetValue(1.0f);
    EXPECT_FLOAT_EQ(Run()->GetCurrentTime(), 4.0f);
    EXPECT_FLOAT_EQ(DialTurn(), 4.0f);
    EXPECT_EQ(DoneRuns(), 1u);
    EXPECT_FALSE(Run()->IsPlaying()) << "seeking does not play the scenario";
}

TEST_F(PWScenarioWorld, ANewTargetIsSoughtAtOnceAndNoTargetDoesNothing) {
    std::shared_ptr<CProgressScenario> seeker = LoadSeeker("0.5", false);
    ASSERT_TRUE(seeker);
    EXPECT_FALSE(seeker->GetTargetScenario());
    EXPECT_FLOAT_EQ(Run()->GetCurrentTime(), 0.0f);
    seeker->SetValue(0.25f);
    EXPECT_EQ(seeker->GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(Run()->GetCurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(DialTurn(), 0.0f);
    PWLink(*seeker, "Target Scenario", Run()->GetObjectSelf());
    EXPECT_FLOAT_EQ(Run()->GetCurrentTime(), 1.0f);
    EXPECT_FLOAT_EQ(DialTurn(), 1.0f);
}

}  // namespace
}  // namespace progresstest
