// What the minigame base does for the concrete games, in a real game: the
// placeholder reset's minor comment for 2 s, the guidelines pop-up toggled
// (and only hidden while a skip runs), the hint's actions, the zooming
// rectangle of the scene while the game runs, the location switcher, the
// piece lists in tree order with their click connections, the pieces'
// input and cursors, and the animators behind the frame, the fast-forward
// and the busy answer.

#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Tests/Core/Minigames/Framework/EndWorld.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace endtest {
namespace {

using EndPieces = std::vector<std::shared_ptr<zk::CMinigameObject>>;
using EndNames = std::vector<std::string>;

EndNames EndNamesOf(const EndPieces& pieces) {
    EndNames names;
    for (const auto& piece : pieces) names.push_back(piece ? piece->GetName() : "(null)");
    return names;
}

TEST(EndReset, TheBaseShowsTheMinorCommentForTwoSecondsAndChangesNothing) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto remark = world.In<zk::CComment>("Remark");
    ASSERT_TRUE(remark);
    ASSERT_FALSE(remark->IsShown());
    world.Launch(world.puzzle);
    world.Clear();

    world.puzzle->ResetGame();

    EXPECT_TRUE(remark->IsShown());
    EXPECT_FLOAT_EQ(remark->GetRemainingTime(), 2.0f);
    ASSERT_TRUE(remark->GetTextLabel());
    EXPECT_EQ(remark->GetTextLabel()->GetCaption(), "Reset function not implemented in this minigame");
    EXPECT_TRUE(world.puzzle->IsActive());
    EXPECT_FALSE(world.puzzle->IsFinished());
    EXPECT_EQ(world.puzzle->starts, 1);
    EXPECT_EQ(world.Journal(), EndNames{});
    world.game.Frames(30);  // 1.5 s
    EXPECT_TRUE(remark->IsShown());
    world.game.Frames(30);  // 3 s, fade-out included
    EXPECT_FALSE(remark->IsShown());
}

TEST(EndGuidelines, ToggleShowsThenHides) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto popup = world.In<zk::CPopUpContent>("Guidelines");
    ASSERT_TRUE(popup);
    ASSERT_FALSE(popup->IsVisible());
    world.Launch(world.puzzle);
    world.puzzle->ToggleGuidelines(world.Hud());
    EXPECT_TRUE(popup->IsVisible());
    world.puzzle->ToggleGuidelines(world.Hud());
    EXPECT_FALSE(popup->IsVisible());
}

TEST(EndGuidelines, WhileASkipRunsTheyOnlyHide) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto popup = world.In<zk::CPopUpContent>("Guidelines");
    ASSERT_TRUE(popup);
    world.Launch(world.puzzle);
    world.puzzle->ToggleGuidelines(world.Hud());
    ASSERT_TRUE(popup->IsVisible());
    // A concrete skip that keeps the game running leaves the skip going.
    world.puzzle->finishOnSkip = false;
    world.puzzle->InvokeSkip();
    ASSERT_TRUE(world.puzzle->IsSkipping());
    world.puzzle->ToggleGuidelines(world.Hud());
    EXPECT_FALSE(popup->IsVisible());
    world.puzzle->ToggleGuidelines(world.Hud());
    EXPECT_FALSE(popup->IsVisible()) << "not shown during a skip";
    world.puzzle->ShowGuidelines(true, world.Hud());
    EXPECT_FALSE(popup->IsVisible());
}

TEST(EndGuidelines, WithoutAPopUpNothingHappens) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto other = world.In<CEndGame>("Other");
    ASSERT_TRUE(other);
    other->ToggleGuidelines(world.Hud());
    other->ShowGuidelines(true, nullptr);
    EXPECT_FALSE(world.In<zk::CPopUpContent>("Guidelines")->IsVisible());
}

