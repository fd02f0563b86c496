// The tab's pages as it collects them at load: the unlocked ones ordered by
// their page numbers and renumbered from 0, a fresh game's in hierarchy
// order, every page in a tool hierarchy; its page generator is its first
// direct child of that class; and a page unlocked during play stays last
// through the real game's save and load.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Tests/Core/GameObjects/Diary/Tabs/TabWorld.h"
#include "Tests/Support/Game/GameContentWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace diarytabtest {
namespace {

// The tab's page list, read through the active widget: each index made
// current and shown.
std::vector<std::string> ListedPages(const SLoadedTab& loaded, int count) {
    std::vector<std::string> listed;
    for (int i = 0; i < count; ++i) {
        loaded.tab->m_CurrentPage = i;
        loaded.tab->SwitchPages();
        std::vector<std::string> shown = ChildNames(loaded.active->GetObjectSelf());
        listed.push_back(shown.size() == 1 ? shown[0] : "(" + std::to_string(shown.size()) + " shown)");
    }
    return listed;
}

TEST(DiaryTabPages, UnlockedPagesAreListedByNumberAndRenumberedFromZero) {
    const struct {
        const char* name;
        std::vector<SPage> pages;
        std::vector<std::string> listed;
        std::vector<int> numbers;  // per page, after the load
    } rows[] = {
        {"numbered 5, 2, 9", {{"P0", true, 5}, {"P1", true, 2}, {"P2", true, 9}}, {"P1", "P0", "P2"}, {1, 0, 2}},
        {"a fresh game",
         {{"P0", true, -1}, {"P1", false, -1}, {"P2", true, -1}, {"P3", true, -1}},
         {"P0", "P2", "P3"},
         {0, -1, 1, 2}},
        {"equal numbers keep their order",
         {{"P0", true, 3}, {"P1", true, 1}, {"P2", true, 3}},
         {"P1", "P0", "P2"},
         {1, 0, 2}},
        {"none unlocked", {{"P0", false, 4}}, {}, {4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        WriteTab(world, {row.pages});
        ASSERT_TRUE(world.SaveAndLoad());
        SLoadedTab loaded = FindTab(world);
        ASSERT_TRUE(loaded.tab && loaded.active);
        EXPECT_EQ(loaded.tab->GetPageCount(), static_cast<int>(row.listed.size()));
        EXPECT_EQ(loaded.tab->m_CurrentPage, row.listed.empty() ? -1 : 0) << "brought into range";
        for (size_t i = 0; i < row.pages.size(); ++i) {
            auto page = world.FindAs<zk::CDiaryPage>(row.pages[i].name);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->GetPageNumber(), row.numbers[i]) << row.pages[i].name;
            EXPECT_EQ(page->IsVisible(), row.pages[i].unlocked) << "a game shows the unlocked pages only";
        }
        EXPECT_EQ(ListedPages(loaded, static_cast<int>(row.listed.size())), row.listed);
    }
}

TEST(DiaryTabPages, AToolHierarchyPagesThroughEveryPageAndNumbersNone) {
    ActionWorld world;
    WriteTab(world, {{{"P0", true, 5}, {"P1", false, -1}, {"P2", true, 2}}, true, true, 0});
    ASSERT_TRUE(world.SaveAndLoad("tabs.morlmap"));
    std::shared_ptr<zk::CHierarchy> tool = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool->Load(world.Game() + "/tabs.morlmap", true));
    auto tab = projecttest::FindAs<zk::CDiaryTab>(tool, "Tab");
    auto active = projecttest::FindAs<zk::CWidget>(tool, "Active");
    ASSERT_TRUE(tab && active);
    EXPECT_EQ(tab->GetPageCount(), 0) << "no unlocked list in a tool hierarchy";
    for (const char* name : {"P0", "P1", "P2"}) {
        auto page = projecttest::FindAs<zk::CDiaryPage>(tool, name);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->IsVisible()) << name << ": every page stays shown for editing";
    }
    EXPECT_EQ(projecttest::FindAs<zk::CDiaryPage>(tool, "P0")->GetPageNumber(), 5) << "not renumbered";
    {
        // The first entry counts the unlocked list, empty here, whatever the
        // current page of the full list.
        zk::TestSupport::LogCapture entry;
        tab->EnterLocation();
        EXPECT_EQ(Notes(entry), (std::vector<std::string>{"OnFirstPageReached", "OnLastPageReached",
                                                          "OnFirstPageReached", "OnLastPageReached"}));
        EXPECT_EQ(ChildNames(active->GetObjectSelf()), std::vector<std::string>{"P0"});
    }
    EXPECT_TRUE(tab->HasNextPage());
    EXPECT_TRUE(tab->ShowPageAt(2)) << "the locked page counts too";
    EXPECT_FALSE(tab->ShowPageAt(3));
    EXPECT_EQ(tab->m_CurrentPage, 2);
    EXPECT_FALSE(tab->HasNextPage());
    zk::TestSupport::LogCapture log;
    tab->SwitchPages();
    EXPECT_EQ(ChildNames(active->GetObjectSelf()), std::vector<std::string>{"P2"});
    tab->m_CurrentPage = 1;
    tab->SwitchPages();
    EXPECT_EQ(ChildNames(active->GetObjectSelf()), std::vector<std::string>{"P1"});
    tab->m_CurrentPage = 7;
    tab->SwitchPages();
    EXPECT_EQ(ChildNames(active->GetObjectSelf()), std::vector<std::string>{"P1"}) << "past every page: no move";
    EXPECT_TRUE(log.Messages('e').empty()) << "no error for the tools";
    tool->Finalize();
}

