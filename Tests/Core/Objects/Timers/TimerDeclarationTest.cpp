// What the timer classes declare to the reflection system: fields in their
// order with flags, descriptions, ranges and defaults; the event lists; the
// bound methods and triggers; and each class through the registry's save
// and load round trip.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace timerstest {
namespace {

using namespace zk;

struct SDeclaredField {
    const char* name;
    bool flag1;
    const char* description;
};

ClassTypeInfoPtr TypeNamed(const char* name) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(name, false);
    EXPECT_TRUE(type) << name;
    return type;
}

void ExpectOwnFields(const char* className, const std::vector<SDeclaredField>& expected) {
    SCOPED_TRACE(className);
    const ClassTypeInfoPtr type = TypeNamed(className);
    ASSERT_TRUE(type);
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_GE(own.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(own[i]->GetName(), expected[i].name);
        EXPECT_EQ(own[i]->HasFlags(kFieldFlag1), expected[i].flag1);
        EXPECT_EQ(own[i]->GetDescription(), expected[i].description);
    }
}

TEST(TimerDeclaration, TheTimerDeclaresItsTenFieldsInOrder) {
    ExpectOwnFields("CTimer", {
                                  {"Active", false, "When selected, the Timer is active and counting."},
                                  {"Timer", false, "Time in seconds until the Timer stops or loops."},
                                  {"Interval Var", false, ""},
                                  {"Repeat Count", false, ""},
                                  {"Looped", false, "When selected, the timer will re-activate itself automatically."},
                                  {"TimeLeft", true, ""},
                                  {"Repeat Left", true, ""},
                                  {"TimerPaused", true, ""},
                                  {"Use Fast Forward", false, ""},
                                  {"Auto Delete", true, ""},
                              });
    const ClassTypeInfoPtr type = TypeNamed("CTimer");
    ASSERT_TRUE(type);
    const FieldPtr repeats = type->FindField("Repeat Count");
    EXPECT_FLOAT_EQ(repeats->GetMinimum(), 0.0f);
    EXPECT_FLOAT_EQ(repeats->GetMaximum(), 100.0f);
    EXPECT_EQ(type->GetClassFlags(), 0u);
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject");
}

TEST(TimerDeclaration, TheTimerHasThreeEventListsTwoMethodsAndFourTriggers) {
    const ClassTypeInfoPtr type = TypeNamed("CTimer");
    ASSERT_TRUE(type);
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), 13u);
    const char* events[] = {"OnStart", "OnStop", "OnTimer"};
    for (size_t i = 0; i < 3; ++i) {
        const FieldPtr& event = own[10 + i];
        SCOPED_TRACE(events[i]);
        EXPECT_EQ(event->GetName(), events[i]);
        EXPECT_EQ(event->GetFullName(), std::string("Events.") + events[i]);
        EXPECT_EQ(event->GetCategory(), "Events");
        EXPECT_TRUE(event->HasFlags(kFieldDropDown));
        EXPECT_EQ(event->GetDropDownProvider(), &ActionClassDropDownProvider);
    }

    for (const char* method : {"StartTimer", "StopTimer"}) {
        const FunctionDefPtr function = type->FindFunction(method, nullptr);
        ASSERT_TRUE(function) << method;
        EXPECT_EQ(function->GetFunctionType(), GetSignatureOf<void (*)()>()) << method;
    }
    const std::pair<const char*, std::shared_ptr<CFunctionType>> triggers[] = {
        {"OnStart", GetSignatureOf<void (*)()>()},
        {"OnStop", GetSignatureOf<void (*)()>()},
        {"OnTimer", GetSignatureOf<void (*)()>()},
        {"OnUpdated", GetSignatureOf<void (*)(float)>()},
    };
    ASSERT_EQ(type->GetOwnTriggers().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(type->GetOwnTriggers()[i]->GetName(), triggers[i].first);
        EXPECT_EQ(type->GetOwnTriggers()[i]->GetFunctionType(), triggers[i].second) << triggers[i].first;
    }
}

TEST(TimerDeclaration, TheModifierAddsFiveReportedFieldsAndFlag8) {
    ExpectOwnFields("CModifier", {
                                     {"Target", true, ""},
                                     {"Start value", true, ""},
                                     {"End value", true, ""},
                                     {"Prop name", true, ""},
                                     {"Prop group", true, ""},
                                 });
    const ClassTypeInfoPtr type = TypeNamed("CModifier");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetOwnFields().size(), 5u);
    EXPECT_EQ(type->GetClassFlags(), 0x8u);
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CTimer");
    EXPECT_EQ(type->FindField("Start value")->GetEditorKind(), kEditorVec2);
    EXPECT_EQ(type->FindField("End value")->GetEditorKind(), kEditorVec2);
    EXPECT_EQ(type->FindField("Target")->GetEditorKind(), kEditorReference);
    EXPECT_TRUE(type->GetOwnTriggers().empty());
    EXPECT_TRUE(type->GetOwnFunctions().empty());
}

