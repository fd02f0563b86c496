// Resetting and switching the low-level renderer over the null back end:
// images, fonts, texts, targets and buffers come back; full screen and
// display modes.

#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/ResourceManagers/FontInstance.h"
#include "Tests/NewRenderer/Fonts/FontScene.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"

namespace servicetest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

class RendererResetTest : public fonttest::FontScene {
protected:
    void SetUp() override {
        FontScene::SetUp();
        renderertest::Bytes png;
        std::vector<uint8_t> rgba(16 * 8 * 4, 99);
        stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 8, 4, rgba.data(), 16 * 4);
        AddFile("picture.png", png);
        ASSERT_TRUE(Root().AddFont("Body", Face(20, 20)));
        StartRenderer();
    }
};

TEST_F(RendererResetTest, SwitchingToTheCurrentTypeDoesNothing) {
    const std::shared_ptr<IRenderer> before = m_Renderer->GetLowLevel();
    const std::shared_ptr<ITexture> missing = m_Renderer->GetMissingTexture();
    EXPECT_TRUE(m_Renderer->SwitchRenderer(kRendererNull));
    EXPECT_EQ(m_Renderer->GetLowLevel(), before);
    EXPECT_EQ(m_Renderer->GetMissingTexture(), missing);
}

TEST_F(RendererResetTest, ASwitchRebuildsImagesFontsTextsTargetsAndBuffers) {
    auto scene = m_Renderer->GetMainScene();
    auto image = std::dynamic_pointer_cast<CGfxImage2D>(m_Renderer->CreateImage2D());
    image->SetTextureName("picture.png");
    image->LoadResources();
    scene->AddObject(std::static_pointer_cast<IGfxObject>(image));
    auto text = std::dynamic_pointer_cast<CGfxText2D>(m_Renderer->CreateText2D());
    text->SetFontName("Body");
    text->SetText("Reset me");
    text->LoadResources();
    scene->AddObject(std::static_pointer_cast<IGfxObject>(text));
    ASSERT_TRUE(m_Renderer->EnableIntermediateTexture(true, false, {320, 200}));
    ASSERT_TRUE(m_Renderer->Render());
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    ASSERT_TRUE(font);
    const std::shared_ptr<ITexture> oldPage = font->GetTexture(0);
    const auto oldImage = std::dynamic_pointer_cast<CGfxImage>(image->GetImage());
    ASSERT_TRUE(oldPage && oldImage && oldImage->IsLoaded());
    const std::shared_ptr<IRenderer> before = m_Renderer->GetLowLevel();

    LogCapture log;
    EXPECT_TRUE(m_Renderer->SwitchRenderer(kRendererOpenGl));
    EXPECT_NE(m_Renderer->GetLowLevel(), before);
    EXPECT_EQ(m_Renderer->GetRendererType(), kRendererOpenGl);
    const std::vector<std::string> lines = log.Messages('m');
    const std::vector<std::string> order = {
        "Renderer: Switching low level renderer ...", "Renderer: Rederer resources freed",
        "Renderer: Low level renderer finalized",     "Renderer: New low level renderer initialized OK",
        "Renderer: New rederer resources loaded",     "Renderer: Vertex data reloaded"};
    size_t at = 0;
    for (const std::string& line : lines)
        if (at < order.size() && line == order[at]) ++at;
    EXPECT_EQ(at, order.size());

    // The font has page textures of the new back end, the image a texture
    // again, the text its ranges, the intermediate texture its size.
    ASSERT_TRUE(font->GetTexture(0));
    EXPECT_NE(font->GetTexture(0), oldPage);
    EXPECT_TRUE(oldImage->IsLoaded());
    ASSERT_TRUE(m_Renderer->GetIntermediateTexture());
    EXPECT_EQ(m_Renderer->GetIntermediateTexture()->GetWidth(), 320u);
    ASSERT_TRUE(m_Renderer->GetFrameChart());
    ASSERT_TRUE(m_Renderer->GetMissingTexture());
    std::shared_ptr<IGfxImage> missing = m_Renderer->GetImage("__NO_TEX__");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsLoaded());
    EXPECT_EQ(std::dynamic_pointer_cast<CGfxImage>(missing)->GetTexture(), m_Renderer->GetMissingTexture());
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_TRUE(text->GetVertexRange().HasValidVertices());
    EXPECT_FALSE(text->GetBatches().empty());

    // Off and on again: the null back end, then the last real type.
    EXPECT_TRUE(m_Renderer->DisableRenderer());
    EXPECT_EQ(m_Renderer->GetRendererType(), kRendererNull);
    EXPECT_TRUE(m_Renderer->EnableRenderer());
    EXPECT_EQ(m_Renderer->GetRendererType(), kRendererOpenGl);
    EXPECT_TRUE(font->GetTexture(0));
    EXPECT_TRUE(m_Renderer->Render());
}

