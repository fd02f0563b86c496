// The type registry after start-up: every class of the linked test library
// registered, bases before derived classes, kind tests by numbering, look-up
// by name, instance creation and counts, default checks, signatures.

#include "Core/Source/RTTI/BasicTypes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace reftest {
namespace {

ClassTypeInfoPtr Find(const std::string& name) { return CRTTISystem::FindType(name, false); }

std::vector<std::shared_ptr<CTypeInfo>> RegisteredTypes() {
    std::vector<std::shared_ptr<CTypeInfo>> types;
    for (size_t i = 0; i < CRTTISystem::GetTypeCount(); ++i) types.push_back(CRTTISystem::GetTypeAt(i));
    return types;
}

// Derivation by walking base links: what the numbering must agree with.
int32_t WalkDistance(const CTypeInfo* type, const CTypeInfo* other) {
    int32_t steps = 0;
    for (std::shared_ptr<CTypeInfo> at = type->GetSelfType(); at; at = at->GetBaseClass(), ++steps)
        if (at.get() == other) return steps;
    return -1;
}

void ExpectNumberingMatchesBaseLinks() {
    const auto types = RegisteredTypes();
    for (const auto& type : types) {
        for (const auto& other : types) {
            const int32_t walked = WalkDistance(type.get(), other.get());
            ASSERT_EQ(type->IsKindOf(other.get()), walked >= 0) << type->GetName() << " / " << other->GetName();
            ASSERT_EQ(type->GetDistance(other.get()), walked) << type->GetName() << " / " << other->GetName();
        }
    }
}

TEST(TypeRegistry, EveryLibraryClassRegisteredAndInitialised) {
    for (const std::string& name : ExpectedClassNames()) {
        ClassTypeInfoPtr type = Find(name);
        ASSERT_TRUE(type) << name;
        EXPECT_TRUE(type->IsRegistered()) << name;
        EXPECT_TRUE(type->IsInitialized()) << name;
        EXPECT_EQ(type->GetKind(), kTypeKindClass);
    }
    ClassTypeInfoPtr root = CRttiClass::GetStaticTypeInfo();
    ASSERT_TRUE(root && root->IsRegistered());
    EXPECT_EQ(root->GetName(), "CRttiClass");
    EXPECT_EQ(root->GetClassFlags(), static_cast<uint32_t>(kClassAbstract));
    EXPECT_FALSE(root->GetBaseClass());
    // The registered classes of the library, the core's own classes and the
    // basic types; nothing else is linked into this test.
    size_t classes = 0;
    size_t basics = 0;
    for (const auto& type : RegisteredTypes()) (type->IsClass() ? classes : basics)++;
    EXPECT_EQ(classes, ExpectedClassNames().size() + reftest::kCoreClassCount);
    EXPECT_EQ(basics, static_cast<size_t>(reftest::kCoreBasicTypeCount));
}

TEST(TypeRegistry, BasicTypesAreFoundOnlyAsTypes) {
    struct Row {
        const char* name;
        int32_t code;
        uint16_t size;
        int32_t editorKind;
    };
    const Row rows[] = {
        {"TNone", 0, 0, 0},     {"void", 1, 0, 0},
        {"bool", 2, 1, 5},      {"byte", 3, 1, 0},
        {"char", 4, 1, 0},      {"int16", 5, 2, 0},
        {"uint16", 6, 2, 0},    {"int32", 7, 4, 2},
        {"uint32", 8, 4, 2},    {"float", 9, 4, 3},
        {"double", 10, 8, 4},   {"MORL_GUID", 12, 20, 1},
        {"vec2", 14, 8, 8},     {"vec3", 15, 12, 9},
        {"color", 16, 16, 11},  {"quaternion", 17, 16, 10},
        {"int64", 18, 8, 0},    {"uint64", 19, 8, 0},
        {"matrix3", 21, 36, 0}, {"matrix4", 22, 64, 0},
        {"vec2i", 23, 8, 0},    {"SGestureEventInfo", 0, 0, 1},
    };
    for (const Row& row : rows) {
        std::shared_ptr<CTypeInfo> type = CRTTISystem::GetType(row.name);
        ASSERT_TRUE(type) << row.name;
        EXPECT_EQ(type->GetKind(), kTypeKindBasic) << row.name;
        EXPECT_EQ(type->GetTypeCode(), row.code) << row.name;
        EXPECT_EQ(type->GetSize(), row.size) << row.name;
        EXPECT_EQ(type->GetEditorKind(), row.editorKind) << row.name;
        EXPECT_FALSE(CRTTISystem::FindType(row.name, true)) << row.name << " is not a class";
    }
    EXPECT_EQ(CRTTISystem::GetType("string")->GetTypeCode(), kValueString);
}

TEST(TypeRegistry, DerivedClassesQueuedBeforeTheirBaseStillRegisterAfterIt) {
    // Queue position: a smaller number is newer (walked first).
    std::map<const CTypeInfo*, int> queuePosition;
    int position = 0;
    for (CTypeInfo* type = CTypeInfo::GetQueueHead(); type; type = type->GetNextQueued())
        queuePosition[type] = position++;
    std::map<const CTypeInfo*, size_t> registrationOrder;
    const auto types = RegisteredTypes();
    for (size_t i = 0; i < types.size(); ++i) registrationOrder[types[i].get()] = i;

    int derivedQueuedFirst = 0;
    for (const auto& type : types) {
        ClassTypeInfoPtr base = type->GetBaseClass();
        if (!base) continue;
        EXPECT_LT(registrationOrder[base.get()], registrationOrder[type.get()]) << type->GetName();
        if (queuePosition[type.get()] < queuePosition[base.get()]) ++derivedQueuedFirst;
    }
    // The chain's units define each class after its base.
    EXPECT_LT(queuePosition[CChain2::GetStaticTypeInfo().get()], queuePosition[CChain1::GetStaticTypeInfo().get()]);
    EXPECT_GT(derivedQueuedFirst, 0);
}

TEST(TypeRegistry, DuplicateNameFirstRegisteredWinsAndTheResultIsFalse) {
    const LogCapture& log = StartupLog();
    EXPECT_TRUE(log.Has('e', "Class 'CDuplicate' is already registered in RTTI !"));
    EXPECT_TRUE(log.Has('w', "Registering of CDuplicate failed !"));
    EXPECT_TRUE(log.Has('w', "Registering of CBrokenBase failed !"));
    EXPECT_FALSE(StartupResult());
    // B is defined after A in its unit, so it is newer in the queue and
    // registers first.
    EXPECT_EQ(Find("CDuplicate"), CDuplicateB::GetStaticTypeInfo());
    EXPECT_FALSE(CDuplicateA::GetStaticTypeInfo()->IsRegistered());
    EXPECT_FALSE(CBrokenBase::GetStaticTypeInfo()->IsRegistered());
    size_t reported = 0;
    for (const CapturedLogEntry& line : log.Entries())
        if (line.message.rfind("Registering of", 0) == 0) ++reported;
    EXPECT_EQ(reported, 2u);
}

TEST(TypeRegistry, KindTestsAndDistances) {
    struct Row {
        const char* type;
        const char* other;
        bool kindOf;
        int32_t distance;
    };
    const Row rows[] = {
        {"CChain6", "CChain6", true, 0},        {"CChain6", "CChain5", true, 1},
        {"CChain6", "CChain4", true, 2},        {"CChain6", "CTestNode", true, 6},
        {"CChain6", "CRttiClass", true, 7},     {"CSiblingA", "CChain2", true, 1},
        {"CSiblingA", "CSiblingB", false, -1},  {"CChain3", "CSiblingA", false, -1},
        {"CChain2", "CSiblingA", false, -1},    {"CChain1", "CChain6", false, -1},
        {"CTestLabel", "CTestWidget", true, 1}, {"CTestAction", "CTestWidget", false, -1},
        {"int32", "CRttiClass", false, -1},     {"CRttiClass", "int32", false, -1},
    };
    for (const Row& row : rows) {
        auto type = CRTTISystem::GetType(row.type);
        auto other = CRTTISystem::GetType(row.other);
        ASSERT_TRUE(type && other) << row.type << " / " << row.other;
        EXPECT_EQ(type->IsKindOf(other.get()), row.kindOf) << row.type << " / " << row.other;
        EXPECT_EQ(type->GetDistance(other.get()), row.distance) << row.type << " / " << row.other;
    }
    ExpectNumberingMatchesBaseLinks();
}

TEST(TypeRegistry, ChildListsRunNewestRegistrationFirst) {
    ClassTypeInfoPtr chain2 = CChain2::GetStaticTypeInfo();
    ASSERT_EQ(chain2->GetChildClassCount(), 3);
    std::vector<ClassTypeInfoPtr> children;
    for (int32_t i = 0; i < chain2->GetChildClassCount(); ++i) children.push_back(chain2->GetChildClass(i));
    EXPECT_FALSE(chain2->GetChildClass(3));
    std::map<const CTypeInfo*, size_t> order;
    const auto types = RegisteredTypes();
    for (size_t i = 0; i < types.size(); ++i) order[types[i].get()] = i;
    for (size_t i = 1; i < children.size(); ++i) EXPECT_GT(order[children[i - 1].get()], order[children[i].get()]);
    EXPECT_EQ(chain2->GetDescendantCount(), 6);
    EXPECT_EQ(chain2->GetDepth(), 3);
}

TEST(TypeRegistry, LateRegistrationAndUnregistrationKeepTheNumbering) {
    CRTTISystem* registry = CRTTISystem::GetInstance();
    ASSERT_TRUE(registry);
    static const SClassRoutines routines = {&SetBaseClassRoutine<CChain2>, &DeclareNoFields};
    ClassTypeInfoPtr late = CClassTypeInfo::Create("CLateChild", sizeof(CChain2), &CreateReflectedObject<CChain2>,
                                                   &ConstructReflectedObject<CChain2>, &routines, 0);
    ClassTypeInfoPtr chain2 = CChain2::GetStaticTypeInfo();
    const int32_t descendantsBefore = chain2->GetDescendantCount();
    ASSERT_TRUE(registry->_RegisterType(late, true));
    EXPECT_TRUE(late->IsInitialized());
    EXPECT_EQ(chain2->GetDescendantCount(), descendantsBefore + 1);
    EXPECT_EQ(late->GetDistance(CTestNode::GetStaticTypeInfo().get()), 3);
    // Inherited fields arrive with the base's order.
    ASSERT_EQ(late->GetFieldCount(), chain2->GetFieldCount());
    EXPECT_EQ(late->GetField(late->GetFieldCount() - 1)->GetName(), "Level 2");
    ExpectNumberingMatchesBaseLinks();

    registry->_UnregisterType(late);
    EXPECT_FALSE(late->IsRegistered());
    EXPECT_FALSE(CRTTISystem::FindType("CLateChild", false));
    EXPECT_EQ(chain2->GetDescendantCount(), descendantsBefore);
    ExpectNumberingMatchesBaseLinks();
}

TEST(TypeRegistry, LookUpByLegacyAndShortNames) {
    struct Row {
        const char* name;
        bool allowShortName;
        const char* expected;  // null: empty
    };
    const Row rows[] = {
        {"CNonWideScene2D", false, "CNonWideScene2D"},
        {"CScene2D", false, "CNonWideScene2D"},     // legacy name
        {"CAnimation", false, "CAnimationObject"},  // legacy name
        {"CNewSafeLock", false, nullptr},           // legacy name of a class not linked here
        {"tcon", true, "CTestConsole"},
        {"tcon", false, nullptr},
        {"int32", false, nullptr},
        {"ctestdoor", true, nullptr},  // names are case-sensitive
        {"NoSuchClass", true, nullptr},
        {"", true, nullptr},
    };
    for (const Row& row : rows) {
        ClassTypeInfoPtr found = CRTTISystem::FindType(row.name, row.allowShortName);
        if (row.expected) {
            ASSERT_TRUE(found) << row.name;
            EXPECT_EQ(found->GetName(), row.expected);
        } else {
            EXPECT_FALSE(found) << row.name;
        }
    }
}

TEST(TypeRegistry, ObjectsAreCreatedByNameWithCreatedAndLiveCounts) {
    ClassTypeInfoPtr chain6 = Find("CChain6");
    ClassTypeInfoPtr chain5 = Find("CChain5");
    const int32_t created = chain6->GetCreatedCount();
    const int32_t live = chain6->GetLiveCount();
    const int32_t baseLive = chain5->GetLiveCount();
    const MORL_GUID id = NewGuid();
    {
        std::shared_ptr<CRttiClass> object;
        chain6->CreateInstance(object, id, "Sixth");
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetClassTypeInfo(), chain6);
        EXPECT_EQ(*object->GetGuid(), id);
        EXPECT_EQ(object->GetName(), "Sixth");
        EXPECT_EQ(object->GetSelf(), object);
        EXPECT_EQ(chain6->GetCreatedCount(), created + 1);
        EXPECT_EQ(chain6->GetLiveCount(), live + 1);
    }
    // The most derived class counts the release, not its bases.
    EXPECT_EQ(chain6->GetCreatedCount(), created + 1);
    EXPECT_EQ(chain6->GetLiveCount(), live);
    EXPECT_EQ(chain5->GetLiveCount(), baseLive);

