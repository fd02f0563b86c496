// The stop-motion panel: frame times, the frame at an update, progress and
// cross-fade alpha, looping and stopping, clipping to the view rectangle,
// frames from data that would read out of bounds, frames lasting no time,
// and descriptions read from real files.

#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"

#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "Tests/Core/Cursor/CursorWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace {

using zk::CGfxStopMotionPanel;
using zk::SStopMotionDescription;
using zk::SStopMotionFrame;

SStopMotionFrame Frame(float duration, int image = 0) {
    SStopMotionFrame f;
    f.duration = duration;
    f.imageIndex = image;
    return f;
}

SStopMotionDescription Description(std::initializer_list<float> durations, bool blend = false) {
    SStopMotionDescription d;
    d.imageNames = {"a.png"};
    d.blendFrames = blend;
    for (float duration : durations) d.frames.push_back(Frame(duration));
    return d;
}

uint8_t AlphaOf(const CGfxStopMotionPanel::SVertex& v) { return uint8_t(v.color >> 24); }

TEST(StopMotionPanel, FrameTimesAndTheFrameAtATime) {
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(Description({0.1f, 0.2f, 0.3f})));
    EXPECT_FLOAT_EQ(panel.ConvertFrameToTime(2), 0.3f);
    EXPECT_FLOAT_EQ(panel.ConvertFrameToTime(3), 0.6f);
    EXPECT_FLOAT_EQ(panel.ConvertFrameToTime(4), 0.0f) << "past the frame count";
    const struct {
        float t;
        uint32_t frame;
    } rows[] = {{0.05f, 0}, {0.25f, 1}, {0.35f, 2}, {0.7f, 0}};
    for (const auto& row : rows) EXPECT_EQ(panel.ConvertTimeToFrame(row.t), row.frame) << row.t;
    panel.SetDuration(1.2f);
    EXPECT_FLOAT_EQ(panel.GetDurationRatio(), 2.0f);
    EXPECT_FLOAT_EQ(panel.ConvertFrameToTime(2), 0.6f);
}

TEST(StopMotionPanel, AnUpdateLandsOnItsFrameWithProgress) {
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(Description({0.1f, 0.2f, 0.3f})));
    ASSERT_TRUE(panel.Play(false));
    panel.Update(0.35f);
    EXPECT_EQ(panel.GetCurrentFrame(), 2u);
    EXPECT_NEAR(panel.GetTimeInFrame(), 0.05f, 1e-6f);
    EXPECT_NEAR(panel.GetBlendProgress(), 1.0f / 6.0f, 1e-5f);
    EXPECT_TRUE(panel.HasFrameChanged());
    // Past the last frame without looping: stop on the last frame.
    panel.Update(1.0f);
    EXPECT_EQ(panel.GetCurrentFrame(), 2u);
    EXPECT_TRUE(panel.HasFinished());
    EXPECT_FALSE(panel.IsPlaying());
    // Looping wraps.
    ASSERT_TRUE(panel.Play(true));
    panel.Update(0.65f);
    EXPECT_TRUE(panel.HasLooped());
    EXPECT_EQ(panel.GetCurrentFrame(), 0u);
    // Paused: nothing moves.
    panel.Pause();
    panel.Update(0.5f);
    EXPECT_EQ(panel.GetCurrentFrame(), 0u);
}

TEST(StopMotionPanel, SettingAFrameOutsideTheListShowsTheFirst) {
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(Description({0.1f, 0.2f, 0.3f})));
    EXPECT_TRUE(panel.SetCurrentFrame(2));
    EXPECT_EQ(panel.GetCurrentFrame(), 2u);
    EXPECT_FALSE(panel.SetCurrentFrame(3));
    EXPECT_EQ(panel.GetCurrentFrame(), 0u);
}

TEST(StopMotionPanel, CrossFadesIntoTheNextFrameOnlyWhereOneFollows) {
    struct Case {
        bool looped;
        uint32_t frame;
        bool blending;
    } cases[] = {{false, 0, true}, {false, 2, false}, {true, 2, true}};
    for (const Case& c : cases) {
        CGfxStopMotionPanel panel;
        ASSERT_TRUE(panel.CreateFromDescription(Description({0.2f, 0.2f, 0.2f}, true)));
        panel.Play(c.looped);
        panel.SetCurrentFrame(c.frame);
        panel.Update(0.1f);  // halfway through the frame
        panel.PreRender();
        EXPECT_EQ(panel.IsBlendingNow(), c.blending) << c.looped << " " << c.frame;
        if (!c.blending) {
            EXPECT_EQ(AlphaOf(panel.GetVertices()[0]), 255);
            continue;
        }
        // At progress 0.5 both quads carry 0.75 of the alpha.
        EXPECT_NEAR(panel.GetBlendProgress(), 0.5f, 1e-5f);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(AlphaOf(panel.GetVertices()[size_t(i)]), 191) << i;
    }
    // Later in the frame the current frame fades out and the next one in.
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(Description({1.0f, 1.0f}, true)));
    panel.SetColor(1, 1, 1, 0.5f);
    panel.Play(true);
    panel.Update(0.8f);
    panel.PreRender();
    EXPECT_EQ(AlphaOf(panel.GetVertices()[0]), uint8_t(0.5f * (1 - 0.64f) * 255));
    EXPECT_EQ(AlphaOf(panel.GetVertices()[6]), uint8_t(0.5f * (1 - 0.04f) * 255));
}

