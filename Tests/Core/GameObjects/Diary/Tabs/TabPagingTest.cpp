// Turning a tab's pages: one page on or back under the flip scenario, the
// flip's cue showing the page by moving the page widgets, showing a given
// page at once or by index, the error for a current page past the list
// (the page events still fire), the generator's requested page clamped at
// the flip, and unlocking content into the tab.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Core/GameObjects/Diary/Tabs/TabWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace diarytabtest {
namespace {

using Names = std::vector<std::string>;

const std::vector<SPage> kThreePages = {{"P0", true, -1}, {"P1", true, -1}, {"P2", true, -1}};

TEST(DiaryTabPaging, OnePageOnOrBackNeedsAPageAndAnIdleFlip) {
    const struct {
        const char* name;
        int start;
        bool next;
        bool flip;      // the tab has its flip scenario
        bool flipping;  // ... and it plays already
        int page;       // "current_page" after
        Names events;
        bool playsFlip;  // the flip was started
    } rows[] = {
        {"on from the first", 0, true, true, false, 1, {"OnFirstPageLeaved"}, true},
        {"on from the middle", 1, true, true, false, 2, {}, true},
        {"on from the last", 2, true, true, false, 2, {}, false},
        {"on while flipping", 0, true, true, true, 0, {}, true},
        {"on without a flip", 0, true, false, false, 0, {}, false},
        {"on without a current page", -1, true, true, false, 0, {}, true},
        {"back from the last", 2, false, true, false, 1, {"OnLastPageLeaved"}, true},
        {"back from the middle", 1, false, true, false, 0, {}, true},
        {"back from the first", 0, false, true, false, 0, {}, false},
        {"back while flipping", 2, false, true, true, 2, {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        WriteTab(world, {kThreePages, true, row.flip});
        ASSERT_TRUE(world.SaveAndLoad());
        SLoadedTab loaded = FindTab(world);
        ASSERT_TRUE(loaded.tab);
        ASSERT_EQ(loaded.flip != nullptr, row.flip);
        loaded.tab->m_CurrentPage = row.start;
        if (row.flipping) loaded.flip->Play();
        zk::TestSupport::LogCapture log;
        if (row.next)
            loaded.tab->ShowNextPage();
        else
            loaded.tab->ShowPreviousPage();
        EXPECT_EQ(loaded.tab->m_CurrentPage, row.page);
        EXPECT_EQ(Notes(log), row.events);
        EXPECT_EQ(loaded.flip && loaded.flip->IsPlaying(), row.playsFlip);
    }
}

TEST(DiaryTabPaging, TheFlipsCueMovesThePageWidgets) {
    ActionWorld world;
    WriteTab(world, {{{"P0", true, -1}, {"P1", true, -1}}});
    ASSERT_TRUE(world.SaveAndLoad());
    SLoadedTab loaded = FindTab(world);
    ASSERT_TRUE(loaded.tab && loaded.active && loaded.all && loaded.flip);
    EXPECT_FLOAT_EQ(loaded.tab->GetSwitchPageDuration(), 0.0f) << "the flip's length is known once it ran";
    world.Loaded()->EnterLocation();
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"P0"});
    EXPECT_EQ(ChildNames(loaded.all->GetObjectSelf()), Names{"P1"});

    zk::TestSupport::LogCapture log;
    loaded.tab->ShowNextPage();
    EXPECT_FLOAT_EQ(loaded.tab->GetSwitchPageDuration(), kFlipLength);
    Play(world, kFlipCue / 2);
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"P0"}) << "before the cue";
    EXPECT_EQ(Notes(log), Names{"OnFirstPageLeaved"});
    Play(world, kFlipCue);
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"P1"}) << "at the cue";
    EXPECT_EQ(ChildNames(loaded.all->GetObjectSelf()), Names{"P0"});
    EXPECT_EQ(Notes(log), (Names{"OnFirstPageLeaved", "OnLastPageReached"}));
    Play(world, kFlipLength);
    EXPECT_FALSE(loaded.flip->IsPlaying());

    log.Clear();
    loaded.tab->ShowPreviousPage();
    Play(world, kFlipLength + 0.1f);
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"P0"});
    EXPECT_EQ(ChildNames(loaded.all->GetObjectSelf()), Names{"P1"});
    EXPECT_EQ(Notes(log), (Names{"OnLastPageLeaved", "OnFirstPageReached"}));
}

