// The page container on a map written and read back, its fades stepped by
// hierarchy updates: the state after load, the switch table (which pages
// and navigation widgets fade, by branch), the "fade in if needed" rule, the
// common page, a single page, a tool hierarchy's load, and page numbers that
// name no page.

#include "Tests/Core/GameObjects/Dialogs/Pages/PageBook.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Morl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pagestest {
namespace {

using Names = std::vector<std::string>;
using Actions = std::vector<int32_t>;
using zk::TestSupport::LogCapture;

constexpr int32_t kSlideLeft = 4;
constexpr int32_t kSlideRight = 5;

TEST(PageContainerLoad, ThreePagesStartOnTheFirstWithOnlyTheNextWidgetsShown) {
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    EXPECT_EQ(book.book->GetPageCount(), 3u);
    auto first = book.Widget("Page1");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_EQ(book.Shown(), (Names{"Page1", "NextButton", "NextExtra"}));
    for (const std::string& name : kNavigationNames) {
        SCOPED_TRACE(name);
        auto widget = book.Widget(name);
        ASSERT_TRUE(widget);
        EXPECT_FLOAT_EQ(widget->GetColor().a, 1.0f) << "the previous-page widgets were written half transparent";
    }
    EXPECT_EQ(book.book->GetCurrentPage(), 1u);
    EXPECT_EQ(book.SupportedActions(), Actions{kSlideRight});
    book.Settle();
    EXPECT_EQ(book.Fading(), Names{});
    EXPECT_TRUE(first->IsEnabled()) << "the load's fade-in ends enabled";
    EXPECT_EQ(book.Shown(), (Names{"Page1", "NextButton", "NextExtra"}));
}

TEST(PageContainerLoad, ASecondLoadAndAToolHierarchyChangeNothing) {
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    ASSERT_TRUE(book.book->ShowNextPage());
    book.Settle();
    book.book->OnLoad();
    EXPECT_EQ(book.Shown(), (Names{"Page2", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}));

    std::shared_ptr<zk::CHierarchy> tool = zk::CMorl::Instance()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool->IsToolHierarchy());
    ASSERT_TRUE(tool->Load(book.Scene().folder / "gamepad.morlmap", true));
    std::vector<std::shared_ptr<zk::CWidget>> widgets;
    zk::CHierarchyObject::From(tool->GetRoot())->CollectDescendants(widgets);
    Names shown;
    for (const auto& widget : widgets)
        if (widget->IsVisibleLocal()) shown.push_back(widget->GetName());
    EXPECT_EQ(shown, (Names{"Book", "Page1", "Page2", "Page3", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}))
        << "as the file has them";
    tool->Finalize();
}

// One step of a walk through the three pages: the call, its answer (for the
// calls that give one), the widgets fading right after it, and once the
// fades ended the widgets shown, the current page and the slides offered.
struct SSwitchStep {
    const char* name;
    std::function<bool(zk::CPageContainer&)> call;
    bool answer;
    Names fading;
    Names shown;
    uint32_t current;
    Actions actions;
};

bool Next(zk::CPageContainer& book) { return book.ShowNextPage(); }
bool Prev(zk::CPageContainer& book) { return book.ShowPrevPage(); }
std::function<bool(zk::CPageContainer&)> Page(uint32_t page) {
    return [page](zk::CPageContainer& book) {
        book.ShowPage(page);
        return true;
    };
}
bool First(zk::CPageContainer& book) {
    book.ShowFirstPage();
    return true;
}
bool Last(zk::CPageContainer& book) {
    book.ShowLastPage();
    return true;
}

