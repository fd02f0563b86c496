// Turning the book's leaves in the played game: quick repeated clicks keep
// several leaves in flight, covers that may not close and missing covers
// refuse, the switchers fade with the turns, the flip sound plays, turning
// to a page, and the slide between the custom positions.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"

#include <gtest/gtest.h>

namespace booktest {
namespace {

using Notes = std::vector<std::string>;

TEST(BookTurning, TwoQuickClicksTurnTwoLeavesAndOnlyTheLastSpreadComesIntoView) {
    BookOptions options;
    options.flipSound = "flip.snd";
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    ASSERT_EQ(book->GetCurrentPageNumber(), 1);
    EXPECT_EQ(game.Notes(), Notes{});

    game.Game().ClickInOneFrame(kRightPage);
    ASSERT_TRUE(game.Page(2)->IsFlippingLeft());
    game.Game().ClickInOneFrame(kRightPage);
    EXPECT_TRUE(game.Page(4)->IsFlippingLeft() && game.Page(5)->IsFlippingLeft()) << "the next leaf is in flight too";
    EXPECT_EQ(book->GetCurrentPageNumber(), 1) << "nothing has arrived yet";
    game.FramesUntilStill();

    EXPECT_EQ(book->GetCurrentPageNumber(), 5);
    EXPECT_EQ(game.Notes(), (Notes{"hide 2", "hide 1", "show 5", "show 6"}))
        << "the spread in between never came into view";
    EXPECT_EQ(game.Page(2)->GetScale(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_EQ(game.Page(4)->GetScale(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_EQ(game.Page(5)->GetScale(), (zk::vec2{1.0f, 1.0f}));
    EXPECT_TRUE(game.Page(5)->m_Active && game.Page(5)->m_Visited && game.Page(6)->m_Active);
    EXPECT_FALSE(game.Page(1)->m_Active || game.Page(3)->m_Visited) << "page 3 only passed by";
    ASSERT_TRUE(game.HasAudio());
    EXPECT_EQ(game.Sounds(), (Notes{"flip.snd", "flip.snd"}));
}

TEST(BookTurning, TheSqueezeHidesBothSidesAtHalfWayAndTheLeftPageClicksBack) {
    BookGame game;
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CBook> book = game.Book();
    ASSERT_TRUE(book && book->FlipForward());
    game.Frames(2);  // 0.1 of the 0.5 s turn
    EXPECT_NEAR(game.Page(2)->GetScale().x, 0.6f, 1e-4f);
    EXPECT_EQ(game.Page(3)->GetScale(), (zk::vec2{0.0f, 0.0f})) << "the arriving side waits for the second half";
    game.Frames(3);  // half way: both sides have no width
    EXPECT_NEAR(game.Page(2)->GetScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(game.Page(3)->GetScale().x, 0.0f, 1e-4f);
    game.FramesUntilStill();
    ASSERT_EQ(book->GetCurrentPageNumber(), 3);
    game.Notes();

    game.Click(kLeftPage);
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 2) << "the arriving right page names the spread";
    EXPECT_EQ(game.Notes(), (Notes{"hide 3", "hide 4", "show 1", "show 2"}));
}

struct RefusedTurn {
    const char* name;
    int current;
    bool allowFront;
    bool allowBack;
    std::set<int> empty;
    bool forward;
};

TEST(BookTurning, TurnsOntoACoverThatMayNotCloseOrIsMissingAreRefused) {
    const RefusedTurn cases[] = {
        {"back cover may not close", 7, true, false, {}, true},
        {"front cover may not close", 1, false, true, {}, false},
        {"no front cover", 1, true, true, {0}, false},
        {"no back cover", 7, true, true, {9}, true},
        {"past the back cover", 9, true, true, {}, true},
        {"before the front cover", 0, true, true, {}, false},
    };
    for (const RefusedTurn& each : cases) {
        SCOPED_TRACE(each.name);
        BookOptions options;
        options.current = each.current;
        options.allowFront = each.allowFront;
        options.allowBack = each.allowBack;
        options.emptyEntries = each.empty;
        options.flipSound = "flip.snd";
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        std::shared_ptr<zk::CBook> book = game.Book();
        ASSERT_TRUE(book);
        EXPECT_FALSE(each.forward ? book->FlipForward() : book->FlipBack());
        game.Frames(12);
        EXPECT_EQ(book->GetCurrentPageNumber(), each.current);
        EXPECT_FALSE(book->IsAnyPageFlippingLeft() || book->IsAnyPageFlippingRight());
        EXPECT_EQ(game.Notes(), Notes{});
        EXPECT_EQ(game.Sounds(), Notes{});
    }
}

TEST(BookTurning, TheOppositeTurnWaitsForTheLeafInFlight) {
    BookGame game;
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CBook> book = game.Book();
    ASSERT_TRUE(book && book->FlipForward());
    EXPECT_FALSE(book->FlipBack()) << "a page flips to the left";
    game.FramesUntilStill();
    ASSERT_TRUE(book->FlipBack());
    EXPECT_FALSE(book->FlipForward()) << "a page flips to the right";
}

TEST(BookTurning, TheSwitchersFadeOutForATurnAndBackInOnTheNewSpread) {
    BookOptions options;
    options.switchers = true;
    BookGame game(options);
    ASSERT_TRUE(game.Entered());
    auto next = game.In<zk::CBookPageSwitcher>("Next");
    auto previous = game.In<zk::CBookPageSwitcher>("Previous");
    std::shared_ptr<zk::CBook> book = game.Book();
    ASSERT_TRUE(next && previous && book);
    EXPECT_FLOAT_EQ(next->GetColor().a, 1.0f);
    EXPECT_FALSE(next->IsNoInput());
    EXPECT_FLOAT_EQ(previous->GetColor().a, 0.0f) << "the first inner spread turns back on the page only";
    EXPECT_TRUE(previous->IsNoInput());

    game.Click(next->LocalToGlobal({25.0f, 25.0f}, true));
    EXPECT_TRUE(game.Page(2)->IsFlipping()) << "the next switcher turned forward";
    EXPECT_TRUE(next->IsNoInput());
    game.Frames(3);
    EXPECT_FLOAT_EQ(next->GetColor().a, 0.0f) << "faded out within a tenth of a second";
    EXPECT_TRUE(next->IsVisible()) << "it stays in the hierarchy, transparent";
    game.FramesUntilStill();
    ASSERT_EQ(book->GetCurrentPageNumber(), 3);
    EXPECT_FALSE(next->IsNoInput() || previous->IsNoInput());
    game.Frames(3);
    EXPECT_FLOAT_EQ(next->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(previous->GetColor().a, 1.0f);

    game.Click(previous->LocalToGlobal({25.0f, 25.0f}, true));
    game.FramesUntilStill();
    game.Frames(3);
    EXPECT_EQ(book->GetCurrentPageNumber(), 2) << "the previous switcher turned back";
    EXPECT_TRUE(previous->IsNoInput());
}

TEST(BookTurning, TheNextSwitcherHidesOnTheFrontCoverAndTheLastInnerSpread) {
    struct Case {
        int current;
        bool nextShown;
        bool previousShown;
    };
    for (const Case& each : {Case{0, false, false}, Case{1, true, false}, Case{3, true, true}, Case{7, false, true},
                             Case{9, false, false}}) {
        SCOPED_TRACE(each.current);
        BookOptions options;
        options.current = each.current;
        options.switchers = true;
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        auto next = game.In<zk::CBookPageSwitcher>("Next");
        auto previous = game.In<zk::CBookPageSwitcher>("Previous");
        ASSERT_TRUE(next && previous);
        EXPECT_EQ(next->IsNoInput(), !each.nextShown);
        EXPECT_FLOAT_EQ(next->GetColor().a, each.nextShown ? 1.0f : 0.0f);
        EXPECT_EQ(previous->IsNoInput(), !each.previousShown);
        EXPECT_FLOAT_EQ(previous->GetColor().a, each.previousShown ? 1.0f : 0.0f);
    }
}

TEST(BookTurning, ShowingAPageTurnsEveryLeafAtOnce) {
    BookGame game;
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->ShowPage(game.Page(2))) << "already on the spread";
    EXPECT_FALSE(book->IsAnyPageFlippingLeft());
    EXPECT_TRUE(book->ShowPage(game.Page(7)));
    EXPECT_EQ(book->GetCurrentPageNumber(), 7) << "in the same frame";
    EXPECT_FALSE(book->IsAnyPageFlippingLeft());
    EXPECT_EQ(game.Notes(), (Notes{"hide 2", "hide 1", "show 7", "show 8"}));
    EXPECT_TRUE(book->ShowPage(game.Page(1)));
    EXPECT_EQ(book->GetCurrentPageNumber(), 2);
    EXPECT_EQ(game.Notes(), (Notes{"hide 7", "hide 8", "show 1", "show 2"}));
    EXPECT_FALSE(book->ShowPage(game.In<zk::CBookPage>("Book"))) << "not a page";
}

TEST(BookTurning, ShowingTheFrontCoverFromAnOddSpreadAnswersFalseAndTurnsAtNormalSpeed) {
    BookGame game;
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->ShowPage(game.Page(0)));
    EXPECT_TRUE(game.Page(1)->IsFlippingRight()) << "the started turn runs on";
    EXPECT_EQ(book->GetCurrentPageNumber(), 1);
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 0);
    EXPECT_EQ(game.Notes(), (Notes{"hide 1", "hide 2", "show 0"}));
}

TEST(BookTurning, CustomPositionsSlideTheBookOpenAndAFastForwardEndsTheSlide) {
    BookOptions options;
    options.current = 0;
    options.customPositions = true;
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetPosition(), (zk::vec2{-300.0f, 100.0f})) << "closed on the front cover";
    ASSERT_TRUE(book->FlipForward());
    game.Frames(5);
    EXPECT_NEAR(book->GetPosition().x, -100.0f, 0.01f) << "half way over the flip time";
    EXPECT_TRUE(book->IsSliding());
    book->FastForward();
    EXPECT_FALSE(book->IsSliding());
    EXPECT_EQ(book->GetPosition(), kBookAt);
    game.FramesUntilStill();
    EXPECT_EQ(book->GetCurrentPageNumber(), 1);
    EXPECT_EQ(book->GetPosition(), kBookAt);

    ASSERT_TRUE(book->ShowPage(game.Page(7)));
    EXPECT_EQ(book->GetPosition(), kBookAt) << "inner leaves leave the book where it is";
    ASSERT_TRUE(book->FlipForward());
    game.Frames(20);
    EXPECT_EQ(book->GetCurrentPageNumber(), 9);
    EXPECT_EQ(book->GetPosition(), (zk::vec2{500.0f, 100.0f})) << "closed on the back cover";
}

}  // namespace
}  // namespace booktest
