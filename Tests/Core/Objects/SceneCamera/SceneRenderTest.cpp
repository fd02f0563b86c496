// The renderer side of a 2D scene on the null back end: the render-texture
// request and its clamped downscale (also from both stored forms), nested
// scenes drawn as sub-scenes of their parent's pass (and kept to the tree from
// frame to frame), a scene's own render texture for one frame, and the
// pooled render targets.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace scenecameratest {
namespace {

using zk::CBaseScene2D;

TEST(SceneRender, RequestRenderTextureClampsTheDownscale) {
    struct SRequestRow {
        int32_t asked;
        int32_t stored;
    };
    SceneCameraWorld world;
    std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
    auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->IsRenderTextureRequested());
    for (const SRequestRow& row : {SRequestRow{0, 1}, SRequestRow{-3, 1}, SRequestRow{40, 16}, SRequestRow{16, 16},
                                   SRequestRow{1, 1}, SRequestRow{7, 7}}) {
        scene->RequestRenderTexture(row.asked);
        EXPECT_EQ(scene->GetRenderTextureDownscale(), row.stored) << row.asked;
        EXPECT_TRUE(scene->IsRenderTextureRequested());
    }
}

TEST(SceneRender, AStoredDownscaleIsClampedOnLoad) {
    struct SFileRow {
        const char* stored;
        int32_t loaded;
        bool warned;
    };
    for (bool twin : {false, true})
        for (const SFileRow& row : {SFileRow{"0", 1, true}, SFileRow{"1000", 16, true}, SFileRow{"4", 4, false}}) {
            SCOPED_TRACE(std::string(twin ? "binary twin, " : "map file, ") + row.stored);
            SceneCameraWorld world;
            auto written = world.Add<CBaseScene2D>("Scene");
            ASSERT_TRUE(written);
            ASSERT_TRUE(SceneCameraWorld::Set(written, "Render Texture Downscale", row.stored));
            ASSERT_TRUE(SceneCameraWorld::Set(written, "Render Texture Name", "SceneTexture"));
            LogCapture log;
            ASSERT_TRUE(world.Load(twin));
            auto scene = world.Find<CBaseScene2D>("Scene");
            ASSERT_TRUE(scene);
            EXPECT_EQ(scene->GetRenderTextureDownscale(), row.loaded);
            EXPECT_EQ(scene->GetRenderTextureName(), "SceneTexture");
            const std::string warning = "Render Texture Downscale " + std::string(row.stored) + " of scene " +
                                        scene->GetPath() + " clamped to " + std::to_string(row.loaded);
            EXPECT_EQ(log.Has('w', warning), row.warned) << warning;
        }
}

// The passes queued at the renderer for one pre-render of the scene.
std::vector<zk::SRenderPass> PassesOf(CBaseScene2D& scene) {
    zk::CGfxRenderer* renderer = zk::CGfxRenderer::GetInstance();
    if (!renderer) return {};
    renderer->ClearRenderPasses();
    scene.PreRender();
    std::vector<zk::SRenderPass> passes = renderer->GetRenderPasses();
    renderer->ClearRenderPasses();
    return passes;
}

