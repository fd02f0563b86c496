// Multi-object selections: the class the selected objects share, merged
// properties that read from the first object and write to all, and what
// removing objects or losing them does to the merged properties.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/SchemaSelection.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace reftest {
namespace {

std::shared_ptr<CRttiClass> CreateSelectionObject(const ClassTypeInfoPtr& type, const std::string& name = "object") {
    std::shared_ptr<CRttiClass> object;
    type->CreateInstance(object, NewGuid(), name);
    return object;
}

template <class T>
std::shared_ptr<T> CreateSelectionObject(const std::string& name = "object") {
    return std::static_pointer_cast<T>(CreateSelectionObject(T::GetStaticTypeInfo(), name));
}

std::vector<std::string> MergedNames(CSchemaSelection& selection) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < selection.GetPropertyCount(); ++i) names.push_back(selection.GetProperty(i)->GetName());
    return names;
}

// The names of the class's fields, in field order.
std::vector<std::string> FieldNames(const ClassTypeInfoPtr& type) {
    std::vector<std::string> names;
    for (const FieldPtr& field : type->GetFields()) names.push_back(field->GetName());
    return names;
}

TEST(SchemaSelection, CommonClassIsTheMostDerivedClassAllObjectsShare) {
    struct Case {
        std::vector<const char*> classes;
        const char* common;
    };
    const Case cases[] = {
        {{"CTestLabel", "CTestWidget"}, "CTestWidget"},
        {{"CTestWidget", "CTestLabel"}, "CTestWidget"},
        {{"CTestLabel"}, "CTestLabel"},
        {{"CChain3", "CChain3"}, "CChain3"},
        {{"CChain6", "CSiblingA"}, "CChain2"},
        {{"CChain6", "CSiblingB", "CChain1"}, "CChain1"},
        {{"CChain6", "CTestDoor"}, "CTestNode"},
        {{"CTestLabel", "CChain6", "CTestWidget"}, "CTestNode"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
        std::vector<std::shared_ptr<CRttiClass>> objects;
        for (const char* name : c.classes) {
            objects.push_back(CreateSelectionObject(CRTTISystem::FindType(name, false)));
            selection->AddObject(objects.back());
        }
        const std::string label = c.classes.front();
        ASSERT_TRUE(selection->GetClassTypeInfo()) << label;
        EXPECT_EQ(selection->GetClassName(), c.common) << label;
        EXPECT_EQ(selection->GetCommonClass(), CRTTISystem::FindType(c.common, false)) << label;
        // One merged property per field of the common class, in field order.
        EXPECT_EQ(MergedNames(*selection), FieldNames(selection->GetClassTypeInfo())) << label;
        for (int32_t i = 0; i < selection->GetPropertyCount(); ++i)
            EXPECT_EQ(selection->GetMergedProperty(i)->GetPropertyCount(), static_cast<int32_t>(objects.size()));
    }
}

TEST(SchemaSelection, MergedPropertiesReadTheFirstObjectAndWriteAll) {
    auto first = CreateSelectionObject<CTestBasicTypes>("first");
    auto second = CreateSelectionObject<CTestBasicTypes>("second");
    first->m_Int32 = 10;
    second->m_Int32 = 20;
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(first);
    selection->AddObject(second);

    std::shared_ptr<IProperty> value = selection->FindProperty("Int32", "");
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->GetObject());
    EXPECT_EQ(value->GetInt32(), 10);
    EXPECT_TRUE(value->SetInt32(42));
    EXPECT_EQ(first->m_Int32, 42);
    EXPECT_EQ(second->m_Int32, 42);
    EXPECT_EQ(first->ChangeCount(), 1);
    EXPECT_EQ(second->ChangeCount(), 1);

    std::shared_ptr<IProperty> text = selection->FindProperty("String", "");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->SetString("both"));
    EXPECT_EQ(first->m_String, "both");
    EXPECT_EQ(second->m_String, "both");
    EXPECT_TRUE(text->SetFromText("again"));
    EXPECT_EQ(second->m_String, "again");

    // Metadata comes from the first object's field.
    EXPECT_EQ(value->GetCategory(), "|Values");
    EXPECT_EQ(value->GetTypeCode(), kValueInt32);
    EXPECT_EQ(value->GetField(), first->GetClassTypeInfo()->FindField("Int32"));
    EXPECT_EQ(selection->GetPropertyKind(selection->GetPropertyCount() - 1),
              first->GetPropertyKind(first->GetPropertyCount() - 1));
    EXPECT_FALSE(selection->FindProperty("Int32", "Other group"));
}

