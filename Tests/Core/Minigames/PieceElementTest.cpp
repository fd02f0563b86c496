// The minigame element base over real pieces: what it answers of its piece,
// that it never keeps the piece alive and does nothing once it is gone, how
// enabling and disabling switch the piece's input and hover cursor (shown
// on cursor layer 6 while the real pointer is over the piece), and the
// grid look-up of the element that holds a piece.

#include "Tests/Core/Minigames/PieceWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include "Core/Source/Minigames/Core/BaseMinigameElement.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace piecetest {
namespace {

using zk::vec2;

// An element whose piece shows the hand while it is enabled.
class CPieceHandElement : public zk::CBaseMinigameElement {
public:
    using CBaseMinigameElement::CBaseMinigameElement;
    int32_t GetOverCursorType() override { return zk::CMinigameObject::kHandCursor; }
};

// Pieces made in a hierarchy of their own, under a 2D parent moved away
// from the origin.
class PieceElements : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("PieceElements");
        parent = Make<zk::CHierarchyObject2D>("CHierarchyObject2D", "Board", map->GetRoot());
        ASSERT_TRUE(parent);
        parent->SetPosition(vec2{100, 0});
    }
    void TearDown() override { map->Finalize(); }

    template <class T>
    std::shared_ptr<T> Make(const char* className, const std::string& name, const zk::HierarchyObjectPtr& under) {
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject(className, name, under));
        return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
    }
    std::shared_ptr<zk::CMinigameObject> Piece(const std::string& name) {
        return Make<zk::CMinigameObject>("CMinigameObject", name, parent->GetObjectSelf());
    }
    void Destroy(std::shared_ptr<zk::CMinigameObject>& piece) {
        map->DestroyObject(std::static_pointer_cast<zk::IHierarchyObject>(piece));
        piece.reset();
    }

    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CHierarchyObject2D> parent;
};

TEST_F(PieceElements, AnElementAnswersForItsLivePiece) {
    auto tile = Piece("Tile");
    ASSERT_TRUE(tile);
    tile->SetPosition(vec2{5, 6});
    tile->SetWidth(30.0f);
    tile->SetHeight(40.0f);
    zk::CBaseMinigameElement element(tile);
    EXPECT_EQ(element.GetObject(), tile);
    EXPECT_FALSE(element.IsObjectExpired());
    EXPECT_EQ(element.GetPosition(), (vec2{105, 6})) << "absolute";
    element.SetPosition(vec2{120, 10});
    EXPECT_EQ(tile->GetPosition(), (vec2{20, 10}));
    EXPECT_FLOAT_EQ(element.GetWidth(), 30.0f);
    EXPECT_FLOAT_EQ(element.GetHeight(), 40.0f);
    EXPECT_FALSE(element.IsMatched());
    EXPECT_EQ(element.GetOverCursorType(), 0);
}

TEST_F(PieceElements, EnablingABaseElementOnlyGivesTheInputBackWithoutAHoverCursor) {
    auto tile = Piece("Tile");
    ASSERT_TRUE(tile);
    tile->m_OverCursor = zk::CMinigameObject::kHandCursor;
    tile->DisableInput();
    zk::CBaseMinigameElement element(tile);
    element.EnableObject();
    EXPECT_EQ(tile->GetOverCursorMode(), 0);
    EXPECT_FALSE(tile->IsNoInput());
    element.DisableObject();
    EXPECT_EQ(tile->GetOverCursorMode(), 0);
    EXPECT_TRUE(tile->IsNoInput());
}

TEST_F(PieceElements, AnElementOfItsOwnCursorShowsItWhileEnabledAndDropsItWhenDisabled) {
    auto tile = Piece("Tile");
    ASSERT_TRUE(tile);
    CPieceHandElement element(tile);
    element.DisableObject();
    EXPECT_EQ(tile->GetOverCursorMode(), 0);
    EXPECT_TRUE(tile->IsNoInput());
    element.EnableObject();
    EXPECT_EQ(tile->GetOverCursorMode(), zk::CMinigameObject::kHandCursor);
    EXPECT_FALSE(tile->IsNoInput());
    element.ApplyOverCursor(false);
    EXPECT_EQ(tile->GetOverCursorMode(), 0);
    EXPECT_FALSE(tile->IsNoInput()) << "the cursor alone";
    element.ApplyOverCursor(true);
    EXPECT_EQ(tile->GetOverCursorMode(), zk::CMinigameObject::kHandCursor);
}

TEST_F(PieceElements, OnceThePieceIsGoneTheElementIsExpiredAndDoesNothing) {
    auto tile = Piece("Tile");
    ASSERT_TRUE(tile);
    std::weak_ptr<zk::CMinigameObject> watch = tile;
    CPieceHandElement element(tile);
    Destroy(tile);
    EXPECT_TRUE(watch.expired()) << "the element does not keep its piece alive";
    EXPECT_TRUE(element.IsObjectExpired());
    EXPECT_FALSE(element.GetObject());
    EXPECT_EQ(element.GetPosition(), (vec2{0, 0}));
    EXPECT_FLOAT_EQ(element.GetWidth(), 0.0f);
    EXPECT_FLOAT_EQ(element.GetHeight(), 0.0f);
    element.SetPosition(vec2{1, 1});
    element.EnableObject();
    element.DisableObject();
    element.ApplyOverCursor(true);
    element.ApplyOverCursor(false);
    EXPECT_TRUE(element.IsObjectExpired());
}

