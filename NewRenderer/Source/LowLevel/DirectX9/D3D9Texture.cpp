// cD3D9Texture: creation from a description, render-target textures, level-0
// locking and updates, release.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/Texture.h"

#include <algorithm>
#include <cstring>

namespace zk {

namespace gfx9 = plat::gfx9;

namespace {

bool IsPowerOfTwo(uint32_t value) { return value && !(value & (value - 1)); }

// The device format of an engine format; false for a format textures do not take.
bool DeviceFormat(int format, gfx9::Format& out) {
    switch (format) {
        case kTexFormatArgb:
            out = gfx9::Format::A8R8G8B8;
            return true;
        case kTexFormatAlpha8:
            out = gfx9::Format::A8;
            return true;
        case kTexFormatDxt1:
            out = gfx9::Format::DXT1;
            return true;
        case kTexFormatDxt3:
            out = gfx9::Format::DXT3;
            return true;
        case kTexFormatDxt5:
            out = gfx9::Format::DXT5;
            return true;
        default:
            return false;
    }
}

}  // namespace

uint32_t cD3D9BaseRenderer::NextPowerOfTwo(uint32_t value) {
    uint32_t power = 1;
    while (power < value && power < 0x80000000u) power <<= 1;
    return power;
}

cD3D9Texture::~cD3D9Texture() { ReleaseDeviceData(); }

void cD3D9Texture::ReleaseDeviceData() {
    if (m_Texture) {
        if (cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable()) {
            if (m_Counted) renderer->AccountTexture(this, true);
            renderer->OnTextureReleased(this);
        }
        m_Texture->Release();
        m_Texture = nullptr;
    }
    ResetCommonFields();
    m_Locked = false;
    m_Valid = false;
    m_Pitch = 0;
}

void cD3D9Texture::MarkLoaded(int format, int32_t dataSize) {
    m_Format = format;
    m_MemorySize = dataSize;
    m_Managed = 1;
    m_Valid = true;
    if (cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable()) renderer->AccountTexture(this, false);
}

bool cD3D9Texture::Create(const STextureDesc& description) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer) return false;
    if (description.width <= 0 || description.height <= 0 || description.format == kTexFormatVideo) return false;
    const char* function = "cD3D9Texture::Create";
    uint32_t width = uint32_t(description.width);
    uint32_t height = uint32_t(description.height);
    if (IsCompressedTextureFormat(description.format)) {
        if (!description.data) {
            LogError(__FILE__, __LINE__, function, 0, "Can't create compressed texture without data !");
            return false;
        }
        if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height)) {
            LogError(__FILE__, __LINE__, function, 0,
                     "Can't create non power of 2 dynamic texture (%dx%d) for compressed format %d", int(width),
                     int(height), description.format);
            return false;
        }
    } else if (!renderer->SupportsNPOT()) {
        width = cD3D9BaseRenderer::NextPowerOfTwo(width);
        height = cD3D9BaseRenderer::NextPowerOfTwo(height);
    }
    ReleaseDeviceData();
    gfx9::Format format;
    if (!DeviceFormat(description.format, format)) {
        LogError(__FILE__, __LINE__, function, 0, "Unsupported format for dynamic d3d9 texture");
        return false;
    }
    if (width > 0xFFFF || height > 0xFFFF || int32_t(width) > renderer->GetMaxTextureSize() ||
        int32_t(height) > renderer->GetMaxTextureSize()) {
        LogError(__FILE__, __LINE__, function, 0, "Can't create d3d dynamic texture");
        return false;
    }
    const uint32_t sourceRow = gfx9::RowPitch(format, uint32_t(description.width));
    const uint32_t sourceRows = gfx9::RowCount(format, uint32_t(description.height));
    const int64_t calculated = int64_t(sourceRow) * sourceRows;
    if (description.data && calculated != description.dataSize) {
        LogError(__FILE__, __LINE__, function, 0,
                 "Calculated data size for %dx%d texture with format %d is %dB, but %d B provided !", description.width,
                 description.height, description.format, int(calculated), description.dataSize);
        return false;
    }
    if (gfx9::Failed(
            renderer->GetDevice()->CreateTexture(width, height, 1, 0, format, gfx9::Pool::Managed, &m_Texture))) {
        m_Texture = nullptr;
        LogError(__FILE__, __LINE__, function, 0, "Can't create d3d dynamic texture");
        return false;
    }
    if (description.data) {
        gfx9::LockedRect locked;
        if (gfx9::Failed(m_Texture->LockRect(0, &locked, nullptr, 0))) {
            LogError(__FILE__, __LINE__, function, 0, "Can't lock d3d dynamic texture");
            ReleaseDeviceData();
            return false;
        }
        m_Pitch = locked.pitch;
        const auto* source = static_cast<const uint8_t*>(description.data);
        auto* target = static_cast<uint8_t*>(locked.bits);
        if (uint32_t(locked.pitch) == sourceRow) {
            std::memcpy(target, source, size_t(calculated));
        } else {
            for (uint32_t row = 0; row < sourceRows; ++row)
                std::memcpy(target + size_t(row) * uint32_t(locked.pitch), source + size_t(row) * sourceRow, sourceRow);
        }
        m_Texture->UnlockRect(0);
    }
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    m_MipLevels = 1;
    const int32_t dataSize = IsCompressedTextureFormat(description.format)
                                 ? int32_t(calculated)
                                 : int32_t(gfx9::LevelBytes(format, width, height));
    MarkLoaded(description.format, dataSize);
    return true;
}

