// Triggers and bound methods of the object classes on a loaded hierarchy:
// the timer's "OnUpdated" (one float) with its stored connection, refusals of
// other signatures, the firing results, copied connections, a connection
// whose target goes away and comes back with a reloaded hierarchy, the typed
// "OnEnd" of templates and transitions, and a method definition over a class
// that never registered.

#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/RTTI/Bindings/BindingEar.h"
#include "Tests/Core/RTTI/Bindings/BindingWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bindtest {
namespace {

using namespace zk;
using ZarnelTest::EStoredForm;
using Lines = std::vector<std::string>;

class BindingTriggerTest : public ::testing::TestWithParam<EStoredForm> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Written() && world.LoadBindings());
        clock = world.Get<CTimer>("Clock");
        clock2 = world.Get<CTimer>("Clock2");
        listener = world.Get<CBindingEar>("Listener");
        ASSERT_TRUE(clock && clock2 && listener);
        updated = clock->FindTrigger("OnUpdated");
        ASSERT_TRUE(updated);
        BindingJournal().clear();
    }

    // Fires the trigger with a progress of 0.5 from the clock: its result
    // and what was heard.
    std::pair<int32_t, Lines> FireHalf(const std::shared_ptr<CTrigger>& trigger, uint32_t count = 2) {
        BindingJournal().clear();
        SEventCallInfo info{clock};
        float progress = 0.5f;
        void* table[2] = {&info, &progress};
        const int32_t result = trigger->Fire(count, table);
        Lines heard = BindingJournal();
        BindingJournal().clear();
        return {result, heard};
    }

    BindingWorld world{GetParam()};
    std::shared_ptr<CTimer> clock, clock2;
    std::shared_ptr<CBindingEar> listener;
    std::shared_ptr<CTrigger> updated;
};

TEST_P(BindingTriggerTest, TheFloatTriggerKeepsItsSignatureAndAnswersEachFiring) {
    // The stored connection came back and the real timer's update reaches it.
    EXPECT_EQ(updated->GetFunctionType(), GetSignatureOf<void (*)(float)>());
    ASSERT_EQ(updated->GetConnectionCount(), 1u);
    EXPECT_EQ(updated->GetConnection(0)->GetFunctionName(), "HeardProgress");
    // Armed from the console's command line.
    exec::SetCurrentObject(clock);
    CRttiCmdLine::ExecuteCommand("setp Active true", nullptr);
    exec::SetCurrentObject(nullptr);
    EXPECT_TRUE(clock->IsActive());
    world.Bindings()->Update(0.25f);
    EXPECT_EQ(BindingJournal(), Lines{"Listener progress 0.25 from Clock"});
    // Restarted through its bound method.
    Function<void (*)()> start;
    ASSERT_TRUE(clock->BindFunction("StartTimer", &start));
    EXPECT_TRUE(start.IsValid());
    start();
    BindingJournal().clear();
    world.Bindings()->Update(0.5f);
    EXPECT_EQ(BindingJournal(), Lines{"Listener progress 0.5 from Clock"});

    // Methods of other signatures are refused and the list stays as it was.
    zk::TestSupport::LogCapture log;
    for (const char* method : {"HeardTemplateEnd", "ReceiveCustomValue", "HeardTransitionEnd", "Missing"}) {
        SCOPED_TRACE(method);
        EXPECT_FALSE(updated->Connect(listener, method));
        EXPECT_EQ(updated->GetConnectionCount(), 1u);
    }
    Function<void (*)(const std::string&)> text;
    ASSERT_TRUE(listener->BindFunction("ReceiveCustomValue", &text));
    EXPECT_FALSE(updated->ConnectFunction(text));
    EXPECT_FALSE(clock->ConnectTriggerTo("OnUpdated", listener, "HeardTemplateEnd"));
    EXPECT_EQ(updated->GetConnectionCount(), 1u);
    EXPECT_EQ(updated->GetConnection(0)->GetFunctionName(), "HeardProgress");

    // Too short a table: 4, nothing called; a trigger without connections: 2.
    EXPECT_EQ(FireHalf(updated, 1), (std::pair<int32_t, Lines>{kTriggerShortTable, {}}));
    EXPECT_EQ(FireTriggerWith<void (*)(float)>(*clock2, "OnUpdated", 0.5f), kTriggerNotFound);
    EXPECT_EQ(FireHalf(clock2->GetOrCreateTrigger("OnUpdated")),
              (std::pair<int32_t, Lines>{kTriggerNothingCalled, {}}));
    EXPECT_EQ(FireHalf(updated), (std::pair<int32_t, Lines>{kTriggerCalled, {"Listener progress 0.5 from Clock"}}));
}

