// A cut-scene step that plays a movie panel: a Theora movie made at test
// time, decoded by the engine through the null back end over the game's
// files. The step plays the movie together with the step's scenario, ends
// with the movie's end, and a click stops the movie at once.

#include "Tests/Core/GameObjects/Cutscenes/CutsceneWorld.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/MoviePanel.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace cutscenetest {
namespace {

using Heard = std::vector<std::string>;

// "Intro": 8 frames at 8 a second, one second of movie; the step also plays
// the ten-second scenario "Music", which does not end the step.
CutsceneGame::Lay MovieStep(uint32_t stepsCount) {
    return [stepsCount](CutsceneMap& map) {
        ZarnelTest::WriteFileBytes(map.folder + "/intro.ogv",
                                   movietest::EncodeTheora(movietest::CountingFrames(8, 64, 48), 8));
        auto movie = map.file.Add<zk::CMoviePanel>("Intro", map.scene);
        ZarnelTest::SetField(*movie, "Texture Name", "intro.ogv");
        ZarnelTest::SetField(*movie, "AV Sync", "0");
        auto step = map.Step("Movie", map.Scenario("Music", 10.0f));
        step->m_Movie = movie;
        map.Step("After", map.Scenario("After", 10.0f));
        map.invoker->m_StepsCount = stepsCount;
    };
}

TEST(CutsceneMovie, TheMoviesEndEndsItsStep) {
    CutsceneGame game(MovieStep(2));
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto movie = game.In<zk::CMoviePanel>("Intro");
    ASSERT_TRUE(movie);
    invoker->PlayCutscene();
    EXPECT_TRUE(movie->IsPlaying());
    EXPECT_TRUE(game.In<zk::CScenario>("Music")->IsPlaying());
    game.Frames(10, 0.05);
    EXPECT_TRUE(movie->IsPlaying()) << "half a second in";
    EXPECT_EQ(invoker->GetCurrentStep(), 0u);
    for (int frame = 0; frame < 40 && invoker->GetCurrentStep() == 0u; ++frame) game.Frames(1, 0.05);
    EXPECT_FALSE(movie->IsPlaying());
    EXPECT_EQ(invoker->GetCurrentStep(), 1u) << "the movie's end stepped on";
    EXPECT_FALSE(game.In<zk::CScenario>("Music")->IsPlaying()) << "the step's scenario stopped with it";
    EXPECT_TRUE(game.In<zk::CScenario>("After")->IsPlaying());
}

TEST(CutsceneMovie, AClickStopsThePlayingMovieAndTheLastStepFinishes) {
    CutsceneGame game(MovieStep(1));
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto movie = game.In<zk::CMoviePanel>("Intro");
    invoker->PlayCutscene();
    game.Frames(4, 0.05);
    ASSERT_TRUE(movie->IsPlaying());
    game.Take();
    game.Click(zk::vec2{500.0f, 400.0f});
    EXPECT_FALSE(movie->IsPlaying());
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_EQ(game.Take(), (Heard{"Invoker.OnFinished", "OnFinished_note.OnFired"}));
}

}  // namespace
}  // namespace cutscenetest
