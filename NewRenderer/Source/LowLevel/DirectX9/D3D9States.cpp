// The cache of the common device states: one setter per state writes the
// cache and makes the device call; the replay after a reset; binding of
// targets, textures, buffers and vertex definitions.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Buffers.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Mappings.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9RendererTarget.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"
#include "platform/gfx9/Device.h"

namespace zk {

using namespace d3d9;

#define D3D9_CHECK(call, function) CheckDXCall((call), __FILE__, function, __LINE__)

void cD3D9BaseRenderer::DoSetRenderTarget(const std::shared_ptr<IRenderTarget>& target) {
    if (!m_Device) return;
    m_CacheChanged = true;
    m_DeviceTarget = target;
    auto* deviceTarget = dynamic_cast<cD3D9RenderTarget*>(target.get());
    if (!deviceTarget || !deviceTarget->GetColorSurface() || !m_DeviceReady) return;
    const char* function = "cD3D9BaseRenderer::DoSetRenderTarget";
    D3D9_CHECK(m_Device->SetRenderTarget(0, deviceTarget->GetColorSurface()), function);
    if (m_DepthBuffer)
        D3D9_CHECK(
            m_Device->SetDepthStencilSurface(target == m_DefaultTarget ? deviceTarget->GetDepthSurface() : nullptr),
            function);
    // The device resets its viewport to the whole new target. The cache
    // mirrors that; the renderer's own viewport is applied again before the
    // next clear or draw when it differs. Applying the old cached one here
    // would be refused on a smaller target (the intermediate texture's on
    // the window) and leave the cache saying what the device does not have.
    D3D9_CHECK(m_Device->GetViewport(&m_CacheViewport), function);
}

void cD3D9BaseRenderer::DoSetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture) {
    if (stage >= kMaxTextureStages) return;
    auto* deviceTexture = dynamic_cast<cD3D9Texture*>(texture.get());
    if (!deviceTexture || !m_DeviceReady) {
        if (m_DeviceReady && m_Device)
            D3D9_CHECK(m_Device->SetTexture(stage, nullptr), "cD3D9BaseRenderer::DoSetTexture");
        m_StageCache[stage].texture = nullptr;
        return;
    }
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetTexture(stage, deviceTexture->GetD3DTexture()), "cD3D9BaseRenderer::DoSetTexture");
    m_StageCache[stage].texture = texture.get();
}

bool cD3D9BaseRenderer::SetVertexDef(const std::shared_ptr<IVertexDef>& definition) {
    if (!definition || !m_Device) return false;
    if (m_CurrentVertexDef.lock() == definition) return true;
    m_CurrentVertexDef = definition;
    auto* deviceDefinition = dynamic_cast<cD3D9VertexDef*>(definition.get());
    return deviceDefinition && deviceDefinition->Apply();
}

bool cD3D9BaseRenderer::DoSetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer) {
    if (!m_Device) return false;
    m_CacheChanged = true;
    const char* function = "cD3D9BaseRenderer::DoSetVertexBuffer";
    auto* deviceBuffer = dynamic_cast<cD3D9VertexBuffer*>(buffer.get());
    if (deviceBuffer && m_DeviceReady) {
        if (!SetVertexDef(deviceBuffer->GetVertexDef())) return false;
        if (gfx9::Succeeded(
                m_Device->SetStreamSource(0, deviceBuffer->GetD3DBuffer(), 0, uint32_t(deviceBuffer->GetStride())))) {
            m_CurrentVertexBuffer = buffer;
            return true;
        }
        D3D9_CHECK(m_Device->SetStreamSource(0, nullptr, 0, 0), function);
        m_CurrentVertexBuffer.reset();
        return false;
    }
    m_CurrentVertexBuffer.reset();
    if (m_DeviceReady) m_Device->SetStreamSource(0, nullptr, 0, 0);
    return true;
}

