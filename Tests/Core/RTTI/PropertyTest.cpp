// Properties and the reflected object base: change notification, values
// through variants, the hierarchy tag of reference fields, list properties,
// properties of destroyed objects and property access by index and name.

#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Variant.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

template <class T>
std::shared_ptr<T> Create(const std::string& name = "object") {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), name);
    return std::static_pointer_cast<T>(object);
}

class Properties : public ::testing::Test {
protected:
    void SetUp() override {
        door = Create<CTestDoor>("door");
        door->JoinHierarchy(std::make_shared<CTestHierarchy>(3));
    }
    std::shared_ptr<CTestDoor> door;
};

TEST_F(Properties, AChangeNotifiesTheObjectOnceAndAnEqualValueNotAtAll) {
    std::shared_ptr<IProperty> width = door->GetPropertyByName("Width");
    ASSERT_TRUE(width);
    struct Step {
        const char* what;
        std::function<bool()> set;
        int32_t value;
        int changes;
    };
    const Step steps[] = {
        {"same int", [&] { return width->SetInt32(10); }, 10, 0},
        {"new int", [&] { return width->SetInt32(11); }, 11, 1},
        {"same int again", [&] { return width->SetInt32(11); }, 11, 1},
        {"text", [&] { return width->SetString("12"); }, 12, 2},
        {"float converted to the same", [&] { return width->SetFloat(12.9f); }, 12, 2},
        {"from text", [&] { return width->SetFromText("-4"); }, -4, 3},
        {"unconvertible",
         [&] {
             return !width->SetVec2(vec2{1, 2});
         },
         -4, 3},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(step.set()) << step.what;
        EXPECT_EQ(door->m_Width, step.value) << step.what;
        EXPECT_EQ(door->ChangeCount(), step.changes) << step.what;
    }
    EXPECT_EQ(door->LastChanged(), door->GetClassTypeInfo()->FindField("Width"));
    EXPECT_EQ(width->GetInt32(), -4);
    EXPECT_FALSE(width->IsDefault());
}

TEST_F(Properties, ReferenceFieldsTakeTheHierarchysInstanceTag) {
    std::shared_ptr<IProperty> target = door->FindProperty("Target", "");
    MORL_GUID id = NewGuid();
    ASSERT_TRUE(target->SetGuid(id));
    id.tag = 3;
    EXPECT_EQ(door->m_Target.GetGuid(), id);
    EXPECT_EQ(*target->GetGuid(), id);
    EXPECT_EQ(target->GetReferenceClass(), CTestNode::GetStaticTypeInfo());
    struct Checker : IClassChecker {
        bool Check(const ClassTypeInfoPtr& type) override { return type->GetName() == "CTestNode"; }
    } checker;
    EXPECT_TRUE(target->AcceptsClass(checker));
    EXPECT_FALSE(door->GetPropertyByName("Width")->AcceptsClass(checker));
    EXPECT_FALSE(door->GetPropertyByName("Width")->GetReferenceClass());
}

TEST_F(Properties, GuidAnswersShareOneStaticRecord) {
    auto object = Create<CTestBasicTypes>();
    std::shared_ptr<IProperty> guid = object->GetPropertyByName("Guid");
    std::shared_ptr<IProperty> reference = object->GetPropertyByName("Reference");
    object->m_Reference.SetGuid(NewGuid());
    const MORL_GUID* first = guid->GetGuid();
    const MORL_GUID* second = reference->GetGuid();
    EXPECT_EQ(first, second);
    EXPECT_EQ(*first, object->m_Reference.GetGuid());
}

TEST_F(Properties, AnglesAreShownInDegrees) {
    std::shared_ptr<IProperty> rotation = door->GetPropertyByName("Rotation");
    EXPECT_FLOAT_EQ(rotation->GetDisplayScale(), 57.29578f);
    EXPECT_NEAR(rotation->GetFloat() * rotation->GetDisplayScale(), 90.0f, 1e-4f);
    EXPECT_EQ(door->GetPropertyByName("Speed")->GetDisplayScale(), 1.0f);
}

