// The minigame's input in a real game, through the engine's low-level input
// queue: the right button lets go of the held piece only in the minigame
// the HUD shows; the cheat keys (F1 a silent skip, H and S the completed
// skip progress) work only with cheats on; a held piece follows the pointer
// or shows as the cursor's text on layer 8, and while held only minigame
// pieces and minigames take input (asked of the input's real filter);
// while a text is carried switchers and buttons take none.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Core/Minigames/Framework/EndWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace endtest {
namespace {

constexpr int kEndRightButton = 1;
constexpr int kEndKeyF1 = 82;
constexpr int kEndKeyH = 43;
constexpr int kEndKeyS = 54;

zk::IActiveWidgetsFilter* EndFilter() {
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    std::shared_ptr<zk::CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

bool EndAllowed(const std::shared_ptr<zk::CWidget>& widget) {
    zk::IActiveWidgetsFilter* filter = EndFilter();
    return filter && filter->IsWidgetActive(widget);
}

TEST(EndRightClick, DropsTheHeldPieceOnlyInTheMinigameTheHUDShows) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto other = world.In<CEndGame>("Other");
    ASSERT_TRUE(other);
    // The other game runs but gave up the HUD to the puzzle.
    world.Launch(other);
    world.Launch(world.puzzle);
    ASSERT_TRUE(world.puzzle->IsCurrentHUDMinigame());
    ASSERT_FALSE(other->IsCurrentHUDMinigame());
    auto piece = world.Piece("PieceA");
    auto otherPiece = world.Piece("OtherPiece");
    other->Hold(otherPiece, true);
    world.puzzle->Hold(piece, false);
    ASSERT_TRUE(piece->IsTextureNameEmpty());

    world.game.Click({700, 500}, kEndRightButton);

    EXPECT_FALSE(world.puzzle->GetHoldObject());
    EXPECT_FALSE(world.puzzle->HasCursorText());
    EXPECT_FALSE(piece->IsTextureNameEmpty()) << "the piece has its texture back";
    EXPECT_EQ(other->GetHoldObject(), otherPiece) << "not the game the HUD shows";
    // The piece held by the other game followed the pointer.
    EXPECT_NE(otherPiece->GetPositionAbsolute(), (zk::vec2{0, 0}));
    other->Update(0.0f);
    const zk::vec2 pointer = zk::GetInput()->GetPointerPosition();
    EXPECT_EQ(otherPiece->GetPositionAbsolute(), pointer);
    other->DropHoldObject();
    EXPECT_FALSE(other->GetHoldObject());
}

TEST(EndRightClick, AGameThatDoesNotRunKeepsItsPiece) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    auto piece = world.Piece("PieceB");
    world.puzzle->Hold(piece, true);
    world.puzzle->PauseGame();
    EXPECT_FALSE(world.puzzle->GetHoldObject()) << "pausing lets go of it";
    world.puzzle->SetHoldObject(piece);
    world.game.Click({10, 10}, kEndRightButton);
    EXPECT_EQ(world.puzzle->GetHoldObject(), piece);
}

struct EndCheatKey {
    const char* name;
    int key;
    bool cheats;
};

class EndCheatKeys : public ::testing::TestWithParam<EndCheatKey> {};

TEST_P(EndCheatKeys, WorkOnlyWithCheatsOn) {
    const EndCheatKey& row = GetParam();
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    std::shared_ptr<zk::CWidget> skip = world.Hud()->GetSkipButton();
    ASSERT_TRUE(skip);
    ASSERT_TRUE(skip->IsNoInput()) << "the skip time has not run yet";
    zk::SetCheatsEnabled(row.cheats);
    world.Clear();

    world.game.PressKey(row.key);

    if (row.key == kEndKeyF1) {
        EXPECT_EQ(world.puzzle->IsFinished(), row.cheats);
        EXPECT_FALSE(world.puzzle->WasSkipped()) << "the cheat ends the game as solved";
        EXPECT_FALSE(world.puzzle->IsSilentSkip());
        EXPECT_EQ(world.reporter->times.size(), row.cheats ? 1u : 0u);
    } else {
        EXPECT_FALSE(world.puzzle->IsFinished());
        const float skipTime = world.Hud()->GetSkipTime();
        ASSERT_GT(skipTime, 1.0f);
        // The skip button becomes usable at once, as if the time had run.
        EXPECT_EQ(skip->IsNoInput(), !row.cheats);
        if (row.cheats)
            EXPECT_NEAR(world.Hud()->GetSkipProgressTime(), skipTime, 1e-3f);
        else
            EXPECT_LT(world.Hud()->GetSkipProgressTime(), 1.0f);
    }
}

void PrintTo(const EndCheatKey& row, std::ostream* out) { *out << row.name; }

