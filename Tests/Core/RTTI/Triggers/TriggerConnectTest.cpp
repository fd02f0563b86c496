// Connections of a trigger instance: connecting a named method of a target
// and a stored callable, finding connections, copying them from another
// trigger, removing them by index and appending unbound ones for loaders.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggersList.h"
#include "Include/RTTI/FunctionObject.h"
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
class KitTrigConnect : public ::testing::Test {
public:
    void SetUp() override {
        BuildScene(*scene);
        AddObject(*scene, "KitTrigTouchObject", "Other");
        Journal().clear();
    }
    std::shared_ptr<KitTrigTouchObject> Touch() const { return scene.Touch(); }
    std::shared_ptr<KitTrigTouchObject> Other() const { return scene.Get<KitTrigTouchObject>("Other"); }
    std::shared_ptr<KitTrigHandler> H(const char* name) const { return scene.Handler(name); }
    std::shared_ptr<CTrigger> TouchStart() const { return Touch()->GetOrCreateTrigger("OnSimpleTouchStart"); }
    Lines FireTouch(const std::shared_ptr<KitTrigTouchObject>& object) const {
        Journal().clear();
        SGestureEventInfo gesture;
        FireTriggerWith<TouchSig>(*object, "OnSimpleTouchStart", &gesture);
        Lines lines = Journal();
        Journal().clear();
        return lines;
    }
    // A callable of the signature bound to the handler's method.
    template <class Sig>
    Function<Sig> Bound(const char* handler, const char* method) const {
        Function<Sig> callable;
        EXPECT_TRUE(H(handler)->BindFunction(method, &callable)) << method;
        return callable;
    }

    SceneHolder scene;
};

TEST_F(KitTrigConnect, ByTargetAndMethodName) {
    struct Case {
        const char* what;
        const char* handler;  // null: no target
        const char* method;
        bool connected;
    };
    const Case cases[] = {
        {"a method taking the event's value", "A", "Touch", true},
        {"a method taking nothing", "B", "Poke", true},
        {"a name the class lacks", "A", "Missing", false},
        {"a method wanting more than the event gives", "A", "TouchAndTick", false},
        {"a method taking another value", "A", "Tick", false},
        {"no target", nullptr, "Touch", false},
    };
    const std::shared_ptr<CTrigger> trigger = TouchStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t before = trigger->GetConnectionCount();
        LogCapture log;
        EXPECT_EQ(trigger->Connect(c.handler ? H(c.handler) : nullptr, c.method), c.connected);
        EXPECT_EQ(trigger->GetConnectionCount(), before + (c.connected ? 1 : 0));
        EXPECT_TRUE(log.Empty());
    }
    EXPECT_EQ(FireTouch(Touch()), (Lines{"A.Touch 0:0", "B.Poke"}));
}

