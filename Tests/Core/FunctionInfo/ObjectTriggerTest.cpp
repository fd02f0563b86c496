// What objects answer about their class's methods and triggers, and the
// object-level connect, fire and disconnect operations with their messages.

#include "Core/Source/RTTI/TriggersList.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/FunctionInfo/FunctionTestSupport.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

class ObjectTriggers : public ::testing::Test {
protected:
    void SetUp() override {
        sender = MakeLive<CFnSender>("sender");
        receiver = MakeLive<CFnReceiver>("receiver");
        other = MakeLive<CFnReceiver>("other");
    }
    void TearDown() override {
        Unload(sender);
        Unload(receiver);
        Unload(other);
    }
    std::shared_ptr<CFnSender> sender;
    std::shared_ptr<CFnReceiver> receiver;
    std::shared_ptr<CFnReceiver> other;
};

TEST_F(ObjectTriggers, ConnectionErrorsAndTheirMessages) {
    const TriggerDefPtr foreign = CFnOtherSender::GetStaticTypeInfo()->FindTriggerDef("OnClick");
    const TriggerDefPtr own = CFnSender::GetStaticTypeInfo()->FindTriggerDef("OnClick");
    ASSERT_TRUE(foreign && own);
    using Connect = std::function<bool()>;
    struct Case {
        const char* what;
        Connect connect;
        Connect silent;  // the Try form: the same without its own messages
        const char* message;
        bool silentLogs;  // the list's "no function" error is logged by both
    };
    auto s = sender;
    auto r = receiver;
    const Case cases[] = {
        {"no target", [s] { return s->ConnectTriggerTo("OnClick", nullptr, "Act"); },
         [s] { return s->TryConnectTriggerTo("OnClick", nullptr, "Act"); },
         "Can't connect trigger - no target given for trigger OnClick", false},
        {"unknown trigger", [s, r] { return s->ConnectTriggerTo("OnNope", r, "Act"); },
         [s, r] { return s->TryConnectTriggerTo("OnNope", r, "Act"); },
         "Can't connect trigger - no definition of trigger OnNope in receiver", false},
        {"definition of another class", [s, r, foreign] { return s->ConnectTriggerTo(foreign, r, "Act"); },
         [s, r, foreign] { return s->TryConnectTriggerTo(foreign, r, "Act"); },
         "Can't connect trigger - given definition is not from receiver", false},
        {"unique, definition of another class",
         [s, r, foreign] { return s->ConnectUniqueTriggerTo(foreign, r, "Act"); },
         [s, r, foreign] { return s->TryConnectUniqueTriggerTo(foreign, r, "Act"); },
         "Can't connect trigger - given definition is not from receiver", false},
        {"unknown function", [s, r] { return s->ConnectTriggerTo("OnClick", r, "Nope"); },
         [s, r] { return s->TryConnectTriggerTo("OnClick", r, "Nope"); },
         "Can't connect trigger - no function Nope in receiver", true},
        {"unique, unknown function", [s, r] { return s->ConnectUniqueTriggerTo("OnClick", r, "Nope"); },
         [s, r] { return s->TryConnectUniqueTriggerTo("OnClick", r, "Nope"); },
         "Can't connect unique trigger - no function Nope in receiver", true},
        {"function the trigger cannot call", [s, r] { return s->ConnectTriggerTo("OnClick", r, "Take"); },
         [s, r] { return s->TryConnectTriggerTo("OnClick", r, "Take"); },
         "Can't connect trigger - no function Take in receiver", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            LogCapture log;
            EXPECT_FALSE(c.connect());
            ASSERT_EQ(log.Size(), 1u);
            EXPECT_EQ(log.Entries()[0].message, c.message);
        }
        LogCapture log;
        EXPECT_FALSE(c.silent());
        EXPECT_EQ(log.Size(), c.silentLogs ? 1u : 0u);
        EXPECT_EQ(sender->GetTriggerCount(), 0u);
    }
    // A definition of the object's base class is the object's own.
    auto child = MakeLive<CFnSenderChild>("child");
    EXPECT_TRUE(child->ConnectTriggerTo(own, receiver, "Show"));
    EXPECT_EQ(child->FireTrigger(own), kTriggerCalled);
    EXPECT_EQ(child->FireTrigger(foreign), kTriggerNotFound);
    Unload(child);
}