TEST(SceneRender, NestedScenesDrawAsSubScenesOfTheirParent) {
    SceneCameraWorld world;
    ASSERT_TRUE(world.HasRenderer());
    auto outer = world.Add<CBaseScene2D>("Outer");
    auto inner = world.Add<CBaseScene2D>("Inner", outer);
    auto outerChild = world.Add<zk::CHierarchyObject2D>("OuterChild", outer);
    auto innerChild = world.Add<zk::CHierarchyObject2D>("InnerChild", inner);
    ASSERT_TRUE(outer && inner && outerChild && innerChild);
    ASSERT_TRUE(SceneCameraWorld::Set(inner, "Render Texture Name", "InnerTexture"));
    ASSERT_TRUE(world.Load(true));
    outer = world.Find<CBaseScene2D>("Outer");
    inner = world.Find<CBaseScene2D>("Inner");
    outerChild = world.Find<zk::CHierarchyObject2D>("OuterChild");
    innerChild = world.Find<zk::CHierarchyObject2D>("InnerChild");
    ASSERT_TRUE(outer && inner && outerChild && innerChild);
    ASSERT_TRUE(outer->GetGfxScene() && inner->GetGfxScene());
    EXPECT_NE(outer->GetGfxScene(), inner->GetGfxScene());
    // Each 2D object lists its drawables in its own scene's renderer scene.
    EXPECT_EQ(outerChild->GetGfxScene(), outer->GetGfxScene());
    EXPECT_EQ(innerChild->GetGfxScene(), inner->GetGfxScene());
    std::vector<std::shared_ptr<zk::CGfxScene>> subScenes;
    outer->GetGfxScene()->CollectScenes(subScenes);
    ASSERT_EQ(subScenes.size(), 1u);
    EXPECT_EQ(static_cast<zk::IGfxScene*>(subScenes[0].get()), static_cast<zk::IGfxScene*>(inner->GetGfxScene().get()));

    // Without a request the nested scene queues nothing of its own: one pass
    // to the screen with the outer scene and its sub-scene.
    std::vector<zk::SRenderPass> passes = PassesOf(*outer);
    ASSERT_EQ(passes.size(), 1u);
    const std::shared_ptr<zk::IGfxRenderTarget> screen = zk::GetRenderer()->GetMainWindow();
    EXPECT_EQ(passes[0].target, screen);
    ASSERT_EQ(passes[0].scenes.size(), 2u);
    EXPECT_EQ(passes[0].scenes[0].get(), static_cast<zk::IGfxScene*>(outer->GetGfxScene().get()));
    EXPECT_EQ(passes[0].scenes[1].get(), static_cast<zk::IGfxScene*>(inner->GetGfxScene().get()));

    // A request draws the nested scene into its texture for one frame, at
    // the screen size divided by the downscale.
    inner->RequestRenderTexture(2);
    passes = PassesOf(*outer);
    ASSERT_EQ(passes.size(), 2u);
    std::shared_ptr<zk::IGfxRenderTexture> texture = inner->GetRenderTarget();
    ASSERT_TRUE(texture);
    ASSERT_TRUE(texture->GetName());
    EXPECT_EQ(*texture->GetName(), "InnerTexture");
    EXPECT_EQ(texture->GetWidth(), 512u);
    EXPECT_EQ(texture->GetHeight(), 384u);
    EXPECT_EQ(passes[0].target.get(), static_cast<zk::IGfxRenderTarget*>(texture.get()));
    ASSERT_EQ(passes[0].scenes.size(), 1u);
    EXPECT_EQ(passes[0].scenes[0].get(), static_cast<zk::IGfxScene*>(inner->GetGfxScene().get()));
    EXPECT_EQ(passes[1].target, screen);
    EXPECT_FALSE(inner->IsRenderTextureRequested());
    EXPECT_EQ(PassesOf(*outer).size(), 1u) << "the request lasts one frame";

    // Moving the nested scene out makes it a scene of its own.
    ASSERT_TRUE(inner->MoveTo(world.Loaded()->GetRoot()));
    subScenes.clear();
    outer->GetGfxScene()->CollectScenes(subScenes);
    EXPECT_TRUE(subScenes.empty());
    EXPECT_EQ(PassesOf(*inner).size(), 1u);
}

// The renderer scenes of the one pass a pre-render of the scene queues.
std::vector<const zk::IGfxScene*> PassScenesOf(CBaseScene2D& scene) {
    std::vector<zk::SRenderPass> passes = PassesOf(scene);
    std::vector<const zk::IGfxScene*> scenes;
    if (passes.size() != 1u) return scenes;
    for (const std::shared_ptr<zk::IGfxScene>& each : passes[0].scenes) scenes.push_back(each.get());
    return scenes;
}

