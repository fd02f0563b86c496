// What the class flags do through CreateInstance, the console's create and
// class lists; the settings bit and its field mark; a registered base that
// skips the C++ base; shared and empty field tables; two classes of one
// name.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kitreg {
namespace {

using reftest::LogCapture;
using reftest::StartupLog;

// The label of the class's entry in the list of the classes below
// CTestNode; empty when it has none.
std::string FieldText(const ClassTypeInfoPtr& type, const char* field, const CRttiClass* object) {
    std::string text;
    if (FieldPtr found = type->FindField(field)) found->ToString(object, text);
    return text;
}

std::string ListedLabel(const std::string& className) {
    std::shared_ptr<CDropDownList> list = CreateClassDropDownList("CTestNode");
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (list->GetText(i) == className) return list->GetLabel(i);
    return std::string();
}

TEST(KitRegFlags, CreateInstanceConsoleCreateAndClassLists) {
    struct Case {
        const char* name;
        bool created;          // by CreateInstance
        const char* console;   // the console's refusal; empty: created
        const char* listedAs;  // empty: not listed
    };
    const Case cases[] = {
        {"CKitRegLeaf", true, "", "CKitRegLeaf"},
        {"CKitRegAbstract", true, "create: Class 'CKitRegAbstract' is abstract !", ""},
        {"CKitRegMidAbstract", true, "create: Class 'CKitRegMidAbstract' is abstract !", ""},
        {"CKitRegLocked", false, "create: Class 'CKitRegLocked' can't be created by command !", "CKitRegLocked"},
        {"CKitRegOld", true, "", "CKitRegOld [DEPRECATED]"},
        {"CKitRegOldFlagged", true, "", "CKitRegOldFlagged [DEPRECATED]"},
        {"CKitRegLeafChild", true, "", "CKitRegLeafChild"},
        {"CKitRegStoredBits", true, "", "CKitRegStoredBits"},
        {"CKitRegSettings", true, "", "CKitRegSettings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        const int32_t created = type->GetCreatedCount();
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, NewGuid(), c.name);
        EXPECT_EQ(static_cast<bool>(object), c.created);
        // A refused class's factory is not called and nothing is counted.
        EXPECT_EQ(type->GetCreatedCount(), created + (c.created ? 1 : 0));
        if (object) EXPECT_EQ(object->GetClassTypeInfo(), type);

        LogCapture log;
        exec::create(c.name);
        if (*c.console) {
            EXPECT_TRUE(log.Has('e', c.console));
            EXPECT_EQ(type->GetCreatedCount(), created + (c.created ? 1 : 0));
        } else {
            ASSERT_TRUE(exec::GetLastCreated());
            EXPECT_EQ(exec::GetLastCreated()->GetClassTypeInfo(), type);
            EXPECT_EQ(type->GetCreatedCount(), created + 2);
        }
        EXPECT_EQ(ListedLabel(c.name), c.listedAs);
    }
}

TEST(KitRegFlags, SettingsClassesMarkEveryFieldTheyDeclare) {
    const ClassTypeInfoPtr& settings = CKitRegSettings::GetStaticTypeInfo();
    EXPECT_EQ(settings->GetClassFlags(), 0x82u);
    ASSERT_EQ(settings->GetOwnFields().size(), 2u);
    for (const FieldPtr& field : settings->GetOwnFields()) EXPECT_TRUE(field->HasFlags(0x20)) << field->GetName();
    // Without the bit, no mark.
    for (const FieldPtr& field : CKitRegLeaf::GetStaticTypeInfo()->GetOwnFields())
        EXPECT_FALSE(field->HasFlags(0x20)) << field->GetName();
}

TEST(KitRegRegistration, ARegisteredBaseThatSkipsTheCppBase) {
    const ClassTypeInfoPtr& skipper = CKitRegSkipper::GetStaticTypeInfo();
    EXPECT_EQ(skipper->GetBaseClass(), CKitRegAbstract::GetStaticTypeInfo());
    EXPECT_TRUE(skipper->IsKindOf(CKitRegAbstract::GetStaticTypeInfo().get()));
    EXPECT_FALSE(skipper->IsKindOf(CKitRegLeaf::GetStaticTypeInfo().get()));
    EXPECT_TRUE(skipper->FindField("Weight"));
    EXPECT_FALSE(skipper->FindField("Size"));  // the skipped class's field
    std::shared_ptr<CRttiClass> object;
    skipper->CreateInstance(object, NewGuid(), "skipper");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetClassTypeInfo(), skipper);
    EXPECT_FALSE(object->IsKindOf(CKitRegLeaf::GetStaticTypeInfo().get()));
    EXPECT_EQ(FieldText(skipper, "Weight", object.get()), "1.5");
}