    std::shared_ptr<CRttiClass> refused;
    Find("CNotCreatable")->CreateInstance(refused, id, "x");
    EXPECT_FALSE(refused);
    EXPECT_EQ(Find("CNotCreatable")->GetCreatedCount(), 0);
    // Abstract is declared data for tools; the factory still works.
    Find("CAbstractShape")->CreateInstance(refused, id, "shape");
    EXPECT_TRUE(refused);
}

TEST(TypeRegistry, PrototypesUseTheScratchBlockUpToItsSize) {
    ClassTypeInfoPtr exact = Find("CBigExact");
    ClassTypeInfoPtr over = Find("CBigOver");
    EXPECT_EQ(exact->GetSize(), 4096);
    EXPECT_EQ(over->GetSize(), 4104);
    // Built in place: never counted. Built on the heap: counted once and
    // released again, at registration and at every later default check
    // (which other tests of this process may have run already).
    EXPECT_EQ(exact->GetCreatedCount(), 0);
    EXPECT_GE(over->GetCreatedCount(), 1);
    EXPECT_EQ(over->GetLiveCount(), 0);
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    const int32_t overBefore = over->GetCreatedCount();
    EXPECT_TRUE(exact->CheckDefaults(scratch, sizeof(scratch)));
    EXPECT_TRUE(over->CheckDefaults(scratch, sizeof(scratch)));
    EXPECT_EQ(exact->GetCreatedCount(), 0);
    EXPECT_EQ(over->GetCreatedCount(), overBefore + 1);
    EXPECT_EQ(over->GetLiveCount(), 0);
    ASSERT_TRUE(over->FindField("Last"));
    CBigOver sample;
    sample.m_Last = 1;
    EXPECT_FALSE(over->FindField("Last")->IsDefault(&sample));
    sample.m_Last = 44;
    EXPECT_TRUE(over->FindField("Last")->IsDefault(&sample));

    // Too big for the scratch block and refused by the factory: the
    // prototype is placed in a block of its own, so the class still gets
    // its fields and defaults, and nothing counts as created.
    ClassTypeInfoPtr big = Find("CNotCreatableBig");
    ASSERT_TRUE(big->IsInitialized());
    ASSERT_TRUE(big->FindField("Value"));
    CNotCreatableBig instance;
    EXPECT_TRUE(big->FindField("Value")->IsDefault(&instance));
    instance.m_Value = 1;
    EXPECT_FALSE(big->FindField("Value")->IsDefault(&instance));
    EXPECT_EQ(big->GetCreatedCount(), 0);
}

