#include "NewRenderer/Source/Interfaces/Facade/GfxResourceServices.h"

#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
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

CGfxResourceServices::CGfxResourceServices(CGfxRenderer& renderer) : m_Renderer(renderer) {}

CGfxResourceServices::~CGfxResourceServices() = default;

void CGfxResourceServices::Create(const SRendererSetup& setup) {
    m_Files = setup.files;
    m_Atlas = setup.atlas;
    m_FontSource = setup.fonts;
    m_FileSystem = std::make_shared<CGfxFileSystem>(m_Files, setup.limits);
    CGfxFileSystem::SetInstance(m_FileSystem);
    m_ImageManager = std::make_shared<CGfxImageManager>();
    m_FontManager = std::make_shared<CGfxFontManager>();
    // Headerless baked fonts find their TrueType file by the root's keys.
    if (std::shared_ptr<IGfxFontSource> fonts = m_FontSource) {
        CFontInfo::SetFontKeyMaker([fonts](const std::string& source, float genSize) {
            SGfxFontDescription description;
            description.source = source;
            description.size = genSize;
            description.genSize = genSize;
            return fonts->MakeFontKey(description);
        });
    }
    // A renderer made after another one shut down releases captures again.
    CGfxResource::SetShutdown(false);
    m_VertexBuffers = std::make_shared<CGfxVertexBufferManager>();
    CGfxVertexBufferManager::SetInstance(m_VertexBuffers);
    m_IndexBuffers = std::make_shared<CGfxIndexBufferManager>();
    CGfxIndexBufferManager::SetInstance(m_IndexBuffers);
}

void CGfxResourceServices::Destroy() {
    // The font manager, then the image manager.
    m_FontManager.reset();
    if (m_FontSource) CFontInfo::SetFontKeyMaker(nullptr);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    m_ImageManager.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying Renderer FileSystem...");
    if (CGfxFileSystem::GetInstance() == m_FileSystem) CGfxFileSystem::SetInstance(nullptr);
    m_FileSystem.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying IndexBufferManager...");
    if (CGfxIndexBufferManager::GetInstance() == m_IndexBuffers) CGfxIndexBufferManager::SetInstance(nullptr);
    m_IndexBuffers.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying VertexBufferManager...");
    if (CGfxVertexBufferManager::GetInstance() == m_VertexBuffers) CGfxVertexBufferManager::SetInstance(nullptr);
    m_VertexBuffers.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
}

void CGfxResourceServices::ReleaseForReset() {
    if (m_IndexBuffers) m_IndexBuffers->FreeUnreferenced();
    if (m_VertexBuffers) m_VertexBuffers->FreeUnreferenced();
    if (m_FontManager) m_FontManager->ReleaseAll();
    if (m_ImageManager) {
        m_ImageManager->ReleaseAll();
        // The new back end's missing texture is published under this name.
        m_ImageManager->UnbindTexture(CGfxImageManager::Normalize("__NO_TEX__"));
    }
}

void CGfxResourceServices::ReloadCaptured() {
    if (m_ImageManager) m_ImageManager->ReloadCaptured();
    if (m_FontManager) m_FontManager->ReloadCaptured();
}

void CGfxResourceServices::RefreshCaptured() {
    if (m_FontManager) m_FontManager->RefreshCaptured();
    if (m_ImageManager) m_ImageManager->RefreshCaptured();
}

bool CGfxResourceServices::FreeUnusedBuffers(bool flush) {
    if (m_VertexBuffers) m_VertexBuffers->FreeUnreferenced();
    if (m_IndexBuffers) m_IndexBuffers->FreeUnreferenced();
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (flush && lowLevel) {
        const int32_t budget = lowLevel->SetTextureStackBudget(0);
        lowLevel->SetTextureStackBudget(budget);
    }
    return true;
}

void CGfxResourceServices::BuildMissingTexturePixels(uint32_t* pixels) {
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

std::shared_ptr<ITexture> CGfxResourceServices::GetMissingTexture() {
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (m_MissingTexture || !lowLevel) return m_MissingTexture;
    uint32_t pixels[32 * 32];
    BuildMissingTexturePixels(pixels);
    STextureDesc description;
    description.data = pixels;
    description.dataSize = sizeof(pixels);
    description.format = 0;
    description.width = 32;
    description.height = 32;
    m_MissingTexture = lowLevel->CreateTexture(description);
    return m_MissingTexture;
}

void CGfxResourceServices::ReleaseSizeProbe() { m_SizeProbe.reset(); }

void CGfxResourceServices::OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target) {
    auto* texture = dynamic_cast<IGfxRenderTexture*>(target.get());
    if (texture && m_ImageManager) m_ImageManager->BindRenderTexture(*texture);
}

