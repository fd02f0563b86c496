// The interactive-object base's held piece in a real game, with input
// through the low-level queue and the input's real active-widgets filter:
// the texture on cursor layer 8 or the piece following the pointer, the
// right button and the project's "OnOpenDialog" letting go of it, the
// dialog connection following the location and the zoom, and filter set 1
// restricting input to pieces or blocking buttons.

#include "Tests/Core/Minigames/Framework/InteractiveWorld.h"

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace iktest {
namespace {

constexpr int kIkLayer = zk::CBaseInteractiveObject::kHoldCursorLayer;
const std::string kIkDialogLine = "OnOpenDialog";

// Launches the world's puzzle and presses its torch into the hand; the
// torch, or empty (with a failure) when the puzzle did not take it.
std::shared_ptr<zk::CMinigameObject> IkTakeTorch(IkWorld& world) {
    auto puzzle = world.Puzzle();
    if (!puzzle || !puzzle->GetTorch()) {
        ADD_FAILURE() << "no puzzle with a torch";
        return nullptr;
    }
    const std::shared_ptr<zk::CMinigameObject> torch = puzzle->GetTorch();
    world.game().Activate(*puzzle);
    world.game().Click(*torch);
    EXPECT_EQ(puzzle->GetHoldObject(), torch);
    return puzzle->GetHoldObject() == torch ? torch : nullptr;
}

TEST(IkHold, TheRightButtonDropsTheTextureHeldWhileRunningAndNothingAfterTheEnd) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    const std::shared_ptr<zk::CMinigameObject> torch = IkTakeTorch(world);
    ASSERT_TRUE(torch);
    EXPECT_FALSE(puzzle->IsFollowPointer());
    EXPECT_TRUE(torch->IsTextureNameEmpty()) << "the texture hangs on the cursor instead";
    const zk::SCursorDescription shown = world.game().CursorLayer(kIkLayer);
    EXPECT_EQ(shown.Name, kIkTorchTexture);
    EXPECT_EQ(shown.HotSpot, (zk::vec2{4.0f, 6.0f}));
    EXPECT_TRUE(puzzle->HasHoldCursor());

    world.game().RightClick();
    EXPECT_FALSE(puzzle->GetHoldObject());
    EXPECT_FALSE(puzzle->HasHoldCursor());
    EXPECT_EQ(torch->GetTextureName(), kIkTorchTexture) << "the texture comes back from its copy";
    EXPECT_TRUE(world.game().CursorLayer(kIkLayer).Name.empty());
    EXPECT_TRUE(puzzle->IsActive());

    // Once finished the right button is not read: a piece set into the hand
    // stays there.
    ASSERT_TRUE(IkWorld::Hook(*puzzle));
    IkWorld::Hook(*puzzle)->ExecuteHint();
    ASSERT_TRUE(puzzle->IsFinished());
    puzzle->SetHoldObject(torch, true);
    world.game().RightClick();
    EXPECT_EQ(puzzle->GetHoldObject(), torch);
    puzzle->DropHoldObject();
    EXPECT_FALSE(puzzle->GetHoldObject());
}

TEST(IkHold, APieceFollowingThePointerMovesWithItAndTheCursorComesBack) {
    IkOptions options;
    options.followPointer = true;
    IkWorld world(options);
    auto puzzle = world.Puzzle();
    const std::shared_ptr<zk::CMinigameObject> torch = IkTakeTorch(world);
    ASSERT_TRUE(torch);
    EXPECT_TRUE(puzzle->IsFollowPointer());
    EXPECT_FALSE(torch->IsTextureNameEmpty()) << "the piece itself is carried";
    EXPECT_FALSE(world.game().CursorLayer(kIkLayer).Visible) << "the cursor hides while the piece is the pointer";

    // A press where nothing takes it moves the pointer there.
    const zk::vec2 spot{980.0f, 60.0f};
    world.game().ClickAt(spot);
    world.game().Frame();
    EXPECT_EQ(zk::GetInput()->GetPointerPosition(), spot);
    EXPECT_EQ(torch->GetPositionAbsolute(), spot) << "the held piece stands at the pointer";

    world.game().RightClick();
    EXPECT_FALSE(puzzle->GetHoldObject());
    EXPECT_EQ(world.game().CursorLayer(kIkLayer).Layer, -1) << "cursor layer 8 is removed";
    const zk::vec2 dropped = torch->GetPositionAbsolute();
    world.game().ClickAt({900.0f, 100.0f});
    EXPECT_EQ(torch->GetPositionAbsolute(), dropped) << "a dropped piece stays where it was let go";
}

TEST(IkHold, TheProjectsOpenDialogLetsGoOfTheHeldPieceThroughOneConnection) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle && world.game().project);
    world.game().Activate(*puzzle);
    ASSERT_TRUE(puzzle->TakeTorch());
    // The two objects of the room outside the zoom are connected on entering.
    world.game().project->FireTrigger("OnOpenDialog");
    EXPECT_FALSE(puzzle->GetHoldObject());
    EXPECT_FALSE(puzzle->HasHoldCursor());
    EXPECT_EQ(world.game().Log().Count(kIkDialogLine), 2u);

    // Repeated connections make one.
    puzzle->ConnectDialogEvent();
    puzzle->ConnectDialogEvent();
    ASSERT_TRUE(world.game().Leave());
    ASSERT_TRUE(world.game().Enter(mgkit::kRoom));
    ASSERT_TRUE(puzzle->TakeTorch());
    world.game().project->FireTrigger("OnOpenDialog");
    EXPECT_FALSE(puzzle->GetHoldObject());
    EXPECT_EQ(world.game().Log().Count(kIkDialogLine), 4u);
}

