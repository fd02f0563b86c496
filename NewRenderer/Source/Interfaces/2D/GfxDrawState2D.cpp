#include "NewRenderer/Source/Interfaces/2D/GfxDrawState2D.h"

#include "NewRenderer/Source/LowLevel/Renderer.h"

namespace zk {

CGfxSavedDrawState::CGfxSavedDrawState(IRenderer& renderer) : m_Renderer(renderer) {
    m_DepthTest = renderer.IsZBufferEnabled();
    m_AlphaTest = renderer.IsAlphaTestEnabled();
    m_AlphaFunc = renderer.GetAlphaCmpFunc();
    m_AlphaRef = renderer.GetAlphaRefVal();
    for (uint8_t stage = 0; stage < 2; ++stage) {
        m_WrapU[stage] = renderer.GetTextureWrapU(stage);
        m_WrapV[stage] = renderer.GetTextureWrapV(stage);
        m_ColorArg1[stage] = renderer.GetColorArg(stage, 0);
        m_AlphaArg1[stage] = renderer.GetAlphaArg(stage, 0);
        m_ColorOp[stage] = renderer.GetColorOp(stage);
        m_AlphaOp[stage] = renderer.GetAlphaOp(stage);
    }
    m_AlphaArg2Stage1 = renderer.GetAlphaArg(1, 1);
    m_SrcBlend = renderer.GetSrcBlend();
    m_DstBlend = renderer.GetDstBlend();
    m_BlendOp = renderer.GetBlendOp();
    m_Constant = renderer.GetStageConstColor(0);
}

CGfxSavedDrawState::~CGfxSavedDrawState() {
    IRenderer& r = m_Renderer;
    r.EnableZBuffer(m_DepthTest);
    r.EnableAlphaTest(m_AlphaTest);
    r.SetAlphaCmpFunc(m_AlphaFunc);
    r.SetAlphaRefVal(m_AlphaRef);
    for (uint8_t stage = 0; stage < 2; ++stage) {
        r.SetTextureWrapU(stage, m_WrapU[stage]);
        r.SetTextureWrapV(stage, m_WrapV[stage]);
        r.SetColorArg(stage, 0, m_ColorArg1[stage]);
        r.SetAlphaArg(stage, 0, m_AlphaArg1[stage]);
        r.SetColorOp(stage, m_ColorOp[stage]);
        r.SetAlphaOp(stage, m_AlphaOp[stage]);
    }
    r.SetAlphaArg(1, 1, m_AlphaArg2Stage1);
    r.SetSrcBlend(m_SrcBlend);
    r.SetDstBlend(m_DstBlend);
    r.SetBlendOp(m_BlendOp);
    r.SetStageConstColor(0, m_Constant);
    r.EnableStage(1, false);
    r.SetTexture(1, nullptr);
}

void ApplyAlphaMode(IRenderer& renderer, int alphaMode, const color& tint) {
    switch (alphaMode) {
        case 0:
            renderer.SetSrcBlend(kBlendOne);
            renderer.SetDstBlend(kBlendZero);
            break;
        case 2:
        case 3:
            renderer.SetSrcBlend(kBlendSrcAlpha);
            renderer.SetDstBlend(kBlendOne);
            if (alphaMode == 3) renderer.SetBlendOp(kBlendOpRevSubtract);
            renderer.EnableAlphaTest(true);
            renderer.SetAlphaCmpFunc(kCmpGreaterEqual);
            renderer.SetAlphaRefVal(0.0f);
            break;
        case 4:
            renderer.SetStageConstColor(0, tint);
            renderer.SetColorArg(0, 0, kStageArgConstant);  // argument 1
            break;
        default:
            break;
    }
}

void ApplyTiling(IRenderer& renderer) {
    for (uint8_t stage = 0; stage < 2; ++stage) {
        renderer.SetTextureWrapU(stage, kWrapRepeat);
        renderer.SetTextureWrapV(stage, kWrapRepeat);
    }
}

matrix4 InvertFlatTransform(const matrix4& m) {
    // Row vectors: (x, y) -> (x a + y c + e, x b + y d + f).
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5], e = m.m[12], f = m.m[13];
    const float determinant = a * d - b * c;
    matrix4 inverse;
    if (determinant == 0.0f) return inverse;
    const float ia = d / determinant, ib = -b / determinant, ic = -c / determinant, id = a / determinant;
    inverse.m[0] = ia, inverse.m[1] = ib, inverse.m[4] = ic, inverse.m[5] = id;
    inverse.m[12] = -(e * ia + f * ic);
    inverse.m[13] = -(e * ib + f * id);
    return inverse;
}

matrix4 MakeScale(float x, float y) {
    matrix4 scale;
    scale.m[0] = x;
    scale.m[5] = y;
    return scale;
}

}  // namespace zk