bool cD3D9Texture::CreateRenderTarget(int32_t width, int32_t height) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    ReleaseDeviceData();
    uint32_t w = uint32_t(width);
    uint32_t h = uint32_t(height);
    const bool pow2 = IsPowerOfTwo(w) && IsPowerOfTwo(h);
    if (!renderer->SupportsNPOT() && !pow2) {
        w = cD3D9BaseRenderer::NextPowerOfTwo(w);
        h = cD3D9BaseRenderer::NextPowerOfTwo(h);
    }
    const gfx9::Format format = renderer->GetReadAlpha() ? gfx9::Format::A8R8G8B8 : gfx9::Format::X8R8G8B8;
    gfx9::Device* device = renderer->GetDevice();
    auto create = [&](uint32_t cw, uint32_t ch) {
        if (gfx9::Succeeded(
                device->CreateTexture(cw, ch, 1, gfx9::Usage::RenderTarget, format, gfx9::Pool::Default, &m_Texture)))
            return true;
        m_Texture = nullptr;
        return false;
    };
    bool created = create(w, h);
    if (!created && !(IsPowerOfTwo(w) && IsPowerOfTwo(h))) {
        LogWarning(__FILE__, __LINE__, "cD3D9Texture::CreateRenderTarget", 0,
                   "Can't create d3d non power of 2 texture for render target (%dx%d) - fallback to power of 2", int(w),
                   int(h));
        w = cD3D9BaseRenderer::NextPowerOfTwo(w);
        h = cD3D9BaseRenderer::NextPowerOfTwo(h);
        created = create(w, h);
    }
    if (!created) {
        LogError(__FILE__, __LINE__, "cD3D9Texture::CreateRenderTarget", 0,
                 "Can't create d3d texture for render target (%dx%d)", int(w), int(h));
        return false;
    }
    m_Width = uint16_t(w);
    m_Height = uint16_t(h);
    m_MipLevels = 1;
    m_RenderTarget = 1;
    m_Pitch = int32_t(w * 4);
    MarkLoaded(kTexFormatArgb, int32_t(int64_t(w) * h * 4));
    m_Managed = 0;
    return true;
}

bool cD3D9Texture::UpdateData(const void* pixels, int32_t width, int32_t height) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer || !m_Managed || m_Format != kTexFormatArgb || !m_Texture || !pixels) return false;
    if (width != m_Width || height != m_Height) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9Texture::UpdateData", "Wrong texture size passed to UpdateData");
        return false;
    }
    gfx9::LockedRect locked;
    if (gfx9::Failed(m_Texture->LockRect(0, &locked, nullptr, 0))) return false;
    const auto* source = static_cast<const uint8_t*>(pixels);
    auto* target = static_cast<uint8_t*>(locked.bits);
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(target + size_t(row) * uint32_t(locked.pitch), source + size_t(row) * width * 4, size_t(width) * 4);
    m_Texture->UnlockRect(0);
    return true;
}

void* cD3D9Texture::Lock(uint16_t& pitch) {
    pitch = 0;
    if (!cD3D9BaseRenderer::GetUsable() || m_Locked || !m_Managed || m_Format != kTexFormatArgb || !m_Texture ||
        m_RenderTarget)
        return nullptr;
    gfx9::LockedRect locked;
    if (gfx9::Failed(m_Texture->LockRect(0, &locked, nullptr, 0))) return nullptr;
    m_Pitch = locked.pitch;
    pitch = uint16_t(locked.pitch);
    m_Locked = true;
    return locked.bits;
}

bool cD3D9Texture::Unlock() {
    if (!m_Locked || !m_Texture) return false;
    m_Locked = false;
    m_Texture->UnlockRect(0);
    return true;
}

bool cD3D9Texture::GetSurface(gfx9::Surface** out) {
    if (!m_Texture || !out) return false;
    return gfx9::Succeeded(m_Texture->GetSurfaceLevel(0, out));
}

bool cD3D9Texture::CreateManaged(uint32_t width, uint32_t height, uint32_t levels, gfx9::Format format,
                                 const char* function, const std::string& name) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    const int32_t maximum = renderer ? renderer->GetMaxTextureSize() : 0;
    if (!renderer || width == 0 || height == 0 || int64_t(width) > maximum || int64_t(height) > maximum ||
        gfx9::Failed(
            renderer->GetDevice()->CreateTexture(width, height, levels, 0, format, gfx9::Pool::Managed, &m_Texture))) {
        m_Texture = nullptr;
        LogError(__FILE__, __LINE__, function, 0, "Can't create d3d texture for '%s'", name.c_str());
        return false;
    }
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    m_MipLevels = uint16_t(levels);
    return true;
}

bool cD3D9Texture::UploadPixels(const uint32_t* pixels, uint32_t width, uint32_t height, const char* function,
                                const std::string& name) {
    gfx9::LockedRect locked;
    if (gfx9::Failed(m_Texture->LockRect(0, &locked, nullptr, 0))) {
        LogError(__FILE__, __LINE__, function, 0, "Can't lock d3d texture for '%s'", name.c_str());
        ReleaseDeviceData();
        return false;
    }
    auto* target = static_cast<uint8_t*>(locked.bits);
    if (width == m_Width && height == m_Height && uint32_t(locked.pitch) == width * 4) {
        std::memcpy(target, pixels, size_t(width) * height * 4);
    } else {
        // A padded texture keeps its padding unwritten.
        for (uint32_t row = 0; row < height; ++row)
            std::memcpy(target + size_t(row) * uint32_t(locked.pitch), pixels + size_t(row) * width, size_t(width) * 4);
    }
    m_Texture->UnlockRect(0);
    return true;
}

}  // namespace zk
