// Animated elements and the movie panel: the factory's choice of movie
// file, playback state, the end of a movie, the sync clock, and the panel's
// texture and quad on the null back end and on the device back end over
// real OpenGL.

#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevel/Helpers/OggStreaming.h"
#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <libyuv/convert_argb.h>

using namespace zk;
using namespace movietest;

namespace {

constexpr int kPanelW = 64, kPanelH = 48;

class MoviePanel : public rendertest::RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ASSERT_TRUE(files.Mount());
    }
    renderertest::TextureFiles files;
};

class FixedSource : public IGfxTimeSource {
public:
    float GetTime() override { return time; }
    bool IsActive() override { return active; }
    float time = 0.0f;
    bool active = true;
};

}  // namespace

TEST_F(MoviePanel, FactoryPrefersWebmThenOgvAndNeedsAMovieExtension) {
    files.Write("intro.ogv", EncodeTheora(CountingFrames(2, kPanelW, kPanelH), 4));
    ASSERT_TRUE(files.Mount());
    auto ogv = std::dynamic_pointer_cast<CGfxMoviePanel>(CGfxAnimatedElement::TryCreate("intro.avi", nullptr));
    ASSERT_TRUE(ogv);
    EXPECT_TRUE(std::dynamic_pointer_cast<COggDecoder>(ogv->GetDecoder()));

    files.Write("intro.webm",
                WriteWebm("V_VP8", kPanelW, kPanelH, 4, EncodeVpx(CountingFrames(2, kPanelW, kPanelH), false, 4)));
    ASSERT_TRUE(files.Mount());
    auto webm = std::dynamic_pointer_cast<CGfxMoviePanel>(CGfxAnimatedElement::TryCreate("intro.avi", nullptr));
    ASSERT_TRUE(webm);
    EXPECT_TRUE(std::dynamic_pointer_cast<CWebmDecoder>(webm->GetDecoder()));

    EXPECT_FALSE(CGfxAnimatedElement::TryCreate("intro.png", nullptr));
    EXPECT_FALSE(CGfxAnimatedElement::TryCreate("intro", nullptr));

    // A WebM that fails to open hides the Ogg beside it.
    files.Write("broken.webm", Bytes(64, 0));
    files.Write("broken.ogv", EncodeTheora(CountingFrames(2, kPanelW, kPanelH), 4));
    ASSERT_TRUE(files.Mount());
    EXPECT_FALSE(CGfxAnimatedElement::TryCreate("broken.ogv", nullptr));
    // A ".bink" movie has no decoder and never plays.
    files.Write("old.bink", Bytes(16, 1));
    ASSERT_TRUE(files.Mount());
    EXPECT_FALSE(CGfxAnimatedElement::TryCreate("old.bink", nullptr));
}

TEST_F(MoviePanel, PlaybackStateAndTheEndOfAMovie) {
    files.Write("clip.ogv", EncodeTheora(CountingFrames(4, kPanelW, kPanelH), 4));  // 1 s
    ASSERT_TRUE(files.Mount());
    auto panel = CGfxAnimatedElement::TryCreate("clip.ogv", nullptr);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->LoadResources());
    EXPECT_FALSE(panel->LoadResources());
    EXPECT_EQ(panel->GetFrameCount(), 0xFFFFFFFFu);
    EXPECT_EQ(panel->GetPictureWidth(), uint32_t(kPanelW));

    EXPECT_FALSE(panel->Resume());
    ASSERT_TRUE(panel->Play(false));
    EXPECT_FALSE(panel->Play(false));
    EXPECT_TRUE(panel->Pause());
    EXPECT_FALSE(panel->Pause());
    EXPECT_TRUE(panel->Resume());

    ASSERT_TRUE(panel->Update(0.5f));
    EXPECT_EQ(panel->GetCurrentFrame(), 50u);
    EXPECT_TRUE(panel->HasFrameChanged());
    EXPECT_TRUE(panel->IsPlaying());
    panel->Update(2.0f);
    EXPECT_TRUE(panel->HasFinished());
    EXPECT_FALSE(panel->IsPlaying());
    panel->Update(0.1f);
    EXPECT_FALSE(panel->HasFinished());

    // Looped: the end rewinds and reports it for one update.
    ASSERT_TRUE(panel->Play(true));
    panel->Update(2.0f);
    EXPECT_TRUE(panel->HasLooped());
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_EQ(panel->GetCurrentFrame(), 25u);
    panel->Update(0.25f);
    EXPECT_FALSE(panel->HasLooped());
    EXPECT_TRUE(panel->Stop());
    EXPECT_FALSE(panel->Stop());

    // Under the null back end no texture exists, so nothing is drawn.
    EXPECT_TRUE(panel->PreRender());
    EXPECT_FALSE(panel->Render(CGfxRenderer::GetLowLevelRenderer()));
    EXPECT_TRUE(panel->UnloadResources());
}

