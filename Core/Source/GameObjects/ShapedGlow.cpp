// CShapedGlow: declaration and the frame and glow geometry.

#include "Core/Source/GameObjects/ShapedGlow.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <limits>

namespace zk {

ZK_RTTI_IMPLEMENT(CShapedGlow, CShape, 0)

namespace {

constexpr int kGlowTriangles = 1;  // a triangle list
constexpr float kGlowSmoothStep = 5.0f;
constexpr float kGlowBaseMinimumEdge = 5.0f;
constexpr float kGlowRingMinimumEdge = 3.0f;
constexpr size_t kMaxGlowVertices = std::numeric_limits<uint16_t>::max();

CFieldRef g_frameTextureField;
CFieldRef g_glowTextureField;
CFieldRef g_toggleWireframeField;

void Remember(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

bool InEditor(const CHierarchyObject& object) { return object.IsInToolHierarchy(); }

// Adds the vertices (a triangle list) to the drawable; false when they do
// not fit its 16-bit indices.
bool AddTriangleList(IGfxCustom2D& gfx, const std::vector<SPolyVertex>& vertices) {
    if (vertices.size() > kMaxGlowVertices) return false;
    for (const SPolyVertex& vertex : vertices) {
        gfx.AddVertex(vertex.x, vertex.y);
        gfx.AddUV(vertex.u, vertex.v);
    }
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        gfx.AddTriangle(static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1), static_cast<uint16_t>(i + 2));
    return true;
}

}  // namespace

bool CShapedGlow::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CShapedGlow;
    FieldTable<C> fields(type);
    Remember(fields.Field("Frame texture", &C::m_FrameTexture, kFieldResourceName).FileFilter(kImageFileFilter),
             g_frameTextureField);
    Remember(fields.Field("Glow texture", &C::m_GlowTexture, kFieldResourceName).FileFilter(kImageFileFilter),
             g_glowTextureField);
    fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues);
    fields.Field("Glow smooth complexity", &C::m_GlowSmoothComplexity);
    fields.Field("Glow smooth radius", &C::m_GlowSmoothRadius);
    fields.Field("Glow outer offset", &C::m_GlowOuterOffset);
    fields.Field("Glow offset step", &C::m_GlowOffsetStep);
    fields.Field("Glow UV step", &C::m_GlowUVStep);
    fields.Field("Frame outer offset", &C::m_FrameOuterOffset);
    fields.Field("Frame inner offset", &C::m_FrameInnerOffset);
    fields.Field("Shape curves density", &C::m_ShapeCurvesDensity);
    Remember(fields.Plain("", "Toggle wireframe", kFieldCommandButton), g_toggleWireframeField);
    return true;
}

CShapedGlow::CShapedGlow() noexcept = default;

bool CShapedGlow::PrepareDrawable(std::shared_ptr<IGfxCustom2D>& gfx, const std::string& texture) {
    if (gfx)
        gfx->Clear();
    else
        gfx = CreateCustom2D();
    if (!gfx) return false;
    gfx->SetTextureName(texture);
    gfx->SetAlphaMode(m_Wireframe ? 0 : static_cast<int>(m_AlphaBlendMode));
    gfx->SetWireframe(m_Wireframe);
    gfx->SetVisible(IsVisible());
    gfx->SetColor(GetColorAbsolute());
    return true;
}

void CShapedGlow::RebuildGlow() {
    m_RingCount = 0;
    if (!PrepareDrawable(m_GlowGfx, m_GlowTexture) || !PrepareDrawable(m_FrameGfx, m_FrameTexture)) return;
    std::vector<vec2> outline;
    for (int32_t edge = 0; edge < static_cast<int32_t>(GetPolygon().size()); ++edge) AppendEdgePoints(edge, outline);
    if (outline.size() < 3) return;
    BuildFrame();
    BuildGlow(outline);
}

