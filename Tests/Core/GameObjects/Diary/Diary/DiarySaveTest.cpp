// The diary's and its button's state in a saved game: the button's three
// current/target pairs, the diary's "unread_content" and "GameInitialized"
// are saved to the profile's package by the project's own save and come
// back in a project opened anew, where a diary set up once keeps the
// visibility it was saved with.

#include "Tests/Support/Game/GameContentWorld.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace diarypaneltest {
namespace {

// The state under test, in the order of the button's fields, then the
// diary's flag and its visibility.
struct SSavedDiaryState {
    std::array<bool, 6> button;  // current open, target open, highlight, its target, new content, its target
    bool unread;
    bool shown;
};

void Apply(zk::CDiaryButton& button, zk::CDiary& diary, const SSavedDiaryState& state) {
    // Shown first: showing the diary marks its content read.
    diary.SetVisible(state.shown);
    button.m_CurrentDiaryOpen = state.button[0];
    button.m_TargetDiaryOpen = state.button[1];
    button.m_HighlightState = state.button[2];
    button.m_HighlightStateTarget = state.button[3];
    button.m_NewContent = state.button[4];
    button.m_NewContentTarget = state.button[5];
    diary.m_UnreadContent = state.unread;
}

SSavedDiaryState Read(zk::CDiaryButton& button, zk::CDiary& diary) {
    return {{button.m_CurrentDiaryOpen, button.m_TargetDiaryOpen, button.m_HighlightState,
             button.m_HighlightStateTarget, button.m_NewContent, button.m_NewContentTarget},
            diary.m_UnreadContent,
            diary.IsVisibleLocal()};
}

bool operator==(const SSavedDiaryState& a, const SSavedDiaryState& b) {
    return a.button == b.button && a.unread == b.unread && a.shown == b.shown;
}

void PrintTo(const SSavedDiaryState& state, std::ostream* out) {
    for (bool flag : state.button) *out << flag;
    *out << " unread " << state.unread << " shown " << state.shown;
}

TEST(DiaryPanelSave, TheButtonsStatesAndTheDiarysFlagsComeBackWithTheGame) {
    const SSavedDiaryState rows[] = {
        // The unread flag and the notification target agree, as the load's
        // check of the unread flag keeps them.
        {{true, true, false, true, true, true}, true, true},
        {{false, false, true, false, false, false}, false, false},
    };
    for (const SSavedDiaryState& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row));
        projecttest::GameContentWorld game;
        {
            projecttest::FileBuilder garden;
            auto scene = garden.Add<zk::CNonWideScene2D>("Scene");
            auto diary = garden.Add<zk::CDiary>("Diary", scene);
            auto button = garden.Add<zk::CDiaryButton>("Button", scene);
            diary->m_DiaryButton = button;
            garden.Save(game.world.Game(), "garden.morlmap");
        }
        ASSERT_TRUE(game.OpenAndLoadGame());
        auto diary = projecttest::FindAs<zk::CDiary>(game.Map("garden.morlmap"), "Diary");
        auto button = projecttest::FindAs<zk::CDiaryButton>(game.Map("garden.morlmap"), "Button");
        ASSERT_TRUE(diary && button);
        ASSERT_TRUE(diary->m_GameInitialized) << "the first load set the diary up";
        ASSERT_FALSE(diary->IsVisibleLocal()) << "and hid it";
        Apply(*button, *diary, row);

        ASSERT_TRUE(game.SaveAndReload());
        diary = projecttest::FindAs<zk::CDiary>(game.Map("garden.morlmap"), "Diary");
        button = projecttest::FindAs<zk::CDiaryButton>(game.Map("garden.morlmap"), "Button");
        ASSERT_TRUE(diary && button);
        EXPECT_TRUE(diary->m_GameInitialized);
        EXPECT_EQ(Read(*button, *diary), row);
    }
}

}  // namespace
}  // namespace diarypaneltest
