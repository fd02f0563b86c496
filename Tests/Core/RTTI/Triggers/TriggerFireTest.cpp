// Firing: the statuses of the simple-touch event, handlers that change the
// connections or fire again while a firing runs, and the values of every
// declared signature reaching the connected methods.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Tests/Core/RTTI/Triggers/KitTrigScene.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace kittrig {
namespace {

using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;
using TouchSig = void (*)(SGestureEventInfo*);

// Public: the table lambdas of the cases reach the fixture through a
// reference.
class KitTrigFire : public ::testing::Test {
public:
    void SetUp() override {
        BuildScene(*scene);
        Journal().clear();
    }
    std::shared_ptr<KitTrigTouchObject> Touch() const { return scene.Touch(); }
    std::shared_ptr<KitTrigHandler> H(const char* name) const { return scene.Handler(name); }
    bool Connect(const char* trigger, const char* handler, const char* method) const {
        return Touch()->ConnectTriggerTo(trigger, H(handler), method);
    }
    int32_t FireTouch(float x, float y) const {
        SGestureEventInfo gesture;
        gesture.Position = {x, y};
        return FireTriggerWith<TouchSig>(*Touch(), "OnSimpleTouchStart", &gesture);
    }
    static Lines Take() {
        Lines lines = Journal();
        Journal().clear();
        return lines;
    }

