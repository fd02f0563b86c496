// The facade's blur: shifted, weighted copies of an image accumulated into a
// scratch target (horizontally) and then into the destination (vertically).

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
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

}  // namespace

std::vector<CGfxRenderer::SBlurTap> CGfxRenderer::ComputeBlurTaps(int taps, float sigma, float step, float scale) {
    taps = std::clamp(taps, 1, 9);
    const int copies = taps / 2 * 2 + 1;
    std::vector<SBlurTap> result;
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
    for (const SBlurTap& tap : result) sum += tap.weight;
    for (SBlurTap& tap : result) tap.weight = float(tap.weight * 0.9 / sum);
    return result;
}

bool CGfxRenderer::BlurRenderTarget(const std::string& imageName, const float sourceRect[4],
                                    const std::shared_ptr<IGfxRenderTarget>& scratch,
                                    const std::shared_ptr<IGfxRenderTarget>& destination,
                                    const float destinationRect[4], int taps, float sigma, float step, float scale) {
    auto* scratchTarget = dynamic_cast<CGfxRenderTarget*>(scratch.get());
    auto* destinationTarget = dynamic_cast<CGfxRenderTarget*>(destination.get());
    std::shared_ptr<IRenderTarget> scratchLow = scratchTarget ? scratchTarget->GetLowLevelTarget() : nullptr;
    std::shared_ptr<IRenderTarget> destinationLow =
        destinationTarget ? destinationTarget->GetLowLevelTarget() : nullptr;
    if (!m_LowLevel || !scratchLow || !destinationLow) return false;
    auto image = std::dynamic_pointer_cast<CGfxImage>(CaptureImage(imageName));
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
    if (!m_BlurQuad) m_BlurQuad = m_LowLevel->CreateVertexBuffer(0x15, 6);
    if (!m_BlurQuad) return false;
    const std::vector<SBlurTap> copies = ComputeBlurTaps(taps, sigma, step, scale);

    IRenderer& r = *m_LowLevel;
    const std::shared_ptr<IRenderTarget> savedTarget = r.GetRenderTarget();
    int32_t viewport[4];
    r.GetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    const int savedDst = r.SetDstBlend(kBlendOne), savedSrc = r.SetSrcBlend(kBlendSrcAlpha);
    const color savedClear = r.SetClearColor(color{0, 0, 0, 1});
    const bool savedBlend = r.IsAlphaBlendEnabled();
    r.EnableAlphaBlend(true);
    const matrix4 savedProjection = r.GetProjTransform(), savedView = r.GetViewTransform();
    const matrix4 savedWorld = r.GetWorldTransform();
    // A device that puts pixel centres on whole coordinates would sample each
    // copy between four texels, smearing and shifting the picture by half a
    // texel a pass; the offset lines pixels up with texels as the frame does.
    const bool savedOffset = r.SetHalfPixelOffset(true);

    const auto fill = [&](float u0, float v0, float u1, float v1, float du, float dv, float alpha) {
        const uint32_t colour = uint32_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) << 24 | 0xFFFFFF;
        const SBlurVertex quad[6] = {{0, 0, 0, colour, u0 + du, v0 + dv}, {1, 0, 0, colour, u1 + du, v0 + dv},
                                     {0, 1, 0, colour, u0 + du, v1 + dv}, {1, 0, 0, colour, u1 + du, v0 + dv},
                                     {1, 1, 0, colour, u1 + du, v1 + dv}, {0, 1, 0, colour, u0 + du, v1 + dv}};
        void* data = m_BlurQuad->Lock(0, 6);
        if (!data) return false;
        std::memcpy(data, quad, sizeof(quad));
        m_BlurQuad->Unlock();
        r.SetVertexBuffer(m_BlurQuad);
        r.Render(kPrimitiveTriangleList, 0, 2);
        return true;
    };

    // Horizontal pass into the scratch target.
    const float textureWidth = float(texture->GetWidth()), textureHeight = float(texture->GetHeight());
    const float sourceHeight = sourceRect[3] - sourceRect[1];
    r.SetProjTransform(BlurProjection(scratchWidth, scratchHeight));
    r.SetViewTransform(matrix4{});
    r.SetRenderTarget(scratchLow);
    r.SetViewport(0, 0, int32_t(scratchWidth), int32_t(scratchHeight));
    r.SetWorldTransform(MakeScale(scratchWidth, sourceHeight, 0.0f));
    r.SetTexture(0, texture);
    r.BeginScene();
    r.Clear(true, true);
    for (const SBlurTap& copy : copies)
        fill(sourceRect[0] / textureWidth, sourceRect[1] / textureHeight, sourceRect[2] / textureWidth,
             sourceRect[3] / textureHeight, copy.offset / textureWidth, 0.0f, copy.weight);
    r.EndScene();

    // Vertical pass into the destination, drawn at its top-left corner.
    r.SetProjTransform(BlurProjection(float(int(destinationWidth)), float(int(destinationHeight))));
    r.SetRenderTarget(destinationLow);
    r.SetViewport(0, 0, int32_t(destinationWidth), int32_t(destinationHeight));
    r.SetWorldTransform(MakeScale(destinationWidth, destinationHeight, 0.0f));
    r.SetTexture(0, scratchTexture);
    r.BeginScene();
    r.Clear(true, true);
    for (const SBlurTap& copy : copies)
        fill(0.0f, 0.0f, 1.0f, sourceRect[3] / scratchHeight, 0.0f, copy.offset / scratchHeight, copy.weight);
    r.EndScene();

    r.SetTexture(0, nullptr);
    r.SetRenderTarget(savedTarget);
    r.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    r.SetDstBlend(savedDst);
    r.SetSrcBlend(savedSrc);
    r.SetClearColor(savedClear);
    r.EnableAlphaBlend(savedBlend);
    r.SetProjTransform(savedProjection);
    r.SetViewTransform(savedView);
    r.SetWorldTransform(savedWorld);
    r.SetHalfPixelOffset(savedOffset);
    return true;
}

}  // namespace zk