// --- The hover cursor through the real pointer --------------------------------

TEST(PieceElementCursor, EnablingTheElementShowsItsCursorOverThePieceAndDisablingClearsIt) {
    PieceGame game([](PieceLayout& layout) { AddPiece(layout.map, "Tile", layout.scene, {100, 100}); });
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile && game.Cursor());
    CPieceHandElement element(tile);
    game.MouseMove(PieceCentre(*tile));
    ASSERT_TRUE(tile->IsPointerOver());
    EXPECT_EQ(game.CursorOn(zk::CMinigameObject::kHoverCursorLayer), "") << "no cursor of its own yet";
    element.EnableObject();
    EXPECT_EQ(game.CursorOn(zk::CMinigameObject::kHoverCursorLayer), "Hand");
    element.DisableObject();
    EXPECT_EQ(game.CursorOn(zk::CMinigameObject::kHoverCursorLayer), "");
    EXPECT_TRUE(tile->IsNoInput());
}

// --- Grid look-up ---------------------------------------------------------------

using Element = std::shared_ptr<CPieceHandElement>;
using Grid = std::vector<std::vector<Element>>;

TEST_F(PieceElements, TheGridAnswersTheFirstElementOfThePieceWithItsRowAndColumn) {
    auto a = Piece("A");
    auto b = Piece("B");
    auto c = Piece("C");
    ASSERT_TRUE(a && b && c);
    auto ea = std::make_shared<CPieceHandElement>(a);
    auto eb = std::make_shared<CPieceHandElement>(b);
    auto eb2 = std::make_shared<CPieceHandElement>(b);
    auto ec = std::make_shared<CPieceHandElement>(c);
    auto ec2 = std::make_shared<CPieceHandElement>(c);
    // b is held twice in row 1 (columns 0 and 2), c twice in row 3; row 2
    // is empty.
    const Grid grid = {{ea, nullptr}, {eb2, nullptr, eb}, {}, {ec, ec2}};
    const struct {
        const char* name;
        std::shared_ptr<zk::CMinigameObject> piece;
        Element found;
        int32_t row, column;
    } cases[] = {
        {"first row", a, ea, 0, 0},
        {"the lower column of two in a row wins", b, eb2, 1, 0},
        {"the first of two in the last row", c, ec, 3, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        int32_t row = -7;
        int32_t column = -7;
        EXPECT_EQ(zk::FindObjectInGrid(grid, k.piece, row, column), k.found);
        EXPECT_EQ(row, k.row);
        EXPECT_EQ(column, k.column);
    }
    // A piece above in an earlier row wins over the same piece in a later
    // row at a lower column.
    const Grid rows = {{nullptr, nullptr, eb}, {eb2}};
    int32_t row = -1;
    int32_t column = -1;
    EXPECT_EQ(zk::FindObjectInGrid(rows, b, row, column), eb);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 2);
}

TEST_F(PieceElements, WithoutAMatchTheGridAnswersNothingAndLeavesRowAndColumn) {
    auto a = Piece("A");
    auto stranger = Piece("Stranger");
    auto gone = Piece("Gone");
    ASSERT_TRUE(a && stranger && gone);
    auto ea = std::make_shared<CPieceHandElement>(a);
    auto egone = std::make_shared<CPieceHandElement>(gone);
    Destroy(gone);
    ASSERT_TRUE(egone->IsObjectExpired());
    const struct {
        const char* name;
        Grid grid;
        std::shared_ptr<zk::CMinigameObject> piece;
    } cases[] = {
        {"an empty grid", {}, a},
        {"empty rows", {{}, {}}, a},
        {"a piece no element holds", {{ea, nullptr}, {egone}}, stranger},
        {"no piece, beside an element whose piece is gone", {{egone, ea}}, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        int32_t row = 11;
        int32_t column = 12;
        EXPECT_FALSE(zk::FindObjectInGrid(k.grid, k.piece, row, column));
        EXPECT_EQ(row, 11);
        EXPECT_EQ(column, 12);
    }
}

TEST_F(PieceElements, AnyRowsOfSharedElementsMakeAGrid) {
    auto a = Piece("A");
    ASSERT_TRUE(a);
    auto ea = std::make_shared<zk::CBaseMinigameElement>(a);
    const std::deque<std::vector<std::shared_ptr<zk::CBaseMinigameElement>>> grid = {{}, {nullptr, ea}};
    int32_t row = -1;
    int32_t column = -1;
    std::shared_ptr<zk::CBaseMinigameElement> found = zk::FindObjectInGrid(grid, a, row, column);
    EXPECT_EQ(found, ea);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
}

}  // namespace
}  // namespace piecetest
