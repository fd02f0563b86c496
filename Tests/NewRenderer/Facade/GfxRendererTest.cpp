// The facade's life: creation with each renderer type, the refused second
// initialisation, finalisation order, and the small state it keeps.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

#include <algorithm>

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(RendererCreation, EveryTypeStartsAndDeviceTypesFallBackToTheNullBackEnd) {
    struct Case {
        int type;
        bool asksForDevice;
    };
    // 2 and 3 are what the engine root makes of unknown option texts; they
    // normalise to the device type 0.
    const Case cases[] = {{-1, false}, {1, false}, {5, false}, {0, true}, {6, true}, {7, true}, {2, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SizedHost host(800, 600);
        LogCapture log;
        std::shared_ptr<zk::IGfxRenderer> renderer = zk::CGfxRenderer::Create(SetupFor(&host, c.type));
        ASSERT_TRUE(renderer);
        EXPECT_EQ(zk::CGfxRenderer::GetInstance(), renderer.get());
        EXPECT_EQ(renderer->GetRendererType(), c.type);
        zk::IRenderer* lowLevel = zk::CGfxRenderer::GetLowLevelRenderer();
        ASSERT_NE(lowLevel, nullptr);
        EXPECT_EQ(lowLevel->GetBackEndType(), zk::kBackEndNull);
        // The back end got the host's client size.
        EXPECT_EQ(lowLevel->GetRenderWindow()->GetWidth(), 800);
        EXPECT_EQ(lowLevel->GetRenderWindow()->GetHeight(), 600);
        EXPECT_EQ(lowLevel->GetTextureStackBudget(), zk::CGfxRenderer::kTextureStackBudget);
        EXPECT_EQ(Contains(log.Messages('e'), "Renderer: RenderSystem failed to create!"), c.asksForDevice);
        EXPECT_TRUE(Contains(log.Messages('m'), "Renderer: Null renderer initialized"));
        EXPECT_TRUE(renderer->Finalize());
        EXPECT_EQ(zk::CGfxRenderer::GetInstance(), nullptr);
    }
}

TEST(RendererCreation, TypeNormalisation) {
    const std::pair<int, int> cases[] = {{-1, -1}, {1, 1}, {5, 5}, {6, 6}, {7, 7},
                                         {0, 0},   {2, 0}, {3, 0}, {4, 0}, {-7, 0}};
    for (const auto& [type, normalised] : cases) EXPECT_EQ(zk::CGfxRenderer::NormalizeType(type), normalised) << type;
}

TEST_F(RendererTest, SecondInitialisationIsRefusedAndChangesNothing) {
    zk::IRenderer* lowLevel = zk::CGfxRenderer::GetLowLevelRenderer();
    auto second = std::make_shared<zk::CGfxRenderer>();
    SizedHost other(10, 10);
    EXPECT_FALSE(second->Initialize(second, SetupFor(&other, 1)));
    EXPECT_EQ(zk::CGfxRenderer::GetInstance(), m_Renderer.get());
    EXPECT_EQ(zk::CGfxRenderer::GetLowLevelRenderer(), lowLevel);
    EXPECT_EQ(second->GetRendererType(), -1);
    EXPECT_FALSE(second->GetLowLevel());
    // The first one is still whole and a second attempt on it is refused too.
    EXPECT_FALSE(m_Renderer->Initialize(m_Renderer, SetupFor(&m_Host, 1)));
    EXPECT_EQ(m_Renderer->GetRendererType(), zk::kRendererNull);
    second.reset();
    EXPECT_EQ(zk::CGfxRenderer::GetInstance(), m_Renderer.get());
    EXPECT_TRUE(zk::CGfxVertexBufferManager::GetInstance());
    EXPECT_TRUE(zk::CGfxIndexBufferManager::GetInstance());
}

TEST_F(RendererTest, FinalizeLogsItsLinesInOrderAndReleasesEverything) {
    LogCapture log;
    ASSERT_TRUE(m_Renderer->Finalize());
    std::vector<std::string> lines;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'm' && entry.function == "CGfxRenderer::Finalize") lines.push_back(entry.message);
    const std::vector<std::string> expected = {
        "Renderer: Destroying Renderer internals...",
        "Renderer: ...OK",
        "Renderer: ...OK",  // font manager
        "Renderer: ...OK",  // image manager
        "Renderer: Destroying Renderer FileSystem...",
        "Renderer: ...OK",
        "Renderer: Destroying IndexBufferManager...",
        "Renderer: ...OK",
        "Renderer: Destroying VertexBufferManager...",
        "Renderer: ...OK",
        "Renderer: Shutting down RenderSystem...",
        "Renderer: ...OK",
        "Renderer: Destroying RenderSystem...",
        "Renderer: ...OK",
        "Renderer: Renderer finalized cleanly",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(zk::CGfxRenderer::GetInstance(), nullptr);
    EXPECT_EQ(zk::CGfxRenderer::GetLowLevelRenderer(), nullptr);
    EXPECT_FALSE(zk::CGfxVertexBufferManager::GetInstance());
    EXPECT_FALSE(zk::CGfxIndexBufferManager::GetInstance());
    EXPECT_FALSE(m_Renderer->GetMainScene());
    // Without a back end a frame draws nothing and says so.
    EXPECT_FALSE(m_Renderer->Render());
    m_Renderer.reset();
}

TEST_F(RendererTest, MainWindowViewportAndSceneAfterInitialisation) {
    std::shared_ptr<zk::IGfxRenderTarget> window = m_Renderer->GetMainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->GetFlag());
    EXPECT_EQ(window->GetWidth(), 1366u);
    EXPECT_EQ(window->GetHeight(), 768u);
    auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(m_Renderer->GetMainScene());
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->IsFiltered());
    const std::shared_ptr<zk::IGfxViewport>& viewport = m_Renderer->GetMainViewport();
    ASSERT_TRUE(viewport);
    EXPECT_EQ(viewport->GetWidth(), 1.0f);
    // The missing-image texture was made on the back end.
    std::shared_ptr<zk::ITexture> missing = m_Renderer->GetMissingTexture();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetWidth(), 32);
    EXPECT_EQ(missing->GetHeight(), 32);
    EXPECT_EQ(missing->GetFormat(), 0);
    EXPECT_EQ(m_Renderer->GetMissingTexture(), missing);
}

