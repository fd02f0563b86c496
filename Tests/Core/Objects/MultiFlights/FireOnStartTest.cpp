// An object's start through CHierarchyObject::FireOnStart on hierarchies
// written by the engine's writer (XML and binary twin) and loaded back: the
// "OnStart" trigger first where the class has one, then the "OnStart"
// actions, also on objects whose class has neither the trigger nor the
// event; the object's other actions stay quiet.

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/CurveCircleMultiFlight.h"
#include "Core/Source/Objects/Transition.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mftest {
namespace {

using namespace zk;
using StartLines = std::vector<std::string>;

// The starter of the row with a log action on its "OnStart" and one on its
// "OnEnd", each logging "<starter> <event>".
template <class T>
void AddStarter(MultiFlightWorld& world, const std::string& name) {
    const auto starter = world.Add<T>(name);
    ASSERT_TRUE(starter);
    for (const char* event : {"OnStart", "OnEnd"}) {
        const auto note = world.Add<CLogDebugInfoAction>(std::string(event) + "_" + name + "Note", starter);
        ASSERT_TRUE(note);
        ASSERT_TRUE(world.Set(note, "Log text", name + " " + event));
    }
}

struct SStartRow {
    const char* what;
    const char* name;
    bool hasTrigger;
    bool declaresEvent;
};

TEST(FireOnStart, TheTriggerThenTheStartActionsAlsoWithoutTriggerOrEvent) {
    const SStartRow rows[] = {
        {"a circle multi-flight: the trigger and the event", "Flight", true, true},
        {"a transition: the event, no trigger", "Fade", false, true},
        {"a plain 2D object: neither", "Plain", false, false},
    };
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "XML");
        MultiFlightWorld world;
        AddStarter<CCurveCircleMultiFlight>(world, "Flight");
        AddStarter<CTransition>(world, "Fade");
        AddStarter<CHierarchyObject2D>(world, "Plain");
        ASSERT_TRUE(world.Load(twin));
        for (const SStartRow& row : rows) {
            SCOPED_TRACE(row.what);
            const std::string name = row.name;
            const auto starter = world.Find<CHierarchyObject>(name);
            const auto onStart = world.Find<CHierarchyObject>("OnStart_" + name + "Note");
            const auto onEnd = world.Find<CHierarchyObject>("OnEnd_" + name + "Note");
            ASSERT_TRUE(starter && onStart && onEnd);
            const ClassTypeInfoPtr type = starter->GetClassTypeInfo();
            ASSERT_EQ(bool(type->FindTriggerDef("OnStart")), row.hasTrigger);
            ASSERT_EQ(bool(type->FindField("Events.OnStart")), row.declaresEvent);

            projecttest::TriggerLog heard;
            if (row.hasTrigger) ASSERT_TRUE(heard.Listen(starter, {"OnStart"}));
            ASSERT_TRUE(heard.Listen(onStart, {"OnFired"}));
            ASSERT_TRUE(heard.Listen(onEnd, {"OnFired"}));
            // FireActions keeps to the events the class lists: a class
            // without "OnStart" has no start actions through it.
            EXPECT_EQ(starter->FireActions("OnStart"), row.declaresEvent);
            heard.Clear();

            TestSupport::LogCapture log;
            starter->FireOnStart();
            StartLines expected;
            if (row.hasTrigger) expected.push_back(name + ".OnStart");
            expected.push_back("OnStart_" + name + "Note.OnFired");
            EXPECT_EQ(heard.Heard(), expected);
            EXPECT_EQ(log.Messages('m'), StartLines{name + " OnStart"});
            EXPECT_TRUE(log.Messages('e').empty());
        }
    }
}

// Each start runs the start group once, in child order; names that only
// begin like the event ("OnStartTime_C", "OnStartX") are not of its group.
TEST(FireOnStart, OnlyTheStartGroupRunsItsActionsEachOnce) {
    MultiFlightWorld world;
    const auto plain = world.Add<CHierarchyObject2D>("Plain");
    ASSERT_TRUE(plain);
    for (const char* name : {"OnStart_A", "OnStart_B", "OnStartTime_C", "OnStartX"}) {
        const auto note = world.Add<CLogDebugInfoAction>(name, plain);
        ASSERT_TRUE(note && world.Set(note, "Log text", name));
    }
    ASSERT_TRUE(world.Load(true));
    const auto loaded = world.Find<CHierarchyObject>("Plain");
    ASSERT_TRUE(loaded);
    TestSupport::LogCapture log;
    loaded->FireOnStart();
    loaded->FireOnStart();
    EXPECT_EQ(log.Messages('m'), (StartLines{"OnStart_A", "OnStart_B", "OnStart_A", "OnStart_B"}));
}

}  // namespace
}  // namespace mftest