// Through the object, a refused first connection creates no instance and
// says why.
TEST_F(KitTrigConnect, ObjectLevelRefusalsAreLoggedAndCreateNothing) {
    struct Case {
        const char* handler;
        const char* method;
        const char* line;
    };
    const Case cases[] = {
        {"A", "Missing", "Can't connect trigger - no function Missing in A"},
        {"A", "TouchAndTick", "Can't connect trigger - no function TouchAndTick in A"},
        {nullptr, "Touch", "Can't connect trigger - no target given for trigger OnSimpleTouchStart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        LogCapture log;
        EXPECT_FALSE(Touch()->ConnectTriggerTo("OnSimpleTouchStart", c.handler ? H(c.handler) : nullptr, c.method));
        EXPECT_TRUE(log.Has('e', c.line));
        EXPECT_FALSE(Touch()->FindTrigger("OnSimpleTouchStart"));
    }
    LogCapture log;
    EXPECT_FALSE(Touch()->ConnectUniqueTriggerTo("OnSimpleTouchStart", H("A"), "Missing"));
    EXPECT_TRUE(log.Has('e', "Can't connect unique trigger - no function Missing in A"));
    EXPECT_EQ(Touch()->GetTriggerCount(), 0u);

    // Instances join the object's list at the front as they are created.
    ASSERT_TRUE(Touch()->ConnectTriggerTo("OnTap", H("A"), "Poke"));
    ASSERT_TRUE(Touch()->ConnectTriggerTo("OnSimpleTouchStart", H("A"), "Touch"));
    EXPECT_EQ(Touch()->GetTrigger(0)->GetName(), "OnSimpleTouchStart");
    EXPECT_EQ(Touch()->GetTrigger(1)->GetName(), "OnTap");
    const TriggerDefPtr tap = KitTrigTouchObject::GetStaticTypeInfo()->FindTriggerDef("OnTap");
    EXPECT_EQ(Touch()->GetTriggers()->FindTrigger(tap), Touch()->GetTrigger(1));
}

TEST_F(KitTrigConnect, RepeatedConnectionsAndFindingThem) {
    const std::shared_ptr<CTrigger> trigger = TouchStart();
    // An unbound connection first: finding skips it.
    trigger->CreateConnection();
    EXPECT_FALSE(trigger->IsConnected(H("A"), "Touch"));
    ASSERT_TRUE(trigger->Connect(H("A"), "Touch"));
    EXPECT_TRUE(trigger->IsConnected(H("A"), "Touch"));
    ASSERT_TRUE(trigger->Connect(H("A"), "Touch"));
    ASSERT_TRUE(trigger->Connect(H("B"), "Poke"));
    EXPECT_EQ(trigger->GetConnectionCount(), 4u);
    EXPECT_EQ(FireTouch(Touch()), (Lines{"A.Touch 0:0", "A.Touch 0:0", "B.Poke"}));

    // The same 16 bytes with another tag word name another object.
    MORL_GUID tagged = *H("B")->GetGuid();
    tagged.tag = 7;
    const FunctionDefPtr poke = KitTrigHandler::GetStaticTypeInfo()->FindFunction("Poke", nullptr);
    FunctionBase* taggedConnection = trigger->CreateConnection();
    ASSERT_TRUE(poke->Bind(taggedConnection, tagged));

    struct Case {
        const char* handler;
        const char* method;
        int32_t index;
    };
    const Case cases[] = {
        {"A", "Touch", 1}, {"B", "Poke", 3}, {"A", "Poke", -1}, {"C", "Touch", -1}, {nullptr, "Touch", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler ? c.handler : "none") + "." + c.method);
        const std::shared_ptr<KitTrigHandler> target = c.handler ? H(c.handler) : nullptr;
        EXPECT_EQ(trigger->FindConnection(target, c.method), c.index);
        EXPECT_EQ(trigger->IsConnected(target, c.method), c.index >= 0);
    }
    // The unique form adds nothing next to a connection of that very target
    // and method.
    const uint32_t count = trigger->GetConnectionCount();
    EXPECT_TRUE(Touch()->ConnectUniqueTriggerTo("OnSimpleTouchStart", H("A"), "Touch"));
    EXPECT_EQ(trigger->GetConnectionCount(), count);
    EXPECT_TRUE(Touch()->ConnectUniqueTriggerTo("OnSimpleTouchStart", H("C"), "Touch"));
    EXPECT_EQ(trigger->GetConnectionCount(), count + 1);
}

TEST_F(KitTrigConnect, StoredCallables) {
    struct Case {
        const char* what;
        std::function<bool(KitTrigConnect&, CTrigger&)> connect;
        bool connected;
    };
    const Case cases[] = {
        {"unbound", [](KitTrigConnect&, CTrigger& t) { return t.ConnectFunction(Function<TouchSig>()); }, false},
        {"the event's signature",
         [](KitTrigConnect& f, CTrigger& t) { return t.ConnectFunction(f.Bound<TouchSig>("A", "Touch")); }, true},
        {"the event's signature, a method taking nothing",
         [](KitTrigConnect& f, CTrigger& t) { return t.ConnectFunction(f.Bound<TouchSig>("B", "Poke")); }, true},
        // A callable of no value cannot stand for the event's.
        {"a shorter signature",
         [](KitTrigConnect& f, CTrigger& t) { return t.ConnectFunction(f.Bound<void (*)()>("C", "Poke")); }, false},
        {"another value",
         [](KitTrigConnect& f, CTrigger& t) { return t.ConnectFunction(f.Bound<void (*)(float)>("C", "Tick")); },
         false},
        // The callable's signature may go on past the event's, as long as
        // the method takes no more than a firing gives.
        {"a longer signature, a method taking the event's value",
         [](KitTrigConnect& f, CTrigger& t) {
             return t.ConnectFunction(f.Bound<void (*)(SGestureEventInfo*, float)>("C", "Touch"));
         },
         true},
        {"a longer signature, a method wanting more",
         [](KitTrigConnect& f, CTrigger& t) {
             return t.ConnectFunction(f.Bound<void (*)(SGestureEventInfo*, float)>("D", "TouchAndTick"));
         },
         false},
    };
    const std::shared_ptr<CTrigger> trigger = TouchStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t before = trigger->GetConnectionCount();
        EXPECT_EQ(c.connect(*this, *trigger), c.connected);
        EXPECT_EQ(trigger->GetConnectionCount(), before + (c.connected ? 1 : 0));
    }
    EXPECT_EQ(FireTouch(Touch()), (Lines{"A.Touch 0:0", "B.Poke", "C.Touch 0:0"}));

    // The connection shares the callable's caller; resetting the callable
    // leaves the connection bound.
    Function<TouchSig> callable = Bound<TouchSig>("D", "Touch");
    ASSERT_TRUE(trigger->ConnectFunction(callable));
    FunctionBase* connection = trigger->GetConnectionAt(trigger->GetConnectionCount() - 1);
    EXPECT_EQ(connection->GetCallerRaw(), callable.GetCallerRaw());
    callable.Reset();
    EXPECT_TRUE(connection->IsValid());
    EXPECT_EQ(connection->GetFunctionName(), "Touch");
}