TEST(DiaryTabPaging, SwitchingShowsTheCurrentPageAndFiresByIndex) {
    const struct {
        const char* name;
        std::vector<SPage> pages;
        bool widgets;
        int page;
        Names active;  // after
        Names events;
        std::string error;  // empty: none
    } rows[] = {
        {"the only page", {{"P0", true, -1}}, true, 0, {"P0"}, {"OnFirstPageReached", "OnLastPageReached"}, ""},
        {"the middle one", kThreePages, true, 1, {"P1"}, {}, ""},
        {"past a list of three",
         kThreePages,
         true,
         4,
         {},
         {},
         "Diary encountered strange error! Actual page 4, page count 3"},
        {"past an empty list",
         {{"P0", false, -1}},
         true,
         1,
         {},
         {"OnLastPageReached"},
         "Diary encountered strange error! Actual page 1, page count 0"},
        {"no widgets, first", kThreePages, false, 0, {}, {"OnFirstPageReached"}, ""},
        {"no widgets, last", kThreePages, false, 2, {}, {"OnLastPageReached"}, ""},
        {"no current page", {{"P0", false, -1}}, true, -1, {}, {"OnLastPageReached"}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        WriteTab(world, {row.pages, row.widgets});
        ASSERT_TRUE(world.SaveAndLoad());
        SLoadedTab loaded = FindTab(world);
        ASSERT_TRUE(loaded.tab && loaded.active);
        loaded.tab->m_CurrentPage = row.page;
        zk::TestSupport::LogCapture log;
        loaded.tab->SwitchPages();
        EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), row.active);
        EXPECT_EQ(Notes(log), row.events);
        EXPECT_EQ(log.Messages('e'), row.error.empty() ? Names{} : Names{row.error});
    }
}

TEST(DiaryTabPaging, APageOrAnIndexIsShown) {
    ActionWorld world;
    WriteTab(world, {{{"P0", true, -1}, {"P1", true, -1}, {"Locked", false, -1}, {"P2", true, -1}}});
    ASSERT_TRUE(world.SaveAndLoad());
    SLoadedTab loaded = FindTab(world);
    auto p1 = world.FindAs<zk::CDiaryPage>("P1");
    auto p2 = world.FindAs<zk::CDiaryPage>("P2");
    auto locked = world.FindAs<zk::CDiaryPage>("Locked");
    ASSERT_TRUE(loaded.tab && loaded.flip && p1 && p2 && locked);
    zk::TestSupport::LogCapture log;
    // At once, without the flip.
    EXPECT_TRUE(loaded.tab->ShowPage(zk::reference_ptr<zk::CDiaryPage>(p2)));
    EXPECT_EQ(loaded.tab->m_CurrentPage, 2);
    EXPECT_FALSE(loaded.flip->IsPlaying());
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"P2"});
    EXPECT_EQ(Notes(log), (Names{"OnLastPageReached", "OnFirstPageLeaved"}));
    log.Clear();
    EXPECT_FALSE(loaded.tab->ShowPage(zk::reference_ptr<zk::CDiaryPage>(locked))) << "not in the list";
    EXPECT_EQ(loaded.tab->m_CurrentPage, 2);
    // An objective's associated page opens its page.
    p1->Open();
    EXPECT_EQ(loaded.tab->m_CurrentPage, 1);
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"P1"});
    EXPECT_EQ(Notes(log), Names{"OnLastPageLeaved"});
    // By index: made current, shown by the flip.
    EXPECT_FALSE(loaded.tab->ShowPageAt(3));
    EXPECT_FALSE(loaded.flip->IsPlaying());
    EXPECT_TRUE(loaded.tab->ShowPageAt(0));
    EXPECT_EQ(loaded.tab->m_CurrentPage, 0);
    EXPECT_TRUE(loaded.flip->IsPlaying());
    EXPECT_TRUE(loaded.tab->HasNextPage());
    EXPECT_FALSE(loaded.tab->HasPreviousPage());
}

