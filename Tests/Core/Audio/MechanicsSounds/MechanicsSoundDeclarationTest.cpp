// What the mechanics-sound classes declare: fields with their full names,
// editor kinds, flags, filter and drop-down, class flags, and defaults the
// registry's check accepts.

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace mechanicssoundstest {
namespace {

using namespace zk;

std::vector<std::string> OwnFieldNames(const char* className) {
    std::vector<std::string> names;
    if (ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(className))
        for (const FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetFullName());
    return names;
}

TEST(MechanicsSoundDeclarations, EachClassDeclaresItsOneField) {
    EXPECT_EQ(OwnFieldNames("CMechanicsSound"), std::vector<std::string>{"Sound File"});
    EXPECT_EQ(OwnFieldNames("CProject_MechanicsSounds"), std::vector<std::string>{"Mechanics Sounds.Mechanics Sounds"});
}

TEST(MechanicsSoundDeclarations, TheSoundFileIsAFilePickedWithTheSoundFilter) {
    FieldPtr field = CMechanicsSound::GetStaticTypeInfo()->FindField("Sound File");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetFlags() & 0xFF, kFieldResourceName);
    EXPECT_EQ(field->GetEditorKind(), kEditorResourceName);
    EXPECT_EQ(field->GetFileFilter(), "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)");
    EXPECT_EQ(field->GetDescription(), "");
    EXPECT_EQ(field->GetGroup(), "");
}

TEST(MechanicsSoundDeclarations, TheListOffersTheEntryClass) {
    FieldPtr field = CProject_MechanicsSounds::GetStaticTypeInfo()->FindField("Mechanics Sounds.Mechanics Sounds");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetName(), "Mechanics Sounds");
    EXPECT_EQ(field->GetGroup(), "Mechanics Sounds");
    EXPECT_TRUE(field->GetFlags() & kFieldDropDown);
    EXPECT_EQ(field->GetDescription(), "");
    ASSERT_TRUE(field->GetDropDownProvider());
    std::shared_ptr<CDropDownList> list = field->GetDropDownProvider()();
    ASSERT_TRUE(list);
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list->GetCount(); ++i) labels.push_back(list->GetLabel(i));
    EXPECT_EQ(labels, (std::vector<std::string>{"...", "CMechanicsSound"}));
}

TEST(MechanicsSoundDeclarations, ClassFlagsAndDefaults) {
    // The project flag; the registry adds the marked-fields bit it implies.
    EXPECT_EQ(CProject_MechanicsSounds::GetStaticTypeInfo()->GetClassFlags() & ~uint32_t(kClassMarkFields),
              uint32_t(kClassProject));
    EXPECT_EQ(CMechanicsSound::GetStaticTypeInfo()->GetClassFlags(), 0u);
    EXPECT_TRUE(ZarnelTest::StartupResult());
    for (const char* name : {"CMechanicsSound", "CProject_MechanicsSounds"}) {
        ClassTypeInfoPtr type = CMorl::Instance()->FindClassType(name);
        ASSERT_TRUE(type) << name;
        ASSERT_TRUE(type->GetBaseClass()) << name;
        EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject") << name;
        std::vector<std::max_align_t> scratch(type->GetSize() / sizeof(std::max_align_t) + 1);
        TestSupport::LogCapture log;
        EXPECT_TRUE(type->CheckDefaults(scratch.data(), scratch.size() * sizeof(std::max_align_t))) << name;
        EXPECT_FALSE(ZarnelTest::StartupLog().Contains(std::string("from class ") + name)) << name;
    }
}

}  // namespace
}  // namespace mechanicssoundstest