TEST_P(BindingTriggerTest, CopiedConnectionsFollowTheOwnOnesUnlessTheListIsClearedFirst) {
    const std::shared_ptr<CTrigger> other = clock2->GetOrCreateTrigger("OnUpdated");
    // A parameterless method fits an event with a value.
    ASSERT_TRUE(other->Connect(listener, "Noted"));
    EXPECT_TRUE(updated->CopyConnectionsFrom(other, false));
    ASSERT_EQ(updated->GetConnectionCount(), 2u);
    EXPECT_EQ(updated->GetConnection(0)->GetFunctionName(), "HeardProgress");
    EXPECT_EQ(updated->GetConnection(1)->GetFunctionName(), "Noted");
    // The copy shares the caller of the other trigger's connection.
    EXPECT_EQ(updated->GetConnection(1)->GetCallerRaw(), other->GetConnection(0)->GetCallerRaw());
    EXPECT_EQ(FireHalf(updated),
              (std::pair<int32_t, Lines>{kTriggerCalled, {"Listener progress 0.5 from Clock", "Listener noted"}}));

    // Another signature, no trigger, or a trigger with nothing to copy:
    // false, and the list is unchanged.
    const std::shared_ptr<CTrigger> onStart = clock2->GetOrCreateTrigger("OnStart");
    ASSERT_TRUE(onStart->Connect(listener, "Noted"));
    const std::shared_ptr<CTrigger> fresh = CTimer::GetStaticTypeInfo()->FindTriggerDef("OnUpdated")->CreateTrigger();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetConnectionCount(), 0u);
    for (const std::shared_ptr<CTrigger>& source : {onStart, std::shared_ptr<CTrigger>(), fresh}) {
        EXPECT_FALSE(updated->CopyConnectionsFrom(source, false));
        EXPECT_EQ(updated->GetConnectionCount(), 2u);
    }
    EXPECT_FALSE(updated->CopyConnectionsFrom(onStart, true));
    EXPECT_EQ(updated->GetConnectionCount(), 2u);
    // Cleared first: only the copies are left.
    EXPECT_TRUE(updated->CopyConnectionsFrom(other, true));
    ASSERT_EQ(updated->GetConnectionCount(), 1u);
    EXPECT_EQ(FireHalf(updated), (std::pair<int32_t, Lines>{kTriggerCalled, {"Listener noted"}}));
}

TEST_P(BindingTriggerTest, AConnectionOutlivesItsTargetAndCallsItAgainAfterAReload) {
    ASSERT_TRUE(world.LoadEars());
    std::shared_ptr<CBindingEar> far = world.GetEar<CBindingEar>("Far");
    ASSERT_TRUE(far);
    const std::string farIdentity = IdentityText(far);
    ASSERT_TRUE(updated->Connect(far, "HeardProgress"));
    EXPECT_EQ(FireHalf(updated),
              (std::pair<int32_t, Lines>{kTriggerCalled,
                                         {"Listener progress 0.5 from Clock", "Far progress 0.5 from Clock"}}));
    const std::weak_ptr<CBindingEar> gone = far;
    far.reset();
    world.UnloadEars();
    ASSERT_TRUE(gone.expired());
    // Kept, no longer valid, skipped.
    ASSERT_EQ(updated->GetConnectionCount(), 2u);
    EXPECT_FALSE(updated->GetConnection(1)->IsValid());
    EXPECT_EQ(MORL_GUID::ToString(updated->GetConnection(1)->GetTargetGuid()), farIdentity);
    EXPECT_EQ(FireHalf(updated), (std::pair<int32_t, Lines>{kTriggerCalled, {"Listener progress 0.5 from Clock"}}));
    ASSERT_TRUE(updated->RemoveConnection(0));
    EXPECT_EQ(FireHalf(updated), (std::pair<int32_t, Lines>{kTriggerNothingCalled, {}}));
    // The reloaded ear has the same identity: the same connection reaches it.
    ASSERT_TRUE(world.LoadEars());
    ASSERT_TRUE(world.GetEar<CBindingEar>("Far"));
    EXPECT_TRUE(updated->GetConnection(0)->IsValid());
    EXPECT_EQ(FireHalf(updated), (std::pair<int32_t, Lines>{kTriggerCalled, {"Far progress 0.5 from Clock"}}));
}

