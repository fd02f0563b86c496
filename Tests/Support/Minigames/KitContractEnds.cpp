// The contract suite's checks of the ends: the solve, the skip through the
// HUD's button, the cheat keys, the skip question and the fast-forward's
// silent skip, each with its events, achievement events, custom events and
// reports in order.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Minigames/KitContract.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <algorithm>

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

// The journal's line of the report, or an empty one.
SJournalLine ReportLine(const std::string& what) {
    for (const SJournalLine& line : Journal::Lines())
        if (line.kind == "report" && line.what == what) return line;
    return {};
}

// What the end reports as its time: the game time between the start report
// and the end report (the game stayed in view), less the skip time for a
// skip, never below 0.
int32_t ExpectedReportTime(const std::string& end, float skipSeconds) {
    const int32_t active = ReportLine(end).time - ReportLine("startmg").time;
    const auto value = static_cast<int32_t>(static_cast<float>(active) - skipSeconds * 1000.0f);
    return std::max(value, 0);
}

// "ce_minigameskip" carries the map's name with "_" as spaces.
std::string SpacedMapName(zk::CBaseMinigame& minigame) {
    std::string name = minigame.GetHierarchyRaw() ? minigame.GetHierarchyRaw()->GetName() : std::string();
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

const Events kSkipEvents = {"trigger Minigame started",  "action OnStart",
                            "trigger Minigame skipped",  "action OnSkipped",
                            "trigger Minigame finished", "action OnFinished"};

}  // namespace

void KitContract::ExpectSolveReports(zk::CBaseMinigame& minigame) {
    EXPECT_EQ(AchievementsOfMinigame(), (Events{"Enter", "Start", "Finish", "Leave"}));
    ExpectCustomEvents(Events{"custom ce_minigamecomplete = solve"});
    const std::string path = minigame.GetPath();
    EXPECT_EQ(Lines("report"),
              (Events{"report startmg " + path,
                      "report finishmg " + path + " = " + std::to_string(ExpectedReportTime("finishmg", 0))}));
}

TEST_P(KitContract, SolvingEndsTheGameOnceWithItsEventsAndReportsInOrder) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    world->Advance(1.5f);
    m_Adapter->Solve(*world);
    world->Frame();
    EXPECT_TRUE(minigame->IsFinished());
    EXPECT_FALSE(minigame->IsActive());
    EXPECT_FALSE(minigame->WasSkipped());
    EXPECT_TRUE(m_Adapter->IsSolved(*world));
    EXPECT_EQ(EventsOfMinigame(),
              (Events{"trigger Minigame started", "action OnStart", "trigger Minigame finished", "action OnFinished"}));
    ExpectSolveReports(*minigame);
    const std::string path = minigame->GetPath();
    EXPECT_GE(ReportLine("finishmg").time - ReportLine("startmg").time, 1500);
    EXPECT_EQ(Journal::TextsAbout(path),
              (Events{"report startmg " + path, "pack launch " + path,
                      "report finishmg " + path + " = " + std::to_string(ExpectedReportTime("finishmg", 0)),
                      "pack end " + path}));
    if (world->Options().hud) EXPECT_EQ(world->HudMode(), zk::CHUD::kInventoryMode);
    ExpectInvariants(*world, "after the solve");
}

TEST_P(KitContract, TheHudSkipButtonWaitsForItsProgressThenSkipsToTheSolvedBoard) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    std::shared_ptr<zk::CWidget> button = world->SkipButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsNoInput()) << "blocked while the skip progress runs";
    world->Advance(1.0f);
    world->Click(*button);
    EXPECT_FALSE(minigame->IsFinished()) << "a press on the blocked button skipped";

    EXPECT_TRUE(world->SkipByHudButton(*minigame));
    world->Frame();
    EXPECT_TRUE(minigame->IsFinished());
    EXPECT_TRUE(minigame->WasSkipped());
    EXPECT_FALSE(minigame->IsSkipping());
    EXPECT_FALSE(minigame->IsActive());
    EXPECT_TRUE(m_Adapter->IsSolved(*world)) << "a skip leaves the board solved";
    EXPECT_TRUE(button->IsNoInput()) << "the skip blocks the button again";
    EXPECT_EQ(EventsOfMinigame(), kSkipEvents);
    EXPECT_EQ(AchievementsOfMinigame(), (Events{"Enter", "Start", "Finish Skip", "Leave"}));
    ExpectCustomEvents(
        Events{"custom ce_minigamecomplete = skip", "custom ce_minigameskip = " + SpacedMapName(*minigame)});
    const std::string path = minigame->GetPath();
    const int32_t reported = ExpectedReportTime("skipmg", minigame->GetSkipTime());
    EXPECT_GT(reported, 0);
    EXPECT_EQ(Lines("report"),
              (Events{"report startmg " + path, "report skipmg " + path + " = " + std::to_string(reported)}));
    ExpectInvariants(*world, "after the skip");
}

