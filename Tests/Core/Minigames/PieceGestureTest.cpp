// The gestures of minigame pieces played through the real input queue of a
// game on a real map file: the kinds a piece expects (and a connected
// function that changes them while they are asked), drags that move the
// piece by the pointer, the drag position offset and the device offset,
// the render group a dragged piece takes, the piece moved on top of its
// siblings, the drop target and a cancelled drag, grabs that hide the
// cursor, rotation by two fingers, simple touches and first touches.

#include "Tests/Core/Minigames/PieceWorld.h"
#include "Tests/Support/Game/DeviceProfile.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace piecetest {
namespace {

using zk::vec2;
using Lines = std::vector<std::string>;

// The tile's top-left corner in its scene. The scene's view shifts it on
// the screen, so the tests work in screen (absolute) points, which the
// pointer uses too.
const vec2 kTileCorner{100.0f, 100.0f};

vec2 Plus(const vec2& a, const vec2& b) { return vec2{a.x + b.x, a.y + b.y}; }

// Where drags end, and where a tile pressed at its centre then has its
// corner.
const vec2 kDragEnd{450.0f, 350.0f};
const vec2 kDraggedCorner{400.0f, 300.0f};
// A point on the tile, for touches.
const vec2 kOnTile{150.0f, 150.0f};

std::set<int> Expected(zk::CMinigameObject& piece) {
    std::set<int> kinds;
    piece.GetExpectedGestures(kinds);
    return kinds;
}

// One tile on the board.
void LayOutTile(PieceLayout& layout) { AddPiece(layout.map, "Tile", layout.scene, kTileCorner); }

// --- Expected gestures -------------------------------------------------------

TEST(PieceExpectedGestures, AFreshPieceExpectsTheTapAloneAndEverySwitchAddsItsKind) {
    PieceGame game(LayOutTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    EXPECT_EQ(Expected(*tile), (std::set<int>{0}));
    const struct {
        const char* name;
        void (*set)(zk::CMinigameObject&, bool);
        int kind;
    } switches[] = {
        {"Allow Tap", [](zk::CMinigameObject& p, bool on) { p.SetAllowTap(on); }, 0},
        {"Allow Drag", [](zk::CMinigameObject& p, bool on) { p.SetAllowDrag(on); }, 1},
        {"Allow Grab", [](zk::CMinigameObject& p, bool on) { p.SetAllowGrab(on); }, 2},
        {"rotation", [](zk::CMinigameObject& p, bool on) { p.SetRotationAllowed(on); }, 4},
        {"first touch", [](zk::CMinigameObject& p, bool on) { p.SetAllowFirstTouch(on); }, 5},
        {"Allow simple touch", [](zk::CMinigameObject& p, bool on) { p.SetAllowSimpleTouch(on); }, 9},
    };
    for (const auto& s : switches) {
        s.set(*tile, false);
        EXPECT_EQ(Expected(*tile).count(s.kind), 0u) << s.name;
        s.set(*tile, true);
        EXPECT_EQ(Expected(*tile).count(s.kind), 1u) << s.name;
    }
    EXPECT_EQ(Expected(*tile), (std::set<int>{0, 1, 2, 4, 5, 9}));
    for (const auto& s : switches) s.set(*tile, false);
    EXPECT_TRUE(Expected(*tile).empty()) << "no default entry of the widget base";
}

TEST(PieceExpectedGestures, AFunctionConnectedToTheQuestionChangesASwitchBeforeTheKindsAreTaken) {
    PieceGame game(LayOutTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    // Without the connection a drag does not move a piece that only taps.
    const vec2 corner = tile->GetPositionAbsolute();
    game.MouseDrag(PieceCentre(*tile), kDragEnd);
    EXPECT_EQ(tile->GetPositionAbsolute(), corner);
    EXPECT_TRUE(game.Take().empty());

    ASSERT_TRUE(game.Listen(tile, "OnGetExpectedGestures", "AllowDrag"));
    game.MouseDrag(PieceCentre(*tile), kDragEnd);
    const Lines heard = game.Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Tile allows drag");
    EXPECT_TRUE(tile->IsDragAllowed());
    EXPECT_EQ(tile->GetPositionAbsolute(), kDraggedCorner) << "the input asked, and dragged the piece";
}

// --- Drag ----------------------------------------------------------------------

TEST(PieceDrag, ThePieceFollowsThePointerWithTheDragPositionOffsetOnlyWhileItMoves) {
    const struct {
        const char* name;
        bool moveWithDrag;
        vec2 dragPositionOffset;
        vec2 whileDragged;  // the piece's corner; (-1, -1): where it was
        vec2 released;
    } cases[] = {
        {"plain", true, {0, 0}, kDraggedCorner, kDraggedCorner},
        {"with a drag position offset", true, {20, -10}, {420, 290}, kDraggedCorner},
        {"not moved by the drag", false, {20, -10}, {-1, -1}, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PieceGame game(LayOutTile);
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile);
        tile->SetAllowDrag(true);
        tile->SetMoveWithDrag(c.moveWithDrag);
        tile->SetDragPositionOffset(c.dragPositionOffset);
        const vec2 corner = tile->GetPositionAbsolute();
        game.MouseDrag(PieceCentre(*tile), kDragEnd, false);
        EXPECT_EQ(tile->GetPositionAbsolute(), c.whileDragged.x < 0 ? corner : c.whileDragged);
        EXPECT_EQ(tile->GetInputPosition(), kDragEnd);
        game.MouseUp(kDragEnd);
        EXPECT_EQ(tile->GetPositionAbsolute(), c.released.x < 0 ? corner : c.released);
        EXPECT_EQ(tile->GetInputPosition(), kDragEnd);
    }
}

TEST(PieceDrag, DragWithOffsetHoldsThePieceAtTheDevicesDragOffsetFromThePointer) {
    PieceGame game(LayOutTile);
    ASSERT_TRUE(game.Ready());
    // The device profile is the process's: given back however the test ends.
    struct DeviceScope {
        ~DeviceScope() { projecttest::ClearDeviceProfile(); }
    } deviceScope;
    ASSERT_TRUE(projecttest::UseDeviceProfile("iphone4"));
    const vec2 device = zk::GetPortingManager()->GetDragOffset();
    ASSERT_NE(device, (vec2{0, 0})) << "a device that lifts dragged pieces";
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    tile->SetAllowDrag(true);
    tile->SetDragWithOffset(true);
    game.MouseDrag(PieceCentre(*tile), kDragEnd, false);
    EXPECT_EQ(tile->GetPositionAbsolute(), (vec2{kDragEnd.x + device.x, kDragEnd.y + device.y}));
    game.MouseUp(kDragEnd);
    EXPECT_EQ(tile->GetPositionAbsolute(), (vec2{kDragEnd.x + device.x, kDragEnd.y + device.y}));
}

TEST(PieceDrag, ADraggedPieceIsLiftedUnlessItKeepsTheDefaultRenderGroup) {
    for (bool keepDefault : {false, true}) {
        SCOPED_TRACE(keepDefault ? "default group kept" : "lifted");
        PieceGame game(LayOutTile);
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile);
        ASSERT_EQ(tile->GetRenderLayer(), 7);
        tile->SetAllowDrag(true);
        tile->SetDragDefaultRenderGroup(keepDefault);
        game.MouseDrag(PieceCentre(*tile), kDragEnd, false);
        EXPECT_EQ(tile->GetRenderLayer(), keepDefault ? 7 : 13);
        game.MouseUp(kDragEnd);
        EXPECT_EQ(tile->GetRenderLayer(), 7);
    }
}

TEST(PieceDrag, AutoMoveOnTopLeavesTheReleasedPieceLastAmongItsSiblings) {
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "moved on top" : "kept in place");
        PieceGame game([&](PieceLayout& layout) {
            auto tile = AddPiece(layout.map, "Tile", layout.scene, kTileCorner);
            tile->m_AutoMoveOnTop = onTop;
            tile->m_AllowDrag = true;
            AddPiece(layout.map, "Second", layout.scene, {600, 100});
            AddPiece(layout.map, "Third", layout.scene, {600, 400});
        });
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile);
        zk::CHierarchyObject* scene = tile->GetParentRaw();
        ASSERT_TRUE(scene);
        const std::vector<zk::CHierarchyObject*> before = scene->GetChildren();
        ASSERT_GE(before.size(), 3u);
        EXPECT_EQ(before.front(), tile.get());
        game.MouseDrag(PieceCentre(*tile), kDragEnd);
        const std::vector<zk::CHierarchyObject*> after = scene->GetChildren();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after.back() == tile.get(), onTop);
        EXPECT_EQ(after.front() == tile.get(), !onTop);
    }
}