TEST(DiaryTabPaging, TheGeneratorsRequestedPageIsClampedAtTheFlip) {
    ActionWorld world;
    STabLayout layout{{{"P0", true, -1}}};
    layout.generator = true;
    layout.objectives = 3;
    WriteTab(world, layout);
    ASSERT_TRUE(world.SaveAndLoad());
    SLoadedTab loaded = FindTab(world);
    auto generator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
    auto p0 = world.FindAs<zk::CDiaryPage>("P0");
    ASSERT_TRUE(loaded.tab && generator && p0 && loaded.flip);
    ASSERT_TRUE(loaded.tab->HasChildPageGenerator());
    auto diary = world.FindAs<zk::CDiary>("Diary");
    ASSERT_TRUE(diary && !diary->HasUnreadContent());
    UnlockObjectives(world, 3);
    EXPECT_TRUE(diary->HasUnreadContent()) << "the generator's new entries reach the diary through the tab";
    // Unsorted, each new entry's page is shown: the last of three.
    ASSERT_EQ(generator->GetShownPage(), 2);
    ASSERT_TRUE(loaded.tab->ShowPageAt(0));
    EXPECT_EQ(generator->GetShownPage(), 0);
    EXPECT_EQ(loaded.tab->GetCurrentPage(), 0);
    EXPECT_TRUE(loaded.tab->HasNextPage());
    EXPECT_FALSE(loaded.tab->HasPreviousPage());
    zk::TestSupport::LogCapture log;
    loaded.tab->ShowNextPage();
    EXPECT_TRUE(loaded.flip->IsPlaying()) << "the flip shows the generator's page too";
    loaded.flip->Stop();
    loaded.tab->ShowNextPage();
    loaded.tab->ShowNextPage();
    EXPECT_EQ(generator->GetRequestedPage(), 3) << "unbounded until the flip";
    EXPECT_EQ(generator->GetShownPage(), 0) << "nothing shown before the flip";
    loaded.tab->SwitchPages();
    EXPECT_EQ(generator->GetRequestedPage(), 2) << "clamped to the last real page";
    EXPECT_EQ(generator->GetShownPage(), 2);
    EXPECT_EQ(loaded.tab->GetCurrentPage(), 2);
    EXPECT_FALSE(loaded.tab->HasNextPage());
    EXPECT_EQ(Notes(log), (Names{"OnFirstPageLeaved", "OnLastPageReached"}));
    log.Clear();
    loaded.tab->ShowPreviousPage();
    loaded.tab->ShowPreviousPage();
    loaded.tab->ShowPreviousPage();
    loaded.tab->ShowPreviousPage();
    loaded.tab->SwitchPages();
    EXPECT_EQ(generator->GetRequestedPage(), 0) << "a negative request becomes the first page";
    EXPECT_EQ(generator->GetShownPage(), 0);
    EXPECT_EQ(loaded.tab->GetCurrentPage(), 0);
    EXPECT_EQ(Notes(log), (Names{"OnLastPageLeaved", "OnFirstPageReached"}));
    log.Clear();
    loaded.tab->SwitchPages();
    EXPECT_TRUE(Notes(log).empty()) << "the page shown already is not shown again";
    EXPECT_TRUE(loaded.tab->ShowPageAt(1));
    EXPECT_EQ(generator->GetShownPage(), 1);
    EXPECT_EQ(Notes(log), Names{"OnFirstPageLeaved"});
    EXPECT_FALSE(loaded.tab->ShowPage(zk::reference_ptr<zk::CDiaryPage>(p0))) << "the generator's pages only";
    EXPECT_TRUE(log.Messages('e').empty());
    EXPECT_EQ(loaded.tab->m_CurrentPage, -1) << "the tab's own index takes no part";
}

