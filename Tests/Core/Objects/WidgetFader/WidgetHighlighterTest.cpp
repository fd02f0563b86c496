// Widget highlights in a real 2D scene with the renderer facade over the null
// back end: the maximum scale from the widget's size on screen, the pulse,
// the remaining shrink time, the three images and what deleting the
// highlighter gives back, ending through the real timer, restarting, and the
// descendants a parent's highlight covers.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Objects/WidgetFader/WidgetFadeTestClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace widgetfadetest {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class HighlighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer.IsCreated());
        Journal().clear();
        // A project takes the timers handed over when they end.
        projectMap = CMorl::Morl()->CreateHierarchy(false, false);
        project = As<CProject>(projectMap->CreateObject("CProject", "Project", projectMap->GetRoot()));
        ASSERT_TRUE(project);
        map = CMorl::Morl()->CreateHierarchy(false, false);
        map->SetProject(project->GetObjectSelf());
        scene = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->GetGfxScene());
        // One scene unit to one screen unit, whatever the project's screen.
        const auto [width, height] = GetProjectScreenSize();
        screen = vec2{float(width), float(height)};
        scene->SetViewSize(screen);
        panel = MakePanel("Glow", scene, 100.0f, 50.0f);
        ASSERT_TRUE(panel);
    }
    void TearDown() override {
        for (auto& hierarchy : {map, projectMap})
            if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    }

    std::shared_ptr<CWFPanel> MakePanel(const std::string& name, const std::shared_ptr<CRttiClass>& parent, float width,
                                        float height) {
        auto made =
            As<CWFPanel>(map->CreateObject("CWFPanel", name, std::static_pointer_cast<IHierarchyObject>(parent)));
        if (!made) return made;
        made->SetWidth(width);
        made->SetHeight(height);
        made->SetTextureName("glow.png");
        return made;
    }
    std::shared_ptr<CWFWidget> MakeWidget(const std::string& name, const std::shared_ptr<CRttiClass>& parent) {
        return As<CWFWidget>(map->CreateObject("CWFWidget", name, std::static_pointer_cast<IHierarchyObject>(parent)));
    }
    // One frame: the scene's hierarchy, then the project.
    void Frame(float dt) {
        map->Update(dt);
        project->Update(dt);
    }

    ZarnelTest::CEngineRendererScope renderer;
    std::shared_ptr<CHierarchy> projectMap;
    std::shared_ptr<CProject> project;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
    vec2 screen;
    std::shared_ptr<CWFPanel> panel;
};

struct ScaleCase {
    const char* what;
    float width, height;
    float scale;
    float zoom;
    float limit;
    float maxScale;
};