TEST(TypeRegistry, DefaultCheckCatchesConstructorsThatDisagreeWithThemselves) {
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    {
        LogCapture log;
        EXPECT_FALSE(Find("CWrongDefault")->CheckDefaults(scratch, sizeof(scratch)));
        ASSERT_EQ(log.Size(), 1u);
        EXPECT_EQ(log.Entries()[0].kind, 'e');
        EXPECT_EQ(log.Entries()[0].message, "Default value mismatch for field Stamp from class CWrongDefault");
        EXPECT_EQ(log.Entries()[0].function, "zk::CClassTypeInfo::CheckDefaults");
    }
    LogCapture log;
    for (const std::string& name : ExpectedClassNames()) {
        if (name == "CWrongDefault") continue;
        EXPECT_TRUE(Find(name)->CheckDefaults(scratch, sizeof(scratch))) << name;
    }
    EXPECT_TRUE(log.Empty());
}

TEST(TypeRegistry, FieldOfAnUnregisteredTypeIsRefusedAndItsClassStillRegisters) {
    EXPECT_TRUE(StartupLog().Has('e', "Can't init field Broken type"));
    ClassTypeInfoPtr holder = Find("CBrokenReferenceHolder");
    ASSERT_TRUE(holder && holder->IsInitialized());
    EXPECT_FALSE(holder->FindField("Broken"));
    ASSERT_TRUE(holder->FindField("Kept"));
    EXPECT_EQ(holder->FindField("Kept")->GetIndex(), holder->GetFieldCount() - 1);
}

