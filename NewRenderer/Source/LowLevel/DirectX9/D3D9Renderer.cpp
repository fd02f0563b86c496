// cD3D9Renderer: the texture-stage states and lighting, the commit of the
// requested state before every draw, the replay after a reset, the first
// states of a new device, and the window snapshot.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Renderer.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Mappings.h"
#include "platform/gfx9/Device.h"

#include <algorithm>
#include <cmath>

namespace zk {

using namespace d3d9;

#define D3D9_CHECK(call, function) CheckDXCall((call), __FILE__, function, __LINE__)

namespace {

// Exact comparison, with NaN always counting as a change.
bool Differs(float a, float b) { return !(a == b); }
bool Differs(const color& a, const color& b) {
    return Differs(a.r, b.r) || Differs(a.g, b.g) || Differs(a.b, b.b) || Differs(a.a, b.a);
}
bool Differs(const matrix4& a, const matrix4& b) {
    for (int i = 0; i < 16; ++i)
        if (Differs(a.m[i], b.m[i])) return true;
    return false;
}

}  // namespace

cD3D9Renderer::cD3D9Renderer(plat::gfx9::Runtime* module) : cD3D9BaseRenderer(module) {}

cD3D9Renderer::~cD3D9Renderer() { Finalize(); }

bool cD3D9Renderer::Init(const OsData& window, int32_t width, int32_t height) {
    if (!cD3D9BaseRenderer::Init(window, width, height)) return false;
    DoEnableLightening(false);
    // The desktop never reports composition here: no snapshot holder.
    m_Composition = false;
    return true;
}

bool cD3D9Renderer::Finalize() { return cD3D9BaseRenderer::Finalize(); }

bool cD3D9Renderer::CaptureFrame(int32_t, int32_t) { return m_Composition && GetRenderTarget() != nullptr; }

bool cD3D9Renderer::PaintCapturedFrame() { return false; }

void cD3D9Renderer::DoEnableLightening(bool on) {
    m_CacheLighting = on;
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetRenderState(gfx9::RS::Lighting, on), "cD3D9Renderer::DoEnableLightening");
}

void cD3D9Renderer::DoSetTexCoordsIndex(uint8_t stage, uint8_t index) {
    if (stage >= kMaxTextureStages) return;
    m_StageOps[stage].texCoordsIndex = index;
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetTextureStageState(stage, gfx9::TSS::TexCoordIndex, index),
               "cD3D9Renderer::DoSetTexCoordsIndex");
}

void cD3D9Renderer::DoEnableStage(uint8_t stage, bool on) {
    if (stage >= kMaxTextureStages) return;
    m_StageCache[stage].enabled = on;
    m_CacheChanged = true;
    if (on) {
        DoSetColorOp(stage, m_StageOps[stage].colorOp);
        DoSetAlphaOp(stage, m_StageOps[stage].alphaOp);
        return;
    }
    D3D9_CHECK(m_Device->SetTextureStageState(stage, gfx9::TSS::ColorOp, Raw(gfx9::TOP::Disable)),
               "cD3D9Renderer::DoEnableStage");
    D3D9_CHECK(m_Device->SetTextureStageState(stage, gfx9::TSS::AlphaOp, Raw(gfx9::TOP::Disable)),
               "cD3D9Renderer::DoEnableStage");
}

void cD3D9Renderer::DoSetColorOp(uint8_t stage, int operation) {
    if (stage >= kMaxTextureStages) return;
    m_StageOps[stage].colorOp = operation;
    m_CacheChanged = true;
    gfx9::TOP op;
    if (m_StageCache[stage].enabled && MapValue(kColorOps, operation, op))
        D3D9_CHECK(m_Device->SetTextureStageState(stage, gfx9::TSS::ColorOp, Raw(op)), "cD3D9Renderer::DoSetColorOp");
}

void cD3D9Renderer::DoSetAlphaOp(uint8_t stage, int operation) {
    if (stage >= kMaxTextureStages) return;
    m_StageOps[stage].alphaOp = operation;
    m_CacheChanged = true;
    gfx9::TOP op;
    if (m_StageCache[stage].enabled && MapValue(kAlphaOps, operation, op))
        D3D9_CHECK(m_Device->SetTextureStageState(stage, gfx9::TSS::AlphaOp, Raw(op)), "cD3D9Renderer::DoSetAlphaOp");
}

void cD3D9Renderer::DoSetColorArg(uint8_t stage, int which, int argument) {
    if (stage >= kMaxTextureStages || which < 0 || which > 1) return;
    m_StageOps[stage].colorArgs[which] = argument;
    m_CacheChanged = true;
    gfx9::TA deviceArgument;
    if (MapValue(kStageArguments, argument, deviceArgument))
        D3D9_CHECK(m_Device->SetTextureStageState(stage, which ? gfx9::TSS::ColorArg2 : gfx9::TSS::ColorArg1,
                                                  Raw(deviceArgument)),
                   "cD3D9Renderer::DoSetColorArg");
}

