// The multi minigame in a real game on a real map file: its sub-minigames
// launched together, handed off the HUD and the reports, its slot events
// once per sub-minigame in whatever order they end, its end with the last
// open slot, its skip of every open slot, and the skip of a composite with
// nothing left open.

#include "Tests/Core/Minigames/CompTestMinigame.h"
#include "Tests/Core/Minigames/CompWorld.h"

#include "Core/Source/Minigames/Core/MultiMinigame.h"
#include "Tests/Support/Game/MinigameReports.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace comptest {
namespace {

using projecttest::TriggerLog;

// The slots the layouts fill: 1, 3 and 5 ("A", "C", "E"); 2 and 4 stay empty.
constexpr std::array<size_t, 3> kCompFilledSlots = {0, 2, 4};
const char* const kCompSubNames[] = {"A", "C", "E"};

const std::vector<std::string> kCompMultiEvents = {"OnMGFinished_1", "OnMGFinished_2", "OnMGFinished_3",
                                                   "OnMGFinished_4", "OnMGFinished_5", "OnFinished"};

// "Multi" with the subs in slots 1, 3 and 5, a start action "StartMulti",
// and a stray minigame "Stray" in no slot.
void LayOutCompMulti(CompLayout& layout, bool fillSlots = true) {
    auto multi = layout.map.Add<zk::CMultiMinigame>("Multi", layout.scene);
    ASSERT_TRUE(multi);
    AddJournalEntries(layout.map, *multi, kCompMultiEvents);
    if (fillSlots) {
        for (size_t i = 0; i < kCompFilledSlots.size(); ++i) {
            auto sub = AddTestMinigame(layout.map, kCompSubNames[i], layout.scene);
            multi->m_Minigames[kCompFilledSlots[i]] = zk::reference_ptr<zk::CBaseMinigame>(sub->GetSelf());
        }
    }
    AddTestMinigame(layout.map, "Stray", layout.scene);
    AddStartAction(layout.map, "StartMulti", layout.scene, *multi);
}

std::shared_ptr<zk::CMultiMinigame> CompFindMulti(CompLayout& layout) {
    return projecttest::FindAs<zk::CMultiMinigame>(layout.map.Get(), "Multi");
}

struct CompMultiGame {
    CompMultiGame() : game([](CompLayout& layout) { LayOutCompMulti(layout); }) {
        EXPECT_TRUE(game.EnterHall());
        multi = game.Find<zk::CMultiMinigame>("Multi");
        for (const char* name : kCompSubNames) subs.push_back(game.Find<CCompTestMinigame>(name));
        EXPECT_TRUE(multi);
        for (const auto& sub : subs) EXPECT_TRUE(sub);
        EXPECT_TRUE(heard.Listen(multi, {"Minigame started", "Minigame finished", "Minigame skipped"}));
    }
    bool Ready() const {
        return multi && std::all_of(subs.begin(), subs.end(), [](const auto& sub) { return sub != nullptr; });
    }
    size_t CountHeard(const std::string& line) const {
        return static_cast<size_t>(std::count(TheJournal()->begin(), TheJournal()->end(), line));
    }

    CompGame game;
    std::shared_ptr<zk::CMultiMinigame> multi;
    std::vector<std::shared_ptr<CCompTestMinigame>> subs;
    TriggerLog heard{TheJournal()};
};

TEST(CompMulti, EnteringHandsTheSubMinigamesOffTheHUDAndTheReports) {
    CompMultiGame play;
    ASSERT_TRUE(play.Ready());
    for (const auto& sub : play.subs) {
        SCOPED_TRACE(sub->GetName());
        EXPECT_TRUE(sub->IsDontTouchHUD());
        EXPECT_FALSE(sub->AreEventReportsEnabled());
        EXPECT_EQ(sub->initializations, 1);
        EXPECT_EQ(sub->starts, 0) << "entering launches nothing";
    }
    auto stray = play.game.Find<CCompTestMinigame>("Stray");
    ASSERT_TRUE(stray);
    EXPECT_FALSE(stray->IsDontTouchHUD()) << "a minigame in no slot is left alone";
    EXPECT_TRUE(stray->AreEventReportsEnabled());
    EXPECT_TRUE(play.multi->AreEventReportsEnabled());
}

TEST(CompMulti, LaunchingStartsEverySlotAndOnlyTheCompositeReports) {
    projecttest::MinigameReportScope reports;
    CompMultiGame play;
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.game.Fire("StartMulti"));
    EXPECT_TRUE(play.multi->IsActive());
    for (const auto& sub : play.subs) {
        SCOPED_TRACE(sub->GetName());
        EXPECT_TRUE(sub->IsActive());
        EXPECT_EQ(sub->starts, 1);
        EXPECT_EQ(sub->initializations, 1);
    }
    for (const auto& sub : play.subs) sub->FinishGame();
    EXPECT_TRUE(play.multi->IsFinished());
    EXPECT_EQ(reports->Untimed(),
              (std::vector<std::string>{"startmg|" + play.multi->GetPath(), "finishmg|" + play.multi->GetPath()}));
}

