// The global flags fired and asked from scene data with the real profile
// manager on real files: the set and clear actions with and without saving,
// a restart reading the flags back, the typed comparisons, the editor's
// repairs, and the identifiers the program does not know.

#include "Core/Source/GameObjects/Actions/GlobalPropertyAction.h"
#include "Core/Source/GameObjects/Conditions/GlobalProperties.h"
#include "Core/Source/GameObjects/Conditions/GlobalPropertyCondition.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/Profile/ProfileTestSupport.h"

namespace {

using namespace zk;
using proftest::ProfilesWorld;

// 0x8000001: "NewContentAvailable", a boolean.
constexpr const char* kFlag = "134217729";

class GlobalFlags : public ProfilesWorld {
protected:
    void SetUp() override {
        ProfilesWorld::SetUp();
        m_Scene = CMorl::Morl()->CreateHierarchy(false, false);
        m_Root = m_Scene->CreateObject("CHierarchyRoot", "scene", {});
    }
    void TearDown() override {
        m_Scene->Finalize();
        ProfilesWorld::TearDown();
    }
    // An object of the class with the fields given as text.
    CHierarchyObject& Make(const char* className, const std::vector<std::pair<std::string, std::string>>& fields) {
        HierarchyObjectPtr made = m_Scene->CreateObject(className, className + std::to_string(++m_Count), m_Root);
        CHierarchyObject* object = CHierarchyObject::From(made);
        EXPECT_TRUE(object) << className;
        for (const auto& [field, text] : fields) Set(*object, field, text);
        return *object;
    }
    static void Set(CHierarchyObject& object, const std::string& field, const std::string& text) {
        FieldPtr found = object.GetClassTypeInfo()->FindField(field);
        ASSERT_TRUE(found) << field;
        ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    }
    static std::string Get(CHierarchyObject& object, const std::string& field) {
        std::string text;
        object.GetClassTypeInfo()->FindField(field)->ToString(&object, text);
        return text;
    }
    bool Fire(const std::vector<std::pair<std::string, std::string>>& fields, const char* className) {
        return static_cast<CActionLogic&>(Make(className, fields)).FireAction();
    }
    bool Fulfilled(const char* className, const std::vector<std::pair<std::string, std::string>>& fields) {
        return static_cast<CCondition&>(Make(className, fields)).IsFulfilled();
    }
    std::string Stored() const { return ZarnelTest::ReadFileBytes(FilePath("GlobalProfile.prf")); }

