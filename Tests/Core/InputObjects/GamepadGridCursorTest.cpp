// The grid snap cursor walks a minigame's grid of pieces: straight along the
// row or column (skipping gaps), then the nearest piece off the line (the
// stick's tilt decides between two), a second wider pass only on grids of
// at most 10 pieces, and the wrap-around to the row's other end.

#include "Tests/Core/InputObjects/DragTestClasses.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadGridSnapCursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace gamepadtest {
namespace {

using namespace zk;

using Cells = std::vector<std::pair<int, int>>;

std::string CellName(int column, int row) { return "P" + std::to_string(column) + std::to_string(row); }

class GridCursorTest : public ::testing::Test {
protected:
    // A grid minigame of the size with a piece on each of the cells
    // (named "P<column><row>", 100 units apart) and a grid snap cursor on it.
    void Build(int columns, int rows, const Cells& cells, bool wraparound = true, bool withGrid = true) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            auto* grid = AddAs<CGridProbeMinigame>(h, "CGridProbeMinigame", "Grid");
            grid->m_Columns = columns;
            grid->m_Rows = rows;
            for (const auto& [c, r] : cells) {
                auto* piece = AddAs<CWidget>(h, "CWidget", CellName(c, r), grid);
                piece->SetPosition({100.0f * c, 100.0f * r});
            }
            auto* cursorWidget = AddAs<CWidget>(h, "CWidget", "Cursor");
            auto* cursor = AddAs<CGamepadGridSnapCursor>(h, "CGamepadGridSnapCursor", "GridCursor");
            cursor->SetAllowAnyGamepad(true);
            cursor->SetCursorWidget(cursorWidget->GetSelf());
            if (withGrid) cursor->SetGridSource(grid->GetSelf());
            cursor->SetWraparound(wraparound);
            cursor->SetDpad(true, true);
        }));
        cursor = scene.Find<CGamepadGridSnapCursor>("GridCursor");
        ASSERT_TRUE(cursor);
        cursor->ActivateGamepadInput();
    }
    void Start(int column, int row) {
        cursor->Select(scene.Find<CWidget>(CellName(column, row)));
        cursor->SetCell(column, row);
    }
    // A push of the left stick and its release.
    void Push(vec2 v) {
        scene.Low().GamepadStick(0, 1, v);
        scene.Frame();
        scene.Low().GamepadStick(0, 1, {0, 0});
        scene.Frame();
    }
    std::string Selected() {
        std::shared_ptr<CWidget> w = cursor->GetSelected();
        return w ? w->GetName() : "-";
    }

    GamepadScene scene;
    std::shared_ptr<CGamepadGridSnapCursor> cursor;
};

TEST_F(GridCursorTest, ActivationSelectsTheFirstPieceColumnByColumnAndTheCursorSitsOnIt) {
    Build(3, 2, {{2, 0}, {1, 1}, {1, 0}});
    EXPECT_EQ(Selected(), "P10");  // column 1 comes first, its top piece first
    EXPECT_EQ(cursor->GetCursorWidget()->GetPositionAbsolute(), (vec2{100, 0}));
    std::vector<std::shared_ptr<CWidget>> candidates;
    cursor->CollectCandidates(candidates);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[1]->GetName(), "P11");
    EXPECT_EQ(candidates[2]->GetName(), "P20");
}

