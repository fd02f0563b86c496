// Time dilators on loaded maps: the subtree's timers run by the scaled frame
// time, edits keep "Multiplier" within 0.01 to 4, and values from the file
// outside 0 to 4 are clamped on load with a warning.

#include "Core/Source/Objects/TimeDilator.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Objects/Timers/TimerWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace timerstest {
namespace {

using namespace zk;

// "Slow" (a dilator with the multiplier stored as the file has it) with the
// 1 s timer "Inner" under a folder of it, and the 1 s timer "Outer" beside.
std::shared_ptr<CHierarchy> LoadDilated(TimerWorld& world, const std::string& multiplier, EMapForm form) {
    HierarchyObjectPtr dilator = world.Make("CTimeDilator", "Slow");
    world.Store(dilator, "Multiplier", multiplier);
    HierarchyObjectPtr folder = world.Make("CHierarchyObject", "Folder", dilator);
    world.Set(world.Make("CTimer", "Inner", folder), "Timer", "1");
    world.Set(world.Make("CTimer", "Outer"), "Timer", "1");
    return world.Load(form);
}

// The frames (of 0.25 s) in which the two timers stopped; 0 for one that did
// not.
std::pair<int, int> FramesOfFiring(TimerWorld& world, const std::shared_ptr<CHierarchy>& map, CTimer& inner,
                                   CTimer& outer, int frames) {
    std::pair<int, int> fired{0, 0};
    for (int frame = 1; frame <= frames; ++frame) {
        world.Frame(map, 0.25f);
        if (!inner.IsActive() && fired.first == 0) fired.first = frame;
        if (!outer.IsActive() && fired.second == 0) fired.second = frame;
    }
    return fired;
}

struct SDilationCase {
    const char* multiplier;
    int innerFrame;
};

TEST(TimeDilator, TimersUnderADilatorRunByTheScaledFrameTime) {
    const SDilationCase cases[] = {{"0.5", 8}, {"1", 4}, {"2", 2}, {"4", 1}, {"0", 0}};
    for (const SDilationCase& c : cases) {
        SCOPED_TRACE(c.multiplier);
        TimerWorld world;
        std::shared_ptr<CHierarchy> map = LoadDilated(world, c.multiplier, EMapForm::Xml);
        auto inner = Find<CTimer>(map, "Inner");
        auto outer = Find<CTimer>(map, "Outer");
        ASSERT_TRUE(inner && outer);
        inner->StartTimer();
        outer->StartTimer();
        const std::pair<int, int> fired = FramesOfFiring(world, map, *inner, *outer, 40);
        EXPECT_EQ(fired.first, c.innerFrame);
        EXPECT_EQ(fired.second, 4) << "the timer outside runs by the plain frame time";
    }
}

struct SEditCase {
    const char* edited;
    float kept;
};

TEST(TimeDilator, AnEditedMultiplierIsKeptWithinItsRange) {
    TimerWorld world;
    std::shared_ptr<CHierarchy> map = LoadDilated(world, "1", EMapForm::Xml);
    auto dilator = Find<CTimeDilator>(map, "Slow");
    ASSERT_TRUE(dilator);
    const std::shared_ptr<IProperty> multiplier = dilator->FindProperty("Multiplier", "");
    ASSERT_TRUE(multiplier);
    const SEditCase cases[] = {{"10", 4.0f}, {"0", 0.01f},     {"-3", 0.01f},  {"2.5", 2.5f},
                               {"4", 4.0f},  {"0.005", 0.01f}, {"0.01", 0.01f}};
    for (const SEditCase& c : cases) {
        SCOPED_TRACE(c.edited);
        ASSERT_TRUE(multiplier->SetString(c.edited));
        EXPECT_FLOAT_EQ(dilator->GetMultiplier(), c.kept);
    }
}

struct SFileCase {
    const char* stored;
    float loaded;
    const char* warning;  // after the dilator's path; empty: none
};

TEST(TimeDilator, FileValuesOutsideZeroToFourAreClampedWithAWarning) {
    const SFileCase cases[] = {
        {"-1", 0.0f, ": Multiplier -1 is outside 0 to 4 and was clamped to 0"},
        {"nan", 0.0f, ": Multiplier nan is outside 0 to 4 and was clamped to 0"},
        {"9", 4.0f, ": Multiplier 9 is outside 0 to 4 and was clamped to 4"},
        // 0 stops the subtree, as data may want; small values stay too.
        {"0", 0.0f, ""},
        {"0.005", 0.005f, ""},
        {"4", 4.0f, ""},
    };
    for (EMapForm form : {EMapForm::Xml, EMapForm::Binary}) {
        for (const SFileCase& c : cases) {
            SCOPED_TRACE(std::string(c.stored) + (form == EMapForm::Xml ? " in XML" : " in binary"));
            TimerWorld world;
            HierarchyObjectPtr written = world.Make("CTimeDilator", "Slow");
            world.Store(written, "Multiplier", c.stored);
            world.ClearLog();
            std::shared_ptr<CHierarchy> map = world.Load(form);
            auto dilator = Find<CTimeDilator>(map, "Slow");
            ASSERT_TRUE(dilator);
            EXPECT_FLOAT_EQ(dilator->GetMultiplier(), c.loaded);
            const std::vector<std::string> warnings = world.Log().Messages('w');
            if (*c.warning)
                EXPECT_EQ(warnings, std::vector<std::string>{"Time dilator " + dilator->GetPath() + c.warning});
            else
                EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
        }
    }
}

}  // namespace
}  // namespace timerstest
