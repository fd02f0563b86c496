// Counters and the decrement-counter action on hierarchies written and
// loaded by the engine: a counter expires once, on the step to 0; the action
// fires through the real FireActions and answers by its target; every class
// of this folder survives the registry round trip.

#include "Core/Source/GameObjects/Actions/DecCounterAction.h"
#include "Core/Source/GameObjects/Counter.h"
#include "Core/Source/GameObjects/HierarchyPointer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace counterstest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;

// A log action under the parent that writes the text.
void AddLog(ActionWorld& world, const zk::HierarchyObjectPtr& parent, const std::string& name,
            const std::string& text) {
    zk::HierarchyObjectPtr log = world.Add("CLogDebugInfoAction", name, parent);
    ASSERT_TRUE(log);
    ASSERT_TRUE(world.Set(log, "Log text", text));
}

TEST(Counter, ExpiresOnceOnTheStepToZero) {
    const struct {
        const char* name;
        const char* start;  // "" leaves the default
        int decrements;
        int left;
        size_t expired;
    } rows[] = {
        {"at 1, twice", "1", 2, 0, 1}, {"at 3, three times", "3", 3, 0, 1},
        {"at 3, twice", "3", 2, 1, 0}, {"default -1", "", 5, -1, 0},
        {"at 0", "0", 1, 0, 0},        {"negative", "-4", 3, -4, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr counter = world.Add("CCounter", "Counter");
        ASSERT_TRUE(counter);
        if (*row.start) ASSERT_TRUE(world.Set(counter, "Expired Counter", row.start));
        AddLog(world, counter, "OnExpired_log", "expired");
        ASSERT_TRUE(world.SaveAndLoad());
        auto loaded = world.FindAs<zk::CCounter>("Counter");
        ASSERT_TRUE(loaded);
        LogLines lines;
        for (int i = 0; i < row.decrements; ++i) loaded->Decrement();
        EXPECT_EQ(loaded->GetExpiredCounter(), row.left);
        EXPECT_EQ(lines.Count('m', "expired"), row.expired);
    }
}

TEST(Counter, SetAgainItExpiresAgain) {
    ActionWorld world;
    zk::HierarchyObjectPtr counter = world.Add("CCounter", "Counter");
    ASSERT_TRUE(world.Set(counter, "Expired Counter", "1"));
    AddLog(world, counter, "OnExpired_log", "expired");
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<zk::CCounter>("Counter");
    ASSERT_TRUE(loaded);
    LogLines lines;
    loaded->Decrement();
    loaded->Decrement();
    loaded->SetExpiredCounter(2);
    loaded->Decrement();
    loaded->Decrement();
    EXPECT_EQ(lines.Count('m', "expired"), 2u);
}

// What one firing of "OnClick" gave.
struct SFiring {
    bool fired;
    int counter;
};

TEST(DecCounterAction, DecrementsItsTargetAndAnswersByIt) {
    const struct {
        const char* name;
        const char* target;  // "Counter", "Other" (a widget), "Gone" (deleted after loading) or "" (unset)
        std::vector<SFiring> firings;
        size_t expired;
        size_t onFired;
    } rows[] = {
        {"a counter at 2", "Counter", {{true, 1}, {true, 0}, {true, 0}}, 1, 3},
        {"unset", "", {{false, 2}, {false, 2}}, 0, 0},
        {"not a counter", "Other", {{false, 2}}, 0, 0},
        {"deleted", "Gone", {{false, 2}}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr counter = world.Add("CCounter", "Counter");
        ASSERT_TRUE(world.Set(counter, "Expired Counter", "2"));
        AddLog(world, counter, "OnExpired_log", "expired");
        zk::HierarchyObjectPtr other = world.Add("CWidget", "Other");
        zk::HierarchyObjectPtr gone = world.Add("CCounter", "Gone");
        ASSERT_TRUE(world.Set(gone, "Expired Counter", "2"));
        zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
        zk::HierarchyObjectPtr action = world.Add("CDecCounterAction", "OnClick_dec", clicker);
        ASSERT_TRUE(action);
        const std::string target = row.target;
        if (!target.empty())
            ASSERT_TRUE(world.Link(action, "Target", target == "Counter" ? counter : target == "Other" ? other : gone));
        std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        map->DestroyObject(world.Find("Gone"));
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(world.FindAs<zk::CDecCounterAction>("OnClick_dec"), {"OnFired"}));
        LogLines lines;
        auto loadedClicker = zk::CHierarchyObject::From(world.Find("Clicker"));
        auto loadedCounter = world.FindAs<zk::CCounter>("Counter");
        ASSERT_TRUE(loadedClicker && loadedCounter);
        for (const SFiring& firing : row.firings) {
            EXPECT_EQ(loadedClicker->FireActions("OnClick"), firing.fired);
            EXPECT_EQ(loadedCounter->GetExpiredCounter(), firing.counter);
        }
        EXPECT_EQ(lines.Count('m', "expired"), row.expired);
        EXPECT_EQ(heard.Heard().size(), row.onFired) << "OnFired follows every decrement, also at 0";
    }
}

TEST(HierarchyPointer, NamesAProjectHierarchyAcrossASaveAndLoad) {
    ActionWorld world;
    zk::HierarchyObjectPtr node = world.Add("CProject_Location", "Garden");
    zk::HierarchyObjectPtr pointer = world.Add("CHierarchyPointer", "Pointer");
    zk::HierarchyObjectPtr empty = world.Add("CHierarchyPointer", "Empty");
    ASSERT_TRUE(node && pointer && empty);
    ASSERT_TRUE(world.Link(pointer, "Target", node));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<zk::CHierarchyPointer>("Pointer");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->GetTarget());
    EXPECT_EQ(loaded->GetTarget()->GetName(), "Garden");
    EXPECT_FALSE(world.FindAs<zk::CHierarchyPointer>("Empty")->GetTarget());
}

TEST(CountersRoundTrip, EveryClassComesBackAsItWasWritten) {
    for (const char* className : {"CCounter", "CLevelActions", "CHierarchyObjectQueue", "CHierarchyPointer",
                                  "CDecCounterAction", "CCredits", "CFlickListener"}) {
        SCOPED_TRACE(className);
        actiontest::ExpectClassRoundTrip(className);
    }
}

}  // namespace
}  // namespace counterstest
