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
    if (!m_device) return;
    m_cacheChanged = true;
    m_deviceTarget = target;
    auto* deviceTarget = dynamic_cast<cD3D9RenderTarget*>(target.get());
    if (!deviceTarget || !deviceTarget->GetColorSurface() || !m_deviceReady) return;
    const char* function = "cD3D9BaseRenderer::DoSetRenderTarget";
    D3D9_CHECK(m_device->SetRenderTarget(0, deviceTarget->GetColorSurface()), function);
    if (m_depthBuffer)
        D3D9_CHECK(
            m_device->SetDepthStencilSurface(target == m_defaultTarget ? deviceTarget->GetDepthSurface() : nullptr),
            function);
    // The device resets its viewport to the whole new target. The cache
    // mirrors that; the renderer's own viewport is applied again before the
    // next clear or draw when it differs. Applying the old cached one here
    // would be refused on a smaller target (the intermediate texture's on
    // the window) and leave the cache saying what the device does not have.
    D3D9_CHECK(m_device->GetViewport(&m_cacheViewport), function);
}

void cD3D9BaseRenderer::DoSetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture) {
    if (stage >= kMaxTextureStages) return;
    auto* deviceTexture = dynamic_cast<cD3D9Texture*>(texture.get());
    if (!deviceTexture || !m_deviceReady) {
        if (m_deviceReady && m_device)
            D3D9_CHECK(m_device->SetTexture(stage, nullptr), "cD3D9BaseRenderer::DoSetTexture");
        m_stageCache[stage].texture = nullptr;
        return;
    }
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetTexture(stage, deviceTexture->GetD3DTexture()), "cD3D9BaseRenderer::DoSetTexture");
    m_stageCache[stage].texture = texture.get();
}

bool cD3D9BaseRenderer::SetVertexDef(const std::shared_ptr<IVertexDef>& definition) {
    if (!definition || !m_device) return false;
    if (m_currentVertexDef.lock() == definition) return true;
    m_currentVertexDef = definition;
    auto* deviceDefinition = dynamic_cast<cD3D9VertexDef*>(definition.get());
    return deviceDefinition && deviceDefinition->Apply();
}

bool cD3D9BaseRenderer::DoSetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer) {
    if (!m_device) return false;
    m_cacheChanged = true;
    const char* function = "cD3D9BaseRenderer::DoSetVertexBuffer";
    auto* deviceBuffer = dynamic_cast<cD3D9VertexBuffer*>(buffer.get());
    if (deviceBuffer && m_deviceReady) {
        if (!SetVertexDef(deviceBuffer->GetVertexDef())) return false;
        if (gfx9::Succeeded(
                m_device->SetStreamSource(0, deviceBuffer->GetD3DBuffer(), 0, uint32_t(deviceBuffer->GetStride())))) {
            m_currentVertexBuffer = buffer;
            return true;
        }
        D3D9_CHECK(m_device->SetStreamSource(0, nullptr, 0, 0), function);
        m_currentVertexBuffer.reset();
        return false;
    }
    m_currentVertexBuffer.reset();
    if (m_deviceReady) m_device->SetStreamSource(0, nullptr, 0, 0);
    return true;
}

bool cD3D9BaseRenderer::DoSetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer) {
    if (!m_device) return false;
    m_cacheChanged = true;
    const char* function = "cD3D9BaseRenderer::DoSetIndexBuffer";
    auto* deviceBuffer = dynamic_cast<cD3D9IndexBuffer*>(buffer.get());
    if (deviceBuffer && m_deviceReady) {
        if (gfx9::Succeeded(m_device->SetIndices(deviceBuffer->GetD3DBuffer()))) {
            m_currentIndexBuffer = buffer;
            return true;
        }
        D3D9_CHECK(m_device->SetIndices(nullptr), function);
        m_currentIndexBuffer.reset();
        return false;
    }
    m_currentIndexBuffer.reset();
    if (m_deviceReady) m_device->SetIndices(nullptr);
    return true;
}

