// Every class of the diary, book, strategy-guide and collectible units is
// created by its name through the class registry, with the base the engine
// declares for it; the classes without a field table of their own list
// exactly their base's fields, and the book's page action and condition list
// the same two.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diarycatalogue {
namespace {

struct SCatalogueRow {
    const char* name;
    const char* base;
    bool ownFields;
};

// Unit by unit, in the order the units set their classes up.
const SCatalogueRow kCatalogue[] = {
    {"CObjectiveTutorialObject", "CTutorialObject", true},
    {"CDiary", "CPanel", true},
    {"CDiaryMapObjective", "CPanel", true},
    {"CDiaryPage", "CWidget", true},
    {"CDiaryPageContent", "CWidget", true},
    {"CDiaryPageGenerationArea", "CWidget", false},
    {"CDiaryPageGenerator", "CPanel", true},
    {"CDiaryTab", "CWidget", true},
    {"CDiaryButton", "CButton", true},
    {"CDiaryPageNumber", "CLabel", true},
    {"CDiaryObjective", "CHierarchyObject", true},
    {"CDiaryObjectiveStyle", "CBaseLabel", false},
    {"CTarnwickMapButton", "CButton", true},
    {"CBook", "CPanel", true},
    {"CShowBookPageAction", "CActionLogic", true},
    {"CIsBookPageVisibleCondition", "CCondition", true},
    {"CBookPage", "CPanel", true},
    {"CBookPageSwitcher", "CGameObject", true},
    {"CBookPassiveElement", "CPassiveElement", false},
    {"CBookHintHook", "CHintLogicObjectHook", true},
    {"CCollectible", "CEventAchievement", true},
    {"CCollectibleItemPanel", "CAchievementItemPanel", true},
    {"CCollectibleGroupPanel", "CAchievementGroupPanel", true},
    {"CStrategyGuide", "CPanel", true},
    {"CStrategyGuideChapter", "CHierarchyObject", true},
    {"CStrategyGuidePage", "CPanel", true},
    {"CStrategyGuidePopupSwitcher", "CPopupSwitcher", false},
    {"CShowStrategyGuideChapterAction", "CActionLogic", true},
};

std::vector<std::string> FieldNames(const zk::ClassTypeInfoPtr& type, bool ownOnly) {
    std::vector<std::string> names;
    if (ownOnly) {
        for (const zk::FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetFullName());
        return names;
    }
    for (size_t i = 0; i < type->GetFieldCount(); ++i) names.push_back(type->GetField(i)->GetFullName());
    return names;
}

TEST(DiaryBookCatalogue, EachNameCreatesItsClassOnItsBase) {
    actiontest::ActionWorld world;
    EXPECT_EQ(std::size(kCatalogue), 28u);
    for (const SCatalogueRow& row : kCatalogue) actiontest::ExpectCreatedByNameOnBase(world, row.name, row.base);
}

TEST(DiaryBookCatalogue, ClassesWithoutATableOfTheirOwnListTheirBasesFields) {
    for (const SCatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        // A table of its own may hold only events or methods.
        if (row.ownFields) continue;
        EXPECT_TRUE(FieldNames(type, true).empty());
        EXPECT_EQ(FieldNames(type, false), FieldNames(type->GetBaseClass(), false));
    }
}

TEST(DiaryBookCatalogue, ThePageActionAndConditionListBookThenBookPage) {
    for (const char* name : {"CShowBookPageAction", "CIsBookPageVisibleCondition"}) {
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type) << name;
        EXPECT_EQ(FieldNames(type, true), (std::vector<std::string>{"Book", "Book Page"})) << name;
    }
}

}  // namespace
}  // namespace diarycatalogue