TEST(PageContainerSwitch, EachBranchFadesItsPagesAndNavigationWidgets) {
    const Names all = {"PrevButton", "NextButton", "PrevExtra", "NextExtra"};
    const SSwitchStep steps[] = {
        {"next to the middle page: the previous-page widgets come, the next-page ones stay", Next, true,
         Names{"Page1", "Page2", "PrevButton", "PrevExtra"},
         Names{"Page2", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}, 2, Actions{kSlideLeft, kSlideRight}},
        {"next to the last page: the next-page widgets go", Next, true,
         Names{"Page2", "Page3", "NextButton", "NextExtra"}, Names{"Page3", "PrevButton", "PrevExtra"}, 3,
         Actions{kSlideLeft}},
        {"next on the last page", Next, false, Names{}, Names{"Page3", "PrevButton", "PrevExtra"}, 3,
         Actions{kSlideLeft}},
        {"the current page again", Page(3), true, Names{}, Names{"Page3", "PrevButton", "PrevExtra"}, 3,
         Actions{kSlideLeft}},
        {"first page: the previous-page widgets go, the next-page ones come", First, true,
         Names{"Page1", "Page3", "PrevButton", "NextButton", "PrevExtra", "NextExtra"},
         Names{"Page1", "NextButton", "NextExtra"}, 1, Actions{kSlideRight}},
        {"previous on the first page", Prev, false, Names{}, Names{"Page1", "NextButton", "NextExtra"}, 1,
         Actions{kSlideRight}},
        {"last page", Last, true, Names{"Page1", "Page3", "PrevButton", "NextButton", "PrevExtra", "NextExtra"},
         Names{"Page3", "PrevButton", "PrevExtra"}, 3, Actions{kSlideLeft}},
        {"previous to the middle page: only the hidden next-page widgets come", Prev, true,
         Names{"Page2", "Page3", "NextButton", "NextExtra"},
         Names{"Page2", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}, 2, Actions{kSlideLeft, kSlideRight}},
        {"page 1 by number", Page(1), true, Names{"Page1", "Page2", "PrevButton", "PrevExtra"},
         Names{"Page1", "NextButton", "NextExtra"}, 1, Actions{kSlideRight}},
    };
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    for (const SSwitchStep& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.call(*book.book), step.answer);
        EXPECT_EQ(book.Fading(), step.fading);
        EXPECT_EQ(book.book->GetCurrentPage(), step.current) << "set at once, before the fades end";
        book.Settle();
        EXPECT_EQ(book.Fading(), Names{});
        EXPECT_EQ(book.Shown(), step.shown);
        EXPECT_EQ(book.book->GetCurrentPage(), step.current);
        EXPECT_EQ(book.SupportedActions(), step.actions);
        // A fade ends opaque and shown or transparent and hidden.
        for (const std::string& name : all) {
            auto widget = book.Widget(name);
            EXPECT_FLOAT_EQ(widget->GetColor().a, widget->IsVisibleLocal() ? 1.0f : 0.0f) << name;
        }
    }
}

TEST(PageContainerSwitch, AWidgetStillFadingOutIsFadedInAgain) {
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    ASSERT_TRUE(book.book->ShowNextPage());
    book.Settle();
    // Back to page 1 starts the previous-page widgets' fade-out; page 2 at
    // once, while they still show, must bring them back.
    book.book->ShowPage(1);
    book.Scene().Advance(0.05f);
    ASSERT_TRUE(book.Widget("PrevButton")->IsFading());
    ASSERT_TRUE(book.Widget("PrevButton")->IsVisibleLocal());
    book.book->ShowPage(2);
    EXPECT_TRUE(book.Widget("PrevButton")->IsFading());
    // The current page again, while it is still fading in: nothing restarts.
    book.Scene().Advance(0.05f);
    const float alpha = book.Widget("Page2")->GetColor().a;
    ASSERT_GT(alpha, 0.0f);
    ASSERT_LT(alpha, 1.0f);
    book.book->ShowPage(2);
    EXPECT_FLOAT_EQ(book.Widget("Page2")->GetColor().a, alpha);
    EXPECT_TRUE(book.Widget("Page2")->IsFading());
    EXPECT_FALSE(book.Widget("NextButton")->IsFading()) << "shown and not fading: left alone";
    book.Settle();
    EXPECT_EQ(book.Shown(), (Names{"Page2", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}));
    // A second switch during a running fade moves on from the new page.
    ASSERT_TRUE(book.book->ShowNextPage());
    ASSERT_TRUE(book.book->ShowPrevPage());
    EXPECT_EQ(book.book->GetCurrentPage(), 2u);
    book.Settle();
    EXPECT_EQ(book.Shown(), (Names{"Page2", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}));
}

TEST(PageContainerCommonPage, TheLastChildStaysShownAndIsNoPage) {
    SBookPlan plan;
    plan.commonPage = true;
    PageBook book(plan);
    ASSERT_TRUE(book.Loaded());
    EXPECT_EQ(book.book->GetPageCount(), 3u);
    EXPECT_EQ(book.Shown(), (Names{"Page1", "Common", "NextButton", "NextExtra"}))
        << "written hidden, shown by the load";
    const std::function<void()> calls[] = {[&] { book.book->ShowLastPage(); }, [&] { book.book->ShowPrevPage(); },
                                           [&] { book.book->ShowNextPage(); }, [&] { book.book->ShowFirstPage(); },
                                           [&] { book.book->ShowPage(4); }};
    const Names shownPages[] = {
        {"Page3", "Common"}, {"Page2", "Common"}, {"Page3", "Common"}, {"Page1", "Common"}, {"Page1", "Common"}};
    for (size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        calls[i]();
        EXPECT_FALSE(book.Widget("Common")->IsFading());
        book.Settle();
        Names pages;
        for (const std::string& name : book.Shown())
            if (name.rfind("Page", 0) == 0 || name == "Common") pages.push_back(name);
        EXPECT_EQ(pages, shownPages[i]);
    }
    EXPECT_EQ(book.book->GetCurrentPage(), 1u);
}