void cD3D9BaseRenderer::DoEnableAlphaBlend(bool on) {
    m_cacheAlphaBlend = on;
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::AlphaBlendEnable, on), "cD3D9BaseRenderer::DoEnableAlphaBlend");
}

void cD3D9BaseRenderer::DoEnableAlphaTest(bool on) {
    m_cacheAlphaTest = on;
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::AlphaTestEnable, on), "cD3D9BaseRenderer::DoEnableAlphaTest");
}

void cD3D9BaseRenderer::DoEnableZBuffer(bool on) {
    m_cacheDepthTest = on;
    m_cacheChanged = true;
    if (m_depthBuffer)
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::ZEnable, on), "cD3D9BaseRenderer::DoEnableZBuffer");
}

void cD3D9BaseRenderer::DoEnableZWrite(bool on) {
    m_cacheDepthWrite = on;
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::ZWriteEnable, on), "cD3D9BaseRenderer::DoEnableZWrite");
}

void cD3D9BaseRenderer::DoSetDrawMode(int mode) {
    m_cacheFillMode = mode;
    m_cacheChanged = true;
    gfx9::Fill fill;
    if (MapValue(kFillModes, mode, fill))
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::FillMode, Raw(fill)), "cD3D9BaseRenderer::DoSetDrawMode");
}

void cD3D9BaseRenderer::DoSetCullMode(int mode) {
    m_cacheCullMode = mode;
    m_cacheChanged = true;
    gfx9::Cull cull;
    if (MapValue(kCullModes, mode, cull))
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::CullMode, Raw(cull)), "cD3D9BaseRenderer::DoSetCullMode");
}

void cD3D9BaseRenderer::DoSetAlphaCmpFunc(int comparison) {
    m_cacheAlphaCmp = comparison;
    m_cacheChanged = true;
    gfx9::Cmp cmp;
    if (MapValue(kCompareFunctions, comparison, cmp))
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::AlphaFunc, Raw(cmp)), "cD3D9BaseRenderer::DoSetAlphaCmpFunc");
}

void cD3D9BaseRenderer::DoSetAlphaRefVal(float value) {
    m_cacheAlphaRef = value;
    m_cacheChanged = true;
    const float scaled = value * 255.0f;
    const uint32_t reference = scaled > 0.0f ? (scaled >= 255.0f ? 255u : uint32_t(scaled)) : 0u;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::AlphaRef, reference), "cD3D9BaseRenderer::DoSetAlphaRefVal");
}

void cD3D9BaseRenderer::DoSetTextureWrapU(uint8_t stage, int wrap) {
    if (stage >= kMaxTextureStages) return;
    m_stageCache[stage].wrapU = wrap;
    m_cacheChanged = true;
    gfx9::TextureAddress address;
    if (MapValue(kWrapModes, wrap, address))
        D3D9_CHECK(m_device->SetSamplerState(stage, gfx9::SAMP::AddressU, Raw(address)),
                   "cD3D9BaseRenderer::DoSetTextureWrapU");
}

void cD3D9BaseRenderer::DoSetTextureWrapV(uint8_t stage, int wrap) {
    if (stage >= kMaxTextureStages) return;
    m_stageCache[stage].wrapV = wrap;
    m_cacheChanged = true;
    gfx9::TextureAddress address;
    if (MapValue(kWrapModes, wrap, address))
        D3D9_CHECK(m_device->SetSamplerState(stage, gfx9::SAMP::AddressV, Raw(address)),
                   "cD3D9BaseRenderer::DoSetTextureWrapV");
}

