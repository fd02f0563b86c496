// The facade's services of images, fonts, textures and text icons, handed
// to the resource services and the text icons.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

namespace zk {

std::shared_ptr<IGfxImage> CGfxRenderer::GetImage(const std::string& name) { return m_Resources.GetImage(name); }

std::shared_ptr<IGfxImage> CGfxRenderer::CaptureImage(const std::string& name) {
    return m_Resources.CaptureImage(name);
}

std::shared_ptr<IGfxFont> CGfxRenderer::GetFont(const std::string& name) { return m_Resources.GetFont(name); }

std::shared_ptr<IGfxFont> CGfxRenderer::CaptureFont(const std::string& name) { return m_Resources.CaptureFont(name); }

bool CGfxRenderer::RefreshFonts() { return m_Resources.RefreshFonts(); }

std::shared_ptr<IGfxImage> CGfxRenderer::CreateImageFromPixels(const std::string& name, const SPixelData& pixels) {
    return m_Resources.CreateImageFromPixels(name, pixels);
}

std::shared_ptr<IGfxImage> CGfxRenderer::CreateImageFromRgba(const std::string& name, const void* pixels, int32_t width,
                                                             int32_t height) {
    return m_Resources.CreateImageFromRgba(name, pixels, width, height);
}

void CGfxRenderer::UnbindTexture(const std::string& name) { m_Resources.UnbindTexture(name); }

bool CGfxRenderer::GetTextureSize(const std::string& name, int& width, int& height) {
    return m_Resources.GetTextureSize(name, width, height);
}

int32_t CGfxRenderer::GetMaxTextureSize() {
    IRenderer* device = GetLowLevelRenderer();
    return device ? device->GetMaxTextureSize() : 0;
}

bool CGfxRenderer::CollectImageGarbage() { return m_Resources.CollectImageGarbage(); }

bool CGfxRenderer::ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag,
                                        std::vector<uint8_t>& output) {
    return CGfxResourceServices::ConvertTextureToZtex(stream, flag, output);
}

bool CGfxRenderer::ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                                    std::vector<uint32_t>& pixels) {
    return CGfxResourceServices::ReadTargetPixels(target, width, height, pixels);
}

std::shared_ptr<ITexture> CGfxRenderer::GetMissingTexture() { return m_Resources.GetMissingTexture(); }

void CGfxRenderer::OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target) {
    m_Resources.OnRenderTextureLoaded(target);
}

void CGfxRenderer::OnRenderTextureUnloaded(const std::string& name) { m_Resources.OnRenderTextureUnloaded(name); }

bool CGfxRenderer::SetTextIcons(const std::vector<SFontIconInfo>& icons) {
    return m_TextIcons.Set(
        icons, [this](const std::string& name) { return GetImage(name); }, GetFontManager());
}

}  // namespace zk
