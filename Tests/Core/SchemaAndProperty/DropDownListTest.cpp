// Drop-down lists: which value types a list may hold, the typed entries,
// finding the entry of a property's current value, and class-name lists
// built from the class tree.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace reftest {
namespace {

template <class T>
std::shared_ptr<T> Create(const std::string& name = "object") {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), name);
    return std::static_pointer_cast<T>(object);
}

std::vector<std::string> Texts(const IDropDownList& list) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetText(i));
    return texts;
}

std::vector<std::string> Labels(const IDropDownList& list) {
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list.GetCount(); ++i) labels.push_back(list.GetLabel(i));
    return labels;
}

TEST(DropDownList, OnlyIntegerFloatTextAndIdentityTypesMakeLists) {
    struct Case {
        int32_t code;
        const char* refusedName;  // null: the list is made
    };
    const Case cases[] = {
        {4, "CHAR"},   {5, nullptr},  {6, nullptr},  {7, nullptr},  {8, nullptr}, {9, nullptr},
        {10, nullptr}, {11, nullptr}, {12, nullptr}, {13, nullptr}, {14, "VEC2"}, {15, "VEC3"},
        {18, "INT64"}, {2, "BOOL"},   {-1, "NONE"},  {99, "NONE"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::shared_ptr<CDropDownList> list = CDropDownList::Create(c.code);
        if (!c.refusedName) {
            ASSERT_TRUE(list) << c.code;
            EXPECT_EQ(list->GetValueType(), c.code);
            EXPECT_EQ(list->GetCount(), 0);
            EXPECT_FALSE(list->AcceptsFreeText());
            EXPECT_TRUE(log.Empty()) << c.code;
            continue;
        }
        EXPECT_FALSE(list) << c.code;
        ASSERT_EQ(log.Size(), 1u) << c.code;
        EXPECT_EQ(log.Entries()[0].kind, 'e');
        EXPECT_EQ(log.Entries()[0].function, "zk::CDropDownList::Create");
        EXPECT_EQ(log.Entries()[0].message, std::string("Creaing DDL with unsupported type: ") + c.refusedName);
    }
}

TEST(DropDownList, TheEngineRootHandsOutListsAndRefusesTheSameTypes) {
    IMorl* root = CMorl::Morl();
    ASSERT_TRUE(root);
    std::shared_ptr<IDropDownList> list = root->CreateDropDownList(kValueInt32);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetValueType(), kValueInt32);
    LogCapture log;
    EXPECT_FALSE(root->CreateDropDownList(kValueVec2));
    EXPECT_TRUE(log.Has('e', "Creaing DDL with unsupported type: VEC2"));
}

TEST(DropDownList, EntriesKeepLabelValueAndValueText) {
    std::shared_ptr<CDropDownList> ints = CDropDownList::Create(kValueInt32);
    ints->AddIntItem(-7, "Minus seven");
    ints->AddIntItem(2147483647, "Most");
    EXPECT_EQ(Labels(*ints), (std::vector<std::string>{"Minus seven", "Most"}));
    EXPECT_EQ(Texts(*ints), (std::vector<std::string>{"-7", "2147483647"}));
    EXPECT_EQ(ints->GetIntValue(0), -7);
    EXPECT_EQ(ints->GetIntValue(1), 2147483647);

    std::shared_ptr<CDropDownList> floats = CDropDownList::Create(kValueDouble);
    floats->AddFloatItem(0.1, "Tenth");
    floats->AddFloatItem(1e-7, "Tiny");
    floats->AddFloatItem(1234567.0, "Large");
    EXPECT_EQ(Texts(*floats), (std::vector<std::string>{"0.1", "1e-07", "1.23457e+06"}));
    EXPECT_EQ(floats->GetFloatValue(0), 0.1);
    EXPECT_EQ(floats->GetFloatValue(2), 1234567.0);

    MORL_GUID id;
    id.data1 = 1;
    id.data2 = 2;
    id.data3 = 3;
    for (int i = 0; i < 8; ++i) id.data4[i] = static_cast<uint8_t>(10 + i);
    id.tag = 99;
    std::shared_ptr<CDropDownList> ids = CDropDownList::Create(kValueGuid);
    ids->AddGuidItem(id, "First");
    EXPECT_EQ(ids->GetText(0), "1:2:3:10:11:12:13:14:15:16:17");
    EXPECT_EQ(ids->GetLabel(0), "First");

    // Clearing keeps the type the list was made for.
    floats->Clear();
    EXPECT_EQ(floats->GetCount(), 0);
    EXPECT_EQ(floats->GetValueType(), kValueDouble);
    EXPECT_EQ(floats->GetFloatValue(0), 0.0);
    EXPECT_EQ(floats->GetText(0), "");
}

