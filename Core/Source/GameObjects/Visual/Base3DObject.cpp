// The 3D object base: its class definition, the drawable's life cycle, the
// mesh upload and the final matrix.

#include "Core/Source/GameObjects/Visual/Base3DObject.h"

#include "Core/Source/GameObjects/Visual/Transform3DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBase3DObject, CWidget, 4)

namespace {

CFieldRef g_base3DTextureNameField;
CFieldRef g_base3DAlphaBlendModeField;
CFieldRef g_base3DGridMajorField;
CFieldRef g_base3DGridMinorField;

// Primitive type of the drawable: a triangle list.
constexpr int kBase3DTriangleList = 1;
// The drawable's indices are 16-bit.
constexpr size_t kBase3DMaxVertices = 65536;

void RememberBase3DField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CBase3DObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBase3DObject;
    FieldTable<C> fields(type);
    fields.Category("|General|3D|Graphics");
    FieldDeclaration texture = fields.Field("Rendering", "Texture Name", &C::m_TextureName, kFieldResourceName);
    texture.FileFilter(kImageFileFilter).Description("Name of the image file to be used as a texture for this object.");
    FieldDeclaration blend = fields.Field("Rendering", "Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues);
    blend.DropDown(nullptr).Description("The texture will blend with the background using the selected method.");
    fields.Category("3D");
    fields.Field("Grid", "Show Grid", &C::m_ShowGrid).Description("If checked, grid is visible.");
    fields.Field("Grid", "Size", &C::m_GridSize).Description("Major grid size.");
    FieldDeclaration major = fields.Field("Grid", "Major", &C::m_GridMajor);
    major.Description("Major grid count.");
    FieldDeclaration minor = fields.Field("Grid", "Minor", &C::m_GridMinor);
    minor.Description("Minor grid count.");
    fields.Field("Grid", "Major Color", &C::m_GridMajorColor).Description("Major grid color.");
    fields.Field("Grid", "Minor Color", &C::m_GridMinorColor).Description("Minor grid color.");
    RememberBase3DField(texture, g_base3DTextureNameField);
    RememberBase3DField(blend, g_base3DAlphaBlendModeField);
    RememberBase3DField(major, g_base3DGridMajorField);
    RememberBase3DField(minor, g_base3DGridMinorField);
    return true;
}

std::shared_ptr<CClassField> CBase3DObject::GetTextureNameField() { return g_base3DTextureNameField.Get(); }
std::shared_ptr<CClassField> CBase3DObject::GetAlphaBlendModeField() { return g_base3DAlphaBlendModeField.Get(); }
std::shared_ptr<CClassField> CBase3DObject::GetGridMajorField() { return g_base3DGridMajorField.Get(); }
std::shared_ptr<CClassField> CBase3DObject::GetGridMinorField() { return g_base3DGridMinorField.Get(); }

CBase3DObject::CBase3DObject() noexcept = default;

CBase3DObject::~CBase3DObject() = default;

void CBase3DObject::CreateGfx() {
    // A drawable left from an earlier call would go on drawing beside the
    // new one.
    if (m_Gfx3D) RemoveGfx(m_Gfx3D);
    m_Gfx3D = CreateCustom2D();
    if (!m_Gfx3D) return;  // no renderer
    m_Gfx3D->SetTextureName(m_TextureName);
    m_Gfx3D->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    // A drawable made anew holds nothing: the next frame sends the mesh
    // whatever BuildMesh answers.
    m_UploadedVertexCount = 0;
    m_UploadedIndexCount = 0;
    if (!m_Vertices.empty()) m_MeshChanged = true;
}

bool CBase3DObject::BuildMesh(std::vector<S3DVertex>&, std::vector<uint32_t>&) { return false; }

bool CBase3DObject::IsMeshAcceptable(const std::vector<S3DVertex>& vertices, const std::vector<uint32_t>& indices) {
    const char* const function = "zk::CBase3DObject::UploadMesh";
    if (indices.size() % 3 != 0) {
        LogWarning(__FILE__, __LINE__, function, 0,
                   "3D object %s: %zu indices are not a multiple of three, the mesh is refused", GetName().c_str(),
                   indices.size());
        return false;
    }
    for (uint32_t index : indices)
        if (index >= vertices.size()) {
            LogWarning(__FILE__, __LINE__, function, 0,
                       "3D object %s: index %u names no vertex of %zu, the mesh is refused", GetName().c_str(), index,
                       vertices.size());
            return false;
        }
    return true;
}

void CBase3DObject::UploadMesh(const std::vector<S3DVertex>& vertices, const std::vector<uint32_t>& indices) {
    if (!m_Gfx3D || !m_MeshChanged) return;
    m_MeshChanged = false;
    // A broken list would draw triangles of wrong corners: the drawable
    // keeps what it shows.
    if (!IsMeshAcceptable(vertices, indices)) return;
    const size_t n = vertices.size();
    const size_t m = indices.size();
    if (n > kBase3DMaxVertices) {
        // 16-bit indices cannot name the vertices beyond; nothing is drawn
        // rather than a wrong mesh.
        LogWarning(__FILE__, __LINE__, "zk::CBase3DObject::UploadMesh", 0,
                   "3D object %s: %zu vertices exceed the drawable's %zu, the mesh is not drawn", GetName().c_str(), n,
                   kBase3DMaxVertices);
    }
    if (n == 0 || m == 0 || n > kBase3DMaxVertices) {
        m_UploadedVertexCount = 0;
        m_UploadedIndexCount = 0;
        m_Gfx3D->Clear();
        // Clearing drops the drawable's texture too; the name stays wanted.
        m_Gfx3D->SetTextureName(m_TextureName);
        return;
    }
    const color& tint = GetColor();
    m_Gfx3D->Reserve(kBase3DTriangleList, static_cast<uint32_t>(n), static_cast<uint32_t>(m / 3));
    const bool inPlace =
        static_cast<int32_t>(n) == m_UploadedVertexCount && static_cast<int32_t>(m) == m_UploadedIndexCount;
    if (inPlace)
        m_Gfx3D->BeginEdit();
    else
        m_Gfx3D->Begin(kBase3DTriangleList);
    m_UploadedVertexCount = static_cast<int32_t>(n);
    m_UploadedIndexCount = static_cast<int32_t>(m);
    for (const S3DVertex& v : vertices) {
        m_Gfx3D->AddVertex(v.x, v.y, v.z);
        m_Gfx3D->AddUV(v.u, v.v);
        m_Gfx3D->AddColor(color{v.r * tint.r, v.g * tint.g, v.b * tint.b, v.a * tint.a});
    }
    for (size_t i = 0; i < m; i += 3)
        m_Gfx3D->AddTriangle(static_cast<uint16_t>(indices[i]), static_cast<uint16_t>(indices[i + 1]),
                             static_cast<uint16_t>(indices[i + 2]));
    if (inPlace)
        m_Gfx3D->EndEdit();
    else
        m_Gfx3D->End();
}

matrix4 CBase3DObject::ComputeFinalMatrix() {
    const float width = GetWidth();
    const float height = GetHeight();
    return m_ModelMatrix * m_ViewMatrix * m_ProjectionMatrix * Matrix4::MakeScale(width / 2, -height / 2, 0.0f) *
           Matrix4::MakeTranslation(width / 2, height / 2, 0.0f);
}

void CBase3DObject::ApplyTransformation() {
    if (m_Gfx3D) m_Gfx3D->SetTransform(ComputeFinalMatrix());
}

void CBase3DObject::Update(float timeStep) { CWidget::Update(timeStep); }

void CBase3DObject::PreRender() {
    if (BuildMesh(m_Vertices, m_Indices)) m_MeshChanged = true;
    UploadMesh(m_Vertices, m_Indices);
    ApplyTransformation();
    CWidget::PreRender();
}

void CBase3DObject::Uninitialize() {
    if (m_Gfx3D) {
        RemoveGfx(m_Gfx3D);
        m_Gfx3D.reset();
    }
    CWidget::Uninitialize();
}

void CBase3DObject::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) CreateGfx();
}

void CBase3DObject::OnLoad() {
    CWidget::OnLoad();
    CreateGfx();
}

void CBase3DObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (m_GridMajor < 0) {
        m_GridMajor = 0;
        FirePropertyChange(g_base3DGridMajorField.Get());
    }
    if (m_GridMinor < 1) {
        m_GridMinor = 1;
        FirePropertyChange(g_base3DGridMinorField.Get());
    }
    if (m_Gfx3D && g_base3DTextureNameField.Is(field)) m_Gfx3D->SetTextureName(m_TextureName);
    if (m_Gfx3D && g_base3DAlphaBlendModeField.Is(field)) m_Gfx3D->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    CWidget::OnPropertyChange(field);
}

}  // namespace zk
