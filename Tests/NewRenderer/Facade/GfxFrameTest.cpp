// Drawing frames over the null back end: passes merged per target and
// viewport, pass filters, projections by target tag, render textures drawn
// before the window, render windows, the intermediate texture and the frame
// timer.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"

#include <chrono>
#include <thread>

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;

class FrameTest : public RendererTest {
protected:
    std::shared_ptr<zk::CGfxScene2D> Scene(std::initializer_list<std::shared_ptr<RecordingDrawable>> drawables) {
        auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(m_Renderer->CreateScene2D());
        for (const auto& drawable : drawables) scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(drawable));
        return scene;
    }
    zk::SRenderPass Pass(const std::shared_ptr<zk::IGfxScene>& scene) {
        zk::SRenderPass pass;
        pass.scenes.push_back(scene);
        return pass;
    }
    std::vector<DrawRecord> m_Log;
};

TEST_F(FrameTest, PassesWithTheSameTargetViewportAndFiltersDrawAsOne) {
    auto a1 = MakeDrawable("a1", 1, 7, &m_Log);
    auto a3 = MakeDrawable("a3", 3, 7, &m_Log);
    auto b2 = MakeDrawable("b2", 2, 7, &m_Log);
    auto sceneA = Scene({a1, a3});
    auto sceneB = Scene({b2});
    ASSERT_TRUE(m_Renderer->AddRenderPass(Pass(sceneA)));
    ASSERT_TRUE(m_Renderer->AddRenderPass(Pass(sceneB)));
    EXPECT_TRUE(m_Renderer->Render());
    // One sorted list over both scenes.
    EXPECT_EQ(Names(m_Log), (std::vector<std::string>{"a1", "b2", "a3"}));
    EXPECT_EQ(a1->prepared, 1);
    EXPECT_TRUE(m_Renderer->GetRenderPasses().empty());

    // Another viewport is another group, drawn after the first.
    m_Log.clear();
    std::shared_ptr<zk::IGfxViewport> side = m_Renderer->CreateViewport();
    side->SetRect(0.25f, 0.0f, 0.5f, 1.0f);
    zk::SRenderPass sidePass = Pass(sceneB);
    sidePass.viewport = side;
    m_Renderer->AddRenderPass(Pass(sceneA));
    m_Renderer->AddRenderPass(sidePass);
    m_Renderer->Render();
    ASSERT_EQ(Names(m_Log), (std::vector<std::string>{"a1", "a3", "b2"}));
    EXPECT_EQ(std::vector<int>(m_Log[0].viewport, m_Log[0].viewport + 4), (std::vector<int>{0, 0, 1366, 768}));
    EXPECT_EQ(std::vector<int>(m_Log[2].viewport, m_Log[2].viewport + 4), (std::vector<int>{342, 0, 683, 768}));

    // Passes of one viewport with other filters share its lists, each
    // gathered with its own filters.
    m_Log.clear();
    zk::SRenderPass filtered = Pass(sceneB);
    filtered.maxKey = zk::MakeGfxOrderKey(1, 7);
    zk::SRenderPass open = Pass(sceneA);
    open.minKey = zk::MakeGfxOrderKey(2, 7);
    m_Renderer->AddRenderPass(open);
    m_Renderer->AddRenderPass(filtered);
    m_Renderer->Render();
    EXPECT_EQ(Names(m_Log), (std::vector<std::string>{"a3"}));
}

TEST_F(FrameTest, AddRenderPassFillsDefaultsAndRefusesAnEmptySceneList) {
    EXPECT_FALSE(m_Renderer->AddRenderPass(zk::SRenderPass{}));
    auto scene = Scene({});
    zk::SRenderPass tagged = Pass(scene);
    tagged.tag = 3;
    ASSERT_TRUE(m_Renderer->AddRenderPass(tagged));
    ASSERT_TRUE(m_Renderer->AddRenderPass(Pass(scene)));
    ASSERT_EQ(m_Renderer->GetRenderPasses().size(), 2u);
    EXPECT_EQ(m_Renderer->GetRenderPasses()[0].target, m_Renderer->GetMainWindow());
    EXPECT_EQ(m_Renderer->GetRenderPasses()[0].viewport, m_Renderer->GetMainViewport());
    EXPECT_EQ(m_Renderer->RemoveRenderPasses(3), 1);
    EXPECT_EQ(m_Renderer->GetRenderPasses()[0].tag, 0);
    m_Renderer->ClearRenderPasses();
    EXPECT_TRUE(m_Renderer->GetRenderPasses().empty());
}

