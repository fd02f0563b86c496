// The simple cloth: its class definition, the regular grid and the waves of
// its inner lines.

#include "Core/Source/GameObjects/Visual/SimpleCloth.h"

#include "Core/Source/GameObjects/Visual/VertexImage.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CSimpleCloth, CWidget, 0)

namespace {

// π as the phase steps convert degrees.
constexpr float kSimpleClothPi = 3.1415927f;

CFieldRef g_simpleClothTextureNameField;
CFieldRef g_simpleClothAlphaBlendModeField;
CFieldRef g_simpleClothColumnsField;
CFieldRef g_simpleClothRowsField;

void RememberSimpleClothField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CSimpleCloth::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSimpleCloth;
    FieldTable<C> fields(type);
    FieldDeclaration blend = fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues);
    blend.DropDown(nullptr).Description("The texture will blend with the background using the selected method.");
    FieldDeclaration texture = fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName);
    texture.FileFilter(kImageFileFilter);
    RememberSimpleClothField(blend, g_simpleClothAlphaBlendModeField);
    RememberSimpleClothField(texture, g_simpleClothTextureNameField);
    RememberSimpleClothField(fields.Field("Columns Count", &C::m_ColumnsCount), g_simpleClothColumnsField);
    RememberSimpleClothField(fields.Field("Rows Count", &C::m_RowsCount), g_simpleClothRowsField);
    fields.Field("Column Amplitude", &C::m_ColumnAmplitude);
    fields.Field("Column Speed", &C::m_ColumnSpeed);
    fields.Field("Column Phase shift", &C::m_ColumnPhaseShift);
    fields.Field("Column Start Phase", &C::m_ColumnStartPhase);
    fields.Field("Row Amplitude", &C::m_RowAmplitude);
    fields.Field("Row Speed", &C::m_RowSpeed);
    fields.Field("Row Phase shift", &C::m_RowPhaseShift);
    fields.Field("Row Start Phase", &C::m_RowStartPhase);
    return true;
}

CSimpleCloth::CSimpleCloth() noexcept = default;

CSimpleCloth::~CSimpleCloth() = default;

void CSimpleCloth::CreateGfx() {
    ReleaseGfx();
    m_Drawable = CreateAnimatedCustom2D();
    if (m_Drawable) m_VertexImage = std::make_shared<CVertexImage>(m_Drawable);
    Rebuild();
}

void CSimpleCloth::ReleaseGfx() {
    m_VertexImage.reset();
    if (m_Drawable) RemoveImage2D(m_Drawable);
    m_Drawable.reset();
}

bool CSimpleCloth::ClampCounts() {
    const uint32_t columns = std::clamp(m_ColumnsCount, kMinCount, kMaxCount);
    const uint32_t rows = std::clamp(m_RowsCount, kMinCount, kMaxCount);
    const bool changed = columns != m_ColumnsCount || rows != m_RowsCount;
    m_ColumnsCount = columns;
    m_RowsCount = rows;
    return changed;
}

void CSimpleCloth::Rebuild() {
    if (!m_VertexImage) return;
    if (m_Drawable) {
        m_Drawable->SetTextureName(m_TextureName);
        m_Drawable->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
        m_Drawable->SetVisible(IsVisible());
    }
    // Counts of 0 would divide by zero; they are clamped on change and
    // load, and bounded here for values set otherwise.
    const uint32_t columns = std::clamp(m_ColumnsCount, kMinCount, kMaxCount);
    const uint32_t rows = std::clamp(m_RowsCount, kMinCount, kMaxCount);
    const float w = GetWidth();
    const float h = GetHeight();
    const float cellWidth = w / static_cast<float>(columns);
    const float cellHeight = h / static_cast<float>(rows);
    m_GridPoints.clear();
    for (uint32_t j = 0; j <= rows; ++j)
        for (uint32_t i = 0; i <= columns; ++i)
            m_GridPoints.push_back(vec2{i == columns ? w : static_cast<float>(i) * cellWidth,
                                        j == rows ? h : static_cast<float>(j) * cellHeight});
    m_Positions = m_GridPoints;
    if (!m_Drawable) {
        ReleaseGfx();
        return;
    }
    m_VertexImage->Build(m_GridPoints, w, h);
    if (!m_VertexImage->IsRectangular()) {
        ReleaseGfx();
        return;
    }
    m_VertexImage->ComputeTexCoords(w, h);
    m_VertexImage->Upload(true);
}

void CSimpleCloth::Deform(float time) {
    if (!m_VertexImage) return;
    const uint32_t columns = std::clamp(m_ColumnsCount, kMinCount, kMaxCount);
    const uint32_t rows = std::clamp(m_RowsCount, kMinCount, kMaxCount);
    const float cellWidth = GetWidth() / static_cast<float>(columns);
    const float cellHeight = GetHeight() / static_cast<float>(rows);
    m_Positions.resize(m_GridPoints.size());
    for (size_t k = 0; k < m_GridPoints.size(); ++k) {
        const uint32_t j = static_cast<uint32_t>(k / (columns + 1));
        const uint32_t i = static_cast<uint32_t>(k % (columns + 1));
        vec2 position = m_GridPoints[k];
        if (i > 0 && i < columns)
            position.x += std::sin(m_ColumnSpeed * time + m_ColumnStartPhase +
                                   static_cast<float>(i) * m_ColumnPhaseShift * kSimpleClothPi / 180.0f) *
                          m_ColumnAmplitude * cellWidth;
        if (j > 0 && j < rows)
            position.y += std::sin(m_RowSpeed * time + m_RowStartPhase +
                                   static_cast<float>(j) * m_RowPhaseShift * kSimpleClothPi / 180.0f) *
                          m_RowAmplitude * cellHeight;
        m_Positions[k] = position;
    }
    m_VertexImage->UpdatePositions(m_Positions);
}

void CSimpleCloth::Update(float timeStep) {
    CWidget::Update(timeStep);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || hierarchy->IsEditorMode()) return;
    if (m_Drawable && !m_Drawable->IsAnimationPlaying()) m_Drawable->PlayAnimation(true);
    if (IsVisible()) Deform(hierarchy->GetTime());
}

void CSimpleCloth::PreRender() {
    if (m_VertexImage && m_Drawable) {
        m_Drawable->SetVisible(IsVisible());
        m_Drawable->SetColor(GetColorAbsolute());
    }
    CWidget::PreRender();
}

void CSimpleCloth::Uninitialize() {
    ReleaseGfx();
    CWidget::Uninitialize();
}

void CSimpleCloth::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) CreateGfx();
}

void CSimpleCloth::OnLoad() {
    CWidget::OnLoad();
    // A file may hold counts the editor never allows: 0 would divide by
    // zero and a huge one would build a huge grid.
    const uint32_t columns = m_ColumnsCount, rows = m_RowsCount;
    if (ClampCounts())
        LogWarning(__FILE__, __LINE__, "zk::CSimpleCloth::OnLoad", 0,
                   "Simple cloth %s: %u columns and %u rows are outside [%u, %u], %u and %u are used",
                   GetName().c_str(), columns, rows, kMinCount, kMaxCount, m_ColumnsCount, m_RowsCount);
    CreateGfx();
}

void CSimpleCloth::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_simpleClothColumnsField.Is(field) || g_simpleClothRowsField.Is(field)) {
        ClampCounts();
        Rebuild();
    } else if (g_simpleClothTextureNameField.Is(field) || g_simpleClothAlphaBlendModeField.Is(field) ||
               field == GetWidthField() || field == GetHeightField()) {
        Rebuild();
    }
}

}  // namespace zk