TEST(EndHint, TheHintRunsTheActionsOfOnShowHint) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    EXPECT_TRUE(world.puzzle->HasHintToShow());
    world.Clear();
    world.puzzle->RefreshHintState();
    // Putting the game away and back is the hosting scene's business: the
    // base does nothing there.
    world.puzzle->OnHintRequested(true);
    world.puzzle->OnHintRequested(false);
    EXPECT_EQ(world.Journal(), EndNames{"note OnShowHint"});
}

TEST(EndZoomingRectangle, TheSceneUsesItWhileTheGameRuns) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto scene = world.puzzle->FindParentScene();
    auto rectangle = world.In<zk::CZoomingRectangle>("GameRect");
    ASSERT_TRUE(scene && rectangle);
    EXPECT_NE(scene->GetZoomingRectangle(), rectangle);
    world.Launch(world.puzzle);
    EXPECT_EQ(scene->GetZoomingRectangle(), rectangle);
    world.puzzle->FinishGame();
    EXPECT_FALSE(scene->GetZoomingRectangle());
    // A game without a rectangle leaves the scene's alone.
    scene->SetZoomingRectangle(rectangle, 0.0f);
    world.In<CEndGame>("Other")->ApplyZoomingRectangle(false);
    EXPECT_EQ(scene->GetZoomingRectangle(), rectangle);
}

TEST(EndSwitcher, TheLocationSwitcherTakesThePlayerToItsTarget) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.In<CEndGame>("Other")->UseLocationSwitcher();  // has none
    world.game.Frames(3);
    EXPECT_EQ(world.game.CurrentNodeName(), "Room");
    world.puzzle->UseLocationSwitcher();
    world.game.Frames(5);
    EXPECT_EQ(world.game.CurrentNodeName(), "Hall");
}

TEST(EndPieceLists, CollectsEveryPieceEachBeforeItsChildren) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    EndPieces pieces;
    CEndGame::CollectElements(pieces, world.puzzle);
    EXPECT_EQ(EndNamesOf(pieces), (EndNames{"PieceA", "PieceA1", "PieceB", "PieceC"}));
    // Appended to what the list holds; without a parent it stays as it is.
    CEndGame::CollectElements(pieces, world.In<zk::CHierarchyObject>("Board"));
    CEndGame::CollectElements(pieces, nullptr);
    EXPECT_EQ(EndNamesOf(pieces), (EndNames{"PieceA", "PieceA1", "PieceB", "PieceC", "PieceB"}));
    // A piece itself is listed with its children.
    EndPieces one;
    CEndGame::CollectElements(one, world.Piece("PieceA"));
    EXPECT_EQ(EndNamesOf(one), (EndNames{"PieceA", "PieceA1"}));
}

TEST(EndPieceLists, ConnectsTheListedPiecesOnceToTheirHandler) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto boardEar = world.MakeEar("board clicked");
    auto pieceEar = world.MakeEar("piece clicked");
    EndPieces pieces;
    CEndGame::CollectElements(pieces, world.In<zk::CHierarchyObject>("Board"), boardEar, "Heard");
    // Collected twice: still one connection each.
    EndPieces again;
    CEndGame::CollectElements(again, world.In<zk::CHierarchyObject>("Board"), boardEar, "Heard");
    CEndGame::CollectElements(pieces, world.Piece("PieceC"), pieceEar, "Heard");
    ASSERT_EQ(EndNamesOf(pieces), (EndNames{"PieceB", "PieceC"}));
    world.Clear();
    for (const auto& piece : pieces) piece->FireTrigger("OnMouseLeftButtonDown");
    world.Piece("PieceA")->FireTrigger("OnMouseLeftButtonDown");
    EXPECT_EQ(world.Journal(), (EndNames{"board clicked", "piece clicked"}));
}

