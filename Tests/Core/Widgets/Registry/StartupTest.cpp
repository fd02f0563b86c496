// How the widget classes come to be registered: the static type information
// is empty until the class's registration line has run and the class is
// registered only by the engine's class build; a class queued before its
// base is complete after the build; every widget class lists its base's
// fields and events first; field references start empty and match nothing.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/Registry/WRClasses.h"
#include "Tests/Core/Widgets/Registry/WRRegistryWalk.h"
#include "Tests/Core/Widgets/Registry/WRStartupClasses.h"
#include "Tests/Support/Core/CoreEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace wrtest {
namespace {

// Position in the start-up queue, counted from the class queued first.
int QueuePosition(const CTypeInfo* wanted) {
    std::vector<const CTypeInfo*> newestFirst;
    for (const CTypeInfo* type = CTypeInfo::GetQueueHead(); type; type = type->GetNextQueued())
        newestFirst.push_back(type);
    const auto found = std::find(newestFirst.begin(), newestFirst.end(), wanted);
    return found == newestFirst.end() ? -1 : static_cast<int>(newestFirst.end() - found) - 1;
}

std::vector<std::string> FieldNames(const ClassTypeInfoPtr& type) {
    std::vector<std::string> names;
    for (const FieldPtr& field : type->GetFields()) names.push_back(field->GetFullName());
    return names;
}

TEST(WRStartup, StaticTypeInfoIsEmptyBeforeTheRegistrationLineAndRegisteredByTheClassBuild) {
    EXPECT_FALSE(ProbeBeforeRegistration().filled);
    EXPECT_TRUE(ProbeAfterRegistration().filled);
    EXPECT_FALSE(ProbeAfterRegistration().registered);
    ASSERT_TRUE(CWRQueuedLater::GetStaticTypeInfo());
    EXPECT_TRUE(CWRQueuedLater::GetStaticTypeInfo()->IsRegistered());
    EXPECT_TRUE(ZarnelTest::StartupResult());
}

TEST(WRStartup, AClassQueuedBeforeItsBaseIsCompleteAfterTheClassBuild) {
    const ClassTypeInfoPtr first = CRTTISystem::FindType("CWRQueuedFirst", false);
    const ClassTypeInfoPtr later = CRTTISystem::FindType("CWRQueuedLater", false);
    ASSERT_TRUE(first && later);
    // The premise: the derived class was queued first.
    ASSERT_GE(QueuePosition(first.get()), 0);
    EXPECT_LT(QueuePosition(first.get()), QueuePosition(later.get()));
    EXPECT_TRUE(first->IsRegistered() && first->IsInitialized());
    EXPECT_EQ(first->GetBaseClass(), later);
    EXPECT_EQ(later->GetBaseClass(), CWidget::GetStaticTypeInfo());
    std::vector<std::string> expected = FieldNames(CWidget::GetStaticTypeInfo());
    expected.push_back("WR Level");
    expected.push_back("WR Depth");
    EXPECT_EQ(FieldNames(first), expected);
    EXPECT_EQ(first->GetTriggers(), CWidget::GetStaticTypeInfo()->GetTriggers());
    EXPECT_EQ(first->GetFunctions(), CWidget::GetStaticTypeInfo()->GetFunctions());
    // Defaults of both levels were taken from the derived prototype.
    std::shared_ptr<CRttiClass> object;
    first->CreateInstance(object, NewGuid(), "queued");
    ASSERT_TRUE(object);
    for (const char* name : {"WR Level", "WR Depth", "Enabled"}) {
        const FieldPtr field = first->FindField(name);
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->IsDefault(object.get())) << name;
    }
    // The engine's own unit registers the panel before the widget.
    EXPECT_EQ(CPanel::GetStaticTypeInfo()->GetBaseClass(), CWidget::GetStaticTypeInfo());
}

TEST(WRStartup, EveryWidgetClassListsItsBasesDeclarationsFirstInOrder) {
    const std::vector<ClassTypeInfoPtr> classes = WidgetClasses(false);
    ASSERT_GE(classes.size(), 4u);
    for (const ClassTypeInfoPtr& type : classes) {
        SCOPED_TRACE(type->GetName());
        EXPECT_TRUE(type->IsInitialized());
        const ClassTypeInfoPtr base = type->GetBaseClass();
        ASSERT_TRUE(base);
        const auto& fields = type->GetFields();
        const auto& baseFields = base->GetFields();
        ASSERT_GE(fields.size(), baseFields.size());
        EXPECT_TRUE(std::equal(baseFields.begin(), baseFields.end(), fields.begin()));
        const auto& triggers = type->GetTriggers();
        const auto& baseTriggers = base->GetTriggers();
        ASSERT_GE(triggers.size(), baseTriggers.size());
        EXPECT_TRUE(std::equal(baseTriggers.begin(), baseTriggers.end(), triggers.begin()));
        // Every name reaches its field; a prefixed field only by its full name.
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldPtr& field = fields[i];
            if (field->GetOwnerRaw() == type.get()) EXPECT_EQ(field->GetIndex(), i) << field->GetFullName();
            EXPECT_EQ(type->FindField(field->GetFullName()), field) << field->GetFullName();
            if (!field->GetGroup().empty()) EXPECT_NE(type->FindField(field->GetName()), field) << field->GetFullName();
        }
    }
}

