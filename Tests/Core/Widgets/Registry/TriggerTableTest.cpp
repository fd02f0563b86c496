// The widget events and their connections on a real hierarchy of the engine
// root: connection order, the firing's own copy of the list (connections
// removed or added by a handler), targets found by identity on every call
// (destroyed, taken over by an object of another class, loaded again),
// result codes, methods whose signature is shorter or returns a value,
// copies between events of equal and of other signatures, removal by
// index, unbound entries and the sender in the call information.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Tests/Core/Widgets/Registry/WRClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wrtest {
namespace {

using PositionEvent = void (*)(vec2);
using DragEvent = void (*)(SDragGestureEventInfo*);
using Lines = std::vector<std::string>;

class WRTriggerTable : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        CWRListener::OnHear() = nullptr;
        map = ZarnelTest::MakeHierarchy("WRTriggers");
        sender = Make<CWidget>("CWidget", "Sender");
        ASSERT_TRUE(sender);
        for (const char* name : {"A", "B", "C", "D"}) listeners[name] = Make<CWRListener>("CWRListener", name);
    }
    void TearDown() override {
        CWRListener::OnHear() = nullptr;
        map->Finalize();
    }

    template <class T>
    std::shared_ptr<T> Make(const char* className, const std::string& name, const MORL_GUID* guid = nullptr) {
        const HierarchyObjectPtr made = guid ? map->DoCreateObject(className, *guid, name, map->GetRoot(), false)
                                             : map->CreateObject(className, name, map->GetRoot());
        CHierarchyObject* object = CHierarchyObject::From(made);
        return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
    }
    bool Connect(const std::string& event, const std::string& listener, const std::string& method) {
        return sender->ConnectTriggerTo(event, listeners[listener], method);
    }
    std::shared_ptr<CTrigger> Trigger(const std::string& event) { return sender->FindTrigger(event); }
    int32_t Click(vec2 position) { return FireTriggerWith<PositionEvent>(*sender, "OnClick", position); }
    void Destroy(const std::string& listener) {
        map->DestroyObject(*listeners[listener]->GetGuid());
        listeners[listener].reset();
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWidget> sender;
    std::map<std::string, std::shared_ptr<CRttiClass>> listeners;
};

TEST_F(WRTriggerTable, ThreeConnectionsAreCalledInConnectionOrderWithOnePosition) {
    EXPECT_EQ(Click(vec2{1.0f, 1.0f}), kTriggerNotFound);
    for (const char* name : {"C", "A", "B"}) ASSERT_TRUE(Connect("OnClick", name, "HearPosition"));
    EXPECT_EQ(Click(vec2{3.5f, -2.0f}), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"C.HearPosition 3.5,-2", "A.HearPosition 3.5,-2", "B.HearPosition 3.5,-2"}));
}

TEST_F(WRTriggerTable, ResultCodesOfAFiring) {
    ASSERT_TRUE(Connect("OnClick", "A", "HearPosition"));
    const std::shared_ptr<CTrigger> trigger = Trigger("OnClick");
    ASSERT_TRUE(trigger);
    vec2 position{1.0f, 2.0f};
    SEventCallInfo info{sender};
    void* table[] = {&info, &position};
    // A one-argument event with the call information alone: nothing called.
    EXPECT_EQ(trigger->Fire(1, table), kTriggerShortTable);
    EXPECT_EQ(trigger->Fire(0, table), kTriggerShortTable);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(trigger->Fire(2, table), kTriggerCalled);
    ASSERT_TRUE(trigger->RemoveConnection(0));
    EXPECT_EQ(trigger->Fire(2, table), kTriggerNothingCalled);
    EXPECT_EQ(Journal(), Lines{"A.HearPosition 1,2"});
}

TEST_F(WRTriggerTable, AHandlerRemovesTheNextConnectionOrAddsOne) {
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(Connect("OnMouseEnter", name, "Hear"));
    CWRListener::OnHear() = [this](CWRListener& heard) {
        if (heard.GetName() == "A") Trigger("OnMouseEnter")->RemoveConnection(1);
    };
    EXPECT_EQ(sender->FireTrigger("OnMouseEnter"), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"A.Hear", "C.Hear"}));
    Journal().clear();
    CWRListener::OnHear() = [this](CWRListener& heard) {
        if (heard.GetName() == "A") Connect("OnMouseEnter", "D", "Hear");
    };
    EXPECT_EQ(sender->FireTrigger("OnMouseEnter"), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"A.Hear", "C.Hear"}));
    CWRListener::OnHear() = nullptr;
    Journal().clear();
    EXPECT_EQ(sender->FireTrigger("OnMouseEnter"), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"A.Hear", "C.Hear", "D.Hear"}));
}