void cD3D9BaseRenderer::DoSetMinFilter(uint8_t stage, int filter) {
    if (stage >= kMaxTextureStages) return;
    m_stageCache[stage].minFilter = filter;
    m_cacheChanged = true;
    gfx9::TextureFilter deviceFilter;
    if (MapValue(kFilters, filter, deviceFilter))
        D3D9_CHECK(m_device->SetSamplerState(stage, gfx9::SAMP::MinFilter, Raw(deviceFilter)),
                   "cD3D9BaseRenderer::DoSetMinFilter");
}

void cD3D9BaseRenderer::DoSetMagFilter(uint8_t stage, int filter) {
    if (stage >= kMaxTextureStages) return;
    m_stageCache[stage].magFilter = filter;
    m_cacheChanged = true;
    gfx9::TextureFilter deviceFilter;
    if (MapValue(kFilters, filter, deviceFilter))
        D3D9_CHECK(m_device->SetSamplerState(stage, gfx9::SAMP::MagFilter, Raw(deviceFilter)),
                   "cD3D9BaseRenderer::DoSetMagFilter");
}

void cD3D9BaseRenderer::DoSetViewTransform(const matrix4& matrix) {
    m_cacheView = matrix;
    m_cacheChanged = true;
    gfx9::Matrix view = ToDeviceMatrix(matrix);
    if (m_halfPixelOffset) {
        // Right-multiplied by a translation of (-0.5, -0.5, 0): row 3 gains
        // -0.5 times column 3 in its x and y.
        for (int row = 0; row < 4; ++row) {
            view.m[row][0] -= 0.5f * view.m[row][3];
            view.m[row][1] -= 0.5f * view.m[row][3];
        }
    }
    D3D9_CHECK(m_device->SetTransform(gfx9::TransformState::View, &view), "cD3D9BaseRenderer::DoSetViewTransform");
}

void cD3D9BaseRenderer::DoSetProjTransform(const matrix4& matrix) {
    m_cacheProjection = matrix;
    m_cacheChanged = true;
    const gfx9::Matrix projection = ToDeviceMatrix(matrix);
    D3D9_CHECK(m_device->SetTransform(gfx9::TransformState::Projection, &projection),
               "cD3D9BaseRenderer::DoSetProjTransform");
}

void cD3D9BaseRenderer::DoSetWorldTransform(const matrix4& matrix) {
    m_cacheWorld = matrix;
    m_cacheChanged = true;
    const gfx9::Matrix world = ToDeviceMatrix(matrix);
    D3D9_CHECK(m_device->SetTransform(gfx9::TransformState::World, &world), "cD3D9BaseRenderer::DoSetWorldTransform");
}

bool cD3D9BaseRenderer::DoSetViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    m_cacheViewport.x = uint32_t(x);
    m_cacheViewport.y = uint32_t(y);
    m_cacheViewport.width = uint32_t(width);
    m_cacheViewport.height = uint32_t(height);
    m_cacheChanged = true;
    return gfx9::Succeeded(m_device->SetViewport(&m_cacheViewport));
}

void cD3D9BaseRenderer::DoSetSrcBlend(int factor) {
    m_cacheSrcBlend = factor;
    m_cacheChanged = true;
    gfx9::Blend blend;
    if (MapValue(kBlendFactors, factor, blend))
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::SrcBlend, Raw(blend)), "cD3D9BaseRenderer::DoSetSrcBlend");
}

void cD3D9BaseRenderer::DoSetDstBlend(int factor) {
    m_cacheDstBlend = factor;
    m_cacheChanged = true;
    gfx9::Blend blend;
    if (MapValue(kBlendFactors, factor, blend))
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::DestBlend, Raw(blend)), "cD3D9BaseRenderer::DoSetDstBlend");
}

void cD3D9BaseRenderer::DoSetBlendOp(int operation) {
    m_cacheBlendOp = operation;
    m_cacheChanged = true;
    gfx9::BlendOp op;
    if (MapValue(kBlendOps, operation, op))
        D3D9_CHECK(m_device->SetRenderState(gfx9::RS::BlendOp, Raw(op)), "cD3D9BaseRenderer::DoSetBlendOp");
}

