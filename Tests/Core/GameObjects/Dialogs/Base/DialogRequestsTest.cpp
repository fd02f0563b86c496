// Requests the dialog and its actions refuse or survive: a second show, a
// close with nothing open, a dialog destroyed while listed, a class that no
// content holds, actions without a dialog; and a game saved while a dialog of
// the dialogs map is shown, loaded again.

#include "Tests/Core/GameObjects/Dialogs/Base/DialogBaseWorld.h"

#include "Core/Source/GameObjects/Dialogs/HideDialogAction.h"
#include "Core/Source/GameObjects/Dialogs/ShowDialogAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dialogbasetest {
namespace requests {
namespace {

using projecttest::LogCapture;

int CountNamed(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    int count = 0;
    for (zk::CHierarchyObjectIterator it(map->GetRoot()); zk::HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        count += object->GetName() == name;
    return count;
}

class DialogRequests : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.entered);
        map = game.Current();
        game.ear->ListenTo(game.box);
    }
    BaseGame game;
    std::shared_ptr<zk::CHierarchy> map;
};

TEST_F(DialogRequests, ASecondShowIsRefusedAwayFromHomeAndWarnedAtHome) {
    // Away from home: the dialog's own refusal, nothing else runs.
    game.box->ShowDialog(map, 0.0f);
    Journal().clear();
    LogCapture log;
    game.box->ShowDialog(map, 0.0f);
    EXPECT_TRUE(log.Has('e', "Dialog already shown: Box"));
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(map->GetDialogStackSize(), 1u);
    game.box->HideDialog(true, 0.0f);

    // At home (a dialog of the map itself): the stack's warning, after the
    // open-start actions ran again; no "OnOpen" and one entry.
    auto local = projecttest::HeldAs<zk::CDialog>(
        map->CreateObject(zk::CDialog::GetStaticTypeInfo(), "Local", map->GetRoot()));
    ASSERT_TRUE(local);
    auto ear = game.AddEar("Local");
    ear->ListenTo(local);
    local->ShowDialog(map, 0.0f);
    Journal().clear();
    log.Clear();
    local->ShowDialog(map, 0.0f);
    EXPECT_TRUE(log.Has('w', "Dialog is already opened!"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Local trigger OnOpen"), 0);
    EXPECT_EQ(map->GetDialogStackSize(), 1u);
    EXPECT_EQ(local->GetParentRaw(), zk::CHierarchyObject::From(map->GetRoot())) << "it stays where it is";
    EXPECT_EQ(local->GetRenderLayer(), 13);
}

TEST_F(DialogRequests, ACloseWithNothingOpenOnlyRunsTheCloseStart) {
    JournalLog journalLog;
    Journal().clear();
    game.box->HideDialog(true, zk::CDialog::kTransitionTime);
    EXPECT_EQ(Journal(), (Lines{"log HideDialog: Box", "actions OnDialogCloseStart", "trigger OnDialogHide",
                                "log No dialog to close"}));
}

TEST_F(DialogRequests, ADialogDestroyedWhileListedLeavesAnExpiredEntryAndTheRestCloses) {
    auto local = projecttest::HeldAs<zk::CDialog>(
        map->CreateObject(zk::CDialog::GetStaticTypeInfo(), "Doomed", map->GetRoot()));
    ASSERT_TRUE(local);
    game.box->ShowDialog(map, 0.0f);
    local->ShowDialog(map, 0.0f);
    ASSERT_EQ(map->GetDialogStackSize(), 2u);
    std::weak_ptr<zk::CDialog> watched = local;
    map->DestroyObject(local);
    local.reset();
    game.Frames(1);
    ASSERT_TRUE(watched.expired());
    EXPECT_EQ(game.TopDialogName(), "(none)") << "an expired top entry";
    EXPECT_FALSE(map->GetWidgetAt(BaseGame::CentreOf(game.behind), false)) << "no widget under an expired top";
    Journal().clear();
    game.box->HideDialog(false, 0.0f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "trigger OnAccept"), 1);
    EXPECT_EQ(game.box->GetOwnerHierarchy(), game.DialogsMap());
    game.Frames(2);
}

TEST_F(DialogRequests, AClassNoContentHoldsIsLoggedAndFoundClassesAnswer) {
    LogCapture log;
    EXPECT_FALSE(game.box->FindDialogType("CNoSuchDialog"));
    EXPECT_TRUE(log.Has('e', "Failed to find dialog: CNoSuchDialog!"));
    EXPECT_EQ(game.box->FindDialogType("CAcceptingDialog"), game.accepting);
    // Without a project (a loose hierarchy) nothing is found either.
    auto loose = ZarnelTest::MakeHierarchy("Loose");
    auto stray = projecttest::HeldAs<zk::CDialog>(
        loose->CreateObject(zk::CDialog::GetStaticTypeInfo(), "Stray", loose->GetRoot()));
    ASSERT_TRUE(stray);
    log.Clear();
    EXPECT_FALSE(stray->FindDialogType("CAcceptingDialog"));
    EXPECT_TRUE(log.Has('e', "Failed to find dialog: CAcceptingDialog!"));
    loose->Finalize();
}

TEST_F(DialogRequests, ActionsWithoutADialogAreNotFired) {
    auto show = projecttest::HeldAs<zk::CShowDialogAction>(
        map->CreateObject(zk::CShowDialogAction::GetStaticTypeInfo(), "EmptyShow", map->GetRoot()));
    auto hide = projecttest::HeldAs<zk::CHideDialogAction>(
        map->CreateObject(zk::CHideDialogAction::GetStaticTypeInfo(), "EmptyHide", map->GetRoot()));
    auto ear = game.AddEar("Action");
    ASSERT_TRUE(show && hide && ear);
    for (const std::shared_ptr<zk::CActionLogic>& action :
         {std::static_pointer_cast<zk::CActionLogic>(show), std::static_pointer_cast<zk::CActionLogic>(hide)}) {
        SCOPED_TRACE(action->GetName());
        ASSERT_TRUE(action->ConnectUniqueTriggerTo("OnFired", ear, "OnOpen"));
        Journal().clear();
        EXPECT_FALSE(action->FireAction());
        EXPECT_EQ(Journal(), Lines{}) << "no \"OnFired\"";
    }
    // With the dialog set both fire; the hide answers cancelled as asked.
    show->m_Dialog = game.box->GetSelf();
    hide->m_Dialog = game.box->GetSelf();
    hide->m_IsCancel = true;
    Journal().clear();
    EXPECT_TRUE(show->FireAction());
    EXPECT_EQ(game.TopDialogName(), "Box");
    EXPECT_TRUE(game.box->IsFading()) << "over the transition time";
    game.Frames(4);
    EXPECT_TRUE(hide->FireAction());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "trigger OnCancel"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Action trigger OnOpen"), 2) << "\"OnFired\" twice";
    game.Frames(4);
    EXPECT_EQ(game.box->GetOwnerHierarchy(), game.DialogsMap());
}

TEST_F(DialogRequests, OnlyMacIosAndAndroidSwapTheButtonsAndThisPlatformIsNoneOfThem) {
    struct Row {
        int32_t platform;
        bool swaps;
    };
    for (const Row& row : {Row{-1, false}, Row{0, false}, Row{1, true}, Row{2, true}, Row{3, true}, Row{4, false}})
        EXPECT_EQ(zk::CDialog::IsReversedButtonsPlatform(row.platform), row.swaps) << row.platform;
    game.accepting->m_AllowReversedButtons = true;
    game.accepting->ShowDialog(map, 0.0f);
    EXPECT_FALSE(game.accepting->m_ButtonsAlreadyReversed) << "Linux keeps OK and Cancel where they are";
    game.accepting->HideDialog(true, 0.0f);
}

TEST(DialogSave, AGameSavedWhileADialogIsShownLoadsWithTheDialogAtHomeOnly) {
    BaseGame game(true);
    ASSERT_TRUE(game.entered);
    auto level = game.Current();
    auto levelNode = game.Node("Level1");
    ASSERT_TRUE(levelNode);
    game.box->ShowDialog(level, 0.0f);
    ASSERT_EQ(game.box->GetOwnerHierarchy(), level);
    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    const std::string saved = ZarnelTest::ReadFileBytes(game.MainPackage());
    ASSERT_FALSE(saved.empty()) << game.MainPackage();

    // Out to the main menu, the save made while the box was shown put back,
    // and the location entered from it.
    game.project->ReturnToMainMenu();
    for (int i = 0; i < 40 && game.Current() == level; ++i) game.Frames(1);
    ASSERT_NE(game.Current(), level);
    EXPECT_EQ(game.box->GetOwnerHierarchy(), game.DialogsMap());
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game.MainPackage(), saved));
    LogCapture log;
    ASSERT_TRUE(game.Enter("Level1"));
    auto loaded = game.Current();
    EXPECT_TRUE(log.Contains("Binary map 'level1.morlmap' loaded in time")) << "from the save";
    EXPECT_FALSE(log.Contains("already exists in hierarchy"));
    EXPECT_EQ(CountNamed(loaded, "Box"), 0);
    EXPECT_EQ(CountNamed(loaded, "BoxButton"), 0);
    EXPECT_EQ(CountNamed(game.DialogsMap(), "Box"), 1);
    EXPECT_EQ(projecttest::FindAs<zk::CDialog>(game.DialogsMap(), "Box"), game.box);

    // Shown again in the loaded location.
    game.box->ShowDialog(loaded, 0.0f);
    EXPECT_EQ(game.box->GetOwnerHierarchy(), loaded);
    EXPECT_EQ(CountNamed(loaded, "Box"), 1);
    game.box->HideDialog(true, 0.0f);
}

}  // namespace
}  // namespace requests
}  // namespace dialogbasetest
