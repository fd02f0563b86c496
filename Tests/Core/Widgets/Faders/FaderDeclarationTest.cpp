// What the two flickering panels declare: their own fields in order with
// kinds of entry, defaults, masks and editor flags, the flag word of a new
// object, their registration on the panel, the registry's default check and
// the creation defaults of the exact classes.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Widgets/Faders/FDDerivedFaders.h"
#include "Tests/Core/Widgets/Faders/FaderWorld.h"
#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <cstddef>

namespace fadertest {
namespace {

// One declared field: its full name, its default as the property writes it,
// the bit of a flag field (0 for values) and the editor flags it carries.
struct SDeclared {
    const char* name;
    const char* text;
    uint32_t mask;
    uint32_t editorFlags;
};

struct SDeclaredClass {
    const char* className;
    std::vector<SDeclared> fields;
};

const SDeclaredClass kFaderClasses[] = {
    {"CFader",
     {{"Min Fade", "0", 0, 0},
      {"Max Fade", "1", 0, 0},
      {"Randomize", "0", 0, 0},
      {"Frequency", "1", 0, 0},
      {"Phase shift", "0", 0, 0},
      {"Damping time", "0", 0, 0},
      {"Active", "1", 0x2000, 0},
      {"Ampl Multipler", "0", 0, 0x1}}},
    {"CThunderFader",
     {{"Min Fade", "0", 0, 0},
      {"Max Fade", "0", 0, 0},
      {"Min Time Down", "0", 0, 0},
      {"Max Time Down", "1", 0, 0},
      {"Min Time Up", "0", 0, 0},
      {"Max Time Up", "1", 0, 0},
      {"Min Transition Time", "0", 0, 0},
      {"Max Transition Time", "1", 0, 0},
      {"Chance to Repeat", "0", 0, 0},
      {"Active", "1", 0x2000, 0}}},
};

std::string TextOf(CRttiClass& object, const std::string& field) {
    std::string text;
    if (std::shared_ptr<IProperty> property = object.FindProperty(field, "")) property->GetString(text);
    return text;
}

class FaderDeclaration : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("Declarations", false);
        ASSERT_TRUE(map);
    }
    void TearDown() override { map->Finalize(); }
    std::shared_ptr<CPanel> Make(const std::string& className) {
        return FaderAs<CPanel>(map->CreateObject(className, className, nullptr));
    }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(FaderDeclaration, EachClassDeclaresItsFieldsInOrderWithTheirDefaults) {
    for (const SDeclaredClass& c : kFaderClasses) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(c.className);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), "CPanel");
        EXPECT_EQ(type->GetClassFlags(), 0u);
        const std::vector<FieldPtr>& own = type->GetOwnFields();
        ASSERT_EQ(own.size(), c.fields.size());
        std::shared_ptr<CPanel> made = Make(c.className);
        ASSERT_TRUE(made);
        for (size_t i = 0; i < own.size(); ++i) {
            const SDeclared& d = c.fields[i];
            SCOPED_TRACE(d.name);
            EXPECT_EQ(own[i]->GetFullName(), d.name);
            EXPECT_EQ(own[i]->GetCategory(), "");
            EXPECT_EQ(own[i]->GetDescription(), "");
            EXPECT_EQ(own[i]->GetMask(), d.mask);
            EXPECT_EQ(own[i]->GetFlags() & 0x1u, d.editorFlags);
            EXPECT_EQ(TextOf(*made, d.name), d.text);
            EXPECT_TRUE(own[i]->IsDefault(made.get()));
        }
        // The widget's 0x9, the panel's "Autostart Once" and "Active".
        EXPECT_EQ(made->GetBoolFields(), 0x2049u);
    }
}

TEST_F(FaderDeclaration, TheDefaultCheckAcceptsBothClasses) {
    EXPECT_TRUE(ZarnelTest::StartupResult());
    for (const char* name : {"CFader", "CThunderFader"}) {
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(name);
        ASSERT_TRUE(type) << name;
        std::vector<std::max_align_t> scratch(type->GetSize() / sizeof(std::max_align_t) + 1);
        TestSupport::LogCapture log;
        EXPECT_TRUE(type->CheckDefaults(scratch.data(), scratch.size() * sizeof(std::max_align_t))) << name;
        EXPECT_FALSE(log.Contains("Default value mismatch")) << name;
        EXPECT_FALSE(ZarnelTest::StartupLog().Contains(std::string("from class ") + name)) << name;
    }
}

TEST_F(FaderDeclaration, OnlyTheExactClassesTakeNoInputOnCreation) {
    const struct {
        const char* className;
        bool noInput;
    } cases[] = {
        {"CFader", true}, {"CThunderFader", true}, {"CFDDerivedFader", false}, {"CFDDerivedThunderFader", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        std::shared_ptr<CPanel> made = Make(c.className);
        ASSERT_TRUE(made);
        EXPECT_FALSE(made->IsNoInput());
        made->ApplyCreationDefaults();
        EXPECT_EQ(made->IsNoInput(), c.noInput);
        EXPECT_EQ(made->GetBoolFields(), c.noInput ? 0x2059u : 0x2049u);
    }
}

}  // namespace
}  // namespace fadertest