TEST_F(WRTriggerTable, ADestroyedTargetIsSkippedCountedAndFoundAgainWhenItsIdentityReturns) {
    ASSERT_TRUE(Connect("OnMouseLeave", "A", "Hear"));
    const MORL_GUID identity = *listeners["A"]->GetGuid();
    Destroy("A");
    EXPECT_EQ(sender->FireTrigger("OnMouseLeave"), kTriggerNothingCalled);
    EXPECT_EQ(Trigger("OnMouseLeave")->GetConnectionCount(), 1u);
    EXPECT_TRUE(Journal().empty());
    // An object of the method's class under the identity again (as after
    // loading its map again) is called.
    ASSERT_TRUE(Make<CWRListener>("CWRListener", "A again", &identity));
    EXPECT_EQ(sender->FireTrigger("OnMouseLeave"), kTriggerCalled);
    EXPECT_EQ(Journal(), Lines{"A again.Hear"});
}

TEST_F(WRTriggerTable, AnIdentityTakenOverByAnObjectOfAnotherClassIsSkipped) {
    ASSERT_TRUE(Connect("OnMouseLeave", "A", "Hear"));
    ASSERT_TRUE(Connect("OnMouseLeave", "B", "Hear"));
    const MORL_GUID identity = *listeners["A"]->GetGuid();
    Destroy("A");
    const std::shared_ptr<CWROther> other = Make<CWROther>("CWROther", "Impostor", &identity);
    ASSERT_TRUE(other);
    EXPECT_EQ(sender->FireTrigger("OnMouseLeave"), kTriggerCalled);
    EXPECT_EQ(Journal(), Lines{"B.Hear"});
    // The identity is all twenty bytes: another tag is another object.
    MORL_GUID tagged = *listeners["B"]->GetGuid();
    tagged.tag ^= 1;
    const std::shared_ptr<CWRListener> twin = Make<CWRListener>("CWRListener", "B tagged", &tagged);
    ASSERT_TRUE(twin);
    EXPECT_EQ(Trigger("OnMouseLeave")->FindConnection(listeners["B"], "Hear"), 1);
    EXPECT_EQ(Trigger("OnMouseLeave")->FindConnection(twin, "Hear"), -1);
}

TEST_F(WRTriggerTable, MethodsTakingLessOrReturningAValueAreCalledByEveryEvent) {
    ASSERT_TRUE(Connect("OnDragStart", "A", "Hear"));
    ASSERT_TRUE(Connect("OnDragStart", "B", "HearDrag"));
    // A method that wants more than the event gives is refused.
    EXPECT_FALSE(Connect("OnMouseEnter", "C", "HearDrag"));
    const std::shared_ptr<CWRProbeWidget> probe = Make<CWRProbeWidget>("CWRProbeWidget", "Probe");
    ASSERT_TRUE(probe);
    ASSERT_TRUE(sender->ConnectTriggerTo("OnDragStart", probe, "IsEnabled"));
    ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", probe, "IsEnabled"));
    SDragGestureEventInfo drag;
    drag.Position = {7.0f, 8.0f};
    EXPECT_EQ(FireTriggerWith<DragEvent>(*sender, "OnDragStart", &drag), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"A.Hear", "B.HearDrag 7"}));
    // The virtual operation: the probe's override answers.
    EXPECT_EQ(probe->GetEnabledQueries(), 1);
    EXPECT_EQ(Click(vec2{}), kTriggerCalled);
    EXPECT_EQ(probe->GetEnabledQueries(), 2);
}

TEST_F(WRTriggerTable, ABoolEventReachesSetEnabled) {
    const std::shared_ptr<CWRProbeWidget> probe = Make<CWRProbeWidget>("CWRProbeWidget", "Probe");
    ASSERT_TRUE(probe && probe->ConnectTriggerTo("OnWRToggled", sender, "SetEnabled"));
    EXPECT_EQ(FireTriggerWith<void (*)(bool)>(*probe, "OnWRToggled", false), kTriggerCalled);
    EXPECT_FALSE(sender->IsEnabled());
    EXPECT_EQ(FireTriggerWith<void (*)(bool)>(*probe, "OnWRToggled", true), kTriggerCalled);
    EXPECT_TRUE(sender->IsEnabled());
}

