#pragma once
// CGfxAnimatedCustom2D: a mesh drawable with one coordinate set, textured by
// an image or by an animated element (movie or frame sequence) chosen by
// name. Animation controls are forwarded to the element; a new frame of the
// element re-uploads the mesh so its coordinates follow the current picture.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxAnimatedElement;
class CGfxImage;

class CGfxAnimatedCustom2D : public CGfxObject2D, public virtual IGfxAnimatedCustom2D {
public:
    static constexpr int kVertexType = 0x15;  // position, colour, one coordinate set

    struct SVertex {
        float x, y, z;
        uint32_t color;
        float u, v;
    };
    static_assert(sizeof(SVertex) == 24);

    CGfxAnimatedCustom2D();
    ~CGfxAnimatedCustom2D() override;

    bool Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) override;
    bool Begin(int type) override;
    bool End() override;
    bool BeginEdit() override;
    bool EndEdit() override;
    void Clear() override;
    void AddVertex(float x, float y, float z) override;
    void AddVertex(const vec3& position) override { AddVertex(position.x, position.y, position.z); }
    void AddVertex(float x, float y) override { AddVertex(x, y, 0.0f); }
    void AddVertex(const vec2& position) override { AddVertex(position.x, position.y, 0.0f); }
    void AddColor(const color& vertexColor) override;
    void AddUV(float u, float v) override;
    void AddIndex(uint16_t index) override;
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) override;
    void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) override;
    int GetPrimitiveCount() const override { return m_PrimitiveCount; }
    void SetPrimitiveCount(int count) override { m_PrimitiveCount = count; }
    bool SetTextureName(const std::string& name) override;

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
    virtual void SetAnimationDuration(float seconds);
    virtual bool UpdateBuffers();

    bool SetColor(const color& tint) override;
    void Update(float seconds) override;
    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;

    const std::shared_ptr<CGfxAnimatedElement>& GetElement() const { return m_Element; }
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    bool IsDirty() const { return m_Dirty; }
    // Bumped by every successful upload.
    int GetUploadCount() const { return m_Uploads; }

private:
    void RecountPrimitives();

    CGfxBufferHandle m_Vertices;
    CGfxBufferHandle m_Indices;
    int m_PrimitiveType = 1;
    std::vector<vec3> m_Positions;
    std::vector<color> m_Colors;
    std::vector<uint16_t> m_IndexArray;
    std::vector<float> m_Uv;
    bool m_Editing = false;
    bool m_Building = false;
    bool m_Dirty = false;
    uint32_t m_VertexCursor = 0, m_IndexCursor = 0, m_ColorCursor = 0, m_UvCursor = 0;
    int m_PrimitiveCount = 0;
    std::shared_ptr<CGfxImage> m_Image;
    std::string m_TextureName;
    std::shared_ptr<CGfxAnimatedElement> m_Element;
    int m_Uploads = 0;
};

}  // namespace zk
