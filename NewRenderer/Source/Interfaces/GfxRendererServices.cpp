// Facade services of the image and font managers, the missing texture and
// the off-screen operations.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"
#include "NewRenderer/Source/ResourceManagers/ImageManager.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <algorithm>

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
    if (m_MissingTexture || !m_LowLevel) return m_MissingTexture;
    uint32_t pixels[32 * 32];
    BuildMissingTexturePixels(pixels);
    STextureDesc description;
    description.data = pixels;
    description.dataSize = sizeof(pixels);
    description.format = 0;
    description.width = 32;
    description.height = 32;
    m_MissingTexture = m_LowLevel->CreateTexture(description);
    return m_MissingTexture;
}

void CGfxRenderer::OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target) {
    auto* texture = dynamic_cast<IGfxRenderTexture*>(target.get());
    if (texture && m_ImageManager) m_ImageManager->BindRenderTexture(*texture);
}

void CGfxRenderer::OnRenderTextureUnloaded(const std::string& name) {
    if (m_ImageManager) m_ImageManager->UnbindTexture(CGfxImageManager::Normalize(name));
}

std::shared_ptr<IGfxImage> CGfxRenderer::GetImage(const std::string& name) {
    return m_ImageManager ? m_ImageManager->GetOrCreate(CGfxImageManager::Normalize(name)) : nullptr;
}

std::shared_ptr<IGfxImage> CGfxRenderer::CreateImageFromPixels(const std::string& name, const SPixelData& pixels) {
    if (!m_ImageManager || !m_LowLevel) return nullptr;
    static const int kFormats[11] = {16, 0, 2, 3, 5, 7, 10, 12, 13, 14, 15};
    STextureDesc description;
    description.data = pixels.pixels;
    description.dataSize = pixels.size;
    description.format = pixels.format >= 1 && pixels.format <= 10 ? kFormats[pixels.format] : 16;
    description.width = pixels.width;
    description.height = pixels.height;
    std::shared_ptr<ITexture> texture = m_LowLevel->CreateTexture(description);
    if (!texture) return nullptr;
    std::shared_ptr<CGfxImage> source =
        CGfxImage::WrapTexture(texture, uint32_t(std::max(pixels.width, 0)), uint32_t(std::max(pixels.height, 0)));
    return m_ImageManager->CreateFromTexture(name, source);
}

std::shared_ptr<IGfxImage> CGfxRenderer::CreateImageFromRgba(const std::string& name, const void* pixels, int32_t width,
                                                             int32_t height) {
    SPixelData description;
    description.pixels = pixels;
    description.size = int32_t(int64_t(std::max(width, 0)) * std::max(height, 0) * 4);
    description.format = 1;
    description.width = width;
    description.height = height;
    return CreateImageFromPixels(name, description);
}

void CGfxRenderer::UnbindTexture(const std::string& name) {
    if (m_ImageManager) m_ImageManager->UnbindTexture(CGfxImageManager::Normalize(name));
}

bool CGfxRenderer::GetTextureSize(const std::string& name, int& width, int& height) {
    if (!m_SizeProbe) m_SizeProbe = CreateImage2D();
    if (!m_SizeProbe) return false;
    m_SizeProbe->SetTextureName(name);
    width = int(m_SizeProbe->GetImageWidth() + 0.5f);
    height = int(m_SizeProbe->GetImageHeight() + 0.5f);
    return width != 0 && height != 0;
}

bool CGfxRenderer::CollectImageGarbage() {
    if (m_ImageManager) m_ImageManager->CollectGarbage();
    return true;
}

bool CGfxRenderer::ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag,
                                        std::vector<uint8_t>& output) {
    if (!stream) return false;
    auto reader = std::make_shared<BaseStreamReader>();
    if (!reader->Initialize(reader, stream, false)) return false;
    auto gfxStream = std::make_shared<CGfxStream>(reader, false);
    // A refused conversion leaves the output as it was.
    return ConvertToZtex(gfxStream, flag, output);
}

bool CGfxRenderer::ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                                    std::vector<uint32_t>& pixels) {
    auto* facadeTarget = dynamic_cast<CGfxRenderTarget*>(target.get());
    std::shared_ptr<IRenderTarget> lowLevel = facadeTarget ? facadeTarget->GetLowLevelTarget() : nullptr;
    if (!lowLevel) return false;
    width = lowLevel->GetWidth();
    height = lowLevel->GetHeight();
    pixels.assign(size_t(width) * size_t(height), 0);
    return lowLevel->ReadPixels(pixels.data(), int32_t(pixels.size() * 4));
}

std::shared_ptr<IGfxFont> CGfxRenderer::GetFont(const std::string& name) {
    return m_FontManager ? m_FontManager->GetOrCreate(CGfxFontManager::Normalize(name)) : nullptr;
}

std::shared_ptr<IGfxFont> CGfxRenderer::CaptureFont(const std::string& name) {
    return m_FontManager ? m_FontManager->GetAndCapture(CGfxFontManager::Normalize(name)) : nullptr;
}

bool CGfxRenderer::RefreshFonts() {
    if (!m_FontManager) return false;
    m_FontManager->ForEach([](CGfxFont& font) { font.Refresh(); });
    return true;
}

std::shared_ptr<IGfxImage> CGfxRenderer::CaptureImage(const std::string& name) {
    return m_ImageManager ? m_ImageManager->GetAndCapture(CGfxImageManager::Normalize(name)) : nullptr;
}

}  // namespace zk
