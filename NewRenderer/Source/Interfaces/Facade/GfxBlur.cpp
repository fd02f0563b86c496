#include "NewRenderer/Source/Interfaces/Facade/GfxBlur.h"

#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk {
namespace {

struct SBlurVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};

// The pixel projection with a depth range of 0 to 1.
matrix4 BlurProjection(float width, float height) {
    matrix4 m = MakePixelProjection(width, height);
    m.m[10] = -1.0f;
    return m;
}

// The device states the blur changes, set for it on construction and put
// back by Restore.
class CSavedBlurState {
public:
    explicit CSavedBlurState(IRenderer& r) {
        m_Target = r.GetRenderTarget();
        r.GetViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
        m_DstBlend = r.SetDstBlend(kBlendOne);
        m_SrcBlend = r.SetSrcBlend(kBlendSrcAlpha);
        m_Clear = r.SetClearColor(color{0, 0, 0, 1});
        m_Blend = r.IsAlphaBlendEnabled();
        r.EnableAlphaBlend(true);
        m_Projection = r.GetProjTransform();
        m_View = r.GetViewTransform();
        m_World = r.GetWorldTransform();
        // A device that puts pixel centres on whole coordinates would sample
        // each copy between four texels, smearing and shifting the picture
        // by half a texel a pass; the offset lines pixels up with texels as
        // the frame does.
        m_Offset = r.SetHalfPixelOffset(true);
    }

    void Restore(IRenderer& r) const {
        r.SetTexture(0, nullptr);
        r.SetRenderTarget(m_Target);
        r.SetViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
        r.SetDstBlend(m_DstBlend);
        r.SetSrcBlend(m_SrcBlend);
        r.SetClearColor(m_Clear);
        r.EnableAlphaBlend(m_Blend);
        r.SetProjTransform(m_Projection);
        r.SetViewTransform(m_View);
        r.SetWorldTransform(m_World);
        r.SetHalfPixelOffset(m_Offset);
    }

private:
    std::shared_ptr<IRenderTarget> m_Target;
    int32_t m_Viewport[4] = {};
    int m_DstBlend = 0;
    int m_SrcBlend = 0;
    color m_Clear;
    bool m_Blend = false;
    matrix4 m_Projection;
    matrix4 m_View;
    matrix4 m_World;
    bool m_Offset = false;
};

std::shared_ptr<IRenderTarget> LowLevelTargetOf(const std::shared_ptr<IGfxRenderTarget>& target) {
    auto* facadeTarget = dynamic_cast<CGfxRenderTarget*>(target.get());
    return facadeTarget ? facadeTarget->GetLowLevelTarget() : nullptr;
}

}  // namespace

std::vector<CGfxBlur::STap> CGfxBlur::ComputeTaps(int taps, float sigma, float step, float scale) {
    taps = std::clamp(taps, 1, 9);
    const int copies = taps / 2 * 2 + 1;
    std::vector<STap> result;
    // A sigma of 0 or less has no spread: one copy (the weights would be NaN).
    if (!(sigma > 0.0f)) return {{0.0f, 0.9f}};
    const double norm = 1.0 / std::sqrt(2.0 * M_PI * double(sigma) * sigma);
    const auto gauss = [&](double x) { return std::exp(-(x * x) / (2.0 * double(sigma) * sigma)) * norm; };
    result.push_back({0.0f, float(gauss(0.0))});
    for (int k = 1; k <= (copies - 1) / 2; ++k) {
        const float weight = float(gauss(double(k) * scale));
        result.push_back({-float(k) * step, weight});
        result.push_back({float(k) * step, weight});
    }
    double sum = 0.0;
    for (const STap& tap : result) sum += tap.weight;
    for (STap& tap : result) tap.weight = float(tap.weight * 0.9 / sum);
    return result;
}

