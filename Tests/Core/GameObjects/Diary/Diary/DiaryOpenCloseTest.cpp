// Opening and closing the diary with real clicks through the input queue: the
// button's scenarios play one at a time on its state step, the inventory
// bar is locked and shut while the diary is open and let go when it closes,
// the mechanics sounds play, the opening is reported, and clicks on the
// panel, the registered "CloseDiary" and "Block closing with button" close
// (or keep) the diary as they should; an item in hand keeps the diary shut.

#include "Tests/Core/GameObjects/Diary/Diary/DiaryPanelWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diarypaneltest {
namespace {

class DiaryPanelOpening : public DiaryPanelLevel {};

using Names = std::vector<std::string>;
using projecttest::TriggerLog;
using zk::TestSupport::LogCapture;

const Names kButtonScenarios = {"ButtonOpen",  "ButtonClose", "ButtonGlowOn",
                                "ButtonGlowOff", "ButtonNewOn", "ButtonNewOff"};

// Opens the diary with a click on the button (the pointer then leaves it)
// and lets the scenarios end.
void OpenWithClick(DiaryPanelGame& game) {
    game.ClickOn("Button");
    game.Low().MouseMove({600.0f, 700.0f}, 0);
    game.Frames(20);
}

TEST_F(DiaryPanelOpening, AClickPlaysTheScenariosInTurnLocksTheBarAndAnotherClickCloses) {
    ASSERT_TRUE(game.audio && game.played.IsListening());
    bar->ForceOpen();
    game.Frames(4);
    ASSERT_TRUE(bar->IsOpen());
    EXPECT_FALSE(diary->IsShown());
    game.played.Clear();
    game.Tracker().Clear();
    LogCapture log;

    // Hovering switches the highlight on; the click first switches it off
    // again, then the diary opens.
    game.Low().MouseMove(game.MiddleOf("Button"), 0);
    EXPECT_EQ(game.Started(4, kButtonScenarios), Names{"ButtonGlowOn"});
    const zk::vec2 at = game.MiddleOf("Button");
    game.Low().MouseDown(at, 0, 0);
    game.Low().MouseUp(at, 0, 0);
    EXPECT_EQ(game.Started(20, kButtonScenarios), (Names{"ButtonGlowOff", "ButtonOpen"}));
    EXPECT_TRUE(diary->IsFullyShown());
    EXPECT_TRUE(button->m_CurrentDiaryOpen && button->m_TargetDiaryOpen);
    EXPECT_FALSE(button->m_HighlightState) << "the highlight stays off while the diary is open";
    EXPECT_TRUE(bar->IsLocked());
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_EQ(game.played.Names(), (Names{"click.snd", "diary_open.snd"}));
    EXPECT_EQ(projecttest::LogNotes(log), Names{"Button OnDiaryShow"});

    game.played.Clear();
    game.Low().MouseDown(at, 0, 0);
    game.Low().MouseUp(at, 0, 0);
    EXPECT_EQ(game.Started(20, kButtonScenarios), (Names{"ButtonClose", "ButtonGlowOn"}))
        << "closed, the pointer still over the button lights it again";
    EXPECT_FALSE(diary->IsVisible());
    EXPECT_FALSE(button->m_CurrentDiaryOpen || button->m_TargetDiaryOpen);
    EXPECT_FALSE(bar->IsLocked());
    EXPECT_EQ(game.played.Names(), (Names{"click.snd", "diary_close.snd"}));
    EXPECT_EQ(projecttest::LogNotes(log), (Names{"Button OnDiaryShow", "Button OnDiaryHide"}));
}

TEST_F(DiaryPanelOpening, TheButtonChecksItsStatesEveryFiftiethOfASecondOnly) {
    // Without highlight scenarios the hover changes the flag at once.
    button->m_HighlightEnableScenario = zk::reference_ptr<zk::CScenario>();
    button->m_HighlightDisableScenario = zk::reference_ptr<zk::CScenario>();
    game.Low().MouseMove(game.MiddleOf("Button"), 0);
    game.Frames(2);
    ASSERT_TRUE(button->m_HighlightState);
    // Frames of 0.02 s: the click counts from a fresh check.
    game.ClickInOneFrame(game.MiddleOf("Button"), 0, 0.02);
    EXPECT_TRUE(button->m_TargetDiaryOpen);
    EXPECT_EQ(game.Started(1, kButtonScenarios, 0.02), Names{}) << "0.04 s";
    EXPECT_EQ(game.Started(1, kButtonScenarios, 0.02), Names{"ButtonOpen"}) << "0.06 s";
    EXPECT_FALSE(button->m_HighlightState) << "switched off at once before opening";
}

TEST_F(DiaryPanelOpening, TheOpeningIsReportedWithThePathUpToItsFirstDot) {
    const std::string path = diary->GetPath();
    ASSERT_NE(path.find('.'), std::string::npos) << path;
    game.Tracker().Clear();
    OpenWithClick(game);
    const Names opened = game.Fragments();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("\"opendiary\""), std::string::npos) << opened[0];
    // The same report made by hand with the cut path.
    game.Tracker().Clear();
    zk::GetEventReporter()->ReportOpenDiary(path.substr(0, path.find('.')));
    EXPECT_EQ(game.Fragments(), opened);
    game.Tracker().Clear();
    zk::GetEventReporter()->ReportOpenDiary(path);
    EXPECT_NE(game.Fragments(), opened) << "the whole path would tell another place";
}