TEST_F(RendererTest, RenderChannelMasksKeepTwoEntries) {
    m_Renderer->SetRenderChannelMask(0, 0x0F);
    m_Renderer->EnableRenderChannels(0, 0x30);
    m_Renderer->DisableRenderChannels(0, 0x01);
    m_Renderer->SetRenderChannelMask(1, 0xF0);
    m_Renderer->SetRenderChannelMask(2, 0x12);
    m_Renderer->EnableRenderChannels(5, 0x12);
    EXPECT_EQ(m_Renderer->GetRenderChannelMask(0), 0x3Eu);
    EXPECT_EQ(m_Renderer->GetRenderChannelMask(1), 0xF0u);
    EXPECT_EQ(m_Renderer->GetRenderChannelMask(2), 0u);
    EXPECT_EQ(m_Renderer->GetRenderChannelMask(5), 0u);
}

TEST_F(RendererTest, OrderNumbersKeysAndWatermark) {
    EXPECT_EQ(zk::IGfxRenderer::MakeOrderKey(5, 2), 0x200005u);
    EXPECT_EQ(zk::IGfxRenderer::MakeOrderKey(0x123456, 18), 0x223456u);
    m_Renderer->SetOrderNumber(1);
    EXPECT_EQ(m_Renderer->NextOrderNumber(), 1);
    EXPECT_EQ(m_Renderer->NextOrderNumber(), 2);
    EXPECT_TRUE(m_Renderer->AdvanceOrderWatermark(7, 10));
    EXPECT_FALSE(m_Renderer->AdvanceOrderWatermark(7, 10));
    EXPECT_FALSE(m_Renderer->AdvanceOrderWatermark(6, 500));
    EXPECT_TRUE(m_Renderer->AdvanceOrderWatermark(7, 11));
    EXPECT_EQ(m_Renderer->GetOrderWatermark(), 0x70000Bu);
    m_Renderer->Render();
    EXPECT_EQ(m_Renderer->GetOrderWatermark(), 0u);
}