bool cD3D9BaseRenderer::DoSetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer) {
    if (!m_Device) return false;
    m_CacheChanged = true;
    const char* function = "cD3D9BaseRenderer::DoSetIndexBuffer";
    auto* deviceBuffer = dynamic_cast<cD3D9IndexBuffer*>(buffer.get());
    if (deviceBuffer && m_DeviceReady) {
        if (gfx9::Succeeded(m_Device->SetIndices(deviceBuffer->GetD3DBuffer()))) {
            m_CurrentIndexBuffer = buffer;
            return true;
        }
        D3D9_CHECK(m_Device->SetIndices(nullptr), function);
        m_CurrentIndexBuffer.reset();
        return false;
    }
    m_CurrentIndexBuffer.reset();
    if (m_DeviceReady) m_Device->SetIndices(nullptr);
    return true;
}

void cD3D9BaseRenderer::DoEnableAlphaBlend(bool on) {
    m_CacheAlphaBlend = on;
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::AlphaBlendEnable, on), "cD3D9BaseRenderer::DoEnableAlphaBlend");
}

void cD3D9BaseRenderer::DoEnableAlphaTest(bool on) {
    m_CacheAlphaTest = on;
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::AlphaTestEnable, on), "cD3D9BaseRenderer::DoEnableAlphaTest");
}

void cD3D9BaseRenderer::DoEnableZBuffer(bool on) {
    m_CacheDepthTest = on;
    m_CacheChanged = true;
    if (m_DepthBuffer)
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::ZEnable, on), "cD3D9BaseRenderer::DoEnableZBuffer");
}

void cD3D9BaseRenderer::DoEnableZWrite(bool on) {
    m_CacheDepthWrite = on;
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::ZWriteEnable, on), "cD3D9BaseRenderer::DoEnableZWrite");
}

void cD3D9BaseRenderer::DoSetDrawMode(int mode) {
    m_CacheFillMode = mode;
    m_CacheChanged = true;
    gfx9::Fill fill;
    if (MapValue(kFillModes, mode, fill))
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::FillMode, Raw(fill)), "cD3D9BaseRenderer::DoSetDrawMode");
}

void cD3D9BaseRenderer::DoSetCullMode(int mode) {
    m_CacheCullMode = mode;
    m_CacheChanged = true;
    gfx9::Cull cull;
    if (MapValue(kCullModes, mode, cull))
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::CullMode, Raw(cull)), "cD3D9BaseRenderer::DoSetCullMode");
}

void cD3D9BaseRenderer::DoSetAlphaCmpFunc(int comparison) {
    m_CacheAlphaCmp = comparison;
    m_CacheChanged = true;
    gfx9::Cmp cmp;
    if (MapValue(kCompareFunctions, comparison, cmp))
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::AlphaFunc, Raw(cmp)), "cD3D9BaseRenderer::DoSetAlphaCmpFunc");
}

void cD3D9BaseRenderer::DoSetAlphaRefVal(float value) {
    m_CacheAlphaRef = value;
    m_CacheChanged = true;
    const float scaled = value * 255.0f;
    const uint32_t reference = scaled > 0.0f ? (scaled >= 255.0f ? 255u : uint32_t(scaled)) : 0u;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::AlphaRef, reference), "cD3D9BaseRenderer::DoSetAlphaRefVal");
}

void cD3D9BaseRenderer::DoSetTextureWrapU(uint8_t stage, int wrap) {
    if (stage >= kMaxTextureStages) return;
    m_StageCache[stage].wrapU = wrap;
    m_CacheChanged = true;
    gfx9::TextureAddress address;
    if (MapValue(kWrapModes, wrap, address))
        D3D9_CHECK(m_Device->SetSamplerState(stage, gfx9::SAMP::AddressU, Raw(address)),
                   "cD3D9BaseRenderer::DoSetTextureWrapU");
}

void cD3D9BaseRenderer::DoSetTextureWrapV(uint8_t stage, int wrap) {
    if (stage >= kMaxTextureStages) return;
    m_StageCache[stage].wrapV = wrap;
    m_CacheChanged = true;
    gfx9::TextureAddress address;
    if (MapValue(kWrapModes, wrap, address))
        D3D9_CHECK(m_Device->SetSamplerState(stage, gfx9::SAMP::AddressV, Raw(address)),
                   "cD3D9BaseRenderer::DoSetTextureWrapV");
}

