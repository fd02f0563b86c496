// Function objects bound to the call fixtures of a loaded hierarchy: they
// follow the target's identity, never keep it alive, answer the result
// type's default when nothing can be called, and accept only methods their
// signature can call.

#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/RTTI/Methods/KitCallScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace kitcall {
namespace {

TEST(KitCallFunction, BindsByIdentityAndNeverHoldsItsTarget) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    std::weak_ptr<KitCallElement> door = KitCallScene::Door();
    ASSERT_FALSE(door.expired());

    Function<bool (*)(const std::string&, bool)> setState;
    ASSERT_TRUE(door.lock()->BindFunction("SetState", &setState));
    EXPECT_EQ(setState.GetTargetGuid(), CharsToGuid(kDoorId));
    EXPECT_EQ(setState.GetFunctionName(), "SetState");
    EXPECT_TRUE(setState.IsValid());
    const long owners = door.use_count();
    KitCallJournal().clear();
    EXPECT_TRUE(setState("open", true));
    EXPECT_FALSE(setState("open", false));
    EXPECT_EQ(door.use_count(), owners);

    // Unloading destroys the target although the function object lives; the
    // binding stays, and nothing is called.
    scene.Unload();
    EXPECT_TRUE(door.expired());
    EXPECT_FALSE(setState.IsValid());
    ASSERT_NE(setState.GetCaller(false), nullptr);
    EXPECT_TRUE(setState.GetCaller(false)->IsBound());
    EXPECT_FALSE(setState("shut", true));
    EXPECT_EQ(KitCallJournal(), (std::vector<std::string>{"door.SetState open 1", "door.SetState open 0"}));

    // Loaded again: a new object under the same identity answers without
    // rebinding.
    ASSERT_TRUE(scene.Load());
    EXPECT_TRUE(setState.IsValid());
    EXPECT_TRUE(setState("shut", true));
    EXPECT_EQ(KitCallScene::Door()->GetCurState(), "shut");

    // The identity now names an object of another class: no target.
    ASSERT_TRUE(scene.LoadSwapped());
    KitCallJournal().clear();
    EXPECT_FALSE(setState.IsValid());
    EXPECT_FALSE(setState("ajar", true));
    EXPECT_TRUE(KitCallJournal().empty());
}

template <class Sig>
void ExpectUnbound(Function<Sig>& function) {
    EXPECT_FALSE(function.IsValid());
    EXPECT_EQ(function.GetFunctionName(), "");
    EXPECT_EQ(function.GetTargetGuid(), MORL_GUID());
    EXPECT_EQ(function.GetCaller(false), nullptr);
    ASSERT_NE(function.GetCaller(true), nullptr);
    EXPECT_FALSE(function.GetCaller(true)->IsBound());
}

// Unbound, and bound to a target that is gone: the result type's default,
// no call.
TEST(KitCallFunction, DefaultsWhenNothingCanBeCalled) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    const std::shared_ptr<KitCallElement> door = KitCallScene::Door();
    ASSERT_TRUE(door);
    door->SetMode(EKitCallMode::Locked);
    door->m_Active = true;

    Function<bool (*)()> isActive;
    Function<float (*)()> progress;
    Function<const std::string& (*)()> state;
    Function<EKitCallMode (*)()> mode;
    Function<void (*)(bool)> setActive;
    ExpectUnbound(isActive);
    ExpectUnbound(progress);
    ExpectUnbound(state);
    ExpectUnbound(mode);
    ExpectUnbound(setActive);
    KitCallJournal().clear();
    EXPECT_FALSE(isActive());
    EXPECT_EQ(progress(), 0.0f);
    EXPECT_EQ(state(), "");
    EXPECT_EQ(mode(), EKitCallMode::Idle);
    setActive(true);
    EXPECT_TRUE(KitCallJournal().empty());

    ASSERT_TRUE(door->BindFunction("IsActive", &isActive));
    ASSERT_TRUE(door->BindFunction("GetOpenProgress", &progress));
    ASSERT_TRUE(door->BindFunction("GetCurState", &state));
    ASSERT_TRUE(door->BindFunction("GetMode", &mode));
    ASSERT_TRUE(door->BindFunction("SetActive", &setActive));
    EXPECT_TRUE(isActive());
    EXPECT_EQ(progress(), 0.25f);
    EXPECT_EQ(&state(), &door->GetCurState());
    EXPECT_EQ(mode(), EKitCallMode::Locked);

    scene.Unload();
    EXPECT_FALSE(isActive());
    EXPECT_EQ(progress(), 0.0f);
    EXPECT_EQ(state(), "");
    EXPECT_EQ(mode(), EKitCallMode::Idle);
    setActive(false);
    EXPECT_TRUE(KitCallJournal().empty());
}