// The tile and the widget "Target" (600, 400 to 700, 500) it is dropped on.
void LayOutTileAndTarget(PieceLayout& layout) {
    auto tile = AddPiece(layout.map, "Tile", layout.scene, kTileCorner);
    tile->m_AllowDrag = true;
    projecttest::AddPlaced<zk::CPanel>(layout.map, "Target", layout.scene, {600, 400}, {100, 100});
}

TEST(PieceDrag, TheWidgetUnderTheReleasedPieceIsTheDropTargetUntilADragIsCancelled) {
    PieceGame game(LayOutTileAndTarget);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    auto target = game.Find<zk::CWidget>("Target");
    ASSERT_TRUE(tile && target);
    EXPECT_FALSE(tile->GetLastDropObject());
    // Pressed at its centre, the tile's corner lands on the target's centre.
    const vec2 onTarget = Plus(PieceCentre(*target), vec2{50, 50});
    game.MouseDrag(PieceCentre(*tile), onTarget);
    EXPECT_EQ(tile->GetPositionAbsolute(), PieceCentre(*target));
    EXPECT_EQ(tile->GetLastDropObject(), target);

    // A drag ended over nothing forgets it.
    game.MouseDrag(onTarget, {350, 650});
    EXPECT_FALSE(tile->GetLastDropObject());
    game.MouseDrag({350, 650}, onTarget);
    ASSERT_EQ(tile->GetLastDropObject(), target);

    // A touch drag that the system cancels: the tile stays where the last
    // move put it, and the drop target is gone.
    const vec2 to{300, 300};
    game.TouchBegan(1, onTarget);
    for (const vec2& at : projecttest::EvenSteps(onTarget, to)) game.TouchMoved(1, at);
    const vec2 moved = tile->GetPositionAbsolute();
    EXPECT_EQ(moved, (vec2{250, 250}));
    game.TouchCancelled(1, to);
    EXPECT_FALSE(tile->GetLastDropObject());
    EXPECT_EQ(tile->GetPositionAbsolute(), moved);
}