bool CGfxBlur::Blur(const std::string& imageName, const float sourceRect[4],
                    const std::shared_ptr<IGfxRenderTarget>& scratch,
                    const std::shared_ptr<IGfxRenderTarget>& destination, const float destinationRect[4], int taps,
                    float sigma, float step, float scale) {
    std::shared_ptr<IRenderTarget> scratchLow = LowLevelTargetOf(scratch);
    std::shared_ptr<IRenderTarget> destinationLow = LowLevelTargetOf(destination);
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (!lowLevel || !scratchLow || !destinationLow) return false;
    auto image = std::dynamic_pointer_cast<CGfxImage>(m_Renderer.CaptureImage(imageName));
    std::shared_ptr<ITexture> texture = image ? image->GetTexture() : nullptr;
    std::shared_ptr<ITexture> scratchTexture = scratchLow->GetTexture();
    if (!texture || !scratchTexture) return false;
    const float scratchWidth = float(scratchTexture->GetWidth()), scratchHeight = float(scratchTexture->GetHeight());
    const float destinationWidth = destinationRect[2] - destinationRect[0];
    const float destinationHeight = destinationRect[3] - destinationRect[1];
    // Targets without area cannot be drawn into.
    if (scratchWidth <= 0 || scratchHeight <= 0 || int(destinationWidth) <= 0 || int(destinationHeight) <= 0 ||
        texture->GetWidth() == 0 || texture->GetHeight() == 0)
        return false;
    if (!m_Quad) m_Quad = lowLevel->CreateVertexBuffer(0x15, 6);
    if (!m_Quad) return false;
    const std::vector<STap> copies = ComputeTaps(taps, sigma, step, scale);

    IRenderer& r = *lowLevel;
    const CSavedBlurState saved(r);
    // Horizontal pass into the scratch target; the view is reset for both.
    const float textureWidth = float(texture->GetWidth()), textureHeight = float(texture->GetHeight());
    const float sourceHeight = sourceRect[3] - sourceRect[1];
    DrawPass(r,
             {scratchLow, texture, scratchWidth, scratchHeight, scratchWidth, sourceHeight,
              sourceRect[0] / textureWidth, sourceRect[1] / textureHeight, sourceRect[2] / textureWidth,
              sourceRect[3] / textureHeight, true, textureWidth},
             copies);
    // Vertical pass into the destination, drawn at its top-left corner.
    DrawPass(
        r,
        {destinationLow, scratchTexture, float(int(destinationWidth)), float(int(destinationHeight)), destinationWidth,
         destinationHeight, 0.0f, 0.0f, 1.0f, sourceRect[3] / scratchHeight, false, scratchHeight},
        copies);
    saved.Restore(r);
    return true;
}

void CGfxBlur::DrawPass(IRenderer& r, const SPass& pass, const std::vector<STap>& copies) {
    r.SetProjTransform(BlurProjection(pass.projectionWidth, pass.projectionHeight));
    if (pass.horizontal) r.SetViewTransform(matrix4{});
    r.SetRenderTarget(pass.target);
    r.SetViewport(0, 0, int32_t(pass.projectionWidth), int32_t(pass.projectionHeight));
    r.SetWorldTransform(MakeScale(pass.width, pass.height, 0.0f));
    r.SetTexture(0, pass.texture);
    r.BeginScene();
    r.Clear(true, true);
    for (const STap& copy : copies) DrawCopy(r, pass, copy.offset, copy.weight);
    r.EndScene();
}

bool CGfxBlur::DrawCopy(IRenderer& r, const SPass& pass, float shift, float alpha) {
    const float du = pass.horizontal ? shift / pass.shiftDivisor : 0.0f;
    const float dv = pass.horizontal ? 0.0f : shift / pass.shiftDivisor;
    const float u0 = pass.u0, v0 = pass.v0, u1 = pass.u1, v1 = pass.v1;
    const uint32_t colour = uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) << 24 | 0xFFFFFF;
    const SBlurVertex quad[6] = {{0, 0, 0, colour, u0 + du, v0 + dv}, {1, 0, 0, colour, u1 + du, v0 + dv},
                                 {0, 1, 0, colour, u0 + du, v1 + dv}, {1, 0, 0, colour, u1 + du, v0 + dv},
                                 {1, 1, 0, colour, u1 + du, v1 + dv}, {0, 1, 0, colour, u0 + du, v1 + dv}};
    void* data = m_Quad->Lock(0, 6);
    if (!data) return false;
    std::memcpy(data, quad, sizeof(quad));
    m_Quad->Unlock();
    r.SetVertexBuffer(m_Quad);
    r.Render(kPrimitiveTriangleList, 0, 2);
    return true;
}

}  // namespace zk