void cD3D9Renderer::DoSetAlphaArg(uint8_t stage, int which, int argument) {
    if (stage >= kMaxTextureStages || which < 0 || which > 1) return;
    m_StageOps[stage].alphaArgs[which] = argument;
    m_CacheChanged = true;
    gfx9::TA deviceArgument;
    if (MapValue(kStageArguments, argument, deviceArgument))
        D3D9_CHECK(m_Device->SetTextureStageState(stage, which ? gfx9::TSS::AlphaArg2 : gfx9::TSS::AlphaArg1,
                                                  Raw(deviceArgument)),
                   "cD3D9Renderer::DoSetAlphaArg");
}

void cD3D9Renderer::DoSetStageConstColor(uint8_t stage, const color& value) {
    if (stage >= kMaxTextureStages) return;
    m_StageOps[stage].constColor = value;
    m_StageOps[stage].packedConstColor = PackColor(value);
    m_CacheChanged = true;
    D3D9_CHECK(m_Device->SetTextureStageState(stage, gfx9::TSS::Constant, m_StageOps[stage].packedConstColor),
               "cD3D9Renderer::DoSetStageConstColor");
}

void cD3D9Renderer::CommitStage(uint8_t stage) {
    const STextureStageState& wanted = m_Stages[stage];
    SStageOps& ops = m_StageOps[stage];
    SStageCache& cache = m_StageCache[stage];
    if ((wanted.enabled != 0) != cache.enabled) DoEnableStage(stage, wanted.enabled != 0);
    for (int which = 0; which < 2; ++which)
        if (wanted.colorArgs[which] != ops.colorArgs[which]) DoSetColorArg(stage, which, wanted.colorArgs[which]);
    for (int which = 0; which < 2; ++which)
        if (wanted.alphaArgs[which] != ops.alphaArgs[which]) DoSetAlphaArg(stage, which, wanted.alphaArgs[which]);
    if (Differs(wanted.constColor, ops.constColor)) DoSetStageConstColor(stage, wanted.constColor);
    if (wanted.colorOp != ops.colorOp) DoSetColorOp(stage, wanted.colorOp);
    if (wanted.alphaOp != ops.alphaOp) DoSetAlphaOp(stage, wanted.alphaOp);
    if (wanted.texture.get() != cache.texture) DoSetTexture(stage, wanted.texture);
    if (wanted.wrapU != cache.wrapU) DoSetTextureWrapU(stage, wanted.wrapU);
    if (wanted.wrapV != cache.wrapV) DoSetTextureWrapV(stage, wanted.wrapV);
    if (wanted.texCoordsIndex != ops.texCoordsIndex) DoSetTexCoordsIndex(stage, wanted.texCoordsIndex);
    if (wanted.minFilter != cache.minFilter) DoSetMinFilter(stage, wanted.minFilter);
    if (wanted.magFilter != cache.magFilter) DoSetMagFilter(stage, wanted.magFilter);
}

void cD3D9Renderer::CommitRenderStates() {
    if (m_DrawMode != m_CacheFillMode) DoSetDrawMode(m_DrawMode);
    if (m_CullMode != m_CacheCullMode) DoSetCullMode(m_CullMode);
    if (m_AlphaCmp != m_CacheAlphaCmp) DoSetAlphaCmpFunc(m_AlphaCmp);
    if (Differs(m_AlphaRef, m_CacheAlphaRef)) DoSetAlphaRefVal(m_AlphaRef);
    if ((m_AlphaTest != 0) != m_CacheAlphaTest) DoEnableAlphaTest(m_AlphaTest != 0);
    if (Differs(m_ClearColor, m_CacheClearColor)) DoSetClearColor(m_ClearColor);
    if (Differs(m_BlendColor, m_CacheBlendColor)) DoSetBlendColor(m_BlendColor);
    if (Differs(m_AmbientColor, m_CacheAmbientColor)) DoSetAmbientColor(m_AmbientColor);
    if (m_SrcBlend != m_CacheSrcBlend) DoSetSrcBlend(m_SrcBlend);
    if (m_DstBlend != m_CacheDstBlend) DoSetDstBlend(m_DstBlend);
    if (m_BlendOp != m_CacheBlendOp) DoSetBlendOp(m_BlendOp);
    if ((m_Lighting != 0) != m_CacheLighting) DoEnableLightening(m_Lighting != 0);
    if ((m_DepthTest != 0) != m_CacheDepthTest) DoEnableZBuffer(m_DepthTest != 0);
    if ((m_DepthWrite != 0) != m_CacheDepthWrite) DoEnableZWrite(m_DepthWrite != 0);
    if ((m_AlphaBlend != 0) != m_CacheAlphaBlend) DoEnableAlphaBlend(m_AlphaBlend != 0);
    const std::shared_ptr<IVertexBuffer> vertices = m_VertexBuffer.lock();
    if (vertices != m_CurrentVertexBuffer.lock()) DoSetVertexBuffer(vertices);
    const std::shared_ptr<IIndexBuffer> indices = m_IndexBuffer.lock();
    if (indices != m_CurrentIndexBuffer.lock()) DoSetIndexBuffer(indices);
    if (m_Viewport[0] != int32_t(m_CacheViewport.x) || m_Viewport[1] != int32_t(m_CacheViewport.y) ||
        m_Viewport[2] != int32_t(m_CacheViewport.width) || m_Viewport[3] != int32_t(m_CacheViewport.height))
        DoSetViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
    if (Differs(m_Projection, m_CacheProjection)) DoSetProjTransform(m_Projection);
    if (Differs(m_View, m_CacheView)) DoSetViewTransform(m_View);
    if (Differs(m_World, m_CacheWorld)) DoSetWorldTransform(m_World);
}