TEST(EndPieceLists, SwitchInputAndCursorsOfEveryPiece) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    EndPieces pieces;
    CEndGame::CollectElements(pieces, world.puzzle);
    ASSERT_EQ(pieces.size(), 4u);
    pieces.push_back(nullptr);  // a gone piece is passed over

    CEndGame::SetElementsInputEnabled(pieces, false);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(pieces[i]->IsNoInput()) << pieces[i]->GetName();
    CEndGame::SetElementsInputEnabled(pieces, true);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(pieces[i]->IsNoInput()) << pieces[i]->GetName();

    struct {
        void (*set)(const EndPieces&, bool);
        bool on;
        int32_t mode;
    } const rows[] = {
        {&CEndGame::SetElementsOverCursor, true, 2},
        {&CEndGame::SetElementsOverCursor, false, 0},
        {&CEndGame::SetElementsQuestionCursor, true, 9},
        {&CEndGame::SetElementsQuestionCursor, false, 0},
    };
    for (const auto& row : rows) {
        row.set(pieces, row.on);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pieces[i]->GetOverCursorMode(), row.mode) << pieces[i]->GetName();
    }
}

TEST(EndAnimators, TheFrameTicksThemAfterTheirDelayAndDropsTheFinished) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto delayed = std::make_shared<EndAnimator>("delayed", 10.0f);
    delayed->SetDelay(0.5f);
    auto shortA = std::make_shared<EndAnimator>("shortA", 0.2f);
    auto shortB = std::make_shared<EndAnimator>("shortB", 0.2f);
    auto after = std::make_shared<EndAnimator>("after", 10.0f);
    for (const auto& animator : {delayed, shortA, shortB, after}) world.puzzle->GetAnimators().Append(animator);

    world.puzzle->Update(0.3f);
    EXPECT_TRUE(delayed->steps.empty()) << "still waiting";
    ASSERT_EQ(after->steps.size(), 1u) << "ticked in the frame two others finished in";
    EXPECT_EQ(world.puzzle->GetAnimators().GetCount(), 2u);
    world.puzzle->Update(0.3f);
    ASSERT_EQ(delayed->steps.size(), 1u);
    EXPECT_NEAR(delayed->steps[0], 0.1f, 1e-5f);
    world.puzzle->Update(0.3f);
    ASSERT_EQ(delayed->steps.size(), 2u);
    EXPECT_NEAR(delayed->steps[1], 0.3f, 1e-5f);
    EXPECT_FALSE(world.puzzle->AreTimedTasksDone());
}

TEST(EndAnimators, FastForwardFinishesTheLastFirstAndEndsTheBusyAnswer) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    float remaining = -1.0f;
    EXPECT_FALSE(world.puzzle->IsBusy(remaining));
    for (const char* name : {"first", "second", "third"})
        world.puzzle->GetAnimators().Append(std::make_shared<EndAnimator>(name, 5.0f));
    remaining = -1.0f;
    EXPECT_TRUE(world.puzzle->IsBusy(remaining));
    EXPECT_FLOAT_EQ(remaining, 0.0f);
    world.Clear();

    world.puzzle->FastForward();

    EXPECT_EQ(world.Journal(), (EndNames{"finish third", "finish second", "finish first"}));
    EXPECT_TRUE(world.puzzle->AreTimedTasksDone());
    EXPECT_FALSE(world.puzzle->IsBusy(remaining));
}

TEST(EndHUD, TheMinigameIsTheHUDsWhileItIsTheOneShown) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    EXPECT_FALSE(world.puzzle->IsCurrentHUDMinigame());
    world.Launch(world.puzzle);
    EXPECT_TRUE(world.puzzle->IsCurrentHUDMinigame());
    auto other = world.In<CEndGame>("Other");
    EXPECT_FALSE(other->IsCurrentHUDMinigame());
    // Another game taking the HUD makes it the current one.
    world.Launch(other);
    EXPECT_TRUE(other->IsCurrentHUDMinigame());
    EXPECT_FALSE(world.puzzle->IsCurrentHUDMinigame());
}

}  // namespace
}  // namespace endtest
