// The zoom scene's declaration read back through its class type info: the
// fields in order with their keys, defaults, flags, categories, editor
// texts and precisions, the template choice, the triggers and methods, and
// the render channel bits that follow their word, also through map files.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zoomtest {
namespace {

using zk::CZoomScene;

struct SZSceneFieldRow {
    const char* key;  // group and name, or the name alone
    const char* defaultText;
    uint32_t flags;  // within kZSceneFlagMask
    const char* category;
    const char* description;
};

// The flag bits the declaration sets itself.
constexpr uint32_t kZSceneFlagMask = 0x1 | 0x2 | 0x80 | 0x400 | 0x800 | 0x1000;
constexpr const char* kZSceneZoomCategory = "Zoom";
constexpr const char* kZSceneBlurCategory = "|Zoom Blur";
constexpr const char* kZSceneMiniText = "Select an object used as a frame for the Mini HO.";
// An empty reference in its text form.
constexpr const char* kZSceneNullGuid = "0:0:0:0:0:0:0:0:0:0:0";

const std::vector<SZSceneFieldRow>& ZSceneRows() {
    static const std::vector<SZSceneFieldRow> rows = {
        // A choice without storage: neither loaded nor saved in either form.
        {"Zoom Templates", nullptr, 0x80 | 0x1C00, "", ""},
        {"ZoomContentNode template", kZSceneNullGuid, 0, kZSceneZoomCategory,
         "Node with base content for zoom - scenarios and frames."},
        {"Zooms cache node", kZSceneNullGuid, 0, kZSceneZoomCategory,
         "The node where zooms will be moved when loading location."},
        {"Content Display Node", kZSceneNullGuid, 0, kZSceneZoomCategory,
         "The node where active zoom will be displayed."},
        {"Content Background Node", kZSceneNullGuid, 0, kZSceneZoomCategory,
         "The node where zoom existing zoom node will be moved when new one appears."},
        {"PopUp Particle Node", kZSceneNullGuid, 0, kZSceneZoomCategory,
         "The node where the Particle FX od a PopUp will be displayed."},
        {"Margin.Min top", "250", 1, kZSceneZoomCategory, ""},
        {"Margin.Max bottom", "518", 1, kZSceneZoomCategory, ""},
        {"Margin.Min left", "250", 1, kZSceneZoomCategory, ""},
        {"Margin.Max right", "774", 1, kZSceneZoomCategory, ""},
        {"Frame", kZSceneNullGuid, 1, kZSceneZoomCategory, "Select an object used as a frame for the zoom."},
        {"MiniHOFrame", kZSceneNullGuid, 1, kZSceneZoomCategory, kZSceneMiniText},
        {"MiniZoomFrame", kZSceneNullGuid, 1, kZSceneZoomCategory, kZSceneMiniText},
        {"HideAllOnLeave", "0", 0, kZSceneZoomCategory,
         "Select this flag to force closing the Zoom when location is switched"},
        {"Default PopUp Rotation", "0.5", 3, kZSceneZoomCategory,
         "Default final rotation value for PopUp closing animation."},
        {"Use Default PopUp Rotation", "1", 1, kZSceneZoomCategory, "Select this field to use default PopUp rotation."},
        {"Was Visible", "0", 1, kZSceneZoomCategory, ""},
        {"Allow Custom Size Zooms", "0", 0, kZSceneZoomCategory, ""},
        {"Default Zoom Size", "640:480", 0, kZSceneZoomCategory, ""},
        {"Location Zooming.Enabled", "1", 0, "", ""},
        {"Location Zooming.Max Zoom Percentage", "130", 0, "", ""},
        {"Location Zooming.Min Zoom Percentage", "115", 0, "", ""},
        {"Location Zooming.Animation Time", "0.5", 0, "", ""},
        {"Location Zooming.Allow Deformation", "0", 0, "",
         "If set ot true then zooming recangle can have different aspect ratio than scene."},
        {"Zoom Blur.Use Blur Effect", "0", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Texture X", "256", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Texture Y", "256", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Samples", "7", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Sigma", "1.6", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Pixel Per Sample", "1", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Kernel Radius Multiplier", "1.1", 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Zooms Scene2D", kZSceneNullGuid, 0, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allowed Render Channels", "255", 0x1 | 0x400 | 0x800, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 0", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 1", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 2", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 3", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 4", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 5", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 6", "1", 0x1000, kZSceneBlurCategory, ""},
        {"Zoom Blur.Allow Channel 7", "1", 0x1000, kZSceneBlurCategory, ""},
        {"OnHudZoomsVector", nullptr, 1, "", ""},
        {"ZoomSceneMigratedFlag", "0", 1, "", ""},
    };
    return rows;
}

std::shared_ptr<zk::CRttiClass> ZSceneFreshZoomScene() {
    std::shared_ptr<zk::CRttiClass> object;
    CZoomScene::GetStaticTypeInfo()->CreateInstance(object, zk::MORL_GUID(), "Fresh");
    return object;
}

TEST(ZSceneFields, DeclaresEveryFieldInOrderWithItsKeyDefaultFlagsCategoryAndText) {
    const zk::ClassTypeInfoPtr& type = CZoomScene::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CZoomScene");
    const std::vector<zk::FieldPtr>& fields = type->GetOwnFields();
    const std::vector<SZSceneFieldRow>& rows = ZSceneRows();
    ASSERT_EQ(fields.size(), rows.size());
    std::shared_ptr<zk::CRttiClass> fresh = ZSceneFreshZoomScene();
    ASSERT_TRUE(fresh);
    for (size_t i = 0; i < rows.size(); ++i) {
        const SZSceneFieldRow& row = rows[i];
        SCOPED_TRACE(row.key);
        const zk::FieldPtr& field = fields[i];
        EXPECT_EQ(field->GetFullName(), row.key);
        EXPECT_EQ(field->GetFlags() & kZSceneFlagMask, row.flags);
        EXPECT_EQ(field->GetCategory(), row.category);
        EXPECT_EQ(field->GetDescription(), row.description);
        if (!row.defaultText) continue;
        std::shared_ptr<zk::IProperty> property = fresh->FindProperty(row.key, "");
        ASSERT_TRUE(property);
        EXPECT_EQ(property->GetString(), row.defaultText);
    }
}

TEST(ZSceneFields, GroupsPrecisionAndTheTemplateChoice) {
    const zk::ClassTypeInfoPtr& type = CZoomScene::GetStaticTypeInfo();
    const std::vector<zk::FieldPtr>& fields = type->GetOwnFields();
    ASSERT_EQ(fields.size(), ZSceneRows().size());
    EXPECT_EQ(fields[6]->GetGroup(), "Margin");
    EXPECT_EQ(fields[6]->GetName(), "Min top");
    EXPECT_EQ(fields[19]->GetGroup(), "Location Zooming");
    EXPECT_EQ(fields[24]->GetGroup(), "Zoom Blur");
    EXPECT_EQ(fields[42]->GetGroup(), "");
    const zk::FieldPtr& rotation = fields[14];
    EXPECT_EQ(rotation->GetPrecision(), 2);
    EXPECT_FLOAT_EQ(rotation->GetStep(), 0.01f);
    // The template choice is the field the contents offer, listing the
    // descriptor class.
    std::shared_ptr<zk::CClassField> choice = CZoomScene::GetZoomTemplatesField();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice.get(), fields[0].get());
    ASSERT_TRUE(choice->GetDropDownProvider());
    std::shared_ptr<zk::CDropDownList> list = choice->GetDropDownProvider()();
    ASSERT_TRUE(list);
    std::vector<std::string> names;
    for (int32_t i = 0; i < list->GetCount(); ++i) names.push_back(list->GetText(i));
    EXPECT_NE(std::find(names.begin(), names.end(), "CZoomTemplateDescriptor"), names.end());
    EXPECT_EQ(names.front(), "...");
}

TEST(ZSceneFields, DeclaresItsTriggersAndMethods) {
    const zk::ClassTypeInfoPtr& type = CZoomScene::GetStaticTypeInfo();
    std::vector<std::string> triggers;
    for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers,
              (std::vector<std::string>{"OnShowFirst", "OnHideLast", "OnShowNext", "OnShowPopUp", "OnHidePopUp"}));
    // The two ends take the event information (no declared argument), the
    // window change its size.
    std::vector<std::pair<std::string, uint32_t>> methods;
    for (const auto& function : type->GetOwnFunctions())
        methods.emplace_back(function->GetName(), function->GetArgumentCount());
    EXPECT_EQ(methods, (std::vector<std::pair<std::string, uint32_t>>{
                           {"AfterShow", 0u}, {"AfterHide", 0u}, {"OnWindowChanged", 1u}}));
}

