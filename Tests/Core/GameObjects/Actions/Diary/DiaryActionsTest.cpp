// The page, tab, open/close, button and entry actions of the diary, fired
// through the real FireActions on diaries written by the engine's writer and
// loaded back: what they change, their "OnFired", the tab's page events and
// the button search's warnings with their log channels.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace diaryactionstest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;

void AddDiaryLog(ActionWorld& world, const zk::HierarchyObjectPtr& parent, const std::string& name,
                 const std::string& text) {
    zk::HierarchyObjectPtr log = world.Add("CLogDebugInfoAction", name, parent);
    ASSERT_TRUE(log);
    ASSERT_TRUE(world.Set(log, "Log text", text));
}

// The objects of the written diary.
struct SWrittenDiary {
    zk::HierarchyObjectPtr diary, button, tab, other, entry, action, flip;
};

// A diary "Diary" with its button "Button" (logging "OnDiaryShow" and
// "OnDiaryHide"), a tab "Tab" of three pages (the first two unlocked,
// "Page2" locked with the content "Entry"), a second tab "Other", and a
// clicker "Clicker" holding the action under test "OnClick_act". The tab
// logs its page events by their names; its page-flip scenario "Flip" is
// written but left unset.
SWrittenDiary WriteDiary(ActionWorld& world, const std::string& actionClass) {
    SWrittenDiary written;
    written.diary = world.Add("CDiary", "Diary");
    written.button = world.Add("CDiaryButton", "Button");
    EXPECT_TRUE(written.diary && written.button && world.Link(written.diary, "Diary button", written.button));
    AddDiaryLog(world, written.button, "OnDiaryShow_log", "OnDiaryShow");
    AddDiaryLog(world, written.button, "OnDiaryHide_log", "OnDiaryHide");
    written.tab = world.Add("CDiaryTab", "Tab", written.diary);
    for (const char* event : {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageLeaved", "OnLastPageLeaved"})
        AddDiaryLog(world, written.tab, std::string(event) + "_log", event);
    for (int i = 0; i < 3; ++i) {
        zk::HierarchyObjectPtr page = world.Add("CDiaryPage", "Page" + std::to_string(i), written.tab);
        EXPECT_TRUE(page && world.Set(page, "unlocked", i < 2 ? "true" : "false"));
        if (i == 2) written.entry = world.Add("CDiaryPageContent", "Entry", page);
    }
    written.flip = world.Add("CScenario", "Flip");
    written.other = world.Add("CDiaryTab", "Other", written.diary);
    zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
    written.action = world.Add(actionClass, "OnClick_act", clicker);
    EXPECT_TRUE(written.action);
    return written;
}

// The loaded clicker's "OnClick": its answer and how often "OnFired" was
// heard.
struct SDiaryClick {
    bool fired;
    size_t heard;
};

SDiaryClick ClickDiary(ActionWorld& world) {
    projecttest::TriggerLog heard;
    EXPECT_TRUE(heard.Listen(world.FindAs<zk::CHierarchyObject>("OnClick_act"), {"OnFired"}));
    auto clicker = world.FindAs<zk::CHierarchyObject>("Clicker");
    EXPECT_TRUE(clicker);
    const bool fired = clicker && clicker->FireActions("OnClick");
    return {fired, heard.Heard().size()};
}

TEST(DiaryPageActions, ChangePageTurnsWhereThereIsAPageAndFiresAlways) {
    const struct {
        const char* name;
        int start;
        bool next;
        bool linked;
        bool flip;  // the tab turns its pages with "Flip"
        int page;
        std::vector<std::string> events;
        bool fired;
    } rows[] = {
        {"next from the first", 0, true, true, true, 1, {"OnFirstPageLeaved"}, true},
        {"next on the last", 1, true, true, true, 1, {}, true},
        {"previous from the last", 1, false, true, true, 0, {"OnLastPageLeaved"}, true},
        {"previous on the first", 0, false, true, true, 0, {}, true},
        {"next without a flip", 0, true, true, false, 0, {}, true},
        {"no tab", 0, true, false, true, 0, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        SWrittenDiary written = WriteDiary(world, "CChangeDiaryPageAction");
        if (row.linked) ASSERT_TRUE(world.Link(written.action, "Diary tab", written.tab));
        if (row.flip) ASSERT_TRUE(world.Link(written.tab, "Switch page scenario", written.flip));
        ASSERT_TRUE(world.Set(written.action, "Show next page", row.next ? "true" : "false"));
        ASSERT_TRUE(world.SaveAndLoad());
        auto tab = world.FindAs<zk::CDiaryTab>("Tab");
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->GetPageCount(), 2) << "the locked page takes no part";
        EXPECT_EQ(tab->m_CurrentPage, 0) << "a fresh tab starts on its first page";
        tab->m_CurrentPage = row.start;
        LogLines lines;
        SDiaryClick click = ClickDiary(world);
        EXPECT_EQ(tab->m_CurrentPage, row.page);
        EXPECT_EQ(lines.Messages(), row.events);
        EXPECT_EQ(click.fired, row.fired);
        EXPECT_EQ(click.heard, row.fired ? 1u : 0u);
    }
}

TEST(DiaryPageActions, SwitchPageFiresTheTabsReachedEvents) {
    const struct {
        const char* name;
        int page;
        bool linked;
        std::vector<std::string> events;
    } rows[] = {
        {"first of two", 0, true, {"OnFirstPageReached"}},
        {"last of two", 1, true, {"OnLastPageReached"}},
        {"no tab", 0, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        SWrittenDiary written = WriteDiary(world, "CSwitchDiaryPageAction");
        if (row.linked) ASSERT_TRUE(world.Link(written.action, "Diary tab", written.tab));
        ASSERT_TRUE(world.SaveAndLoad());
        auto tab = world.FindAs<zk::CDiaryTab>("Tab");
        ASSERT_TRUE(tab);
        tab->m_CurrentPage = row.page;
        LogLines lines;
        SDiaryClick click = ClickDiary(world);
        EXPECT_EQ(lines.Messages(), row.events);
        EXPECT_EQ(click.fired, row.linked);
        EXPECT_EQ(click.heard, row.linked ? 1u : 0u);
    }
}

TEST(DiaryPageActions, ATabWithAPageGeneratorPagesThroughTheGenerator) {
    ActionWorld world;
    zk::HierarchyObjectPtr diary = world.Add("CDiary", "Diary");
    zk::HierarchyObjectPtr tab = world.Add("CDiaryTab", "Tab", diary);
    zk::HierarchyObjectPtr generator = world.Add("CDiaryPageGenerator", "Generator", tab);
    ASSERT_TRUE(tab && generator);
    // One page area and one objective: the generator's single page.
    zk::HierarchyObjectPtr area = world.Add("CDiaryPageGenerationArea", "Area", generator);
    ASSERT_TRUE(area && world.Set(area, "Height", "500") && world.Add("CDiaryObjective", "Quest", generator));
    zk::HierarchyObjectPtr page = world.Add("CDiaryPage", "Page", tab);
    ASSERT_TRUE(page && world.Set(page, "unlocked", "true"));
    for (const char* event : {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageLeaved", "OnLastPageLeaved"})
        AddDiaryLog(world, tab, std::string(event) + "_log", event);
    zk::HierarchyObjectPtr action = world.Add("CSwitchDiaryPageAction", "OnClick_act", world.Add("CWidget", "Clicker"));
    ASSERT_TRUE(action && world.Link(action, "Diary tab", tab));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loadedTab = world.FindAs<zk::CDiaryTab>("Tab");
    ASSERT_TRUE(loadedTab);
    EXPECT_TRUE(loadedTab->HasChildPageGenerator());
    EXPECT_EQ(loadedTab->GetPageCount(), 0) << "the generator's pages, not the tab's diary pages";
    EXPECT_EQ(loadedTab->GetCurrentPage(), -1) << "no generated page shown yet";
    auto loadedGenerator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
    ASSERT_TRUE(loadedGenerator);
    LogLines lines;
    loadedGenerator->AddObjective(world.FindAs<zk::CDiaryObjective>("Quest"));
    EXPECT_EQ(lines.Messages(), (std::vector<std::string>{"OnFirstPageReached", "OnLastPageReached"}));
    EXPECT_EQ(loadedTab->GetPageCount(), 1);
    EXPECT_EQ(loadedTab->GetCurrentPage(), 0);
    lines.Clear();
    EXPECT_TRUE(ClickDiary(world).fired);
    EXPECT_TRUE(lines.Messages().empty()) << "the generator shows that page already";
    EXPECT_EQ(loadedTab->GetCurrentPage(), 0);
}

TEST(DiaryTabActions, ShowTabShowsItAndHidesTheOthers) {
    for (bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "unset");
        ActionWorld world;
        SWrittenDiary written = WriteDiary(world, "CShowDiaryTabAction");
        zk::HierarchyObjectPtr templatePage = world.Add("CWidget", "OtherTemplate", written.other);
        ASSERT_TRUE(world.Link(written.other, "Template page", templatePage));
        if (linked) ASSERT_TRUE(world.Link(written.action, "Target", written.other));
        ASSERT_TRUE(world.SaveAndLoad());
        auto tab = world.FindAs<zk::CDiaryTab>("Tab");
        auto other = world.FindAs<zk::CDiaryTab>("Other");
        auto shownTemplate = world.FindAs<zk::CWidget>("OtherTemplate");
        ASSERT_TRUE(tab && other && shownTemplate);
        world.FindAs<zk::CDiary>("Diary")->SetVisible(true);  // a loaded diary starts closed
        tab->SetVisible(true);
        other->SetVisible(false);
        shownTemplate->SetVisible(false);
        SDiaryClick click = ClickDiary(world);
        EXPECT_EQ(click.fired, linked);
        EXPECT_EQ(click.heard, linked ? 1u : 0u);
        EXPECT_EQ(tab->IsVisible(), !linked);
        EXPECT_EQ(other->IsVisible(), linked);
        EXPECT_EQ(shownTemplate->IsVisible(), linked) << "the shown tab's template page shows";
    }
}

TEST(DiaryButtonActions, OpenCloseGoesThroughTheButton) {
    const struct {
        const char* name;
        bool linked;
        bool open;
        bool startOpen;
        std::vector<std::string> logged;
        std::vector<std::string> triggers;
        bool targetOpen;
    } rows[] = {
        {"open", true, true, false, {"OnDiaryShow"}, {"Diary.OnDiaryOpen"}, true},
        {"close an open diary", true, false, true, {"OnDiaryHide"}, {"Diary.OnDiaryClose"}, false},
        {"close a closed diary", true, false, false, {"OnDiaryHide"}, {"Diary.OnDiaryClose"}, false},
        {"no button", false, true, false, {}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        SWrittenDiary written = WriteDiary(world, "COpenCloseDiaryAction");
        if (row.linked) ASSERT_TRUE(world.Link(written.action, "Diary button", written.button));
        ASSERT_TRUE(world.Set(written.action, "Open", row.open ? "true" : "false"));
        ASSERT_TRUE(world.SaveAndLoad());
        auto button = world.FindAs<zk::CDiaryButton>("Button");
        ASSERT_TRUE(button);
        button->m_TargetDiaryOpen = row.startOpen;
        projecttest::TriggerLog triggers;
        ASSERT_TRUE(triggers.Listen(world.FindAs<zk::CDiary>("Diary"), {"OnDiaryOpen", "OnDiaryClose"}));
        LogLines lines;
        SDiaryClick click = ClickDiary(world);
        EXPECT_EQ(click.fired, row.linked);
        EXPECT_EQ(click.heard, row.linked ? 1u : 0u);
        EXPECT_EQ(lines.Messages(), row.logged);
        EXPECT_EQ(triggers.Heard(), row.triggers);
        EXPECT_EQ(button->IsTargetDiaryOpen(), row.targetOpen);
    }
}

TEST(DiaryButtonActions, ActivateFindsTheDiaryOfItsHierarchyAndWarnsOnItsChannels) {
    const char* const kNone = "CActivateDiaryButtonAction could not find diary!";
    const char* const kMany = "CActivateDiaryButtonAction found more than one diary! Selecting first found...";
    const struct {
        const char* name;
        int diaries;  // each with its own button "Button<i>"
        bool activate;
        bool fired;
        std::vector<std::pair<int, std::string>> warnings;  // channel, text
    } rows[] = {
        {"one diary, deactivate", 1, false, true, {}},
        {"one diary, activate", 1, true, true, {}},
        {"no diary", 0, true, false, {{2, kNone}}},
        {"two diaries", 2, false, true, {{3, kMany}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        for (int i = 0; i < row.diaries; ++i) {
            zk::HierarchyObjectPtr diary = world.Add("CDiary", "Diary" + std::to_string(i));
            zk::HierarchyObjectPtr button = world.Add("CDiaryButton", "Button" + std::to_string(i));
            ASSERT_TRUE(world.Link(diary, "Diary button", button));
        }
        zk::HierarchyObjectPtr action =
            world.Add("CActivateDiaryButtonAction", "OnClick_act", world.Add("CWidget", "Clicker"));
        ASSERT_TRUE(world.Set(action, "Activate", row.activate ? "true" : "false"));
        ASSERT_TRUE(world.SaveAndLoad());
        std::vector<std::shared_ptr<zk::CDiaryButton>> buttons;
        for (int i = 0; i < row.diaries; ++i) {
            buttons.push_back(world.FindAs<zk::CDiaryButton>("Button" + std::to_string(i)));
            ASSERT_TRUE(buttons.back());
            buttons.back()->SetNoInput(row.activate);
        }
        zk::TestSupport::LogCapture capture;
        SDiaryClick click = ClickDiary(world);
        EXPECT_EQ(click.fired, row.fired);
        EXPECT_EQ(click.heard, row.fired ? 1u : 0u);
        std::vector<std::pair<int, std::string>> warnings;
        for (const auto& entry : capture.Entries())
            if (entry.kind == 'w') warnings.emplace_back(entry.level, entry.message);
        EXPECT_EQ(warnings, row.warnings);
        size_t changed = 0;
        for (const auto& button : buttons) changed += button->IsNoInput() != row.activate;
        EXPECT_EQ(changed, row.fired ? 1u : 0u) << "exactly the first diary's button changes";
        // The diary found is kept: a second firing searches and warns no more.
        capture.Clear();
        ClickDiary(world);
        EXPECT_EQ(capture.Messages('w').size(), row.diaries == 0 ? 1u : 0u);
    }
}

TEST(DiaryButtonActions, ADiaryWithoutButtonLeavesTheActionUnfired) {
    ActionWorld world;
    ASSERT_TRUE(world.Add("CDiary", "Diary"));
    ASSERT_TRUE(world.Add("CActivateDiaryButtonAction", "OnClick_act", world.Add("CWidget", "Clicker")));
    ASSERT_TRUE(world.SaveAndLoad());
    LogLines lines;
    SDiaryClick click = ClickDiary(world);
    EXPECT_FALSE(click.fired);
    EXPECT_EQ(click.heard, 0u);
    EXPECT_TRUE(lines.Warnings().empty());
}

TEST(DiaryButtonActions, AnUnloadedDiaryIsLookedForAgain) {
    ActionWorld world;
    zk::HierarchyObjectPtr diary = world.Add("CDiary", "Diary");
    zk::HierarchyObjectPtr button = world.Add("CDiaryButton", "Button");
    ASSERT_TRUE(world.Link(diary, "Diary button", button));
    ASSERT_TRUE(world.Add("CActivateDiaryButtonAction", "OnClick_act", world.Add("CWidget", "Clicker")));
    std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
    ASSERT_TRUE(map);
    EXPECT_TRUE(ClickDiary(world).fired);
    map->DestroyObject(world.Find("Diary"));
    LogLines lines;
    SDiaryClick click = ClickDiary(world);
    EXPECT_FALSE(click.fired);
    EXPECT_EQ(click.heard, 0u);
    EXPECT_EQ(lines.Warnings(), std::vector<std::string>{"CActivateDiaryButtonAction could not find diary!"});
}

TEST(DiaryEntryActions, UnlockingAnEntryUnlocksItsPageIntoTheTab) {
    const struct {
        const char* name;
        const char* target;  // "Entry", "Widget" (no page content), "Gone" (deleted after loading), "" unset
        bool fired;
    } rows[] = {
        {"an entry", "Entry", true},
        {"not an entry", "Widget", false},
        {"deleted", "Gone", false},
        {"unset", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        SWrittenDiary written = WriteDiary(world, "CUnlockDiaryEntryAction");
        zk::HierarchyObjectPtr widget = world.Add("CWidget", "Widget");
        zk::HierarchyObjectPtr gone = world.Add("CDiaryPageContent", "Gone", written.tab);
        const std::string target = row.target;
        if (!target.empty())
            ASSERT_TRUE(world.Link(written.action, "Target",
                                   target == "Entry"    ? written.entry
                                   : target == "Widget" ? widget
                                                        : gone));
        std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        map->DestroyObject(world.Find("Gone"));
        auto entry = world.FindAs<zk::CDiaryPageContent>("Entry");
        auto page = world.FindAs<zk::CDiaryPage>("Page2");
        auto tab = world.FindAs<zk::CDiaryTab>("Tab");
        ASSERT_TRUE(entry && page && tab);
        world.FindAs<zk::CDiary>("Diary")->SetVisible(true);  // a loaded diary starts closed
        EXPECT_FALSE(entry->IsVisible()) << "locked content is hidden in a game";
        EXPECT_FALSE(page->IsVisible());
        LogLines lines;
        SDiaryClick click = ClickDiary(world);
        EXPECT_EQ(click.fired, row.fired);
        EXPECT_EQ(click.heard, row.fired ? 1u : 0u);
        EXPECT_EQ(entry->IsUnlocked(), row.fired);
        EXPECT_EQ(entry->IsVisible(), row.fired);
        EXPECT_EQ(page->IsUnlocked(), row.fired);
        EXPECT_EQ(page->IsVisible(), row.fired);
        EXPECT_EQ(tab->GetPageCount(), row.fired ? 3 : 2);
        EXPECT_EQ(page->GetPageNumber(), row.fired ? 2 : -1) << "numbered after the pages unlocked before";
        // The tab shows its current page again, the first of now three; then
        // the diary has it show the new page, the last.
        const std::vector<std::string> turned = {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageLeaved"};
        EXPECT_EQ(lines.Messages(), row.fired ? turned : std::vector<std::string>{});
        EXPECT_EQ(tab->GetCurrentPage(), row.fired ? 2 : 0);
    }
}

}  // namespace
}  // namespace diaryactionstest
