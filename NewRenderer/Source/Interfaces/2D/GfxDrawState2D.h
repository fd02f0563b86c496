#pragma once
// What the flat textured drawables share at draw time: the render states
// they change (remembered and restored around a draw), the states of an
// alpha mode, and the inverse of a flat affine transformation.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class IRenderer;

// The states a textured flat drawable may change while it draws.
class CGfxSavedDrawState {
public:
    explicit CGfxSavedDrawState(IRenderer& renderer);
    // Puts every remembered state back, disables stage 1 and unbinds its
    // texture.
    ~CGfxSavedDrawState();
    CGfxSavedDrawState(const CGfxSavedDrawState&) = delete;
    CGfxSavedDrawState& operator=(const CGfxSavedDrawState&) = delete;

private:
    IRenderer& m_Renderer;
    bool m_DepthTest, m_AlphaTest;
    int m_AlphaFunc;
    float m_AlphaRef;
    int m_WrapU[2], m_WrapV[2];
    int m_SrcBlend, m_DstBlend, m_BlendOp;
    int m_ColorArg1[2], m_AlphaArg1[2], m_AlphaArg2Stage1;
    int m_ColorOp[2], m_AlphaOp[2];
    color m_Constant;
};

// The blend states of alpha modes 0 to 4 (mode 1 changes nothing).
void ApplyAlphaMode(IRenderer& renderer, int alphaMode, const color& tint);
// Texture addressing of stages 0 and 1 set to repeat.
void ApplyTiling(IRenderer& renderer);

// The inverse of a transformation that only moves, turns and scales in the
// plane (row vectors); identity for a singular one.
matrix4 InvertFlatTransform(const matrix4& matrix);
// A scale by (x, y, 1).
matrix4 MakeScale(float x, float y);

}  // namespace zk
