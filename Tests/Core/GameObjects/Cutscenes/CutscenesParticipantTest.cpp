// The cut-scenes in the game flow, on real map files through the real
// project: a playing cut-scene takes Escape and the back key before the
// later cases, skipped only when its skip button shows; on a cut-scene node
// the back key skips the cut-scene (as the invoker allows) or goes back to
// the main menu; a working-thread node also wants its skip button shown; a
// cut-scene playing inside the top dialog takes the key before the dialog;
// on the extras screen Escape skips a playing cut-scene too, and the pages
// go back only once nothing plays.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {
namespace {

// An invoker whose one step has nothing to play: it plays until it is
// skipped or clicked on.
std::shared_ptr<zk::CCutsceneInvoker> AddWaitingInvoker(FileBuilder& map, const std::string& name,
                                                        const zk::HierarchyObjectPtr& parent) {
    auto invoker = map.Add<zk::CCutsceneInvoker>(name, parent);
    map.Add<zk::CInvokeCutsceneAction>("Scenarios_wait", invoker->GetObjectSelf());
    return invoker;
}

// A map whose scene holds a cut-scene invoker and its custom skip button.
void WriteInvokerMap(const std::string& folder, const std::string& file, const std::string& prefix) {
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>(prefix + "Scene");
    AddWaitingInvoker(map, prefix + "Invoker", scene)->m_CustomSkipButton =
        map.Add<zk::CWidget>(prefix + "SkipButton", scene);
    map.Save(folder, file);
}

//   level1: Level1Scene with Invoker (skip button SkipButton),
//           LocalDialog holding DialogInvoker (skip button DialogSkipButton)
//           and the hidden zoom content OtherZoom; HUDScene with the zoom
//           scene Zooms (a current layout)
//   cut:    CutInvoker with CutSkipButton; "Back: Switch To Main Menu"
//   thread: ThreadInvoker with ThreadSkipButton (a node that runs no job)
//   extras: Pages (Root, Child; Child active) and ExtrasInvoker with
//           ExtrasSkipButton
void LayOutCutscenes(MapGameLayout& layout) {
    auto content = layout.content;
    content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.file.Node<zk::CProject_CutScene>("Cut", "cut.morlmap", content)->m_BackSwitchToMainMenu = true;
    // Neither loading nor saving: the node only shows its cut-scene.
    layout.file.Node<zk::CProject_CutSceneWorkingThread>("Thread", "thread.morlmap", content)->m_JobType = 2;
    layout.file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");

    FileBuilder level1Map;
    auto scene = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
    AddWaitingInvoker(level1Map, "Invoker", scene)->m_CustomSkipButton =
        level1Map.Add<zk::CWidget>("SkipButton", scene);
    auto localDialog = level1Map.Add<zk::CDialog>("LocalDialog", scene);
    AddWaitingInvoker(level1Map, "DialogInvoker", localDialog)->m_CustomSkipButton =
        level1Map.Add<zk::CWidget>("DialogSkipButton", localDialog);
    level1Map.Add<zk::CZoomContent>("OtherZoom", scene)->SetVisible(false);
    auto hudScene = level1Map.Add<zk::CNonWideScene2D>("HUDScene");
    level1Map.Add<zk::CZoomScene>("Zooms", hudScene)->m_ZoomSceneMigratedFlag = true;
    level1Map.Save(layout.folder, "level1.morlmap");

    WriteInvokerMap(layout.folder, "cut.morlmap", "Cut");
    WriteInvokerMap(layout.folder, "thread.morlmap", "Thread");

    FileBuilder extras;
    auto extrasScene = extras.Add<zk::CNonWideScene2D>("ExtrasScene");
    auto pages = extras.Add<zk::CExtrasPageContainer>("Pages", extrasScene);
    auto root = extras.Add<zk::CExtrasPage>("Root", pages);
    auto child = extras.Add<zk::CExtrasPage>("Child", pages);
    child->m_ParentPage = root;
    pages->m_DefaultPage = root;
    pages->m_ActivePage = child;
    AddWaitingInvoker(extras, "ExtrasInvoker", extrasScene)->m_CustomSkipButton =
        extras.Add<zk::CWidget>("ExtrasSkipButton", extrasScene);
    extras.Save(layout.folder, "extras.morlmap");
}

TEST(CutscenesInTheGame, APlayingCutSceneIsSkippedOnlyWhenItsSkipButtonShows) {
    MapGame game(LayOutCutscenes);
    ASSERT_TRUE(game.Enter("Level1"));
    auto invoker = game.In<zk::CCutsceneInvoker>("Invoker");
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    ASSERT_TRUE(invoker && zooms);
    invoker->PlayCutscene();
    game.In<zk::CWidget>("SkipButton")->SetVisible(false);
    zktest::OpenZoomAtOnce(zooms, FindNamed(game.Current(), "OtherZoom"));
    game.Key(kBackKey);
    EXPECT_TRUE(invoker->IsPlaying()) << "no skip without the skip button";
    EXPECT_TRUE(zooms->GetCurrentContent()) << "the cut-scene still holds the key";
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());

