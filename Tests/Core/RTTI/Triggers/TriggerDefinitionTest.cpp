// Trigger definitions: the signature each declared event takes, the
// definition that cannot get one, serial numbers, the digest input, and the
// instance a definition makes.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Tests/Core/RTTI/Triggers/KitTrigClasses.h"
#include "Tests/Support/Core/CoreEnvironment.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <gtest/gtest.h>

namespace kittrig {
namespace {

using zk::TestSupport::LogCapture;

uint32_t SerialOf(const char* typeName) {
    const std::shared_ptr<CTypeInfo> type = CRTTISystem::GetType(typeName);
    EXPECT_TRUE(type) << typeName;
    return type ? type->GetSerial() : 0;
}

TriggerDefPtr TouchDef(const std::string& name) {
    return KitTrigTouchObject::GetStaticTypeInfo()->FindTriggerDef(name);
}

// Every signature the engine's classes declare events with.
TEST(KitTrigDefinitions, EachDeclaredSignatureIsTheEventsValues) {
    struct Row {
        const char* trigger;
        uint32_t count;
        int32_t modifier;  // of the one argument
        const char* type;  // of the one argument
    };
    const Row rows[] = {
        {"OnSimpleTouchStart", 1, kTypeModPointer, "SGestureEventInfo"},
        {"OnSimpleTouchUpdate", 1, kTypeModPointer, "SGestureEventInfo"},
        {"OnSimpleTouchEnd", 1, kTypeModPointer, "SGestureEventInfo"},
        {"OnSimpleTouchCancel", 1, kTypeModPointer, "SGestureEventInfo"},
        {"OnTap", 0, 0, nullptr},
        {"OnWindowChanged", 1, kTypeModConst | kTypeModReference, "vec2i"},
        {"OnClick", 1, 0, "vec2"},
        {"OnDragStart", 1, kTypeModPointer, "SDragGestureEventInfo"},
        {"OnGrabStart", 1, kTypeModPointer, "SGrabGestureEventInfo"},
        {"OnCheckboxToggled", 1, 0, "bool"},
        {"OnUpdated", 1, 0, "float"},
        {"OnAnimationEnd", 1, kTypeModSharedPtr, "KitTrigAnimationTemplate"},
        {"OnTransitionEnd", 1, kTypeModSharedPtr, "KitTrigTransition"},
    };
    const ClassTypeInfoPtr owner = KitTrigTouchObject::GetStaticTypeInfo();
    ASSERT_EQ(owner->GetOwnTriggers().size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.trigger);
        const TriggerDefPtr definition = TouchDef(row.trigger);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->GetName(), row.trigger);
        EXPECT_EQ(definition->GetOwnerClass(), owner);
        EXPECT_EQ(definition->GetOwnerClassRaw(), owner.get());
        const std::shared_ptr<CFunctionType> signature = definition->GetFunctionType();
        ASSERT_TRUE(signature);
        EXPECT_EQ(signature->GetResult(), (SFunctionTypeEntry{0, SerialOf("void")}));
        ASSERT_EQ(signature->GetArgumentCount(), row.count);
        if (row.count) {
            EXPECT_EQ(signature->GetArgument(0), (SFunctionTypeEntry{row.modifier, SerialOf(row.type)}));
        }
    }
    // Events of one signature share one signature object.
    EXPECT_EQ(TouchDef("OnSimpleTouchStart")->GetFunctionType(), TouchDef("OnSimpleTouchCancel")->GetFunctionType());
    EXPECT_EQ(TouchDef("OnUpdated")->GetFunctionType(), (GetSignatureOf<void (*)(float)>()));
    EXPECT_NE(TouchDef("OnDragStart")->GetFunctionType(), TouchDef("OnGrabStart")->GetFunctionType());
}