TEST_F(WRTriggerTable, CopyingConnectionsBetweenEvents) {
    for (const char* name : {"A", "B"}) ASSERT_TRUE(Connect("OnMouseEnter", name, "Hear"));
    ASSERT_TRUE(Connect("OnMouseLeave", "C", "Hear"));
    ASSERT_TRUE(Connect("OnClick", "D", "Hear"));
    const std::shared_ptr<CTrigger> enter = Trigger("OnMouseEnter");
    const std::shared_ptr<CTrigger> leave = Trigger("OnMouseLeave");
    const std::shared_ptr<CTrigger> click = Trigger("OnClick");
    // Another signature: refused both ways, nothing changes.
    EXPECT_FALSE(click->CopyConnectionsFrom(enter, true));
    EXPECT_FALSE(enter->CopyConnectionsFrom(click, false));
    EXPECT_FALSE(enter->CopyConnectionsFrom(nullptr, true));
    EXPECT_EQ(click->GetConnectionCount(), 1u);
    EXPECT_EQ(enter->GetConnectionCount(), 2u);
    // The same signature, cleared first: a copy sharing the callers.
    EXPECT_TRUE(leave->CopyConnectionsFrom(enter, true));
    ASSERT_EQ(leave->GetConnectionCount(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(leave->GetConnectionAt(i)->GetCallerRaw(), enter->GetConnectionAt(i)->GetCallerRaw());
        EXPECT_EQ(enter->GetConnectionAt(i)->GetCallerRaw()->GetRefCount(), 2);
    }
    // Appended after what is there.
    EXPECT_TRUE(leave->CopyConnectionsFrom(enter, false));
    EXPECT_EQ(leave->GetConnectionCount(), 4u);
    sender->FireTrigger("OnMouseLeave");
    EXPECT_EQ(Journal(), (Lines{"A.Hear", "B.Hear", "A.Hear", "B.Hear"}));
    // An empty source: false, and the list is kept.
    ASSERT_TRUE(enter->RemoveConnection(0) && enter->RemoveConnection(0));
    EXPECT_FALSE(leave->CopyConnectionsFrom(enter, false));
    EXPECT_EQ(leave->GetConnectionCount(), 4u);
}

TEST_F(WRTriggerTable, RemovalByIndex) {
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(Connect("OnMouseEnter", name, "Hear"));
    const std::shared_ptr<CTrigger> trigger = Trigger("OnMouseEnter");
    EXPECT_FALSE(trigger->RemoveConnection(3));
    EXPECT_FALSE(trigger->RemoveConnection(UINT32_MAX));
    EXPECT_EQ(trigger->GetConnectionCount(), 3u);
    EXPECT_TRUE(trigger->RemoveConnection(1));
    EXPECT_EQ(trigger->FindConnection(listeners["C"], "Hear"), 1);
    EXPECT_EQ(trigger->FindConnection(listeners["B"], "Hear"), -1);
    EXPECT_TRUE(trigger->IsConnected(listeners["A"], "Hear"));
    EXPECT_FALSE(trigger->IsConnected(listeners["A"], "HearPosition"));
}

TEST_F(WRTriggerTable, UnboundEntriesAreNeverCalled) {
    ASSERT_TRUE(Connect("OnMouseEnter", "A", "Hear"));
    const std::shared_ptr<CTrigger> trigger = Trigger("OnMouseEnter");
    FunctionBase* empty = trigger->CreateConnection();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->IsValid());
    EXPECT_FALSE(empty->GetCaller(false));
    EXPECT_TRUE(empty->GetCaller(true));
    EXPECT_TRUE(empty->GetTargetGuid().IsNull());
    EXPECT_TRUE(empty->GetFunctionName().empty());
    ASSERT_TRUE(Connect("OnMouseEnter", "B", "Hear"));
    EXPECT_EQ(sender->FireTrigger("OnMouseEnter"), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"A.Hear", "B.Hear"}));
    ASSERT_TRUE(trigger->RemoveConnection(2) && trigger->RemoveConnection(0));
    EXPECT_EQ(trigger->GetConnectionCount(), 1u);
    EXPECT_EQ(sender->FireTrigger("OnMouseEnter"), kTriggerNothingCalled);
}

TEST_F(WRTriggerTable, TheCallInformationNamesTheSender) {
    ASSERT_TRUE(Connect("OnFadeInFinished", "A", "HearSender"));
    ASSERT_TRUE(Connect("OnClick", "B", "HearSender"));
    EXPECT_EQ(sender->FireTrigger("OnFadeInFinished"), kTriggerCalled);
    EXPECT_EQ(Click(vec2{5.0f, 5.0f}), kTriggerCalled);
    EXPECT_EQ(Journal(), (Lines{"A.HearSender Sender", "B.HearSender Sender"}));
    auto* heard = static_cast<CWRListener*>(listeners["A"].get());
    EXPECT_EQ(heard->GetLastCall().sender, std::static_pointer_cast<CRttiClass>(sender));
}

}  // namespace
}  // namespace wrtest