const zk::IGfxScene* GfxOf(const std::shared_ptr<CBaseScene2D>& scene) {
    return scene ? static_cast<const zk::IGfxScene*>(scene->GetGfxScene().get()) : nullptr;
}

// The pass keeps to the tree from frame to frame: nested scenes added deeper
// down, reordered, moved out, destroyed or left without a renderer scene
// after a frame are what the next frame's pass lists, in tree order.
TEST(SceneRender, PassScenesFollowTheTreeFromFrameToFrame) {
    SceneCameraWorld world;
    ASSERT_TRUE(world.HasRenderer());
    const auto written = world.Add<CBaseScene2D>("Outer");
    world.Add<zk::CHierarchyObject2D>("Holder", written);
    world.Add<CBaseScene2D>("First", written);
    ASSERT_TRUE(world.Load());
    auto outer = world.Find<CBaseScene2D>("Outer");
    auto holder = world.Find<zk::CHierarchyObject2D>("Holder");
    auto first = world.Find<CBaseScene2D>("First");
    ASSERT_TRUE(outer && holder && first && GfxOf(outer) && GfxOf(first));
    using Scenes = std::vector<const zk::IGfxScene*>;
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer), GfxOf(first)}));
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer), GfxOf(first)})) << "an unchanged tree, the same pass";

    auto second = MakeIn<CBaseScene2D>(*world.Loaded(), "Second", holder);
    auto third = MakeIn<CBaseScene2D>(*world.Loaded(), "Third", second);
    ASSERT_TRUE(GfxOf(second) && GfxOf(third));
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer), GfxOf(second), GfxOf(third), GfxOf(first)}));

    ASSERT_TRUE(outer->MoveChildUp(first->GetObjectSelf()));
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer), GfxOf(first), GfxOf(second), GfxOf(third)}));

    const std::shared_ptr<zk::IGfxScene2D> thirdScene = third->GetGfxScene();
    third->SetGfxScene(nullptr);
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer), GfxOf(first), GfxOf(second)}))
        << "a nested scene without a renderer scene adds none";
    third->SetGfxScene(thirdScene);

    ASSERT_TRUE(second->MoveTo(world.Loaded()->GetRoot()));
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer), GfxOf(first)}));

    world.Loaded()->DestroyObject(first->GetObjectSelf());
    first.reset();
    EXPECT_EQ(PassScenesOf(*outer), (Scenes{GfxOf(outer)}));
}

TEST(SceneRender, PooledRenderTargetsAreReusedByNameAndSize) {
    SceneCameraWorld world;
    ASSERT_TRUE(world.HasRenderer());
    std::shared_ptr<zk::IGfxRenderTexture> first = zk::GetCachedRenderTarget("PoolA", 64, 32, 0, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(zk::GetCachedRenderTarget("PoolA", 64, 32, 0, 1), first);
    EXPECT_NE(zk::GetCachedRenderTarget("PoolA", 32, 32, 0, 1), first) << "another size is another target";
    std::weak_ptr<zk::IGfxRenderTexture> dropped = first;
    first.reset();
    // Kind 0 keeps two: a third drops the oldest.
    ASSERT_TRUE(zk::GetCachedRenderTarget("PoolB", 64, 32, 0, 1));
    EXPECT_TRUE(dropped.expired());
    // Kind 1 keeps one; other kinds give nothing.
    std::weak_ptr<zk::IGfxRenderTexture> single = zk::GetCachedRenderTarget("PoolC", 8, 8, 1, 0);
    EXPECT_FALSE(single.expired());
    zk::GetCachedRenderTarget("PoolD", 8, 8, 1, 0);
    EXPECT_TRUE(single.expired());
    EXPECT_FALSE(zk::GetCachedRenderTarget("PoolE", 8, 8, 2, 0));
    zk::ClearCachedRenderTargets();
}

}  // namespace
}  // namespace scenecameratest
