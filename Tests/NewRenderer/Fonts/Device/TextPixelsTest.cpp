// Text drawn through the device back end into a hidden window and read back:
// the glyphs' coverage lands on the pixels FreeType puts it on, tinted by
// the colour runs; the same after switching from the null back end.

#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "Tests/NewRenderer/Fonts/FontScene.h"

#include <SDL2/SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace fonttest {
namespace {

using namespace zk;

constexpr int kWidth = 128, kHeight = 64;

class WindowHost : public IHost {
public:
    explicit WindowHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return kWidth; }
    int GetClientHeight() override { return kHeight; }

private:
    SDL_Window* m_Window;
};

// One glyph's coverage as FreeType renders it at the font's size.
struct Coverage {
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> values;
};

Coverage RenderDirect(uint32_t codePoint, float size) {
    Coverage out;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kSystemDejaVuSans, 0, &face) == 0 &&
        FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 96, 96) == 0 &&
        FT_Load_Char(face, codePoint, FT_LOAD_CROP_BITMAP | FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        out.left = face->glyph->bitmap_left, out.top = face->glyph->bitmap_top;
        out.width = int(bitmap.width), out.rows = int(bitmap.rows);
        for (int y = 0; y < out.rows; ++y)
            for (int x = 0; x < out.width; ++x) out.values.push_back(bitmap.buffer[y * bitmap.pitch + x]);
    }
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    return out;
}

class TextPixelsTest : public FontScene {
protected:
    void SetUp() override {
        FontScene::SetUp();
        m_Window = SDL_CreateWindow("text", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr);
        m_WindowHost = std::make_unique<WindowHost>(m_Window);
        ASSERT_TRUE(Root().AddFont("Big", Face(32, 32)));
    }
    void TearDown() override {
        FontScene::TearDown();
        if (m_Window) SDL_DestroyWindow(m_Window);
    }

    // Draws the text at (x, y) over black and answers the window's pixels.
    std::vector<uint32_t> Draw(const std::shared_ptr<CGfxText2D>& text, float x, float y) {
        auto scene = std::dynamic_pointer_cast<CGfxScene2D>(m_Renderer->CreateScene2D());
        text->SetTransform(MakeTranslation(x, y, 0.0f));
        text->LoadResources();
        scene->AddObject(std::static_pointer_cast<IGfxObject>(text));
        auto viewport = std::make_shared<CGfxViewport>();
        viewport->SetClearColor({0, 0, 0, 1});
        SRenderPass pass;
        pass.viewport = viewport;
        pass.scenes.push_back(scene);
        m_Renderer->ClearRenderPasses();
        EXPECT_TRUE(m_Renderer->AddRenderPass(pass));
        EXPECT_TRUE(m_Renderer->Render());
        std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
        EXPECT_TRUE(CGfxRenderer::GetLowLevelRenderer()->GetRenderWindow()->ReadPixels(pixels.data(),
                                                                                       int32_t(pixels.size() * 4)));
        m_Renderer->ClearRenderPasses();
        scene->RemoveObject(std::static_pointer_cast<IGfxObject>(text));
        return pixels;
    }

    // Every pixel of the glyph box holds the coverage in the channels the
    // colour has (0 or 255 each); returns the number of covered pixels.
    int ExpectGlyph(const std::vector<uint32_t>& pixels, uint32_t codePoint, int penX, int baselineY, uint32_t rgb) {
        const Coverage glyph = RenderDirect(codePoint, 32.0f);
        EXPECT_FALSE(glyph.values.empty());
        // The font layer's own gamma curve (gamma 1) maps FreeType's coverage.
        auto library = CFreeTypeFontLibrary::Create();
        auto layer = std::dynamic_pointer_cast<CFreeTypeFont>(library->Open(kDejaVuName));
        EXPECT_TRUE(layer && layer->Setup(32.0f, 0.0f, true, false, 1.0f));
        if (!layer) return 0;
        const auto& gamma = layer->GetGammaTable();
        int covered = 0, wrong = 0;
        for (int y = 0; y < glyph.rows; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                const int px = penX + glyph.left + x, py = baselineY - glyph.top + y;
                if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
                const uint32_t pixel = pixels[size_t(py) * kWidth + px];
                const int coverage = gamma[glyph.values[size_t(y) * glyph.width + x]];
                covered += coverage == 255;
                for (int shift : {16, 8, 0}) {
                    const int expected = (rgb >> shift & 255) ? coverage : 0;
                    wrong += std::abs(int(pixel >> shift & 255) - expected) > 3;
                }
            }
        EXPECT_EQ(wrong, 0) << "glyph " << codePoint;

        return covered;
    }

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<WindowHost> m_WindowHost;
};

TEST_F(TextPixelsTest, GlyphsLandWhereFreeTypePutsThemInTheirRunsColours) {
    StartRenderer(kRendererDirectX9, m_WindowHost.get());
    ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);
    auto text = std::dynamic_pointer_cast<CGfxText2D>(m_Renderer->CreateText2D());
    text->SetFontName("Big");
    text->SetText("HW");
    auto runs = std::make_shared<SColorRunList>();
    runs->runs = {{0, 0xFFFFFFFF}, {1, 0xFFFF0000}};
    text->SetColorRuns(runs);
    const std::vector<uint32_t> pixels = Draw(text, 6.0f, 4.0f);
    std::shared_ptr<CGfxFont> font = text->GetCapturedFont();
    ASSERT_TRUE(font);
    const int baseline = 4 + font->GetUnscaledAscender();
    const int h = font->FindGlyph('H')->advance;
    EXPECT_GT(ExpectGlyph(pixels, 'H', 6, baseline, 0xFFFFFF), 30);
    EXPECT_GT(ExpectGlyph(pixels, 'W', 6 + h, baseline, 0xFF0000), 30);
    // Right of the text the window stays black.
    for (int y = 0; y < kHeight; ++y) EXPECT_EQ(pixels[size_t(y) * kWidth + kWidth - 2] & 0xFFFFFF, 0u);
}

TEST_F(TextPixelsTest, AfterSwitchingFromTheNullBackEndTheDeviceDrawsTheSameText) {
    StartRenderer(kRendererNull, m_WindowHost.get());
    auto text = std::dynamic_pointer_cast<CGfxText2D>(m_Renderer->CreateText2D());
    text->SetFontName("Big");
    text->SetText("H");
    text->LoadResources();
    m_Renderer->GetMainScene()->AddObject(std::static_pointer_cast<IGfxObject>(text));
    ASSERT_TRUE(m_Renderer->Render());
    ASSERT_TRUE(text->GetCapturedFont()->GetTexture(0));

    ASSERT_TRUE(m_Renderer->SwitchRenderer(kRendererDirectX9));
    ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);
    m_Renderer->GetMainScene()->RemoveObject(std::static_pointer_cast<IGfxObject>(text));
    const std::vector<uint32_t> pixels = Draw(text, 10.0f, 2.0f);
    const int baseline = 2 + text->GetCapturedFont()->GetUnscaledAscender();
    EXPECT_GT(ExpectGlyph(pixels, 'H', 10, baseline, 0xFFFFFF), 30);

    // And back to the null back end.
    EXPECT_TRUE(m_Renderer->SwitchRenderer(kRendererNull));
    EXPECT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndNull);
    EXPECT_TRUE(m_Renderer->Render());
}

}  // namespace
}  // namespace fonttest
