#pragma once
// The facade's blur: shifted, weighted copies of an image accumulated into a
// scratch target (horizontally) and then into the destination (vertically),
// drawn with a quad of its own; the device states it changes are put back.

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxRenderer;
class IGfxRenderTarget;
class IRenderer;
class IRenderTarget;
class ITexture;
class IVertexBuffer;

class CGfxBlur {
public:
    // A copy: its offset (in steps) and weight; the weights add up to 0.9.
    struct STap {
        float offset;
        float weight;
    };

    explicit CGfxBlur(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    static std::vector<STap> ComputeTaps(int taps, float sigma, float step, float scale);
    bool Blur(const std::string& imageName, const float sourceRect[4], const std::shared_ptr<IGfxRenderTarget>& scratch,
              const std::shared_ptr<IGfxRenderTarget>& destination, const float destinationRect[4], int taps,
              float sigma, float step, float scale);
    // The quad belongs to the device.
    void Release() { m_Quad.reset(); }

private:
    // One pass: the copies of the texture's [u0, v0, u1, v1] shifted by
    // their offset over the divisor, across or down, into the target.
    struct SPass {
        std::shared_ptr<IRenderTarget> target;
        std::shared_ptr<ITexture> texture;
        float projectionWidth, projectionHeight;
        float width, height;
        float u0, v0, u1, v1;
        bool horizontal;
        float shiftDivisor;
    };
    void DrawPass(IRenderer& r, const SPass& pass, const std::vector<STap>& copies);
    bool DrawCopy(IRenderer& r, const SPass& pass, float shift, float alpha);

    CGfxRenderer& m_Renderer;
    std::shared_ptr<IVertexBuffer> m_Quad;
};

}  // namespace zk
