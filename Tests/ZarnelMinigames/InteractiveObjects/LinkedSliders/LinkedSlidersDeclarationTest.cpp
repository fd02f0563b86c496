// The linked sliders' three classes as the registry holds them: bases,
// fields in order with their flags, descriptions and categories, the
// constructors' defaults, and the stored names read back from a map file.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>

namespace iltest {
namespace {

constexpr uint32_t kIlState = zk::kFieldFlag1;
constexpr uint32_t kIlNamed = zk::kFieldNamedValues;
constexpr uint32_t kIlDropDown = zk::kFieldDropDown;

TEST(IlDeclaration, TheSliderFieldsEventsAndLooksInOrder) {
    actiontest::ExpectDeclaredFields(
        {{"CInteractiveLinkedSlider",
          {{"Linked Sliders", 0, ""},
           {"Reverse Linked Sliders", 0, ""},
           {"Top Position", 0, ""},
           {"Bottom Position", 0, ""},
           {"Start Progress", 0, ""},
           {"Correct Progress", 0, ""},
           {"Correct Slide", 0,
            "Required by hint system. How much this slider has to be moved in order to reach solution. (Assuming "
            "that sliders are in their start positons and all will be moved by 'Correct slide' value )"},
           {"Tolerance in pixels", 0, ""},
           {"Click Slide", 0, "Progress aded to slider when it is clicked"},
           {"SolutionProgress", kIlState, ""},
           {"Events.OnCorrectPosition", kIlDropDown, ""},
           {"Events.OnIncorrectPosition", kIlDropDown, ""},
           {"Events.OnSliderPickedUp", kIlDropDown, ""},
           {"Events.OnSliderDropped", kIlDropDown, ""},
           {"Cursor", kIlNamed, ""},
           {"Top Texture Panel", 0, ""},
           {"Bottom Texture Panel", 0, ""}}},
         {"CInteractiveLinkedSliderCatcher", {{"Connected slider", 0, ""}}},
         {"CInteractiveLinkedSlidersContainer",
          {{"loadedfromsave", kIlState, ""},
           {"Use Widget Highlighter", 0, ""},
           {"Check Solution State Every Frame", 0, ""}}}},
        kIlState | kIlNamed | kIlDropDown);
    EXPECT_EQ(zk::CInteractiveLinkedSlider::GetStaticTypeInfo()->GetBaseClass(), zk::CPanel::GetStaticTypeInfo());
    EXPECT_EQ(zk::CInteractiveLinkedSliderCatcher::GetStaticTypeInfo()->GetBaseClass(),
              zk::CWidget::GetStaticTypeInfo());
    EXPECT_EQ(zk::CInteractiveLinkedSlidersContainer::GetStaticTypeInfo()->GetBaseClass(),
              zk::CBaseInteractiveObject::GetStaticTypeInfo());
    const zk::ClassTypeInfoPtr slider = zk::CInteractiveLinkedSlider::GetStaticTypeInfo();
    for (const char* event : {"Events.OnCorrectPosition", "Events.OnSliderDropped"}) {
        zk::FieldPtr entry = slider->FindField(event);
        ASSERT_TRUE(entry) << event;
        EXPECT_EQ(entry->GetCategory(), "Events");
        EXPECT_EQ(entry->GetDropDownProvider(), &zk::ActionClassDropDownProvider);
    }
    for (const char* plain : {"Linked Sliders", "SolutionProgress", "Cursor", "Bottom Texture Panel"})
        EXPECT_EQ(slider->FindField(plain)->GetCategory(), "") << plain;
}

TEST(IlDeclaration, TheConstructorsDefaults) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    auto map = world.kit.Map();
    ASSERT_TRUE(map);
    auto slider = mgkit::MakeAs<zk::CInteractiveLinkedSlider>(map->GetRoot(), "CInteractiveLinkedSlider", "Fresh");
    auto catcher =
        mgkit::MakeAs<zk::CInteractiveLinkedSliderCatcher>(map->GetRoot(), "CInteractiveLinkedSliderCatcher", "New");
    auto puzzle = mgkit::MakeAs<zk::CInteractiveLinkedSlidersContainer>(map->GetRoot(),
                                                                        "CInteractiveLinkedSlidersContainer", "Empty");
    ASSERT_TRUE(slider && catcher && puzzle);
    EXPECT_TRUE(slider->m_LinkedSliders.empty());
    EXPECT_TRUE(slider->m_ReverseLinkedSliders.empty());
    EXPECT_EQ(slider->m_TopPosition, (zk::vec2{0, 0}));
    EXPECT_EQ(slider->m_BottomPosition, (zk::vec2{0, 0}));
    EXPECT_EQ(slider->m_StartProgress, 0.0f);
    EXPECT_EQ(slider->m_CorrectProgress, 1.0f);
    EXPECT_EQ(slider->m_CorrectSlide, 0.0f);
    EXPECT_EQ(slider->m_TolerancePixels, 50.0f);
    EXPECT_EQ(slider->m_ClickSlide, 0.1f);
    EXPECT_EQ(slider->m_SolutionProgress, 0.0f) << "0 until the first placement";
    EXPECT_EQ(slider->m_Cursor, 0);
    EXPECT_FALSE(slider->GetTopTexturePanel());
    EXPECT_FALSE(slider->GetBottomTexturePanel());
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_FALSE(slider->IsInPlace());
    EXPECT_FALSE(catcher->m_ConnectedSlider.lock());
    EXPECT_FALSE(puzzle->m_LoadedFromSave);
    EXPECT_FALSE(puzzle->m_UseWidgetHighlighter);
    EXPECT_FALSE(puzzle->m_CheckSolutionStateEveryFrame);
    EXPECT_TRUE(puzzle->IsPickUpAllowed());
    EXPECT_TRUE(puzzle->GetSliders().empty());
    // A slider outside any puzzle has no container and ignores clicks.
    EXPECT_FALSE(slider->GetContainer());
    slider->ClickAt({0, 100});
    EXPECT_EQ(slider->m_SolutionProgress, 0.0f);
}

TEST(IlDeclaration, StoredNamesReadBackFromAMapFile) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    const std::string xml = world.kit.ToXml(world.kit.RoomFile());
    for (const char* stored :
         {"CInteractiveLinkedSlidersContainer", "CInteractiveLinkedSlider", "CInteractiveLinkedSliderCatcher",
          "Linked Sliders", "Reverse Linked Sliders", "Top Position", "Bottom Position", "Start Progress",
          "Correct Progress", "Tolerance in pixels", "Top Texture Panel", "Connected slider"})
        EXPECT_NE(xml.find(stored), std::string::npos) << stored;
    auto loaded = world.kit.FromXml(xml);
    ASSERT_TRUE(loaded);
    auto s1 = projecttest::FindAs<zk::CInteractiveLinkedSlider>(loaded, "S1");
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->m_BottomPosition, (zk::vec2{100, 400}));
    EXPECT_EQ(s1->m_CorrectProgress, 0.2f);
    EXPECT_EQ(s1->m_TolerancePixels, 10.0f);
    EXPECT_EQ(s1->m_Cursor, 2);
    EXPECT_EQ(s1->m_LinkedSliders.size(), 2u);
    EXPECT_EQ(s1->m_ReverseLinkedSliders.size(), 1u);
    auto catcher = projecttest::FindAs<zk::CInteractiveLinkedSliderCatcher>(loaded, "Catcher");
    ASSERT_TRUE(catcher);
    EXPECT_EQ(catcher->m_ConnectedSlider.lock(), s1);
}

}  // namespace
}  // namespace iltest
