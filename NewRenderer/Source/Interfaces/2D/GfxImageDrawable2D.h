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

class CGfxAnimatedElement;
class CGfxImage;

class CGfxImage2D : public CGfxObject2D, public virtual IGfxImage2D {
public:
    static constexpr int kVertexType = 0x15;  // position, colour, one coordinate set
    static constexpr int kVertexCount = 6;
    static constexpr int kClippedVertexCount = 96;

    CGfxImage2D() = default;
    ~CGfxImage2D() override;

    const std::string& GetTextureName() const override { return m_TextureName; }
    bool SetTextureName(const std::string& name) override;
    bool SetUVCorners(const vec2& topLeft, const vec2& topRight, const vec2& bottomLeft,
                      const vec2& bottomRight) override;
    bool SetUVRect(float left, float top, float right, float bottom) override;
    bool IsTiled() const override { return m_Tiled; }
    bool SetTiled(bool tiled) override;
    float GetImageWidth() override;
    float GetImageHeight() override;
    float GetWidth() const override { return m_Width; }
    float GetHeight() const override { return m_Height; }
    bool SetSize(float width, float height) override;
    bool HasContent() override;
    std::shared_ptr<IGfxImage> GetImage() override;
    // A movie or frame sequence named as the texture is the animated source;
    // these drive it and answer false, 0 or nothing without one.
    bool PlayAnimation(bool looped) override;
    bool StopAnimation() override;
    bool PauseAnimation() override;
    bool ResumeAnimation() override;
    bool IsAnimationPlaying() const override;
    bool IsAnimationPaused() const override;
    bool IsAnimationLooped() const override;
    bool SetAnimationLooped(bool looped) override;
    int GetAnimationFrameCount() const override;
    int GetAnimationFrame() const override;
    bool SetAnimationFrame(int frame) override;
    bool HasAnimationLooped() const override;
    bool HasAnimationFinished() const override;
    float AnimationFrameToTime(int frame) const override;
    int AnimationTimeToFrame(float seconds) const override;
    void SetAnimationDuration(float seconds) override;
    // The object is an IGfxTimeSource the movie follows (an empty one ends
    // the following); false without an animated source or when the source
    // is no movie.
    bool PassToSource(const std::shared_ptr<void>& object) override;
    void Update(float elapsedSeconds) override;
    const std::shared_ptr<CGfxAnimatedElement>& GetAnimatedSource() const { return m_Source; }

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
    int GetTriangleCount() const { return m_TriangleCount; }
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    // Scale to the drawable's size, then the final transformation.
    matrix4 GetWorldTransform() const;

private:
    void UpdateResources();

    std::string m_TextureName;
    vec2 m_Uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    float m_Width = 100.0f;
    float m_Height = 100.0f;
    std::shared_ptr<CGfxImage> m_Image;
    std::shared_ptr<CGfxAnimatedElement> m_Source;
    CGfxBufferHandle m_Vertices;
    bool m_Tiled = false;
    int m_TriangleCount = 0;
};

}  // namespace zk