TEST(KitCallFunction, ConnectAcceptsOnlyWhatTheSignatureCanCall) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    const MORL_GUID door = CharsToGuid(kDoorId);

    // A void signature calls a method of any result, and one with arguments
    // a method that takes a prefix of them (here none).
    Function<void (*)(SGestureEventInfo*)> onGesture;
    ASSERT_TRUE(ElementMethod("Activate")->Bind(&onGesture, door));
    CallerBase* bound = onGesture.GetCaller(false);
    ASSERT_NE(bound, nullptr);
    // A method taking more arguments than the signature: refused, the old
    // caller stays.
    EXPECT_FALSE(ElementMethod("SetActive")->Bind(&onGesture, door));
    EXPECT_EQ(onGesture.GetCaller(false), bound);
    EXPECT_EQ(onGesture.GetFunctionName(), "Activate");
    KitCallJournal().clear();
    SGestureEventInfo gesture;
    onGesture(&gesture);
    EXPECT_EQ(KitCallJournal(), std::vector<std::string>{"door.Activate"});

    // A bool signature refuses a void method, and a method of another result.
    Function<bool (*)(std::shared_ptr<KitCallItem>)> insert;
    EXPECT_FALSE(ElementMethod("UseOnObject")->Bind(&insert, door));
    EXPECT_FALSE(ElementMethod("GetOpenProgress")->Bind(&insert, door));
    ExpectUnbound(insert);
    // A void signature may call a bool method; the result is dropped.
    Function<void (*)()> activeCheck;
    EXPECT_TRUE(ElementMethod("IsActive")->Bind(&activeCheck, door));
    activeCheck();

    // Made from a caller: bound when the signature takes it, else unbound.
    auto* caller = new cCallerMid<bool, KitCallElement>(door, ElementMethod("IsActive").get());
    Function<bool (*)()> fromCaller(caller);
    EXPECT_EQ(fromCaller.GetCaller(false), caller);
    EXPECT_EQ(caller->GetRefCount(), 1);
    KitCallScene::Door()->m_Active = true;
    EXPECT_TRUE(fromCaller());
    Function<float (*)()> refusing(caller);
    ExpectUnbound(refusing);
    EXPECT_EQ(caller->GetRefCount(), 1);

    // No function object: false, nothing bound.
    EXPECT_FALSE(ElementMethod("Activate")->Bind(nullptr, door));

    // An empty caller is accepted and leaves a fresh unbound one.
    EXPECT_TRUE(onGesture.SetCaller(nullptr));
    ExpectUnbound(onGesture);
    EXPECT_NE(onGesture.GetCaller(true), bound);
}

TEST(KitCallFunction, CopiesShareOneCallerUntilTheLastLetsGo) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    Function<void (*)(bool)> first;
    ASSERT_TRUE(KitCallScene::Door()->BindFunction("SetActive", &first));
    CallerBase* caller = first.GetCaller(false);
    EXPECT_EQ(caller->GetRefCount(), 1);
    {
        Function<void (*)(bool)> second(first);
        EXPECT_EQ(second.GetCaller(false), caller);
        EXPECT_EQ(caller->GetRefCount(), 2);
        first.Reset();
        ExpectUnbound(first);
        EXPECT_EQ(caller->GetRefCount(), 1);
        KitCallJournal().clear();
        second(true);
        EXPECT_EQ(KitCallJournal(), std::vector<std::string>{"door.SetActive 1"});
    }
    // The second copy took the caller with it (AddressSanitizer watches).
    ExpectUnbound(first);
}

TEST(KitCallFunction, VirtualMethodsRunTheTargetsOverride) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    const std::shared_ptr<KitCallElement> chest = KitCallScene::Chest();
    ASSERT_TRUE(chest);
    Function<void (*)(bool)> setActive;
    Function<float (*)()> progress;
    ASSERT_TRUE(ElementMethod("SetActive")->Bind(&setActive, CharsToGuid(kChestId)));
    ASSERT_TRUE(chest->BindFunction("GetOpenProgress", &progress));
    KitCallJournal().clear();
    setActive(true);
    EXPECT_EQ(KitCallJournal(), std::vector<std::string>{"chest.Child.SetActive 1"});
    EXPECT_EQ(progress(), 0.75f);
}

TEST(KitCallFunction, CallInformationReachesTheMethod) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    Function<void (*)()> ended;
    ASSERT_TRUE(KitCallScene::Door()->BindFunction("OnAnimEnded", &ended));
    KitCallJournal().clear();
    ended(SEventCallInfo{KitCallScene::Key()});
    ended();
    EXPECT_EQ(KitCallJournal(), (std::vector<std::string>{"door.OnAnimEnded key", "door.OnAnimEnded -"}));
}

}  // namespace
}  // namespace kitcall