TEST(TypeRegistry, InheritedFieldsComeFirstInTheBasesOrder) {
    ClassTypeInfoPtr chain6 = Find("CChain6");
    std::vector<std::string> names;
    for (const FieldPtr& field : chain6->GetFields()) names.push_back(field->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Visible", "Locked", "Level 1", "Level 2", "Level 6"}));
    ASSERT_EQ(chain6->GetOwnFields().size(), 1u);
    EXPECT_TRUE(chain6->FindField("Level 1"));
    EXPECT_FALSE(chain6->FindOwnField("Level 1"));
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(chain6->GetField(i)->GetIndex(), i);
    EXPECT_FALSE(chain6->GetField(names.size()));
    // Bit fields are never in the binary list; plain members are.
    std::vector<std::string> binary;
    for (const FieldPtr& field : chain6->GetBinaryFields()) binary.push_back(field->GetName());
    EXPECT_EQ(binary, (std::vector<std::string>{"Level 1", "Level 2", "Level 6"}));
}

TEST(TypeRegistry, ClassDataDeclaredByTheClasses) {
    EXPECT_EQ(Find("COldDoor")->GetDeprecationNote(), "Use CTestDoor instead.");
    EXPECT_TRUE(Find("COldDoor")->HasClassFlags(kClassDeprecated));
    EXPECT_EQ(Find("CTestConsole")->GetShortName(), "tcon");
    // A project class also marks its fields.
    ClassTypeInfoPtr project = Find("CMarkedProject");
    EXPECT_EQ(project->GetClassFlags(), static_cast<uint32_t>(kClassProject | kClassMarkFields));
    EXPECT_TRUE(project->FindField("Value")->HasFlags(kFieldMarked));
    EXPECT_FALSE(Find("CChain1")->FindField("Level 1")->HasFlags(kFieldMarked));
}

TEST(TypeRegistry, FunctionSignaturesAreInterned) {
    STypeDescriptor result{0, BasicTypeOf<void>()};
    STypeDescriptor arguments[11];
    for (auto& argument : arguments) argument = {kTypeModConst | kTypeModReference, BasicTypeOf<int32_t>()};
    EXPECT_FALSE(CRTTISystem::GetFunctionType(result, arguments, 11));
    auto first = CRTTISystem::GetFunctionType(result, arguments, 2);
    auto second = CRTTISystem::GetFunctionType(result, arguments, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, CRTTISystem::GetFunctionType(result, arguments, 1));
    arguments[1].modifier = 0;
    EXPECT_NE(first, CRTTISystem::GetFunctionType(result, arguments, 2));
    STypeDescriptor gone;
    EXPECT_FALSE(CRTTISystem::GetFunctionType(gone, arguments, 0));
    EXPECT_FALSE(CRTTISystem::GetFunctionType(result, &gone, 1));
    // A void () trigger accepts methods of any result and no arguments; a
    // two-argument trigger accepts a method taking its first argument.
    auto one = CRTTISystem::GetFunctionType(result, arguments, 1);
    EXPECT_TRUE(CFunctionType::GetVoidSignature()->IsCompatible(CRTTISystem::GetFunctionType(result, nullptr, 0)));
    EXPECT_TRUE(first->IsCompatible(one));
    EXPECT_FALSE(one->IsCompatible(first));
}

TEST(TypeRegistry, ValueTypeNames) {
    const std::pair<int32_t, const char*> rows[] = {
        {0, "NONE"},       {1, "VOID"},    {2, "BOOL"}, {7, "INT32"}, {11, "string"}, {12, "GUID"}, {13, "REFERENCE"},
        {17, "QUATERION"}, {19, "UINT64"}, {20, ""},    {23, ""},     {24, "NONE"},   {-1, "NONE"},
    };
    for (const auto& [code, name] : rows) EXPECT_STREQ(GetValueTypeName(code), name) << code;
}

}  // namespace
}  // namespace reftest
