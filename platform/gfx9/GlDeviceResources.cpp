// Resource creation of the device.

#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/GlDeviceEnter.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/Object.h"
#include "platform/gfx9/Query.h"
#include "platform/gfx9/Runtime.h"
#include "platform/gfx9/Surface.h"
#include "platform/gfx9/SwapChain.h"
#include "platform/gfx9/Texture.h"
#include "platform/gfx9/VertexBuffer.h"

namespace plat::gfx9 {

namespace {
constexpr std::uint32_t kMaxBufferBytes = 256u << 20;

bool IsPowerOfTwo(std::uint32_t v) { return v && !(v & (v - 1)); }

std::uint32_t FullChain(std::uint32_t w, std::uint32_t h) {
    std::uint32_t levels = 1;
    while (w > 1 || h > 1) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
        ++levels;
    }
    return levels;
}
}  // namespace

Result GlDevice::CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                               Format format, Pool pool, Texture** out) {
    GFX9_ENTER("CreateTexture");
    if (!out) return Result::InvalidCall;
    *out = nullptr;
    const bool renderTarget = usage & Usage::RenderTarget;
    const std::uint32_t chain = width && height ? FullChain(width, height) : 0;
    if (width == 0 || height == 0 || width > m_Caps.maxTextureWidth || height > m_Caps.maxTextureHeight ||
        format >= Format::Count || !IsTextureFormat(format) || pool >= Pool::Count || (usage & ~Usage::Mask) ||
        levels > chain ||
        ((m_Caps.textureCaps & TextureCaps::Pow2) && !(IsPowerOfTwo(width) && IsPowerOfTwo(height))) ||
        (renderTarget && (pool != Pool::Default || !IsRenderTargetFormat(format) || levels > 1)) ||
        (!renderTarget && pool == Pool::Default) || (IsCompressedFormat(format) && (width % 4 || height % 4))) {
        GFX9_LOG_ERROR("CreateTexture: invalid %ux%u texture (format %u, pool %u, usage 0x%X, %u levels)", width,
                       height, static_cast<unsigned>(format), static_cast<unsigned>(pool), usage, levels);
        return Result::InvalidCall;
    }
    if (IsCompressedFormat(format) && !m_Object->GetRuntime()->Driver().s3tc) return Result::NotAvailable;
    auto* texture = new Texture(this, width, height, renderTarget ? 1 : (levels ? levels : chain), usage, format, pool);
    if (Result r = texture->CreateGl(); Failed(r)) {
        texture->Release();
        return r;
    }
    *out = texture;
    return Result::Ok;
}

Result GlDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool,
                                    VertexBuffer** out) {
    GFX9_ENTER("CreateVertexBuffer");
    if (!out) return Result::InvalidCall;
    *out = nullptr;
    if (length == 0 || length > kMaxBufferBytes || (usage & ~Usage::Mask) || (usage & Usage::RenderTarget) ||
        pool >= Pool::Count || (fvf != 0 && FvfStride(fvf) == 0))
        return Result::InvalidCall;
    auto* buffer = new VertexBuffer(this, length, usage, fvf, pool);
    if (Result r = buffer->CreateGl(); Failed(r)) {
        buffer->Release();
        return r;
    }
    *out = buffer;
    return Result::Ok;
}

Result GlDevice::CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, Format format, Pool pool,
                                   IndexBuffer** out) {
    GFX9_ENTER("CreateIndexBuffer");
    if (!out) return Result::InvalidCall;
    *out = nullptr;
    if (length == 0 || length > kMaxBufferBytes || (usage & ~Usage::Mask) || (usage & Usage::RenderTarget) ||
        pool >= Pool::Count || (format != Format::Index16 && format != Format::Index32))
        return Result::InvalidCall;
    auto* buffer = new IndexBuffer(this, length, usage, format, pool);
    if (Result r = buffer->CreateGl(); Failed(r)) {
        buffer->Release();
        return r;
    }
    *out = buffer;
    return Result::Ok;
}

Result GlDevice::CreateOffscreenPlainSurface(std::uint32_t width, std::uint32_t height, Format format, Pool pool,
                                             Surface** out) {
    GFX9_ENTER("CreateOffscreenPlainSurface");
    if (!out) return Result::InvalidCall;
    *out = nullptr;
    // Plain surfaces serve read-backs: system memory, 32-bit pixels.
    if (width == 0 || height == 0 || width > m_Caps.maxTextureWidth || height > m_Caps.maxTextureHeight ||
        pool != Pool::SystemMem || !IsRenderTargetFormat(format))
        return Result::InvalidCall;
    auto* plain = new PlainSurface(this, width, height, format);
    *out = &plain->m_Surface;
    return Result::Ok;
}

Result GlDevice::CreateAdditionalSwapChain(PresentParameters* params, SwapChain** out) {
    GFX9_ENTER("CreateAdditionalSwapChain");
    if (!out || !params || !params->deviceWindow || !params->windowed) return Result::InvalidCall;
    *out = nullptr;
    if (Result r = ValidatePresentParameters(*params, false); Failed(r)) return r;
    auto* chain = new SwapChain(this, *params, false);
    if (Result r = chain->CreateGl(); Failed(r)) {
        chain->Release();
        return r;
    }
    params->backBufferWidth = chain->m_Params.backBufferWidth;
    params->backBufferHeight = chain->m_Params.backBufferHeight;
    *out = chain;
    return Result::Ok;
}

Result GlDevice::CreateQuery(QueryType type, Query** out) {
    GFX9_ENTER("CreateQuery");
    if (type >= QueryType::Count) return Result::InvalidCall;
    if (type != QueryType::Event) return Result::NotAvailable;  // no resource statistics
    if (!out) return Result::Ok;                                // asks whether the kind exists
    *out = new Query(this, type);
    return Result::Ok;
}

}  // namespace plat::gfx9
