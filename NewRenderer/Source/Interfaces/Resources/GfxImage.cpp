// Image resources: resolving a name (atlas entry or probed file), capture
// and release of the textures, UV mapping and directly supplied textures.

#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"

#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Image32BitLoader.h"
#include "NewRenderer/Source/LowLevel/MorlPvr.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/ZarnelEtc.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <atomic>

namespace zk {

namespace {

std::atomic<bool> g_shutdown{false};

bool FileExists(const std::string& name) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    return files && files->FileExists(name);
}

// Display size from pixels and pixels a metre: 100 dpi keeps the pixel size.
uint32_t DisplaySize(uint32_t pixels, int32_t pixelsPerMetre) {
    return uint32_t(double(pixels) * 3937.0078 / double(pixelsPerMetre) + 0.5);
}

}  // namespace

void CGfxResource::SetShutdown(bool shutdown) { g_shutdown = shutdown; }
bool CGfxResource::IsShutdown() { return g_shutdown; }

std::shared_ptr<CGfxResource> CGfxResource::CaptureResource() {
    if (std::shared_ptr<CGfxResource> token = m_CaptureToken.lock()) return token;
    std::shared_ptr<CGfxResource> self = m_Self.lock();
    if (!self) return nullptr;
    // The token holds the resource strongly; its deleter releases the
    // device data when the last capture goes.
    auto* holder = new std::shared_ptr<CGfxResource>(self);
    std::shared_ptr<CGfxResource> token(self.get(), [holder](CGfxResource* resource) {
        if (!g_shutdown) resource->OnRelease();
        delete holder;
    });
    m_CaptureToken = token;
    OnCapture();
    return token;
}

std::string CGfxImage::AlphaCompanionName(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name + "_alpha";
    return name.substr(0, dot) + "_alpha" + name.substr(dot);
}

std::shared_ptr<CGfxImage> CGfxImage::WrapTexture(const std::shared_ptr<ITexture>& texture, uint32_t width,
                                                  uint32_t height) {
    if (!texture) return nullptr;
    auto image = std::make_shared<CGfxImage>();
    image->SetSelf(image);
    image->SetTexture(texture, width, height);
    return image;
}

CGfxImage::CGfxImage() = default;
CGfxImage::~CGfxImage() = default;

void CGfxImage::Release() {
    m_Texture.reset();
    m_AlphaTexture.reset();
}

void CGfxImage::OnRelease() {
    if (m_Direct) return;
    m_Texture.reset();
    m_AlphaTexture.reset();
}

void CGfxImage::SetUVFromTexture() {
    const float textureWidth = m_Texture ? float(m_Texture->GetWidth()) : 0.0f;
    const float textureHeight = m_Texture ? float(m_Texture->GetHeight()) : 0.0f;
    m_Uv[0] = 0.0f;
    m_Uv[1] = 0.0f;
    m_Uv[2] = textureWidth > 0 ? float(m_PixelWidth) / textureWidth : 1.0f;
    m_Uv[3] = textureHeight > 0 ? float(m_PixelHeight) / textureHeight : 1.0f;
}

void CGfxImage::OnCapture() {
    if (m_Direct || m_Name.empty()) return;
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!renderer) return;
    m_Texture = renderer->LoadTexture(m_Name);
    if (!m_Texture) {
        RendererLog(3, __FILE__, __LINE__, "CGfxImage::OnCapture",
                    m_FromAtlas ? "Error loading image from atlas %s" : "Error loading %s", m_Name.c_str());
        return;
    }
    if (m_HasAlphaCompanion) m_AlphaTexture = renderer->LoadTexture(AlphaCompanionName(m_Name));
    if (!m_FromAtlas) SetUVFromTexture();
}

matrix3 CGfxImage::GetUVMatrix() {
    const float du = m_Uv[2] - m_Uv[0], dv = m_Uv[3] - m_Uv[1];
    matrix3 matrix;
    if (!m_Rotated) {
        const float rows[9] = {du, 0, 0, 0, dv, 0, m_Uv[0], m_Uv[1], 1};
        std::copy(rows, rows + 9, matrix.m);
    } else {
        const float rows[9] = {0, dv, 0, -du, 0, 0, m_Uv[2], m_Uv[1], 1};
        std::copy(rows, rows + 9, matrix.m);
    }
    return matrix;
}

vec2 CGfxImage::MapUV(const vec2& uv) {
    const float du = m_Uv[2] - m_Uv[0], dv = m_Uv[3] - m_Uv[1];
    if (!m_Rotated) return {m_Uv[0] + uv.x * du, m_Uv[1] + uv.y * dv};
    return {m_Uv[0] + (1.0f - uv.y) * du, m_Uv[1] + uv.x * dv};
}