TEST(DiaryTabPages, ThePageGeneratorIsTheFirstDirectChildOfItsClass) {
    const struct {
        const char* name;
        std::vector<std::string> direct;  // children of the tab, in order ("G..." generators)
        bool deeper;                      // a generator below a widget of the tab
        const char* found;                // empty: none
    } rows[] = {
        {"one", {"G1"}, false, "G1"},
        {"two: the first in child order", {"Plain", "G1", "G2"}, false, "G1"},
        {"only deeper", {"Plain"}, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr tab = world.Add("CDiaryTab", "Tab", world.Add("CDiary", "Diary"));
        zk::HierarchyObjectPtr plain;
        for (const std::string& child : row.direct) {
            zk::HierarchyObjectPtr made = world.Add(child[0] == 'G' ? "CDiaryPageGenerator" : "CWidget", child, tab);
            ASSERT_TRUE(made);
            if (child == "Plain") plain = made;
        }
        if (row.deeper) ASSERT_TRUE(world.Add("CDiaryPageGenerator", "Deep", plain));
        zk::HierarchyObjectPtr page = world.Add("CDiaryPage", "Page", tab);
        ASSERT_TRUE(world.Set(page, "unlocked", "true"));
        ASSERT_TRUE(world.SaveAndLoad());
        auto loaded = world.FindAs<zk::CDiaryTab>("Tab");
        ASSERT_TRUE(loaded);
        std::shared_ptr<zk::CDiaryPageGenerator> generator = loaded->GetChildPageGenerator();
        EXPECT_EQ(generator ? generator->GetName() : std::string(), row.found);
        EXPECT_EQ(loaded->HasChildPageGenerator(), *row.found != '\0');
        // Without a generator the tab pages through its own diary pages.
        EXPECT_EQ(loaded->GetPageCount(), *row.found ? 0 : 1);
        EXPECT_EQ(loaded->m_CurrentPage, *row.found ? -1 : 0);
    }
}

// The garden's diary: pages A, D (locked, with the content "DEntry"), B and
// C, in that hierarchy order, as a fresh game finds them.
void WriteGardenDiary(const std::string& folder) {
    projecttest::FileBuilder garden;
    auto scene = garden.Add<zk::CNonWideScene2D>("Scene");
    auto diary = garden.Add<zk::CDiary>("Diary", scene->GetObjectSelf());
    diary->m_GameInitialized = true;  // shown, as the file has it
    auto tab = garden.Add<zk::CDiaryTab>("Tab", diary->GetObjectSelf());
    ASSERT_TRUE(tab);
    for (const char* name : {"A", "D", "B", "C"}) {
        auto page = garden.Add<zk::CDiaryPage>(name, tab->GetObjectSelf());
        ASSERT_TRUE(page);
        page->m_Unlocked = std::string(name) != "D";
    }
    ASSERT_TRUE(garden.Add<zk::CDiaryPageContent>("DEntry", projecttest::FindNamed(garden.Get(), "D")));
    garden.Save(folder, "garden.morlmap");
}

std::vector<int> Numbers(const std::shared_ptr<zk::CHierarchy>& garden) {
    std::vector<int> numbers;
    for (const char* name : {"A", "D", "B", "C"}) {
        auto page = projecttest::FindAs<zk::CDiaryPage>(garden, name);
        numbers.push_back(page ? page->GetPageNumber() : -99);
    }
    return numbers;
}

TEST(DiaryTabPages, APageUnlockedInPlayStaysLastThroughTheGamesSave) {
    projecttest::GameContentWorld game;
    WriteGardenDiary(game.world.Game());
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(true));
    std::shared_ptr<zk::CHierarchy> garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    EXPECT_EQ(Numbers(garden), (std::vector<int>{0, -1, 1, 2})) << "a fresh game keeps the hierarchy's order";
    auto entry = projecttest::FindAs<zk::CDiaryPageContent>(garden, "DEntry");
    auto tab = projecttest::FindAs<zk::CDiaryTab>(garden, "Tab");
    ASSERT_TRUE(entry && tab);
    entry->Unlock();
    EXPECT_EQ(Numbers(garden), (std::vector<int>{0, 3, 1, 2})) << "numbered after the pages before it";
    ASSERT_TRUE(tab->ShowPageAt(2));
    ASSERT_TRUE(game.project->SaveCurrentGame(false));

    game.Close();
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(true));
    garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    tab = projecttest::FindAs<zk::CDiaryTab>(garden, "Tab");
    auto d = projecttest::FindAs<zk::CDiaryPage>(garden, "D");
    ASSERT_TRUE(tab && d);
    EXPECT_EQ(Numbers(garden), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(tab->m_CurrentPage, 2) << "the saved current page";
    EXPECT_EQ(tab->GetPageCount(), 4);
    EXPECT_TRUE(d->IsUnlocked());
    EXPECT_TRUE(d->IsVisible());
    EXPECT_TRUE(tab->ShowPage(zk::reference_ptr<zk::CDiaryPage>(d)));
    EXPECT_EQ(tab->m_CurrentPage, 3) << "the page unlocked last is the last of the list";
}

}  // namespace
}  // namespace diarytabtest
