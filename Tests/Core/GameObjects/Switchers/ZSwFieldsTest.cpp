// The declarations of the zoom, composite-item, full-screen zoom, pop-up and
// strategy-guide pop-up switchers as the class registry holds them: their
// own fields in order with groups, categories, flags, bits, descriptions,
// file filters, drop-downs and precisions; their registered methods with
// their arguments and flags; the defaults a new object has; and the text of
// every stored field back through a map file and its binary twin.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SGPopupSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zswtest_fields {
namespace {

using zk::ClassTypeInfoPtr;
using zk::FieldPtr;

constexpr const char* kImageFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

enum class EDrop { None, Actions, Conditions };

struct SFieldRow {
    const char* fullName;
    uint32_t flags;  // carried at least
    uint32_t bit;    // the word's bit a bit field stands for, else 0
    const char* category;
    const char* description;
    const char* fileFilter;
    EDrop drop;
    int precision;  // -1: not checked
    float step;     // 0: not checked
};

struct SClassRow {
    const char* name;
    const char* base;
    std::vector<SFieldRow> fields;
};

const char* kTargetText = "Select the ZoomContent object which this switcher should open.";

std::vector<SClassRow> DeclaredClasses() {
    const uint32_t kDrop = zk::kFieldDropDown;
    const uint32_t kChoice = zk::kFieldNamedValues;
    const uint32_t kPicture = zk::kFieldResourceName;
    return {
        {"CZoomSwitcher",
         "CGameObject",
         {{"Conditions", kDrop, 0, "", "", "", EDrop::Conditions, -1, 0.0f},
          {"Events.OnCloseUp", kDrop, 0, "", "", "", EDrop::Actions, -1, 0.0f},
          {"Events.OnTargetExpired", kDrop, 0, "", "", "", EDrop::Actions, -1, 0.0f},
          {"Cursor Type", kChoice, 0, "", "", "", EDrop::None, -1, 0.0f},
          {"Target", 0, 0, "", kTargetText, "", EDrop::None, -1, 0.0f},
          {"Hint Image", kPicture, 0, "", "", kImageFilter, EDrop::None, -1, 0.0f},
          {"Turn off glimmering after visit", 0, 0x40000000u, "", "", "", EDrop::None, -1, 0.0f}}},
        {"CCompositeItemZoomSwitcher", "CZoomSwitcher", {}},
        {"CFullscreenZoomSwitcher",
         "CLocationSwitcher",
         {{"Turn off glimmering after visit", 0, 0x40000000u, "", "", "", EDrop::None, -1, 0.0f}}},
        {"CPopupSwitcher",
         "CZoomSwitcher",
         {{"Zoom Params.Hide Target", 0, 0, "Logic",
           "Target object for hide animation (i.e. object used as vanishing point in hide animation).<br />If not "
           "set then this switcher will be used as hide target.",
           "", EDrop::None, -1, 0.0f},
          {"Zoom Params.Start Rotation", 0, 0, "Logic",
           "This field allows to override default rotation settings from ZoomFrame.<br />Note: 0 is assumed as "
           "ignored value, in rare cases when rotation really has to be overridden to 0 value of 360 should be used.",
           "", EDrop::None, 2, 0.01f},
          {"Zoom Params.Start Width", 0, 0, "Logic",
           "This field allows to override default show width setting from ZoomFrame.<br />'Use custom size' flag "
           "must be selected in order to use this field.",
           "", EDrop::None, -1, 0.0f},
          {"Zoom Params.Start Height", 0, 0, "Logic",
           "This field allows to override default show height setting from ZoomFrame.<br />'Use custom size' flag "
           "must be selected in order to use this field.",
           "", EDrop::None, -1, 0.0f},
          {"Zoom Params.Use Custom Size", 0, 0, "Logic", "This field activates Start width/height properties", "",
           EDrop::None, -1, 0.0f},
          {"Fade On Pick", 0, 0, "Logic",
           "If set to true this switcher will fade out when connected popup is first opened. <br />Switcher will NOT "
           "fade in automatically after closing popup.",
           "", EDrop::None, -1, 0.0f},
          {"Cursor", kChoice, 0, "", "", "", EDrop::None, -1, 0.0f}}},
        {"CSGPopupSwitcher",
         "CPopupSwitcher",
         {{"Popup Texture Name", kPicture, 0, "", "Name of the image file to be used as a texture for this popUp.",
           kImageFilter, EDrop::None, -1, 0.0f}}},
    };
}

zk::DropDownProvider ProviderOf(EDrop drop) {
    switch (drop) {
        case EDrop::Actions:
            return &zk::ActionClassDropDownProvider;
        case EDrop::Conditions:
            return &zk::ConditionClassDropDownProvider;
        default:
            return nullptr;
    }
}

void ExpectField(const ClassTypeInfoPtr& type, const SFieldRow& row) {
    SCOPED_TRACE(row.fullName);
    FieldPtr field = type->FindField(row.fullName);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetFlags() & row.flags, row.flags);
    EXPECT_EQ(field->GetCategory(), row.category);
    EXPECT_EQ(field->GetDescription(), row.description);
    EXPECT_EQ(field->GetFileFilter(), row.fileFilter);
    EXPECT_EQ(field->GetDropDownProvider(), ProviderOf(row.drop));
    if (row.bit) EXPECT_EQ(field->GetMask(), row.bit);
    if (row.precision >= 0) EXPECT_EQ(field->GetPrecision(), row.precision);
    if (row.step > 0.0f) EXPECT_FLOAT_EQ(field->GetStep(), row.step);
}