void cD3D9Renderer::CommitStates() {
    if (m_DarkenMode) {
        const float f = m_DarkenFactor;
        EnableLighting(true);
        SetAmbientColor(color{0, 0, 0, 1});
        SetBlendColor(color{f, f, f, f});
        SetSrcBlend(kBlendInvBlendColor);
        SetDstBlend(kBlendBlendColor);
    }
    if (!m_StateChanged && !m_TransformsChanged && !m_CacheChanged) return;
    const uint8_t stages = uint8_t(std::min<int32_t>(m_Caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) CommitStage(stage);
    CommitRenderStates();
    m_StateChanged = 0;
    m_CacheChanged = false;
}

void cD3D9Renderer::ForceStates() {
    if (!m_Device) return;
    const uint8_t stages = uint8_t(std::min<int32_t>(m_Caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) {
        const SStageOps ops = m_StageOps[stage];
        DoEnableStage(stage, m_Stages[stage].enabled != 0);
        DoSetTexCoordsIndex(stage, ops.texCoordsIndex);
        DoSetStageConstColor(stage, ops.constColor);
        DoSetAlphaOp(stage, ops.alphaOp);
        DoSetColorOp(stage, ops.colorOp);
        DoSetColorArg(stage, 0, ops.colorArgs[0]);
        DoSetColorArg(stage, 1, ops.colorArgs[1]);
        DoSetAlphaArg(stage, 0, ops.alphaArgs[0]);
        DoSetAlphaArg(stage, 1, ops.alphaArgs[1]);
    }
    DoEnableLightening(m_Lighting != 0);
    ForceRenderState();
}

void cD3D9Renderer::InitStates() {
    const uint8_t stages = uint8_t(std::min<int32_t>(m_Caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) {
        DoSetTexCoordsIndex(stage, 0);
        DoSetStageConstColor(stage, color{1, 1, 1, 1});
        DoSetColorOp(stage, kStageOpModulate);
        DoSetAlphaOp(stage, kStageOpModulate);
        DoSetColorArg(stage, 0, kStageArgTexture);
        DoSetColorArg(stage, 1, kStageArgCurrent);
        DoSetAlphaArg(stage, 0, kStageArgTexture);
        DoSetAlphaArg(stage, 1, kStageArgCurrent);
    }
    DoEnableLightening(true);
    // What a new device holds, without device calls.
    for (uint8_t stage = 0; stage < kMaxTextureStages; ++stage) {
        m_StageCache[stage].minFilter = kFilterLinear;
        m_StageCache[stage].magFilter = kFilterLinear;
        m_StageCache[stage].wrapU = 0;
        m_StageCache[stage].wrapV = 0;
        m_StageCache[stage].enabled = stage == 0;
    }
    m_CacheSrcBlend = kBlendOne;
    m_CacheDstBlend = kBlendZero;
    m_CacheBlendOp = kBlendOpAdd;
    m_CacheFillMode = kDrawSolid;
    m_CacheCullMode = kCullCounterClockwise;
    m_CacheAlphaBlend = false;
    m_CacheAlphaTest = false;
    m_CacheDepthTest = true;
    m_CacheDepthWrite = true;
    m_CacheChanged = false;
    m_HalfPixelOffset = false;
    m_CacheBlendColor = color{0, 0, 0, 0};
    m_PackedBlendColor = 0;
    m_CacheAmbientColor = color{0, 0, 0, 0};
    m_PackedAmbientColor = 0xFFFFFFFF;
    m_CacheAlphaRef = 0.0f;
    m_CacheAlphaCmp = kCmpAlways;
    m_CacheProjection = matrix4{};
    m_CacheWorld = matrix4{};
    m_CacheView = matrix4{};
}

}  // namespace zk