TEST(IkHold, LeavingTheLocationLetsGoAndDisconnectsTheDialog) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle && world.game().project);
    world.game().Activate(*puzzle);
    ASSERT_TRUE(puzzle->TakeTorch());
    ASSERT_TRUE(world.game().Leave());
    EXPECT_FALSE(puzzle->GetHoldObject());
    EXPECT_EQ(puzzle->GetTorch()->GetTextureName(), kIkTorchTexture);
    EXPECT_TRUE(puzzle->IsActive()) << "leaving does not pause the puzzle";
    world.game().project->FireTrigger("OnOpenDialog");
    EXPECT_EQ(world.game().Log().Count(kIkDialogLine), 0u) << "no object of the room listens any more";
}

TEST(IkHold, InsideAZoomTheDialogConnectionFollowsTheZoom) {
    IkWorld world;
    auto inZoom = world.ZoomPuzzle();
    auto zoom = world.Zoom();
    ASSERT_TRUE(inZoom && zoom && world.game().project);
    EXPECT_EQ(inZoom->GetZoomContent(), zoom);
    inZoom->DoLaunch();
    ASSERT_TRUE(inZoom->TakeTorch());
    world.game().project->FireTrigger("OnOpenDialog");
    EXPECT_EQ(inZoom->GetHoldObject(), inZoom->GetTorch()) << "entering does not connect an object inside a zoom";
    EXPECT_EQ(world.game().Log().Count(kIkDialogLine), 2u);

    zoom->NotifyChildren(true);
    world.game().project->FireTrigger("OnOpenDialog");
    EXPECT_FALSE(inZoom->GetHoldObject()) << "the zoom's showing connects it";
    EXPECT_EQ(world.game().Log().Count(kIkDialogLine), 5u);

    ASSERT_TRUE(inZoom->TakeTorch());
    zoom->NotifyChildren(false);
    EXPECT_FALSE(inZoom->GetHoldObject()) << "the zoom's closing lets go";
    world.game().project->FireTrigger("OnOpenDialog");
    EXPECT_EQ(world.game().Log().Count(kIkDialogLine), 7u) << "and disconnects it";
}

// Which of the room's widgets the real filter admits, in the order of
// kIkFiltered.
const std::vector<std::string> kIkFiltered = {"Lamp0", "Puzzle", "Plain", "Button", "ImageButton", "Switcher", "Panel"};

std::vector<bool> IkAdmitted(IkWorld& world) {
    std::vector<bool> admitted;
    for (const std::string& name : kIkFiltered) {
        std::shared_ptr<zk::CWidget> widget =
            name == "Lamp0" ? world.Puzzle()->GetLampPieces().front() : world.Widget(name);
        EXPECT_TRUE(widget) << name;
        admitted.push_back(widget && world.Admitted(*widget));
    }
    return admitted;
}

TEST(IkHold, FilterSetOneAdmitsOnlyPiecesOrBlocksTheButtons) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    const std::vector<bool> all(kIkFiltered.size(), true);
    EXPECT_EQ(IkAdmitted(world), all);
    EXPECT_EQ(world.game().ActiveFilterName(), "NO FILTER");

    puzzle->RestrictInputToPieces(true);
    EXPECT_EQ(IkAdmitted(world), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(world.game().ActiveFilterName(), "MINIGAME");
    // Nothing held: letting go changes nothing.
    puzzle->DropHoldObject();
    EXPECT_EQ(IkAdmitted(world), (std::vector<bool>{true, true, true, false, false, false, false}));
    puzzle->RestrictInputToPieces(false);
    EXPECT_EQ(IkAdmitted(world), all);

    puzzle->BlockButtonsWhileHolding(true);
    EXPECT_EQ(IkAdmitted(world), (std::vector<bool>{true, true, true, false, false, false, true}));
    puzzle->BlockButtonsWhileHolding(false);
    EXPECT_EQ(IkAdmitted(world), all);
    EXPECT_EQ(world.game().ActiveFilterName(), "NO FILTER");
}

TEST(IkHold, AHeldTextureShowsOnCursorLayerEightAndBlocksTheButtonsWhileShown) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    auto button = world.Widget("Button");
    auto panel = world.Widget("Panel");
    ASSERT_TRUE(puzzle && button && panel);
    puzzle->SetHoldCursor(kIkTorchTexture, {3.0f, 5.0f});
    zk::SCursorDescription shown = world.game().CursorLayer(kIkLayer);
    EXPECT_EQ(shown.Name, kIkTorchTexture);
    EXPECT_EQ(shown.HotSpot, (zk::vec2{3.0f, 5.0f}));
    EXPECT_EQ(shown.Scale, (zk::vec2{1.0f, 1.0f}));
    EXPECT_TRUE(puzzle->HasHoldCursor());
    EXPECT_FALSE(world.Admitted(*button));
    EXPECT_TRUE(world.Admitted(*panel));
    // A second texture changes the cursor, not the filter.
    puzzle->SetHoldCursor("other.png", {1.0f, 1.0f});
    EXPECT_EQ(world.game().CursorLayer(kIkLayer).Name, "other.png");
    EXPECT_FALSE(world.Admitted(*button));

    puzzle->SetHoldCursor(std::string(), {0.0f, 0.0f});
    EXPECT_FALSE(puzzle->HasHoldCursor());
    EXPECT_TRUE(world.game().CursorLayer(kIkLayer).Name.empty());
    EXPECT_TRUE(world.Admitted(*button));
}

}  // namespace
}  // namespace iktest
