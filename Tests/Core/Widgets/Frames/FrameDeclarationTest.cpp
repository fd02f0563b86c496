// What the frame and its decorator declare to the reflection system: the
// frame's eleven fields in group "Graphics" (the margin, the eight part
// textures in part order, the background texture and the decorator list
// offering the decorator class), the decorator's three fields without a
// group, their defaults, and the creation default of "No Input".

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Frame.h"
#include "Core/Source/Widgets/FrameDecorator.h"
#include "Tests/Core/Widgets/Frames/FrameTestClasses.h"
#include "Tests/Core/Widgets/Frames/FrameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace frametest {
namespace {

struct SFieldRow {
    const char* fullName;
    const char* category;
    uint32_t flags;  // the field's whole editor flag word
    const char* description;
    const char* filter;
};

const char* const kTextureDescription = "Name of the image file to be used as a texture.";

void ExpectOwnFields(const ClassTypeInfoPtr& type, const std::vector<SFieldRow>& rows) {
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size()) << type->GetName();
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(rows[i].fullName);
        EXPECT_EQ(own[i]->GetFullName(), rows[i].fullName);
        EXPECT_EQ(own[i]->GetCategory(), rows[i].category);
        EXPECT_EQ(own[i]->GetFlags() & ~kFieldNotStored, rows[i].flags);
        EXPECT_EQ(own[i]->GetDescription(), rows[i].description);
        EXPECT_EQ(own[i]->GetFileFilter(), rows[i].filter);
    }
}

std::vector<std::string> Labels(const FieldPtr& field) {
    std::vector<std::string> labels;
    if (!field || !field->GetDropDownProvider()) return labels;
    const std::shared_ptr<CDropDownList> list = field->GetDropDownProvider()();
    for (int32_t i = 0; list && i < list->GetCount(); ++i) labels.push_back(list->GetLabel(i));
    return labels;
}

TEST(FRDeclaration, TheFrameDeclaresElevenGraphicsFieldsInOrder) {
    std::vector<std::string> names;
    for (size_t i = 0; i < CFrame::kPartCount; ++i) names.push_back(std::string(CFrame::GetPartName(i)) + " Texture");
    std::vector<SFieldRow> rows = {{"Margin", "Graphics", 0, "", ""}};
    for (const std::string& name : names)
        rows.push_back({name.c_str(), "Graphics", kFieldResourceName, kTextureDescription, kImageFileFilter});
    rows.push_back({"Background Texture", "Graphics", kFieldResourceName, kTextureDescription, kImageFileFilter});
    rows.push_back({"Frame Decorators", "Graphics", kFieldDropDown | kFieldMarked, "", ""});
    ExpectOwnFields(CFrame::GetStaticTypeInfo(), rows);
    EXPECT_EQ(std::string(CFrame::GetPartName(0)), "Top Edge");
    EXPECT_EQ(std::string(CFrame::GetPartName(7)), "Bottom Right Corner");
    EXPECT_EQ(std::string(CFrame::GetPartName(8)), "");
    for (size_t i = 0; i < CFrame::kPartCount; ++i)
        EXPECT_EQ(CFrame::GetPartTextureField(i), CFrame::GetStaticTypeInfo()->GetOwnFields()[i + 1]);
    EXPECT_FALSE(CFrame::GetPartTextureField(8));
    EXPECT_TRUE(CFrame::GetStaticTypeInfo()->GetOwnFunctions().empty());
    EXPECT_TRUE(CFrame::GetStaticTypeInfo()->GetOwnTriggers().empty());
    // The widget's fields come first.
    EXPECT_EQ(CFrame::GetStaticTypeInfo()->GetFields().size(), CWidget::GetStaticTypeInfo()->GetFields().size() + 11);
}

TEST(FRDeclaration, TheDecoratorListOffersTheDecoratorClass) {
    const std::vector<std::string> labels = Labels(CFrame::GetFrameDecoratorsField());
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "...");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "CFrameDecorator"), labels.end());
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "CFrame"), labels.end());
}

TEST(FRDeclaration, TheDecoratorDeclaresThreeFieldsWithoutGroup) {
    ExpectOwnFields(
        CFrameDecorator::GetStaticTypeInfo(),
        {{"Target object", "", 0, "", ""}, {"Positioning", "", kFieldNamedValues, "", ""}, {"Offset", "", 0, "", ""}});
    const FieldPtr positioning = CFrameDecorator::GetStaticTypeInfo()->FindField("Positioning");
    ASSERT_TRUE(positioning);
    EXPECT_FALSE(positioning->GetDropDownProvider()) << "an empty provider";
    CFrameDecorator fresh;
    std::string text;
    ASSERT_TRUE(positioning->ToString(&fresh, text));
    EXPECT_EQ(text, "49");
    EXPECT_EQ(CFrameDecorator::GetStaticTypeInfo()->GetBaseClass()->GetName(), "CHierarchyObject");
    EXPECT_TRUE(CFrameDecorator::GetStaticTypeInfo()->HasClassFlags(kClassFlag8));
}

TEST(FRDeclaration, AFreshFrameHasNoTexturesNoMarginAndNoImages) {
    CFrame fresh;
    for (size_t i = 0; i < CFrame::kPartCount; ++i) {
        EXPECT_EQ(fresh.GetPartTexture(i), "");
        EXPECT_FALSE(fresh.GetPartImage(i));
    }
    EXPECT_EQ(fresh.GetBackgroundTexture(), "");
    EXPECT_EQ(fresh.GetMargin(), (vec2{0, 0}));
    EXPECT_FALSE(fresh.GetBackgroundImage());
    EXPECT_FALSE(fresh.IsNoInput());
    EXPECT_EQ(fresh.GetPartTexture(8), "");
}

class FRCreationTest : public FrameWorld {};

TEST_F(FRCreationTest, OnlyAPlainFrameTurnsInputOffByDefault) {
    hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(hierarchy);
    HierarchyObjectPtr plainObject = AddObject(*hierarchy, "CFrame", "Plain", hierarchy->GetRoot());
    HierarchyObjectPtr derivedObject = AddObject(*hierarchy, "CFRDerivedFrame", "Derived", hierarchy->GetRoot());
    auto plain = rtti_pointer_cast<CFrame>(CHierarchyObject::From(plainObject)->GetSelf());
    auto derived = rtti_pointer_cast<CFrame>(CHierarchyObject::From(derivedObject)->GetSelf());
    ASSERT_TRUE(plain && derived);
    plain->ApplyCreationDefaults();
    derived->ApplyCreationDefaults();
    EXPECT_TRUE(plain->IsNoInput());
    EXPECT_FALSE(derived->IsNoInput());
}

}  // namespace
}  // namespace frametest