    game.In<zk::CWidget>("SkipButton")->SetVisible(true);
    game.Key(kBackKey);
    EXPECT_FALSE(invoker->IsPlaying()) << "skipped";
    EXPECT_TRUE(zooms->GetCurrentContent()) << "and nothing else";

    // Escape on a location is not the cut-scene's: the menu opens over it.
    invoker->PlayCutscene();
    zooms->CloseOpenedZoom(false);
    game.Key(kEscapeKey);
    EXPECT_TRUE(invoker->IsPlaying());
    EXPECT_EQ(game.TopDialogName(), "Menu");
}

TEST(CutscenesInTheGame, ACutSceneNodeSkipsItsCutSceneOrGoesBackToTheMainMenu) {
    MapGame game(LayOutCutscenes);
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(game.Enter("Cut"));
    auto invoker = game.In<zk::CCutsceneInvoker>("CutInvoker");
    ASSERT_TRUE(invoker);
    // The skip button does not count here; "Skip on back button" does.
    game.In<zk::CWidget>("CutSkipButton")->SetVisible(false);
    invoker->m_SkipOnBackButton = false;
    invoker->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_TRUE(invoker->IsPlaying()) << "the invoker refuses the back key";
    EXPECT_FALSE(game.project->IsMainMenuRequested()) << "a playing cut-scene keeps the node";

    invoker->m_SkipOnBackButton = true;
    game.Key(kBackKey);
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(game.project->IsMainMenuRequested());

    game.Key(kBackKey);
    EXPECT_TRUE(game.project->IsMainMenuRequested()) << "nothing plays: the node's way back";
}

TEST(CutscenesInTheGame, AWorkingThreadNodeAlsoWantsTheSkipButtonShown) {
    MapGame game(LayOutCutscenes);
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(game.Enter("Thread"));
    auto invoker = game.In<zk::CCutsceneInvoker>("ThreadInvoker");
    ASSERT_TRUE(invoker);
    auto skipButton = game.In<zk::CWidget>("ThreadSkipButton");
    invoker->PlayCutscene();
    // The play shows the button; hidden again, it keeps the back key out.
    skipButton->SetVisible(false);
    game.Key(kBackKey);
    EXPECT_TRUE(invoker->IsPlaying()) << "its skip button is hidden";
    skipButton->SetVisible(true);
    game.Key(kBackKey);
    EXPECT_FALSE(invoker->IsPlaying());
}

TEST(CutscenesInTheGame, ACutScenePlayingInsideTheTopDialogTakesTheKeyBeforeIt) {
    MapGame game(LayOutCutscenes);
    ASSERT_TRUE(game.Enter("Level1"));
    auto local = game.In<zk::CDialog>("LocalDialog");
    auto inside = game.In<zk::CCutsceneInvoker>("DialogInvoker");
    ASSERT_TRUE(local && inside);
    game.Current()->ShowDialog(local, 0.0f);
    inside->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_FALSE(inside->IsPlaying()) << "skipped";
    EXPECT_FALSE(local->IsClosing()) << "the dialog stays";

    // A cut-scene outside the dialog leaves the key to the dialog.
    auto outside = game.In<zk::CCutsceneInvoker>("Invoker");
    outside->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_TRUE(outside->IsPlaying());
    EXPECT_TRUE(local->IsClosing());
}

TEST(CutscenesInTheGame, OnTheExtrasScreenEscapeSkipsAPlayingCutSceneBeforeThePagesGoBack) {
    const struct {
        int key;
        bool skipButtonShown;
        bool skipped;
    } rows[] = {
        {kEscapeKey, false, true},
        {kBackKey, false, false},  // the back key keeps its rule: the skip button must show
        {kBackKey, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.key << (row.skipButtonShown ? " with" : " without") << " skip button");
        MapGame game(LayOutCutscenes);
        ASSERT_TRUE(game.Enter("Extras"));
        auto invoker = game.In<zk::CCutsceneInvoker>("ExtrasInvoker");
        auto pages = game.In<zk::CExtrasPageContainer>("Pages");
        ASSERT_TRUE(invoker && pages);
        invoker->PlayCutscene();
        // The play shows the button; the row decides whether it stays.
        game.In<zk::CWidget>("ExtrasSkipButton")->SetVisible(row.skipButtonShown);
        game.Key(row.key);
        EXPECT_EQ(!invoker->IsPlaying(), row.skipped);
        EXPECT_EQ(pages->GetActivePage()->GetName(), "Child") << "the playing cut-scene held the key";
        invoker->SkipCutscene();
        game.Key(row.key);
        EXPECT_EQ(pages->GetActivePage()->GetName(), "Root") << "nothing plays: the pages go back";
    }
}

}  // namespace
}  // namespace projecttest
