// Every class of the dialogs unit and of the console-style presentation unit
// is known to the registry on the base the engine declares for it, with its
// class flags; a hierarchy creates each by its name, and the console's
// "create" makes each on a loaded map, but for the abstract base of the page
// actions, which it refuses.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredClass.h"
#include "Tests/Support/Game/MapForms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dialogcatalogue {
namespace {

struct SCatalogueRow {
    const char* name;
    const char* base;
    uint32_t flags;
};

constexpr uint32_t kDeprecated = 256;
constexpr uint32_t kAbstract = 4;
constexpr uint32_t kStoredWithClass = 8;

// The dialogs unit, then the presentation unit.
const SCatalogueRow kDialogClasses[] = {
    {"CDialog", "CPanel", 0},
    {"CInfoDialog", "CDialog", 0},
    {"CQuestionDialog", "CDialog", 0},
    {"CShowDialogAction", "CActionLogic", 0},
    {"CHideDialogAction", "CActionLogic", 0},
    {"COptionsDialog", "CDialog", 0},
    {"CPlayGameDifficultyDialog", "CQuestionDialog", 0},
    {"CPredefinedDifficultyButton", "CHierarchyObject", kStoredWithClass},
    {"CPlayGameContentDialog", "CDialog", 0},
    {"CPlayingModeDialog", "CDialog", 0},
    {"CBonusChapterUnlockedDialog", "CQuestionDialog", 0},
    {"CExtrasUnlockedDialog", "CQuestionDialog", 0},
    {"CCollectibleDialog", "CDialog", 0},
    {"CDifficultyLevelDialog", "CDialog", kDeprecated},
    {"CInGameMenuDialog", "CDialog", 0},
    {"CShowInGameMenuAction", "CActionLogic", 0},
    {"CQuestionBackToMenuDialog", "CQuestionDialog", 0},
    {"CQuestionQuitDialog", "CQuestionDialog", 0},
    {"CQuestionSkipMinigameDialog", "CQuestionDialog", 0},
    {"CQuestionSkipTutorialDialog", "CQuestionDialog", 0},
    {"CHelpDialog", "CDialog", 0},
    {"CMoreInfoDialog", "CDialog", 0},
    {"CExtrasDialog", "CDialog", 0},
    {"CMGHelpDialog", "CInfoDialog", 0},
    {"CInfoNoSoundCardDialog", "CInfoDialog", 0},
    {"CInfoBadScreenSizeDialog", "CInfoDialog", 0},
    {"CProfileDialog", "CDialog", 0},
    {"CCreateNewProfileDialog", "CDialog", 0},
    {"CCheckProfilesAction", "CActionLogic", 0},
    {"CQuestionDeleteProfileDialog", "CQuestionDialog", 0},
    {"CInfoCorruptedProfilesDialog", "CInfoDialog", 0},
    {"CInfoBadProfileNameDialog", "CInfoDialog", 0},
    {"CInfoListFullDialog", "CInfoDialog", 0},
    {"CInfoNoProfileSelectedDialog", "CInfoDialog", 0},
    {"CPageContainer", "CPanel", 0},
    {"CPage", "CPanel", 0},
    {"CPageNumberLabel", "CDynamicLabel", 0},
    {"CPageContainerAction", "CActionLogic", kAbstract},
    {"CShowPageAction", "CPageContainerAction", 0},
    {"CShowNextPageAction", "CPageContainerAction", 0},
    {"CShowPrevPageAction", "CPageContainerAction", 0},
};

const SCatalogueRow kPresentationClasses[] = {
    {"CXliveEngagementScreen", "CHierarchyObject", 0},
    {"CXlivePadActionDialog", "CDialog", 0},
    {"CXlivePlayerPresentation", "CHierarchyObject", 0},
    {"CXliveChangeUserAction", "CActionLogic", 0},
    {"CXliveShowHelpAction", "CActionLogic", 0},
    {"CXliveIsGuestUserCondition", "CCondition", 0},
};

std::vector<SCatalogueRow> AllRows() {
    std::vector<SCatalogueRow> rows(std::begin(kDialogClasses), std::end(kDialogClasses));
    rows.insert(rows.end(), std::begin(kPresentationClasses), std::end(kPresentationClasses));
    return rows;
}

TEST(DialogCatalogue, EveryClassIsRegisteredOnItsBaseWithItsFlags) {
    const std::vector<SCatalogueRow> rows = AllRows();
    EXPECT_EQ(rows.size(), 47u);
    for (const SCatalogueRow& row : rows) {
        SCOPED_TRACE(row.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), row.base);
        // The conditions carry the engine's condition mark besides; the
        // catalogue's flags are the ones the dialogs unit gives.
        EXPECT_EQ(type->GetClassFlags() & (kDeprecated | kAbstract | kStoredWithClass), row.flags);
    }
}

TEST(DialogCatalogue, AHierarchyCreatesEveryConcreteClassByItsName) {
    actiontest::ActionWorld world;
    for (const SCatalogueRow& row : AllRows()) {
        if (row.flags & kAbstract) continue;
        actiontest::ExpectCreatedByNameOnBase(world, row.name, row.base);
    }
}

TEST(DialogCatalogue, TheConsoleCreatesEachButTheAbstractPageAction) {
    actiontest::ActionWorld world;
    std::vector<projecttest::SConsoleCreateCase> cases;
    for (const SCatalogueRow& row : AllRows()) cases.push_back({row.name, (row.flags & kAbstract) != 0});
    projecttest::ExpectConsoleCreates(world.Game(), cases);
}

}  // namespace
}  // namespace dialogcatalogue