TEST(CompMulti, ALaunchWaitingForTheLocationStartsEverySlotOnEnteringWithoutTheirReports) {
    projecttest::MinigameReportScope reports;
    CompGame game([](CompLayout& layout) {
        LayOutCompMulti(layout);
        CompFindMulti(layout)->m_StartOnEnter = true;
    });
    ASSERT_TRUE(game.EnterHall());
    auto multi = game.Find<zk::CMultiMinigame>("Multi");
    ASSERT_TRUE(multi);
    EXPECT_TRUE(multi->IsActive());
    for (const char* name : kCompSubNames) {
        auto sub = game.Find<CCompTestMinigame>(name);
        ASSERT_TRUE(sub) << name;
        EXPECT_TRUE(sub->IsActive()) << name;
        EXPECT_EQ(sub->starts, 1) << name;
    }
    EXPECT_EQ(reports->Untimed(), (std::vector<std::string>{"startmg|" + multi->GetPath()}));
}

TEST(CompMulti, EndsWithItsLastOpenSlotInWhateverOrderTheyEnd) {
    const std::vector<std::array<size_t, 3>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
        CompMultiGame play;
        ASSERT_TRUE(play.Ready());
        ASSERT_TRUE(play.game.Fire("StartMulti"));
        TheJournal()->clear();
        for (size_t step = 0; step < order.size(); ++step) {
            const size_t sub = order[step];
            const std::string slot = std::to_string(kCompFilledSlots[sub] + 1);
            play.subs[sub]->FinishGame();
            if (step + 1 < order.size()) {
                EXPECT_EQ(*TheJournal(), (Journal{"Multi.OnMGFinished_" + slot}));
                EXPECT_TRUE(play.multi->IsActive()) << "a slot is still open";
            } else {
                EXPECT_EQ(*TheJournal(),
                          (Journal{"Multi.OnMGFinished_" + slot, "Multi.Minigame finished", "Multi.OnFinished"}));
            }
            // A second end of the same sub-minigame changes nothing.
            TheJournal()->clear();
            play.subs[sub]->FinishGame();
            EXPECT_TRUE(TheJournal()->empty());
        }
        EXPECT_TRUE(play.multi->IsFinished());
        EXPECT_FALSE(play.multi->WasSkipped());
    }
}

TEST(CompMulti, AnEndFromOutsideTheSlotsChangesNothing) {
    CompMultiGame play;
    ASSERT_TRUE(play.Ready());
    auto stray = play.game.Find<CCompTestMinigame>("Stray");
    ASSERT_TRUE(stray);
    ASSERT_TRUE(play.game.Fire("StartMulti"));
    ASSERT_TRUE(stray->ConnectUniqueTriggerTo("Minigame finished", play.multi->GetSelf(), "MinigameFinished"));
    for (size_t i = 1; i < play.subs.size(); ++i) play.subs[i]->FinishGame();
    stray->LaunchGame();
    TheJournal()->clear();
    stray->FinishGame();
    EXPECT_TRUE(stray->IsFinished());
    EXPECT_TRUE(TheJournal()->empty()) << "no slot event, no end";
    EXPECT_TRUE(play.multi->IsActive());
}