TEST_F(MoviePanel, FramesAreHundredthsOfASecondScaledByTheDuration) {
    files.Write("clip.ogv", EncodeTheora(CountingFrames(4, kPanelW, kPanelH), 4));
    ASSERT_TRUE(files.Mount());
    auto panel = CGfxAnimatedElement::TryCreate("clip.ogv", nullptr);
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->ConvertFrameToTime(150), 1.5f);
    EXPECT_EQ(panel->ConvertTimeToFrame(0.5f), 50u);
    EXPECT_EQ(panel->ConvertTimeToFrame(-3.0f), 0u);
    // Unknown frame count: a requested duration keeps its ratio sane.
    panel->SetDuration(0.00001f);
    EXPECT_FLOAT_EQ(panel->GetDurationRatio(), 1.0f);
}

TEST(MoviePanelClock, SyncClockFollowsTheSourceTenthOfASecondBehind) {
    struct Case {
        float clock, dt, source, expected;
    };
    const Case cases[] = {
        {4.0f, 0.02f, 5.0f, 4.9f},    // behind: jumps to the target
        {5.2f, 0.02f, 5.0f, 5.2f},    // ahead by 0.32: waits
        {5.6f, 0.02f, 5.0f, 4.9f},    // ahead by more than 0.5: jumps back
        {4.85f, 0.02f, 5.0f, 4.87f},  // close: runs on
        {3.0f, 0.02f, 0.05f, 0.0f},   // source at its start
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CGfxMoviePanel::AdvanceSyncClock(c.clock, c.dt, c.source), c.expected, 1e-5f) << c.clock;
}

TEST_F(MoviePanel, SyncSourceDrivesTheMovieUntilItStops) {
    files.Write("clip.ogv", EncodeTheora(CountingFrames(8, kPanelW, kPanelH), 4));  // 2 s
    ASSERT_TRUE(files.Mount());
    auto panel = CGfxAnimatedElement::TryCreate("clip.ogv", nullptr);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->LoadResources());
    auto source = std::make_shared<FixedSource>();
    panel->SetSyncSource(source);
    ASSERT_TRUE(panel->Play(false));
    source->time = 1.1f;
    panel->Update(0.02f);
    EXPECT_EQ(panel->GetCurrentFrame(), 100u);  // clock 1.0 s
    source->active = false;
    panel->Update(0.25f);
    EXPECT_EQ(panel->GetCurrentFrame(), 125u);  // the frame clock again
}