    SceneHolder scene;
};

TEST_F(KitTrigFire, StatusesOfTheSimpleTouchEvent) {
    // Nothing ever connected: the object has no instance.
    EXPECT_EQ(FireTouch(1, 2), kTriggerNotFound);
    ASSERT_TRUE(Connect("OnSimpleTouchStart", "A", "Touch"));
    const std::shared_ptr<CTrigger> trigger = Touch()->FindTrigger("OnSimpleTouchStart");
    ASSERT_TRUE(trigger);

    SGestureEventInfo gesture;
    gesture.Position = {3, 4};
    SGestureEventInfo* argument = &gesture;
    SEventCallInfo info{Touch()};
    void* table[] = {&info, &argument};
    // The event carries one value: a table without it calls nothing.
    EXPECT_EQ(trigger->Fire(0, nullptr), kTriggerShortTable);
    EXPECT_EQ(trigger->Fire(1, table), kTriggerShortTable);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(trigger->Fire(2, table), kTriggerCalled);
    EXPECT_EQ(Take(), (Lines{"A.Touch 3:4"}));

    // A method taking nothing may listen to an event that carries a value.
    ASSERT_TRUE(Connect("OnSimpleTouchStart", "B", "Poke"));
    EXPECT_EQ(FireTouch(5, 6), kTriggerCalled);
    EXPECT_EQ(Take(), (Lines{"A.Touch 5:6", "B.Poke"}));

    // Deleted targets are skipped and stay connected; with none left the
    // firing calls nothing.
    scene->DestroyObject(H("A"));
    EXPECT_EQ(FireTouch(7, 8), kTriggerCalled);
    EXPECT_EQ(Take(), (Lines{"B.Poke"}));
    scene->DestroyObject(H("B"));
    EXPECT_EQ(FireTouch(7, 8), kTriggerNothingCalled);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(trigger->GetConnectionCount(), 2u);

    // An unbound connection is never called.
    trigger->DisconnectAll();
    trigger->CreateConnection();
    EXPECT_EQ(trigger->Fire(2, table), kTriggerNothingCalled);
    EXPECT_EQ(trigger->GetConnectionCount(), 1u);
    EXPECT_TRUE(Take().empty());
}

TEST_F(KitTrigFire, TheTypedFireRefusesValuesTheEventDoesNotCarry) {
    ASSERT_TRUE(Connect("OnUpdated", "A", "Tick"));
    LogCapture log;
    EXPECT_EQ(FireTriggerWith<void (*)(bool)>(*Touch(), "OnUpdated", true), kTriggerNotFound);
    EXPECT_TRUE(log.Has('e', "Trigger OnUpdated of Touch is declared with other values"));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(FireTriggerWith<void (*)(float)>(*Touch(), "OnUpdated", 0.5f), kTriggerCalled);
    EXPECT_EQ(Take(), (Lines{"A.Tick 0.5"}));
}

// A's Touch runs the case's action once; the first firing is at 1:1, the
// second at 2:2.
TEST_F(KitTrigFire, HandlersChangeTheConnectionsOrFireAgainWhileAFiringRuns) {
    struct Case {
        const char* what;
        std::function<void(KitTrigFire&)> action;
        Lines first;
        Lines second;
        int32_t secondStatus;
    };
    const Case cases[] = {
        {"disconnects a later connection",
         [](KitTrigFire& f) { f.Touch()->DisconnectTrigger("OnSimpleTouchStart", f.H("C"), "Touch"); },
         {"A.Touch 1:1", "B.Touch 1:1"},
         {"A.Touch 2:2", "B.Touch 2:2"},
         kTriggerCalled},
        {"adds a connection",
         [](KitTrigFire& f) { f.Connect("OnSimpleTouchStart", "D", "Touch"); },
         {"A.Touch 1:1", "B.Touch 1:1", "C.Touch 1:1"},
         {"A.Touch 2:2", "B.Touch 2:2", "C.Touch 2:2", "D.Touch 2:2"},
         kTriggerCalled},
        {"fires the same trigger again",
         [](KitTrigFire& f) { EXPECT_EQ(f.FireTouch(9, 9), kTriggerCalled); },
         {"A.Touch 1:1", "A.Touch 9:9", "B.Touch 9:9", "C.Touch 9:9", "B.Touch 1:1", "C.Touch 1:1"},
         {"A.Touch 2:2", "B.Touch 2:2", "C.Touch 2:2"},
         kTriggerCalled},
        {"disconnects a later connection, then fires again",
         [](KitTrigFire& f) {
             f.Touch()->DisconnectTrigger("OnSimpleTouchStart", f.H("C"), "Touch");
             f.FireTouch(9, 9);
         },
         {"A.Touch 1:1", "A.Touch 9:9", "B.Touch 9:9", "B.Touch 1:1"},
         {"A.Touch 2:2", "B.Touch 2:2"},
         kTriggerCalled},
        {"adds a connection, then fires again",
         [](KitTrigFire& f) {
             f.Connect("OnSimpleTouchStart", "D", "Touch");
             f.FireTouch(9, 9);
         },
         {"A.Touch 1:1", "A.Touch 9:9", "B.Touch 9:9", "C.Touch 9:9", "D.Touch 9:9", "B.Touch 1:1", "C.Touch 1:1"},
         {"A.Touch 2:2", "B.Touch 2:2", "C.Touch 2:2", "D.Touch 2:2"},
         kTriggerCalled},
        {"disconnects itself",
         [](KitTrigFire& f) { f.Touch()->DisconnectTrigger("OnSimpleTouchStart", f.H("A"), "Touch"); },
         {"A.Touch 1:1", "B.Touch 1:1", "C.Touch 1:1"},
         {"B.Touch 2:2", "C.Touch 2:2"},
         kTriggerCalled},
        {"destroys a later target",
         [](KitTrigFire& f) { f.scene->DestroyObject(f.H("B")); },
         {"A.Touch 1:1", "C.Touch 1:1"},
         {"A.Touch 2:2", "C.Touch 2:2"},
         kTriggerCalled},
        {"removes a later connection by index",
         [](KitTrigFire& f) { EXPECT_TRUE(f.Touch()->FindTrigger("OnSimpleTouchStart")->RemoveConnection(1)); },
         {"A.Touch 1:1", "C.Touch 1:1"},
         {"A.Touch 2:2", "C.Touch 2:2"},
         kTriggerCalled},
        {"disconnects all",
         [](KitTrigFire& f) { f.Touch()->FindTrigger("OnSimpleTouchStart")->DisconnectAll(); },
         {"A.Touch 1:1"},
         {},
         kTriggerNothingCalled},
        {"removes the trigger from its object",
         [](KitTrigFire& f) { f.Touch()->ClearTriggerConnections("OnSimpleTouchStart"); },
         {"A.Touch 1:1", "B.Touch 1:1", "C.Touch 1:1"},
         {},
         kTriggerNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Renew();
        BuildScene(*scene);
        for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(Connect("OnSimpleTouchStart", name, "Touch"));
        bool done = false;
        H("A")->m_Action = [this, &done, &c](KitTrigHandler&) {
            if (done) return;
            done = true;
            c.action(*this);
        };
        Journal().clear();
        EXPECT_EQ(FireTouch(1, 1), kTriggerCalled);
        EXPECT_EQ(Take(), c.first);
        EXPECT_EQ(FireTouch(2, 2), c.secondStatus);
        EXPECT_EQ(Take(), c.second);
        if (auto a = H("A")) a->m_Action = nullptr;
    }
}

// One event of each declared signature, connected to the method that takes
// its value, and to Poke, which takes nothing.
TEST_F(KitTrigFire, EverySignatureDeliversItsValue) {
    SDragGestureEventInfo drag;
    drag.Position = {5, 6};
    SGrabGestureEventInfo grab;
    grab.Position = {7, 8};
    SGestureEventInfo touch;
    touch.Position = {1, 2};
    struct Case {
        const char* trigger;
        const char* method;
        std::function<int32_t(KitTrigFire&)> fire;
        const char* line;
    };
    const Case cases[] = {
        {"OnSimpleTouchEnd", "Touch",
         [&](KitTrigFire& f) { return FireTriggerWith<TouchSig>(*f.Touch(), "OnSimpleTouchEnd", &touch); },
         "A.Touch 1:2"},
        {"OnTap", "Poke", [](KitTrigFire& f) { return FireTriggerWith<void (*)()>(*f.Touch(), "OnTap"); }, "A.Poke"},
        {"OnWindowChanged", "Resized",
         [](KitTrigFire& f) {
             return FireTriggerWith<void (*)(const vec2i&)>(*f.Touch(), "OnWindowChanged", vec2i{640, 480});
         },
         "A.Resized 640:480"},
        {"OnClick", "Clicked",
         [](KitTrigFire& f) {
             return FireTriggerWith<void (*)(vec2)>(*f.Touch(), "OnClick", vec2{1.5f, -2});
         },
         "A.Clicked 1.5:-2"},
        {"OnDragStart", "Dragged",
         [&](KitTrigFire& f) {
             return FireTriggerWith<void (*)(SDragGestureEventInfo*)>(*f.Touch(), "OnDragStart", &drag);
         },
         "A.Dragged 5:6"},
        {"OnGrabStart", "Grabbed",
         [&](KitTrigFire& f) {
             return FireTriggerWith<void (*)(SGrabGestureEventInfo*)>(*f.Touch(), "OnGrabStart", &grab);
         },
         "A.Grabbed 7:8"},
        {"OnCheckboxToggled", "Toggled",
         [](KitTrigFire& f) { return FireTriggerWith<void (*)(bool)>(*f.Touch(), "OnCheckboxToggled", true); },
         "A.Toggled on"},
        {"OnUpdated", "Tick",
         [](KitTrigFire& f) { return FireTriggerWith<void (*)(float)>(*f.Touch(), "OnUpdated", 0.25f); },
         "A.Tick 0.25"},
        {"OnAnimationEnd", "AnimationEnded",
         [](KitTrigFire& f) {
             return FireTriggerWith<void (*)(std::shared_ptr<KitTrigAnimationTemplate>)>(
                 *f.Touch(), "OnAnimationEnd", f.scene.Get<KitTrigAnimationTemplate>("Anim"));
         },
         "A.AnimationEnded Anim"},
        {"OnTransitionEnd", "TransitionEnded",
         [](KitTrigFire& f) {
             return FireTriggerWith<void (*)(std::shared_ptr<KitTrigTransition>)>(
                 *f.Touch(), "OnTransitionEnd", f.scene.Get<KitTrigTransition>("Fade"));
         },
         "A.TransitionEnded Fade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        ASSERT_TRUE(Connect(c.trigger, "A", c.method));
        const bool alsoPoke = std::string(c.method) != "Poke";
        if (alsoPoke) {
            ASSERT_TRUE(Connect(c.trigger, "B", "Poke"));
        }
        Journal().clear();
        EXPECT_EQ(c.fire(*this), kTriggerCalled);
        Lines expected{c.line};
        if (alsoPoke) expected.push_back("B.Poke");
        EXPECT_EQ(Take(), expected);

        // One entry short of the event's values: nothing is called.
        const std::shared_ptr<CTrigger> trigger = Touch()->FindTrigger(c.trigger);
        const uint32_t needed = 1 + trigger->GetFunctionType()->GetArgumentCount();
        void* table[2] = {nullptr, nullptr};
        EXPECT_EQ(trigger->Fire(needed - 1, table), kTriggerShortTable);
        EXPECT_TRUE(Take().empty());
    }
    // Each event got an instance of its own at its first connection.
    EXPECT_EQ(Touch()->GetTriggerCount(), std::size(cases));
}

}  // namespace
}  // namespace kittrig