void cD3D9BaseRenderer::DoSetClearColor(const color& value) {
    m_cacheClearColor = value;
    m_packedClearColor = PackColor(value);
    m_cacheChanged = true;
}

void cD3D9BaseRenderer::DoSetBlendColor(const color& value) {
    m_cacheBlendColor = value;
    m_packedBlendColor = PackColor(value);
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::BlendFactor, m_packedBlendColor),
               "cD3D9BaseRenderer::DoSetBlendColor");
}

void cD3D9BaseRenderer::DoSetAmbientColor(const color& value) {
    m_cacheAmbientColor = value;
    m_packedAmbientColor = PackColor(value);
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::Ambient, m_packedAmbientColor),
               "cD3D9BaseRenderer::DoSetAmbientColor");
}

bool cD3D9BaseRenderer::SetHalfPixelOffset(bool on) {
    const bool previous = m_halfPixelOffset;
    m_halfPixelOffset = on;
    if (previous != on && m_device) DoSetViewTransform(m_cacheView);
    return previous;
}

void cD3D9BaseRenderer::ForceRenderState() {
    if (!m_device) return;
    const uint8_t stages = uint8_t(std::min<int32_t>(m_caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) {
        DoSetMinFilter(stage, m_stageCache[stage].minFilter);
        DoSetMagFilter(stage, m_stageCache[stage].magFilter);
        DoSetTextureWrapU(stage, m_stageCache[stage].wrapU);
        DoSetTextureWrapV(stage, m_stageCache[stage].wrapV);
        DoSetTexture(stage, m_stages[stage].texture);
    }
    D3D9_CHECK(m_device->SetMaterial(&m_material), "cD3D9BaseRenderer::ForceRenderState");
    DoEnableAlphaBlend(m_alphaBlend);
    DoEnableZBuffer(m_depthTest);
    DoEnableZWrite(m_depthWrite);
    DoEnableAlphaTest(m_alphaTest);
    DoSetSrcBlend(m_srcBlend);
    DoSetDstBlend(m_dstBlend);
    DoSetDrawMode(m_drawMode);
    DoSetBlendColor(m_blendColor);
    DoSetCullMode(m_cullMode);
    DoSetAlphaRefVal(m_alphaRef);
    DoSetAlphaCmpFunc(m_alphaCmp);
    DoSetAmbientColor(m_ambientColor);
    DoSetBlendOp(m_blendOp);
    if (std::shared_ptr<IVertexDef> definition = m_currentVertexDef.lock())
        if (auto* deviceDefinition = dynamic_cast<cD3D9VertexDef*>(definition.get())) deviceDefinition->Apply(true);
    DoSetIndexBuffer(m_indexBuffer.lock());
    DoSetVertexBuffer(m_vertexBuffer.lock());
    DoSetProjTransform(m_projection);
    DoSetViewTransform(m_view);
    DoSetWorldTransform(m_world);
    m_device->SetRenderState(gfx9::RS::ColorVertex, 1);
}

void cD3D9BaseRenderer::OnTextureReleased(ITexture* texture) {
    for (uint8_t stage = 0; stage < kMaxTextureStages; ++stage) {
        if (m_stageCache[stage].texture != texture) continue;
        if (m_device) m_device->SetTexture(stage, nullptr);
        m_stageCache[stage].texture = nullptr;
        m_cacheChanged = true;
    }
}

void cD3D9BaseRenderer::OnRenderTargetReleased(IRenderTarget* target) {
    if (m_deviceTarget.get() == target && target != m_defaultTarget.get()) m_deviceTarget = m_defaultTarget;
}

ITexture* cD3D9BaseRenderer::GetCurrentTexture(uint8_t stage) const {
    return stage < kMaxTextureStages ? m_stageCache[stage].texture : nullptr;
}

}  // namespace zk
