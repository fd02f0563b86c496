// Page-number labels: the caption from their tab's current page and page
// count, as the left or right page of two-page spreads, single pages or
// the bare index, with or without the count; nothing changes without a tab;
// the diary's opening refreshes them; and the texts their font must hold.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Core/GameObjects/Diary/Tabs/TabWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace diarytabtest {
namespace {

std::vector<SPage> Unlocked(int count) {
    std::vector<SPage> pages;
    for (int i = 0; i < count; ++i) pages.push_back({"P" + std::to_string(i), true, -1});
    return pages;
}

TEST(DiaryPageNumber, TheCaptionFollowsTheTypeThePageAndTheCount) {
    const struct {
        const char* name;
        int type;
        int pages;
        int page;
        const char* divider;
        const char* alone;
        const char* counted;
    } rows[] = {
        {"left of a spread, second of four", 0, 4, 1, " / ", "3", "3 / 8"},
        {"left of a spread, first of two", 0, 2, 0, " / ", "1", "1 / 4"},
        {"right of a spread, first of two", 1, 2, 0, " / ", "2", "2 / 4"},
        {"right of a spread, third of four", 1, 4, 2, " / ", "6", "6 / 8"},
        {"single, no pages", 2, 0, -1, " / ", "1", "1 / 1"},
        {"single, third of four", 2, 4, 2, " / ", "3", "3 / 4"},
        {"another type: the index", 7, 4, 2, " / ", "2", "2 / 4"},
        {"a negative type: the index", -1, 4, 0, " / ", "0", "0 / 4"},
        {"an empty divider", 2, 4, 1, "", "2", "24"},
        {"a divider of its own", 2, 3, 2, " of ", "3", "3 of 3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (bool counted : {false, true}) {
            SCOPED_TRACE(counted ? "counted" : "alone");
            ActionWorld world;
            SWrittenTab written = WriteTab(world, {Unlocked(row.pages), false, false, row.page});
            // Below a widget of the tab: the label finds the tab above it.
            zk::HierarchyObjectPtr label = world.Add("CDiaryPageNumber", "Number", written.all);
            ASSERT_TRUE(label && world.Set(label, "Page number type", std::to_string(row.type)) &&
                        world.Set(label, "Display Page Count", counted ? "true" : "false") &&
                        world.Set(label, "Divider String", row.divider));
            ASSERT_TRUE(world.SaveAndLoad());
            auto tab = world.FindAs<zk::CDiaryTab>("Tab");
            auto number = world.FindAs<zk::CDiaryPageNumber>("Number");
            ASSERT_TRUE(tab && number);
            tab->m_CurrentPage = row.page;
            // Every switch refreshes the tab's labels.
            tab->SwitchPages();
            EXPECT_EQ(number->GetCaption(), counted ? row.counted : row.alone);
        }
    }
}

TEST(DiaryPageNumber, ALabelWithoutTabKeepsItsCaption) {
    ActionWorld world;
    zk::HierarchyObjectPtr label = world.Add("CDiaryPageNumber", "Number", world.Add("CWidget", "Frame"));
    ASSERT_TRUE(label && world.Set(label, "Caption", "none"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto number = world.FindAs<zk::CDiaryPageNumber>("Number");
    ASSERT_TRUE(number);
    number->UpdateText();
    EXPECT_EQ(number->GetCaption(), "none");
}

TEST(DiaryPageNumber, OpeningTheDiaryRefreshesItsLabels) {
    ActionWorld world;
    SWrittenTab written = WriteTab(world, {Unlocked(3), true, true, 0});
    const std::pair<const char*, const char*> made[] = {{"Single", "2"}, {"Spread", "0"}};
    for (const auto& [name, type] : made) {
        // One on the tab, one deeper, below the widget of the other pages.
        zk::HierarchyObjectPtr label =
            world.Add("CDiaryPageNumber", name, std::string(name) == "Single" ? written.tab : written.all);
        ASSERT_TRUE(label && world.Set(label, "Page number type", type) &&
                    world.Set(label, "Display Page Count", "true"));
    }
    ASSERT_TRUE(world.SaveAndLoad());
    auto diary = world.FindAs<zk::CDiary>("Diary");
    auto tab = world.FindAs<zk::CDiaryTab>("Tab");
    auto single = world.FindAs<zk::CDiaryPageNumber>("Single");
    auto spread = world.FindAs<zk::CDiaryPageNumber>("Spread");
    ASSERT_TRUE(diary && tab && single && spread);
    // The tab moves on without refreshing its labels.
    tab->m_CurrentPage = 2;
    single->SetCaption("stale");
    spread->SetCaption("stale");
    diary->Open();
    EXPECT_EQ(single->GetCaption(), "3 / 3");
    EXPECT_EQ(spread->GetCaption(), "5 / 6");
}

TEST(DiaryPageNumber, ItsFontHoldsTheDigitsTheSlashAndTheDivider) {
    ActionWorld world;
    SWrittenTab written = WriteTab(world, {Unlocked(1), false, false, 0});
    zk::HierarchyObjectPtr label = world.Add("CDiaryPageNumber", "Number", written.tab);
    ASSERT_TRUE(label && world.Set(label, "Font Name", "Serif") && world.Set(label, "Divider String", " of ") &&
                world.Set(label, "Caption", "Page"));
    std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
    ASSERT_TRUE(map);
    auto number = world.FindAs<zk::CDiaryPageNumber>("Number");
    ASSERT_TRUE(number);
    std::vector<std::pair<std::string, std::string>> own;
    number->GatherFontTexts(own);
    ASSERT_GE(own.size(), 2u);
    EXPECT_EQ(own[own.size() - 2], (std::pair<std::string, std::string>{"Serif", "0123456789 /"}));
    EXPECT_EQ(own.back(), (std::pair<std::string, std::string>{"Serif", " of "}));
    // The hierarchy's gathering reaches them too.
    std::vector<std::pair<std::string, std::string>> all;
    map->GatherFontTexts(all);
    EXPECT_NE(std::find(all.begin(), all.end(), std::pair<std::string, std::string>{"Serif", "0123456789 /"}),
              all.end());
}

}  // namespace
}  // namespace diarytabtest