// --- Grab ----------------------------------------------------------------------

// A tile that is grabbed by a click and put down by the next.
void LayOutGrabbedTile(PieceLayout& layout) {
    auto tile = AddPiece(layout.map, "Tile", layout.scene, kTileCorner);
    tile->m_AllowDrag = true;
    tile->m_AllowGrab = true;
}

TEST(PieceGrab, TheCursorHidesWhileTheTileIsHeldAndComesBackWhenItIsPutDown) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hiding the cursor" : "keeping the cursor");
        PieceGame game(LayOutGrabbedTile);
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile && game.Cursor());
        tile->SetHideCursorOnGrab(hide);
        ASSERT_TRUE(game.Listen(tile, "OnGrabStart"));
        ASSERT_TRUE(game.Listen(tile, "OnGrabEnd"));
        game.Click(PieceCentre(*tile));
        EXPECT_EQ(game.Take(), (Lines{"Tile heard"})) << "the click grabbed the tile";
        EXPECT_EQ(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer), !hide);
        EXPECT_EQ(game.HasCursorLayer(zk::CMinigameObject::kHeldCursorLayer), hide);
        game.MouseMove(kDragEnd);
        EXPECT_EQ(tile->GetPositionAbsolute(), kDraggedCorner) << "moved with the grab";
        EXPECT_EQ(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer), !hide);
        game.Click(kDragEnd);
        EXPECT_EQ(game.Take(), (Lines{"Tile heard"})) << "the second click put it down";
        EXPECT_TRUE(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer));
        EXPECT_FALSE(game.HasCursorLayer(zk::CMinigameObject::kHeldCursorLayer));
    }
}

TEST(PieceGrab, WithoutMoveWithGrabTheHeldTileStaysWhereItWas) {
    PieceGame game(LayOutGrabbedTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    tile->SetMoveWithGrab(false);
    const vec2 corner = tile->GetPositionAbsolute();
    game.Click(PieceCentre(*tile));
    game.MouseMove(kDragEnd);
    EXPECT_EQ(tile->GetPositionAbsolute(), corner);
    game.Click(kDragEnd);
    EXPECT_EQ(tile->GetPositionAbsolute(), corner);
}

TEST(PieceGrab, APerformedEndKeepsTheGrabAndTheCursorHiddenAndACancelShowsItAgain) {
    PieceGame game(LayOutGrabbedTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    tile->SetHideCursorOnGrab(true);
    const vec2 corner = tile->GetPositionAbsolute();
    game.Click(PieceCentre(*tile));
    ASSERT_FALSE(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer));
    // The end of a grab as the input manager hands it to the piece.
    zk::SGrabGestureEventInfo performed;
    performed.State = zk::EGestureState::Performed;
    performed.Position = {400, 300};
    tile->ProcessGrabEnd(&performed);
    EXPECT_TRUE(performed.KeepGrab);
    EXPECT_FALSE(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer));
    EXPECT_EQ(tile->GetPositionAbsolute(), corner) << "a grab end does not move the piece";

    // An end the widget was already told to keep changes nothing either.
    zk::SGrabGestureEventInfo kept;
    kept.State = zk::EGestureState::Ended;
    kept.KeepGrab = true;
    tile->ProcessGrabEnd(&kept);
    EXPECT_FALSE(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer));

    zk::SGrabGestureEventInfo cancelled;
    cancelled.State = zk::EGestureState::Cancelled;
    tile->ProcessGrabCancel(&cancelled);
    EXPECT_TRUE(game.CursorLayerVisible(zk::CMinigameObject::kHeldCursorLayer));
    EXPECT_FALSE(game.HasCursorLayer(zk::CMinigameObject::kHeldCursorLayer));
}