TEST(SchemaSelection, AgreementQueriesCompareEverySelectedValue) {
    auto first = CreateSelectionObject<CTestBasicTypes>();
    auto second = CreateSelectionObject<CTestBasicTypes>();
    auto third = CreateSelectionObject<CTestBasicTypes>();
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(first);
    auto text = std::static_pointer_cast<CPropertySelection>(selection->FindProperty("String", ""));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->HasDifferentValues());  // fewer than two objects
    EXPECT_TRUE(text->HaveSameText());
    selection->AddObject(second);
    selection->AddObject(third);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool different;
        bool isDefault;
    };
    const Step steps[] = {
        {"all defaults", [] {}, false, true},
        {"last differs", [&] { third->m_String = "x"; }, true, false},
        {"agree again", [&] { first->m_String = second->m_String = "x"; }, false, false},
        {"second differs", [&] { second->m_String = "y"; }, true, false},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(text->HasDifferentValues(), step.different) << step.what;
        EXPECT_EQ(text->HaveSameText(), !step.different) << step.what;
        EXPECT_EQ(text->IsDefault(), step.isDefault) << step.what;
    }
}

TEST(SchemaSelection, AnObjectIsSelectedOnce) {
    auto object = CreateSelectionObject<CTestWidget>();
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(object);
    selection->AddObject(object);
    selection->AddObject(std::shared_ptr<CRttiClass>());
    EXPECT_EQ(selection->GetObjectCount(), 1);
    EXPECT_EQ(selection->GetObject(0), object);
    EXPECT_EQ(selection->GetMergedProperty(0)->GetPropertyCount(), 1);
}

TEST(SchemaSelection, RemovingTheLessDerivedObjectBringsBackTheOthersOwnFields) {
    auto label = CreateSelectionObject<CTestLabel>("label");
    auto widget = CreateSelectionObject<CTestWidget>("widget");
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(label);
    EXPECT_EQ(MergedNames(*selection), (std::vector<std::string>{"Visible", "Locked", "Order", "Text"}));
    selection->AddObject(widget);
    EXPECT_EQ(selection->GetClassName(), "CTestWidget");
    EXPECT_EQ(MergedNames(*selection), (std::vector<std::string>{"Visible", "Locked", "Order"}));

    selection->RemoveObject(widget);
    EXPECT_EQ(selection->GetObjectCount(), 1);
    EXPECT_EQ(selection->GetClassName(), "CTestLabel");
    EXPECT_EQ(MergedNames(*selection), (std::vector<std::string>{"Visible", "Locked", "Order", "Text"}));
    EXPECT_TRUE(selection->FindProperty("Text", "")->SetString("hello"));
    EXPECT_EQ(label->m_Text, "hello");
}

// Removing an object takes its property out of every merged property: later
// writes must not reach an object the editor no longer shows as selected.
TEST(SchemaSelection, ARemovedObjectIsNoLongerReadOrWritten) {
    struct Case {
        const char* what;
        int removed;  // index into the selected objects
    };
    const Case cases[] = {{"first removed", 0}, {"middle removed", 1}, {"last removed", 2}};
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<CTestBasicTypes>> objects;
        std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
        for (int i = 0; i < 3; ++i) {
            objects.push_back(CreateSelectionObject<CTestBasicTypes>());
            objects.back()->m_Int32 = 100 + i;
            selection->AddObject(objects.back());
        }
        selection->RemoveObject(objects[c.removed]);
        EXPECT_EQ(selection->GetObjectCount(), 2) << c.what;
        // The common class did not change, so the merged properties stay.
        EXPECT_EQ(selection->GetClassName(), "CTestBasicTypes");
        auto value = std::static_pointer_cast<CPropertySelection>(selection->FindProperty("Int32", ""));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->GetPropertyCount(), 2) << c.what;
        EXPECT_EQ(value->GetInt32(), c.removed == 0 ? 101 : 100) << c.what;
        EXPECT_TRUE(value->SetInt32(7));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[i]->m_Int32, i == c.removed ? 100 + i : 7) << c.what << " " << i;
        EXPECT_EQ(objects[c.removed]->ChangeCount(), 0) << c.what;
    }
}

TEST(SchemaSelection, DeadObjectsStayCountedUntilPrunedAndAreNeverRead) {
    auto first = CreateSelectionObject<CTestBasicTypes>();
    auto second = CreateSelectionObject<CTestBasicTypes>();
    first->m_Int32 = 1;
    second->m_Int32 = 2;
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(first);
    selection->AddObject(second);
    std::weak_ptr<CTestBasicTypes> watch = first;
    first.reset();
    ASSERT_TRUE(watch.expired()) << "the selection must not keep its objects alive";

    EXPECT_EQ(selection->GetObjectCount(), 2);
    EXPECT_FALSE(selection->GetObject(0));
    EXPECT_EQ(selection->GetObject(1), second);
    EXPECT_FALSE(selection->PruneExpiredObjects());
    EXPECT_EQ(selection->GetObjectCount(), 1);
    auto value = std::static_pointer_cast<CPropertySelection>(selection->FindProperty("Int32", ""));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetPropertyCount(), 1);
    EXPECT_EQ(value->GetInt32(), 2);
}

