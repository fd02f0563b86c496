// The label's life cycle: creation and loading, the per-frame work, change
// handling and the hosted effect.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <utility>

namespace zk {

void CBaseLabel::RefreshDirtyLayout() {
    // Placing may resize the label, whose change handling may ask for the
    // size again: the nested request finds the work under way.
    if (m_Refreshing) return;
    m_Refreshing = true;
    if (m_LayoutDirty) UpdateLayout();
    if (m_PositionsDirty && !m_LayoutDirty) PositionLines();
    m_Refreshing = false;
}

void CBaseLabel::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (loading) return;
    UpdateFontMetrics();
    OnCaptionChanged();
    UpdateLayout();
}

void CBaseLabel::OnLoad() {
    CWidget::OnLoad();
    UpdateFontMetrics();
    OnCaptionChanged();
    UpdateLayout();
}

void CBaseLabel::OnLoadResources() {
    Profiler::ScopedSample sample("Label::OnLoadResources");
    UpdateLayout();
}

void CBaseLabel::Update(float timeStep) {
    CWidget::Update(timeStep);
    CheckDynamicText();
    if (m_Effect) {
        m_Effect->Update(*this, timeStep);
        if (m_Effect && m_Effect->IsFinished(*this)) EndEffect();
    }
    RefreshDirtyLayout();
}

void CBaseLabel::PreRender() {
    CWidget::PreRender();
    RefreshDirtyLayout();
}

float CBaseLabel::GetWidth() {
    RefreshDirtyLayout();
    return m_Width;
}

float CBaseLabel::GetHeight() {
    RefreshDirtyLayout();
    return m_Height;
}

void CBaseLabel::UpdateGfxColor() {
    CWidget::UpdateGfxColor();
    for (const std::shared_ptr<IGfxText2D>& line : m_Lines) line->SetColor(GetColorAbsolute());
}

void CBaseLabel::AlignWithin(const vec2& offset, int32_t anchor) {
    if (m_VerticalAlign != EVerticalAlign::None) {
        CWidget::AlignWithin(offset, anchor);
        return;
    }
    // The handle drag comes as a scene vector: its part along the label's
    // own vertical axis is dropped, since the height follows the text.
    vec2 local = GlobalToLocalVector(offset);
    local.y = 0.0f;
    CWidget::AlignWithin(LocalToGlobalVector(local), anchor);
}

void CBaseLabel::OnSizeChanged() {
    CWidget::OnSizeChanged();
    m_LayoutDirty = true;
    GetTextBounds();
}

void CBaseLabel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (field->GetName() == kCaptionField) {
        MarkLayoutDirty();
        MarkPositionsDirty();
    } else if (field == GetFontNameField()) {
        MarkLayoutDirty();
        MarkPositionsDirty();
        UpdateFontMetrics();
    } else if (field == GetWidthField() || field == GetHeightField()) {
        if (m_Resizing) return;
        MarkLayoutDirty();
        MarkPositionsDirty();
    } else {
        OnPresentationFieldChange(field);
    }
}

void CBaseLabel::OnPresentationFieldChange(const std::shared_ptr<CClassField>& field) {
    if (field == GetHorizontalAlignField()) {
        MarkPositionsDirty();
        for (const std::shared_ptr<IGfxText2D>& line : m_Lines) line->SetHorizontalAlignment(GetTextHorizontalAlign());
    } else if (field == GetVerticalAlignField()) {
        MarkPositionsDirty();
        for (const std::shared_ptr<IGfxText2D>& line : m_Lines) line->SetVerticalAlignment(GetTextVerticalAlign());
    } else if (field == GetLineSpacingField()) {
        MarkPositionsDirty();
    } else if (field == GetDisableTextAlignmentField()) {
        for (const std::shared_ptr<IGfxText2D>& line : m_Lines) line->SetPixelSnapping(!IsTextAlignmentDisabled());
    } else if (field == GetClampTextField()) {
        MarkLayoutDirty();
    }
}

bool CBaseLabel::IsBusy(float& remainingTime) {
    if (m_Effect || IsFading()) return true;
    return CWidget::IsBusy(remainingTime);
}

void CBaseLabel::FastForward() {
    CWidget::FastForward();
    if (IsFading()) FinishFade();
    EndEffect();
}

void CBaseLabel::Uninitialize() {
    EndEffect();
    CWidget::Uninitialize();
}

void CBaseLabel::EndEffect() {
    if (!m_Effect) return;
    // Taken out first: ending may reach the label, which must already see no
    // effect.
    std::unique_ptr<CLabelEffect> effect = std::move(m_Effect);
    effect->End(*this);
}

}  // namespace zk