// Each case: a list, the value the property is given, and the entry expected.
TEST(DropDownList, FindsTheEntryOfThePropertysValue) {
    auto object = Create<CTestBasicTypes>();
    MORL_GUID first = NewGuid();
    MORL_GUID second = NewGuid();

    std::shared_ptr<CDropDownList> ints = CDropDownList::Create(kValueInt32);
    ints->AddIntItem(1, "one");
    ints->AddIntItem(-123456, "default");
    ints->AddIntItem(5, "five");
    std::shared_ptr<CDropDownList> shorts = CDropDownList::Create(kValueUInt16);
    shorts->AddIntItem(65000, "default");
    std::shared_ptr<CDropDownList> doubles = CDropDownList::Create(kValueDouble);
    doubles->AddFloatItem(0.5, "half");
    doubles->AddFloatItem(0.1, "tenth");
    std::shared_ptr<CDropDownList> floats = CDropDownList::Create(kValueFloat);
    floats->AddFloatItem(2.5, "two and a half");
    std::shared_ptr<CDropDownList> ids = CDropDownList::Create(kValueGuid);
    ids->AddGuidItem(first, "first");
    ids->AddGuidItem(second, "second");
    std::shared_ptr<CDropDownList> references = CDropDownList::Create(kValueReference);
    references->AddGuidItem(first, "first");
    references->AddGuidItem(second, "second");
    std::shared_ptr<CDropDownList> classes = CreateClassDropDownList("CChain2");
    std::shared_ptr<CDropDownList> referenceClasses = CDropDownList::Create(kValueReference);
    FillClassDropDownList(*referenceClasses, "CChain2");

    const int32_t chain6 = [&] {
        for (int32_t i = 0; i < classes->GetCount(); ++i)
            if (classes->GetText(i) == "CChain6") return i;
        return -1;
    }();
    ASSERT_GT(chain6, 0);

    struct Case {
        const char* what;
        std::shared_ptr<CDropDownList> list;
        const char* property;
        std::function<void(IProperty&)> set;
        int32_t expected;
    };
    const Case cases[] = {
        {"int default", ints, "Int32", [](IProperty&) {}, 1},
        {"int set", ints, "Int32", [](IProperty& p) { p.SetInt32(5); }, 2},
        {"int missing", ints, "Int32", [](IProperty& p) { p.SetInt32(6); }, -1},
        {"unsigned short", shorts, "UInt16", [](IProperty&) {}, 0},
        {"double exact", doubles, "Double", [](IProperty& p) { p.SetDouble(0.1); }, 1},
        {"double near but not equal", doubles, "Double", [](IProperty& p) { p.SetDouble(0.1000001); }, -1},
        {"float field read as double", floats, "Float", [](IProperty&) {}, 0},
        {"identifier", ids, "Guid", [&](IProperty& p) { p.SetGuid(second); }, 1},
        {"identifier missing", ids, "Guid", [](IProperty& p) { p.SetGuid(NewGuid()); }, -1},
        {"referenced object", references, "Reference", [&](IProperty& p) { p.SetGuid(first); }, 0},
        {"no class", classes, "String", [](IProperty& p) { p.SetString("..."); }, 0},
        {"class", classes, "String", [](IProperty& p) { p.SetString("CChain6"); }, chain6},
        {"unknown class", classes, "String", [](IProperty& p) { p.SetString("CNoSuchClass"); }, -1},
        // Class names hold no identifiers, so a reference never matches.
        {"class names for a reference", referenceClasses, "Reference", [](IProperty&) {}, -1},
    };
    for (const Case& c : cases) {
        std::shared_ptr<IProperty> property = object->GetPropertyByName(c.property);
        ASSERT_TRUE(property) << c.what;
        c.set(*property);
        LogCapture log;
        EXPECT_EQ(c.list->GetItemIndex(property), c.expected) << c.what;
        if (c.expected < 0) {
            ASSERT_EQ(log.Size(), 1u) << c.what;
            EXPECT_EQ(log.Entries()[0].function, "zk::CDropDownList::GetItemIndex");
            EXPECT_EQ(log.Entries()[0].message, "Property value not found in DDL!");
        } else {
            EXPECT_TRUE(log.Empty()) << c.what;
        }
    }
}