TEST_F(ObjectTriggers, DisconnectDropsEmptyTriggersButMatchingDisconnectKeepsThem) {
    EXPECT_EQ(sender->FireTrigger("OnClick"), kTriggerNotFound);
    ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", receiver, "Show"));
    EXPECT_EQ(sender->GetTriggerCount(), 1u);
    EXPECT_FALSE(sender->DisconnectTrigger("OnClick", other, "Show"));
    EXPECT_FALSE(sender->DisconnectTrigger("OnClick", receiver, "Nope"));
    EXPECT_TRUE(sender->DisconnectTrigger("OnClick", receiver, "Show"));
    EXPECT_EQ(sender->GetTriggerCount(), 0u);
    EXPECT_EQ(sender->FireTrigger("OnClick"), kTriggerNotFound);

    ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", receiver, "Show"));
    EXPECT_TRUE(sender->DisconnectMatching(nullptr, receiver, "Show", nullptr));
    EXPECT_EQ(sender->GetTriggerCount(), 1u);
    EXPECT_EQ(sender->FireTrigger("OnClick"), kTriggerNothingCalled);
    EXPECT_FALSE(sender->DisconnectMatching(nullptr, nullptr, "", nullptr));
}

TEST_F(ObjectTriggers, DisconnectMatchingCriteria) {
    const TriggerDefPtr click = CFnSender::GetStaticTypeInfo()->FindTriggerDef("OnClick");
    const TriggerDefPtr pair = CFnSender::GetStaticTypeInfo()->FindTriggerDef("OnPair");
    struct Case {
        const char* what;
        TriggerDefPtr definition;
        bool byReceiver;
        std::string name;
        std::shared_ptr<CFunctionType> signature;
        uint32_t clickLeft;
        uint32_t pairLeft;
    };
    const Case cases[] = {
        {"everything", nullptr, false, "", nullptr, 0, 0},
        {"one trigger", click, false, "", nullptr, 0, 3},
        {"one target", nullptr, true, "", nullptr, 2, 2},
        {"one name", nullptr, false, "Show", nullptr, 1, 3},
        {"name and target", nullptr, true, "Show", nullptr, 2, 3},
        {"callable signature", nullptr, false, "", GetSignatureOf<void (*)(int32_t, float)>(), 3, 0},
        {"nothing matches", nullptr, false, "Missing", nullptr, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sender->ClearTriggerConnections("OnClick");
        sender->ClearTriggerConnections("OnPair");
        for (const auto& target : {receiver, other}) ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", target, "Show"));
        ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", other, "Act"));
        for (const auto& target : {receiver, other, other})
            ASSERT_TRUE(sender->ConnectTriggerTo("OnPair", target, "Take"));
        const bool expected = c.clickLeft + c.pairLeft < 6;
        EXPECT_EQ(sender->DisconnectMatching(c.definition, c.byReceiver ? receiver : nullptr, c.name, c.signature),
                  expected);
        EXPECT_EQ(sender->FindTrigger("OnClick")->GetConnectionCount(), c.clickLeft);
        EXPECT_EQ(sender->FindTrigger("OnPair")->GetConnectionCount(), c.pairLeft);
    }
}

TEST_F(ObjectTriggers, SchemaQueries) {
    const auto& type = CFnReceiver::GetStaticTypeInfo();
    EXPECT_EQ(receiver->GetFunctionCount(), type->GetFunctions().size());
    EXPECT_EQ(receiver->GetFunction(0), type->GetFunctions()[0]);
    EXPECT_EQ(receiver->GetFunction(receiver->GetFunctionCount()), nullptr);
    EXPECT_EQ(receiver->FindFunction("Poke")->GetIdentity(), "0.void Poke()");
    EXPECT_EQ(sender->GetTriggerDefCount(), 3u);
    EXPECT_EQ(sender->GetTriggerDef(2)->GetName(), "OnPair");
    EXPECT_EQ(sender->GetTriggerDef(3), nullptr);

    // Names by signature append to the list given.
    std::vector<std::string> names;
    EXPECT_TRUE(receiver->FindFunctionsBySignature(GetSignatureOf<void (*)(int32_t)>(), names));
    EXPECT_TRUE(receiver->FindFunctionsBySignature(GetSignatureOf<void (*)(int32_t)>(), names));
    EXPECT_EQ(names, (std::vector<std::string>{"Poke", "Free", "Poke", "Free"}));
    names.clear();
    const TriggerDefPtr click = sender->GetTriggerDef(0);
    EXPECT_TRUE(receiver->FindFunctionsBySignature(click, names));
    // "log" is every object's own, inherited from the object base.
    EXPECT_EQ(names, (std::vector<std::string>{"log", "Show", "Sender", "Poke", "Act", "Quiet"}));
    names.clear();
    EXPECT_FALSE(receiver->FindFunctionsBySignature(TriggerDefPtr(), names));
    EXPECT_FALSE(receiver->FindFunctionsBySignature(GetSignatureOf<void (*)(float)>(), names));
    EXPECT_TRUE(sender->FindTriggersBySignature(receiver->FindFunction("SetFlag"), names));
    EXPECT_EQ(names, std::vector<std::string>{"OnToggle"});
    EXPECT_FALSE(sender->FindTriggersBySignature(FunctionDefPtr(), names));

    // Trigger instances: newest first; look-ups by name, signature and
    // definition.
    const TriggerInstancePtr toggle = sender->GetOrCreateTrigger("OnToggle");
    const TriggerInstancePtr pair = sender->GetOrCreateTrigger("OnPair", GetSignatureOf<void (*)(int32_t, float)>());
    ASSERT_TRUE(toggle && pair);
    EXPECT_EQ(sender->GetOrCreateTrigger("OnPair", GetSignatureOf<void (*)()>()), nullptr);
    EXPECT_EQ(sender->GetTriggerCount(), 2u);
    EXPECT_EQ(sender->GetTrigger(0), pair);
    EXPECT_EQ(sender->GetTrigger(1), toggle);
    EXPECT_EQ(sender->GetTrigger(2), nullptr);
    EXPECT_EQ(sender->FindTrigger("OnToggle", GetSignatureOf<void (*)(bool)>()), toggle);
    EXPECT_EQ(sender->FindTrigger("OnToggle", GetSignatureOf<void (*)()>()), nullptr);
    EXPECT_EQ(sender->GetOrCreateTrigger(CFnOtherSender::GetStaticTypeInfo()->FindTriggerDef("OnClick")), nullptr);
    names.clear();
    EXPECT_TRUE(toggle->GetConnectableFunctions(receiver, names));
    EXPECT_EQ(names, std::vector<std::string>{"SetFlag"});
    EXPECT_FALSE(toggle->GetConnectableFunctions(nullptr, names));
}

TEST_F(ObjectTriggers, BindFunctionPrefersTheExactOverload) {
    Function<void (*)(int32_t)> exact;
    ASSERT_TRUE(receiver->BindFunction("Poke", &exact));
    exact(5);
    Function<void (*)(int32_t, float)> compatible;
    ASSERT_TRUE(receiver->BindFunction("Poke", &compatible));
    compatible(6, 1.0f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Poke 5", "Poke"}));
    Function<void (*)(bool)> none;
    EXPECT_FALSE(receiver->BindFunction("Take", &none));
    EXPECT_FALSE(receiver->BindFunction("Poke", nullptr));
}

}  // namespace
}  // namespace reftest