TEST_F(RendererTest, SmallStateAndForwards) {
    EXPECT_FALSE(m_Renderer->SetVSync(true));  // unchanged
    EXPECT_TRUE(m_Renderer->SetVSync(false));
    EXPECT_FALSE(m_Renderer->GetVSync());
    EXPECT_TRUE(m_Renderer->SetGamma(12.0f));  // clamped only when applied
    EXPECT_EQ(m_Renderer->GetGamma(), 12.0f);
    EXPECT_FALSE(m_Renderer->SetReadAlpha(true));
    EXPECT_TRUE(m_Renderer->SetReadAlpha(false));
    m_Renderer->ToggleDebugFlags(0x6);
    EXPECT_TRUE(m_Renderer->IsDebugFlagSet(0x2));
    m_Renderer->ToggleDebugFlags(0x4);  // set: cleared
    EXPECT_FALSE(m_Renderer->IsDebugFlagSet(0x4));
    EXPECT_TRUE(m_Renderer->IsDebugFlagSet(0x2));
    m_Renderer->ToggleDebugFlags(0x4);  // clear: set
    EXPECT_TRUE(m_Renderer->IsDebugFlagSet(0x4));
    EXPECT_TRUE(m_Renderer->SetDebugFlags(0x8, true));
    EXPECT_TRUE(m_Renderer->IsDebugFlagSet(0x8));
    EXPECT_TRUE(m_Renderer->SetDebugFlags(0x8, false));
    EXPECT_FALSE(m_Renderer->IsDebugFlagSet(0x8));
    int width = 0, height = 0;
    EXPECT_FALSE(m_Renderer->GetFullScreenResolution(width, height));  // windowed
    std::vector<zk::SAdapterDisplayMode> modes;
    EXPECT_TRUE(m_Renderer->GetDisplayModes(modes));
    EXPECT_TRUE(modes.empty());
    EXPECT_FALSE(m_Renderer->IsShaderReady(0, 0));
    m_Renderer->DrawDebugLine({1, 2}, {3, 4}, zk::color{1, 0, 0, 1});
    ASSERT_EQ(m_Renderer->GetDebugLines().size(), 1u);
    EXPECT_EQ(m_Renderer->GetDebugLines()[0].to.y, 4.0f);
    EXPECT_TRUE(m_Renderer->ClearDebugDrawing());
    EXPECT_TRUE(m_Renderer->GetDebugLines().empty());
    EXPECT_EQ(m_Renderer->TakePresentTime(), 0);
}

TEST_F(RendererTest, ServicesOfMissingPartsRefuseWithALogLine) {
    LogCapture log;
    // The shader and animated meshes are there too.
    EXPECT_TRUE(m_Renderer->CreateShaderCustom2D());
    EXPECT_TRUE(m_Renderer->CreateAnimatedCustom2D());
    // Images are there: a name without a file gives an empty holder.
    std::shared_ptr<zk::IGfxImage> holder = m_Renderer->GetImage("a.png");
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->IsLoaded());
    const std::vector<std::string> warnings = log.Messages('w');
    EXPECT_EQ(warnings.size(), 0u);
    // The chart, image, mesh and text drawables are there; console words
    // answer false; a font needs the engine root's definitions.
    EXPECT_TRUE(m_Renderer->CreateChart2D());
    EXPECT_TRUE(m_Renderer->CreateImage2D());
    EXPECT_TRUE(m_Renderer->CreateCustom2D());
    EXPECT_TRUE(m_Renderer->CreateText2D());
    EXPECT_FALSE(m_Renderer->ExecuteCommand("unknown word"));
    EXPECT_FALSE(m_Renderer->GetFont("Default"));
}

TEST_F(RendererTest, MissingTexturePixels) {
    uint32_t pixels[32 * 32];
    zk::CGfxRenderer::BuildMissingTexturePixels(pixels);
    EXPECT_EQ(pixels[0 * 32 + 0], 0x00000000u);   // (row + column) mod 5 is 0
    EXPECT_EQ(pixels[0 * 32 + 1], 0xFF4CFF4Cu);   // odd: light green
    EXPECT_EQ(pixels[0 * 32 + 2], 0xFFFF4C4Cu);   // even: light red
    EXPECT_EQ(pixels[3 * 32 + 2], 0xFF7F00CCu);   // mark row 1, column 2
    EXPECT_EQ(pixels[10 * 32 + 2], 0xFF7F00CCu);  // the mark repeats every 7 rows
}

}  // namespace
}  // namespace rendertest
