// The strategy guide's classes in the registry: each name creates its class
// with the catalogue's base, the field tables in registration order with
// their flags, defaults and descriptions, the pop-up slot without fields of
// its own, the guide's methods, and the classes through the engine's writer
// and loader in both forms.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guidetest_registry {
namespace {

using Names = std::vector<std::string>;

struct SCatalogueRow {
    const char* name;
    const char* base;
};

const SCatalogueRow kCatalogue[] = {
    {"CStrategyGuide", "CPanel"},
    {"CStrategyGuideChapter", "CHierarchyObject"},
    {"CStrategyGuidePage", "CPanel"},
    {"CStrategyGuidePopupSwitcher", "CPopupSwitcher"},
    {"CShowStrategyGuideChapterAction", "CActionLogic"},
};

Names OwnFieldNames(const zk::ClassTypeInfoPtr& type) {
    Names names;
    for (const zk::FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetFullName());
    return names;
}

TEST(GuideRegistry, EachNameCreatesItsClassWithTheCataloguesBase) {
    actiontest::ActionWorld world;
    for (const SCatalogueRow& row : kCatalogue) actiontest::ExpectCreatedByNameOnBase(world, row.name, row.base);
}

TEST(GuideRegistry, TheFieldTablesListTheirFieldsInOrder) {
    actiontest::ActionWorld world;
    const auto guide = zk::CRTTISystem::FindType("CStrategyGuide", false);
    ASSERT_TRUE(guide);
    EXPECT_EQ(OwnFieldNames(guide),
              (Names{"Page Number Label", "Prev Page Widget", "Next Page Widget", "Back To Table Of Content Widget",
                     "Table Of Contents Page", "Template Page", "Page Fade Time", "Button Fade Time",
                     "Use Flick Gesture", "Display Total Page Count", "Page Count Divider",
                     "Chapters Available Conditions", "Events.OnChapterNotAvailable"}));
    EXPECT_EQ(guide->FindField("Display Total Page Count")->GetDescription(),
              "If set to true, label will add page count to displayed information. \n"
              "Format: PageNumber<Page Count Divider>PageCount");
    EXPECT_EQ(guide->FindField("Page Count Divider")->GetDescription(),
              "Custom divider string used when displaying PageCount.\n Default: ' / ' ");
    EXPECT_NE(guide->FindField("Chapters Available Conditions")->GetFlags() & zk::kFieldDropDown, 0u);
    EXPECT_NE(guide->FindField("Events.OnChapterNotAvailable")->GetFlags() & zk::kFieldDropDown, 0u);
    for (const char* entry : {"Chapters Available Conditions", "Events.OnChapterNotAvailable"})
        EXPECT_EQ(guide->FindField(entry)->GetDescription(), "") << entry;
    // The plain fields carry no flags.
    for (const char* plain : {"Page Number Label", "Template Page", "Page Fade Time", "Use Flick Gesture",
                              "Display Total Page Count", "Page Count Divider"})
        EXPECT_EQ(guide->FindField(plain)->GetFlags() & (zk::kFieldDropDown | zk::kFieldDisplayedText), 0u) << plain;
    for (const char* method : {"OnNextWidgetClick", "OnPrevWidgetClick", "OnBackToTableWidgetClick"})
        EXPECT_TRUE(guide->FindFunction(method, nullptr)) << method;
    EXPECT_TRUE(guide->GetOwnTriggers().empty()) << "no triggers of its own";

    const auto chapter = zk::CRTTISystem::FindType("CStrategyGuideChapter", false);
    EXPECT_EQ(OwnFieldNames(chapter),
              (Names{"Chapter Title", "Chapter Steps", "Show Title On Every Page", "Chapter Is Always Available"}));
    for (const char* key : {"Chapter Title", "Chapter Steps"})
        EXPECT_NE(chapter->FindField(key)->GetFlags() & zk::kFieldDisplayedText, 0u) << key;
    EXPECT_EQ(chapter->FindField("Chapter Is Always Available")->GetDescription(),
              "If chapter should be shown when condition declared in Strategy Guide is false");

    EXPECT_EQ(OwnFieldNames(zk::CRTTISystem::FindType("CStrategyGuidePage", false)),
              (Names{"Title Label", "Content Label", "Image Popup Switchers"}));
    EXPECT_EQ(OwnFieldNames(zk::CRTTISystem::FindType("CShowStrategyGuideChapterAction", false)),
              (Names{"Target", "Chapter"}));

    // The slot lists exactly its base's fields.
    const auto slot = zk::CRTTISystem::FindType("CStrategyGuidePopupSwitcher", false);
    const auto popup = zk::CRTTISystem::FindType("CPopupSwitcher", false);
    ASSERT_TRUE(slot && popup);
    EXPECT_TRUE(slot->GetOwnFields().empty());
    Names slotFields;
    Names popupFields;
    for (const zk::FieldPtr& field : slot->GetFields()) slotFields.push_back(field->GetFullName());
    for (const zk::FieldPtr& field : popup->GetFields()) popupFields.push_back(field->GetFullName());
    EXPECT_EQ(slotFields, popupFields);
}

TEST(GuideRegistry, TheDefaultsOfANewGuideAndChapter) {
    zk::CStrategyGuide guide;
    EXPECT_FLOAT_EQ(guide.m_PageFadeTime, 0.125f);
    EXPECT_FLOAT_EQ(guide.m_ButtonFadeTime, 0.125f);
    EXPECT_TRUE(guide.m_UseFlickGesture);
    EXPECT_TRUE(guide.m_DisplayTotalPageCount);
    EXPECT_EQ(guide.m_PageCountDivider, " / ");
    EXPECT_EQ(guide.GetCurrentPageIndex(), 0u);
    EXPECT_TRUE(guide.GetPages().empty());
    EXPECT_FALSE(guide.IsFlickListenerWanted());
    EXPECT_FALSE(guide.IsFlickListenerRegistered());

    zk::CStrategyGuideChapter chapter;
    EXPECT_TRUE(chapter.m_ChapterTitle.empty());
    EXPECT_TRUE(chapter.m_ChapterSteps.empty());
    EXPECT_TRUE(chapter.m_ShowTitleOnEveryPage);
    EXPECT_FALSE(chapter.m_ChapterIsAlwaysAvailable);
    EXPECT_EQ(chapter.GetOrdinal(), 0) << "before the first build";

    const zk::SStrategyGuidePage page;
    EXPECT_EQ(page.firstImage, 0);
    EXPECT_EQ(page.imageEnd, 0);
    EXPECT_TRUE(page.contentPage);
    EXPECT_TRUE(page.chapterAlwaysAvailable);
    const zk::SStrategyGuideStep step;
    EXPECT_EQ(step.imageIndex, -1);
}

// The slot is left out: like every pop-up switcher made anew it takes the
// glimmering bit at creation, so it differs from its constructor's state.
class GuideRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(GuideRoundTrip, TheClassComesBackFromBothForms) { actiontest::ExpectClassRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Classes, GuideRoundTrip,
                         ::testing::Values("CStrategyGuide", "CStrategyGuideChapter", "CStrategyGuidePage",
                                           "CShowStrategyGuideChapterAction"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace guidetest_registry
