// The open diary driven from an SDL virtual controller: the host's pad layer
// reports the buttons through an input source into the engine's input
// queue, and a controller the diary switches on with "OnDiaryOpen" turns the
// shoulders into TabLeft/TabRight and the d-pad into page slides. Tabs wrap
// over the active ones; page slides in page mode switch the pages on the
// diary's timer half the switch scenario later; a generator tab shows the
// generator's pages at once; a tab with an embedded page container leaves
// the list and the answer to the container.

#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/FireActionsTrack.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zk;
using gamepadtest::AddAs;
using Actions = std::vector<int32_t>;

constexpr int32_t kDiarySlideLeft = 4, kDiarySlideRight = 5, kDiaryTabLeft = 20, kDiaryTabRight = 21;

// The "Pages" tab's switch scenario's length, and the generator tab's
// objectives (one page each).
constexpr float kDiaryFlipLength = 0.6f;
constexpr int kDiaryQuests = 3;

// The engine's numbers of the pad's buttons.
constexpr int32_t kDiaryLeftShoulder = 11, kDiaryRightShoulder = 12;

CDiaryTab* AddPadTab(CHierarchy& h, CDiary* diary, const std::string& name, bool active, bool shown, int pages) {
    auto* tab = AddAs<CDiaryTab>(h, "CDiaryTab", name, diary);
    tab->m_Active = active;
    tab->SetVisible(shown);
    for (int i = 0; i < pages; ++i)
        AddAs<CDiaryPage>(h, "CDiaryPage", name + "Page" + std::to_string(i), tab)->m_Unlocked = true;
    return tab;
}

// The diary "Diary" with the tabs "Pages" (active, shown, three pages),
// "Idle" (inactive), "Second" (active, hidden) and "Boxed" (active, hidden,
// two pages, with the page container "Box" of two pages embedded) and
// "Quests" (inactive, hidden, with the page generator "QuestList" and its
// objectives "Quest<n>"); the
// controller "DiaryInput" the diary switches, its shoulders and d-pad
// bound to the diary's tab and slide actions. The "Pages" tab's last-page
// event records "fired OnLastPageReached_Probe".
void BuildDiaryPadScene(CHierarchy& h) {
    AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
    auto* scene = AddAs<CNonWideScene2D>(h, "CNonWideScene2D", "Scene");
    auto* diary = AddAs<CDiary>(h, "CDiary", "Diary", scene);
    auto* pages = AddPadTab(h, diary, "Pages", true, true, 3);
    gamepadtest::AddProbe(h, pages, "OnLastPageReached", "Probe");
    auto* flip = AddAs<CScenario>(h, "CScenario", "Flip", scene);
    // A cue track whose one key ends the flip.
    auto* cues = AddAs<CFireActionsTrack>(h, "CFireActionsTrack", "Cues", flip);
    AddAs<CKey>(h, "CKeyFireAction", "End", cues)->SetTimeOffset(kDiaryFlipLength);
    pages->m_SwitchPageScenario = reference_ptr<CScenario>(flip->GetSelf());
    AddPadTab(h, diary, "Idle", false, true, 1);
    AddPadTab(h, diary, "Second", true, false, 1);
    auto* boxed = AddPadTab(h, diary, "Boxed", true, false, 2);
    auto* box = AddAs<CPageContainer>(h, "CPageContainer", "Box", boxed);
    for (const char* page : {"BoxPage1", "BoxPage2"}) AddAs<CPage>(h, "CPage", page, box);
    boxed->m_EmbeddedPageContainer = reference_ptr<CPageContainer>(box->GetSelf());
    // Inactive and hidden until a test turns to it: one new label's entry
    // per page of its one area.
    auto* quests = AddPadTab(h, diary, "Quests", false, false, 0);
    auto* generator = AddAs<CDiaryPageGenerator>(h, "CDiaryPageGenerator", "QuestList", quests);
    generator->m_SortObjectives = false;
    auto* area = AddAs<CDiaryPageGenerationArea>(h, "CDiaryPageGenerationArea", "QuestArea", generator);
    area->SetWidth(100.0f);
    area->SetHeight(300.0f);
    for (int i = 0; i < kDiaryQuests; ++i)
        AddAs<CDiaryObjective>(h, "CDiaryObjective", "Quest" + std::to_string(i), quests);
    auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "DiaryInput");
    controller->SetActivationObject(diary->GetSelf());
    gamepadtest::AddWidgetAction(h, controller, diary, "Gamepad Actions_TabLeft", kDiaryLeftShoulder, kDiaryTabLeft);
    gamepadtest::AddWidgetAction(h, controller, diary, "Gamepad Actions_TabRight", kDiaryRightShoulder, kDiaryTabRight);
    gamepadtest::AddWidgetAction(h, controller, diary, "Gamepad Actions_Left", gamepadtest::kPadDpadLeft,
                                 kDiarySlideLeft);
    gamepadtest::AddWidgetAction(h, controller, diary, "Gamepad Actions_Right", gamepadtest::kPadDpadRight,
                                 kDiarySlideRight);
}