TEST_F(MoviePanel, PlayingWithoutResourcesHoldsLikeAPauseAndGoesOnWhenLoaded) {
    files.Write("clip.ogv", EncodeTheora(CountingFrames(8, kPanelW, kPanelH), 4));  // 2 s
    ASSERT_TRUE(files.Mount());
    auto panel = std::dynamic_pointer_cast<CGfxMoviePanel>(CGfxAnimatedElement::TryCreate("clip.ogv", nullptr));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->LoadResources());
    ASSERT_TRUE(panel->Play(false));
    panel->Update(0.5f);
    ASSERT_EQ(panel->GetCurrentFrame(), 50u);
    // Released while playing (its widget hidden): far past the movie's end
    // nothing is decoded, nothing ends, and it still counts as playing.
    ASSERT_TRUE(panel->UnloadResources());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(panel->Update(0.5f));
        EXPECT_FALSE(panel->HasFinished());
        EXPECT_FALSE(panel->HasFrameChanged());
    }
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_FALSE(panel->IsPaused()) << "held, not paused by anyone";
    EXPECT_EQ(panel->GetCurrentFrame(), 50u);
    EXPECT_TRUE(panel->PreRender());
    // Loaded again it goes on from where it stood and ends on time.
    ASSERT_TRUE(panel->LoadResources());
    EXPECT_FLOAT_EQ(panel->GetDecoder()->GetTime(), 0.5f);
    panel->Update(0.25f);
    EXPECT_EQ(panel->GetCurrentFrame(), 75u);
    EXPECT_TRUE(panel->IsPlaying());
    panel->Update(1.5f);
    EXPECT_TRUE(panel->HasFinished());
    EXPECT_FALSE(panel->IsPlaying());

    // Started while released, it starts at its first frame once loaded.
    ASSERT_TRUE(panel->UnloadResources());
    ASSERT_TRUE(panel->Play(false));
    panel->Update(1.0f);
    ASSERT_TRUE(panel->LoadResources());
    panel->Update(0.5f);
    EXPECT_EQ(panel->GetCurrentFrame(), 50u) << "from its first frame, not from where the last run ended";
    // The sync source is asked even while released; a dropped one stays
    // dropped.
    auto source = std::make_shared<FixedSource>();
    EXPECT_TRUE(panel->SetSyncSource(source));
    ASSERT_TRUE(panel->UnloadResources());
    source->active = false;
    panel->Update(0.1f);
    EXPECT_FALSE(panel->GetSyncSource());
    EXPECT_FALSE(panel->UnloadResources()) << "already released";
}

TEST_F(MoviePanel, TheImageHandsATimeSourceToItsMovieOnly) {
    files.Write("clip.ogv", EncodeTheora(CountingFrames(8, kPanelW, kPanelH), 4));
    ASSERT_TRUE(files.Mount());
    auto image = std::dynamic_pointer_cast<CGfxImage2D>(m_Renderer->CreateImage2D());
    ASSERT_TRUE(image);
    auto source = std::make_shared<FixedSource>();
    const auto passed = std::static_pointer_cast<void>(std::static_pointer_cast<IGfxTimeSource>(source));
    EXPECT_FALSE(image->PassToSource(passed)) << "no animated source yet";
    image->SetTextureName("clip.ogv");
    ASSERT_TRUE(image->PassToSource(passed));
    auto movie = std::dynamic_pointer_cast<CGfxMoviePanel>(image->GetAnimatedSource());
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->GetSyncSource(), source);
    EXPECT_TRUE(image->PassToSource(nullptr));
    EXPECT_FALSE(movie->GetSyncSource());
}

namespace {

class PanelWindowHost : public IHost {
public:
    explicit PanelWindowHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return 64; }
    int GetClientHeight() override { return 48; }

private:
    SDL_Window* m_Window;
};

}  // namespace

