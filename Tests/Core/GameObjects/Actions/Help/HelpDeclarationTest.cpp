// The declarations hierarchy files and the editor rely on for the diary
// actions, the help and reward actions and the least forms they reach:
// each class's own fields in order with their flags and descriptions, the
// constructors' defaults, and every class through the registry round trip
// (XML and binary twin).

#include "Core/Source/GameObjects/Actions/Diary/ActivateDiaryButtonAction.h"
#include "Core/Source/GameObjects/Actions/Diary/ChangeDiaryPageAction.h"
#include "Core/Source/GameObjects/Actions/Diary/OpenCloseDiaryAction.h"
#include "Core/Source/GameObjects/Actions/Help/AddHintsAction.h"
#include "Core/Source/GameObjects/Actions/Help/HideTutorialAction.h"
#include "Core/Source/GameObjects/Actions/Help/HighlightObjectAction.h"
#include "Core/Source/GameObjects/Actions/Help/SetHintLoadAnimationAction.h"
#include "Core/Source/GameObjects/Actions/Help/TestCollectAchievementAction.h"
#include "Core/Source/GameObjects/Actions/Help/ToggleGlimmeringAction.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace helpactionstest {
namespace {

TEST(HelpDeclarations, FieldsInOrderWithTheirFlagsAndDescriptions) {
    const char* const kTab = "The tab on which the action should have effect.";
    const std::vector<actiontest::SDeclaredClass> rows = {
        {"CChangeDiaryPageAction",
         {{"Diary tab", 0, kTab}, {"Show next page", 0, "Select to show next page. Deselect to show previous page."}}},
        {"CSwitchDiaryPageAction", {{"Diary tab", 0, kTab}}},
        {"CShowDiaryTabAction", {{"Target", 0, "Select a Diary tab which this action should show."}}},
        {"COpenCloseDiaryAction",
         {{"Diary button", 0, "Select a DiaryButton object connected with the Diary which this action should open."},
          {"Open", 0, "When selected, the action will open the diary. When deselected, the diary will be closed."}}},
        {"CActivateDiaryButtonAction", {{"Activate", 0, ""}}},
        {"CUnlockDiaryEntryAction", {{"Target", 0, "Target DiaryEntry to be unlocked by this action."}}},
        {"CUnlockDiaryObjectiveAction", {{"Target", 0, "The DiaryObjective to be unlocked by this action."}}},
        {"CCompleteDiaryObjectiveAction", {{"Target", 0, "The DiaryObjective to be completed by this action."}}},
        {"CAddHintsAction", {{"Amount", 0, ""}}},
        {"CSetHintLoadAnimationAction",
         {{"Hint load animation:", 0x40, "Animations from vector \"Recharge hint animations\" in HintSystem"}}},
        {"CToggleGlimmeringAction", {{"Enable Glimmering", 0, ""}, {"Target Object", 0, ""}}},
        {"CHighlightObjectAction", {{"Target", 0, ""}, {"Enable", 0, ""}}},
        {"CCollectAchievementAction",
         {{"Achievement", 0, "Select EventAchievement object which should be collected while this action is fired."}}},
        {"CTestCollectAchievementAction",
         {{"Full Collect", 0, "If set to false, achievement will be collected step by step."}, {"Target", 0, ""}}},
        {"CCollectCollectibleAction",
         {{"Collectible", 0, "Select Collectible object which should be collected while this action is fired."}}},
        {"CHideTutorialAction", {{"Tutorial", 0, ""}, {"Finish", 0, ""}}},
        {"CResetTutorialAction", {{"Tutorial Group", 0x40, ""}}},
        {"CDiaryPage",
         {{"unlocked", 0, "Indicates a page, which is unlocked in the diary."}, {"page_number", 0x1, ""}}},
        {"CDiaryPageContent", {{"unlocked", 0, "Indicates content, which is unlocked in the diary."}}},
        {"CEventAchievement",
         {{"Count", 0, ""},
          {"Repetition Count", 0x1, ""},
          {"Last State", 0x1, ""},
          {"Present On Completion", 0,
           "Used by event achievement, if not set then information about finishing achievement will not be."}}},
    };
    actiontest::ExpectDeclaredFields(rows);
}

TEST(HelpDeclarations, TheConstructorsDefaults) {
    EXPECT_FALSE(zk::CChangeDiaryPageAction().m_ShowNextPage);
    EXPECT_FALSE(zk::COpenCloseDiaryAction().m_Open);
    EXPECT_TRUE(zk::CActivateDiaryButtonAction().m_Activate);
    EXPECT_EQ(zk::CAddHintsAction().m_Amount, 1u);
    EXPECT_EQ(zk::CSetHintLoadAnimationAction().m_HintLoadAnimation, -1);
    EXPECT_FALSE(zk::CToggleGlimmeringAction().m_EnableGlimmering);
    EXPECT_TRUE(zk::CHighlightObjectAction().m_Enable);
    EXPECT_TRUE(zk::CTestCollectAchievementAction().m_FullCollect);
    EXPECT_TRUE(zk::CHideTutorialAction().m_Finish);
    EXPECT_TRUE(zk::CHideTutorialAction().IsAllConditionsRequired());
    zk::CDiaryTab tab;
    EXPECT_TRUE(tab.m_Active);
    EXPECT_EQ(tab.m_CurrentPage, -1);
}

// The pages and page content are left out: loaded into a game they show or
// hide by "unlocked", so their visibility differs from a fresh object's by
// design; the diary tests load them.
TEST(HelpDeclarations, EveryClassSurvivesTheRegistryRoundTrip) {
    for (const char* name : {"CChangeDiaryPageAction",
                             "CSwitchDiaryPageAction",
                             "CShowDiaryTabAction",
                             "COpenCloseDiaryAction",
                             "CActivateDiaryButtonAction",
                             "CUnlockDiaryEntryAction",
                             "CUnlockDiaryObjectiveAction",
                             "CCompleteDiaryObjectiveAction",
                             "CAddHintsAction",
                             "CSetHintLoadAnimationAction",
                             "CToggleGlimmeringAction",
                             "CHighlightObjectAction",
                             "CCollectAchievementAction",
                             "CTestCollectAchievementAction",
                             "CCollectCollectibleAction",
                             "CHideTutorialAction",
                             "CResetTutorialAction",
                             "CDiaryPageGenerator",
                             "CDiaryObjectiveStyle",
                             "CEventAchievement",
                             "CDiaryTab"})
        actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace helpactionstest