TEST_F(GridCursorTest, StraightStepsSkipGapsAndWrapAroundOnlyWhenAllowed) {
    struct Case {
        bool wraparound;
        std::pair<int, int> from;
        vec2 push;
        std::string expected;
    };
    const Case cases[] = {
        {true, {0, 0}, {1, 0}, "P20"},   // the gap at column 1 is skipped
        {true, {3, 0}, {1, 0}, "P00"},   // past the last piece of the row: its first
        {false, {3, 0}, {1, 0}, "P30"},  // without wrap-around: nothing changes
        {true, {0, 0}, {-1, 0}, "P30"},  // and the other way
        {true, {0, 0}, {0, 1}, "P01"},   // down the column
        {true, {0, 1}, {0, 1}, "P00"},   // past the bottom: the top of the column
        {false, {0, 1}, {0, 1}, "P01"},
    };
    for (const Case& c : cases) {
        Build(4, 2, {{0, 0}, {2, 0}, {3, 0}, {0, 1}}, c.wraparound);
        Start(c.from.first, c.from.second);
        Push(c.push);
        EXPECT_EQ(Selected(), c.expected) << c.from.first << c.from.second << " " << c.push.x << "," << c.push.y;
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

TEST_F(GridCursorTest, OffTheLineTheStickTiltChoosesBetweenTheNearestPieces) {
    struct Case {
        Cells cells;  // the middle cell and the cells straight ahead stay empty
        std::pair<int, int> from;
        vec2 push;  // y grows downwards
        std::string expected;
    };
    const Cells rightOf{{0, 1}, {1, 0}, {1, 2}}, above{{1, 2}, {0, 1}, {2, 1}}, below{{1, 0}, {0, 1}, {2, 1}};
    const Case cases[] = {
        {rightOf, {0, 1}, {1, -0.2f}, "P10"},  // right, slightly up: the piece above
        {rightOf, {0, 1}, {1, 0.2f}, "P12"},   // right, slightly down: the piece below
        {above, {1, 2}, {-0.2f, -1}, "P01"},   // up, slightly left: the left one
        {above, {1, 2}, {0.2f, -1}, "P21"},    // up, slightly right: the right one
        {below, {1, 0}, {-0.2f, 1}, "P01"},    // down, slightly left: the left one
        {below, {1, 0}, {0.2f, 1}, "P21"},
    };
    for (const Case& c : cases) {
        Build(3, 3, c.cells, false);
        Start(c.from.first, c.from.second);
        Push(c.push);
        EXPECT_EQ(Selected(), c.expected) << c.from.first << c.from.second << " " << c.push.x << "," << c.push.y;
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

TEST_F(GridCursorTest, TheSecondPassRunsOnlyOnGridsOfAtMostTenPieces) {
    // From the top left, the only piece to the right lies two rows down and
    // one column along: further across than along.
    for (int columnPieces : {9, 10}) {
        Cells cells{{1, 2}};
        for (int r = 0; r < columnPieces; ++r) cells.emplace_back(0, r);
        Build(2, 12, cells, false);
        Start(0, 0);
        Push({1, 0});
        const bool small = cells.size() <= 10;
        EXPECT_EQ(Selected(), small ? "P12" : "P00") << cells.size() << " pieces";
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

TEST_F(GridCursorTest, DirectionCodesFollowTheQuartersAndANaNDirectionMovesNothing) {
    Build(2, 1, {{0, 0}, {1, 0}});
    constexpr float q = std::numbers::pi_v<float> / 4;
    const std::pair<float, int> table[] = {
        {0.0f, 1},          {-q, 1},         {q, 2},
        {3 * q - 1e-4f, 2}, {3 * q, 0},      {-3 * q - 1e-4f, 0},
        {-3 * q, 3},        {-q - 1e-4f, 3}, {std::numeric_limits<float>::quiet_NaN(), 4},
    };
    for (const auto& [angle, code] : table) EXPECT_EQ(cursor->DirectionFromAngle(angle), code) << angle;
    ASSERT_EQ(Selected(), "P00");
    cursor->MoveInDirection({std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_EQ(Selected(), "P00");
    Push({std::numeric_limits<float>::quiet_NaN(), 1});
    EXPECT_EQ(Selected(), "P00");
    scene.Press(8);  // the D-pad right
    EXPECT_EQ(Selected(), "P10");
}

TEST_F(GridCursorTest, AnEmptyGridHidesTheCursorAndAMissingPieceIsNoCrash) {
    Build(2, 1, {{0, 0}, {1, 0}}, true, false);  // no minigame
    EXPECT_EQ(Selected(), "-");
    EXPECT_FALSE(cursor->GetCursorWidget()->IsVisible());
    Push({1, 0});
    EXPECT_EQ(Selected(), "-");
    scene.scene->Finalize();
    scene.scene.reset();

    Build(3, 1, {{0, 0}, {1, 0}, {2, 0}});
    Push({1, 0});
    ASSERT_EQ(Selected(), "P10");
    // The selected piece is destroyed: the walk starts from its last cell.
    scene.scene->DestroyObject(std::static_pointer_cast<IHierarchyObject>(scene.Find<CWidget>("P10")));
    Push({1, 0});
    EXPECT_EQ(Selected(), "P20");
    EXPECT_EQ(cursor->GetColumn(), 2);
}

TEST_F(GridCursorTest, UnpauseFindsTheKeptPieceOrTheFirstOneWhenAsked) {
    for (bool selectFirst : {false, true}) {
        Build(3, 1, {{0, 0}, {1, 0}, {2, 0}});
        cursor->SetSelectFirstWidget(selectFirst);
        Push({1, 0});
        Push({1, 0});
        ASSERT_EQ(Selected(), "P20");
        cursor->Pause();
        cursor->UnPause();
        EXPECT_EQ(Selected(), selectFirst ? "P00" : "P20") << selectFirst;
        EXPECT_EQ(cursor->GetColumn(), selectFirst ? 0 : 2) << selectFirst;
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

}  // namespace
}  // namespace gamepadtest