bool CGfxImage::Init(const std::string& name) {
    if (name.empty()) return false;
    m_Name = name;
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (std::shared_ptr<IGfxAtlasSource> atlas = facade ? facade->GetAtlasSource() : nullptr) {
        std::string atlasName;
        float uv[4] = {0, 0, 1, 1};
        bool rotated = false;
        uint32_t pixelWidth = 0, pixelHeight = 0, width = 0, height = 0;
        if (atlas->GetTextureInfo(name, atlasName, uv, rotated, pixelWidth, pixelHeight, width, height)) {
            m_Name = atlasName;
            std::copy(uv, uv + 4, m_Uv);
            m_Rotated = rotated;
            m_PixelWidth = pixelWidth;
            m_PixelHeight = pixelHeight;
            m_Width = width;
            m_Height = height;
            m_FromAtlas = true;
            m_HasAlphaCompanion = FileExists(AlphaCompanionName(m_Name));
            return true;
        }
    }
    if (!FileExists(name)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxImage::Init", "File '%s' does not exists!", name.c_str());
        return false;
    }
    m_FromAtlas = false;
    m_Width = m_Height = m_PixelWidth = m_PixelHeight = 0;
    if (ProbeFile(name) && m_PixelWidth && m_PixelHeight) return true;
    RendererLog(3, __FILE__, __LINE__, "CGfxImage::Init", "Error loading image descriptor for %s", name.c_str());
    return false;
}

bool CGfxImage::ProbeFile(const std::string& name) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    if (!stream) return false;
    uint32_t width = 0, height = 0;
    bool lookForCompanion = false;
    bool probed = false;
    if (ProbeZtexSize(*stream, width, height))
        probed = lookForCompanion = true;
    else if (ProbePvrSize(*stream, width, height))
        probed = true;
    else if (ProbePkmSize(*stream, width, height))
        probed = lookForCompanion = true;
    else if (ProbeBmpSize(*stream, width, height))
        probed = true;
    else if (ProbeJpegSize(*stream, width, height))
        probed = lookForCompanion = true;
    // DDS textures load like the rest but no probe above knows them.
    else if (ProbeDdsSize(*stream, width, height))
        probed = lookForCompanion = true;
    if (probed) {
        m_Width = m_PixelWidth = width;
        m_Height = m_PixelHeight = height;
        if (lookForCompanion) m_HasAlphaCompanion = FileExists(AlphaCompanionName(name));
        return true;
    }
    // Any other picture the kernel knows, with its physical resolution.
    std::vector<uint8_t> bytes;
    Util::ImageInfo info;
    if (!stream->ReadAll(bytes) || !Util::ReadImageInfo(bytes.data(), bytes.size(), info) || info.width <= 0 ||
        info.height <= 0)
        return false;
    m_Width = m_PixelWidth = uint32_t(info.width);
    m_Height = m_PixelHeight = uint32_t(info.height);
    if (info.pixelsPerUnitX > 0 && info.pixelsPerUnitY > 0) {
        m_Width = DisplaySize(m_PixelWidth, info.pixelsPerUnitX);
        m_Height = DisplaySize(m_PixelHeight, info.pixelsPerUnitY);
    }
    return true;
}

std::shared_ptr<ITexture> CGfxImage::GetTexture() {
    if (m_Texture) return m_Texture;
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    return facade ? facade->GetMissingTexture() : nullptr;
}

bool CGfxImage::SetTexture(IGfxRenderTexture& renderTexture) {
    auto* target = dynamic_cast<CGfxRenderTarget*>(&renderTexture);
    std::shared_ptr<IRenderTarget> lowLevel = target ? target->GetLowLevelTarget() : nullptr;
    m_Direct = true;
    m_FromAtlas = false;
    m_Width = m_PixelWidth = renderTexture.GetWidth();
    m_Height = m_PixelHeight = renderTexture.GetHeight();
    m_Texture = lowLevel ? lowLevel->GetTexture() : nullptr;
    if (!m_Texture) return false;
    m_Filled = true;
    SetUVFromTexture();
    return true;
}

bool CGfxImage::SetTexture(const std::shared_ptr<ITexture>& texture, uint32_t width, uint32_t height) {
    if (!texture) return false;
    m_Direct = true;
    m_FromAtlas = false;
    m_Width = m_PixelWidth = width;
    m_Height = m_PixelHeight = height;
    m_Texture = texture;
    m_Filled = true;
    SetUVFromTexture();
    return true;
}

bool CGfxImage::ClearTexture() {
    m_Direct = false;
    m_FromAtlas = false;
    m_Width = m_Height = m_PixelWidth = m_PixelHeight = 0;
    m_Uv[0] = m_Uv[1] = 0.0f;
    m_Uv[2] = m_Uv[3] = 1.0f;
    m_Filled = false;
    m_Texture.reset();
    return true;
}

std::shared_ptr<CGfxImage> CGfxImage::CaptureShared() {
    std::shared_ptr<CGfxResource> token = CaptureResource();
    if (!token) return nullptr;
    return std::shared_ptr<CGfxImage>(token, this);
}

}  // namespace zk
