#pragma once
// CGfxImage2D: one textured rectangle showing an image resource, tinted by
// its colour, optionally tiled, with the image's alpha companion, and cut to
// its clip quad. Built in unit space; the world transformation scales it to
// the drawable's size.

#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>

namespace zk {

class CGfxImage;

class CGfxImage2D : public CGfxObject2D, public virtual IGfxImage2D {
public:
    static constexpr int kVertexType = 0x15;  // position, colour, one coordinate set
    static constexpr int kVertexCount = 6;
    static constexpr int kClippedVertexCount = 96;

    CGfxImage2D() = default;
    ~CGfxImage2D() override;

    const std::string& GetTextureName() const override { return m_textureName; }
    bool SetTextureName(const std::string& name) override;
    bool SetUVCorners(const vec2& topLeft, const vec2& topRight, const vec2& bottomLeft,
                      const vec2& bottomRight) override;
    bool SetUVRect(float left, float top, float right, float bottom) override;
    bool IsTiled() const override { return m_tiled; }
    bool SetTiled(bool tiled) override;
    float GetImageWidth() override;
    float GetImageHeight() override;
    float GetWidth() const override { return m_width; }
    float GetHeight() const override { return m_height; }
    bool SetSize(float width, float height) override;
    bool HasContent() override;
    std::shared_ptr<IGfxImage> GetImage() override;
    // Movies and stop-motion panels are the animated sources; until they
    // exist no name attaches one, and these answer false, 0 or nothing.
    bool PlayAnimation(bool) override { return false; }
    bool StopAnimation() override { return false; }
    bool PauseAnimation() override { return false; }
    bool ResumeAnimation() override { return false; }
    bool IsAnimationPlaying() const override { return false; }
    bool IsAnimationPaused() const override { return false; }
    bool IsAnimationLooped() const override { return false; }
    bool SetAnimationLooped(bool) override { return false; }
    int GetAnimationFrameCount() const override { return 0; }
    int GetAnimationFrame() const override { return 0; }
    bool SetAnimationFrame(int) override { return false; }
    bool HasAnimationLooped() const override { return false; }
    bool HasAnimationFinished() const override { return false; }
    float AnimationFrameToTime(int) const override { return 0.0f; }
    int AnimationTimeToFrame(float) const override { return 0; }
    void SetAnimationDuration(float) override {}

    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    void OnImageChanged(const std::shared_ptr<IGfxImage>& image) override;
    bool ReloadBuffers() override;
    bool SetColor(const color& tint) override;
    bool SetClipped(bool clipped) override;
    void InvalidateGeometry() override;

    // Rebuilds the vertex data when it is marked dirty.
    void UpdateVertices();
    int GetTriangleCount() const { return m_triangleCount; }
    const CGfxBufferHandle& GetVertexRange() const { return m_vertices; }
    // Scale to the drawable's size, then the final transformation.
    matrix4 GetWorldTransform() const;

private:
    void UpdateResources();

    std::string m_textureName;
    vec2 m_uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    float m_width = 100.0f;
    float m_height = 100.0f;
    std::shared_ptr<CGfxImage> m_image;
    CGfxBufferHandle m_vertices;
    bool m_tiled = false;
    int m_triangleCount = 0;
};

}  // namespace zk
