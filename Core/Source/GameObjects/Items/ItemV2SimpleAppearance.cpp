// CItemV2SimpleAppearance: the class definition and its one image, kept in
// step with the widget's texture, size and visibility; the image hides while
// the widget's highlighter draws the item in its place.

#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2SimpleAppearance, CItemV2Appearance, 0)

namespace {

// The widgets' "Alpha Blend Mode" numbering: 1 is alpha blended.
constexpr int kLookAlphaBlendMode = 1;
// The image's size until the widget's own size reaches it.
constexpr float kInitialImageSide = 100.0f;

}  // namespace

bool CItemV2SimpleAppearance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2SimpleAppearance;
    FieldTable<C> fields(type);
    fields.Field("Texture Name", &C::m_TextureName);
    return true;
}

void CItemV2SimpleAppearance::OnCreate(bool loading) {
    CItemV2Appearance::OnCreate(loading);
    m_Image = AddImage2D();
    if (!m_Image) return;
    m_Image->SetTextureName(m_TextureName);
    m_Image->SetAlphaMode(kLookAlphaBlendMode);
    m_Image->SetColor(GetColor());
    m_Image->SetSize(kInitialImageSide, kInitialImageSide);
    m_Image->SetVisible(IsVisible());
    // Only animated textures play; a still one ignores it.
    m_Image->PlayAnimation(true);
}

void CItemV2SimpleAppearance::OnLoad() {
    CItemV2Appearance::OnLoad();
    if (!m_Image) return;
    m_Image->SetTextureName(m_TextureName);
    m_Image->SetSize(GetWidth(), GetHeight());
}

void CItemV2SimpleAppearance::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CItemV2Appearance::OnPropertyChange(field);
    if (!m_Image || !field) return;
    if (field == GetWidthField() || field == GetHeightField()) m_Image->SetSize(GetWidth(), GetHeight());
}

void CItemV2SimpleAppearance::OnVisibilityChange() {
    CItemV2Appearance::OnVisibilityChange();
    if (m_Image) m_Image->SetVisible(IsVisible() && !m_Highlighted);
}

void CItemV2SimpleAppearance::StartHighlighter(bool transform) {
    CItemV2Appearance::StartHighlighter(transform);
    m_Highlighted = true;
    OnVisibilityChange();
}

void CItemV2SimpleAppearance::StartHighlighter(const SHighlighterSettings& settings) {
    CItemV2Appearance::StartHighlighter(settings);
    m_Highlighted = true;
    OnVisibilityChange();
}

void CItemV2SimpleAppearance::HighlighterEnded() {
    CItemV2Appearance::HighlighterEnded();
    m_Highlighted = false;
    OnVisibilityChange();
}

void CItemV2SimpleAppearance::SetTextureName(const std::string& name) {
    m_TextureName = name;
    if (m_Image) m_Image->SetTextureName(name);
}

void CItemV2SimpleAppearance::FitToImage() {
    if (!m_Image) return;
    // Height first, then width: each change reaches the image's size.
    SetHeight(m_Image->GetImageHeight());
    SetWidth(m_Image->GetImageWidth());
}

}  // namespace zk