TEST_F(RendererResetTest, ABackEndTheFactoryCannotMakeLeavesNoRendererUntilTheNextSwitch) {
    // This program links no device back end.
    LogCapture log;
    EXPECT_FALSE(m_Renderer->SwitchRenderer(kRendererDirectX9));
    EXPECT_FALSE(m_Renderer->GetLowLevel());
    EXPECT_EQ(m_Renderer->GetRendererType(), kRendererNull);
    EXPECT_FALSE(m_Renderer->Render());
    EXPECT_TRUE(m_Renderer->SwitchRenderer(kRendererOpenGlShader));
    EXPECT_TRUE(m_Renderer->GetLowLevel());
    EXPECT_TRUE(m_Renderer->Render());
}

TEST_F(RendererResetTest, FullScreenFollowsTheBackEndAndSurvivesAReset) {
    LogCapture log;
    EXPECT_TRUE(m_Renderer->SetFullScreen(false));
    EXPECT_TRUE(log.Has('t', "Renderer: SetFullScreen(false)"));
    EXPECT_FALSE(m_Renderer->GetLowLevel()->IsFullScreen());
    EXPECT_TRUE(m_Renderer->SetFullScreenSize({0, 0}));
    EXPECT_TRUE(log.Has('t', "Renderer: SetFullScreenSize: (0, 0)"));
    EXPECT_TRUE(m_Renderer->SetFullScreen(true));
    EXPECT_TRUE(m_Renderer->IsFullScreen());
    EXPECT_TRUE(m_Renderer->GetLowLevel()->IsFullScreen());
    const std::shared_ptr<IRenderTarget> window = m_Renderer->GetLowLevel()->GetRenderWindow();
    EXPECT_TRUE(log.Has('m', "Renderer: Changed to fullscreen mode with resolution " +
                                 std::to_string(window->GetWidth()) + "x" + std::to_string(window->GetHeight()) +
                                 ", desired res was 0x0"));
    int width = -1, height = -1;
    EXPECT_TRUE(m_Renderer->GetFullScreenResolution(width, height));

    EXPECT_TRUE(m_Renderer->SetFullScreenSize({640, 480}));
    EXPECT_TRUE(m_Renderer->SwitchRenderer(kRendererOpenGl));
    EXPECT_TRUE(m_Renderer->IsFullScreen());
    EXPECT_TRUE(m_Renderer->GetLowLevel()->IsFullScreen());
    EXPECT_EQ(m_Renderer->GetLowLevel()->GetRenderWindow()->GetWidth(), 640);
    EXPECT_TRUE(m_Renderer->SetFullScreen(false));
    EXPECT_FALSE(m_Renderer->GetLowLevel()->IsFullScreen());
    EXPECT_TRUE(log.Contains("Renderer: Changed to window mode with resolution"));
}

TEST_F(RendererResetTest, TheLargestDisplayModeWithinTheBoundsOfTheAdapterIsChosen) {
    const std::vector<SAdapterDisplayMode> modes = {
        {0, 60, 2560, 1440}, {0, 60, 1920, 1080}, {0, 75, 1920, 1200}, {0, 60, 1280, 720}};
    const struct {
        int maxWidth, maxHeight, adapter;
        bool found;
        int width, height;
    } cases[] = {{1920, 1080, 0, true, 1920, 1080}, {1920, 1200, 0, true, 1920, 1200},
                 {4000, 4000, 0, true, 2560, 1440}, {1920, 1080, 1, false, 0, 0},
                 {1000, 700, 0, false, 0, 0},       {-1, -1, 0, true, 2560, 1440}};
    for (const auto& c : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(CGfxRenderer::PickDisplayMode(modes, c.maxWidth, c.maxHeight, c.adapter, width, height), c.found);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    int width = 0, height = 0;
    EXPECT_FALSE(CGfxRenderer::PickDisplayMode({}, 100, 100, 0, width, height));
    // The null back end lists no modes.
    EXPECT_FALSE(m_Renderer->FindDisplayMode(1920, 1080, 0, width, height));
}

}  // namespace
}  // namespace servicetest
