#pragma once
// CBase3DObject: a widget that draws a small textured triangle mesh in
// perspective inside its own rectangle. It owns the custom-vertex drawable,
// the mesh lists, texture and blend settings and the editor grid settings;
// a subclass supplies the geometry through BuildMesh and the camera through
// the three matrices. The final matrix flattens depth, so faces are removed
// only by the drawable's culling.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxCustom2D;

// One mesh vertex: position, texture coordinate, colour (opaque white).
struct S3DVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float u = 0.0f, v = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

class CBase3DObject : public CWidget {
    ZK_RTTI_CLASS(CBase3DObject)

public:
    CBase3DObject() noexcept;
    ~CBase3DObject() override;

    // Creates the drawable in the object's scene and pushes texture and
    // blend mode into it.
    virtual void CreateGfx();
    // Fills the lists and answers true when they changed; the base has no
    // geometry.
    virtual bool BuildMesh(std::vector<S3DVertex>& vertices, std::vector<uint32_t>& indices);

    // Sends the mesh to the drawable when BuildMesh reported a change:
    // rewritten in place when the counts are those of the last upload. A
    // list of indices that is not whole triangles, or names a vertex the
    // mesh lacks, is refused with a warning.
    void UploadMesh(const std::vector<S3DVertex>& vertices, const std::vector<uint32_t>& indices);
    // model · view · projection · scale(W/2, -H/2, 0) · translation(W/2, H/2, 0)
    // as the drawable's transformation.
    void ApplyTransformation();
    // The matrix ApplyTransformation sets.
    matrix4 ComputeFinalMatrix();

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void PreRender() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    const std::shared_ptr<IGfxCustom2D>& GetDrawable() const { return m_Gfx3D; }
    const matrix4& GetModelMatrix() const { return m_ModelMatrix; }
    const matrix4& GetViewMatrix() const { return m_ViewMatrix; }
    const matrix4& GetProjectionMatrix() const { return m_ProjectionMatrix; }
    const std::vector<S3DVertex>& GetVertices() const { return m_Vertices; }
    const std::vector<uint32_t>& GetIndices() const { return m_Indices; }
    int32_t GetUploadedVertexCount() const { return m_UploadedVertexCount; }
    int32_t GetUploadedIndexCount() const { return m_UploadedIndexCount; }
    const std::string& GetTextureName() const { return m_TextureName; }
    uint32_t GetAlphaBlendMode() const { return m_AlphaBlendMode; }
    int32_t GetGridMajor() const { return m_GridMajor; }
    int32_t GetGridMinor() const { return m_GridMinor; }

    // The registered fields (empty before registration).
    static std::shared_ptr<CClassField> GetTextureNameField();
    static std::shared_ptr<CClassField> GetAlphaBlendModeField();
    static std::shared_ptr<CClassField> GetGridMajorField();
    static std::shared_ptr<CClassField> GetGridMinorField();

protected:
    // Whole triangles of existing vertices; else a warning and false.
    bool IsMeshAcceptable(const std::vector<S3DVertex>& vertices, const std::vector<uint32_t>& indices);

    matrix4 m_ModelMatrix;
    matrix4 m_ViewMatrix;
    matrix4 m_ProjectionMatrix;
    std::vector<S3DVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    bool m_MeshChanged = false;
    std::string m_TextureName;                       // "Texture Name"
    uint32_t m_AlphaBlendMode = 0;                   // "Alpha Blend Mode"
    bool m_ShowGrid = false;                         // "Show Grid"
    float m_GridSize = 1.0f;                         // "Size"
    int32_t m_GridMajor = 1;                         // "Major"
    int32_t m_GridMinor = 5;                         // "Minor"
    color m_GridMajorColor{0.5f, 0.5f, 0.5f, 0.5f};  // "Major Color"
    color m_GridMinorColor{0.8f, 0.8f, 0.8f, 0.8f};  // "Minor Color"
    int32_t m_UploadedVertexCount = 0;
    int32_t m_UploadedIndexCount = 0;
    std::shared_ptr<IGfxCustom2D> m_Gfx3D;
};

}  // namespace zk
