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
    m_composition = false;
    return true;
}

bool cD3D9Renderer::Finalize() { return cD3D9BaseRenderer::Finalize(); }

bool cD3D9Renderer::CaptureFrame(int32_t, int32_t) { return m_composition && GetRenderTarget() != nullptr; }

bool cD3D9Renderer::PaintCapturedFrame() { return false; }

void cD3D9Renderer::DoEnableLightening(bool on) {
    m_cacheLighting = on;
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetRenderState(gfx9::RS::Lighting, on), "cD3D9Renderer::DoEnableLightening");
}

void cD3D9Renderer::DoSetTexCoordsIndex(uint8_t stage, uint8_t index) {
    if (stage >= kMaxTextureStages) return;
    m_stageOps[stage].texCoordsIndex = index;
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetTextureStageState(stage, gfx9::TSS::TexCoordIndex, index),
               "cD3D9Renderer::DoSetTexCoordsIndex");
}

void cD3D9Renderer::DoEnableStage(uint8_t stage, bool on) {
    if (stage >= kMaxTextureStages) return;
    m_stageCache[stage].enabled = on;
    m_cacheChanged = true;
    if (on) {
        DoSetColorOp(stage, m_stageOps[stage].colorOp);
        DoSetAlphaOp(stage, m_stageOps[stage].alphaOp);
        return;
    }
    D3D9_CHECK(m_device->SetTextureStageState(stage, gfx9::TSS::ColorOp, Raw(gfx9::TOP::Disable)),
               "cD3D9Renderer::DoEnableStage");
    D3D9_CHECK(m_device->SetTextureStageState(stage, gfx9::TSS::AlphaOp, Raw(gfx9::TOP::Disable)),
               "cD3D9Renderer::DoEnableStage");
}

void cD3D9Renderer::DoSetColorOp(uint8_t stage, int operation) {
    if (stage >= kMaxTextureStages) return;
    m_stageOps[stage].colorOp = operation;
    m_cacheChanged = true;
    gfx9::TOP op;
    if (m_stageCache[stage].enabled && MapValue(kColorOps, operation, op))
        D3D9_CHECK(m_device->SetTextureStageState(stage, gfx9::TSS::ColorOp, Raw(op)), "cD3D9Renderer::DoSetColorOp");
}

void cD3D9Renderer::DoSetAlphaOp(uint8_t stage, int operation) {
    if (stage >= kMaxTextureStages) return;
    m_stageOps[stage].alphaOp = operation;
    m_cacheChanged = true;
    gfx9::TOP op;
    if (m_stageCache[stage].enabled && MapValue(kAlphaOps, operation, op))
        D3D9_CHECK(m_device->SetTextureStageState(stage, gfx9::TSS::AlphaOp, Raw(op)), "cD3D9Renderer::DoSetAlphaOp");
}

void cD3D9Renderer::DoSetColorArg(uint8_t stage, int which, int argument) {
    if (stage >= kMaxTextureStages || which < 0 || which > 1) return;
    m_stageOps[stage].colorArgs[which] = argument;
    m_cacheChanged = true;
    gfx9::TA deviceArgument;
    if (MapValue(kStageArguments, argument, deviceArgument))
        D3D9_CHECK(m_device->SetTextureStageState(stage, which ? gfx9::TSS::ColorArg2 : gfx9::TSS::ColorArg1,
                                                  Raw(deviceArgument)),
                   "cD3D9Renderer::DoSetColorArg");
}

void cD3D9Renderer::DoSetAlphaArg(uint8_t stage, int which, int argument) {
    if (stage >= kMaxTextureStages || which < 0 || which > 1) return;
    m_stageOps[stage].alphaArgs[which] = argument;
    m_cacheChanged = true;
    gfx9::TA deviceArgument;
    if (MapValue(kStageArguments, argument, deviceArgument))
        D3D9_CHECK(m_device->SetTextureStageState(stage, which ? gfx9::TSS::AlphaArg2 : gfx9::TSS::AlphaArg1,
                                                  Raw(deviceArgument)),
                   "cD3D9Renderer::DoSetAlphaArg");
}

void cD3D9Renderer::DoSetStageConstColor(uint8_t stage, const color& value) {
    if (stage >= kMaxTextureStages) return;
    m_stageOps[stage].constColor = value;
    m_stageOps[stage].packedConstColor = PackColor(value);
    m_cacheChanged = true;
    D3D9_CHECK(m_device->SetTextureStageState(stage, gfx9::TSS::Constant, m_stageOps[stage].packedConstColor),
               "cD3D9Renderer::DoSetStageConstColor");
}

