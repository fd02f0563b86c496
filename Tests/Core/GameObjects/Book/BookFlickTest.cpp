// Where a flick begins and ends: releases of a right-hand page dragged a
// quarter of the way at angles either side of thirty degrees from
// horizontal (downward and upward), and held for less or more than half a
// second; and, with custom positions, a drag of an inner leaf leaves the
// book where it is while turns back off and onto the covers slide it.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"

#include <gtest/gtest.h>

namespace booktest {
namespace {

TEST(BookFlick, OnlyQuickNearlyHorizontalReleasesFlick) {
    struct Case {
        const char* name;
        zk::vec2 to;      // from (800, 300), a quarter of the way to the left
        int holdFrames;   // frames of 0.05 s held before the release
        float minHeld;    // the drag time the hold gives, as measured
        float maxHeld;
        bool flick;
    };
    const Case cases[] = {
        {"25 degrees below horizontal", {600.0f, 393.0f}, 0, 0.0f, 0.3f, true},
        {"25 degrees above horizontal", {600.0f, 207.0f}, 0, 0.0f, 0.3f, true},
        {"35 degrees below horizontal", {600.0f, 440.0f}, 0, 0.0f, 0.3f, false},
        {"35 degrees above horizontal", {600.0f, 160.0f}, 0, 0.0f, 0.3f, false},
        {"held for four tenths of a second", {600.0f, 300.0f}, 3, 0.3f, 0.46f, true},
        {"held for over half a second", {600.0f, 300.0f}, 7, 0.5f, 0.8f, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BookGame game;
        ASSERT_TRUE(game.Entered());
        std::shared_ptr<zk::CBook> book = game.Book();
        ASSERT_TRUE(book);
        game.Drag({800.0f, 300.0f}, each.to, each.holdFrames, false);
        ASSERT_TRUE(game.Page(2)->IsDragging());
        const float held = game.Page(2)->GetDragElapsed();
        EXPECT_GE(held, each.minHeld);
        EXPECT_LT(held, each.maxHeld);
        game.Release(each.to);
        EXPECT_EQ(game.log.Has('m', "Flick page"), each.flick);
        EXPECT_EQ(game.Page(2)->IsFlippingLeft(), each.flick) << "a flick completes the turn, else it falls back";
        game.FramesUntilStill();
        EXPECT_EQ(book->GetCurrentPageNumber(), each.flick ? 3 : 2);
    }
}

TEST(BookFlick, AnInnerLeafDraggedWithCustomPositionsLeavesTheBookInPlace) {
    BookOptions options;
    options.current = 3;
    options.customPositions = true;
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    ASSERT_EQ(book->GetPosition(), kBookAt);
    game.Drag({800.0f, 300.0f}, {600.0f, 300.0f});
    ASSERT_TRUE(game.log.Has('m', "Flick page"));
    EXPECT_FALSE(book->IsSliding()) << "no slide for a leaf between the covers";
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 5);
    EXPECT_EQ(book->GetPosition(), kBookAt);
}

TEST(BookFlick, TurningBackOffAndOntoTheCoversSlidesTheBook) {
    struct Case {
        const char* name;
        int current;
        zk::vec2 start, end;
        int arrived;
    };
    const Case cases[] = {
        {"off the back cover", 9, {500.0f, 100.0f}, kBookAt, 8},
        {"onto the front cover", 1, kBookAt, {-300.0f, 100.0f}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BookOptions options;
        options.current = each.current;
        options.customPositions = true;
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        std::shared_ptr<zk::CBook> book = game.Book();
        ASSERT_TRUE(book);
        ASSERT_EQ(book->GetPosition(), each.start);
        ASSERT_TRUE(book->FlipBack());
        game.Frames(5);  // half the 0.5 s turn
        EXPECT_NEAR(book->GetPosition().x, (each.start.x + each.end.x) / 2.0f, 0.01f);
        game.FramesUntilStill();
        game.Frames(1);
        EXPECT_FALSE(book->IsSliding());
        EXPECT_EQ(book->GetPosition(), each.end);
        EXPECT_EQ(book->GetCurrentPageNumber(), each.arrived);
    }
}

}  // namespace
}  // namespace booktest