TEST(ZSceneFields, TheChannelBitsFollowTheirWord) {
    std::shared_ptr<zk::CRttiClass> fresh = ZSceneFreshZoomScene();
    ASSERT_TRUE(fresh);
    auto word = fresh->FindProperty("Zoom Blur.Allowed Render Channels", "");
    auto channel3 = fresh->FindProperty("Zoom Blur.Allow Channel 3", "");
    auto channel5 = fresh->FindProperty("Zoom Blur.Allow Channel 5", "");
    ASSERT_TRUE(word && channel3 && channel5);
    ASSERT_TRUE(word->SetString("40"));  // bits 3 and 5
    EXPECT_TRUE(channel3->GetBool());
    EXPECT_TRUE(channel5->GetBool());
    EXPECT_FALSE(fresh->FindProperty("Zoom Blur.Allow Channel 0", "")->GetBool());
    ASSERT_TRUE(channel3->SetBool(false));
    EXPECT_EQ(word->GetString(), "32");
}

TEST(ZSceneFields, TheChannelsComeBackThroughBothFileForms) {
    // XML files keep the bits and not the word, binary twins the word and
    // not the bits: either way the word comes back with bits 3 and 6 off.
    projecttest::ExpectTextFieldsComeBack(CZoomScene::GetStaticTypeInfo(),
                                          {{"ZoomSceneMigratedFlag", "1"},
                                           {"Zoom Blur.Allow Channel 3", "0"},
                                           {"Zoom Blur.Allow Channel 6", "0"},
                                           {"Zoom Blur.Allowed Render Channels", "183"}});
}

}  // namespace
}  // namespace zoomtest
