// The wanted render state of cRendererCommon: setters store, mark a change
// when the value differs and return what they replace; per-stage setters
// refuse stages beyond the stage count with fixed answers.

#include "NewRenderer/Source/LowLevel/RendererCommon.h"

#include <algorithm>

namespace zk {

namespace {

template <class T>
T Exchange(T& field, const T& value, uint8_t& mark) {
    T previous = field;
    if (!(field == value)) {
        field = value;
        mark = 1;
    }
    return previous;
}

bool ExchangeFlag(uint8_t& field, bool value, uint8_t& mark) {
    const bool previous = field != 0;
    if (previous != value) {
        field = value ? 1 : 0;
        mark = 1;
    }
    return previous;
}

}  // namespace

bool cRendererCommon::EnableAlphaBlend(bool on) { return ExchangeFlag(m_alphaBlend, on, m_stateChanged); }
bool cRendererCommon::EnableAlphaTest(bool on) { return ExchangeFlag(m_alphaTest, on, m_stateChanged); }
bool cRendererCommon::EnableZBuffer(bool on) { return ExchangeFlag(m_depthTest, on, m_stateChanged); }
bool cRendererCommon::EnableZWrite(bool on) { return ExchangeFlag(m_depthWrite, on, m_stateChanged); }
bool cRendererCommon::EnableLighting(bool on) { return ExchangeFlag(m_lighting, on, m_stateChanged); }

bool cRendererCommon::EnableDarkenMode(bool on) {
    if (!m_caps.darkenSupported) return false;
    const bool previous = m_darkenMode != 0;
    if (previous == on) return previous;
    m_darkenMode = on ? 1 : 0;
    MarkChanged();
    if (!on) {
        // Back to the ordinary blending, whatever callers set meanwhile.
        SetClearColor(color{0, 0, 0, 1});
        EnableLighting(false);
        SetAmbientColor(color{1, 1, 1, 1});
        SetBlendColor(color{0, 0, 0, 0});
        SetSrcBlend(kBlendSrcAlpha);
        SetDstBlend(kBlendInvSrcAlpha);
    }
    return previous;
}

int cRendererCommon::SetDrawMode(int mode) { return Exchange(m_drawMode, mode, m_stateChanged); }
int cRendererCommon::SetCullMode(int mode) { return Exchange(m_cullMode, mode, m_stateChanged); }
int cRendererCommon::SetAlphaCmpFunc(int comparison) { return Exchange(m_alphaCmp, comparison, m_stateChanged); }
float cRendererCommon::SetAlphaRefVal(float value) { return Exchange(m_alphaRef, value, m_stateChanged); }

int cRendererCommon::SetTextureWrapU(uint8_t stage, int wrap) {
    if (!IsStageInRange(stage)) return 0;
    return Exchange(m_stages[stage].wrapU, wrap, m_stateChanged);
}

int cRendererCommon::SetTextureWrapV(uint8_t stage, int wrap) {
    if (!IsStageInRange(stage)) return 0;
    return Exchange(m_stages[stage].wrapV, wrap, m_stateChanged);
}

int cRendererCommon::SetMinFilter(uint8_t stage, int filter) {
    if (!IsStageInRange(stage)) return kFilterLinear;
    return Exchange(m_stages[stage].minFilter, filter, m_stateChanged);
}

int cRendererCommon::SetMagFilter(uint8_t stage, int filter) {
    if (!IsStageInRange(stage)) return kFilterLinear;
    return Exchange(m_stages[stage].magFilter, filter, m_stateChanged);
}

int cRendererCommon::SetColorArg(uint8_t stage, int index, int argument) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return Exchange(m_stages[stage].colorArgs[index], argument, m_stateChanged);
}

int cRendererCommon::SetAlphaArg(uint8_t stage, int index, int argument) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return Exchange(m_stages[stage].alphaArgs[index], argument, m_stateChanged);
}

color cRendererCommon::SetStageConstColor(uint8_t stage, const color& value) {
    if (!IsStageInRange(stage)) return color{};
    return Exchange(m_stages[stage].constColor, value, m_stateChanged);
}

bool cRendererCommon::EnableStage(uint8_t stage, bool on) {
    if (!IsStageInRange(stage)) return false;
    return ExchangeFlag(m_stages[stage].enabled, on, m_stateChanged);
}

int cRendererCommon::SetColorOp(uint8_t stage, int operation) {
    if (!IsStageInRange(stage)) return 1;
    return Exchange(m_stages[stage].colorOp, operation, m_stateChanged);
}

int cRendererCommon::SetAlphaOp(uint8_t stage, int operation) {
    if (!IsStageInRange(stage)) return 1;
    return Exchange(m_stages[stage].alphaOp, operation, m_stateChanged);
}

uint8_t cRendererCommon::SetTexCoordsIndex(uint8_t stage, uint8_t index) {
    if (!IsStageInRange(stage)) return 0;
    return Exchange(m_stages[stage].texCoordsIndex, index, m_stateChanged);
}

matrix4 cRendererCommon::SetViewTransform(const matrix4& matrix) {
    return Exchange(m_view, matrix, m_transformsChanged);
}

matrix4 cRendererCommon::SetProjTransform(const matrix4& matrix) {
    return Exchange(m_projection, matrix, m_transformsChanged);
}

matrix4 cRendererCommon::SetWorldTransform(const matrix4& matrix) {
    return Exchange(m_world, matrix, m_transformsChanged);
}