void cD3D9BaseRenderer::DoSetMinFilter(uint8_t stage, int filter) {
    if (stage >= kMaxTextureStages) return;
    m_StageCache[stage].minFilter = filter;
    m_CacheChanged = true;
    gfx9::TextureFilter deviceFilter;
    if (MapValue(kFilters, filter, deviceFilter))
        D3D9_CHECK(m_Device->SetSamplerState(stage, gfx9::SAMP::MinFilter, Raw(deviceFilter)),
                   "cD3D9BaseRenderer::DoSetMinFilter");
}

void cD3D9BaseRenderer::DoSetMagFilter(uint8_t stage, int filter) {
    if (stage >= kMaxTextureStages) return;
    m_StageCache[stage].magFilter = filter;
    m_CacheChanged = true;
    gfx9::TextureFilter deviceFilter;
    if (MapValue(kFilters, filter, deviceFilter))
        D3D9_CHECK(m_Device->SetSamplerState(stage, gfx9::SAMP::MagFilter, Raw(deviceFilter)),
                   "cD3D9BaseRenderer::DoSetMagFilter");
}

void cD3D9BaseRenderer::DoSetViewTransform(const matrix4& matrix) {
    m_CacheView = matrix;
    m_CacheChanged = true;
    gfx9::Matrix view = ToDeviceMatrix(matrix);
    if (m_HalfPixelOffset) {
        // Right-multiplied by a translation of (-0.5, -0.5, 0): row 3 gains
        // -0.5 times column 3 in its x and y.
        for (int row = 0; row < 4; ++row) {
            view.m[row][0] -= 0.5f * view.m[row][3];
            view.m[row][1] -= 0.5f * view.m[row][3];
        }
    }
    D3D9_CHECK(m_Device->SetTransform(gfx9::TransformState::View, &view), "cD3D9BaseRenderer::DoSetViewTransform");
}

void cD3D9BaseRenderer::DoSetProjTransform(const matrix4& matrix) {
    m_CacheProjection = matrix;
    m_CacheChanged = true;
    const gfx9::Matrix projection = ToDeviceMatrix(matrix);
    D3D9_CHECK(m_Device->SetTransform(gfx9::TransformState::Projection, &projection),
               "cD3D9BaseRenderer::DoSetProjTransform");
}

void cD3D9BaseRenderer::DoSetWorldTransform(const matrix4& matrix) {
    m_CacheWorld = matrix;
    m_CacheChanged = true;
    const gfx9::Matrix world = ToDeviceMatrix(matrix);
    D3D9_CHECK(m_Device->SetTransform(gfx9::TransformState::World, &world), "cD3D9BaseRenderer::DoSetWorldTransform");
}

bool cD3D9BaseRenderer::DoSetViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    m_CacheViewport.x = uint32_t(x);
    m_CacheViewport.y = uint32_t(y);
    m_CacheViewport.width = uint32_t(width);
    m_CacheViewport.height = uint32_t(height);
    m_CacheChanged = true;
    return gfx9::Succeeded(m_Device->SetViewport(&m_CacheViewport));
}

void cD3D9BaseRenderer::DoSetSrcBlend(int factor) {
    m_CacheSrcBlend = factor;
    m_CacheChanged = true;
    gfx9::Blend blend;
    if (MapValue(kBlendFactors, factor, blend))
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::SrcBlend, Raw(blend)), "cD3D9BaseRenderer::DoSetSrcBlend");
}

void cD3D9BaseRenderer::DoSetDstBlend(int factor) {
    m_CacheDstBlend = factor;
    m_CacheChanged = true;
    gfx9::Blend blend;
    if (MapValue(kBlendFactors, factor, blend))
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::DestBlend, Raw(blend)), "cD3D9BaseRenderer::DoSetDstBlend");
}

void cD3D9BaseRenderer::DoSetBlendOp(int operation) {
    m_CacheBlendOp = operation;
    m_CacheChanged = true;
    gfx9::BlendOp op;
    if (MapValue(kBlendOps, operation, op))
        D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::BlendOp, Raw(op)), "cD3D9BaseRenderer::DoSetBlendOp");
}

