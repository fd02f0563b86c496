// Facade services that other parts of the renderer provide (image and font
// managers, reset and switching, console commands, debug texts, off-screen
// operations). Until those parts are present each answers with a logged
// refusal, so a caller never mistakes the answer for success.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {
namespace {

// The missing-texture mark: "NO TEX", 7 rows of 32 columns.
const char* const kMissingMark[7] = {
    "................................", "..#...#..##....#####.###.#...#..", "..##..#.#..#.....#...#....#.#...",
    "..#.#.#.#..#.....#...##....#....", "..#..##.#..#.....#...#....#.#...", "..#...#..##......#...###.#...#..",
    "................................",
};

uint32_t PackArgb(float r, float g, float b, float a) {
    const auto channel = [](float c) { return static_cast<uint32_t>(c * 255.0f); };
    return (channel(a) << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

}  // namespace

void CGfxRenderer::BuildMissingTexturePixels(uint32_t* pixels) {
    static const uint32_t kPurple = PackArgb(0.5f, 0.0f, 0.8f, 1.0f);
    static const uint32_t kGreen = PackArgb(0.3f, 1.0f, 0.3f, 1.0f);
    static const uint32_t kRed = PackArgb(1.0f, 0.3f, 0.3f, 1.0f);
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < 32; ++column) {
            uint32_t& pixel = pixels[row * 32 + column];
            if (row >= 2 && row <= 29 && kMissingMark[(row - 2) % 7][column] == '#')
                pixel = kPurple;
            else if ((row + column) % 5 == 0)
                pixel = 0;
            else
                pixel = (row + column) % 2 != 0 ? kGreen : kRed;
        }
    }
}

std::shared_ptr<ITexture> CGfxRenderer::GetMissingTexture() {
    if (m_missingTexture || !m_lowLevel) return m_missingTexture;
    uint32_t pixels[32 * 32];
    BuildMissingTexturePixels(pixels);
    STextureDesc description;
    description.data = pixels;
    description.dataSize = sizeof(pixels);
    description.format = 0;
    description.width = 32;
    description.height = 32;
    m_missingTexture = m_lowLevel->CreateTexture(description);
    return m_missingTexture;
}

void CGfxRenderer::OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target) {
    auto* texture = dynamic_cast<IGfxRenderTexture*>(target.get());
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::OnRenderTextureLoaded",
                "No image manager binds render texture %s", texture ? texture->GetName()->c_str() : "");
}

void CGfxRenderer::OnRenderTextureUnloaded(const std::string& name) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::OnRenderTextureUnloaded",
                "No image manager detaches render texture %s", name.c_str());
}

bool CGfxRenderer::DoResetRenderer(int) {
    LogUnavailable("CGfxRenderer::DoResetRenderer");
    return false;
}

bool CGfxRenderer::SwitchRenderer(int) {
    LogUnavailable("CGfxRenderer::SwitchRenderer");
    return false;
}

std::shared_ptr<IGfxImage> CGfxRenderer::GetImage(const std::string&) {
    LogUnavailable("CGfxRenderer::GetImage");
    return nullptr;
}

std::shared_ptr<IGfxFont> CGfxRenderer::GetFont(const std::string&) {
    LogUnavailable("CGfxRenderer::GetFont");
    return nullptr;
}

bool CGfxRenderer::SetFullScreen(bool) {
    LogUnavailable("CGfxRenderer::SetFullScreen");
    return false;
}

bool CGfxRenderer::SetFullScreenSize(const vec2i&) {
    LogUnavailable("CGfxRenderer::SetFullScreenSize");
    return false;
}

bool CGfxRenderer::ExecuteCommand(const std::string&) {
    LogUnavailable("CGfxRenderer::ExecuteCommand");
    return false;
}

void CGfxRenderer::DrawDebugTextCentered(const vec2&, const std::string&, const color&, float) {
    LogUnavailable("CGfxRenderer::DrawDebugTextCentered");
}

void CGfxRenderer::DrawDebugText(const std::string& text, const color& textColor, float scale) {
    DrawDebugTextAt(text, textColor, 0xFFFF, 0xFFFF, scale);
}

bool CGfxRenderer::DrawDebugTextAt(const std::string&, const color&, uint16_t, uint16_t, float) {
    LogUnavailable("CGfxRenderer::DrawDebugTextAt");
    return false;
}

bool CGfxRenderer::FindDisplayMode(int, int, int, int&, int&) {
    LogUnavailable("CGfxRenderer::FindDisplayMode");
    return false;
}

bool CGfxRenderer::RefreshFonts() {
    LogUnavailable("CGfxRenderer::RefreshFonts");
    return false;
}

std::shared_ptr<IGfxImage> CGfxRenderer::CreateImageFromPixels(const std::string&, const SPixelData&) {
    LogUnavailable("CGfxRenderer::CreateImageFromPixels");
    return nullptr;
}

std::shared_ptr<IGfxImage> CGfxRenderer::CreateImageFromRgba(const std::string&, const void*, int32_t, int32_t) {
    LogUnavailable("CGfxRenderer::CreateImageFromRgba");
    return nullptr;
}

void CGfxRenderer::UnbindTexture(const std::string&) { LogUnavailable("CGfxRenderer::UnbindTexture"); }

bool CGfxRenderer::GetTextureSize(const std::string&, int&, int&) {
    LogUnavailable("CGfxRenderer::GetTextureSize");
    return false;
}

bool CGfxRenderer::CollectImageGarbage() {
    LogUnavailable("CGfxRenderer::CollectImageGarbage");
    return false;
}

bool CGfxRenderer::ConvertTextureToZtex(const std::shared_ptr<IStream>&, bool, std::vector<uint8_t>&) {
    LogUnavailable("CGfxRenderer::ConvertTextureToZtex");
    return false;
}

bool CGfxRenderer::ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>&, int&, int&, std::vector<uint32_t>&) {
    LogUnavailable("CGfxRenderer::ReadTargetPixels");
    return false;
}

std::shared_ptr<IGfxImage> CGfxRenderer::CaptureImage(const std::string&) {
    LogUnavailable("CGfxRenderer::CaptureImage");
    return nullptr;
}

std::shared_ptr<IGfxFont> CGfxRenderer::CaptureFont(const std::string&) {
    LogUnavailable("CGfxRenderer::CaptureFont");
    return nullptr;
}

}  // namespace zk