TEST(MoviePanelDevice, TextureIsMadeInColourFormatAndTheQuadCutsThePictureOut) {
    SDL_Window* window = SDL_CreateWindow("movie", 0, 0, 64, 48, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    {
        PanelWindowHost host(window);
        SRendererSetup setup;
        setup.host = &host;
        setup.type = kRendererDirectX9;
        auto renderer = std::dynamic_pointer_cast<CGfxRenderer>(CGfxRenderer::Create(setup));
        ASSERT_TRUE(renderer);
        renderertest::TextureFiles files;
        // A 40 x 24 picture in a 48 x 32 frame.
        std::vector<YuvFrame> frames = {SolidFrame(40, 24, 120, 80, 180)};
        files.Write("small.ogv", EncodeTheora(frames, 4));
        ASSERT_TRUE(files.Mount());
        auto panel = std::dynamic_pointer_cast<CGfxMoviePanel>(CGfxAnimatedElement::TryCreate("small.ogv", nullptr));
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->LoadResources());
        std::shared_ptr<ITexture> texture = panel->GetFrameTexture();
        ASSERT_TRUE(texture);
        // The device makes no packed YUV textures: colour format it is.
        EXPECT_EQ(texture->GetFormat(), kTexFormatArgb);
        EXPECT_EQ(texture->GetWidth(), 48);
        EXPECT_EQ(texture->GetHeight(), 32);
        ASSERT_TRUE(panel->PreRender());
        EXPECT_FLOAT_EQ(panel->GetMaxU(), 40.0f / 48.0f);
        EXPECT_FLOAT_EQ(panel->GetMaxV(), 24.0f / 32.0f);
        EXPECT_TRUE(panel->Render(CGfxRenderer::GetLowLevelRenderer()));
        // The texture holds the picture's colour.
        uint16_t pitch = 0;
        auto* texels = static_cast<const uint8_t*>(texture->Lock(pitch));
        ASSERT_NE(texels, nullptr);
        const uint8_t y[4] = {120, 120, 120, 120}, u[1] = {80}, v[1] = {180};
        uint8_t expected[8];
        libyuv::I420ToARGB(y, 2, u, 1, v, 1, expected, 8, 2, 2);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(texels[size_t(pitch) * 10 + 4 * 10 + c], expected[c], 4);
        texture->Unlock();
        panel->UnloadResources();
        panel.reset();
        renderer->Finalize();
    }
    SDL_DestroyWindow(window);
}

TEST(MoviePanelDevice, AnImageNamedAfterAMovieShowsItsFramesInAFrame) {
    SDL_Window* window = SDL_CreateWindow("movie image", 0, 0, 64, 48, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    {
        PanelWindowHost host(window);
        SRendererSetup setup;
        setup.host = &host;
        setup.type = kRendererDirectX9;
        auto renderer = std::dynamic_pointer_cast<CGfxRenderer>(CGfxRenderer::Create(setup));
        ASSERT_TRUE(renderer);
        renderertest::TextureFiles files;
        // Frame 0 dark, frame 1 bright (4 frames a second).
        files.Write(
            "door.ogv",
            EncodeTheora({SolidFrame(kPanelW, kPanelH, 40, 128, 128), SolidFrame(kPanelW, kPanelH, 200, 128, 128)}, 4));
        ASSERT_TRUE(files.Mount());
        auto image = std::dynamic_pointer_cast<CGfxImage2D>(renderer->CreateImage2D());
        ASSERT_TRUE(image);
        image->SetTextureName("door.ogv");
        ASSERT_TRUE(image->GetAnimatedSource());
        EXPECT_TRUE(image->HasContent());
        image->SetSize(64, 48);
        image->SetAlphaMode(0);
        image->LoadResources();
        EXPECT_EQ(image->GetImageWidth(), float(kPanelW));
        auto scene = std::dynamic_pointer_cast<CGfxScene2D>(renderer->CreateScene2D());
        ASSERT_TRUE(scene);
        scene->AddObject(std::static_pointer_cast<IGfxObject>(image));
        IRenderer* device = CGfxRenderer::GetLowLevelRenderer();
        auto frameLuma = [&]() {
            SRenderPass pass;
            pass.scenes.push_back(scene);
            EXPECT_TRUE(renderer->AddRenderPass(pass));
            EXPECT_TRUE(renderer->Render());
            std::vector<uint32_t> pixels(64 * 48);
            EXPECT_TRUE(device->GetRenderWindow()->ReadPixels(pixels.data(), int32_t(pixels.size() * 4)));
            return int((pixels[20 * 64 + 30] >> 8) & 0xFF);  // green follows luma for grey
        };
        ASSERT_TRUE(image->PlayAnimation(false));
        image->Update(0.0f);
        const int first = frameLuma();
        image->Update(0.5f);
        EXPECT_EQ(image->GetAnimationFrame(), 50);
        const int second = frameLuma();
        EXPECT_LT(first, 60);
        EXPECT_GT(second, 200);
        scene.reset();
        image.reset();
        renderer->Finalize();
    }
    SDL_DestroyWindow(window);
}