void CGfxResourceServices::OnRenderTextureUnloaded(const std::string& name) {
    if (m_ImageManager) m_ImageManager->UnbindTexture(CGfxImageManager::Normalize(name));
}

std::shared_ptr<IGfxImage> CGfxResourceServices::GetImage(const std::string& name) {
    return m_ImageManager ? m_ImageManager->GetOrCreate(CGfxImageManager::Normalize(name)) : nullptr;
}

std::shared_ptr<IGfxImage> CGfxResourceServices::CaptureImage(const std::string& name) {
    return m_ImageManager ? m_ImageManager->GetAndCapture(CGfxImageManager::Normalize(name)) : nullptr;
}

std::shared_ptr<IGfxFont> CGfxResourceServices::GetFont(const std::string& name) {
    return m_FontManager ? m_FontManager->GetOrCreate(CGfxFontManager::Normalize(name)) : nullptr;
}

std::shared_ptr<IGfxFont> CGfxResourceServices::CaptureFont(const std::string& name) {
    return m_FontManager ? m_FontManager->GetAndCapture(CGfxFontManager::Normalize(name)) : nullptr;
}

bool CGfxResourceServices::RefreshFonts() {
    if (!m_FontManager) return false;
    m_FontManager->ForEach([](CGfxFont& font) { font.Refresh(); });
    return true;
}

std::shared_ptr<IGfxImage> CGfxResourceServices::CreateImageFromPixels(const std::string& name,
                                                                       const SPixelData& pixels) {
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (!m_ImageManager || !lowLevel) return nullptr;
    static const int kFormats[11] = {16, 0, 2, 3, 5, 7, 10, 12, 13, 14, 15};
    STextureDesc description;
    description.data = pixels.pixels;
    description.dataSize = pixels.size;
    description.format = pixels.format >= 1 && pixels.format <= 10 ? kFormats[pixels.format] : 16;
    description.width = pixels.width;
    description.height = pixels.height;
    std::shared_ptr<ITexture> texture = lowLevel->CreateTexture(description);
    if (!texture) return nullptr;
    std::shared_ptr<CGfxImage> source =
        CGfxImage::WrapTexture(texture, uint32_t(std::max(pixels.width, 0)), uint32_t(std::max(pixels.height, 0)));
    return m_ImageManager->CreateFromTexture(name, source);
}

std::shared_ptr<IGfxImage> CGfxResourceServices::CreateImageFromRgba(const std::string& name, const void* pixels,
                                                                     int32_t width, int32_t height) {
    SPixelData description;
    description.pixels = pixels;
    description.size = int32_t(int64_t(std::max(width, 0)) * std::max(height, 0) * 4);
    description.format = 1;
    description.width = width;
    description.height = height;
    return m_Renderer.CreateImageFromPixels(name, description);
}

void CGfxResourceServices::UnbindTexture(const std::string& name) {
    if (m_ImageManager) m_ImageManager->UnbindTexture(CGfxImageManager::Normalize(name));
}

bool CGfxResourceServices::GetTextureSize(const std::string& name, int& width, int& height) {
    if (!m_SizeProbe) m_SizeProbe = m_Renderer.CreateImage2D();
    if (!m_SizeProbe) return false;
    m_SizeProbe->SetTextureName(name);
    width = int(m_SizeProbe->GetImageWidth() + 0.5f);
    height = int(m_SizeProbe->GetImageHeight() + 0.5f);
    return width != 0 && height != 0;
}

bool CGfxResourceServices::CollectImageGarbage() {
    if (m_ImageManager) m_ImageManager->CollectGarbage();
    return true;
}

bool CGfxResourceServices::ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag,
                                                std::vector<uint8_t>& output) {
    if (!stream) return false;
    auto reader = std::make_shared<BaseStreamReader>();
    if (!reader->Initialize(reader, stream, false)) return false;
    auto gfxStream = std::make_shared<CGfxStream>(reader, false);
    // A refused conversion leaves the output as it was.
    return ConvertToZtex(gfxStream, flag, output);
}

bool CGfxResourceServices::ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                                            std::vector<uint32_t>& pixels) {
    auto* facadeTarget = dynamic_cast<CGfxRenderTarget*>(target.get());
    std::shared_ptr<IRenderTarget> lowLevel = facadeTarget ? facadeTarget->GetLowLevelTarget() : nullptr;
    if (!lowLevel) return false;
    width = lowLevel->GetWidth();
    height = lowLevel->GetHeight();
    pixels.assign(size_t(width) * size_t(height), 0);
    return lowLevel->ReadPixels(pixels.data(), int32_t(pixels.size() * 4));
}

}  // namespace zk
