// The diary and its button in a played map: a diary starts closed on its
// first load unless the file says it was set up already, the diary loaded
// last is the one the game reaches; closing goes through the first button
// named; a button finds the first diary of its map (warning when there is
// none or more than one) and tells whether its open or close scenario plays.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

// Level1: Fresh (a diary as the editor leaves it) and Kept (a diary whose
// file says it was set up), the buttons First and Second, each with an open
// and a close scenario; Level2: a lone button, Lonely, and no diary.
void LayOutDiaries(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");

    FileBuilder map1;
    auto scene = map1.Add<zk::CNonWideScene2D>("Level1Scene");
    map1.Add<zk::CDiary>("Fresh", scene);
    map1.Add<zk::CDiary>("Kept", scene)->m_GameInitialized = true;
    for (const char* name : {"First", "Second"}) {
        auto button = map1.Add<zk::CDiaryButton>(name, scene);
        for (const char* kind : {"Open", "Close"}) {
            auto scenario = map1.Add<zk::CFaderScenario>(std::string(name) + kind, scene);
            scenario->m_Direction = kUnpickedFaderDirection;
            (std::string(kind) == "Open" ? button->m_OpenDiaryScenario : button->m_CloseDiaryScenario) = scenario;
        }
    }
    map1.Save(layout.folder, "level1.morlmap");

    FileBuilder map2;
    auto scene2 = map2.Add<zk::CNonWideScene2D>("Level2Scene");
    map2.Add<zk::CDiaryButton>("Lonely", scene2);
    map2.Save(layout.folder, "level2.morlmap");
}

TEST(Diary, AFirstLoadStartsClosedAndTheDiaryLoadedLastIsTheGames) {
    MapGame game(LayOutDiaries);
    ASSERT_TRUE(game.Enter("Level1"));
    auto fresh = game.In<zk::CDiary>("Fresh");
    auto kept = game.In<zk::CDiary>("Kept");
    ASSERT_TRUE(fresh && kept);
    EXPECT_FALSE(fresh->IsVisible());
    EXPECT_TRUE(fresh->m_GameInitialized);
    EXPECT_TRUE(kept->IsVisible()) << "set up already: as the file keeps it";
    EXPECT_FALSE(fresh->IsShown());
    EXPECT_TRUE(kept->IsShown());
    kept->SetAlpha(0.005f);
    EXPECT_FALSE(kept->IsShown()) << "all but transparent counts as closed";
    EXPECT_EQ(zk::CDiary::GetInstance(), kept);
}

TEST(Diary, ClosingGoesThroughTheFirstButtonItNames) {
    const struct {
        const char* name;
        bool first;
        bool second;
        bool firstClosed;
        bool secondClosed;
    } rows[] = {
        {"both", true, true, true, false},
        {"the secondary only", false, true, false, true},
        {"none", false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutDiaries);
        ASSERT_TRUE(game.Enter("Level1"));
        auto diary = game.In<zk::CDiary>("Fresh");
        auto first = game.In<zk::CDiaryButton>("First");
        auto second = game.In<zk::CDiaryButton>("Second");
        ASSERT_TRUE(diary && first && second);
        if (row.first) diary->m_DiaryButton = first;
        if (row.second) diary->m_DiarySecondaryButton = second;
        first->m_TargetDiaryOpen = true;
        second->m_TargetDiaryOpen = true;
        TriggerLog heard;
        heard.Listen(diary, {"OnDiaryClose"});
        diary->CloseDiary();
        EXPECT_EQ(first->IsTargetDiaryOpen(), !row.firstClosed);
        EXPECT_EQ(second->IsTargetDiaryOpen(), !row.secondClosed);
        // A button closes the first diary of its map, here Fresh.
        const bool closed = row.firstClosed || row.secondClosed;
        EXPECT_EQ(heard.Heard(), closed ? Heard{"Fresh.OnDiaryClose"} : Heard{});
    }
}

TEST(DiaryButton, FindsTheDiaryOfItsMapAndWarnsWithoutOneOrWithSeveral) {
    const struct {
        const char* node;
        const char* button;
        const char* diary;  // empty: none
        const char* warning;
        size_t laterWarnings;  // from the lookup after the load's
    } rows[] = {
        // The load's lookup keeps the first diary; later lookups are quiet.
        {"Level1", "First", "Fresh", "Diary button found more than one diary! Selecting first found...", 0},
        // Nothing is kept: every lookup warns.
        {"Level2", "Lonely", "", "Diary button could not find diary!", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.node);
        LogCapture log;
        MapGame game(LayOutDiaries);
        // A content is entered at its start-up location.
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_TRUE(game.Enter(row.node));
        auto button = game.In<zk::CDiaryButton>(row.button);
        ASSERT_TRUE(button);
        EXPECT_TRUE(log.Has('w', row.warning)) << "at the button's load";
        const size_t loaded = log.Count(row.warning);
        std::shared_ptr<zk::CDiary> found = button->GetDiary();
        EXPECT_EQ(found ? found->GetName() : std::string(), row.diary);
        EXPECT_EQ(log.Count(row.warning), loaded + row.laterWarnings);
        button->m_TargetDiaryOpen = true;
        button->CloseDiary();
        EXPECT_FALSE(button->IsTargetDiaryOpen()) << "closing needs no diary";
    }
}

TEST(DiaryButton, TellsWhetherItsOpenOrCloseScenarioPlays) {
    const struct {
        const char* playing;  // empty: none
        bool busy;
    } rows[] = {{"", false}, {"FirstOpen", true}, {"FirstClose", true}, {"SecondOpen", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.playing);
        MapGame game(LayOutDiaries);
        ASSERT_TRUE(game.Enter("Level1"));
        auto button = game.In<zk::CDiaryButton>("First");
        ASSERT_TRUE(button);
        if (*row.playing) game.In<zk::CFaderScenario>(row.playing)->Play();
        EXPECT_EQ(button->IsOpenCloseScenarioPlaying(), row.busy);
    }
}

}  // namespace
}  // namespace projecttest