// The names of the diary's tabs that are shown.
std::vector<std::string> ShownTabs(CDiary& diary) {
    std::vector<std::string> shown;
    for (const std::shared_ptr<CDiaryTab>& tab : diary.CollectTabs())
        if (tab->IsVisibleLocal()) shown.push_back(tab->GetName());
    return shown;
}

struct DiaryPad {
    padtest::PadPlayScene play;
    std::shared_ptr<CDiary> diary;
    bool Start() {
        if (!play.Ready() || !play.Build(BuildDiaryPadScene)) return false;
        diary = play.scene.Find<CDiary>("Diary");
        if (!diary) return false;
        // Opened: shown, and its own event switches the controller on.
        diary->SetVisible(true);
        diary->FireTrigger("OnDiaryOpen");
        play.scene.Frame();
        return true;
    }
    std::shared_ptr<CDiaryTab> Tab(const std::string& name) { return play.scene.Find<CDiaryTab>(name); }
};

TEST(DiaryPanelGamepad, TheShouldersWrapOverTheActiveTabs) {
    DiaryPad pad;
    ASSERT_TRUE(pad.Start());
    ASSERT_EQ(ShownTabs(*pad.diary), (std::vector<std::string>{"Pages", "Idle"}));
    const struct {
        SDL_GameControllerButton button;
        std::vector<std::string> shown;
    } presses[] = {
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"Second"}},  // "Idle" is not active
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"Boxed"}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"Pages"}},   // round to the first
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"Boxed"}},    // and back round
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"Second"}},
    };
    for (const auto& press : presses) {
        pad.play.Press(press.button);
        EXPECT_EQ(ShownTabs(*pad.diary), press.shown);
    }
    // Closed, the diary takes no pad input.
    pad.diary->FireTrigger("OnDiaryClose");
    pad.play.scene.Frame();
    pad.play.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(ShownTabs(*pad.diary), std::vector<std::string>{"Second"});
}

TEST(DiaryPanelGamepad, TheDiaryListsTabActionsThenTheShownTabsSlides) {
    DiaryPad pad;
    ASSERT_TRUE(pad.Start());
    auto pages = pad.Tab("Pages");
    ASSERT_TRUE(pages);
    const struct {
        int32_t page;
        Actions listed;
    } rows[] = {
        {0, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight}},
        {1, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight, kDiarySlideLeft}},
        {2, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideLeft}},
        {-1, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight}},  // brought into range first
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        pages->m_CurrentPage = row.page;
        Actions listed;
        pad.diary->GetSupportedGamepadActions(listed);
        EXPECT_EQ(listed, row.listed);
    }
    // One active tab: no tab actions; no active shown tab: no slides.
    for (const char* tab : {"Second", "Boxed"}) pad.Tab(tab)->m_Active = false;
    Actions alone;
    pad.diary->GetSupportedGamepadActions(alone);
    EXPECT_EQ(alone, Actions{kDiarySlideRight});
    pages->m_Active = false;
    Actions none;
    pad.diary->GetSupportedGamepadActions(none);
    EXPECT_EQ(none, Actions{});
    EXPECT_FALSE(pad.diary->OnGamepadAction(kDiarySlideRight));
    EXPECT_FALSE(pad.diary->OnGamepadAction(kDiaryTabRight));
}