TEST_F(HighlighterTest, MaximumScaleFallsWithTheSizeOnScreen) {
    const ScaleCase cases[] = {
        {"100 units", 100, 100, 1, 1, 1.4f, 1.0f + 0.4f * 150.0f / 190.0f},
        {"300 units", 300, 300, 1, 1, 1.4f, 1.05f},
        {"60 units or less", 40, 60, 1, 1, 1.4f, 1.4f},
        {"the larger side counts", 200, 10, 1, 1, 1.4f, 1.0f + 0.4f * 50.0f / 190.0f},
        {"scaled up three times", 100, 100, 3, 1, 1.4f, 1.05f},
        {"250 units grow no more than 1.05", 250, 250, 1, 1, 1.4f, 1.05f},
        {"zoomed in twice", 100, 100, 1, 2, 1.4f, 1.0f + 0.4f * 150.0f / 190.0f},
        {"another limit", 100, 100, 1, 1, 2.0f, 1.0f + 150.0f / 190.0f},
        {"size 0 counts as 1", 0, 0, 1, 1, 1.4f, 1.4f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        scene->SetViewSize(vec2{screen.x / c.zoom, screen.y / c.zoom});
        panel->SetWidth(c.width);
        panel->SetHeight(c.height);
        panel->SetScale(vec2{c.scale, c.scale});
        SHighlighterSettings settings;
        settings.ScaleLimit = c.limit;
        CWidgetHighlighter highlighter(panel, settings);
        EXPECT_NEAR(highlighter.GetMaxScale(), c.maxScale, 1e-5f);
    }
    scene->SetViewSize(screen);
}

TEST_F(HighlighterTest, OutsideASceneTheMaximumIsTheDefaultAndNoImageIsMade) {
    auto loose = MakePanel("Loose", nullptr, 100.0f, 100.0f);
    ASSERT_TRUE(loose);
    const size_t before = loose->GetGfx().size();
    CWidgetHighlighter highlighter(loose, SHighlighterSettings{});
    EXPECT_FLOAT_EQ(highlighter.GetMaxScale(), 1.2f);
    EXPECT_FALSE(highlighter.GetCopyImage());
    EXPECT_EQ(loose->GetGfx().size(), before);
}

TEST_F(HighlighterTest, PulseAlphaStaysBetweenTheBoundsOfTheBaseAlpha) {
    for (bool pulse : {true, false}) {
        SCOPED_TRACE(pulse ? "pulse" : "steady");
        SHighlighterSettings settings;
        settings.Pulse = pulse;
        CWidgetHighlighter highlighter(panel, settings);
        float lowest = 1.0f, highest = 0.0f;
        for (int i = 0; i < 300; ++i) {
            highlighter.Update(0.01f);
            lowest = std::min(lowest, highlighter.GetPulseAlpha());
            highest = std::max(highest, highlighter.GetPulseAlpha());
            EXPECT_GE(highlighter.GetPulsePhase(), 0.0f);
            EXPECT_LT(highlighter.GetPulsePhase(), 1.0f);
        }
        EXPECT_GE(lowest, pulse ? 0.36f - 1e-5f : 0.9f - 1e-6f);
        EXPECT_LE(highest, 0.9f + 1e-6f);
        EXPECT_LT(lowest, pulse ? 0.361f : 0.9f + 1e-6f);
        EXPECT_GT(highest, 0.899f);
    }
}

TEST_F(HighlighterTest, RemainingTimeIsTheRampAtFullScaleAndZeroAtOne) {
    EXPECT_FLOAT_EQ(panel->GetHighlighterRemainingTime(), 0.0f);
    panel->StartHighlighter(true);
    EXPECT_FLOAT_EQ(panel->GetHighlighterRemainingTime(), 0.0f);
    panel->Update(0.1f);
    EXPECT_NEAR(panel->GetHighlighterRemainingTime(), 0.1f, 1e-5f);
    panel->Update(0.15f);
    EXPECT_FLOAT_EQ(panel->GetHighlighterRemainingTime(), 0.2f);
    const float maxScale = 1.0f + 0.4f * 150.0f / 190.0f;
    EXPECT_NEAR(panel->GetScale().x, maxScale, 1e-5f);
    EXPECT_NEAR(panel->GetScale().y, maxScale, 1e-5f);

    SHighlighterSettings settings;
    CWidgetHighlighter alone(panel, settings);
    alone.Update(1.0f);
    EXPECT_FLOAT_EQ(alone.GetRemainingTime(), 0.2f);
    alone.StartShrinking();
    alone.Update(0.05f);
    EXPECT_NEAR(alone.GetRemainingTime(), 0.15f, 1e-5f);
    alone.Update(0.5f);
    EXPECT_FLOAT_EQ(alone.GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(alone.GetRemainingTime(), 0.0f);
    EXPECT_FALSE(alone.IsShrinking());
}

TEST_F(HighlighterTest, ThreeImagesCopyGlowAndACentredOutline) {
    panel->SetAlphaMode(3);
    panel->SetColor(color{1.0f, 1.0f, 1.0f, 0.8f});
    const size_t before = panel->GetGfx().size();
    CWidgetHighlighter highlighter(panel, SHighlighterSettings{});
    ASSERT_EQ(panel->GetGfx().size(), before + 3);
    const auto& copy = highlighter.GetCopyImage();
    const auto& glow = highlighter.GetGlowImage();
    const auto& outline = highlighter.GetOutlineImage();
    ASSERT_TRUE(copy && glow && outline);
    for (const auto& image : {copy, glow, outline}) {
        EXPECT_EQ(image->GetTextureName(), "glow.png");
        EXPECT_TRUE(image->IsVisible());
        EXPECT_EQ(image->GetOwner(), panel);
    }
    EXPECT_EQ(copy->GetAlphaMode(), 3);
    EXPECT_EQ(glow->GetAlphaMode(), kAlphaAdditive);
    EXPECT_EQ(outline->GetAlphaMode(), kAlphaAdditive);
    EXPECT_EQ(*copy->GetColor(), (color{1.0f, 1.0f, 1.0f, 0.8f}));
    EXPECT_EQ(*glow->GetColor(), (color{0.0f, 0.0f, 0.0f, 0.8f}));
    EXPECT_FLOAT_EQ(copy->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(copy->GetHeight(), 50.0f);
    EXPECT_FLOAT_EQ(glow->GetWidth(), 100.0f);
    // 100 units on screen: each side grows by 0.06 of the larger one, and
    // the outline moves back by half of that.
    EXPECT_NEAR(outline->GetWidth(), 106.0f, 1e-4f);
    EXPECT_NEAR(outline->GetHeight(), 56.0f, 1e-4f);
    EXPECT_NEAR(outline->GetTransform()->m[12], -3.0f, 1e-4f);
    EXPECT_NEAR(outline->GetTransform()->m[13], -3.0f, 1e-4f);

    highlighter.Update(0.1f);  // half way up: the glow is half the pulse
    const float pulse = 0.9f * (0.4f + 0.6f * std::sin(kPi * 0.1f));
    const float expected = 0.5f * 0.8f * pulse;
    EXPECT_NEAR(glow->GetColor()->a, expected, 1e-5f);
    EXPECT_EQ(glow->GetColor()->r, 1.0f);
    EXPECT_NEAR(outline->GetColor()->a, expected, 1e-5f);
    EXPECT_FLOAT_EQ(outline->GetColor()->r, 0.75f);
    EXPECT_FLOAT_EQ(outline->GetColor()->g, 0.66f);
    EXPECT_FLOAT_EQ(outline->GetColor()->b, 0.008f);
    EXPECT_EQ(*copy->GetColor(), (color{1.0f, 1.0f, 1.0f, 0.8f}));
}

TEST_F(HighlighterTest, ImagesTileAsThePanelsTextureDoes) {
    for (bool tiled : {false, true}) {
        panel->m_TiledTexture = tiled;
        CWidgetHighlighter highlighter(panel, SHighlighterSettings{});
        for (const auto& image :
             {highlighter.GetCopyImage(), highlighter.GetGlowImage(), highlighter.GetOutlineImage()}) {
            ASSERT_TRUE(image);
            EXPECT_EQ(image->IsTiled(), tiled);
        }
    }
}

TEST_F(HighlighterTest, DeletingTheHighlighterRemovesItsImagesAndRestoresTheTransform) {
    panel->SetScale(vec2{2.0f, 1.5f});
    panel->SetRotation(0.3f);
    const size_t before = panel->GetGfx().size();
    std::weak_ptr<IGfxImage2D> images[3];
    {
        CWidgetHighlighter highlighter(panel, SHighlighterSettings{});
        images[0] = highlighter.GetCopyImage();
        images[1] = highlighter.GetGlowImage();
        images[2] = highlighter.GetOutlineImage();
        highlighter.Update(0.1f);
        highlighter.Update(0.05f);
        const float scale = highlighter.GetScale();
        EXPECT_GT(scale, 1.0f);
        EXPECT_FLOAT_EQ(panel->GetScale().x, 2.0f * scale);
        EXPECT_FLOAT_EQ(panel->GetScale().y, 1.5f * scale);
        EXPECT_NEAR(panel->GetRotation(), 0.3f + 0.01f * std::sin(1.5f), 1e-6f);
    }
    EXPECT_EQ(panel->GetGfx().size(), before);
    for (const auto& image : images) EXPECT_TRUE(image.expired());
    EXPECT_EQ(panel->GetScale(), (vec2{2.0f, 1.5f}));
    EXPECT_FLOAT_EQ(panel->GetRotation(), 0.3f);

    // Without the transform flag the widget is never touched.
    SHighlighterSettings still;
    still.Transform = false;
    {
        CWidgetHighlighter highlighter(panel, still);
        highlighter.Update(0.15f);
        panel->SetScale(vec2{4.0f, 4.0f});
    }
    EXPECT_EQ(panel->GetScale(), (vec2{4.0f, 4.0f}));
}

TEST_F(HighlighterTest, EndingWaitsTheShrinkTimeThroughTheTimer) {
    panel->StartHighlighter(true);
    Frame(0.1f);
    Frame(0.1f);
    ASSERT_FLOAT_EQ(panel->GetHighlighterRemainingTime(), 0.2f);
    panel->EndHighlighter(false);
    EXPECT_TRUE(panel->FindChild("Timers_EndingHighlighter"));
    EXPECT_TRUE(panel->HasHighlighter());
    Frame(0.1f);
    EXPECT_TRUE(panel->HasHighlighter());
    EXPECT_NEAR(panel->GetHighlighterRemainingTime(), 0.1f, 1e-5f);
    EXPECT_TRUE(Journal().empty());
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FALSE(panel->HasHighlighter());
    // Through the reflected method the timer calls.
    EXPECT_EQ(Journal(), std::vector<std::string>{"hook HighlighterEnded"});
    EXPECT_EQ(panel->GetScale(), (vec2{1.0f, 1.0f}));
    EXPECT_EQ(panel->GetRotation(), 0.0f);
    Frame(0.1f);
    EXPECT_FALSE(panel->FindChild("Timers_EndingHighlighter"));

    // A new start kills a pending end.
    panel->StartHighlighter(true);
    Frame(0.1f);
    panel->EndHighlighter(false);
    panel->StartHighlighter(true);
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_TRUE(panel->HasHighlighter());
    EXPECT_FLOAT_EQ(panel->GetHighlighterRemainingTime(), 0.2f);
    panel->EndHighlighter(true);
    EXPECT_FALSE(panel->HasHighlighter());
    EXPECT_FALSE(panel->FindChild("Timers_EndingHighlighter"));
}

TEST_F(HighlighterTest, ASecondStartKeepsAMatchingHighlighterAndReplacesAStaleOne) {
    panel->StartHighlighter(true);
    for (int i = 0; i < 3; ++i) panel->Update(0.1f);
    const vec2 grown = panel->GetScale();
    ASSERT_GT(grown.x, 1.0f);
    const std::vector<std::shared_ptr<IGfxObject2D>> images = panel->GetGfx();
    panel->StartHighlighter(true);
    EXPECT_EQ(panel->GetScale(), grown);
    EXPECT_EQ(panel->GetGfx(), images);

    // Another texture: the old highlighter gives the scale back, a new one
    // starts from it with images of the new texture.
    panel->SetTextureName("other.png");
    panel->StartHighlighter(true);
    EXPECT_EQ(panel->GetScale(), (vec2{1.0f, 1.0f}));
    ASSERT_GE(panel->GetGfx().size(), 3u);
    for (size_t i = panel->GetGfx().size() - 3; i < panel->GetGfx().size(); ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<IGfxImage2D>(panel->GetGfx()[i])->GetTextureName(), "other.png");
    panel->EndHighlighter(true);
}

TEST_F(HighlighterTest, AParentHighlightsOnlyTheDescendantsVisibleAtTheStart) {
    auto shown = MakeWidget("Shown", panel);
    auto hidden = MakeWidget("Hidden", panel);
    auto group = As<CHierarchyObject2D>(map->CreateObject("CHierarchyObject2D", "Group", panel));
    ASSERT_TRUE(shown && hidden && group);
    auto nested = MakeWidget("Nested", group);
    auto underHidden = MakeWidget("UnderHidden", hidden);
    ASSERT_TRUE(nested && underHidden);
    hidden->Hide();

    panel->StartHighlighter(true);
    EXPECT_TRUE(panel->HasHighlighter());
    EXPECT_TRUE(shown->HasHighlighter());
    EXPECT_TRUE(nested->HasHighlighter());
    EXPECT_FALSE(hidden->HasHighlighter());
    EXPECT_FALSE(underHidden->HasHighlighter());
    // Children glow without moving.
    for (int i = 0; i < 3; ++i) map->Update(0.1f);
    EXPECT_EQ(shown->GetScale(), (vec2{1.0f, 1.0f}));
    EXPECT_GT(panel->GetScale().x, 1.0f);

    // Shown later: still not part of this highlight.
    hidden->Show();
    panel->EndHighlighter(true);
    EXPECT_FALSE(panel->HasHighlighter());
    EXPECT_FALSE(shown->HasHighlighter());
    EXPECT_FALSE(nested->HasHighlighter());
    EXPECT_FALSE(hidden->HasHighlighter());
}

TEST_F(HighlighterTest, EndingWithoutAHighlighterDoesNothing) {
    panel->EndHighlighter(false);
    panel->EndHighlighter(true);
    EXPECT_FALSE(panel->HasHighlighter());
    EXPECT_FALSE(panel->FindChild("Timers_EndingHighlighter"));
}

}  // namespace
}  // namespace widgetfadetest