// Whichever class the dead objects had, the new object alone decides the
// common class and the merged properties.
TEST(SchemaSelection, AnObjectAddedAfterTheOthersDiedIsTheOneRead) {
    struct Case {
        const char* dead;
        const char* added;
    };
    const Case cases[] = {{"CTestLabel", "CTestWidget"}, {"CTestWidget", "CTestLabel"}, {"CChain6", "CChain6"}};
    for (const Case& c : cases) {
        std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
        std::shared_ptr<CRttiClass> dying = CreateSelectionObject(CRTTISystem::FindType(c.dead, false));
        selection->AddObject(dying);
        dying.reset();
        const ClassTypeInfoPtr addedType = CRTTISystem::FindType(c.added, false);
        std::shared_ptr<CRttiClass> added = CreateSelectionObject(addedType);
        std::shared_ptr<IProperty> visible = added->GetPropertyByName("Locked");
        ASSERT_TRUE(visible);
        visible->SetBool(true);
        selection->AddObject(added);
        EXPECT_EQ(selection->GetObjectCount(), 1) << c.dead;
        EXPECT_EQ(selection->GetClassTypeInfo(), addedType) << c.dead;
        EXPECT_EQ(MergedNames(*selection), FieldNames(addedType)) << c.dead;
        EXPECT_TRUE(selection->FindProperty("Locked", "")->GetBool()) << c.dead;
    }
}

TEST(SchemaSelection, ASelectionWhoseObjectsAllDiedEmptiesOnTheNextRemoval) {
    auto first = CreateSelectionObject<CTestWidget>();
    auto second = CreateSelectionObject<CTestLabel>();
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(first);
    selection->AddObject(second);
    first.reset();
    second.reset();
    auto other = CreateSelectionObject<CTestWidget>();
    selection->RemoveObject(other);  // not selected: only the dead entries go
    EXPECT_EQ(selection->GetObjectCount(), 0);
    EXPECT_FALSE(selection->GetCommonClass());
    EXPECT_FALSE(selection->GetClassTypeInfo());
    EXPECT_EQ(selection->GetPropertyCount(), 0);
    EXPECT_TRUE(selection->PruneExpiredObjects());
}

// The cached class must not outlive the objects it was found for.
TEST(SchemaSelection, CommonClassIsEmptyOnceEverySelectedObjectDied) {
    auto first = CreateSelectionObject<CTestWidget>();
    auto second = CreateSelectionObject<CTestLabel>();
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    selection->AddObject(first);
    selection->AddObject(second);
    ASSERT_TRUE(selection->GetCommonClass());
    ASSERT_GT(selection->GetPropertyCount(), 0);
    first.reset();
    EXPECT_TRUE(selection->GetCommonClass()) << "one object still lives";
    EXPECT_EQ(selection->GetObjectCount(), 2) << "dead entries stay until pruned";
    second.reset();
    EXPECT_FALSE(selection->GetCommonClass());
    EXPECT_FALSE(selection->GetClassTypeInfo());
    EXPECT_EQ(selection->GetObjectCount(), 0);
    EXPECT_EQ(selection->GetPropertyCount(), 0);
    // A new object is read on its own.
    auto door = CreateSelectionObject<CTestDoor>("door");
    selection->AddObject(door);
    EXPECT_EQ(selection->GetCommonClass(), CTestDoor::GetStaticTypeInfo());
}