color cRendererCommon::SetBlendColor(const color& value) { return Exchange(m_blendColor, value, m_stateChanged); }
color cRendererCommon::SetClearColor(const color& value) { return Exchange(m_clearColor, value, m_stateChanged); }
color cRendererCommon::SetAmbientColor(const color& value) { return Exchange(m_ambientColor, value, m_stateChanged); }

void cRendererCommon::SetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture) {
    if (!IsStageInRange(stage)) return;
    if (m_stages[stage].texture == texture) return;
    m_stages[stage].texture = texture;
    MarkChanged();
}

std::shared_ptr<IRenderTarget> cRendererCommon::SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) {
    std::shared_ptr<IRenderTarget> previous = m_currentTarget;
    m_currentTarget = (!target || m_caps.sceneOpen) ? m_defaultTarget : target;
    return previous;
}

void cRendererCommon::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    m_viewport[0] = x;
    m_viewport[1] = y;
    m_viewport[2] = width;
    m_viewport[3] = height;
    MarkChanged();
}

void cRendererCommon::GetViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    x = m_viewport[0];
    y = m_viewport[1];
    width = m_viewport[2];
    height = m_viewport[3];
}

int cRendererCommon::SetSrcBlend(int factor) { return Exchange(m_srcBlend, factor, m_stateChanged); }
int cRendererCommon::SetDstBlend(int factor) { return Exchange(m_dstBlend, factor, m_stateChanged); }
int cRendererCommon::SetBlendOp(int operation) { return Exchange(m_blendOp, operation, m_stateChanged); }
int cRendererCommon::SetRenderChannel(int channel) { return Exchange(m_renderChannel, channel, m_stateChanged); }

float cRendererCommon::SetDarkenFactor(float factor) {
    const float previous = m_darkenFactor;
    m_darkenFactor = factor;
    return previous;
}

float cRendererCommon::SetAuxScale(float scale) {
    const float previous = m_auxScale;
    if (scale != m_auxScale) {
        const float clamped = std::clamp(scale, 0.1f, 10.0f);
        m_auxScale = clamped;
        m_auxScaleInverse = 1.0f / clamped;
        MarkChanged();
    }
    return previous;
}

std::string cRendererCommon::SetShaderText(const std::string&) { return std::string(); }

std::shared_ptr<IShaderVarsSet> cRendererCommon::SetShaderVars(const std::shared_ptr<IShaderVarsSet>& vars) {
    std::shared_ptr<IShaderVarsSet> previous = m_shaderVars.lock();
    m_shaderVars = vars;
    return previous;
}

std::shared_ptr<IShaderVarsSet> cRendererCommon::CreateShaderVarsSet() { return std::make_shared<cShaderVarsSet>(); }

bool cRendererCommon::IsStageEnabled(uint8_t stage) { return IsStageInRange(stage) && m_stages[stage].enabled != 0; }
int cRendererCommon::GetTextureWrapU(uint8_t stage) { return IsStageInRange(stage) ? m_stages[stage].wrapU : 0; }
int cRendererCommon::GetTextureWrapV(uint8_t stage) { return IsStageInRange(stage) ? m_stages[stage].wrapV : 0; }
int cRendererCommon::GetColorOp(uint8_t stage) { return IsStageInRange(stage) ? m_stages[stage].colorOp : 1; }
int cRendererCommon::GetAlphaOp(uint8_t stage) { return IsStageInRange(stage) ? m_stages[stage].alphaOp : 1; }

uint8_t cRendererCommon::GetTexCoordsIndex(uint8_t stage) {
    return IsStageInRange(stage) ? m_stages[stage].texCoordsIndex : 0;
}

color cRendererCommon::GetStageConstColor(uint8_t stage) {
    return IsStageInRange(stage) ? m_stages[stage].constColor : color{};
}

int cRendererCommon::GetColorArg(uint8_t stage, int index) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return m_stages[stage].colorArgs[index];
}

int cRendererCommon::GetAlphaArg(uint8_t stage, int index) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return m_stages[stage].alphaArgs[index];
}

bool cRendererCommon::SetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer) {
    if (m_vertexBuffer.lock() != buffer) MarkChanged();
    m_vertexBuffer = buffer;
    return true;
}

bool cRendererCommon::SetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer) {
    if (m_indexBuffer.lock() != buffer) MarkChanged();
    m_indexBuffer = buffer;
    return true;
}

bool cRendererCommon::SetBoundObject(const std::weak_ptr<void>& object) {
    if (m_boundObject.lock() == object.lock()) return true;
    m_boundObject = object;
    MarkChanged();
    return true;
}

std::pair<std::shared_ptr<void>, std::shared_ptr<void>> cRendererCommon::CombineReservedObjects(
    std::shared_ptr<void> first, std::shared_ptr<void> second) {
    first.reset();
    second.reset();
    return {};
}

ITexture* cRendererCommon::GetStageTexture(uint8_t stage) {
    if (stage >= kMaxTextureStages) return nullptr;
    return m_stages[stage].texture.get();
}

void cRendererCommon::SetCallback(const std::weak_ptr<IRendererCallback>& callback) { m_callback = callback; }
void cRendererCommon::SetReadAlpha(bool keepAlpha) { m_caps.readAlpha = keepAlpha ? 1 : 0; }

}  // namespace zk
