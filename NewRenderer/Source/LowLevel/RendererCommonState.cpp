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

bool cRendererCommon::EnableAlphaBlend(bool on) { return ExchangeFlag(m_AlphaBlend, on, m_StateChanged); }
bool cRendererCommon::EnableAlphaTest(bool on) { return ExchangeFlag(m_AlphaTest, on, m_StateChanged); }
bool cRendererCommon::EnableZBuffer(bool on) { return ExchangeFlag(m_DepthTest, on, m_StateChanged); }
bool cRendererCommon::EnableZWrite(bool on) { return ExchangeFlag(m_DepthWrite, on, m_StateChanged); }
bool cRendererCommon::EnableLighting(bool on) { return ExchangeFlag(m_Lighting, on, m_StateChanged); }

bool cRendererCommon::EnableDarkenMode(bool on) {
    if (!m_Caps.darkenSupported) return false;
    const bool previous = m_DarkenMode != 0;
    if (previous == on) return previous;
    m_DarkenMode = on ? 1 : 0;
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

int cRendererCommon::SetDrawMode(int mode) { return Exchange(m_DrawMode, mode, m_StateChanged); }
int cRendererCommon::SetCullMode(int mode) { return Exchange(m_CullMode, mode, m_StateChanged); }
int cRendererCommon::SetAlphaCmpFunc(int comparison) { return Exchange(m_AlphaCmp, comparison, m_StateChanged); }
float cRendererCommon::SetAlphaRefVal(float value) { return Exchange(m_AlphaRef, value, m_StateChanged); }

int cRendererCommon::SetTextureWrapU(uint8_t stage, int wrap) {
    if (!IsStageInRange(stage)) return 0;
    return Exchange(m_Stages[stage].wrapU, wrap, m_StateChanged);
}

int cRendererCommon::SetTextureWrapV(uint8_t stage, int wrap) {
    if (!IsStageInRange(stage)) return 0;
    return Exchange(m_Stages[stage].wrapV, wrap, m_StateChanged);
}

int cRendererCommon::SetMinFilter(uint8_t stage, int filter) {
    if (!IsStageInRange(stage)) return kFilterLinear;
    return Exchange(m_Stages[stage].minFilter, filter, m_StateChanged);
}

int cRendererCommon::SetMagFilter(uint8_t stage, int filter) {
    if (!IsStageInRange(stage)) return kFilterLinear;
    return Exchange(m_Stages[stage].magFilter, filter, m_StateChanged);
}

int cRendererCommon::SetColorArg(uint8_t stage, int index, int argument) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return Exchange(m_Stages[stage].colorArgs[index], argument, m_StateChanged);
}

int cRendererCommon::SetAlphaArg(uint8_t stage, int index, int argument) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return Exchange(m_Stages[stage].alphaArgs[index], argument, m_StateChanged);
}

color cRendererCommon::SetStageConstColor(uint8_t stage, const color& value) {
    if (!IsStageInRange(stage)) return color{};
    return Exchange(m_Stages[stage].constColor, value, m_StateChanged);
}

bool cRendererCommon::EnableStage(uint8_t stage, bool on) {
    if (!IsStageInRange(stage)) return false;
    return ExchangeFlag(m_Stages[stage].enabled, on, m_StateChanged);
}

int cRendererCommon::SetColorOp(uint8_t stage, int operation) {
    if (!IsStageInRange(stage)) return 1;
    return Exchange(m_Stages[stage].colorOp, operation, m_StateChanged);
}

int cRendererCommon::SetAlphaOp(uint8_t stage, int operation) {
    if (!IsStageInRange(stage)) return 1;
    return Exchange(m_Stages[stage].alphaOp, operation, m_StateChanged);
}

uint8_t cRendererCommon::SetTexCoordsIndex(uint8_t stage, uint8_t index) {
    if (!IsStageInRange(stage)) return 0;
    return Exchange(m_Stages[stage].texCoordsIndex, index, m_StateChanged);
}

matrix4 cRendererCommon::SetViewTransform(const matrix4& matrix) {
    return Exchange(m_View, matrix, m_TransformsChanged);
}

matrix4 cRendererCommon::SetProjTransform(const matrix4& matrix) {
    return Exchange(m_Projection, matrix, m_TransformsChanged);
}

matrix4 cRendererCommon::SetWorldTransform(const matrix4& matrix) {
    return Exchange(m_World, matrix, m_TransformsChanged);
}

color cRendererCommon::SetBlendColor(const color& value) { return Exchange(m_BlendColor, value, m_StateChanged); }
color cRendererCommon::SetClearColor(const color& value) { return Exchange(m_ClearColor, value, m_StateChanged); }
color cRendererCommon::SetAmbientColor(const color& value) { return Exchange(m_AmbientColor, value, m_StateChanged); }