TEST(ZSwFields, EachClassDeclaresItsOwnFieldsInOrderWithTheirEditorSettings) {
    for (const SClassRow& row : DeclaredClasses()) {
        SCOPED_TRACE(row.name);
        ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        ClassTypeInfoPtr base = zk::CRTTISystem::FindType(row.base, false);
        ASSERT_TRUE(base);
        EXPECT_EQ(type->GetBaseClass(), base);
        std::vector<std::string> own;
        for (const FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        std::vector<std::string> expected;
        for (const SFieldRow& field : row.fields) expected.push_back(field.fullName);
        EXPECT_EQ(own, expected);
        for (const SFieldRow& field : row.fields) ExpectField(type, field);
    }
}

struct SMethodRow {
    std::string name;
    uint32_t arguments;  // the item methods take the object first
    uint32_t flags;
    bool isStatic;
};

std::vector<SMethodRow> OwnMethods(const char* className) {
    std::vector<SMethodRow> methods;
    ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    if (!type) return methods;
    for (const auto& function : type->GetOwnFunctions())
        methods.push_back(
            {function->GetName(), function->GetArgumentCount(), function->GetFlags(), function->IsStatic()});
    return methods;
}

// The item argument of the class's "UseOnObject": the object, then the
// inventory's item held by a shared pointer (the form the item system calls).
void ExpectItemArgument(const char* className) {
    SCOPED_TRACE(className);
    ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    ASSERT_TRUE(type);
    ASSERT_FALSE(type->GetOwnFunctions().empty());
    const auto& useOnObject = type->GetOwnFunctions().front();
    ASSERT_EQ(useOnObject->GetName(), "UseOnObject");
    const zk::STypeDescriptor* arguments = useOnObject->GetArgumentDescs();
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(arguments[0].modifier & zk::kTypeModPointer, zk::kTypeModPointer);
    EXPECT_EQ(arguments[1].modifier & zk::kTypeModSharedPtr, zk::kTypeModSharedPtr);
    std::shared_ptr<zk::CTypeInfo> item = arguments[1].type.lock();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetName(), "CItem");
}

TEST(ZSwFields, TheRegisteredMethodsComeInOrderWithTheirArgumentsAndFlags) {
    struct SExpected {
        const char* className;
        std::vector<SMethodRow> methods;
    };
    const SExpected expected[] = {
        {"CZoomSwitcher",
         {{"UseOnObject", 2, 0, true},
          {"SwitchToTarget", 0, 2, false},
          {"DraggedOverEvent", 0, 0, false},
          {"OnContentExpired", 0, 0, false},
          {"OnContentHidden", 0, 0, false}}},
        {"CFullscreenZoomSwitcher", {{"UseOnObject", 2, 0, true}}},
        {"CCompositeItemZoomSwitcher", {}},
        {"CPopupSwitcher", {}},
        {"CSGPopupSwitcher", {}},
    };
    for (const SExpected& row : expected) {
        SCOPED_TRACE(row.className);
        const std::vector<SMethodRow> methods = OwnMethods(row.className);
        ASSERT_EQ(methods.size(), row.methods.size());
        for (size_t i = 0; i < methods.size(); ++i) {
            EXPECT_EQ(methods[i].name, row.methods[i].name);
            EXPECT_EQ(methods[i].arguments, row.methods[i].arguments) << row.methods[i].name;
            EXPECT_EQ(methods[i].flags, row.methods[i].flags) << row.methods[i].name;
            EXPECT_EQ(methods[i].isStatic, row.methods[i].isStatic) << row.methods[i].name;
        }
    }
    ExpectItemArgument("CZoomSwitcher");
    ExpectItemArgument("CFullscreenZoomSwitcher");
}