TEST(CompMulti, ASkipSkipsEveryOpenSlotAndEndsTheCompositeOnce) {
    CompMultiGame play;
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.game.Fire("StartMulti"));
    // "A" ended already and "E" was paused: the skip launches "E" again
    // before it skips it.
    play.subs[0]->FinishGame();
    play.subs[2]->PauseGame();
    ASSERT_FALSE(play.subs[2]->IsActive());
    TheJournal()->clear();
    play.multi->InvokeSkip();
    EXPECT_EQ(play.subs[0]->skips, 0) << "an ended slot is not skipped";
    EXPECT_EQ(play.subs[1]->skips, 1);
    EXPECT_EQ(play.subs[2]->skips, 1);
    EXPECT_EQ(play.subs[2]->starts, 2);
    for (const auto& sub : play.subs) EXPECT_TRUE(sub->IsFinished()) << sub->GetName();
    EXPECT_TRUE(play.multi->IsFinished());
    EXPECT_TRUE(play.multi->WasSkipped());
    EXPECT_EQ(play.CountHeard("Multi.Minigame finished"), 1u);
    EXPECT_EQ(play.CountHeard("Multi.OnMGFinished_1"), 0u);
    EXPECT_EQ(play.CountHeard("Multi.OnMGFinished_3"), 1u);
    EXPECT_EQ(play.CountHeard("Multi.OnMGFinished_5"), 1u);
    // The composite's end comes after its last slot's.
    const Journal& lines = *TheJournal();
    const auto last = std::find(lines.begin(), lines.end(), "Multi.OnMGFinished_5");
    const auto end = std::find(lines.begin(), lines.end(), "Multi.Minigame finished");
    EXPECT_LT(last, end);
}

// "Multi" with nothing left open (five empty slots, or every filled slot
// launched and finished before), its skip and finish heard, started.
struct CompSpentMulti {
    explicit CompSpentMulti(bool fillSlots)
        : fillSlots(fillSlots), game([fillSlots](CompLayout& layout) { LayOutCompMulti(layout, fillSlots); }) {}

    void Start() {
        ASSERT_TRUE(game.EnterHall());
        multi = game.Find<zk::CMultiMinigame>("Multi");
        ASSERT_TRUE(multi);
        if (fillSlots) {
            for (const char* name : kCompSubNames) {
                auto sub = game.Find<CCompTestMinigame>(name);
                ASSERT_TRUE(sub);
                sub->LaunchGame();
                sub->FinishGame();
            }
        }
        heard = std::make_unique<TriggerLog>(TheJournal());
        ASSERT_TRUE(heard->Listen(multi, {"Minigame skipped", "Minigame finished"}));
        ASSERT_TRUE(game.Fire("StartMulti"));
    }

    bool fillSlots;
    CompGame game;
    std::shared_ptr<zk::CMultiMinigame> multi;
    std::unique_ptr<TriggerLog> heard;
};

struct CompSpentRow {
    const char* name;
    bool fillSlots;
};
const CompSpentRow kCompSpentRows[] = {{"five empty slots", false}, {"every filled slot ended before", true}};

TEST(CompMulti, ASkipWithNothingLeftOpenEndsTheCompositeAtOnce) {
    for (const CompSpentRow& row : kCompSpentRows) {
        SCOPED_TRACE(row.name);
        CompSpentMulti spent(row.fillSlots);
        ASSERT_NO_FATAL_FAILURE(spent.Start());
        EXPECT_TRUE(spent.multi->IsActive()) << "running until its next update or a skip";
        TheJournal()->clear();
        spent.multi->InvokeSkip();
        EXPECT_TRUE(spent.multi->IsFinished());
        EXPECT_TRUE(spent.multi->WasSkipped());
        EXPECT_EQ(*TheJournal(), (Journal{"Multi.Minigame skipped", "Multi.Minigame finished", "Multi.OnFinished"}));
    }
}

TEST(CompMulti, ALaunchWithNothingLeftOpenEndsSolvedAtTheNextUpdate) {
    for (const CompSpentRow& row : kCompSpentRows) {
        SCOPED_TRACE(row.name);
        CompSpentMulti spent(row.fillSlots);
        ASSERT_NO_FATAL_FAILURE(spent.Start());
        TheJournal()->clear();
        spent.game.Frames(1);
        EXPECT_TRUE(spent.multi->IsFinished());
        EXPECT_FALSE(spent.multi->WasSkipped());
        EXPECT_EQ(*TheJournal(), (Journal{"Multi.Minigame finished", "Multi.OnFinished"}));
    }
}

TEST(CompMulti, ARunningCompositeWithOpenSlotsWaitsForThemAcrossFrames) {
    CompMultiGame g;
    ASSERT_TRUE(g.Ready());
    ASSERT_TRUE(g.game.Fire("StartMulti"));
    g.game.Frames(3);
    EXPECT_TRUE(g.multi->IsActive());
    EXPECT_FALSE(g.multi->IsFinished());
}

}  // namespace
}  // namespace comptest
