// Dragging leaves with the mouse through the input queue: a slow short drag
// falls back, a quick horizontal one flicks the leaf over, steep drags and
// drags against the page's direction never turn it, covers that may not
// close cannot be dragged, switchers and passive elements hand their drags
// to the page, and a page of no width does not turn.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/GameObjects/Book/BookPassiveElement.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace booktest {
namespace {

using Notes = std::vector<std::string>;

TEST(BookDragging, AQuarterDragReleasedSlowlyFallsBackAndShowsTheSpreadAgain) {
    BookOptions options;
    options.flipSound = "flip.snd";
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    // A quarter of twice the page's width, to the left.
    game.Drag({800.0f, 300.0f}, {600.0f, 300.0f}, 12, false);
    EXPECT_TRUE(game.Page(2)->IsDragging());
    EXPECT_NEAR(game.Page(2)->GetScale().x, 0.5f, 1e-4f) << "the leaf follows the pointer";
    EXPECT_EQ(game.Notes(), (Notes{"hide 2", "hide 1"}));
    game.Release({600.0f, 300.0f});
    EXPECT_FALSE(game.Page(2)->IsDragging());
    EXPECT_TRUE(game.Page(2)->IsFlippingRight()) << "turned back from three quarters";
    EXPECT_FALSE(game.log.Has('m', "Flick page"));
    game.FramesUntilStill();
    EXPECT_TRUE(book->AreOnSameSpread(book->GetCurrentPageNumber(), 1));
    EXPECT_EQ(game.Notes(), (Notes{"show 1", "show 2"}));
    EXPECT_EQ(game.Page(2)->GetScale(), (zk::vec2{1.0f, 1.0f}));
    ASSERT_TRUE(game.HasAudio());
    EXPECT_EQ(game.Sounds(), Notes{"flip.snd"});
}

TEST(BookDragging, AQuickHorizontalReleaseFlicksTheLeafOver) {
    BookGame game;
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    game.Drag({800.0f, 300.0f}, {600.0f, 310.0f});
    EXPECT_TRUE(game.log.Has('m', "Flick page"));
    EXPECT_TRUE(game.Page(2)->IsFlippingLeft());
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 3);
    EXPECT_EQ(game.Notes(), (Notes{"hide 2", "hide 1", "show 3", "show 4"}));
}