TEST(PageContainerSinglePage, ItsOwnNumberIsANoOpEvenWhenHiddenOnceLookedUp) {
    SBookPlan plan;
    plan.pages = 1;
    PageBook book(plan);
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    EXPECT_EQ(book.SupportedActions(), Actions{}) << "one page: neither way";
    book.book->ShowPage(1);
    EXPECT_EQ(book.Fading(), Names{});
    EXPECT_EQ(book.Shown(), (Names{"Page1", "NextButton", "NextExtra"})) << "the next-page widgets show anyway";
    EXPECT_FALSE(book.book->ShowNextPage());

    // Once looked up, the page stays the current one even when hidden by
    // other means: asking for it again changes nothing.
    book.Widget("Page1")->SetVisible(false);
    book.book->ShowPage(1);
    EXPECT_EQ(book.Fading(), Names{});
    EXPECT_EQ(book.Shown(), (Names{"NextButton", "NextExtra"}));
}

TEST(PageContainerSinglePage, AHiddenOnlyPageShownByNumberFadesTheNextWidgetsOutAndThePreviousIn) {
    SBookPlan plan;
    plan.pages = 1;
    PageBook book(plan);
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    // Hidden before anything looked the page up, so the first look-up finds none.
    book.Widget("Page1")->SetVisible(false);
    book.book->ShowPage(1);
    EXPECT_EQ(book.Fading(), (Names{"Page1", "PrevButton", "NextButton", "PrevExtra", "NextExtra"}));
    book.Settle();
    EXPECT_EQ(book.Shown(), (Names{"Page1", "PrevButton", "PrevExtra"}));
    EXPECT_EQ(book.book->GetCurrentPage(), 1u);
}

TEST(PageContainerSwitch, WithNoPageShownNextShowsTheFirstAndPreviousRefuses) {
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    // Hidden before anything looked the page up: no page is current.
    book.Widget("Page1")->SetVisible(false);
    EXPECT_EQ(book.book->GetCurrentPage(), 0u);
    EXPECT_EQ(book.SupportedActions(), Actions{kSlideRight});
    EXPECT_FALSE(book.book->ShowPrevPage());
    EXPECT_EQ(book.Fading(), Names{});
    EXPECT_TRUE(book.book->ShowNextPage());
    EXPECT_EQ(book.book->GetCurrentPage(), 1u);
    book.Settle();
    EXPECT_EQ(book.Shown(), (Names{"Page1", "NextButton", "NextExtra"}));
}

TEST(PageContainerBadInput, NumbersThatNameNoPageAreRefusedWithAWarningNamingTheContainer) {
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    book.Settle();
    ASSERT_TRUE(book.book->ShowNextPage());
    book.Settle();
    const Names before = book.Shown();
    for (const uint32_t page : {0u, 4u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(page);
        LogCapture log;
        book.book->ShowPage(page);
        const std::vector<std::string> warnings = log.Messages('w');
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(book.book->GetPath()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(std::to_string(page)), std::string::npos) << warnings[0];
        EXPECT_EQ(book.Fading(), Names{});
        EXPECT_EQ(book.book->GetCurrentPage(), 2u);
        book.Settle();
        EXPECT_EQ(book.Shown(), before);
    }
}

TEST(PageContainerBadInput, AContainerWithoutPagesDoesNothing) {
    const struct {
        const char* name;
        bool commonPage;
    } rows[] = {{"no children", false}, {"a common page flag and no children", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SBookPlan plan;
        plan.pages = 0;
        plan.commonPage = false;
        plan.extra = [&row](zk::CHierarchy&, zk::CPageContainer& container, zk::CHierarchyObject&) {
            container.m_HasCommonPage = row.commonPage;
        };
        PageBook book(plan);
        ASSERT_TRUE(book.Loaded());
        book.Settle();
        LogCapture log;
        EXPECT_EQ(book.book->GetPageCount(), 0u);
        EXPECT_EQ(book.book->GetCurrentPage(), 0u);
        EXPECT_FALSE(book.book->ShowNextPage());
        EXPECT_FALSE(book.book->ShowPrevPage());
        book.book->ShowFirstPage();
        book.book->ShowLastPage();
        EXPECT_EQ(book.SupportedActions(), Actions{});
        EXPECT_FALSE(book.book->OnGamepadAction(kSlideRight));
        EXPECT_EQ(book.Fading(), Names{});
        EXPECT_TRUE(log.Messages('w').empty()) << "first and last page need no number";
        EXPECT_EQ(book.Shown(), (Names{"NextButton", "NextExtra"}));
    }
}

TEST(PageContainerGamepad, SlidesPerformThePreviousAndNextPageAndNothingElse) {
    PageBook book;
    ASSERT_TRUE(book.Loaded());
    const struct {
        int32_t action;
        bool answer;
        uint32_t current;
    } rows[] = {{kSlideLeft, false, 1}, {kSlideRight, true, 2}, {kSlideRight, true, 3}, {kSlideRight, false, 3},
                {kSlideLeft, true, 2},  {1, false, 2},          {2, false, 2},          {3, false, 2},
                {20, false, 2},         {21, false, 2},         {0, false, 2},          {-1, false, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        EXPECT_EQ(book.book->OnGamepadAction(row.action), row.answer);
        EXPECT_EQ(book.book->GetCurrentPage(), row.current);
        book.Settle();
    }
}

}  // namespace
}  // namespace pagestest
