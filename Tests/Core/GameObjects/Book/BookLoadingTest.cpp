// Books as the game loads them: bad values in the file corrected, the
// pages connected and the spread marked, an odd page count, the hint hook
// made once, the current page corrected on a change, flips of pages no
// book connected, a turn's end outside the list, and the pages' hit areas.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookHintHook.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace booktest {
namespace {

TEST(BookLoading, BadValuesInTheFileAreCorrected) {
    struct Case {
        const char* name;
        int current;
        float flipTime;
        int loadedCurrent;
        float loadedFlipTime;
    };
    const Case cases[] = {
        {"current page past the list", 10, 0.5f, 0, 0.5f},
        {"negative current page", -3, 0.5f, 0, 0.5f},
        {"flip time too short", 3, 0.05f, 3, 0.1f},
        {"flip time at the limit", 3, 0.1f, 3, 0.1f},
        {"good values", 9, 0.3f, 9, 0.3f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BookOptions options;
        options.current = each.current;
        options.flipTime = each.flipTime;
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        std::shared_ptr<zk::CBook> book = game.Book();
        ASSERT_TRUE(book);
        EXPECT_EQ(book->GetCurrentPageNumber(), each.loadedCurrent);
        EXPECT_FLOAT_EQ(book->GetPageFlipTime(), each.loadedFlipTime);
        for (int i = 0; i < 10; ++i) {
            std::shared_ptr<zk::CBookPage> page = game.Page(i);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->GetPageIndex(), i);
            EXPECT_EQ(page->GetBook(), book);
            EXPECT_FLOAT_EQ(page->GetFlipTime(), each.loadedFlipTime);
            const bool onSpread = zk::CBook::AreOnSameSpread(i, each.loadedCurrent);
            EXPECT_EQ(page->m_Active, onSpread) << i;
            // Turned left pages and unturned right pages stay shown.
            EXPECT_EQ(page->IsVisibleLocal(), i % 2 ? i <= each.loadedCurrent : i >= each.loadedCurrent) << i;
        }
    }
}

TEST(BookLoading, AnOddPageCountEndsOnARightPageThatTurnsNoFurther) {
    BookOptions options;
    options.pages = 9;
    options.current = 7;
    options.switchers = true;
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->HasNextPage());
    EXPECT_FALSE(book->FlipForward());
    EXPECT_TRUE(game.In<zk::CWidget>("Next")->IsNoInput());
    EXPECT_TRUE(book->FlipBack());
    game.Frames(12);
    EXPECT_EQ(book->GetCurrentPageNumber(), 6);
}

TEST(BookLoading, TheHintHookIsMadeOnceAndNamesTheBook) {
    BookGame game;
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    auto hook = zk::rtti_pointer_cast<zk::CBookHintHook>(book->GetHintHook());
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->GetName(), "__HintHook");
    EXPECT_EQ(zk::HierarchyObjectAs<zk::CBookHintHook>(book->FindChild("__HintHook")), hook);
    EXPECT_EQ(hook->m_Book.lock(), book);
    EXPECT_EQ(hook->GetHookName(), "Book");
    EXPECT_EQ(hook->GetHookPath(), book->GetPath());
    EXPECT_EQ(hook->GetUseHintPriority(), 4) << "the use-object kind";

    book->OnLoad();
    EXPECT_EQ(book->GetHintHook(), hook) << "a resolving hook is kept";
    int hooks = 0;
    for (zk::CHierarchyObject* child : book->GetChildren())
        if (child && child->GetName() == "__HintHook") ++hooks;
    EXPECT_EQ(hooks, 1);
}

TEST(BookLoading, AChangedCurrentPageIsCorrectedToTheListAndReported) {
    BookOptions options;
    options.pages = 6;
    options.switchers = true;
    BookGame game(options);
    std::shared_ptr<zk::CBook> book = game.EnteredBook();
    ASSERT_TRUE(book);
    std::shared_ptr<zk::CClassField> field = book->GetClassTypeInfo()->FindField("Current page number");
    ASSERT_TRUE(field);
    struct Case {
        int set;
        int corrected;
    };
    for (const Case& each : {Case{10, 5}, Case{-3, 0}, Case{3, 3}}) {
        SCOPED_TRACE(each.set);
        book->m_CurrentPageNumber = each.set;
        book->FirePropertyChange(field);
        EXPECT_EQ(book->GetCurrentPageNumber(), each.corrected);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(game.Page(i)->IsVisibleLocal(), i % 2 ? i <= each.corrected : i >= each.corrected) << i;
    }
    EXPECT_TRUE(game.In<zk::CWidget>("Next")->IsNoInput()) << "spread (3, 4) is the last inner one of six pages";
    EXPECT_FALSE(game.In<zk::CWidget>("Previous")->IsNoInput());
}

TEST(BookLoading, FlipsOfUnconnectedPagesAndTurnEndsOutsideTheListAreLogged) {
    BookGame game({}, [](BookMap& map) {
        projecttest::AddPlaced<zk::CBookPage>(map.file, "Stray", map.scene, {0.0f, 0.0f}, {10.0f, 10.0f});
    });
    ASSERT_TRUE(game.Entered());
    auto stray = game.In<zk::CBookPage>("Stray");
    std::shared_ptr<zk::CBook> book = game.Book();
    ASSERT_TRUE(stray && book);
    stray->FlipToLeft();
    EXPECT_TRUE(game.log.Has('w', "Page is not connected to any book"));
    EXPECT_FALSE(stray->IsFlipping());

    ASSERT_TRUE(book->FlipForward());
    game.log.Clear();
    game.Page(2)->FlipToLeft();
    EXPECT_TRUE(game.log.Has('w', "Page is already flipping."));
    book->OnPageFlipAnimationFinished(10, true);
    EXPECT_TRUE(game.log.Has('e', "Invalid page"));
    EXPECT_EQ(book->GetCurrentPageNumber(), 1);
}

TEST(BookLoading, TheActiveAreaGrowsOnThePagesOuterEdgeOnly) {
    BookGame game({}, [](BookMap& map) {
        for (const char* name : {"Page1", "Page2"})
            if (auto page = projecttest::FindAs<zk::CBookPage>(map.file.Get(), name))
                page->SetActiveAreaOffset({20.0f, -10.0f});
    });
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CBookPage> left = game.Page(1);
    std::shared_ptr<zk::CBookPage> right = game.Page(2);
    ASSERT_TRUE(left && right);
    struct Case {
        const char* name;
        zk::vec2 at;
        bool hitsLeft, hitsRight;
    };
    const Case cases[] = {
        {"past the right page's outer edge", {910.0f, 300.0f}, false, true},
        {"past the left page's outer edge", {90.0f, 300.0f}, true, false},
        {"across the spine", {505.0f, 300.0f}, false, true},
        {"below the pages, within the offset", {700.0f, 505.0f}, false, true},
        {"past the offset", {925.0f, 300.0f}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(left->HitTest(each.at), each.hitsLeft);
        EXPECT_EQ(right->HitTest(each.at), each.hitsRight);
    }
}

}  // namespace
}  // namespace booktest