TEST_F(Properties, EditorQuestions) {
    struct Case {
        const char* field;
        bool resource, displayed, font, list;
        int32_t code;
    };
    const Case cases[] = {
        {"Open Sound", true, false, false, false, kValueString},
        {"Message", false, true, false, false, kValueString},
        {"Debug Font", false, false, true, false, kValueString},
        {"Width", false, false, false, false, kValueInt32},
    };
    for (const Case& c : cases) {
        std::shared_ptr<IProperty> property = door->GetPropertyByName(c.field);
        ASSERT_TRUE(property) << c.field;
        EXPECT_EQ(property->IsTextSubtype4(), c.resource) << c.field;
        EXPECT_EQ(property->IsTextSubtype8(), c.displayed) << c.field;
        EXPECT_EQ(property->IsTextSubtype16(), c.font) << c.field;
        EXPECT_EQ(property->IsList(), c.list) << c.field;
        EXPECT_EQ(property->GetTypeCode(), c.code) << c.field;
        EXPECT_EQ(property->GetObjectClassName(), "CTestDoor");
    }
    std::shared_ptr<IProperty> speed = door->GetPropertyByName("Speed");
    EXPECT_EQ(speed->GetPrecision(), 3);
    EXPECT_EQ(speed->GetMaximum(), 10.0f);
    EXPECT_EQ(speed->GetCategory(), "|Motion");
    EXPECT_EQ(speed->GetDescription(), "Units per second");
    EXPECT_EQ(door->GetPropertyByName("Open Sound")->GetFileFilter(), "Sounds (*.snd *.wav)");
    EXPECT_FALSE(speed->HasChoices());
    std::shared_ptr<IProperty> grouped = door->FindProperty("Width", "Render Channels");
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->GetGroup(), "Render Channels");
    EXPECT_EQ(grouped->GetFullName(), "Render Channels.Width");
    EXPECT_EQ(grouped->GetInt32(), 20);
    EXPECT_FALSE(door->FindProperty("Width", "Nope"));
    EXPECT_TRUE(door->IsPropertyGroup("Render Channels"));
    EXPECT_TRUE(door->IsPropertyGroup(""));
    EXPECT_FALSE(door->IsPropertyGroup("Nope"));
}

TEST_F(Properties, APropertyOfADestroyedObjectAnswersDefaultsAndRefusesChanges) {
    auto object = Create<CTestBasicTypes>();
    std::shared_ptr<IProperty> number = object->GetPropertyByName("Int32");
    std::shared_ptr<IProperty> list = object->GetPropertyByName("Int List");
    auto* simple = dynamic_cast<cFieldProperty*>(number.get());
    ASSERT_TRUE(simple && simple->IsValid());
    object.reset();
    EXPECT_FALSE(simple->IsValid());
    EXPECT_FALSE(number->GetObject());
    EXPECT_EQ(number->GetInt32(), 0);
    EXPECT_EQ(number->GetString(), "");
    EXPECT_EQ(*number->GetGuid(), MORL_GUID());
    EXPECT_FALSE(number->GetVariant());
    EXPECT_FALSE(number->IsDefault());
    EXPECT_FALSE(number->SetInt32(5));
    EXPECT_FALSE(number->SetFromText("5"));
    std::string text;
    EXPECT_FALSE(simple->GetText(text));
    EXPECT_FALSE(list->InsertEmptyItem(0));
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(number->GetObjectClassName(), "");
    // The field outlives the object: its questions still answer.
    EXPECT_EQ(number->GetName(), "Int32");
    EXPECT_EQ(number->GetKind(), kEditorInteger);
}

TEST_F(Properties, ListPropertiesTellTheObjectAfterEverySuccessfulChange) {
    auto object = Create<CTestBasicTypes>();
    std::shared_ptr<IProperty> list = object->GetPropertyByName("Int List");
    auto* listProperty = dynamic_cast<cVectorFieldProperty*>(list.get());
    ASSERT_TRUE(listProperty);
    struct Step {
        const char* what;
        std::function<bool()> run;
        bool result;
        const char* text;
    };
    const int32_t seven = 7;
    const Step steps[] = {
        {"insert text", [&] { return listProperty->InsertFromText(0, "5"); }, true, "5"},
        {"insert value", [&] { return list->InsertItem(1, &seven); }, true, "5|7"},
        {"remove past end", [&] { return list->RemoveItem(2); }, false, "5|7"},
        {"swap with previous at 0", [&] { return list->MoveItemUp(0); }, false, "5|7"},
        {"swap with next", [&] { return list->MoveItemDown(0); }, true, "7|5"},
        {"whole list from text", [&] { return list->SetFromText("1|2|3"); }, true, "1|2|3"},
        {"set element", [&] { return list->SetItemFromString(2, "9"); }, true, "1|2|9"},
        {"resize", [&] { return list->Resize(1); }, true, "1"},
        {"remove last", [&] { return list->RemoveLastItem(); }, true, ""},
        {"remove last of none", [&] { return list->RemoveLastItem(); }, false, ""},
    };
    int expectedChanges = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(), step.result) << step.what;
        if (step.result) ++expectedChanges;
        EXPECT_EQ(object->ChangeCount(), expectedChanges) << step.what;
        EXPECT_EQ(list->GetString(), step.text) << step.what;
    }
    EXPECT_TRUE(list->IsList());
    EXPECT_FALSE(list->SetInt32(1));
    EXPECT_FALSE(list->GetVariant());

    // Reference lists keep the hierarchy's tag.
    object->JoinHierarchy(std::make_shared<CTestHierarchy>(9));
    std::shared_ptr<IProperty> references = object->GetPropertyByName("Reference List");
    const MORL_GUID id = NewGuid();
    ASSERT_TRUE(references->InsertItemGuid(0, id));
    MORL_GUID stored;
    ASSERT_TRUE(references->GetItemGuid(0, stored));
    EXPECT_EQ(stored.tag, 9u);
    EXPECT_EQ(references->GetCount(), 1u);
}

