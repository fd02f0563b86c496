// Movie panels hold their movie's resources only while shown: a real
// stop-motion animation and a real Theora movie, read back from the null
// back end's drawables. Hiding releases them without stopping the movie (the
// second class reports it); the Theora movie then holds where it stood and
// goes on when shown again. While the map's resources are not loaded,
// showing and hiding load nothing.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"
#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace mptest {
namespace {

using zk::TestSupport::LogCapture;

std::string MPHiddenWhilePlaying(CPanel& panel) {
    return "\"" + panel.GetPath() +
           "\" : Visibility changed to false while movie was still playing! This might cause unknown behaviour!";
}

// Whether the movie's resources are there, as the drawable and its source
// tell.
bool MPResourcesLoaded(CPanel& panel) {
    std::shared_ptr<CGfxAnimatedElement> source = SourceOf(panel);
    const bool image = panel.GetImage() && panel.GetImage()->IsLoaded();
    EXPECT_EQ(image, source && source->AreResourcesLoaded()) << panel.GetName();
    return image;
}

class MPResources : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.Menu()->AreResourcesLoaded());
    }
    MPGame game;
};

TEST_F(MPResources, BothKindsOfMovieLoadOnlyWhileTheirPanelShows) {
    struct Case {
        const char* panel;
        bool stopMotion;
    };
    for (const Case& c : {Case{"HiddenStopMotion", true}, Case{"HiddenTheora", false}}) {
        SCOPED_TRACE(c.panel);
        auto panel = game.Find<CPanel>(c.panel);
        ASSERT_TRUE(panel && panel->GetImage());
        ASSERT_TRUE(SourceOf(*panel)) << "the movie behind the image";
        EXPECT_EQ(std::dynamic_pointer_cast<CGfxStopMotionPanel>(SourceOf(*panel)) != nullptr, c.stopMotion);
        EXPECT_FALSE(MPResourcesLoaded(*panel)) << "hidden when the map loaded its resources";
        panel->SetVisible(true);
        EXPECT_TRUE(MPResourcesLoaded(*panel));
        if (c.stopMotion)
            EXPECT_EQ(std::static_pointer_cast<CGfxStopMotionPanel>(SourceOf(*panel))->GetImageCount(), 1u);
        else
            EXPECT_EQ(MovieOf(*panel)->GetPictureWidth(), uint32_t(kMovieWidth)) << "the decoder read the file";
        panel->SetVisible(false);
        EXPECT_FALSE(MPResourcesLoaded(*panel));
        if (c.stopMotion)
            EXPECT_EQ(std::static_pointer_cast<CGfxStopMotionPanel>(SourceOf(*panel))->GetImageCount(), 0u);
        panel->SetVisible(true);
        EXPECT_TRUE(MPResourcesLoaded(*panel)) << "and again";
    }
    // A panel shown at load got its resources with the map's.
    EXPECT_TRUE(MPResourcesLoaded(*game.Movie("MusicMovie")));
    EXPECT_TRUE(MPResourcesLoaded(*game.Movie2("Soundtracked")));
}

TEST_F(MPResources, AHiddenMovieKeepsPlayingWithoutResourcesAndGoesOnWhenShown) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "CMoviePanel2" : "CMoviePanel");
        // A 2 s Theora movie on each class, without the music's clock.
        auto panel = second ? std::static_pointer_cast<CPanel>(game.Movie2("HiddenTheora"))
                            : std::static_pointer_cast<CPanel>(game.Movie("MusicMovie"));
        ASSERT_TRUE(panel);
        SetField(*panel, "AV Sync", "0");
        panel->SetVisible(true);
        panel->Play();
        game.Frames(30);  // 0.5 s
        ASSERT_TRUE(panel->IsPlaying());
        const uint32_t frame = MovieOf(*panel)->GetCurrentFrame();
        EXPECT_NEAR(double(frame), 50.0, 4.0) << "0.5 s, to the next frame of 0.04 s";
        LogCapture log;
        panel->SetVisible(false);
        EXPECT_EQ(log.Count(MPHiddenWhilePlaying(*panel)), second ? 1u : 0u);
        EXPECT_EQ(log.Messages('e').size(), second ? 1u : 0u);
        EXPECT_FALSE(MPResourcesLoaded(*panel));
        game.Frames(180);  // 3 s: past the movie's end
        EXPECT_TRUE(panel->IsPlaying()) << "released, not stopped";
        EXPECT_EQ(MovieOf(*panel)->GetCurrentFrame(), frame) << "nothing decoded while hidden";
        panel->SetVisible(true);
        EXPECT_TRUE(MPResourcesLoaded(*panel));
        game.Frames(30);
        EXPECT_NEAR(double(MovieOf(*panel)->GetCurrentFrame()), double(frame) + 50.0, 4.0) << "on from where it stood";
        game.Frames(70);
        EXPECT_FALSE(panel->IsPlaying()) << "and it ends on time";
        // Hiding a panel that does not play reports nothing.
        LogCapture quiet;
        panel->SetVisible(false);
        EXPECT_TRUE(quiet.Messages('e').empty());
        EXPECT_FALSE(MPResourcesLoaded(*panel));
    }
}

TEST_F(MPResources, WithoutTheMapsResourcesVisibilityLoadsNothing) {
    auto hidden = game.Movie2("HiddenTheora");
    auto shown = game.Movie("MusicMovie");
    ASSERT_TRUE(hidden && shown);
    game.Menu()->UnloadResources();
    ASSERT_FALSE(game.Menu()->AreResourcesLoaded());
    EXPECT_FALSE(MPResourcesLoaded(*shown));
    hidden->SetVisible(true);
    EXPECT_FALSE(MPResourcesLoaded(*hidden));
    hidden->SetVisible(false);
    // The map's loading loads the shown panel and passes the hidden one by.
    game.Menu()->LoadResources();
    ASSERT_TRUE(game.Menu()->AreResourcesLoaded());
    EXPECT_TRUE(MPResourcesLoaded(*shown));
    EXPECT_FALSE(MPResourcesLoaded(*hidden));
    auto stopMotion = game.Movie("HiddenStopMotion");
    EXPECT_FALSE(MPResourcesLoaded(*stopMotion));
}

}  // namespace
}  // namespace mptest
