// Switching extras pages on pages written by the engine's writer and loaded
// back: the order of the pages' events (triggers, then their actions) and
// fades when the container enters its location and when pages are shown
// along the parent chains, the pages' states afterwards, and the cases that
// raise nothing.

#include "Tests/Core/GameObjects/Extras/XtrPagesWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace xtrtest {
namespace {

using Pages = std::vector<std::string>;

TEST(XtrPageSwitching, EventsAndFadesFollowTheChainsInOrder) {
    const struct {
        const char* name;
        const char* saved;  // "Active Page" in the file
        std::function<void(PagesWorld&)> before;
        std::function<bool(PagesWorld&)> act;
        Journal journal;
        Pages pages;  // A to E
    } rows[] = {
        {"entering without an active page shows the default page at once",
         "",
         {},
         [](PagesWorld& w) {
             w.Enter();
             return true;
         },
         RaisedAll({{"A", "OnShowPage", "-"}}),
         {"A 1 in 0.0 visible", "B 0 - hidden", "C 0 - hidden", "D 0 - hidden", "E 0 - hidden"}},
        {"entering with the grandchild D active opens its whole chain at once",
         "D",
         {},
         [](PagesWorld& w) {
             w.Enter();
             return true;
         },
         RaisedAll({{"A", "OnShowPage", "-"},
                    {"A", "OnShowChildPage", "in 0.0"},
                    {"B", "OnShowPage", "-"},
                    {"B", "OnShowChildPage", "in 0.0"},
                    {"D", "OnShowPage", "-"}}),
         {"A 2 out 0.0 visible", "B 2 out 0.0 visible", "C 0 - hidden", "D 1 in 0.0 visible", "E 0 - hidden"}},
        {"A to its child B",
         "",
         [](PagesWorld& w) { w.Enter(); },
         [](PagesWorld& w) { return w.Page("B")->ShowPage(); },
         RaisedAll({{"A", "OnShowChildPage", "in 0.0"}, {"B", "OnShowPage", "-"}}),
         {"A 2 out 0.2 visible", "B 1 in 0.2 visible", "C 0 - hidden", "D 0 - hidden", "E 0 - hidden"}},
        {"back from B to A",
         "",
         [](PagesWorld& w) {
             w.Enter();
             w.Page("B")->ShowPage();
         },
         [](PagesWorld& w) { return w.container->ShowParentPage(); },
         RaisedAll({{"B", "OnHidePage", "in 0.2"}, {"A", "OnShowPage", "out 0.2"}}),
         {"A 1 in 0.2 visible", "B 0 out 0.2 visible", "C 0 - hidden", "D 0 - hidden", "E 0 - hidden"}},
        {"from B to its sibling C",
         "",
         [](PagesWorld& w) {
             w.Enter();
             w.Page("B")->ShowPage();
         },
         [](PagesWorld& w) { return w.Page("C")->ShowPage(); },
         RaisedAll({{"B", "OnHidePage", "in 0.2"},
                    {"A", "OnShowPage", "out 0.2"},
                    {"A", "OnShowChildPage", "in 0.2"},
                    {"C", "OnShowPage", "-"}}),
         {"A 2 out 0.2 visible", "B 0 out 0.2 visible", "C 1 in 0.2 visible", "D 0 - hidden", "E 0 - hidden"}},
        {"from the great-grandchild E to C re-shows D on the way up and leaves A shown, then covered",
         "E",
         [](PagesWorld& w) { w.Enter(); },
         [](PagesWorld& w) { return w.Page("C")->ShowPage(); },
         RaisedAll({{"E", "OnHidePage", "in 0.0"},
                    {"D", "OnShowPage", "out 0.0"},
                    {"D", "OnHidePage", "in 0.2"},
                    {"B", "OnHidePage", "out 0.0"},
                    {"A", "OnShowPage", "out 0.0"},
                    {"A", "OnShowChildPage", "in 0.2"},
                    {"C", "OnShowPage", "-"}}),
         {"A 2 out 0.2 visible", "B 0 out none hidden", "C 1 in 0.2 visible", "D 0 out 0.2 visible",
          "E 0 out 0.2 visible"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SXtrPagesLayout layout = FivePages();
        layout.activePage = row.saved;
        PagesWorld world(layout);
        ASSERT_TRUE(world.Ready());
        if (row.before) row.before(world);
        world.Take();
        EXPECT_TRUE(row.act(world));
        EXPECT_EQ(world.Take(), row.journal);
        EXPECT_EQ(world.Pages(), row.pages);
    }
}

TEST(XtrPageSwitching, TheActivePageAgainRaisesNothing) {
    PagesWorld world(FivePages());
    ASSERT_TRUE(world.Ready());
    world.Enter();
    ASSERT_TRUE(world.Page("B")->ShowPage());
    world.Take();
    const Pages before = world.Pages();
    EXPECT_TRUE(world.Page("B")->ShowPage());
    EXPECT_TRUE(world.container->ShowPage(world.Page("B"), false));
    EXPECT_EQ(world.Take(), Journal{});
    EXPECT_EQ(world.Pages(), before);
    EXPECT_EQ(world.container->GetActivePage(), world.Page("B"));
}

TEST(XtrPageSwitching, GoingBackFromARootPageShowsTheDefaultPage) {
    // R: a second root page.
    SXtrPagesLayout layout = FivePages();
    layout.pages.push_back({"R", ""});
    {
        SCOPED_TRACE("the default page is that root page: nothing happens");
        PagesWorld world(layout);
        ASSERT_TRUE(world.Ready());
        world.Enter();
        world.Take();
        EXPECT_TRUE(world.container->ShowParentPage());
        EXPECT_EQ(world.Take(), Journal{});
        EXPECT_EQ(world.container->GetActivePage(), world.Page("A"));
    }
    {
        SCOPED_TRACE("another root page goes to the default page");
        PagesWorld world(layout);
        ASSERT_TRUE(world.Ready());
        world.Enter();
        ASSERT_TRUE(world.Page("R")->ShowPage());
        world.Take();
        EXPECT_TRUE(world.container->ShowParentPage());
        EXPECT_EQ(world.Take(), RaisedAll({{"R", "OnHidePage", "in 0.2"}, {"A", "OnShowPage", "out 0.2"}}));
        EXPECT_EQ(world.container->GetActivePage(), world.Page("A"));
    }
}

TEST(XtrPageSwitching, PagesWithTheirFadesOffRaiseEventsButAreNeverFaded) {
    // F (the default, fades off) and its child G (fades on).
    PagesWorld world(SXtrPagesLayout{{{"F", "", false}, {"G", "F"}}, "F", "", {}});
    ASSERT_TRUE(world.Ready());
    world.Enter();
    EXPECT_EQ(world.Take(), RaisedAll({{"F", "OnShowPage", "-"}}));
    EXPECT_EQ(world.Pages(), (Pages{"F 1 - hidden", "G 0 - hidden"})) << "not shown by the container";
    ASSERT_TRUE(world.Page("G")->ShowPage());
    EXPECT_EQ(world.Take(), RaisedAll({{"F", "OnShowChildPage", "-"}, {"G", "OnShowPage", "-"}}));
    EXPECT_EQ(world.Pages(), (Pages{"F 2 - hidden", "G 1 in 0.2 visible"}));
    ASSERT_TRUE(world.container->ShowParentPage());
    EXPECT_EQ(world.Take(), RaisedAll({{"G", "OnHidePage", "in 0.2"}, {"F", "OnShowPage", "-"}}));
    EXPECT_EQ(world.Pages(), (Pages{"F 1 - hidden", "G 0 out 0.2 visible"}));
}

TEST(XtrPageSwitching, OnlyPagesAlreadyShownAreHiddenWhenTheContainerFirstEnters) {
    PagesWorld world(FivePages());
    ASSERT_TRUE(world.Ready());
    world.Page("C")->SetPageState(zk::CExtrasPage::kPageShown);
    world.Page("D")->SetPageState(zk::CExtrasPage::kPageCovered);
    world.Enter();
    EXPECT_EQ(world.Take(), RaisedAll({{"D", "OnHidePage", "-"}, {"C", "OnHidePage", "-"}, {"A", "OnShowPage", "-"}}))
        << "the subtree in walk order: D lies under B, before C";
    EXPECT_EQ(world.Pages(), (Pages{"A 1 in 0.0 visible", "B 0 - hidden", "C 0 out none hidden", "D 0 out none hidden",
                                    "E 0 - hidden"}))
        << "faded out at once";
}

TEST(XtrPageSwitching, LaterEntersKeepThePagesAsTheyAre) {
    PagesWorld world(FivePages());
    ASSERT_TRUE(world.Ready());
    world.Enter();
    ASSERT_TRUE(world.Page("B")->ShowPage());
    world.Leave();
    world.Take();
    const Pages before = world.Pages();
    world.Enter();
    EXPECT_EQ(world.Take(), Journal{});
    EXPECT_EQ(world.Pages(), before);
    EXPECT_EQ(world.container->GetActivePage(), world.Page("B"));
    EXPECT_TRUE(world.container->IsInitialised());
}

}  // namespace
}  // namespace xtrtest