TEST_F(FrameTest, FilteredScenesTakeThePassFiltersAndTheChannelIndexFromTheirUserValue) {
    auto low = MakeDrawable("low", 1, 6, &m_Log);
    auto high = MakeDrawable("high", 1, 7, &m_Log);
    high->SetRenderChannels(0x0001);
    auto channel = MakeDrawable("channel", 2, 7, &m_Log);
    channel->SetRenderChannels(0x0004);
    auto plain = MakeDrawable("plain", 0, 5, &m_Log);
    auto filteredScene = Scene({low, high, channel});
    filteredScene->SetUserValue(1);
    auto plainScene = Scene({plain});
    plainScene->SetFiltered(false);
    m_Renderer->SetRenderChannelMask(1, 0x0004);
    zk::SRenderPass pass = Pass(filteredScene);
    pass.scenes.push_back(plainScene);
    pass.minKey = zk::MakeGfxOrderKey(0, 7);
    m_Renderer->AddRenderPass(pass);
    m_Renderer->Render();
    // The sorted list first, then the plain list with every drawable.
    ASSERT_EQ(Names(m_Log), (std::vector<std::string>{"high", "channel", "plain"}));
    EXPECT_EQ(m_Log[0].channel, 0);  // mask 1 does not meet its channels
    EXPECT_EQ(m_Log[1].channel, 1);
    EXPECT_EQ(m_Log[2].channel, 0);
}

TEST_F(FrameTest, DebugFlag4DarkensTheSortedListOnly) {
    auto sorted = MakeDrawable("sorted", 1, 7, &m_Log);
    auto plain = MakeDrawable("plain", 1, 7, &m_Log);
    auto plainScene = Scene({plain});
    plainScene->SetFiltered(false);
    zk::SRenderPass pass = Pass(Scene({sorted}));
    pass.scenes.push_back(plainScene);
    m_Renderer->AddRenderPass(pass);
    m_Renderer->EnableDebugFlags(zk::kDebugFlagDarken);
    m_Renderer->Render();
    ASSERT_EQ(Names(m_Log), (std::vector<std::string>{"sorted", "plain"}));
    EXPECT_TRUE(m_Log[0].darkened);
    EXPECT_FALSE(m_Log[1].darkened);
    EXPECT_NEAR(zk::CGfxRenderer::GetLowLevelRenderer()->GetDarkenFactor(), 0.87f, 1e-6f);
}

TEST_F(FrameTest, ProjectionFollowsTheWindowTag) {
    auto drawable = MakeDrawable("d", 1, 7, &m_Log);
    auto scene = Scene({drawable});
    auto window = std::dynamic_pointer_cast<zk::IGfxRenderWindow>(m_Renderer->GetMainWindow());
    ASSERT_TRUE(window);
    for (uint32_t tag : {0u, 1u, 2u, 3u, 5u}) {
        m_Log.clear();
        window->SetTag(tag);
        m_Renderer->AddRenderPass(Pass(scene));
        m_Renderer->Render();
        ASSERT_EQ(m_Log.size(), 1u) << tag;
        EXPECT_EQ(m_Log[0].projection, zk::MakeTargetProjection(tag, 1366, 768)) << tag;
    }
    // Spot values: upright maps the top-left pixel to (-1, 1); a half turn
    // mirrors both axes; tag 5 draws with the identity.
    const zk::matrix4 upright = zk::MakeTargetProjection(0, 1366, 768);
    EXPECT_FLOAT_EQ(upright.m[0], 2.0f / 1366.0f);
    EXPECT_FLOAT_EQ(upright.m[5], -2.0f / 768.0f);
    EXPECT_EQ(upright.m[10], -0.5f);
    EXPECT_EQ(upright.m[12], -1.0f);
    EXPECT_EQ(upright.m[13], 1.0f);
    const zk::matrix4 half = zk::MakeTargetProjection(2, 1366, 768);
    EXPECT_FLOAT_EQ(half.m[0], -2.0f / 1366.0f);
    EXPECT_FLOAT_EQ(half.m[5], 2.0f / 768.0f);
    const zk::matrix4 quarter = zk::MakeTargetProjection(1, 1366, 768);
    EXPECT_FLOAT_EQ(quarter.m[1], 2.0f / 768.0f);  // x feeds y through the turn
    EXPECT_EQ(zk::MakeTargetProjection(5, 1366, 768), zk::matrix4{});
    EXPECT_EQ(zk::MakePixelProjection(0.0f, 10.0f), zk::matrix4{});
}