INSTANTIATE_TEST_SUITE_P(
    EndKeys, EndCheatKeys,
    ::testing::Values(EndCheatKey{"F1WithCheats", kEndKeyF1, true}, EndCheatKey{"F1WithoutCheats", kEndKeyF1, false},
                      EndCheatKey{"HWithCheats", kEndKeyH, true}, EndCheatKey{"HWithoutCheats", kEndKeyH, false},
                      EndCheatKey{"SWithCheats", kEndKeyS, true}, EndCheatKey{"SWithoutCheats", kEndKeyS, false}),
    [](const ::testing::TestParamInfo<EndCheatKey>& info) { return std::string(info.param.name); });

TEST(EndCheatKeysElsewhere, AGameWithoutTheHUDIgnoresF1) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.puzzle->SetDontTouchHUD(true);
    world.Launch(world.puzzle);
    zk::SetCheatsEnabled(true);
    world.game.PressKey(kEndKeyF1);
    EXPECT_FALSE(world.puzzle->IsFinished());
    EXPECT_TRUE(world.puzzle->IsActive());
}

TEST(EndHeldPiece, WhileHeldOnlyMinigamePiecesAndMinigamesTakeInput) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    auto piece = world.Piece("PieceC");
    auto widget = world.In<zk::CWidget>("PlainWidget");
    auto button = world.In<zk::CButton>("RoomButton");
    ASSERT_TRUE(piece && widget && button);
    ASSERT_TRUE(EndFilter());
    EXPECT_TRUE(EndAllowed(widget) && EndAllowed(button));

    world.puzzle->Hold(piece, true);
    EXPECT_TRUE(EndAllowed(piece));
    EXPECT_TRUE(EndAllowed(world.puzzle));
    EXPECT_TRUE(EndAllowed(world.In<CEndGame>("Other")));
    EXPECT_FALSE(EndAllowed(widget));
    EXPECT_FALSE(EndAllowed(button));
    ASSERT_TRUE(world.Hud()->GetSkipButton());
    EXPECT_FALSE(EndAllowed(world.Hud()->GetSkipButton()));

    world.puzzle->DropHoldObject();
    EXPECT_TRUE(EndAllowed(widget));
    EXPECT_TRUE(EndAllowed(button));
    EXPECT_TRUE(EndAllowed(piece));
}

TEST(EndHeldPiece, ACursorTextBlocksSwitchersAndButtonsUntilItIsCleared) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto switcher = world.In<zk::CLocationSwitcher>("ToHall");
    auto button = world.In<zk::CButton>("RoomButton");
    auto widget = world.In<zk::CWidget>("PlainWidget");
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(switcher && button && widget && cursor);

    world.puzzle->SetCursorTextAt("piece.png", {3, -2});
    EXPECT_TRUE(world.puzzle->HasCursorText());
    const zk::SCursorDescription shown = cursor->GetCursor(zk::CMinigameObject::kHeldCursorLayer);
    EXPECT_EQ(shown.Name, "piece.png");
    EXPECT_EQ(shown.Scale, (zk::vec2{1, 1}));
    EXPECT_EQ(shown.HotSpot, (zk::vec2{3, -2}));
    EXPECT_FLOAT_EQ(shown.Rotation, 0.0f);
    EXPECT_FALSE(EndAllowed(switcher));
    EXPECT_FALSE(EndAllowed(button));
    EXPECT_TRUE(EndAllowed(widget)) << "only switchers and buttons";

    world.puzzle->SetCursorText("");
    EXPECT_FALSE(world.puzzle->HasCursorText());
    EXPECT_TRUE(cursor->GetCursor(zk::CMinigameObject::kHeldCursorLayer).Name.empty());
    EXPECT_TRUE(EndAllowed(switcher));
    EXPECT_TRUE(EndAllowed(button));
}

TEST(EndHeldPiece, LettingGoOfAFollowingPieceClearsTheHeldCursorLayer) {
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    world.Launch(world.puzzle);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    auto piece = world.Piece("PieceA1");
    world.puzzle->Hold(piece, true);
    cursor->SetCursor(zk::CMinigameObject::kHeldCursorLayer, "Hand");
    world.puzzle->DropHoldObject();
    EXPECT_TRUE(cursor->GetCursor(zk::CMinigameObject::kHeldCursorLayer).Name.empty());
    EXPECT_FALSE(piece->IsTextureNameEmpty()) << "its texture was never taken";
    // Nothing held: letting go again changes nothing.
    world.puzzle->SetCursorText("piece.png");
    world.puzzle->DropHoldObject();
    EXPECT_TRUE(world.puzzle->HasCursorText());
}

}  // namespace
}  // namespace endtest