// A fresh object of each class, made by the reflection factory as loading
// makes it.
template <class T>
std::shared_ptr<T> Made(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    return projecttest::HeldAs<T>(hierarchy->CreateObject(T::GetStaticTypeInfo(), name, nullptr));
}

TEST(ZSwFields, ANewObjectHasTheDefaultsOfItsClass) {
    projecttest::ProjectWorld world;
    world.Start();
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(hierarchy);
    auto zoom = Made<zk::CZoomSwitcher>(hierarchy, "Zoom");
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->m_CursorType, 7);
    EXPECT_EQ(zoom->GetCursorType(), 7);
    EXPECT_FALSE(zoom->GetTarget().lock());
    EXPECT_TRUE(zoom->m_HintImage.empty());
    EXPECT_FALSE(zoom->IsTurnOffGlimmeringAfterVisit());
    EXPECT_EQ(zoom->GetGlowFadeState(), zk::CZoomSwitcher::kGlowStill);
    EXPECT_EQ(zoom->GetGlowLevel(), 0.0f);
    EXPECT_FALSE(zoom->GetGlowImage());
    EXPECT_FALSE(zoom->GetItemDrag().IsItemOver());
    EXPECT_TRUE(zoom->AcceptsItems());
    EXPECT_TRUE(zoom->IsSpecialTarget());

    auto popup = Made<zk::CPopupSwitcher>(hierarchy, "Popup");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->m_HideTarget.lock());
    EXPECT_EQ(popup->m_StartRotation, 0.0f);
    EXPECT_EQ(popup->m_StartWidth, 0.0f);
    EXPECT_EQ(popup->m_StartHeight, 0.0f);
    EXPECT_TRUE(popup->m_UseCustomSize);
    EXPECT_TRUE(popup->m_FadeOnPick);
    EXPECT_EQ(popup->m_Cursor, 7);
    // "Cursor" is the pop-up's cursor, not "Cursor Type".
    popup->m_Cursor = 11;
    EXPECT_EQ(popup->GetCursorType(), 11);
    EXPECT_FALSE(popup->AcceptsItems());
    EXPECT_FALSE(popup->IsSpecialTarget());

    auto guide = Made<zk::CSGPopupSwitcher>(hierarchy, "Guide");
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->m_PopupTextureName.empty());

    auto composite = Made<zk::CCompositeItemZoomSwitcher>(hierarchy, "Composite");
    ASSERT_TRUE(composite);
    EXPECT_FALSE(composite->GetOwnerItem());
    EXPECT_EQ(std::string(zk::CCompositeItemZoomSwitcher::kNameSuffix), "_CompositeItemZoomSwitcher");

    auto fullscreen = Made<zk::CFullscreenZoomSwitcher>(hierarchy, "Fullscreen");
    ASSERT_TRUE(fullscreen);
    // The location switcher's marks: two taps on touch, on the diary map.
    EXPECT_EQ(fullscreen->GetTwoTapOnTouch(), 1);
    EXPECT_NE(fullscreen->GetBoolFields() & zk::CLocationSwitcher::kIsOnDiaryMapBit, 0u);
    EXPECT_FALSE(fullscreen->IsTurnOffGlimmeringAfterVisit());
    hierarchy->Finalize();
}

TEST(ZSwFields, TheStoredFieldsComeBackThroughTheMapFileAndItsTwin) {
    projecttest::ExpectTextFieldsComeBack(
        zk::CZoomSwitcher::GetStaticTypeInfo(),
        {{"Cursor Type", "11"}, {"Hint Image", "hints/drawer.png"}, {"Turn off glimmering after visit", "1"}});
    projecttest::ExpectTextFieldsComeBack(zk::CPopupSwitcher::GetStaticTypeInfo(),
                                          {{"Zoom Params.Start Rotation", "360"},
                                           {"Zoom Params.Start Width", "120"},
                                           {"Zoom Params.Start Height", "80"},
                                           {"Zoom Params.Use Custom Size", "0"},
                                           {"Fade On Pick", "0"},
                                           {"Cursor", "11"}});
    projecttest::ExpectTextFieldsComeBack(zk::CSGPopupSwitcher::GetStaticTypeInfo(),
                                          {{"Popup Texture Name", "guide/page_big.png"}});
    projecttest::ExpectTextFieldsComeBack(zk::CFullscreenZoomSwitcher::GetStaticTypeInfo(),
                                          {{"Turn off glimmering after visit", "1"}});
    EXPECT_TRUE(projecttest::IsResourceNameField(zk::CZoomSwitcher::GetStaticTypeInfo(), "Hint Image"));
    EXPECT_TRUE(projecttest::IsResourceNameField(zk::CSGPopupSwitcher::GetStaticTypeInfo(), "Popup Texture Name"));
}

}  // namespace
}  // namespace zswtest_fields