TEST_F(FrameTest, RenderTexturesLoadOnceAndDrawBeforeTheWindowWhenRegistered) {
    LogCapture log;
    auto texture = m_Renderer->CreateRenderTexture("rt", 64, 32, true);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_TRUE(texture->LoadResources());
    EXPECT_TRUE(texture->LoadResources());
    EXPECT_EQ(log.Messages('m'), std::vector<std::string>{"Creating Render Texture (64x32), name: rt"});
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(*texture->GetName(), "rt");
    EXPECT_EQ(texture->GetWidth(), 64u);
    EXPECT_FALSE(texture->SetTag(1));
    EXPECT_EQ(texture->GetTag(), 0u);

    // A second texture of the same name is refused by the back end.
    auto clash = m_Renderer->CreateRenderTexture("rt", 16, 16, false);
    EXPECT_FALSE(clash->LoadResources());
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Failed to create Render Texture!"});
    EXPECT_FALSE(clash->IsLoaded());

    auto onTexture = MakeDrawable("onTexture", 9, 7, &m_Log);
    auto onWindow = MakeDrawable("onWindow", 1, 7, &m_Log);
    zk::SRenderPass texturePass = Pass(Scene({onTexture}));
    texturePass.target = texture;
    m_Renderer->AddRenderPass(texturePass);
    m_Renderer->AddRenderPass(Pass(Scene({onWindow})));
    m_Renderer->Render();
    EXPECT_EQ(Names(m_Log), std::vector<std::string>{"onWindow"});  // not registered: not drawn

    m_Log.clear();
    auto textureScene = Scene({onTexture});
    texturePass.scenes = {textureScene};
    m_Renderer->AddRenderPass(texturePass);
    m_Renderer->AddRenderPass(Pass(Scene({onWindow})));
    EXPECT_TRUE(texture->Register());
    m_Renderer->Render();
    ASSERT_EQ(Names(m_Log), (std::vector<std::string>{"onTexture", "onWindow"}));
    EXPECT_EQ(std::vector<int>(m_Log[0].viewport, m_Log[0].viewport + 4), (std::vector<int>{0, 0, 64, 32}));

    EXPECT_TRUE(texture->UnloadResources());
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_FALSE(texture->IsLoaded());
}

TEST_F(FrameTest, RenderWindowsFollowTheirHandle) {
    zk::IRenderer* lowLevel = zk::CGfxRenderer::GetLowLevelRenderer();
    auto window = std::dynamic_pointer_cast<zk::CGfxRenderWindow>(m_Renderer->GetMainWindow());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetLowLevelTarget(), lowLevel->GetRenderWindow());
    EXPECT_TRUE(window->SetWindowHandle(0));  // the current handle: kept as is
    EXPECT_EQ(window->GetLowLevelTarget(), lowLevel->GetRenderWindow());
    zk::CGfxRenderTarget::ReleaseAll();
    EXPECT_FALSE(window->IsCreated());
    EXPECT_EQ(window->GetWidth(), 0u);
    EXPECT_FALSE(window->Resize(100, 100));
    zk::CGfxRenderTarget::RecreateAll();
    EXPECT_EQ(window->GetWindowHandle(), 0u);
    EXPECT_EQ(window->GetLowLevelTarget(), lowLevel->GetRenderWindow());
    EXPECT_EQ(window->GetWidth(), 1366u);
    EXPECT_FALSE(window->Attach(nullptr));
    EXPECT_FALSE(window->GetStatus());

    // A window of its own for another OS window.
    auto other = m_Renderer->CreateRenderWindow();
    int osWindow = 0;
    EXPECT_TRUE(other->SetWindowHandle(reinterpret_cast<uintptr_t>(&osWindow)));
    EXPECT_TRUE(other->IsCreated());
    EXPECT_NE(std::dynamic_pointer_cast<zk::CGfxRenderWindow>(other)->GetLowLevelTarget(), lowLevel->GetRenderWindow());
}