TEST(PieceGrab, FastGrabIsBlockedUnlessAllowed) {
    PieceGame game(LayOutGrabbedTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->IsFastGrabBlocked());
    tile->SetAllowFastGrab(true);
    EXPECT_FALSE(tile->IsFastGrabBlocked());
}

// --- Rotation ------------------------------------------------------------------

TEST(PieceRotation, TwoFingersTurnTheTileFromItsRotationByTheAngleTurnedAndTheEndIsHeard) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "rotation allowed" : "rotation not allowed");
        PieceGame game([](PieceLayout& layout) {
            auto tile = AddPiece(layout.map, "Tile", layout.scene, {100, 100}, {200, 200});
            tile->SetRotation(0.5f);
        });
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile);
        tile->SetRotationAllowed(allowed);
        ASSERT_TRUE(game.Listen(tile, "OnRotationEnd"));
        ASSERT_TRUE(game.Listen(tile, "OnRotateUpdate"));
        const float startRotation = tile->GetRotation();
        // Both fingers on the tile; the second one turns about the first.
        game.Low().TouchBegan(1, {150, 200}, true, 0.5f);
        game.Low().TouchBegan(2, {250, 200}, false, 0.5f);
        game.Frames(1);
        game.TouchMoved(2, {250, 240}, false);
        game.TouchMoved(2, {240, 280}, false);
        const Lines moved = game.Take();
        const float turned = tile->GetRotation() - startRotation;
        game.Low().TouchEnded(2, {240, 280}, false, 0.5f);
        game.Low().TouchEnded(1, {150, 200}, true, 0.5f);
        game.Frames(1);
        if (!allowed) {
            EXPECT_FLOAT_EQ(tile->GetRotation(), startRotation);
            EXPECT_TRUE(game.Take().empty());
            continue;
        }
        ASSERT_FALSE(moved.empty()) << "the rotation reached the tile";
        // Recognised at the first move, the gesture turns the tile by the
        // angle the fingers turned from there to the second.
        const float fromFirstMove = std::atan2(80.0f, 90.0f) - std::atan2(40.0f, 100.0f);
        EXPECT_NEAR(turned, fromFirstMove, 1e-4f);
        EXPECT_EQ(game.Take(), (Lines{"Tile heard"})) << "OnRotationEnd";
        EXPECT_FLOAT_EQ(tile->GetRotation() - startRotation, turned) << "the end does not turn it further";
    }
}