TEST(DiaryPanelGamepad, SlidesInPageModeSwitchPagesOnTheDiarysTimer) {
    DiaryPad pad;
    ASSERT_TRUE(pad.Start());
    auto pages = pad.Tab("Pages");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->GetCurrentPage(), 0);
    pad.play.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    // The flip measures its tracks as it starts, before the timer is set.
    ASSERT_FLOAT_EQ(pages->GetSwitchPageDuration(), kDiaryFlipLength);
    pad.play.scene.Advance(1.0f);
    EXPECT_EQ(zk::GamepadJournal(), std::vector<std::string>{}) << "the middle page is not the last";
    pad.play.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(pages->GetCurrentPage(), 2);
    EXPECT_TRUE(pad.diary->FindChild("Timers_SwitchPageTimer")) << "the diary's timer";
    EXPECT_EQ(zk::GamepadJournal(), std::vector<std::string>{}) << "the page switches later";
    // Half the switch scenario (the tab's duration) later the page switches.
    const float half = kDiaryFlipLength * 0.5f;
    pad.play.scene.Advance(half - 0.1f);
    EXPECT_EQ(zk::GamepadJournal(), std::vector<std::string>{});
    pad.play.scene.Advance(0.2f);
    EXPECT_EQ(zk::GamepadJournal(), std::vector<std::string>{"fired OnLastPageReached_Probe"});

    pad.play.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(pages->GetCurrentPage(), 2) << "no page after the last";
    EXPECT_FALSE(pad.diary->OnGamepadAction(kDiarySlideRight));
    pad.play.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(pages->GetCurrentPage(), 2) << "the flip still plays: no turn";
    pad.play.scene.Advance(kDiaryFlipLength);
    pad.play.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    EXPECT_FALSE(pad.diary->OnGamepadAction(3)) << "a press is not the diary's";
}

TEST(DiaryPanelGamepad, AnEmbeddedPageContainerListsAndAnswersForItsTab) {
    DiaryPad pad;
    ASSERT_TRUE(pad.Start());
    auto boxed = pad.Tab("Boxed");
    auto box = pad.play.scene.Find<CPageContainer>("Box");
    ASSERT_TRUE(boxed && box);
    pad.diary->ShowTab(boxed);
    Actions listed;
    pad.diary->GetSupportedGamepadActions(listed);
    Actions own{kDiaryTabLeft, kDiaryTabRight};
    box->GetSupportedGamepadActions(own);
    EXPECT_EQ(listed, own) << "the container's actions, not the tab's pages";

    EXPECT_EQ(listed, (Actions{kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight})) << "on the first of two";

    const int32_t tabPage = boxed->GetCurrentPage();
    const struct {
        int32_t action;
        bool answer;
        uint32_t page;  // the container's after
    } steps[] = {
        {kDiarySlideLeft, false, 1},  // none before the first
        {kDiarySlideRight, true, 2},
        {kDiarySlideRight, false, 2},  // none after the last
        {kDiarySlideLeft, true, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        EXPECT_EQ(pad.diary->OnGamepadAction(step.action), step.answer) << "the container's answer";
        EXPECT_EQ(box->GetCurrentPage(), step.page);
        EXPECT_EQ(boxed->GetCurrentPage(), tabPage) << "the tab's own pages stay";
    }
    box->ShowNextPage();
    Actions last;
    pad.diary->GetSupportedGamepadActions(last);
    EXPECT_EQ(last, (Actions{kDiaryTabLeft, kDiaryTabRight, kDiarySlideLeft}));
    EXPECT_FALSE(pad.diary->FindChild("Timers_SwitchPageTimer"));
}

TEST(DiaryPanelGamepad, GeneratorTabsSlideThroughTheGeneratorsPagesAtOnce) {
    DiaryPad pad;
    ASSERT_TRUE(pad.Start());
    auto quests = pad.Tab("Quests");
    auto generator = pad.play.scene.Find<CDiaryPageGenerator>("QuestList");
    ASSERT_TRUE(quests && generator);
    for (int i = 0; i < kDiaryQuests; ++i)
        generator->AddObjective(pad.play.scene.Find<CDiaryObjective>("Quest" + std::to_string(i)));
    ASSERT_EQ(generator->GetPageCount(), kDiaryQuests);
    pad.Tab("Pages")->m_Active = false;
    quests->m_Active = true;
    pad.diary->ShowTab(quests);
    ASSERT_TRUE(quests->IsVisibleLocal());
    ASSERT_EQ(quests->GetCurrentPage(), kDiaryQuests - 1) << "the last new entry's page";
    const struct {
        SDL_GameControllerButton button;
        int32_t page;  // shown after the press, at once
        Actions listed;
    } presses[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideLeft}},  // none after
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight, kDiarySlideLeft}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight}},  // none before
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, {kDiaryTabLeft, kDiaryTabRight, kDiarySlideRight, kDiarySlideLeft}},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.page);
        pad.play.Press(press.button);
        EXPECT_EQ(generator->GetShownPage(), press.page);
        EXPECT_EQ(generator->GetRequestedPage(), press.page);
        EXPECT_EQ(quests->GetCurrentPage(), press.page);
        Actions listed;
        pad.diary->GetSupportedGamepadActions(listed);
        EXPECT_EQ(listed, press.listed);
    }
    EXPECT_FALSE(pad.diary->FindChild("Timers_SwitchPageTimer")) << "no timer: the generator shows at once";
}

}  // namespace