TEST_F(FrameTest, IntermediateTextureComesAndGoesWithItsImages) {
    LogCapture log;
    EXPECT_TRUE(m_Renderer->EnableIntermediateTexture(false, true, {1024, 768}));
    EXPECT_TRUE(m_Renderer->EnableIntermediateTexture(true, false, {1024, 768}));
    ASSERT_TRUE(m_Renderer->GetIntermediateTexture());
    // The image of the intermediate texture's name shows it.
    std::shared_ptr<zk::IGfxImage> shown = m_Renderer->GetImage("__FS_TEX__");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IsLoaded());
    EXPECT_EQ(1024u, shown->GetWidth());
    EXPECT_TRUE(m_Renderer->EnableIntermediateTexture(false, false, {1024, 768}));
    EXPECT_FALSE(m_Renderer->GetIntermediateTexture());
    EXPECT_FALSE(shown->IsLoaded());
    const std::vector<std::string> traces = log.Messages('t');
    EXPECT_NE(std::find(traces.begin(), traces.end(),
                        "Renderer: ## Create intermediate texture (1024x768) fit to window: 0 ##"),
              traces.end());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "Renderer: ## Destroy intermediate texture (1024x768) ##"),
              traces.end());
    // The partial set is gone: its render texture left the back end, so the
    // name can be used again.
    auto again = m_Renderer->CreateRenderTexture("__FS_TEX__", 8, 8, false);
    EXPECT_TRUE(again->LoadResources());
}

TEST(FrameMath, Letterbox) {
    struct Case {
        int pw, ph, ww, wh;
        bool fit;
        int width, height;
        float x, y;
    };
    const Case cases[] = {
        {1024, 768, 1920, 1080, false, 1440, 1080, 240.0f, 0.0f},
        {1024, 768, 1920, 1080, true, 1920, 1080, 0.0f, 0.0f},
        {1920, 1080, 1024, 768, false, 1024, 576, 0.0f, 96.0f},
        {1024, 768, 1024, 768, false, 1024, 768, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const zk::SLetterbox box = zk::ComputeLetterbox(c.pw, c.ph, c.ww, c.wh, c.fit);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        EXPECT_EQ(box.offsetX, c.x);
        EXPECT_EQ(box.offsetY, c.y);
    }
}

TEST(FrameMath, ViewportPixels) {
    zk::CGfxViewport viewport;
    EXPECT_EQ(*viewport.GetClearColor(), (zk::color{0, 0, 0, 1}));
    EXPECT_TRUE(viewport.GetClear());
    zk::SPixelRect whole = zk::ViewportToPixels(viewport, 800, 600);
    EXPECT_EQ(whole.width, 800);
    EXPECT_EQ(whole.height, 600);
    viewport.SetRect(0.25f, 0.0f, 0.5f, 1.0f);
    const zk::SPixelRect rect = zk::ViewportToPixels(viewport, 1366, 768);
    EXPECT_EQ(rect.x, 342);
    EXPECT_EQ(rect.y, 0);
    EXPECT_EQ(rect.width, 683);
    EXPECT_EQ(rect.height, 768);
}

TEST_F(FrameTest, EveryFrameIsTimedAndLeavesNoPasses) {
    const int index = m_Renderer->GetFrameIndex();
    m_Renderer->Render();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    m_Renderer->AddRenderPass(Pass(Scene({})));
    m_Renderer->Render();
    EXPECT_EQ(m_Renderer->GetFrameIndex(), (index + 2) % zk::CGfxRenderer::kFrameTimeSlots);
    EXPECT_GE(m_Renderer->GetFrameTimes()[static_cast<size_t>(index + 1)], 2000.0f);
    EXPECT_TRUE(m_Renderer->GetRenderPasses().empty());
    for (int i = 0; i < zk::CGfxRenderer::kFrameTimeSlots; ++i) m_Renderer->Render();
    EXPECT_EQ(m_Renderer->GetFrameIndex(), (index + 2) % zk::CGfxRenderer::kFrameTimeSlots);
}

}  // namespace
}  // namespace rendertest