TEST(TimerDeclaration, TheDilatorAndTheActionsDeclareTheirFields) {
    ExpectOwnFields("CTimeDilator", {{"Multiplier", false,
                                      "Affects all children update time. Values above 1 will speed up objects. Values "
                                      "are limited to a range from 0.01 to 4."}});
    ExpectOwnFields("CStartTimerAction", {{"Target Timer", false, ""}, {"Force Reset Timer", false, ""}});
    ExpectOwnFields("CStopTimerAction", {{"Target Timer", false, ""}});
    ExpectOwnFields("CPauseTimerAction", {{"Target Timer", false, ""}});
    for (const char* name : {"CTimeDilator", "CStartTimerAction", "CStopTimerAction", "CPauseTimerAction"}) {
        const ClassTypeInfoPtr type = TypeNamed(name);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetClassFlags(), 0u) << name;
        EXPECT_EQ(type->GetBaseClass()->GetName(),
                  std::string(name) == "CTimeDilator" ? "CHierarchyObject" : "CActionLogic")
            << name;
    }
    for (const char* name : {"CStartTimerAction", "CStopTimerAction", "CPauseTimerAction"}) {
        const FieldPtr target = TypeNamed(name)->FindField("Target Timer");
        EXPECT_EQ(target->GetEditorKind(), kEditorReference) << name;
    }
}

struct SDefault {
    const char* className;
    const char* field;
    double value;  // bools as 0 and 1
};

TEST(TimerDeclaration, NewObjectsStartWithTheGivenDefaults) {
    const SDefault defaults[] = {
        {"CTimer", "Interval Var", 0.0},
        {"CTimer", "Timer", 10.0},
        {"CTimer", "Repeat Count", 0.0},
        {"CTimer", "Repeat Left", 0.0},
        {"CTimer", "TimeLeft", 0.0},
        {"CTimer", "Active", 0.0},
        {"CTimer", "Looped", 0.0},
        {"CTimer", "TimerPaused", 0.0},
        {"CTimer", "Use Fast Forward", 1.0},
        {"CTimer", "Auto Delete", 0.0},
        {"CModifier", "Timer", 10.0},
        {"CTimeDilator", "Multiplier", 1.0},
        {"CStartTimerAction", "Force Reset Timer", 1.0},
    };
    for (const SDefault& expected : defaults) {
        SCOPED_TRACE(std::string(expected.className) + " " + expected.field);
        const ClassTypeInfoPtr type = TypeNamed(expected.className);
        ASSERT_TRUE(type);
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "Fresh");
        ASSERT_TRUE(object);
        const std::shared_ptr<IProperty> property = object->FindProperty(expected.field, "");
        ASSERT_TRUE(property);
        if (property->GetKind() == kEditorBool)
            EXPECT_EQ(property->GetBool() ? 1.0 : 0.0, expected.value);
        else if (property->GetKind() == kEditorInteger)
            EXPECT_EQ(property->GetInt32(), static_cast<int32_t>(expected.value));
        else
            EXPECT_FLOAT_EQ(property->GetFloat(), static_cast<float>(expected.value));
    }
    for (const char* name : {"CModifier", "CStartTimerAction"}) {
        std::shared_ptr<CRttiClass> object;
        TypeNamed(name)->CreateInstance(object, MORL_GUID(), "Fresh");
        ASSERT_TRUE(object);
        const std::shared_ptr<IProperty> target =
            object->FindProperty(std::string(name) == "CModifier" ? "Target" : "Target Timer", "");
        ASSERT_TRUE(target);
        EXPECT_TRUE(target->GetGuid()->IsNull()) << name;
    }
}

// Every field comes back from the engine's writer and its binary twin with
// the constructor's value, and the defaults are those given.
TEST(TimerDeclaration, EachClassRoundTripsThroughTheRegistryWithItsDefaults) {
    for (const char* name :
         {"CTimer", "CModifier", "CTimeDilator", "CStartTimerAction", "CStopTimerAction", "CPauseTimerAction"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

}  // namespace
}  // namespace timerstest
