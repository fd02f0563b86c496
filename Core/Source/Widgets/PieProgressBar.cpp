// The pie progress bar: its class definition, the bounds of "Complexity"
// and the triangle fan built from the value.

#include "Core/Source/Widgets/PieProgressBar.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CPieProgressBar, CBaseProgressBar, 0)

namespace {

CFieldRef g_pieTextureField;
CFieldRef g_pieComplexityField;

// Mesh kind 1: indexed triangles.
constexpr int kPieMeshKind = 1;

void AddPieVertex(IGfxCustom2D& mesh, float angle, float width, float height, const color& tint) {
    const float u = (std::cos(angle) + 1.0f) * 0.5f;
    const float v = (std::sin(angle) + 1.0f) * 0.5f;
    mesh.AddVertex(u * width, v * height);
    mesh.AddColor(tint);
    mesh.AddUV(u, v);
}

}  // namespace

bool CPieProgressBar::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPieProgressBar;
    FieldTable<C> fields(type);
    FieldDeclaration texture = fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName);
    texture.FileFilter(kImageFileFilter).Description("Name of the image file to be used as a texture for this object.");
    if (CClassField* field = texture.Get()) g_pieTextureField.Assign(field->GetSelf());
    FieldDeclaration complexity = fields.Field("Complexity", &C::m_Complexity);
    if (CClassField* field = complexity.Get()) g_pieComplexityField.Assign(field->GetSelf());
    return true;
}

CPieProgressBar::CPieProgressBar() noexcept = default;

CPieProgressBar::~CPieProgressBar() = default;

void CPieProgressBar::RefreshProgress() { m_MeshPending = true; }

bool CPieProgressBar::ClampComplexity() {
    const int32_t kept = std::clamp(m_Complexity, kMinComplexity, kMaxComplexity);
    if (kept == m_Complexity) return false;
    m_Complexity = kept;
    return true;
}

void CPieProgressBar::OnLoad() {
    CBaseProgressBar::OnLoad();
    // A stored 0 would divide the circle by zero and a huge one would build
    // a mesh of that many vertices: loading keeps the bounds editing keeps.
    const int32_t stored = m_Complexity;
    if (ClampComplexity())
        LogWarning(__FILE__, __LINE__, "zk::CPieProgressBar::OnLoad", 0,
                   "Pie progress bar %s: Complexity %d is outside [%d, %d], %d is used", GetName().c_str(), stored,
                   kMinComplexity, kMaxComplexity, m_Complexity);
    m_MeshPending = true;
}

void CPieProgressBar::Update(float timeStep) {
    CBaseProgressBar::Update(timeStep);
    if (m_MeshPending) RebuildMesh();
}

void CPieProgressBar::RebuildMesh() {
    m_MeshPending = false;
    if (m_Mesh) RemoveImage2D(m_Mesh);
    m_Mesh = CreateCustom2D();
    if (!m_Mesh) return;  // no renderer
    m_Mesh->SetTextureName(m_TextureName);
    m_Mesh->SetAlphaMode(1);
    m_Mesh->SetVisible(IsVisible());
    m_Mesh->Begin(kPieMeshKind);
    const float width = GetWidth();
    const float height = GetHeight();
    const float value = GetValue();
    // Bounded here too, for values set without a property report.
    const int32_t segments = std::clamp(m_Complexity, kMinComplexity, kMaxComplexity);
    const int32_t n = static_cast<int32_t>(static_cast<float>(segments) * value);
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    const color& tint = GetColorAbsolute();
    m_Mesh->AddVertex(width * 0.5f, height * 0.5f);
    m_Mesh->AddColor(tint);
    m_Mesh->AddUV(0.5f, 0.5f);
    float angle = 0.0f;
    for (int32_t i = 0; i <= n; ++i) {
        AddPieVertex(*m_Mesh, angle, width, height, tint);
        angle += step;
    }
    // The sector's far edge lies exactly at the value's angle.
    AddPieVertex(*m_Mesh, value * 2.0f * std::numbers::pi_v<float>, width, height, tint);
    for (int32_t k = 1; k <= n + 1; ++k) m_Mesh->AddTriangle(0, static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k));
    m_Mesh->End();
}

void CPieProgressBar::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CBaseProgressBar::OnPropertyChange(field);
    if (!field) return;
    if (field == GetWidthField() || field == GetHeightField()) {
        m_MeshPending = true;
    } else if (g_pieComplexityField.Is(field)) {
        ClampComplexity();
        m_MeshPending = true;
    } else if (g_pieTextureField.Is(field)) {
        if (m_Mesh) m_Mesh->SetTextureName(m_TextureName);
    }
}

}  // namespace zk
