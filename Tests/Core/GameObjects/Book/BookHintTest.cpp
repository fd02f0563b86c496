// The book and the real hint system: a closed book with a required page
// ahead is a use-object hint through its hook, the project's fast-forward
// opens it through the hook, the next switcher then leads on, and an open
// page with unfinished work keeps the hints on that page.

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookHintHook.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"
#include "Tests/Support/Game/HintWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace booktest {
namespace {

using hintworld::HintWorld;
using hintworld::SHintWorldFiles;
using hintworld::SHintWorldOptions;

// Only the book in A: page 3 required, closed on the front cover unless
// the current page is given; with work, page 1 holds "PageLever", whose use
// activates the hidden "PageGate".
SHintWorldOptions BookOnly(int current, bool work) {
    SHintWorldOptions options;
    options.lever = options.closeup = options.switcherToB = options.hoZoom = options.minigame = options.ihos = false;
    options.extra = [current, work](SHintWorldFiles& files) {
        BookOptions book;
        book.current = current;
        book.switchers = true;
        LayOutBook(files.a, files.aScene, book);
        auto required = projecttest::FindAs<zk::CBookPage>(files.a.Get(), "Page3");
        ASSERT_TRUE(required);
        required->m_Required = true;
        if (!work) return;
        auto page = projecttest::FindNamed(files.a.Get(), "Page1");
        auto lever = projecttest::AddPlaced<zk::CActiveElement>(files.a, "PageLever", page, {50, 50}, {100, 100});
        auto gate = projecttest::AddPlaced<zk::CActiveElement>(files.a, "PageGate", files.aScene, {0, 0}, {10, 10});
        ASSERT_TRUE(lever && gate);
        gate->Hide();
        hintworld::AddProgression(files.a, lever->GetObjectSelf(), "OnUse", gate->GetObjectSelf());
    };
    return options;
}

bool Names(const hintworld::HintList& hints, const std::string& line) {
    const std::vector<std::string> lines = hintworld::Describe(hints);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(BookHints, AClosedBookWithARequiredPageAheadIsAUseHintThatTheFastForwardOpens) {
    HintWorld world(BookOnly(0, false));
    ASSERT_TRUE(world.Ready());
    auto book = world.In<zk::CBook>("Book");
    auto next = world.In<zk::CBookPageSwitcher>("Next");
    auto previous = world.In<zk::CBookPageSwitcher>("Previous");
    ASSERT_TRUE(book && next && previous);
    auto hook = zk::rtti_pointer_cast<zk::CBookHintHook>(book->GetHintHook());
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->CheckUseHint());
    EXPECT_TRUE(next->IsSolvedState()) << "turning forward reaches the required page";
    EXPECT_FALSE(previous->IsSolvedState());

    hintworld::HintList hints;
    ASSERT_TRUE(world.Search(hints));
    EXPECT_TRUE(Names(hints, std::to_string(zk::SHintData::HookUse) + ":__HintHook"))
        << ::testing::PrintToString(hintworld::Describe(hints));
    EXPECT_TRUE(hook->ShowUseHint()) << "the hint plays on the book";

    world.game.project->InvokeNextFastForwardStep();
    world.game.Frames(15);
    world.game.project->StopFastForward();
    EXPECT_EQ(book->GetCurrentPageNumber(), 1) << "the fast-forward opened the book";
    EXPECT_FALSE(hook->CheckUseHint()) << "an open book is no use hint";
    EXPECT_TRUE(next->IsSolvedState());
    ASSERT_TRUE(world.Search(hints));
    EXPECT_TRUE(Names(hints, std::to_string(zk::SHintData::UseObject) + ":Next"))
        << ::testing::PrintToString(hintworld::Describe(hints));
}

TEST(BookHints, UnfinishedWorkOnTheOpenPageComesFirst) {
    HintWorld world(BookOnly(1, true));
    ASSERT_TRUE(world.Ready());
    auto book = world.In<zk::CBook>("Book");
    auto next = world.In<zk::CBookPageSwitcher>("Next");
    ASSERT_TRUE(book && next);
    EXPECT_TRUE(book->HasUnfinishedActivePage());
    EXPECT_FALSE(next->IsSolvedState()) << "the open page must be finished first";
    EXPECT_FALSE(book->ShowHintEffect());
    EXPECT_FALSE(book->OpenForHint());
    EXPECT_TRUE(book->HasPageToShowAhead()) << "page 1 itself still needs showing";

    ASSERT_TRUE(book->ShowPage(world.In<zk::CBookPage>("Page5")));
    EXPECT_FALSE(book->HasUnfinishedActivePage()) << "the lever's page is out of view";
    EXPECT_TRUE(book->HasPageToShowBehind());
    auto previous = world.In<zk::CBookPageSwitcher>("Previous");
    ASSERT_TRUE(previous);
    EXPECT_TRUE(previous->IsSolvedState()) << "turning back reaches the unfinished page";
}

}  // namespace
}  // namespace booktest