TEST_F(KitTrigConnect, CopyingConnectionsFromAnotherTrigger) {
    struct Case {
        const char* what;
        const char* from;  // the other object's trigger; null: none
        bool otherConnected;
        bool replace;
        bool result;
        Lines fired;  // what firing this trigger calls afterwards
    };
    const Case cases[] = {
        {"append", "OnSimpleTouchStart", true, false, true, {"A.Touch 0:0", "B.Touch 0:0", "C.Poke"}},
        {"replace", "OnSimpleTouchStart", true, true, true, {"B.Touch 0:0", "C.Poke"}},
        {"another signature", "OnUpdated", true, true, false, {"A.Touch 0:0"}},
        {"no other trigger", nullptr, false, true, false, {"A.Touch 0:0"}},
        {"replace by nothing", "OnSimpleTouchStart", false, true, false, {}},
        // The answer tells whether the other trigger had connections.
        {"append nothing", "OnSimpleTouchStart", false, false, false, {"A.Touch 0:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Renew();
        SetUp();
        const std::shared_ptr<CTrigger> mine = TouchStart();
        ASSERT_TRUE(mine->Connect(H("A"), "Touch"));
        std::shared_ptr<CTrigger> other;
        if (c.from) {
            other = Other()->GetOrCreateTrigger(c.from);
            ASSERT_TRUE(other);
            if (c.otherConnected) {
                const bool touch = std::string(c.from) == "OnSimpleTouchStart";
                ASSERT_TRUE(other->Connect(H("B"), touch ? "Touch" : "Tick"));
                ASSERT_TRUE(other->Connect(H("C"), "Poke"));
            }
        }
        EXPECT_EQ(mine->CopyConnectionsFrom(other, c.replace), c.result);
        EXPECT_EQ(FireTouch(Touch()), c.fired);
        // The copies share the other trigger's callers.
        if (!c.result) continue;
        const uint32_t first = mine->GetConnectionCount() - other->GetConnectionCount();
        for (uint32_t i = 0; i < other->GetConnectionCount(); ++i) {
            EXPECT_EQ(mine->GetConnectionAt(first + i)->GetCallerRaw(), other->GetConnectionAt(i)->GetCallerRaw());
        }
    }
    // A trigger copying itself: appending doubles the list; replacing keeps it.
    const std::shared_ptr<CTrigger> mine = TouchStart();
    EXPECT_TRUE(mine->CopyConnectionsFrom(mine, false));
    EXPECT_EQ(FireTouch(Touch()), (Lines{"A.Touch 0:0", "A.Touch 0:0"}));
    EXPECT_TRUE(mine->CopyConnectionsFrom(mine, true));
    EXPECT_EQ(mine->GetConnectionCount(), 2u);
}

TEST_F(KitTrigConnect, IndicesRemovalAndConnectionsForLoaders) {
    const std::shared_ptr<CTrigger> trigger = TouchStart();
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(trigger->Connect(H(name), "Touch"));
    EXPECT_EQ(trigger->GetConnectionAt(3), nullptr);
    EXPECT_EQ(trigger->GetConnection(3), nullptr);
    EXPECT_FALSE(trigger->RemoveConnection(3));
    EXPECT_EQ(trigger->GetConnectionCount(), 3u);
    EXPECT_TRUE(trigger->RemoveConnection(0));
    EXPECT_EQ(FireTouch(Touch()), (Lines{"B.Touch 0:0", "C.Touch 0:0"}));

    // A loader's connection: appended unbound, then bound in place.
    FunctionBase* added = trigger->CreateConnection();
    ASSERT_EQ(trigger->GetConnectionCount(), 3u);
    EXPECT_EQ(trigger->GetConnectionAt(2), added);
    EXPECT_FALSE(added->IsValid());
    EXPECT_EQ(added->GetFunctionName(), "");
    EXPECT_TRUE(added->GetTargetGuid().IsNull());
    EXPECT_EQ(FireTouch(Touch()), (Lines{"B.Touch 0:0", "C.Touch 0:0"}));
    const FunctionDefPtr touch = KitTrigHandler::GetStaticTypeInfo()->FindFunction("Touch", nullptr);
    ASSERT_TRUE(touch->Bind(added, *H("D")->GetGuid()));
    EXPECT_EQ(FireTouch(Touch()), (Lines{"B.Touch 0:0", "C.Touch 0:0", "D.Touch 0:0"}));

    trigger->DisconnectAll();
    EXPECT_EQ(trigger->GetConnectionCount(), 0u);
    EXPECT_EQ(trigger->GetConnectionAt(0), nullptr);
    EXPECT_FALSE(trigger->RemoveConnection(0));
    // The instance stays with its object, now calling nothing.
    EXPECT_EQ(Touch()->FindTrigger("OnSimpleTouchStart"), trigger);
}

}  // namespace
}  // namespace kittrig