void CShapedGlow::BuildFrame() {
    std::vector<std::vector<vec2>> pieces;
    bool closed = false;
    GetOutlinePolygons(false, pieces, closed);
    std::vector<SPolyVertex> vertices;
    std::vector<int32_t> indices;
    for (const std::vector<vec2>& piece : pieces) {
        CPolylineStroker stroker(piece, vertices, indices);
        stroker.halfWidth = static_cast<float>(m_FrameOuterOffset) * 0.5f;
        stroker.uL = 0.0f;
        stroker.vL = 0.5f;
        stroker.uR = 1.0f;
        stroker.vR = 0.5f;
        stroker.closed = closed;
        stroker.Build();
    }
    if (vertices.size() > kMaxGlowVertices) {
        LogWarning(__FILE__, __LINE__, "zk::CShapedGlow::RebuildGlow", 1,
                   "Shaped glow %s: its frame has %zu vertices, more than a drawable takes; no frame drawn.",
                   GetPath().c_str(), vertices.size());
        return;
    }
    m_FrameGfx->Begin(kGlowTriangles);
    for (const SPolyVertex& vertex : vertices) {
        m_FrameGfx->AddVertex(vertex.x, vertex.y);
        m_FrameGfx->AddUV(vertex.u, vertex.v);
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        m_FrameGfx->AddTriangle(static_cast<uint16_t>(indices[i]), static_cast<uint16_t>(indices[i + 1]),
                                static_cast<uint16_t>(indices[i + 2]));
    m_FrameGfx->End();
}

void CShapedGlow::BuildGlow(const std::vector<vec2>& outline) {
    std::vector<vec2> smooth;
    RoundPolygonCorners(outline, smooth, m_GlowSmoothRadius, m_GlowSmoothComplexity, kGlowSmoothStep);
    std::vector<std::vector<vec2>> current;
    OffsetPolygon(smooth, current, m_GlowOuterOffset);
    if (current.size() == 1) RemoveShortEdges(current.front(), kGlowBaseMinimumEdge);
    // Settings whose rings would never reach the texture's end are bounded.
    if (m_GlowUVStep <= 0.0f && m_GlowOffsetStep >= 0)
        LogWarning(__FILE__, __LINE__, "zk::CShapedGlow::RebuildGlow", 1,
                   "Shaped glow %s: \"Glow UV step\" %g and \"Glow offset step\" %d never end its rings; it stops "
                   "after %d.",
                   GetPath().c_str(), m_GlowUVStep, m_GlowOffsetStep, kMaxGlowPasses);
    std::vector<SPolyVertex> triangles;
    float t0 = 0.0f;
    for (int pass = 0; pass < kMaxGlowPasses && !current.empty(); ++pass) {
        float t1 = t0 + m_GlowUVStep;
        bool last = pass + 1 == kMaxGlowPasses;
        if (t1 >= 1.0f) {
            t1 = 1.0f;
            last = true;
        }
        std::vector<std::vector<vec2>> next;
        for (const std::vector<vec2>& ring : current) {
            std::vector<std::vector<vec2>> inner;
            if (!OffsetPolygon(ring, inner, m_GlowOffsetStep)) {
                last = true;
                break;
            }
            for (std::vector<vec2>& polygon : inner) RemoveShortEdges(polygon, kGlowRingMinimumEdge);
            std::erase_if(inner, [](const std::vector<vec2>& polygon) { return polygon.size() < 3; });
            if (inner.empty()) {
                last = true;
                break;
            }
            TriangulatePolygon(ring, inner, triangles, vec2{t0, 0.5f}, vec2{t1, 0.5f});
            ++m_RingCount;
            next.insert(next.end(), inner.begin(), inner.end());
        }
        if (!next.empty()) {
            current = std::move(next);
            t0 = t1;
        }
        if (last) break;
    }
    for (const std::vector<vec2>& polygon : current)
        TriangulatePolygon(polygon, {}, triangles, vec2{t0, 0.5f}, vec2{t0, 0.5f});
    if (triangles.size() <= 2) return;
    m_GlowGfx->Begin(kGlowTriangles);
    if (!AddTriangleList(*m_GlowGfx, triangles))
        LogWarning(__FILE__, __LINE__, "zk::CShapedGlow::RebuildGlow", 1,
                   "Shaped glow %s: its glow has %zu vertices, more than a drawable takes; no glow drawn.",
                   GetPath().c_str(), triangles.size());
    m_GlowGfx->End();
}

void CShapedGlow::Update(float timeStep) {
    CShape::Update(timeStep);
    if (!m_Dirty || !IsVisible()) return;
    m_Dirty = false;
    RebuildGlow();
}

void CShapedGlow::OnLoad() {
    CShape::OnLoad();
    if (InEditor(*this)) return;
    // In the game the glow takes no input.
    SetEnabled(false);
    SetNoInput(true);
}

void CShapedGlow::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CShape::OnPropertyChange(field);
    if (g_frameTextureField.Is(field)) {
        if (m_FrameGfx) m_FrameGfx->SetTextureName(m_FrameTexture);
    } else if (g_glowTextureField.Is(field)) {
        if (m_GlowGfx) m_GlowGfx->SetTextureName(m_GlowTexture);
    } else if (g_toggleWireframeField.Is(field)) {
        m_Wireframe = !m_Wireframe;
        m_Dirty = true;
    } else if (InEditor(*this)) {
        m_Dirty = true;
    }
}

void CShapedGlow::Hide() {
    CShape::Hide();
    if (m_FrameGfx) m_FrameGfx->Clear();
    if (m_GlowGfx) m_GlowGfx->Clear();
    m_Dirty = true;
}

void CShapedGlow::UpdateGfxColor() {
    CShape::UpdateGfxColor();
    color tint = GetColorAbsolute();
    tint.a = std::clamp(tint.a * 0.8f, 0.0f, 1.0f);
    if (m_FrameGfx) m_FrameGfx->SetColor(tint);
    if (m_GlowGfx) m_GlowGfx->SetColor(tint);
}

}  // namespace zk
