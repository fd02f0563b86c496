// New and read content: pages unlocked together, told to the diary or
// unlocked through their tabs, announce themselves once on each button, the
// tab with the new page comes to the front with that page current, the
// buttons' notifications follow the diary's unread flag, and showing the
// diary marks its content read once.

#include "Tests/Core/GameObjects/Diary/Diary/DiaryPanelWorld.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diarypaneltest {
namespace {

class DiaryPanelContent : public DiaryPanelLevel {};

using ContentNames = std::vector<std::string>;

const ContentNames kContentScenarios = {"TabANews", "TabBNews", "ButtonNewOn", "ButtonNewOff", "SecondaryNewOn"};

zk::reference_ptr<zk::CDiaryPage> PageRef(DiaryPanelGame& game, const std::string& name) {
    return zk::reference_ptr<zk::CDiaryPage>(game.In<zk::CDiaryPage>(name));
}

TEST_F(DiaryPanelContent, PagesUnlockedInOneFrameQueueOneAnnouncementALaterPageAnother) {
    auto tabA = game.In<zk::CDiaryTab>("TabA");
    auto tabB = game.In<zk::CDiaryTab>("TabB");
    ASSERT_TRUE(tabA && tabB);
    ASSERT_TRUE(tabA->IsVisibleLocal() && !tabB->IsVisibleLocal());
    game.Frames(2);

    // As the tab tells its diary of each unlocked page.
    diary->AddNewContent(tabB, PageRef(game, "PageB1"));
    diary->AddNewContent(tabA, PageRef(game, "PageA2"));
    EXPECT_TRUE(diary->HasUnreadContent());
    EXPECT_TRUE(button->HasUnreadContent());
    EXPECT_TRUE(tabA->IsVisibleLocal()) << "the tab of the last new page is in front";
    EXPECT_FALSE(tabB->IsVisibleLocal());
    EXPECT_EQ(game.Started(12, kContentScenarios), (ContentNames{"TabBNews", "ButtonNewOn", "SecondaryNewOn"}))
        << "one announcement per button, the first tab's";
    EXPECT_TRUE(button->m_NewContent && button->m_NewContentTarget);

    diary->AddNewContent(tabB, PageRef(game, "PageB1"));
    EXPECT_TRUE(tabB->IsVisibleLocal());
    EXPECT_FALSE(tabA->IsVisibleLocal());
    // The notification is switched off for the announcement and on again.
    EXPECT_EQ(game.Started(20, kContentScenarios), (ContentNames{"ButtonNewOff", "TabBNews", "ButtonNewOn", "SecondaryNewOn"}));
}

TEST_F(DiaryPanelContent, PagesUnlockedThroughTheirTabsReachTheDiaryAndQueueOneAnnouncement) {
    auto tabA = game.In<zk::CDiaryTab>("TabA");
    auto tabB = game.In<zk::CDiaryTab>("TabB");
    auto a1 = game.In<zk::CDiaryPage>("PageA1");
    auto a2 = game.In<zk::CDiaryPage>("PageA2");
    auto b1 = game.In<zk::CDiaryPage>("PageB1");
    ASSERT_TRUE(tabA && tabB && a1 && a2 && b1);
    game.Frames(2);
    ASSERT_FALSE(diary->HasUnreadContent());
    ASSERT_EQ(tabA->GetPageCount(), 0) << "no page unlocked yet";

    // In one frame, as scene actions would: each page tells its tab, which
    // tells the diary.
    b1->Unlock(nullptr);
    a1->Unlock(nullptr);
    a2->Unlock(nullptr);
    EXPECT_TRUE(diary->HasUnreadContent());
    EXPECT_TRUE(button->m_NewContentTarget && secondary->m_NewContentTarget);
    EXPECT_TRUE(tabA->IsVisibleLocal()) << "the tab of the last new page is in front";
    EXPECT_FALSE(tabB->IsVisibleLocal());
    EXPECT_EQ(tabA->GetPageCount(), 2);
    EXPECT_EQ(tabA->GetCurrentPage(), 1) << "the new page is the tab's current page";
    EXPECT_EQ(a2->GetPageNumber(), 1);
    EXPECT_EQ(tabB->GetCurrentPage(), 0);
    EXPECT_EQ(game.Started(12, kContentScenarios), (ContentNames{"TabBNews", "ButtonNewOn", "SecondaryNewOn"}))
        << "one announcement per button, the first tab's";
    EXPECT_TRUE(button->m_NewContent && secondary->m_NewContent);
}

TEST_F(DiaryPanelContent, ShowingTheDiaryMarksItsContentReadOnce) {
    // New content without a page changes no tab.
    diary->AddNewContent(game.In<zk::CDiaryTab>("TabB"), {});
    EXPECT_FALSE(game.In<zk::CDiaryTab>("TabB")->IsVisibleLocal());
    game.Frames(12);
    ASSERT_TRUE(button->m_NewContent && secondary->m_NewContent);

    zk::TestSupport::LogCapture log;
    diary->SetVisible(true);
    EXPECT_FALSE(diary->HasUnreadContent());
    EXPECT_FALSE(button->m_NewContentTarget || secondary->m_NewContentTarget);
    diary->SetVisible(false);
    diary->SetVisible(true);
    diary->MarkContentRead();
    EXPECT_EQ(projecttest::LogNotes(log), ContentNames{"Diary OnContentRead"}) << "once";
    EXPECT_EQ(game.Started(12, kContentScenarios), ContentNames{"ButtonNewOff"});
    EXPECT_FALSE(button->m_NewContent);
}

TEST_F(DiaryPanelContent, AButtonTakesTheDiarysUnreadFlagAfterItsScenarios) {
    // The flag comes from a saved diary without the buttons being told.
    diary->m_UnreadContent = true;
    game.Frames(4);
    EXPECT_FALSE(button->m_NewContentTarget) << "no scenario ended: nothing to follow yet";
    game.Low().MouseMove(game.MiddleOf("Button"), 0);
    game.Frames(6);
    ASSERT_TRUE(button->m_HighlightState);
    EXPECT_TRUE(button->m_NewContentTarget) << "the highlight scenario's end took the flag";
}

}  // namespace
}  // namespace diarypaneltest
