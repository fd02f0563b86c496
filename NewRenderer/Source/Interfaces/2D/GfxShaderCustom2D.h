#pragma once
// CGfxShaderCustom2D: a mesh drawn with a named shader program, up to four
// textures by name (each followed by its alpha companion on the next stage)
// and named shader variables. Vertices are kept as interleaved bytes of
// vertex type 37. On a renderer that requires ARGB order (both back ends
// here) it makes no variable set and draws nothing; building, uploading and
// resources work the same.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxImage;
class IShaderVarsSet;

class CGfxShaderCustom2D : public CGfxObject2D, public virtual IGfxShaderCustom2D {
public:
    // Nothing changes from frame to frame: owners need not call Update.
    void Update(float elapsedSeconds) final { CGfxObject2D::Update(elapsedSeconds); }
    bool HasFrameUpdate() const final { return false; }
    static constexpr int kVertexType = 0x25;
    static constexpr uint32_t kStride = 32;
    static constexpr int kSlots = 4;

    CGfxShaderCustom2D();
    ~CGfxShaderCustom2D() override;

    void SetShaderName(const std::string& name) override { m_ShaderName = name; }
    const std::string& GetShaderName() const override { return m_ShaderName; }
    bool Reserve(int type, uint32_t spare, uint32_t count) override;
    void Begin(int type) override;
    void End() override;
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
    bool SetTextureName(uint8_t slot, const std::string& name) override;
    const std::string& GetTextureName(uint8_t slot) const override;
    void SetTextureRepeat(uint8_t slot, bool repeat) override;
    bool GetTextureRepeat(uint8_t slot) const override;
    void SetShaderMatrices4(const std::string& name, const float* data, int count) override;
    void SetShaderMatrices3(const std::string& name, const float* data, int count) override;
    void SetShaderValues1(const std::string& name, const float* data, int count) override;
    void SetShaderValues0(const std::string& name, const int32_t* data, int count) override;
    void SetShaderMatrix4(const std::string& name, const float* data) override;
    void SetShaderMatrix3(const std::string& name, const float* data) override;
    void SetShaderValue1(const std::string& name, const float* data) override;
    void SetShaderValue0(const std::string& name, const int32_t* data) override;
    void SetShaderVarFlipY(const std::string& name) override;

    virtual bool UpdateBuffers();

    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    bool IsRenderable() const override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;

    const std::vector<uint8_t>& GetVertexBytes() const { return m_VertexBytes; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    const CGfxBufferHandle& GetIndexRange() const { return m_Indices; }
    const std::shared_ptr<IShaderVarsSet>& GetVariableSet() const { return m_Variables; }
    bool IsDirty() const { return m_Dirty; }
    bool IsBuilding() const { return m_Building; }
    const std::shared_ptr<CGfxImage>& GetTexture(int slot) const { return m_Textures[size_t(slot)]; }

private:
    uint8_t* VertexFor(uint32_t& cursor);
    void RecountPrimitives();
    void CaptureTextures();
    static bool ShadersAllowed();

    CGfxBufferHandle m_Vertices;
    CGfxBufferHandle m_Indices;
    int m_PrimitiveType = 1;
    std::vector<uint8_t> m_VertexBytes;
    std::vector<uint16_t> m_IndexArray;
    std::vector<std::shared_ptr<CGfxImage>> m_Textures = std::vector<std::shared_ptr<CGfxImage>>(kSlots);
    std::vector<std::string> m_TextureNames = std::vector<std::string>(kSlots);
    std::vector<uint8_t> m_Repeat = std::vector<uint8_t>(kSlots, 0);
    std::string m_ShaderName;
    std::shared_ptr<IShaderVarsSet> m_Variables;
    uint32_t m_PositionCursor = 0, m_ColorCursor = 0, m_UvCursor = 0, m_Uv2Cursor = 0;
    int m_PrimitiveCount = 0;
    uint32_t m_VertexCount = 0;
    uint32_t m_Stride = kStride;
    bool m_Building = false;
    bool m_Dirty = false;
};

}  // namespace zk
