#pragma once
// CGfxCustom2D: a free-form mesh drawable. The caller's arrays stay on the
// drawable; PrepareRender uploads them into one vertex and one index range
// of the shared pools when they changed. Indices that name no vertex are
// refused at upload with a log line, so a draw never reads outside the mesh.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxImage;

class CGfxCustom2D : public CGfxObject2D, public virtual IGfxCustom2D {
public:
    // Nothing changes from frame to frame: owners need not call Update.
    void Update(float elapsedSeconds) final { CGfxObject2D::Update(elapsedSeconds); }
    bool HasFrameUpdate() const final { return false; }
    static constexpr int kVertexType = 0x25;  // position, colour, two coordinate sets
    static constexpr int kStageOpModulateValue = 0;

    // The 32-byte vertex of vertex type 37.
    struct SVertex {
        float x, y, z;
        uint32_t color;
        float u, v, u2, v2;
    };
    static_assert(sizeof(SVertex) == 32);

    CGfxCustom2D();
    ~CGfxCustom2D() override;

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
    void AddUV2(float u, float v) override;
    void AddIndex(uint16_t index) override;
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) override;
    void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) override;
    int GetPrimitiveCount() const override { return m_PrimitiveCount; }
    void SetPrimitiveCount(int count) override { m_PrimitiveCount = count; }
    bool SetTextureName(const std::string& name) override;
    bool SetTexture2Name(const std::string& name) override;
    bool GetTextureEnabled() const override { return m_TextureEnabled; }
    bool EnableTexture(bool enable) override;
    bool GetTexture2Enabled() const override { return m_Texture2Enabled; }
    bool EnableTexture2(bool enable) override;
    int GetTexture2AlphaOp() const override { return m_Texture2AlphaOp; }
    bool SetTexture2AlphaOp(int operation) override;
    int GetTexture2ColorOp() const override { return m_Texture2ColorOp; }
    bool SetTexture2ColorOp(int operation) override;
    bool SetWireframe(bool wireframe) override;
    bool IsWireframe() const override { return m_Wireframe; }
    bool SetCullMode(int mode) override;
    int GetCullMode() const override { return m_CullMode; }

    // The upload; false (dirty kept) for arrays that do not agree, indices
    // that name no vertex, or no low-level renderer.
    virtual bool UpdateBuffers();

    bool SetColor(const color& tint) override;
    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool IsRenderable() const override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;

    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    const CGfxBufferHandle& GetIndexRange() const { return m_Indices; }
    const std::vector<uint16_t>& GetIndices() const { return m_IndexArray; }
    const std::vector<vec3>& GetPositions() const { return m_Positions; }
    const std::vector<color>& GetColors() const { return m_Colors; }
    // The first texture coordinates, two floats a vertex.
    const std::vector<float>& GetUVs() const { return m_Uv; }
    bool IsDirty() const { return m_Dirty; }
    bool IsBuilding() const { return m_Building; }
    int GetPrimitiveType() const { return m_PrimitiveType; }
    const std::string& GetTextureName() const { return m_TextureName; }

private:
    // Steps of Render: the blend mode's states, the first texture with its
    // alpha companion (returns the next free stage), the second texture.
    void ApplyBlendMode(IRenderer& r) const;
    uint8_t ApplyFirstTexture(IRenderer& r) const;
    void ApplySecondTexture(IRenderer& r, uint8_t next) const;
    void RecountPrimitives();
    std::shared_ptr<CGfxImage> Capture(const std::string& name) const;

    CGfxBufferHandle m_Vertices;
    CGfxBufferHandle m_Indices;
    int m_PrimitiveType = 1;
    std::vector<vec3> m_Positions;
    std::vector<color> m_Colors;
    std::vector<uint16_t> m_IndexArray;
    std::vector<float> m_Uv;
    std::vector<float> m_Uv2;
    bool m_Editing = false;
    bool m_Building = false;
    bool m_Dirty = false;
    bool m_TextureEnabled = true;
    bool m_Texture2Enabled = false;
    bool m_Wireframe = false;
    uint32_t m_VertexCursor = 0, m_IndexCursor = 0, m_ColorCursor = 0, m_UvCursor = 0, m_Uv2Cursor = 0;
    int m_PrimitiveCount = 0;
    int m_Texture2AlphaOp = kStageOpModulateValue;
    int m_Texture2ColorOp = kStageOpModulateValue;
    int m_CullMode = 2;
    std::shared_ptr<CGfxImage> m_Image;
    std::shared_ptr<CGfxImage> m_Image2;
    std::string m_TextureName;
    std::string m_Texture2Name;
};

}  // namespace zk