TEST(BookDragging, SteepOrBackwardDragsNeverTurnTheLeaf) {
    struct Case {
        const char* name;
        zk::vec2 from, to;
        bool sound;
    };
    const Case cases[] = {
        {"steeper than thirty degrees", {800.0f, 200.0f}, {700.0f, 400.0f}, true},
        {"against the page's direction", {600.0f, 300.0f}, {850.0f, 300.0f}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BookOptions options;
        options.flipSound = "flip.snd";
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        std::shared_ptr<zk::CBook> book = game.Book();
        ASSERT_TRUE(book);
        game.Drag(each.from, each.to);
        EXPECT_FALSE(game.log.Has('m', "Flick page"));
        game.FramesUntilStill();
        EXPECT_TRUE(book->AreOnSameSpread(book->GetCurrentPageNumber(), 1));
        EXPECT_EQ(game.Notes(), (Notes{"hide 2", "hide 1", "show 1", "show 2"}));
        ASSERT_TRUE(game.HasAudio());
        EXPECT_EQ(game.Sounds().size(), each.sound ? 1u : 0u);
    }
}

TEST(BookDragging, CoversThatMayNotCloseOrAreMissingCannotBeDraggedShut) {
    struct Case {
        const char* name;
        int current;
        bool allowFront, allowBack;
        std::set<int> empty;
        zk::vec2 from, to;
    };
    const Case cases[] = {
        {"front cover may not close", 1, false, true, {}, {200.0f, 300.0f}, {450.0f, 300.0f}},
        {"no front cover", 1, true, true, {0}, {200.0f, 300.0f}, {450.0f, 300.0f}},
        {"back cover may not close", 7, true, false, {}, {800.0f, 300.0f}, {550.0f, 300.0f}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BookOptions options;
        options.current = each.current;
        options.allowFront = each.allowFront;
        options.allowBack = each.allowBack;
        options.emptyEntries = each.empty;
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        std::shared_ptr<zk::CBook> book = game.Book();
        ASSERT_TRUE(book);
        game.Drag(each.from, each.to, 0, false);
        EXPECT_FALSE(book->IsAnyPageDragged());
        game.Release(each.to);
        game.Frames(12);
        EXPECT_EQ(book->GetCurrentPageNumber(), each.current);
        EXPECT_EQ(game.Notes(), Notes{}) << "the spread stays shown";
    }
}

TEST(BookDragging, ThePreviousSwitcherDragsTheLeftPageBack) {
    BookOptions options;
    options.current = 3;
    options.switchers = true;
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    game.Drag({65.0f, 475.0f}, {265.0f, 475.0f});
    EXPECT_TRUE(game.log.Has('m', "Flick page"));
    EXPECT_TRUE(game.Page(3)->IsFlippingRight());
    game.FramesUntilStill();
    EXPECT_TRUE(book->AreOnSameSpread(book->GetCurrentPageNumber(), 1));
    EXPECT_EQ(game.Notes(), (Notes{"hide 3", "hide 4", "show 1", "show 2"}));
}

TEST(BookDragging, APageOfNoWidthFallsBackInsteadOfTurning) {
    BookOptions options;
    options.switchers = true;
    BookGame game(options, [](BookMap& map) {
        // The right page of the first spread has no width; the next
        // switcher still drags it.
        auto page = projecttest::FindAs<zk::CBookPage>(map.file.Get(), "Page2");
        ASSERT_TRUE(page);
        page->SetWidth(0.0f);
    });
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    game.Drag({935.0f, 475.0f}, {735.0f, 475.0f}, 0, false);
    ASSERT_TRUE(game.Page(2)->IsDragging());
    const zk::vec2 scale = game.Page(2)->GetScale();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
    EXPECT_EQ(game.Page(3)->GetScale(), (zk::vec2{0.0f, 0.0f})) << "no progress, nothing arrives";
    game.Release({735.0f, 475.0f});
    EXPECT_FALSE(game.log.Has('m', "Flick page"));
    game.FramesUntilStill();
    EXPECT_TRUE(book->AreOnSameSpread(book->GetCurrentPageNumber(), 1));
}

TEST(BookDragging, APassiveElementOnAPageHandsItsDragOverAndOneOutsideIgnoresIt) {
    BookGame game({}, [](BookMap& map) {
        ZarnelTest::WriteFileBytes(map.folder + "/deco.png", ZarnelTest::SolidPng(8, 8, 0xFF00FF00u));
        // Past the page's outer edge (screen x 920 to 970, y 250 to 300), so
        // only the element itself takes the press there.
        auto page = projecttest::FindNamed(map.file.Get(), "Page2");
        auto deco =
            projecttest::AddPlaced<zk::CBookPassiveElement>(map.file, "Deco", page, {420.0f, 150.0f}, {50.0f, 50.0f});
        ASSERT_TRUE(deco);
        deco->SetTextureName("deco.png");
        projecttest::AddPlaced<zk::CBookPassiveElement>(map.file, "Loose", map.scene, {920.0f, 150.0f}, {50.0f, 50.0f});
    });
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CBook> book = game.Book();
    auto deco = game.In<zk::CBookPassiveElement>("Deco");
    auto loose = game.In<zk::CBookPassiveElement>("Loose");
    ASSERT_TRUE(book && deco && loose);
    EXPECT_EQ(deco->GetPage(), game.Page(2));
    EXPECT_TRUE(deco->GetImage()) << "its picture loaded with it";
    EXPECT_FALSE(loose->GetPage());

    game.Drag({945.0f, 175.0f}, {745.0f, 175.0f});
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 1);
    EXPECT_EQ(game.Notes(), Notes{}) << "the loose element turned nothing";

    ASSERT_FALSE(game.Page(2)->HitTest({945.0f, 275.0f}));
    game.Drag({945.0f, 275.0f}, {745.0f, 275.0f});
    EXPECT_TRUE(game.log.Has('m', "Flick page"));
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 3);
    EXPECT_EQ(game.Notes(), (Notes{"hide 2", "hide 1", "show 3", "show 4"}));
}

TEST(BookDragging, DraggingTheFrontCoverMovesTheBookAndAFallBackSlidesItHome) {
    BookOptions options;
    options.current = 0;
    options.customPositions = true;
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    ASSERT_EQ(book->GetPosition(), (zk::vec2{-300.0f, 100.0f}));
    // The closed book's cover lies at x 100 to 500 on screen.
    game.Drag({450.0f, 300.0f}, {350.0f, 300.0f}, 12, false);
    ASSERT_TRUE(game.Page(0)->IsDragging());
    const float dragged = book->GetPosition().x;
    EXPECT_GT(dragged, -300.0f) << "the book follows the opening cover";
    EXPECT_LT(dragged, 100.0f);
    game.Release({350.0f, 300.0f});
    EXPECT_TRUE(book->IsSliding()) << "in step with the falling leaf";
    game.FramesUntilStill();
    game.Frames(1);
    EXPECT_FALSE(book->IsSliding());
    EXPECT_EQ(book->GetCurrentPageNumber(), 0);
    EXPECT_EQ(book->GetPosition(), (zk::vec2{-300.0f, 100.0f}));
    EXPECT_EQ(game.Notes(), (Notes{"hide 0", "show 0"}));
}

}  // namespace
}  // namespace booktest