void cD3D9BaseRenderer::DoSetClearColor(const color& value) {
    m_CacheClearColor = value;
    m_PackedClearColor = PackColor(value);
    m_CacheChanged = true;
}

void cD3D9BaseRenderer::DoSetBlendColor(const color& value) {
    m_CacheBlendColor = value;
    m_PackedBlendColor = PackColor(value);
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::BlendFactor, m_PackedBlendColor),
               "cD3D9BaseRenderer::DoSetBlendColor");
}

void cD3D9BaseRenderer::DoSetAmbientColor(const color& value) {
    m_CacheAmbientColor = value;
    m_PackedAmbientColor = PackColor(value);
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::Ambient, m_PackedAmbientColor),
               "cD3D9BaseRenderer::DoSetAmbientColor");
}

bool cD3D9BaseRenderer::SetHalfPixelOffset(bool on) {
    const bool previous = m_HalfPixelOffset;
    m_HalfPixelOffset = on;
    if (previous != on && m_Device) DoSetViewTransform(m_CacheView);
    return previous;
}

void cD3D9BaseRenderer::ForceRenderState() {
    if (!m_Device) return;
    const uint8_t stages = uint8_t(std::min<int32_t>(m_Caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) {
        DoSetMinFilter(stage, m_StageCache[stage].minFilter);
        DoSetMagFilter(stage, m_StageCache[stage].magFilter);
        DoSetTextureWrapU(stage, m_StageCache[stage].wrapU);
        DoSetTextureWrapV(stage, m_StageCache[stage].wrapV);
        DoSetTexture(stage, m_Stages[stage].texture);
    }
    D3D9_CHECK(m_Device->SetMaterial(&m_Material), "cD3D9BaseRenderer::ForceRenderState");
    DoEnableAlphaBlend(m_AlphaBlend);
    DoEnableZBuffer(m_DepthTest);
    DoEnableZWrite(m_DepthWrite);
    DoEnableAlphaTest(m_AlphaTest);
    DoSetSrcBlend(m_SrcBlend);
    DoSetDstBlend(m_DstBlend);
    DoSetDrawMode(m_DrawMode);
    DoSetBlendColor(m_BlendColor);
    DoSetCullMode(m_CullMode);
    DoSetAlphaRefVal(m_AlphaRef);
    DoSetAlphaCmpFunc(m_AlphaCmp);
    DoSetAmbientColor(m_AmbientColor);
    DoSetBlendOp(m_BlendOp);
    if (std::shared_ptr<IVertexDef> definition = m_CurrentVertexDef.lock())
        if (auto* deviceDefinition = dynamic_cast<cD3D9VertexDef*>(definition.get())) deviceDefinition->Apply(true);
    DoSetIndexBuffer(m_IndexBuffer.lock());
    DoSetVertexBuffer(m_VertexBuffer.lock());
    DoSetProjTransform(m_Projection);
    DoSetViewTransform(m_View);
    DoSetWorldTransform(m_World);
    m_Device->SetRenderState(gfx9::RS::ColorVertex, 1);
}

void cD3D9BaseRenderer::OnTextureReleased(ITexture* texture) {
    for (uint8_t stage = 0; stage < kMaxTextureStages; ++stage) {
        if (m_StageCache[stage].texture != texture) continue;
        if (m_Device) m_Device->SetTexture(stage, nullptr);
        m_StageCache[stage].texture = nullptr;
        m_CacheChanged = true;
    }
}

void cD3D9BaseRenderer::OnRenderTargetReleased(IRenderTarget* target) {
    if (m_DeviceTarget.get() == target && target != m_DefaultTarget.get()) m_DeviceTarget = m_DefaultTarget;
}

ITexture* cD3D9BaseRenderer::GetCurrentTexture(uint8_t stage) const {
    return stage < kMaxTextureStages ? m_StageCache[stage].texture : nullptr;
}

}  // namespace zk