TEST(StopMotionPanel, QuadsAreClippedToTheViewRectangle) {
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(Description({0.1f})));
    panel.PreRender();
    const auto& v = panel.GetVertices();
    // Top-left, top-right, bottom-left, then top-right, bottom-right, bottom-left.
    EXPECT_FLOAT_EQ(v[0].x, 0);
    EXPECT_FLOAT_EQ(v[1].x, 1);
    EXPECT_FLOAT_EQ(v[2].y, 1);
    EXPECT_FLOAT_EQ(v[4].x, 1);
    // Only the right half: the left edge's coordinate moves to the middle.
    panel.SetUVRect(0.5f, 0, 1, 1);
    panel.PreRender();
    EXPECT_FALSE(panel.IsHidden());
    EXPECT_FLOAT_EQ(v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[2].u, 0.5f);
    EXPECT_FLOAT_EQ(v[1].u, 1.0f);
    EXPECT_FLOAT_EQ(v[1].x, 1.0f);
    // A zoom into the middle clips all four sides.
    panel.SetUVRect(0.25f, 0.25f, 0.75f, 0.75f);
    panel.PreRender();
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.25f);
    EXPECT_FLOAT_EQ(v[4].u, 0.75f);
    EXPECT_FLOAT_EQ(v[4].v, 0.75f);
    // Degenerate or reversed view rectangles hide the panel.
    for (const auto& view : {std::array<float, 4>{0.5f, 0, 0.5f, 1}, std::array<float, 4>{1, 0, 0, 1}}) {
        panel.SetUVRect(view[0], view[1], view[2], view[3]);
        panel.PreRender();
        EXPECT_TRUE(panel.IsHidden()) << view[0] << " " << view[2];
    }
}

TEST(StopMotionPanel, AFrameWhollyLeftOfTheViewHidesThePanel) {
    SStopMotionDescription d = Description({0.1f});
    d.frames[0].x = -2.0f;
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(d));
    panel.PreRender();
    EXPECT_TRUE(panel.IsHidden());
}

TEST(StopMotionPanel, FramesThatWouldReadOutOfBoundsAreLeftOut) {
    SStopMotionDescription d = Description({0.1f, 0.2f});
    d.frames.push_back(Frame(0.3f, 5));   // no such image
    d.frames.push_back(Frame(0.3f, -1));  // no such image
    SStopMotionFrame outside = Frame(0.3f);
    outside.u1 = 1.5f;
    d.frames.push_back(outside);
    outside = Frame(0.3f);
    outside.v0 = -0.25f;
    d.frames.push_back(outside);
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(d));
    EXPECT_EQ(panel.GetFrameCount(), 2u);
    EXPECT_EQ(panel.GetFrames().size(), 2u);
    SStopMotionDescription none;
    none.imageNames = {"a.png"};
    none.frames = {Frame(0.1f, 3)};
    EXPECT_FALSE(CGfxStopMotionPanel().CreateFromDescription(none));
}

TEST(StopMotionPanel, FramesLastingNoTimeNeverHang) {
    for (bool looped : {true, false}) {
        for (float duration : {0.0f, -1.0f}) {
            CGfxStopMotionPanel panel;
            ASSERT_TRUE(panel.CreateFromDescription(Description({duration, duration, duration})));
            panel.Play(looped);
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 100; ++i) panel.Update(0.016f);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
            EXPECT_LT(panel.GetCurrentFrame(), 3u);
            EXPECT_FLOAT_EQ(panel.GetBlendProgress(), 0.0f);
        }
    }
    // A zero frame among timed ones is passed; the timed ones still hold.
    CGfxStopMotionPanel panel;
    ASSERT_TRUE(panel.CreateFromDescription(Description({0.1f, 0.0f, 0.1f})));
    panel.Play(true);
    panel.Update(0.15f);
    EXPECT_EQ(panel.GetCurrentFrame(), 2u);
    EXPECT_NEAR(panel.GetTimeInFrame(), 0.05f, 1e-6f);
}