TEST_P(BindingTriggerTest, TheTypedEndsCarryTheirObject) {
    const auto anim = world.Get<CAnimationTemplate>("Anim");
    const auto fade = world.Get<CTransition>("Fade");
    ASSERT_TRUE(anim && fade);
    for (const std::shared_ptr<CHierarchyObject>& object :
         {std::static_pointer_cast<CHierarchyObject>(anim), std::static_pointer_cast<CHierarchyObject>(fade)}) {
        SCOPED_TRACE(object->GetName());
        const std::shared_ptr<CTrigger> end = object->FindTrigger("OnEnd");
        ASSERT_TRUE(end);
        EXPECT_EQ(end->GetConnectionCount(), 1u);
        // The bound "AnimationEnd" fires "OnEnd" with the object itself.
        Function<void (*)()> animationEnd;
        ASSERT_TRUE(object->BindFunction("AnimationEnd", &animationEnd));
        BindingJournal().clear();
        animationEnd();
        EXPECT_EQ(BindingJournal(), Lines{"Listener end of " + object->GetName()});
        // A parameterless firing is too short for these events.
        EXPECT_EQ(object->FireTrigger("OnEnd"), kTriggerShortTable);
    }
    EXPECT_EQ(anim->FindTrigger("OnEnd")->GetFunctionType(),
              GetSignatureOf<void (*)(std::shared_ptr<CAnimationTemplate>)>());
    EXPECT_EQ(fade->FindTrigger("OnEnd")->GetFunctionType(), GetSignatureOf<void (*)(std::shared_ptr<CTransition>)>());
    // The template's end cannot be heard by the transition's handler.
    EXPECT_FALSE(anim->ConnectTriggerTo("OnEnd", listener, "HeardTransitionEnd"));
}

INSTANTIATE_TEST_SUITE_P(Forms, BindingTriggerTest, ::testing::Values(EStoredForm::kMapFile, EStoredForm::kBinaryTwin),
                         [](const ::testing::TestParamInfo<EStoredForm>& info) {
                             return info.param == EStoredForm::kMapFile ? std::string("MapFile")
                                                                        : std::string("BinaryTwin");
                         });

TEST(BindingMethodDefinition, AMethodOfAClassThatNeverRegisteredHasNoScope) {
    using Method = void (CBindingUnregisteredTimer::*)();
    ASSERT_FALSE(CBindingUnregisteredTimer::GetStaticTypeInfo()->IsRegistered());
    const FunctionDefPtr definition =
        CFunctionDefImpl<Method>::Create("StartTimer", static_cast<Method>(&CTimer::StartTimer), 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(definition->InitDef());
        EXPECT_FALSE(definition->IsInitialized());
        EXPECT_EQ(log.Messages('e'), Lines{"Failed to init function def StartTimer - can't resolve scope class"});
    }
    // The registered timer's own definition answers at once, silently.
    zk::TestSupport::LogCapture log;
    const FunctionDefPtr registered = CTimer::GetStaticTypeInfo()->FindFunction("StartTimer", nullptr);
    ASSERT_TRUE(registered);
    EXPECT_TRUE(registered->InitDef());
    EXPECT_TRUE(log.Empty());
}

}  // namespace
}  // namespace bindtest