TEST(PieceRotation, TheUpdateSetsTheStartRotationPlusTheAngleAndEndAndCancelFireOnlyWhenAllowed) {
    PieceGame game(LayOutTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    ASSERT_TRUE(game.Listen(tile, "OnRotationEnd"));
    zk::SRotationGestureEventInfo rotation;
    rotation.GestureType = zk::EGestureType::Rotation;
    rotation.WidgetRotation = 0.25f;
    rotation.Angle = 0.5f;
    rotation.AngleChange = 0.125f;
    tile->RotateUpdate(&rotation);
    tile->RotateEnd(&rotation);
    tile->RotateCancel(&rotation);
    EXPECT_FLOAT_EQ(tile->GetRotation(), 0.0f);
    EXPECT_TRUE(game.Take().empty());
    tile->SetRotationAllowed(true);
    tile->RotateUpdate(&rotation);
    EXPECT_FLOAT_EQ(tile->GetRotation(), 0.75f);
    tile->RotateEnd(&rotation);
    tile->RotateCancel(&rotation);
    EXPECT_EQ(game.Take(), (Lines{"Tile heard", "Tile heard"}));
}

// --- Simple touch and first touch --------------------------------------------

void ListenToSimpleTouches(PieceGame& game, const std::shared_ptr<zk::CMinigameObject>& tile) {
    for (const char* event : {"OnSimpleTouchStart", "OnSimpleTouchUpdate", "OnSimpleTouchEnd", "OnSimpleTouchCancel"})
        ASSERT_TRUE(game.Listen(tile, event, "Touched")) << event;
}

TEST(PieceTouch, ASimpleTouchReportsItsStartMovesAndEndWithTheGestureAndKeepsItsPosition) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "simple touch allowed" : "simple touch not allowed");
        PieceGame game(LayOutTile);
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile);
        tile->SetAllowSimpleTouch(allowed);
        ListenToSimpleTouches(game, tile);
        const vec2 corner = tile->GetPositionAbsolute();
        game.TouchBegan(1, kOnTile);
        game.TouchMoved(1, {160, 170});
        game.TouchEnded(1, {170, 180});
        if (!allowed) {
            EXPECT_TRUE(game.Take().empty());
            EXPECT_EQ(tile->GetInputPosition(), (vec2{0, 0}));
            continue;
        }
        EXPECT_EQ(game.Take(), (Lines{"Tile touched 3 150:150", "Tile touched 4 160:170", "Tile touched 5 170:180"}));
        EXPECT_EQ(tile->GetInputPosition(), (vec2{170, 180}));
        EXPECT_EQ(tile->GetPositionAbsolute(), corner) << "a touch does not move the piece";
    }
}

TEST(PieceTouch, ACancelledSimpleTouchIsReportedWithoutTakingItsPosition) {
    PieceGame game(LayOutTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    tile->SetAllowSimpleTouch(true);
    ListenToSimpleTouches(game, tile);
    game.TouchBegan(1, kOnTile);
    game.TouchMoved(1, {160, 170});
    game.TouchCancelled(1, {190, 190});
    const Lines heard = game.Take();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().rfind("Tile touched 6 ", 0), 0u) << heard.back();
    EXPECT_EQ(tile->GetInputPosition(), (vec2{160, 170}));
    // A cancel the hook receives elsewhere is heard and leaves the position.
    zk::SGestureEventInfo cancel{0, zk::EGestureType::SimpleTouch, zk::EGestureState::Cancelled, vec2{300, 310}};
    tile->ProcessGestureCancel(&cancel);
    EXPECT_EQ(game.Take(), (Lines{"Tile touched 6 300:310"}));
    EXPECT_EQ(tile->GetInputPosition(), (vec2{160, 170}));
}

TEST(PieceTouch, OtherGestureKindsOfTheTouchHooksAreIgnored) {
    PieceGame game(LayOutTile);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    ListenToSimpleTouches(game, tile);
    ASSERT_TRUE(game.Listen(tile, "OnFirstTouch"));
    for (int kind : {zk::EGestureType::LongPress, zk::EGestureType::Press, zk::EGestureType::Tap}) {
        zk::SGestureEventInfo gesture{0, kind, zk::EGestureState::Started, vec2{120, 130}};
        tile->ProcessGestureStart(&gesture);
        tile->ProcessGestureUpdate(&gesture);
        tile->ProcessGestureEnd(&gesture);
        tile->ProcessGestureCancel(&gesture);
        tile->ProcessFirstTouch(&gesture);
    }
    EXPECT_TRUE(game.Take().empty());
    EXPECT_EQ(tile->GetInputPosition(), (vec2{0, 0}));
}

TEST(PieceTouch, AFirstTouchFiresItsActionsAndThenItsEvent) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "first touch allowed" : "first touch not allowed");
        PieceGame game([](PieceLayout& layout) {
            auto tile = AddPiece(layout.map, "Tile", layout.scene, kTileCorner);
            layout.map.Add<CPieceNoteAction>("OnFirstTouch_note", tile);
        });
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        ASSERT_TRUE(tile);
        tile->SetAllowFirstTouch(allowed);
        ASSERT_TRUE(game.Listen(tile, "OnFirstTouch"));
        game.TouchBegan(1, kOnTile);
        game.TouchEnded(1, kOnTile);
        if (allowed)
            EXPECT_EQ(game.Take(), (Lines{"Tile.OnFirstTouch_note", "Tile heard"}));
        else
            EXPECT_TRUE(game.Take().empty());
    }
}

}  // namespace
}  // namespace piecetest