TEST_F(DiaryPanelOpening, AnItemInHandOrATouchClickKeepsTheDiaryShut) {
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(button, {"OnMouseLeftClick", "OnTouchClick"}));

    bar->SetItemInHand(key);
    game.played.Clear();
    game.ClickOn("Button");
    game.Frames(10);
    EXPECT_FALSE(button->m_TargetDiaryOpen);
    EXPECT_FALSE(game.Diary()->IsShown());
    EXPECT_EQ(heard.Heard(), Names{"Button.OnMouseLeftClick"}) << "the click itself is handled";
    EXPECT_EQ(game.played.Names(), Names{"click.snd"});

    bar->SetItemInHand(nullptr);
    heard.Clear();
    game.played.Clear();
    // The touch press lights the button while it lasts, but opens nothing.
    const zk::vec2 at = game.MiddleOf("Button");
    game.Low().TouchBegan(1, at, true, 0.1f);
    game.Frames(1);
    EXPECT_TRUE(button->m_HighlightStateTarget) << "pressed";
    game.Low().TouchEnded(1, at, true, 0.1f);
    game.Frames(1);
    EXPECT_FALSE(button->m_HighlightStateTarget) << "released";
    game.Frames(10);
    EXPECT_FALSE(button->m_TargetDiaryOpen);
    EXPECT_FALSE(game.Diary()->IsShown());
    EXPECT_EQ(heard.Heard(), Names{}) << "a touch click is ignored entirely";
    EXPECT_EQ(game.played.Names(), Names{});
}

TEST(DiaryPanelClosing, AClickOnThePanelAsksBothButtonsTheMethodOnlyTheFirst) {
    const struct {
        const char* how;
        int button;  // -1: the registered method
        bool withoutFirstButton;
        Names notes;
        bool closes;
    } rows[] = {
        {"left click", 0, false, {"Button OnDiaryHide", "Secondary OnDiaryHide"}, true},
        {"right click", 1, false, {}, false},
        {"registered method", -1, false, {"Button OnDiaryHide"}, true},
        {"registered method, secondary button only", -1, true, {"Secondary OnDiaryHide"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        DiaryPanelGame game;
        ASSERT_TRUE(game.Enter("Level1"));
        auto diary = game.Diary();
        ASSERT_TRUE(diary);
        OpenWithClick(game);
        ASSERT_TRUE(diary->IsFullyShown());
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(diary, {"OnMouseRightClick", "OnDiaryClose"}));
        if (row.withoutFirstButton) diary->m_DiaryButton = zk::reference_ptr<zk::CDiaryButton>();
        LogCapture log;
        if (row.button >= 0) {
            game.Click(game.PointIn("Diary", {400.0f, 550.0f}), row.button);
        } else {
            auto call = game.In<zk::CActionLogic>("CloseByMethod");
            ASSERT_TRUE(call);
            call->FireAction();
        }
        EXPECT_EQ(projecttest::LogNotes(log), row.notes);
        if (row.button == 1) EXPECT_EQ(heard.Heard(), Names{"Diary.OnMouseRightClick"});
        game.Frames(20);
        EXPECT_EQ(diary->IsVisible(), !row.closes);
        EXPECT_EQ(game.Button()->m_CurrentDiaryOpen, !row.closes);
    }
}

TEST(DiaryPanelClosing, BlockClosingHoldsAFullyShownDiaryAgainstItsButtonOnly) {
    DiaryPanelGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto diary = game.Diary();
    auto button = game.Button();
    auto bar = game.Bar();
    ASSERT_TRUE(diary && button && bar);
    button->m_BlockClosingWithButton = true;
    OpenWithClick(game);
    ASSERT_TRUE(diary->IsFullyShown());
    ASSERT_TRUE(bar->IsLocked());

    game.played.Clear();
    game.ClickOn("Button");
    game.Frames(20);
    EXPECT_TRUE(diary->IsFullyShown()) << "the button does not close it";
    EXPECT_TRUE(button->m_TargetDiaryOpen);
    EXPECT_EQ(game.played.Names(), Names{"click.snd"});

    game.played.Clear();
    game.Click(game.PointIn("Diary", {400.0f, 550.0f}));
    EXPECT_FALSE(bar->IsLocked()) << "closing a fully shown diary lets the bar go at once";
    game.Frames(20);
    EXPECT_FALSE(diary->IsVisible());
    EXPECT_EQ(game.played.Names(), Names{"diary_close.snd"});
}

TEST(DiaryPanelClosing, HidingTheDiaryLetsGoOfTheBarForBothButtonsAndShutsIt) {
    DiaryPanelGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto diary = game.Diary();
    auto bar = game.Bar();
    auto secondary = game.Button("Secondary");
    ASSERT_TRUE(diary && bar && secondary);
    // Both buttons hold the bar.
    bar->LockInventory(game.Button()->GetSelf());
    bar->LockInventory(secondary->GetSelf());
    diary->SetVisible(true);
    bar->ForceOpen();
    ASSERT_TRUE(bar->IsLocked());
    diary->SetVisible(false);
    EXPECT_FALSE(bar->IsLocked());
    game.Frames(10);
    EXPECT_FALSE(bar->IsOpen());
}

}  // namespace
}  // namespace diarypaneltest