TEST(WRStartup, AnObjectMadeByItsFactoryAnswersItsIdentityNameAndSelfAtOnce) {
    for (const ClassTypeInfoPtr& type : WidgetClasses(true)) {
        SCOPED_TRACE(type->GetName());
        MORL_GUID identity = NewGuid();
        identity.tag = 0x5A;
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, identity, "Made " + type->GetName());
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetClassTypeInfo(), type);
        EXPECT_EQ(*object->GetGuid(), identity);
        EXPECT_EQ(object->GetName(), "Made " + type->GetName());
        EXPECT_EQ(object->GetSelf(), object);
    }
    // An abstract widget class is registered but offered for creation nowhere.
    const ClassTypeInfoPtr abstract = CWRAbstractWidget::GetStaticTypeInfo();
    EXPECT_TRUE(abstract->IsRegistered());
    EXPECT_EQ(abstract->GetClassFlags(), kClassAbstract);
    const std::vector<ClassTypeInfoPtr> creatable = WidgetClasses(true);
    EXPECT_EQ(std::find(creatable.begin(), creatable.end(), abstract), creatable.end());
}

TEST(WRStartup, MethodFlagsAreTheConsoleFlagOrNothing) {
    for (const ClassTypeInfoPtr& type : WidgetClasses(false)) {
        for (const auto& function : type->GetOwnFunctions()) {
            EXPECT_EQ(function->GetFlags() & ~kFunctionTextCallable, 0u)
                << type->GetName() << "::" << function->GetName();
        }
    }
}

TEST(WRStartup, EventsOfOneSignatureShareOneSignatureRecord) {
    std::map<std::string, std::shared_ptr<CFunctionType>> byIdentity;
    size_t checked = 0;
    for (const ClassTypeInfoPtr& type : WidgetClasses(false)) {
        for (const auto& trigger : type->GetOwnTriggers()) {
            const std::shared_ptr<CFunctionType> signature = trigger->GetFunctionType();
            ASSERT_TRUE(signature) << trigger->GetName();
            // Equal keys are one record.
            for (const auto& [name, other] : byIdentity)
                if (other->IsEqual(signature)) EXPECT_EQ(other, signature) << name << " / " << trigger->GetName();
            byIdentity[type->GetName() + "::" + trigger->GetName()] = signature;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
}

TEST(WRStartup, AnEmptyFieldReferenceRecognisesNoField) {
    const CFieldRef empty;
    EXPECT_FALSE(empty.Get());
    const ClassTypeInfoPtr probe = CWRProbeWidget::GetStaticTypeInfo();
    ASSERT_TRUE(probe);
    for (const FieldPtr& field : probe->GetFields()) {
        EXPECT_FALSE(empty.Is(field)) << field->GetFullName();
        EXPECT_FALSE(empty.Is(field.get())) << field->GetFullName();
        EXPECT_EQ(CWRProbeWidget::s_CountField.Is(field), field->GetFullName() == "WR Count") << field->GetFullName();
    }
    EXPECT_FALSE(empty.Is(FieldPtr()));
    EXPECT_FALSE(CWRProbeWidget::s_CountField.Is(FieldPtr()));
    EXPECT_EQ(CWRProbeWidget::s_CountField.Get(), probe->FindField("WR Count"));
}

TEST(WRStartup, GroupsDoNotLeakFromOneClassDefinitionIntoTheNext) {
    EXPECT_TRUE(CClassTypeInfo::GetCurrentFieldCategory().empty());
    for (const char* name : {"CWRQueuedFirst", "CWRQueuedLater", "CWRProbeWidget"}) {
        const ClassTypeInfoPtr type = CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type) << name;
        for (const FieldPtr& field : type->GetOwnFields())
            EXPECT_TRUE(field->GetCategory().empty()) << name << "::" << field->GetFullName();
    }
}

}  // namespace
}  // namespace wrtest
