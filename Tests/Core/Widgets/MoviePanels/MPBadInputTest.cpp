// Movie files that are missing or damaged: the movie layer reports them, the
// panel shows nothing, and starting, updating, hiding and stopping it is
// safe. A soundtrack whose movie cannot play ends at once, so the music
// comes back instead of waiting for an end that never comes.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace mptest {
namespace {

using zk::TestSupport::LogCapture;

TEST(MPBadInput, AMissingOrDamagedMovieIsReportedAndLeavesThePanelEmpty) {
    LogCapture log;
    MPGame game;
    ASSERT_TRUE(game.Menu());
    // The movie layer's own reports as the map loads.
    EXPECT_EQ(log.Count("Renderer: File 'gone.ogv' does not exists!"), 1u);
    EXPECT_GE(log.Count("Renderer: Movie broken.ogv could not be loaded"), 1u);
    // The damaged movie is reported at each load of the map's resources.
    game.Menu()->UnloadResources();
    LogCapture reload;
    game.Menu()->LoadResources();
    EXPECT_EQ(reload.Count("Renderer: Movie broken.ogv could not be loaded"), 1u);
    const struct {
        const char* panel;
        bool decoder;  // a decoder was made for the file (it exists)
    } cases[] = {{"Missing", false}, {"Corrupt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        auto panel = game.Find<CPanel>(c.panel);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->GetImage()) << "the image stands, with nothing to show";
        EXPECT_EQ(MovieOf(*panel) != nullptr, c.decoder);
        EXPECT_EQ(panel->GetImage()->GetImageWidth(), 0.0f);
        EXPECT_EQ(panel->GetImage()->GetImageHeight(), 0.0f);
        EXPECT_EQ(panel->GetAnimationDuration(), 0.0f);
        EXPECT_FALSE(panel->IsPlaying());
    }
}

TEST(MPBadInput, StartingAMovieThatCannotPlayIsSafeAndGivesTheMusicBack) {
    MPGame game;
    ASSERT_TRUE(game.Menu());
    ASSERT_TRUE(game.StartMusic());
    auto missing = game.Movie2("Missing");
    auto corrupt = game.Movie("Corrupt");
    ASSERT_TRUE(missing && corrupt);
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_FALSE(missing->GetSoundtrackSound()) << "ended with the start";
    EXPECT_FALSE(missing->GetSyncTimer());
    EXPECT_TRUE(game.Music().IsPlaying()) << "the music is back at once";
    // Even looped, a damaged movie ends with its first update.
    SetField(*corrupt, "Looped", "1");
    corrupt->Play();
    game.Frames(5);
    EXPECT_FALSE(corrupt->IsPlaying());
    EXPECT_FALSE(MovieOf(*corrupt)->HasLooped());
    for (auto panel : {std::static_pointer_cast<CPanel>(missing), std::static_pointer_cast<CPanel>(corrupt)}) {
        panel->SetVisible(false);
        panel->SetVisible(true);
        panel->Stop();
    }
    game.Frames(5);
    EXPECT_TRUE(game.Music().IsPlaying());
}

}  // namespace
}  // namespace mptest