TEST(DropDownList, AListOfAnUnsupportedTypeAnswersZeroWithItsError) {
    auto object = Create<CTestBasicTypes>();
    CDropDownList list(kValueVec2);
    list.AddTextItem("a", "a");
    LogCapture log;
    EXPECT_EQ(list.GetItemIndex(object->GetPropertyByName("Vec2")), 0);
    EXPECT_TRUE(log.Has('e', "Search for index in DDL with property of different type"));
}

// A class tree registered while the test runs, so the order of the
// registry's child lists is known: each class's children run newest
// registration first.
//
//   CDdCondition (abstract)
//   +- CDdAlways
//   +- CDdGroup (abstract)
//   |  +- CDdTimer
//   |  +- CDdCounter
//   +- CDdOld (deprecated)
//      +- CDdOlder
class ClassDropDown : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const struct {
            const char* name;
            const char* base;
            uint32_t flags;
        } tree[] = {
            {"CDdCondition", "CTestNode", kClassAbstract},
            {"CDdAlways", "CDdCondition", 0},
            {"CDdGroup", "CDdCondition", kClassAbstract},
            {"CDdOld", "CDdCondition", kClassDeprecated},
            {"CDdTimer", "CDdGroup", 0},
            {"CDdCounter", "CDdGroup", 0},
            {"CDdOlder", "CDdOld", 0},
        };
        static const SClassRoutines routines = {
            [](const ClassTypeInfoPtr& type) {
                type->SetBaseClass(CRTTISystem::FindType(Bases().at(type->GetName()), false));
                return true;
            },
            &DeclareNoFields};
        for (const auto& entry : tree) {
            Bases()[entry.name] = entry.base;
            ClassTypeInfoPtr type =
                CClassTypeInfo::Create(entry.name, sizeof(CTestNode), &CreateReflectedObject<CTestNode>,
                                       &ConstructReflectedObject<CTestNode>, &routines, entry.flags);
            ASSERT_TRUE(CRTTISystem::GetInstance()->_RegisterType(type, true)) << entry.name;
            Types().push_back(type);
        }
    }
    static void TearDownTestSuite() {
        for (auto it = Types().rbegin(); it != Types().rend(); ++it) CRTTISystem::GetInstance()->_UnregisterType(*it);
        Types().clear();
    }
    static std::map<std::string, std::string>& Bases() {
        static std::map<std::string, std::string> bases;
        return bases;
    }
    static std::vector<ClassTypeInfoPtr>& Types() {
        static std::vector<ClassTypeInfoPtr> types;
        return types;
    }
};

