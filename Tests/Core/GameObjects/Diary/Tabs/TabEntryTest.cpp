// The tab's registration (its fields in order with their flags and
// descriptions, its methods), the page events of its first entry into a
// location, with pages or a real generator (a later entry fires nothing),
// and its quit actions, fired once by a fast-forward while it is visible.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/Diary/Tabs/TabWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace diarytabtest {
namespace {

using Names = std::vector<std::string>;

TEST(DiaryTabEntry, TheClassesDeclareTheirFieldsAndMethods) {
    const char* const kCount =
        "If set to true, label will add page count to displayed information. \nFormat: PageNumber / PageCount";
    const char* const kDivider = "Custom divider string used when displaying PageCount.\n Default: ' / '  ";
    actiontest::ExpectDeclaredFields(
        {
            {"CDiaryTab",
             {{"Active", 0, ""},
              {"Switch page scenario", 0, "Select a scenario to be played on page flip."},
              {"Active page widget", 0, "Select a widget to attach the active page to."},
              {"All pages widget", 0, "Select a widget to attach the all pages to."},
              {"Content changed scenario", 0, "Select a scenario to be played when new content is available."},
              {"Template page", 0, ""},
              {"current_page", zk::kFieldFlag1, ""},
              {"Quit actions", 0, ""},
              {"Embedded Page Container", 0, ""},
              {"Events.OnFirstPageReached", zk::kFieldDropDown, ""},
              {"Events.OnLastPageReached", zk::kFieldDropDown, ""},
              {"Events.OnFirstPageLeaved", zk::kFieldDropDown, ""},
              {"Events.OnLastPageLeaved", zk::kFieldDropDown, ""}}},
            {"CDiaryPage",
             {{"unlocked", 0, "Indicates a page, which is unlocked in the diary."},
              {"page_number", zk::kFieldFlag1, ""}}},
            {"CDiaryPageContent", {{"unlocked", 0, "Indicates content, which is unlocked in the diary."}}},
            {"CDiaryPageNumber",
             {{"Page number type", zk::kFieldNamedValues, "Select a the type of the page number."},
              {"Display Page Count", 0, kCount},
              {"Divider String", 0, kDivider}}},
        },
        zk::kFieldFlag1 | zk::kFieldNamedValues | zk::kFieldDropDown);
    Names methods;
    for (const auto& function : zk::CDiaryTab::GetStaticTypeInfo()->GetOwnFunctions())
        methods.push_back(function->GetName());
    EXPECT_EQ(methods, (Names{"SwitchPages", "ShowNextPage", "ShowPreviousPage", "Activate"}));
    methods.clear();
    for (const auto& function : zk::CDiaryPageContent::GetStaticTypeInfo()->GetOwnFunctions())
        methods.push_back(function->GetName());
    EXPECT_EQ(methods, (Names{"Unlock", "IsUnlocked"}));
    EXPECT_TRUE(zk::CDiaryPage::GetStaticTypeInfo()->FindTriggerDef("OnHidePage")) << "for the editor's connections";
    zk::CDiaryPageNumber label;
    EXPECT_EQ(label.m_PageNumberType, 0);
    EXPECT_FALSE(label.m_DisplayPageCount);
    EXPECT_EQ(label.m_DividerString, " / ");
}

TEST(DiaryTabEntry, ActivateIsCalledThroughItsRegisteredName) {
    ActionWorld world;
    SWrittenTab written = WriteTab(world, {});
    ASSERT_TRUE(world.Set(written.tab, "Active", "false"));
    zk::HierarchyObjectPtr call = world.Add("CCallFunctionAction", "OnClick_act", world.Add("CWidget", "Clicker"));
    ASSERT_TRUE(call && world.Link(call, "Object", written.tab) && world.Set(call, "Function", "Activate"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto tab = world.FindAs<zk::CDiaryTab>("Tab");
    auto clicker = world.FindAs<zk::CHierarchyObject>("Clicker");
    ASSERT_TRUE(tab && clicker);
    EXPECT_FALSE(tab->m_Active);
    EXPECT_TRUE(clicker->FireActions("OnClick"));
    EXPECT_TRUE(tab->m_Active);
}

TEST(DiaryTabEntry, ItsLinksAreAnsweredAsSet) {
    for (bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "unset");
        ActionWorld world;
        SWrittenTab written = WriteTab(world, {});
        zk::HierarchyObjectPtr container = world.Add("CPageContainer", "Container", written.tab);
        ASSERT_TRUE(container);
        if (linked)
            ASSERT_TRUE(world.Link(written.tab, "Embedded Page Container", container) &&
                        world.Link(written.tab, "Content changed scenario", written.flip));
        ASSERT_TRUE(world.SaveAndLoad());
        SLoadedTab loaded = FindTab(world);
        ASSERT_TRUE(loaded.tab && loaded.flip);
        std::shared_ptr<zk::CPageContainer> embedded = loaded.tab->GetEmbeddedPageContainer();
        EXPECT_EQ(embedded ? embedded->GetName() : std::string(), linked ? "Container" : "");
        EXPECT_EQ(loaded.tab->GetContentChangedScenario().lock(), linked ? loaded.flip : nullptr);
        EXPECT_EQ(loaded.tab->GetDiary(), world.FindAs<zk::CDiary>("Diary"));
    }
    // A tab outside any diary has none.
    ActionWorld world;
    ASSERT_TRUE(world.Add("CDiaryTab", "Loose"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loose = world.FindAs<zk::CDiaryTab>("Loose");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->GetDiary(), nullptr);
    EXPECT_FLOAT_EQ(loose->GetSwitchPageDuration(), 0.0f);
}

TEST(DiaryTabEntry, TheFirstEntryFiresThePageEventsOnce) {
    const struct {
        const char* name;
        std::vector<SPage> pages;
        int page;
        bool generator;
        int objectives;  // unlocked through the generator after loading, one page each
        int back;        // the tab's previous-page requests before the entry
        Names events;    // SwitchPages' first, then the entry's own
    } rows[] = {
        {"the only page",
         {{"P0", true, -1}},
         0,
         false,
         0,
         0,
         {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageReached", "OnLastPageReached"}},
        {"the middle of three",
         {{"P0", true, -1}, {"P1", true, -1}, {"P2", true, -1}},
         1,
         false,
         0,
         0,
         {"OnFirstPageLeaved", "OnLastPageLeaved"}},
        {"the last of three",
         {{"P0", true, -1}, {"P1", true, -1}, {"P2", true, -1}},
         2,
         false,
         0,
         0,
         {"OnLastPageReached", "OnFirstPageLeaved", "OnLastPageReached"}},
        {"no unlocked page",
         {{"P0", false, -1}},
         -1,
         false,
         0,
         0,
         {"OnLastPageReached", "OnFirstPageReached", "OnLastPageReached"}},
        {"a generator without pages", {{"P0", true, -1}}, -1, true, 0, 0, {"OnFirstPageReached", "OnLastPageReached"}},
        // The generator shows the requested page already: only the entry's own.
        {"a generator's one page", {}, -1, true, 1, 0, {"OnFirstPageReached", "OnLastPageReached"}},
        {"a generator on its last of three", {}, -1, true, 3, 0, {"OnFirstPageLeaved", "OnLastPageReached"}},
        {"a generator turned back to its first",
         {},
         -1,
         true,
         3,
         2,
         {"OnLastPageLeaved", "OnFirstPageReached", "OnFirstPageReached", "OnLastPageLeaved"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        STabLayout layout{row.pages, true, true, row.page};
        layout.generator = row.generator;
        layout.objectives = row.objectives;
        WriteTab(world, layout);
        std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        UnlockObjectives(world, row.objectives);
        auto tab = world.FindAs<zk::CDiaryTab>("Tab");
        ASSERT_TRUE(tab);
        for (int i = 0; i < row.back; ++i) tab->ShowPreviousPage();
        zk::TestSupport::LogCapture log;
        map->EnterLocation();
        EXPECT_EQ(Notes(log), row.events);
        if (row.objectives > 0) {
            auto generator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
            ASSERT_TRUE(generator);
            EXPECT_EQ(generator->GetShownPage(), std::max(0, row.objectives - 1 - row.back));
        }
        log.Clear();
        map->LeaveLocation();
        map->EnterLocation();
        EXPECT_TRUE(Notes(log).empty()) << "a later entry";
    }
}

TEST(DiaryTabEntry, QuitActionsFireOnceWhileTheTabIsVisible) {
    const struct {
        const char* name;
        bool quit;     // "Quit actions" set
        bool visible;  // the tab
        Names heard;
    } rows[] = {
        {"visible", true, true, {"OnTrigger"}},
        {"hidden", true, false, {}},
        {"no quit actions", false, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        SWrittenTab written = WriteTab(world, {});
        zk::HierarchyObjectPtr quit = world.Add("CCustomAction", "Quit");
        LogEvent(world, quit, "OnTrigger");
        if (row.quit) ASSERT_TRUE(world.Link(written.tab, "Quit actions", quit));
        std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        auto tab = world.FindAs<zk::CDiaryTab>("Tab");
        ASSERT_TRUE(tab);
        tab->SetVisible(row.visible);
        map->EnterLocation();
        float remaining = 0.0f;
        EXPECT_EQ(tab->IsBusy(remaining), !row.heard.empty()) << "busy until the quit actions fired";
        zk::TestSupport::LogCapture log;
        map->FastForward(1);
        map->FastForward(1);
        tab->FastForward();
        EXPECT_EQ(Notes(log), row.heard) << "once, whatever fast-forwards follow";
        EXPECT_FALSE(tab->IsBusy(remaining));
    }
}

}  // namespace
}  // namespace diarytabtest
