// The declaration checks of whole classes against the live registry.

#include "Tests/Support/Game/DeclaredClass.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace actiontest {

namespace {

template <class List>
Names NamesOf(const List& items) {
    Names names;
    for (const auto& item : items) names.push_back(item->GetName());
    return names;
}

void ExpectClassDeclaration(const SClassDeclaration& row, uint32_t checks) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.className, false);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), row.baseName);
    std::shared_ptr<zk::CRttiClass> object;
    type->CreateInstance(object, zk::MORL_GUID(), "probe");
    ASSERT_TRUE(object);
    // The base's fields come first; the class's own follow.
    const size_t first = type->GetBaseClass()->GetFieldCount();
    ASSERT_EQ(type->GetFieldCount() - first, row.fields.size());
    for (size_t i = 0; i < row.fields.size(); ++i) {
        zk::FieldPtr field = type->GetField(first + i);
        const SOwnField& expected = row.fields[i];
        EXPECT_EQ(field->GetFullName(), expected.name);
        EXPECT_EQ(FieldTextOf(*field, *object), expected.defaultText) << expected.name;
        if (!(checks & kCheckDescriptionsAndFlags)) continue;
        EXPECT_EQ(field->GetDescription(), expected.description) << expected.name;
        EXPECT_EQ(field->GetFlags(), expected.flags) << expected.name;
    }
    if (checks & kCheckTriggersAndFunctions) ExpectOwnTriggersAndFunctions(type, row.triggers, row.functions);
}

void ExpectEvent(const zk::CClassField& field) {
    EXPECT_LE(field.GetTypeCode(), 1) << "an event holds no value";
    const zk::DropDownProvider provider = field.GetDropDownProvider();
    ASSERT_TRUE(provider);
    const std::shared_ptr<zk::CDropDownList> list = provider();
    ASSERT_TRUE(list);
    EXPECT_GT(list->GetCount(), 1) << "the event offers the action classes";
}

}  // namespace

std::string FieldTextOf(const zk::CClassField& field, const zk::CRttiClass& object) {
    std::string text;
    field.ToString(&object, text);
    if (text == zk::MORL_GUID::ToString(zk::MORL_GUID())) text.clear();
    return text;
}

Names OwnTriggerNames(const zk::ClassTypeInfoPtr& type) { return NamesOf(type->GetOwnTriggers()); }

Names OwnFunctionNames(const zk::ClassTypeInfoPtr& type) { return NamesOf(type->GetOwnFunctions()); }

void ExpectOwnTriggersAndFunctions(const zk::ClassTypeInfoPtr& type, const Names& triggers, const Names& functions) {
    ASSERT_TRUE(type);
    EXPECT_EQ(OwnTriggerNames(type), triggers);
    EXPECT_EQ(OwnFunctionNames(type), functions);
}

void ExpectClassDeclarations(const std::vector<SClassDeclaration>& classes, uint32_t checks) {
    for (const SClassDeclaration& row : classes) {
        SCOPED_TRACE(row.className);
        ExpectClassDeclaration(row, checks);
    }
}

void ExpectValuesComeBack(const std::vector<SClassDeclaration>& classes) {
    for (const SClassDeclaration& row : classes) {
        if (row.values.empty()) continue;
        SCOPED_TRACE(row.className);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.className, false);
        ASSERT_TRUE(type);
        projecttest::ExpectTextFieldsComeBack(type, row.values);
    }
}

void ExpectRoundTrips(const std::vector<SClassDeclaration>& classes, const Names& skipped) {
    Names names;
    for (const SClassDeclaration& row : classes)
        if (std::find(skipped.begin(), skipped.end(), row.className) == skipped.end()) names.push_back(row.className);
    EXPECT_EQ(names.size() + skipped.size(), classes.size()) << "every skipped class is in the table";
    ExpectRoundTrips(names);
}

void ExpectRoundTrips(const Names& classNames) {
    for (const std::string& name : classNames) {
        SCOPED_TRACE(name);
        ExpectClassRoundTrip(name);
    }
}

std::string KeyOf(const SFieldRow& row) {
    return std::string(row.group).empty() ? row.name : std::string(row.group) + "." + row.name;
}

void ExpectOwnFieldTable(const zk::ClassTypeInfoPtr& type, const std::vector<SFieldRow>& rows,
                         const SFieldTableChecks& checks, const zk::ClassTypeInfoPtr& made) {
    ASSERT_TRUE(type);
    Names keys, expectedKeys;
    for (const zk::FieldPtr& field : type->GetOwnFields()) keys.push_back(field->GetFullName());
    for (const SFieldRow& row : rows) expectedKeys.push_back(KeyOf(row));
    EXPECT_EQ(keys, expectedKeys);

    std::shared_ptr<zk::CRttiClass> fresh;
    (made ? made : type)->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    for (size_t i = 0; i < rows.size() && i < type->GetOwnFields().size(); ++i) {
        const SFieldRow& expected = rows[i];
        const zk::FieldPtr& field = type->GetOwnFields()[i];
        SCOPED_TRACE(KeyOf(expected));
        EXPECT_EQ(field->GetGroup(), expected.group);
        EXPECT_EQ(field->GetName(), expected.name);
        EXPECT_EQ(field->GetCategory(), expected.category);
        EXPECT_EQ(field->GetDescription(), expected.description);
        EXPECT_EQ(field->GetFlags() & checks.checkedFlags, expected.flags);
        if (checks.fileFilters)
            EXPECT_EQ(field->GetFileFilter(), expected.image ? std::string(zk::kImageFileFilter) : std::string());
        if (!expected.defaultText) {
            ExpectEvent(*field);
            continue;
        }
        if (checks.choicesWithoutProvider && (expected.flags & zk::kFieldNamedValues))
            EXPECT_FALSE(field->GetDropDownProvider()) << "no provider for choices";
        std::shared_ptr<zk::IProperty> property = fresh->GetProperty(field);
        ASSERT_TRUE(property);
        EXPECT_EQ(property->GetString(), expected.defaultText);
    }
}

void ExpectCreatedByNameOnBase(ActionWorld& world, const char* className, const char* baseName) {
    SCOPED_TRACE(className);
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), baseName);
    const zk::HierarchyObjectPtr made = world.Add(className, std::string("Made") + className);
    ASSERT_TRUE(made);
    EXPECT_EQ(zk::CHierarchyObject::From(made)->GetClassTypeInfo(), type);
}

}  // namespace actiontest
