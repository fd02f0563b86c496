// A full-screen step spares the renderer what lies behind it: while the
// invoker plays a step marked "Treat as full screen element" whose panel is
// shown and opaque, its refresh raises the renderer's order watermark to the
// panel's render layer and draw number; otherwise the watermark stays.

#include "Tests/Core/GameObjects/Cutscenes/CutsceneWorld.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneElement.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <gtest/gtest.h>

namespace cutscenetest {
namespace {

struct OccluderRow {
    const char* what;
    bool fullScreen;
    float alpha;
    bool hidden;
    bool play;
    bool occludes;
};

TEST(CutsceneOccluder, AnOpaqueShownFullScreenStepRaisesTheWatermarkToItsPanel) {
    const OccluderRow rows[] = {
        {"full screen, opaque, shown, playing", true, 1.0f, false, true, true},
        {"alpha at the threshold", true, 0.995f, false, true, true},
        {"not marked full screen", false, 1.0f, false, true, false},
        {"see-through panel", true, 0.5f, false, true, false},
        {"hidden panel", true, 1.0f, true, true, false},
        {"invoker not playing", true, 1.0f, false, false, false},
    };
    for (const OccluderRow& row : rows) {
        SCOPED_TRACE(row.what);
        CutsceneGame game([&row](CutsceneMap& map) {
            auto step = map.Step("Movie", nullptr);
            step->m_Movie = map.Animation("Movie");
            step->m_TreatAsFullScreenElement = row.fullScreen;
        });
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        auto panel = game.In<zk::CPanel>("Movie");
        ASSERT_TRUE(invoker && panel);
        auto renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::GetRenderer());
        ASSERT_TRUE(renderer);
        panel->SetRenderLayer(3);
        if (row.play) invoker->PlayCutscene();
        game.Frames(1);
        panel->SetColor(zk::color{1.0f, 1.0f, 1.0f, row.alpha});
        if (row.hidden) panel->Hide();
        ASSERT_EQ(invoker->IsPlaying(), row.play);
        // The frame's end clears the watermark, so it is 0 between frames.
        ASSERT_EQ(renderer->GetOrderWatermark(), 0u);

        invoker->RefreshGfx(true);
        const uint32_t expected =
            row.occludes ? zk::IGfxRenderer::MakeOrderKey(static_cast<uint32_t>(panel->GetRenderOrder()), 3) : 0u;
        EXPECT_EQ(renderer->GetOrderWatermark(), expected);
        if (row.occludes) EXPECT_GT(panel->GetRenderOrder(), 0) << "the panel was numbered by the frame";
    }
}

TEST(CutsceneOccluder, TheElementWritesItsPanelsLayerAndNumberOrNothing) {
    CutsceneGame game([](CutsceneMap& map) {
        auto step = map.Step("Movie", nullptr);
        step->m_Movie = map.Animation("Movie");
        step->m_TreatAsFullScreenElement = true;
        map.Step("Plain", map.Scenario("Plain", 1.0f))->m_TreatAsFullScreenElement = true;
        map.invoker->m_StepsCount = 2;
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto panel = game.In<zk::CPanel>("Movie");
    ASSERT_TRUE(invoker && panel);
    panel->SetRenderLayer(5);
    game.Frames(1);

    std::shared_ptr<zk::CCutsceneElement> movie = invoker->GetCutsceneElement(0);
    ASSERT_TRUE(movie);
    uint32_t layer = 77, order = 77;
    ASSERT_TRUE(movie->GetFullScreenOccluder(layer, order));
    EXPECT_EQ(layer, 5u);
    EXPECT_EQ(order, static_cast<uint32_t>(panel->GetRenderOrder()));

    // A scenario alone has no panel to cover the screen with.
    std::shared_ptr<zk::CCutsceneElement> scenario = invoker->GetCutsceneElement(1);
    ASSERT_TRUE(scenario);
    layer = 77;
    order = 77;
    EXPECT_FALSE(scenario->GetFullScreenOccluder(layer, order));
    EXPECT_EQ(layer, 77u);
    EXPECT_EQ(order, 77u);
}

}  // namespace
}  // namespace cutscenetest
