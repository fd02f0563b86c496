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
    IRenderer& m_renderer;
    bool m_depthTest, m_alphaTest;
    int m_alphaFunc;
    float m_alphaRef;
    int m_wrapU[2], m_wrapV[2];
    int m_srcBlend, m_dstBlend, m_blendOp;
    int m_colorArg1[2], m_alphaArg1[2], m_alphaArg2Stage1;
    int m_colorOp[2], m_alphaOp[2];
    color m_constant;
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