TEST(KitRegRegistration, SharedAndEmptyFieldTables) {
    const ClassTypeInfoPtr& pairA = CKitRegPairA::GetStaticTypeInfo();
    const ClassTypeInfoPtr& pairB = CKitRegPairB::GetStaticTypeInfo();
    ASSERT_EQ(pairA->GetOwnFields().size(), 1u);
    ASSERT_EQ(pairB->GetOwnFields().size(), 1u);
    EXPECT_EQ(pairA->GetOwnFields()[0]->GetName(), "Time");
    EXPECT_EQ(pairB->GetOwnFields()[0]->GetName(), "Time");
    // One table, each class's own member.
    std::shared_ptr<CRttiClass> a;
    std::shared_ptr<CRttiClass> b;
    pairA->CreateInstance(a, NewGuid(), "a");
    pairB->CreateInstance(b, NewGuid(), "b");
    static_cast<CKitRegPairA*>(a.get())->m_Time = 2.0f;
    static_cast<CKitRegPairB*>(b.get())->m_Time = 4.0f;
    EXPECT_EQ(FieldText(pairA, "Time", a.get()), "2");
    EXPECT_EQ(FieldText(pairB, "Time", b.get()), "4");
    EXPECT_TRUE(pairB->FindField("Size"));
    // Empty tables declare nothing of their own.
    EXPECT_TRUE(CKitRegLeafChild::GetStaticTypeInfo()->GetOwnFields().empty());
    EXPECT_EQ(CKitRegLeafChild::GetStaticTypeInfo()->GetFieldCount(),
              CKitRegLeaf::GetStaticTypeInfo()->GetFieldCount());
}

TEST(KitRegRegistration, StaticAndObjectTypeInfoAreCopiesOfOneRecord) {
    const ClassTypeInfoPtr first = CKitRegLeafChild::GetStaticTypeInfo();
    const long uses = first.use_count();
    const ClassTypeInfoPtr second = CKitRegLeafChild::GetStaticTypeInfo();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.use_count(), uses + 1);
    std::shared_ptr<CRttiClass> object;
    first->CreateInstance(object, NewGuid(), "child");
    // Reached through any base, the object reports its most derived class.
    const CKitRegAbstract* asBase = static_cast<CKitRegLeafChild*>(object.get());
    EXPECT_EQ(asBase->GetClassTypeInfo(), first);
}

TEST(KitRegRegistration, TwoClassesOfOneNameKeepTheFirstRegistered) {
    // The duplicate pair of the shared test library.
    const LogCapture& log = StartupLog();
    EXPECT_TRUE(log.Has('e', "Class 'CDuplicate' is already registered in RTTI !"));
    EXPECT_TRUE(log.Has('w', "Registering of CDuplicate failed !"));
    EXPECT_EQ(CRTTISystem::FindType("CDuplicate", false), reftest::CDuplicateB::GetStaticTypeInfo());
    EXPECT_FALSE(reftest::CDuplicateA::GetStaticTypeInfo()->IsRegistered());
}

}  // namespace
}  // namespace kitreg