TEST(SchemaSelection, ASelectionIsNoObjectOfItsOwn) {
    IMorl* root = CMorl::Morl();
    ASSERT_TRUE(root);
    std::shared_ptr<ISchemaSelection> selection = root->CreateSchemaSelection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->GetObjectCount(), 0);
    EXPECT_EQ(selection->GetPropertyCount(), 0);
    EXPECT_EQ(selection->GetClassName(), "");
    EXPECT_FALSE(selection->IsPropertyGroup(""));

    auto door = CreateSelectionObject<CTestDoor>("door");
    selection->AddObject(door);
    EXPECT_EQ(selection->GetName(), "");
    EXPECT_TRUE(selection->GetGuid()->IsNull());
    EXPECT_TRUE(selection->GetSelectionId()->IsNull());
    EXPECT_FALSE(selection->GetSelectionOwner());
    EXPECT_FALSE(selection->GetHierarchy());
    EXPECT_FALSE(selection->CanAddChild(door));
    EXPECT_TRUE(selection->IsPropertyGroup("Render Channels"));
    EXPECT_FALSE(selection->IsPropertyGroup("No such group"));
    EXPECT_TRUE(selection->FindProperty("Width", "Render Channels"));
    EXPECT_FALSE(selection->GetObject(5));
    EXPECT_FALSE(selection->GetProperty(selection->GetPropertyCount()));
    selection->Sync();

    selection->Clear();
    EXPECT_EQ(selection->GetObjectCount(), 0);
    EXPECT_EQ(selection->GetPropertyCount(), 0);
    EXPECT_FALSE(selection->GetClassTypeInfo());
}

// A merged property without properties (a field none of the objects
// answers) gives the documented neutral answers.
TEST(PropertySelection, AnEmptyMergedPropertyAnswersNeutrally) {
    CPropertySelection empty;
    int32_t untouched = 5;
    empty.GetInt32(untouched);
    EXPECT_EQ(untouched, 5);
    EXPECT_EQ(empty.GetKind(), 1);
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.GetCount(), 0xFFFFFFFFu);
    EXPECT_EQ(empty.GetPrecision(), 2);
    EXPECT_FLOAT_EQ(empty.GetStep(), 0.1f);
    EXPECT_EQ(empty.GetMinimum(), -3.4028235e38f);
    EXPECT_EQ(empty.GetMaximum(), 3.4028235e38f);
    EXPECT_EQ(empty.GetDisplayScale(), 1.0f);
    EXPECT_TRUE(empty.IsDefault());
    EXPECT_TRUE(empty.SetFromText("1"));
    EXPECT_FALSE(empty.SetInt32(1));
    EXPECT_TRUE(empty.GetGuid()->IsNull());
    const color c = empty.GetColor();
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_FALSE(empty.GetDeclaringClass());
}

// A field property that keeps the editor states it is given, so the merged
// property's forwarding can be seen; the game's own properties ignore them.
class SelEditorStateProperty final : public cFieldPropertyBase {
public:
    SelEditorStateProperty(std::string label, std::vector<std::string>& calls)
        : m_Label(std::move(label)), m_Calls(calls) {}
    void SetEditorState(bool first, bool second) override {
        m_Calls.push_back(m_Label + (first ? " 1" : " 0") + (second ? "1" : "0"));
    }

private:
    std::string m_Label;
    std::vector<std::string>& m_Calls;
};

// The editor state reaches every held property in selection order, through
// a merged property held by another; the field properties of the selected
// objects leave their values and objects alone.
TEST(PropertySelection, TheEditorStateReachesEveryHeldPropertyInOrder) {
    std::vector<std::shared_ptr<CTestBasicTypes>> objects;
    std::shared_ptr<CSchemaSelection> selection = CreateSchemaSelection();
    for (int i = 0; i < 2; ++i) {
        objects.push_back(CreateSelectionObject<CTestBasicTypes>());
        objects.back()->m_Int32 = 40;
        selection->AddObject(objects.back());
    }
    auto merged = std::static_pointer_cast<CPropertySelection>(selection->FindProperty("Int32", ""));
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->GetPropertyCount(), 2);
    const FieldPtr field = CTestBasicTypes::GetStaticTypeInfo()->FindField("Int32");
    ASSERT_TRUE(field);

    std::vector<std::string> calls;
    auto recording = [&](const std::string& name) {
        objects.push_back(CreateSelectionObject<CTestBasicTypes>(name));
        auto property = std::make_shared<SelEditorStateProperty>(name, calls);
        property->Bind(property, objects.back(), field);
        return property;
    };
    CPropertySelection outer;
    outer.AddProperty(recording("first"));
    outer.AddProperty(merged);
    merged->AddProperty(recording("inner"));
    outer.AddProperty(recording("last"));

    const struct {
        bool first;
        bool second;
        std::vector<std::string> calls;
    } rows[] = {
        {true, true, {"first 11", "inner 11", "last 11"}},
        {false, true, {"first 01", "inner 01", "last 01"}},
        {true, false, {"first 10", "inner 10", "last 10"}},
    };
    for (const auto& row : rows) {
        calls.clear();
        outer.SetEditorState(row.first, row.second);
        EXPECT_EQ(calls, row.calls) << row.first << row.second;
    }
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(objects[i]->m_Int32, 40);
        EXPECT_EQ(objects[i]->ChangeCount(), 0);
    }
}

}  // namespace
}  // namespace reftest