TEST_F(Properties, BitPropertiesReadAndWriteOneBit) {
    std::shared_ptr<IProperty> locked = door->GetPropertyByName("Locked");
    EXPECT_FALSE(locked->GetBool());
    ASSERT_TRUE(locked->SetBool(true));
    EXPECT_EQ(door->GetBoolFields(), CTestNode::kLockedBit);
    EXPECT_EQ(locked->GetInt32(), 1);
    EXPECT_EQ(door->ChangeCount(), 1);
    ASSERT_TRUE(locked->SetInt32(7));  // any non-zero value sets the bit: unchanged
    EXPECT_EQ(door->ChangeCount(), 1);
    std::shared_ptr<CVariant> copy = locked->GetVariant();
    ASSERT_TRUE(locked->SetBool(false));
    bool was = false;
    ASSERT_TRUE(copy->GetAsBool(&was));
    EXPECT_TRUE(was);
}

TEST_F(Properties, PropertiesComparedAcrossObjects) {
    auto other = Create<CTestDoor>();
    std::shared_ptr<IProperty> mine = door->GetPropertyByName("Message");
    std::shared_ptr<IProperty> theirs = other->GetPropertyByName("Message");
    auto* base = dynamic_cast<cFieldPropertyBase*>(mine.get());
    EXPECT_TRUE(base->EqualsProperty(theirs));
    theirs->SetString("Open");
    EXPECT_FALSE(base->EqualsProperty(theirs));
    EXPECT_FALSE(base->EqualsProperty(other->GetPropertyByName("Debug Font")));
}

TEST(ObjectBase, PropertiesByIndexCountInheritedFieldsAndRefuseIndicesPastTheEnd) {
    auto label = Create<CTestLabel>("label");
    ASSERT_EQ(label->GetPropertyCount(), 4);  // Visible, Locked, Order, Text
    EXPECT_EQ(label->GetProperty(0)->GetName(), "Visible");
    EXPECT_EQ(label->GetProperty(3)->GetName(), "Text");
    EXPECT_EQ(label->GetPropertyKind(3), kEditorDisplayedText);
    EXPECT_FALSE(label->GetProperty(4));
    EXPECT_EQ(label->GetPropertyKind(4), 0);
    EXPECT_FALSE(label->GetProperty(-1));
    EXPECT_EQ(label->GetPropertyKind(-1), 0);
    EXPECT_FALSE(label->GetProperty(1000000));
    CFieldRef textRef;
    textRef.Assign(label->GetClassTypeInfo()->FindField("Text"));
    ASSERT_TRUE(label->GetProperty(textRef));
    EXPECT_EQ(label->GetProperty(textRef)->GetName(), "Text");
    EXPECT_FALSE(label->GetProperty(CFieldRef()));
}

TEST(ObjectBase, DefaultAnswersOfTheObjectChain) {
    auto action = Create<CTestAction>("act");
    EXPECT_EQ(action->GetClassName(), "CTestAction");
    EXPECT_TRUE(action->IsKindOf(CTestNode::GetStaticTypeInfo().get()));
    EXPECT_TRUE(action->IsExactKindOf(CTestAction::GetStaticTypeInfo().get()));
    EXPECT_FALSE(action->IsExactKindOf(CTestNode::GetStaticTypeInfo().get()));
    EXPECT_FALSE(action->IsInitialized());
    EXPECT_FALSE(action->GetTemplateFlag());
    action->SetTemplateFlag(true);
    EXPECT_TRUE(action->GetTemplateFlag());
    EXPECT_EQ(action->GetObjectFlags(), static_cast<uint32_t>(kObjectTemplate));
    action->SetTemplateFlag(false);
    EXPECT_EQ(action->GetObjectFlags(), 0u);
    EXPECT_FALSE(action->GetParent());
    EXPECT_EQ(action->GetChildCount(), 0u);
    EXPECT_FALSE(action->Rename("x"));
    EXPECT_EQ(action->GetPath(), "");
    EXPECT_TRUE(action->Validate(nullptr));
    EXPECT_EQ(action->GetTransformation(), matrix4());
    EXPECT_FALSE(action->GetSchemaSelf());
    EXPECT_FALSE(action->GetObjectSelf());
    EXPECT_EQ(action->GetSelf(), action);
    // A prototype-style object, not made by a factory, has no self.
    // Its properties have no object to work on.
    CTestAction plain;
    EXPECT_FALSE(plain.GetSelf());
    std::shared_ptr<IProperty> visible = plain.GetProperty(0);
    ASSERT_TRUE(visible);
    EXPECT_FALSE(visible->GetObject());
    EXPECT_FALSE(visible->SetBool(false));
}

}  // namespace
}  // namespace reftest