TEST(KitTrigDefinitions, AnEventWhoseSignatureCannotBeMadeIsLeftOut) {
    EXPECT_TRUE(ZarnelTest::StartupLog().Has('e', "Can't init trigger OnBroken"));
    EXPECT_FALSE(KitTrigRefused::GetStaticTypeInfo()->IsRegistered());
    const ClassTypeInfoPtr type = KitTrigBrokenEvents::GetStaticTypeInfo();
    ASSERT_TRUE(type->IsRegistered() && type->IsInitialized());
    EXPECT_FALSE(type->FindTriggerDef("OnBroken"));
    ASSERT_EQ(type->GetOwnTriggers().size(), 1u);
    EXPECT_EQ(type->GetOwnTriggers()[0]->GetName(), "OnKept");

    // The same at run time: the line names the event, and nothing is filed.
    LogCapture log;
    const TriggerDefPtr stray = cTriggerDefImpl<void (*)(std::shared_ptr<KitTrigRefused>)>::Create("Stray");
    EXPECT_FALSE(stray->InitType());
    EXPECT_FALSE(stray->GetFunctionType());
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_EQ(log.Entries()[0].kind, 'e');
    EXPECT_EQ(log.Entries()[0].message, "Can't init trigger Stray");
    const uint32_t before = static_cast<uint32_t>(type->GetTriggers().size());
    EXPECT_FALSE(type->AddTrigger(cTriggerDefImpl<void (*)(std::shared_ptr<KitTrigRefused>)>::Create("Stray")));
    EXPECT_EQ(type->GetTriggers().size(), before);
    EXPECT_FALSE(type->FindTriggerDef("Stray"));
}

TEST(KitTrigDefinitions, InitTypeCreateTriggerAndSerials) {
    const uint32_t last = CTriggerDef::GetSerialCounter();
    const TriggerDefPtr loose = cTriggerDefImpl<void (*)(float)>::Create("Loose");
    const TriggerDefPtr next = cTriggerDefImpl<void (*)()>::Create("Next");
    EXPECT_EQ(loose->GetSerial(), last + 1);
    EXPECT_EQ(next->GetSerial(), last + 2);
    EXPECT_EQ(loose->GetSelf(), loose);
    // No signature until InitType, no owner until a class files it.
    EXPECT_FALSE(loose->GetFunctionType());
    EXPECT_FALSE(loose->GetOwnerClass());
    EXPECT_TRUE(loose->InitType());
    EXPECT_EQ(loose->GetFunctionType(), (GetSignatureOf<void (*)(float)>()));

    const std::shared_ptr<CTrigger> instance = loose->CreateTrigger();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetDefinition(), loose);
    EXPECT_EQ(instance->GetName(), "Loose");
    EXPECT_EQ(instance->GetFunctionType(), loose->GetFunctionType());
    EXPECT_EQ(instance->GetConnectionCount(), 0u);
    EXPECT_EQ(instance->GetTrigger(), instance.get());
    EXPECT_NE(loose->CreateTrigger(), instance);

    // Declared events were numbered in declaration order.
    uint32_t previous = 0;
    for (const TriggerDefPtr& definition : KitTrigTouchObject::GetStaticTypeInfo()->GetOwnTriggers()) {
        EXPECT_GT(definition->GetSerial(), previous) << definition->GetName();
        previous = definition->GetSerial();
    }
}

// The plain definition makes nothing and takes no signature.
TEST(KitTrigDefinitions, PlainDefinition) {
    struct PlainDefinition : CTriggerDef {
        PlainDefinition() : CTriggerDef("Plain") {}
    };
    PlainDefinition plain;
    LogCapture log;
    EXPECT_FALSE(plain.CreateTrigger());
    EXPECT_FALSE(plain.InitType());
    EXPECT_FALSE(plain.GetFunctionType());
    EXPECT_EQ(plain.GetName(), "Plain");
    EXPECT_TRUE(log.Empty());
}

// A definition's share of the class digest: its name, then its signature.
TEST(KitTrigDefinitions, DigestTakesTheNameThenTheSignature) {
    auto digestOf = [](const CTriggerDef& definition) {
        Sha1 digest;
        definition.AddToDigest(digest);
        digest.Final();
        return digest.HexDigest();
    };
    const TriggerDefPtr updated = TouchDef("OnUpdated");
    Sha1 expected;
    expected.Update("OnUpdated", 9);
    updated->GetFunctionType()->AddToDigest(expected);
    expected.Final();
    EXPECT_EQ(digestOf(*updated), expected.HexDigest());

    // Without a signature only the name goes in.
    const TriggerDefPtr unsigned_ = cTriggerDefImpl<void (*)(float)>::Create("OnUpdated");
    Sha1 nameOnly;
    nameOnly.Update("OnUpdated", 9);
    nameOnly.Final();
    EXPECT_EQ(digestOf(*unsigned_), nameOnly.HexDigest());
    // A signature of other modifiers under the same name digests
    // differently (the signature's share holds no type keys).
    const TriggerDefPtr other = cTriggerDefImpl<void (*)(SGestureEventInfo*)>::Create("OnUpdated");
    ASSERT_TRUE(other->InitType());
    EXPECT_NE(digestOf(*other), digestOf(*updated));
}

}  // namespace
}  // namespace kittrig