    std::shared_ptr<CHierarchy> m_Scene;
    HierarchyObjectPtr m_Root;
    int m_Count = 0;
};

TEST_F(GlobalFlags, SetWithSaveWritesTheFileAndARestartReadsItBack) {
    ASSERT_TRUE(Fire({{"Property", kFlag}, {"Value", "true"}}, "CSetGlobalPropertyAction"));
    const std::string saved = Stored();
    EXPECT_NE(saved.find("<CustomProperties>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Property name=\"NewContentAvailable\">true</Property>"), std::string::npos) << saved;
    // The profile manager the next start makes reads the flag back.
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(manager->GetGlobalProperty("NewContentAvailable"), "true");
    EXPECT_TRUE(Fulfilled("CHasGlobalPropertyCondition", {{"Property", kFlag}}));
    EXPECT_TRUE(Fulfilled("CCompareGlobalPropertyCondition", {{"Property", kFlag}, {"Value", "1"}}));
}

TEST_F(GlobalFlags, WithoutSaveTheFileWaitsForTheNextSaveOfTheProfiles) {
    ASSERT_TRUE(manager->SaveProfiles());
    const std::string before = Stored();
    ASSERT_TRUE(Fire({{"Property", kFlag}, {"Value", "1"}, {"Save after change", "0"}}, "CSetGlobalPropertyAction"));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(manager->GetGlobalProperty("NewContentAvailable"), "1");
    ASSERT_TRUE(manager->SaveProfiles());
    EXPECT_NE(Stored().find("<Property name=\"NewContentAvailable\">1</Property>"), std::string::npos);
    // Clearing removes the entry; on a missing flag it still counts as a
    // change, and saves.
    ASSERT_TRUE(Fire({{"Property", kFlag}}, "CClearGlobalPropertyAction"));
    EXPECT_EQ(Stored().find("NewContentAvailable"), std::string::npos);
    EXPECT_FALSE(Fulfilled("CHasGlobalPropertyCondition", {{"Property", kFlag}}));
    std::filesystem::remove(FilePath("GlobalProfile.prf"));
    EXPECT_TRUE(Fire({{"Property", kFlag}}, "CClearGlobalPropertyAction"));
    EXPECT_TRUE(std::filesystem::exists(FilePath("GlobalProfile.prf")));
}

TEST_F(GlobalFlags, SetValuesMustReadAsTheFlagsType) {
    const std::pair<const char*, bool> values[] = {{"yes", false}, {"", false},     {"TRUE", true},
                                                   {"0", true},    {"False", true}, {"2", false}};
    for (const auto& [value, stored] : values) {
        SCOPED_TRACE(value);
        manager->ClearGlobalProperty("NewContentAvailable");
        std::filesystem::remove(FilePath("GlobalProfile.prf"));
        EXPECT_EQ(Fire({{"Property", kFlag}, {"Value", value}}, "CSetGlobalPropertyAction"), stored);
        EXPECT_EQ(manager->HasGlobalProperty("NewContentAvailable"), stored);
        // A refused value is not saved either.
        EXPECT_EQ(std::filesystem::exists(FilePath("GlobalProfile.prf")), stored);
    }
    // A flag stored as false is still there for the has-condition.
    ASSERT_TRUE(Fire({{"Property", kFlag}, {"Value", "false"}}, "CSetGlobalPropertyAction"));
    EXPECT_TRUE(Fulfilled("CHasGlobalPropertyCondition", {{"Property", kFlag}}));
}

TEST_F(GlobalFlags, CompareConditionsOnTheStoredFlag) {
    manager->SetGlobalProperty("NewContentAvailable", "1");
    struct Case {
        const char* comparer;
        const char* value;
        bool fulfilled;
    };
    const Case cases[] = {
        {"0", "TRUE", true},
        {"0", "true", true},
        {"1", "0", true},
        {"1", "1", false},
        {"0", "yes", false},
        // Orders on booleans still work at run time: 1 > 0.
        {"4", "0", true},
        {"2", "0", false},
        {"5", "1", true},
        {"6", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.comparer) + " " + c.value);
        EXPECT_EQ(Fulfilled("CCompareGlobalPropertyCondition",
                            {{"Property", kFlag}, {"Comparer", c.comparer}, {"Value", c.value}}),
                  c.fulfilled);
    }
    // A flag never set fulfils no comparison; reversed, it does.
    manager->ClearGlobalProperty("NewContentAvailable");
    EXPECT_FALSE(Fulfilled("CCompareGlobalPropertyCondition", {{"Property", kFlag}, {"Comparer", "1"}}));
    EXPECT_TRUE(Fulfilled("CCompareGlobalPropertyCondition", {{"Property", kFlag}, {"Reverse", "1"}}));
}