TEST(DiaryTabContent, UnlockingContentUnlocksAndAddsItsPageOnce) {
    ActionWorld world;
    SWrittenTab written = WriteTab(world, {{{"P0", true, -1}, {"Locked", false, -1}, {"P2", true, -1}}});
    ASSERT_TRUE(world.Add("CDiaryPageContent", "Entry", world.Add("CWidget", "Frame", written.pages["Locked"])));
    LogEvent(world, written.tab, "OnContentChanged");
    ASSERT_TRUE(world.SaveAndLoad());
    SLoadedTab loaded = FindTab(world);
    auto entry = world.FindAs<zk::CDiaryPageContent>("Entry");
    auto page = world.FindAs<zk::CDiaryPage>("Locked");
    ASSERT_TRUE(loaded.tab && entry && page);
    EXPECT_FALSE(entry->IsVisible());
    EXPECT_FALSE(page->IsVisible());
    EXPECT_EQ(loaded.tab->GetDiary(), world.FindAs<zk::CDiary>("Diary"));
    EXPECT_EQ(page->GetTab(), loaded.tab);
    EXPECT_EQ(entry->GetPage(), page);
    zk::TestSupport::LogCapture log;
    entry->Unlock();
    EXPECT_TRUE(entry->IsUnlocked());
    EXPECT_TRUE(page->IsUnlocked());
    EXPECT_TRUE(page->IsVisible());
    EXPECT_TRUE(entry->IsVisible());
    EXPECT_EQ(loaded.tab->GetPageCount(), 3);
    EXPECT_EQ(page->GetPageNumber(), 2) << "appended after the pages unlocked before";
    // The tab turns to its current page with the new page added, then the
    // diary has it show the new page, which becomes the last and current.
    EXPECT_EQ(loaded.tab->GetCurrentPage(), 2);
    EXPECT_EQ(ChildNames(loaded.active->GetObjectSelf()), Names{"Locked"}) << "the new page shown";
    EXPECT_EQ(ChildNames(loaded.all->GetObjectSelf()), (Names{"P2", "P0"})) << "the page put back goes last";
    EXPECT_EQ(Notes(log), (Names{"OnFirstPageReached", "OnContentChanged", "OnLastPageReached", "OnFirstPageLeaved"}));
    auto diary = world.FindAs<zk::CDiary>("Diary");
    ASSERT_TRUE(diary);
    EXPECT_TRUE(diary->HasUnreadContent());
    log.Clear();
    entry->Unlock();
    EXPECT_EQ(loaded.tab->GetPageCount(), 3) << "added once";
    EXPECT_EQ(loaded.tab->GetCurrentPage(), 2);
    // No second content change; the diary's showing of the page, current
    // already, only turns to it again.
    EXPECT_EQ(Notes(log), Names{"OnLastPageReached"});
}

TEST(DiaryTabContent, NewContentOfAGeneratorTabRefreshesItsLabelsOnly) {
    ActionWorld world;
    STabLayout layout{{{"P0", true, -1}, {"Locked", false, -1}}};
    layout.generator = true;
    SWrittenTab written = WriteTab(world, layout);
    zk::HierarchyObjectPtr label = world.Add("CDiaryPageNumber", "Number", written.tab);
    ASSERT_TRUE(label && world.Set(label, "Page number type", "2") && world.Set(label, "Display Page Count", "true") &&
                world.Set(label, "Caption", "stale"));
    LogEvent(world, written.tab, "OnContentChanged");
    ASSERT_TRUE(world.SaveAndLoad());
    SLoadedTab loaded = FindTab(world);
    auto number = world.FindAs<zk::CDiaryPageNumber>("Number");
    auto locked = world.FindAs<zk::CDiaryPage>("Locked");
    ASSERT_TRUE(loaded.tab && number && locked);
    ASSERT_EQ(number->GetCaption(), "stale");
    zk::TestSupport::LogCapture log;
    locked->Unlock(nullptr);
    EXPECT_TRUE(locked->IsUnlocked());
    EXPECT_EQ(number->GetCaption(), "1 / 1") << "the labels follow the generator's pages";
    EXPECT_EQ(loaded.tab->m_CurrentPage, -1) << "the tab's own pages take no part";
    EXPECT_TRUE(ChildNames(loaded.active->GetObjectSelf()).empty());
    EXPECT_EQ(locked->GetPageNumber(), -1) << "not numbered";
    EXPECT_TRUE(Notes(log).empty()) << "no OnContentChanged in generator mode";
}

TEST(DiaryTabContent, ContentOrAPageWithoutOwnerUnlocksItselfOnly) {
    ActionWorld world;
    zk::HierarchyObjectPtr loose = world.Add("CDiaryPage", "LoosePage");
    ASSERT_TRUE(world.Add("CDiaryPageContent", "LooseEntry") && loose);
    ASSERT_TRUE(world.SaveAndLoad());
    auto page = world.FindAs<zk::CDiaryPage>("LoosePage");
    auto entry = world.FindAs<zk::CDiaryPageContent>("LooseEntry");
    ASSERT_TRUE(page && entry);
    EXPECT_EQ(entry->GetPage(), nullptr);
    EXPECT_EQ(page->GetTab(), nullptr);
    entry->Unlock();
    page->Unlock(nullptr);
    page->Open();
    EXPECT_TRUE(entry->IsUnlocked() && entry->IsVisible());
    EXPECT_TRUE(page->IsUnlocked() && page->IsVisible());
}

}  // namespace
}  // namespace diarytabtest