// The engine's parser turned into the panel's description, as the host
// hands it over.
bool ReadWithEngineParser(const std::string& name, SStopMotionDescription& out) {
    zk::CMorlImageParser parser;
    if (!parser.Parse(name)) return false;
    out.blendFrames = parser.GetBlendFrames();
    out.randomStart = parser.GetRandomStart();
    out.imageNames = parser.GetSources();
    out.width = parser.GetWidth();
    out.height = parser.GetHeight();
    for (const zk::SImageParserFrame& f : parser.GetFrames()) {
        SStopMotionFrame frame;
        frame.imageIndex = f.sourceIndex;
        frame.duration = f.duration;
        frame.u0 = f.left, frame.v0 = f.top, frame.u1 = f.right, frame.v1 = f.bottom;
        frame.width = f.width, frame.height = f.height, frame.x = f.dx, frame.y = f.dy;
        out.frames.push_back(frame);
    }
    return true;
}

TEST(StopMotionPanel, DescriptionsFromFilesPlayTheirImages) {
    cursortest::CursorWorld world;
    world.Write("strip.png", cursortest::GradientPng(96, 32));
    world.Write("other.png", cursortest::GradientPng(32, 32));
    world.Write("walk.morlimage", cursortest::MorlImage("10", {{"strip.png", 0, 0, 1.0f / 3, 1},
                                                               {"other.png", 0, 0, 1, 1},
                                                               {"strip.png", 2.0f / 3, 0, 1, 1},
                                                               {"strip.png", 0.5f, 0, 2, 1}}));
    world.Write("lost.morlimage", cursortest::MorlImage("10", {{"gone.png", 0, 0, 1, 1}}));
    zk::IGfxRenderer* renderer = zk::GetRenderer().get();
    ASSERT_TRUE(renderer);
    {
        CGfxStopMotionPanel panel(renderer);
        CGfxStopMotionPanel::SetDescriptionReader(nullptr);
        EXPECT_FALSE(panel.Create("walk.morlimage")) << "no reader";
    }
    CGfxStopMotionPanel::SetDescriptionReader(&ReadWithEngineParser);
    EXPECT_FALSE(CGfxStopMotionPanel().Create("walk.morlimage")) << "no renderer, so no first image";
    CGfxStopMotionPanel panel(renderer);
    ASSERT_TRUE(panel.Create("walk.morlimage"));
    EXPECT_EQ(panel.GetFrameCount(), 3u) << "the frame leaving its image is left out";
    EXPECT_EQ(panel.GetPictureWidth(), 32u) << "from the first frame's share of its image";
    EXPECT_EQ(panel.GetPictureHeight(), 32u);
    EXPECT_FLOAT_EQ(panel.GetFrames()[0].duration, 0.1f);
    EXPECT_TRUE(panel.LoadResources());
    EXPECT_EQ(panel.GetImageCount(), 2u);
    panel.Play(true);
    panel.Update(0.25f);
    EXPECT_EQ(panel.GetCurrentFrame(), 2u);
    panel.PreRender();
    EXPECT_NEAR(panel.GetVertices()[0].u, 2.0f / 3, 1e-5f) << "the third frame's rectangle of the strip";
    EXPECT_FALSE(CGfxStopMotionPanel(renderer).Create("lost.morlimage")) << "the first image must exist";
    EXPECT_FALSE(CGfxStopMotionPanel(renderer).Create("none.morlimage"));
    CGfxStopMotionPanel::SetDescriptionReader(nullptr);
}

// The factory makes the panel with the renderer it is given, and an image
// drawable gives it the renderer that draws it.
TEST(StopMotionPanel, MadeWithTheRendererOfWhoAsks) {
    cursortest::CursorWorld world;
    world.Write("strip.png", cursortest::GradientPng(96, 32));
    world.Write("other.png", cursortest::GradientPng(32, 32));
    world.Write("walk.morlimage",
                cursortest::MorlImage("10", {{"strip.png", 0, 0, 0.5f, 1}, {"other.png", 0, 0, 1, 1}}));
    std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
    ASSERT_TRUE(renderer);
    CGfxStopMotionPanel::SetDescriptionReader(&ReadWithEngineParser);
    EXPECT_FALSE(zk::CGfxAnimatedElement::TryCreate("walk.morlimage", nullptr));
    auto made = std::dynamic_pointer_cast<CGfxStopMotionPanel>(
        zk::CGfxAnimatedElement::TryCreate("walk.morlimage", renderer.get()));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->LoadResources());
    EXPECT_EQ(made->GetImageCount(), 2u);
    std::shared_ptr<zk::IGfxImage2D> image = renderer->CreateImage2D();
    ASSERT_TRUE(image);
    image->SetTextureName("walk.morlimage");
    EXPECT_EQ(image->GetAnimationFrameCount(), 2);
    std::shared_ptr<zk::IGfxAnimatedCustom2D> mesh = renderer->CreateAnimatedCustom2D();
    ASSERT_TRUE(mesh);
    mesh->SetTextureName("walk.morlimage");
    EXPECT_EQ(mesh->GetAnimationFrameCount(), 2);
    CGfxStopMotionPanel::SetDescriptionReader(nullptr);
}

}  // namespace