// The typed comparison for every value type the identifiers can carry.
TEST(GlobalPropertyValues, ComparerByTypeTable) {
    struct Case {
        uint32_t type;
        int comparer;
        const char* stored;
        const char* value;
        bool result;
    };
    const Case cases[] = {
        {kGlobalPropertyText, 0, "abc", "abc", true},        {kGlobalPropertyText, 1, "abc", "abd", true},
        {kGlobalPropertyText, 2, "abc", "abd", true},        {kGlobalPropertyText, 4, "b", "abc", true},
        {kGlobalPropertyInteger, 2, "9", "10", true},        {kGlobalPropertyInteger, 0, "0x10", "16", true},
        {kGlobalPropertyInteger, 3, "7", "7", true},         {kGlobalPropertyInteger, 5, "6", "7", false},
        {kGlobalPropertyInteger, 0, "7x", "7", false},       {kGlobalPropertyInteger, 0, "", "0", false},
        {kGlobalPropertyReal, 0, "0.1", "0.10000001", true}, {kGlobalPropertyReal, 0, "1", "1.001", false},
        {kGlobalPropertyReal, 4, "2.5", "2", true},          {kGlobalPropertyReal, 0, "", "0", false},
        {kGlobalPropertyReal, 0, "1e99", "1", false},        {kGlobalPropertyBoolean, 0, "TRUE", "1", true},
        {kGlobalPropertyBoolean, 4, "true", "false", true},  {kGlobalPropertyBoolean, 0, "on", "1", false},
        {kGlobalPropertyText, 7, "a", "a", false},           {0, 0, "a", "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << c.comparer << " " << c.stored << " "
                                        << c.value);
        EXPECT_EQ(CompareGlobalPropertyValues(c.type | 1, c.comparer, c.stored, c.value), c.result);
    }
    EXPECT_EQ(GetGlobalPropertyName(0x8000000), "SaveIndicatorScreenShown");
    EXPECT_EQ(GetGlobalPropertyName(0x8000001), "NewContentAvailable");
    EXPECT_EQ(GetGlobalPropertyName(0x8000002), "");
    EXPECT_FALSE(IsValidGlobalPropertyValue(0, "1"));
    EXPECT_TRUE(IsValidGlobalPropertyValue(kGlobalPropertyText | 3, ""));
    EXPECT_FALSE(IsValidGlobalPropertyValue(kGlobalPropertyInteger | 3, ""));
}

TEST_F(GlobalFlags, EditorRepairsComparersAndValues) {
    CHierarchyObject& compare =
        Make("CCompareGlobalPropertyCondition", {{"Property", kFlag}, {"Comparer", "4"}, {"Value", "abc"}});
    compare.FirePropertyChange(compare.GetClassTypeInfo()->FindField("Comparer"));
    EXPECT_EQ(Get(compare, "Comparer"), "0");
    EXPECT_EQ(Get(compare, "Value"), "abc");  // only a new property empties it
    compare.FirePropertyChange(compare.GetClassTypeInfo()->FindField("Property"));
    EXPECT_EQ(Get(compare, "Value"), "");
    for (const auto& [value, kept] : {std::pair<const char*, const char*>{"1", "1"}, {"abc", ""}}) {
        CHierarchyObject& set = Make("CSetGlobalPropertyAction", {{"Value", value}});
        Set(set, "Property", kFlag);
        set.FirePropertyChange(set.GetClassTypeInfo()->FindField("Property"));
        EXPECT_EQ(Get(set, "Value"), kept);
    }
}

TEST_F(GlobalFlags, UnknownIdentifiersAndNoManagerDoNothing) {
    // 0, a boolean the program does not know (0x8000002) and a text (0x1000001).
    for (const char* property : {"0", "134217730", "16777217"}) {
        SCOPED_TRACE(property);
        EXPECT_FALSE(Fire({{"Property", property}, {"Value", "1"}}, "CSetGlobalPropertyAction"));
        EXPECT_FALSE(Fire({{"Property", property}}, "CClearGlobalPropertyAction"));
        EXPECT_FALSE(Fulfilled("CHasGlobalPropertyCondition", {{"Property", property}}));
        // Reversed, the false test is fulfilled.
        EXPECT_TRUE(Fulfilled("CCompareGlobalPropertyCondition", {{"Property", property}, {"Reverse", "1"}}));
    }
    EXPECT_FALSE(Fire({{"Property", kFlag}}, "CGlobalPropertyAction"));
    EXPECT_FALSE(Fulfilled("CGlobalPropertyCondition", {{"Property", kFlag}}));
    EXPECT_FALSE(std::filesystem::exists(FilePath("GlobalProfile.prf")));
    CProfileManager::DestroyInstance();
    EXPECT_FALSE(Fire({{"Property", kFlag}, {"Value", "1"}}, "CSetGlobalPropertyAction"));
    EXPECT_FALSE(Fulfilled("CHasGlobalPropertyCondition", {{"Property", kFlag}}));
    Start({});
}

}  // namespace
