// The three ways a running minigame ends, played in a real game: solved by
// the game itself, skipped through the skip request, and skipped silently
// (the fast-forward's request and the F1 cheat key), each heard in order:
// triggers, the actions of its events, the mechanics sounds, what the
// concrete skip sees (zoom closed, skip button blocked), the custom events,
// the game event reporter's report with the path and the feature pack's end
// report, then the achievement events and the flags it leaves.

#include "Tests/Core/Minigames/Framework/EndWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/CheatMode.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace endtest {
namespace {

using EndLines = std::vector<std::string>;

enum class EndHow { Solve, Skip, SilentRequest, CheatKey };

struct EndCase {
    const char* name;
    EndHow how;
    bool skipped;    // the end counts as a skip
    bool skipSteps;  // the skip's own steps ran first
};

void EndThePuzzle(EndWorld& world, EndHow how) {
    switch (how) {
        case EndHow::Solve:
            world.puzzle->FinishGame();
            break;
        case EndHow::Skip:
            world.puzzle->TrySkip();
            break;
        case EndHow::SilentRequest:
            world.puzzle->SetSilentSkip(true);
            world.puzzle->InvokeSkip();
            break;
        case EndHow::CheatKey:
            zk::SetCheatsEnabled(true);
            world.game.PressKey(82);
            break;
    }
}

EndLines EndExpectedLines(const EndCase& row, const std::string& path, const std::string& mapName) {
    EndLines lines;
    if (row.skipSteps) {
        lines = {"log Skipping MG Puzzle", "Puzzle.Minigame skipped", "note OnSkipped", "sound Minigame_Skipping",
                 std::string("SkipGame zoom closed button blocked") + (row.skipped ? " skipping" : "")};
    }
    if (row.skipped) {
        lines.push_back("custom ce_minigamecomplete skip");
        lines.push_back("custom ce_minigameskip " + mapName);
    } else {
        lines.push_back("custom ce_minigamecomplete solve");
    }
    for (const std::string& line : {std::string("Puzzle.Minigame finished"), std::string("note OnFinished"),
                                    std::string("sound Minigame_Finishing"),
                                    std::string(row.skipped ? "skipmg " : "finishmg ") + path, "pack end " + path})
        lines.push_back(line);
    return lines;
}

void PrintTo(const EndCase& row, std::ostream* out) { *out << row.name; }

class EndThreeEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndThreeEnds, EndsOnceWithItsEventsAndReportsInOrder) {
    const EndCase& row = GetParam();
    EndWorld world;
    ASSERT_TRUE(world.EnterRoom());
    auto zooms = world.In<zk::CZoomScene>("Zooms");
    auto closeup = world.In<zk::CZoomContent>("Closeup");
    ASSERT_TRUE(zooms && closeup);
    ASSERT_TRUE(world.Listen(world.puzzle, {"Minigame skipped", "Minigame finished"}));
    world.Launch(world.puzzle);
    ASSERT_TRUE(world.puzzle->IsActive());
    ASSERT_TRUE(world.puzzle->IsCurrentHUDMinigame()) << "the HUD shows the running puzzle";
    // The skip button usable, so that the skip's own blocking shows.
    world.Hud()->CompleteSkipProgress();
    ASSERT_TRUE(world.Hud()->GetSkipButton());
    ASSERT_FALSE(world.Hud()->GetSkipButton()->IsNoInput());
    zktest::OpenZoomAtOnce(zooms, closeup->GetObjectSelf());
    ASSERT_TRUE(zooms->GetCurrentContent());
    const std::string path = world.puzzle->GetPath();
    // The map's name with its underscores read as spaces.
    std::string mapName = world.puzzle->GetHierarchyRaw()->GetName();
    ASSERT_NE(mapName.find('_'), std::string::npos) << mapName;
    std::replace(mapName.begin(), mapName.end(), '_', ' ');
    world.Clear();
    world.ClearAchievements();

    EndThePuzzle(world, row.how);
    world.game.Frames(2);

    EXPECT_EQ(world.Journal(), EndExpectedLines(row, path, mapName));
    EXPECT_TRUE(world.puzzle->IsFinished());
    EXPECT_FALSE(world.puzzle->IsActive());
    EXPECT_FALSE(world.puzzle->IsSkipping());
    EXPECT_FALSE(world.puzzle->IsSilentSkip());
    EXPECT_EQ(world.puzzle->WasSkipped(), row.skipped);
    EXPECT_EQ(world.reporter->times.size(), 1u);
    EXPECT_EQ(world.Achievements(), (EndLines{row.skipped ? "4/512" : "4/0", "2/0"}));
    EXPECT_FALSE(world.puzzle->IsAchievementReported());
    // Only a skip closes the open zoom.
    EXPECT_EQ(zooms->GetCurrentContent() == nullptr, row.skipSteps);

    // Ended for good: nothing of it runs a second time.
    world.Clear();
    world.puzzle->FinishGame();
    world.puzzle->TrySkip();
    world.puzzle->LaunchGame();
    world.game.Frames(1);
    EXPECT_TRUE(world.puzzle->IsFinished());
    EXPECT_FALSE(world.puzzle->IsActive());
    EXPECT_EQ(world.reporter->times.size(), 1u);
    EXPECT_EQ(world.Journal(), EndLines{});
}

INSTANTIATE_TEST_SUITE_P(EndWays, EndThreeEnds,
                         ::testing::Values(EndCase{"Solved", EndHow::Solve, false, false},
                                           EndCase{"Skipped", EndHow::Skip, true, true},
                                           EndCase{"SilentRequest", EndHow::SilentRequest, false, true},
                                           EndCase{"CheatKey", EndHow::CheatKey, false, true}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace endtest