TEST_P(KitContract, WithCheatsHOrSCompleteTheProgressAndF1SkipsSilently) {
    for (int key : {kKeyH, kKeyS}) {
        SCOPED_TRACE(key);
        WorldOptions options = Options();
        options.cheats = true;
        std::unique_ptr<World> world = Play(options);
        std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
        ASSERT_TRUE(minigame);
        std::shared_ptr<zk::CWidget> button = world->SkipButton();
        ASSERT_TRUE(button);
        world->Key(key);
        EXPECT_TRUE(world->RunUntil([&] { return !button->IsNoInput(); }, 0.2f)) << "the progress did not complete";
        world->Key(kKeyF1);
        EXPECT_TRUE(minigame->IsFinished());
        EXPECT_FALSE(minigame->WasSkipped());
        EXPECT_TRUE(m_Adapter->IsSolved(*world));
        EXPECT_EQ(EventsOfMinigame(), kSkipEvents);
        ExpectCustomEvents(Events{"custom ce_minigamecomplete = solve"});
        EXPECT_EQ(ReportLine("skipmg").what, "");
        EXPECT_EQ(ReportLine("finishmg").what, "finishmg");
    }
}

TEST_P(KitContract, WithoutCheatsTheCheatKeysDoNothing) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    std::shared_ptr<zk::CWidget> button = world->SkipButton();
    ASSERT_TRUE(button);
    for (int key : {kKeyH, kKeyS, kKeyF1}) world->Key(key);
    EXPECT_TRUE(button->IsNoInput());
    EXPECT_FALSE(minigame->IsFinished());
    EXPECT_TRUE(minigame->IsActive());
}

TEST_P(KitContract, AQuickSkipReportsNoNegativeTime) {
    WorldOptions options = Options();
    options.cheats = true;
    std::unique_ptr<World> world = Play(options);
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    EXPECT_TRUE(world->SkipByHudButton(*minigame, true));
    EXPECT_TRUE(minigame->WasSkipped());
    EXPECT_EQ(Journal::Count("report skipmg " + minigame->GetPath() + " = 0"), 1u);
}

TEST_P(KitContract, TheSkipQuestionSkipsOnlyWhenAccepted) {
    WorldOptions options = Options();
    options.skipDialog = true;
    std::unique_ptr<World> world = Play(options);
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    EXPECT_TRUE(world->SkipBySkipDialog(*minigame, false));
    EXPECT_FALSE(minigame->IsFinished()) << "a cancelled question skipped";
    EXPECT_TRUE(minigame->IsActive());
    EXPECT_TRUE(world->SkipBySkipDialog(*minigame, true));
    EXPECT_TRUE(minigame->IsFinished());
    EXPECT_TRUE(minigame->WasSkipped());
    EXPECT_EQ(EventsOfMinigame(), kSkipEvents);
}

TEST_P(KitContract, TheFastForwardSkipEndsSilentlyAsASolve) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    // Refused while the game does not run, the request consumed.
    minigame->SetSilentSkip(true);
    minigame->InvokeSkip();
    EXPECT_FALSE(minigame->IsSilentSkip());
    EXPECT_TRUE(EventsOfMinigame().empty());
    EXPECT_FALSE(minigame->IsFinished());

    world->Launch(*minigame);
    world->Advance(1.0f);
    EXPECT_TRUE(world->SilentSkip(*minigame));
    EXPECT_FALSE(minigame->WasSkipped());
    EXPECT_FALSE(minigame->IsSkipping());
    EXPECT_TRUE(m_Adapter->IsSolved(*world));
    EXPECT_EQ(EventsOfMinigame(), kSkipEvents);
    ExpectSolveReports(*minigame);
}

}  // namespace mgkit