void cD3D9Renderer::CommitStage(uint8_t stage) {
    const STextureStageState& wanted = m_stages[stage];
    SStageOps& ops = m_stageOps[stage];
    SStageCache& cache = m_stageCache[stage];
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
    if (m_drawMode != m_cacheFillMode) DoSetDrawMode(m_drawMode);
    if (m_cullMode != m_cacheCullMode) DoSetCullMode(m_cullMode);
    if (m_alphaCmp != m_cacheAlphaCmp) DoSetAlphaCmpFunc(m_alphaCmp);
    if (Differs(m_alphaRef, m_cacheAlphaRef)) DoSetAlphaRefVal(m_alphaRef);
    if ((m_alphaTest != 0) != m_cacheAlphaTest) DoEnableAlphaTest(m_alphaTest != 0);
    if (Differs(m_clearColor, m_cacheClearColor)) DoSetClearColor(m_clearColor);
    if (Differs(m_blendColor, m_cacheBlendColor)) DoSetBlendColor(m_blendColor);
    if (Differs(m_ambientColor, m_cacheAmbientColor)) DoSetAmbientColor(m_ambientColor);
    if (m_srcBlend != m_cacheSrcBlend) DoSetSrcBlend(m_srcBlend);
    if (m_dstBlend != m_cacheDstBlend) DoSetDstBlend(m_dstBlend);
    if (m_blendOp != m_cacheBlendOp) DoSetBlendOp(m_blendOp);
    if ((m_lighting != 0) != m_cacheLighting) DoEnableLightening(m_lighting != 0);
    if ((m_depthTest != 0) != m_cacheDepthTest) DoEnableZBuffer(m_depthTest != 0);
    if ((m_depthWrite != 0) != m_cacheDepthWrite) DoEnableZWrite(m_depthWrite != 0);
    if ((m_alphaBlend != 0) != m_cacheAlphaBlend) DoEnableAlphaBlend(m_alphaBlend != 0);
    const std::shared_ptr<IVertexBuffer> vertices = m_vertexBuffer.lock();
    if (vertices != m_currentVertexBuffer.lock()) DoSetVertexBuffer(vertices);
    const std::shared_ptr<IIndexBuffer> indices = m_indexBuffer.lock();
    if (indices != m_currentIndexBuffer.lock()) DoSetIndexBuffer(indices);
    if (m_viewport[0] != int32_t(m_cacheViewport.x) || m_viewport[1] != int32_t(m_cacheViewport.y) ||
        m_viewport[2] != int32_t(m_cacheViewport.width) || m_viewport[3] != int32_t(m_cacheViewport.height))
        DoSetViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    if (Differs(m_projection, m_cacheProjection)) DoSetProjTransform(m_projection);
    if (Differs(m_view, m_cacheView)) DoSetViewTransform(m_view);
    if (Differs(m_world, m_cacheWorld)) DoSetWorldTransform(m_world);
}

void cD3D9Renderer::CommitStates() {
    if (m_darkenMode) {
        const float f = m_darkenFactor;
        EnableLighting(true);
        SetAmbientColor(color{0, 0, 0, 1});
        SetBlendColor(color{f, f, f, f});
        SetSrcBlend(kBlendInvBlendColor);
        SetDstBlend(kBlendBlendColor);
    }
    if (!m_stateChanged && !m_transformsChanged && !m_cacheChanged) return;
    const uint8_t stages = uint8_t(std::min<int32_t>(m_caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) CommitStage(stage);
    CommitRenderStates();
    m_stateChanged = 0;
    m_cacheChanged = false;
}

void cD3D9Renderer::ForceStates() {
    if (!m_device) return;
    const uint8_t stages = uint8_t(std::min<int32_t>(m_caps.stages, kMaxTextureStages));
    for (uint8_t stage = 0; stage < stages; ++stage) {
        const SStageOps ops = m_stageOps[stage];
        DoEnableStage(stage, m_stages[stage].enabled != 0);
        DoSetTexCoordsIndex(stage, ops.texCoordsIndex);
        DoSetStageConstColor(stage, ops.constColor);
        DoSetAlphaOp(stage, ops.alphaOp);
        DoSetColorOp(stage, ops.colorOp);
        DoSetColorArg(stage, 0, ops.colorArgs[0]);
        DoSetColorArg(stage, 1, ops.colorArgs[1]);
        DoSetAlphaArg(stage, 0, ops.alphaArgs[0]);
        DoSetAlphaArg(stage, 1, ops.alphaArgs[1]);
    }
    DoEnableLightening(m_lighting != 0);
    ForceRenderState();
}

void cD3D9Renderer::InitStates() {
    const uint8_t stages = uint8_t(std::min<int32_t>(m_caps.stages, kMaxTextureStages));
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
        m_stageCache[stage].minFilter = kFilterLinear;
        m_stageCache[stage].magFilter = kFilterLinear;
        m_stageCache[stage].wrapU = 0;
        m_stageCache[stage].wrapV = 0;
        m_stageCache[stage].enabled = stage == 0;
    }
    m_cacheSrcBlend = kBlendOne;
    m_cacheDstBlend = kBlendZero;
    m_cacheBlendOp = kBlendOpAdd;
    m_cacheFillMode = kDrawSolid;
    m_cacheCullMode = kCullCounterClockwise;
    m_cacheAlphaBlend = false;
    m_cacheAlphaTest = false;
    m_cacheDepthTest = true;
    m_cacheDepthWrite = true;
    m_cacheChanged = false;
    m_halfPixelOffset = false;
    m_cacheBlendColor = color{0, 0, 0, 0};
    m_packedBlendColor = 0;
    m_cacheAmbientColor = color{0, 0, 0, 0};
    m_packedAmbientColor = 0xFFFFFFFF;
    m_cacheAlphaRef = 0.0f;
    m_cacheAlphaCmp = kCmpAlways;
    m_cacheProjection = matrix4{};
    m_cacheWorld = matrix4{};
    m_cacheView = matrix4{};
}

}  // namespace zk