TEST_F(ClassDropDown, ListsTheSubtreeDepthFirstSkippingAbstractClassesButNotTheirChildren) {
    struct Case {
        const char* base;
        std::vector<std::string> texts;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"CDdCondition",
         {"...", "CDdOld", "CDdOlder", "CDdCounter", "CDdTimer", "CDdAlways"},
         {"...", "CDdOld [DEPRECATED]", "CDdOlder", "CDdCounter", "CDdTimer", "CDdAlways"}},
        {"CDdGroup", {"...", "CDdCounter", "CDdTimer"}, {"...", "CDdCounter", "CDdTimer"}},
        {"CDdOld", {"...", "CDdOld", "CDdOlder"}, {"...", "CDdOld [DEPRECATED]", "CDdOlder"}},
        {"CDdTimer", {"...", "CDdTimer"}, {"...", "CDdTimer"}},
        {"CNoSuchClass", {"..."}, {"..."}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CDropDownList> list = CreateClassDropDownList(c.base);
        ASSERT_TRUE(list) << c.base;
        EXPECT_EQ(list->GetValueType(), kValueString);
        EXPECT_EQ(Texts(*list), c.texts) << c.base;
        EXPECT_EQ(Labels(*list), c.labels) << c.base;
    }
}

TEST_F(ClassDropDown, AProviderFillsItsOwnListAfterWhatItAlreadyHolds) {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueString);
    list->AddTextItem("None", "(none)");
    FillClassDropDownList(*list, "CDdGroup");
    EXPECT_EQ(Texts(*list), (std::vector<std::string>{"None", "...", "CDdCounter", "CDdTimer"}));
}

// Over the whole test library: the list holds exactly the creatable
// classes of the subtree, each after its base, deprecated ones marked.
TEST(ClassDropDownOfTheLibrary, HoldsEveryNonAbstractClassOfTheSubtreeAfterItsBase) {
    std::shared_ptr<CDropDownList> list = CreateClassDropDownList("CTestNode");
    ASSERT_TRUE(list);
    ASSERT_GT(list->GetCount(), 1);
    EXPECT_EQ(list->GetText(0), "...");

    const ClassTypeInfoPtr root = CTestNode::GetStaticTypeInfo();
    std::vector<std::string> expected;
    for (size_t i = 0; i < CRTTISystem::GetTypeCount(); ++i) {
        std::shared_ptr<CTypeInfo> type = CRTTISystem::GetTypeAt(i);
        if (!type->IsClass() || !type->IsKindOf(root.get())) continue;
        if (std::static_pointer_cast<CClassTypeInfo>(type)->HasClassFlags(kClassAbstract)) continue;
        expected.push_back(type->GetName());
    }
    std::vector<std::string> listed = Texts(*list);
    listed.erase(listed.begin());
    std::vector<std::string> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedListed, expected);
    for (const char* abstract : {"CTestNode", "CAbstractShape", "CTestConsole"})
        EXPECT_EQ(std::count(listed.begin(), listed.end(), abstract), 0) << abstract;

    std::map<std::string, int32_t> position;
    for (int32_t i = 1; i < list->GetCount(); ++i) {
        const std::string name = list->GetText(i);
        position[name] = i;
        const bool deprecated = CRTTISystem::FindType(name, false)->HasClassFlags(kClassDeprecated);
        EXPECT_EQ(list->GetLabel(i), deprecated ? name + " [DEPRECATED]" : name);
    }
    EXPECT_EQ(list->GetLabel(position.at("COldDoor")), "COldDoor [DEPRECATED]");
    // A subtree is contiguous and starts with its root.
    for (const char* base : {"CChain1", "CChain2", "CTestWidget"}) {
        const ClassTypeInfoPtr type = CRTTISystem::FindType(base, false);
        const int32_t start = position.at(base);
        for (int32_t i = start; i < start + 1 + type->GetDescendantCount(); ++i)
            EXPECT_TRUE(CRTTISystem::FindType(list->GetText(i), false)->IsKindOf(type.get())) << base << " " << i;
    }
}

}  // namespace
}  // namespace reftest