void cRendererCommon::SetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture) {
    if (!IsStageInRange(stage)) return;
    if (m_Stages[stage].texture == texture) return;
    m_Stages[stage].texture = texture;
    MarkChanged();
}

std::shared_ptr<IRenderTarget> cRendererCommon::SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) {
    std::shared_ptr<IRenderTarget> previous = m_CurrentTarget;
    m_CurrentTarget = (!target || m_Caps.sceneOpen) ? m_DefaultTarget : target;
    return previous;
}

void cRendererCommon::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    m_Viewport[0] = x;
    m_Viewport[1] = y;
    m_Viewport[2] = width;
    m_Viewport[3] = height;
    MarkChanged();
}

void cRendererCommon::GetViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    x = m_Viewport[0];
    y = m_Viewport[1];
    width = m_Viewport[2];
    height = m_Viewport[3];
}

int cRendererCommon::SetSrcBlend(int factor) { return Exchange(m_SrcBlend, factor, m_StateChanged); }
int cRendererCommon::SetDstBlend(int factor) { return Exchange(m_DstBlend, factor, m_StateChanged); }
int cRendererCommon::SetBlendOp(int operation) { return Exchange(m_BlendOp, operation, m_StateChanged); }
int cRendererCommon::SetRenderChannel(int channel) { return Exchange(m_RenderChannel, channel, m_StateChanged); }

float cRendererCommon::SetDarkenFactor(float factor) {
    const float previous = m_DarkenFactor;
    m_DarkenFactor = factor;
    return previous;
}

float cRendererCommon::SetAuxScale(float scale) {
    const float previous = m_AuxScale;
    if (scale != m_AuxScale) {
        const float clamped = std::clamp(scale, 0.1f, 10.0f);
        m_AuxScale = clamped;
        m_AuxScaleInverse = 1.0f / clamped;
        MarkChanged();
    }
    return previous;
}

std::string cRendererCommon::SetShaderText(const std::string&) { return std::string(); }

std::shared_ptr<IShaderVarsSet> cRendererCommon::SetShaderVars(const std::shared_ptr<IShaderVarsSet>& vars) {
    std::shared_ptr<IShaderVarsSet> previous = m_ShaderVars.lock();
    m_ShaderVars = vars;
    return previous;
}

std::shared_ptr<IShaderVarsSet> cRendererCommon::CreateShaderVarsSet() { return std::make_shared<cShaderVarsSet>(); }

bool cRendererCommon::IsStageEnabled(uint8_t stage) { return IsStageInRange(stage) && m_Stages[stage].enabled != 0; }
int cRendererCommon::GetTextureWrapU(uint8_t stage) { return IsStageInRange(stage) ? m_Stages[stage].wrapU : 0; }
int cRendererCommon::GetTextureWrapV(uint8_t stage) { return IsStageInRange(stage) ? m_Stages[stage].wrapV : 0; }
int cRendererCommon::GetColorOp(uint8_t stage) { return IsStageInRange(stage) ? m_Stages[stage].colorOp : 1; }
int cRendererCommon::GetAlphaOp(uint8_t stage) { return IsStageInRange(stage) ? m_Stages[stage].alphaOp : 1; }

uint8_t cRendererCommon::GetTexCoordsIndex(uint8_t stage) {
    return IsStageInRange(stage) ? m_Stages[stage].texCoordsIndex : 0;
}

color cRendererCommon::GetStageConstColor(uint8_t stage) {
    return IsStageInRange(stage) ? m_Stages[stage].constColor : color{};
}

int cRendererCommon::GetColorArg(uint8_t stage, int index) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return m_Stages[stage].colorArgs[index];
}

int cRendererCommon::GetAlphaArg(uint8_t stage, int index) {
    if (!IsStageInRange(stage) || index < 0 || index > 1) return 2;
    return m_Stages[stage].alphaArgs[index];
}

bool cRendererCommon::SetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer) {
    if (m_VertexBuffer.lock() != buffer) MarkChanged();
    m_VertexBuffer = buffer;
    return true;
}

bool cRendererCommon::SetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer) {
    if (m_IndexBuffer.lock() != buffer) MarkChanged();
    m_IndexBuffer = buffer;
    return true;
}

bool cRendererCommon::SetBoundObject(const std::weak_ptr<void>& object) {
    if (m_BoundObject.lock() == object.lock()) return true;
    m_BoundObject = object;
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
    return m_Stages[stage].texture.get();
}

void cRendererCommon::SetCallback(const std::weak_ptr<IRendererCallback>& callback) { m_Callback = callback; }
void cRendererCommon::SetReadAlpha(bool keepAlpha) { m_Caps.readAlpha = keepAlpha ? 1 : 0; }

}  // namespace zk
