// The progress bar: its class definition, its three images, their layout
// from the value and the margins, their visibility, colour and drawing order.

#include "Core/Source/Widgets/ProgressBar.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CProgressBar, CBaseProgressBar, 0)

namespace {

// Fields whose change moves the images, and the three texture fields in the
// order background, bar, foreground.
CFieldRef g_progressBarLayoutFields[6];
CFieldRef g_progressBarSourceFields[3];

void RememberProgressBarField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CProgressBar::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProgressBar;
    FieldTable<C> fields(type);
    FieldDeclaration horizontal = fields.Field("Horizontal Mode", &C::m_HorizontalMode);
    horizontal.Description("When selected, the progress bar will expand horizontally.");
    RememberProgressBarField(horizontal, g_progressBarLayoutFields[0]);
    FieldDeclaration wrap = fields.Field("Wrap Bar UV", &C::m_WrapBarUV);
    wrap.Description(
        "The texture coordinates of the bar wrap, so the bar graphics stay in place while the progress changes.");
    RememberProgressBarField(wrap, g_progressBarLayoutFields[1]);
    const std::pair<const char*, float C::*> margins[] = {{"Top Margin", &C::m_TopMargin},
                                                          {"Bottom Margin", &C::m_BottomMargin},
                                                          {"Left Margin", &C::m_LeftMargin},
                                                          {"Right Margin", &C::m_RightMargin}};
    const char* const marginTexts[] = {"The top margin.", "The bottom margin.", "The left margin.",
                                       "The right margin."};
    for (size_t i = 0; i < std::size(margins); ++i) {
        FieldDeclaration margin = fields.Field(margins[i].first, margins[i].second);
        margin.Description(marginTexts[i]);
        RememberProgressBarField(margin, g_progressBarLayoutFields[2 + i]);
    }
    const std::pair<const char*, std::string C::*> sources[] = {{"Background Source", &C::m_BackgroundSource},
                                                                {"Bar Source", &C::m_BarSource},
                                                                {"Foreground Source", &C::m_ForegroundSource}};
    const char* const sourceTexts[] = {
        "Name of the image file to be used as a texture for the background of the progress bar.",
        "Name of the image file to be used as a texture for the bar of the progress bar.",
        "Name of the image file to be used as a texture for the foreground of the progress bar."};
    for (size_t i = 0; i < std::size(sources); ++i) {
        FieldDeclaration source = fields.Field(sources[i].first, sources[i].second, kFieldResourceName);
        source.FileFilter(kImageFileFilter).Description(sourceTexts[i]);
        RememberProgressBarField(source, g_progressBarSourceFields[i]);
    }
    return true;
}

CProgressBar::CProgressBar() noexcept = default;

CProgressBar::~CProgressBar() = default;

void CProgressBar::RefreshProgress() { m_LayoutPending = true; }

void CProgressBar::Initialize(CHierarchy* hierarchy) {
    CBaseProgressBar::Initialize(hierarchy);
    // Made in this order: background, foreground, bar; RefreshGfx puts the
    // bar between the two when drawing.
    for (std::shared_ptr<IGfxImage2D>* image : {&m_BackgroundImage, &m_ForegroundImage, &m_BarImage}) {
        if (!*image) *image = AddImage2D();
        if (*image) (*image)->SetAlphaMode(1);
    }
    ArrangeDrawOrder();
    ApplyTextures();
}

void CProgressBar::ApplyTextures() {
    if (m_BackgroundImage) m_BackgroundImage->SetTextureName(m_BackgroundSource);
    if (m_ForegroundImage) m_ForegroundImage->SetTextureName(m_ForegroundSource);
    if (m_BarImage) m_BarImage->SetTextureName(m_BarSource);
}

void CProgressBar::OnCreate(bool loading) {
    CBaseProgressBar::OnCreate(loading);
    if (loading) return;
    // Only a bar made anew takes this size: a loaded one keeps its own, which
    // its file leaves out when it equals the 2D object's default.
    SetWidth(kNewWidth);
    SetHeight(kNewHeight);
    ApplyTextures();
    RefreshVisibility();
}

void CProgressBar::OnLoad() {
    CBaseProgressBar::OnLoad();
    ApplyTextures();
    RefreshVisibility();
    m_LayoutPending = true;
}

void CProgressBar::RefreshVisibility() {
    const bool visible = IsVisible();
    if (m_BackgroundImage) m_BackgroundImage->SetVisible(visible && !m_BackgroundSource.empty());
    if (m_ForegroundImage) m_ForegroundImage->SetVisible(visible && !m_ForegroundSource.empty());
    if (m_BarImage) m_BarImage->SetVisible(visible && !m_BarSource.empty());
}

void CProgressBar::Update(float timeStep) {
    CBaseProgressBar::Update(timeStep);
    if (m_LayoutPending) LayoutBar();
}

void CProgressBar::LayoutBar() {
    const float width = GetWidth();
    const float height = GetHeight();
    if (m_BackgroundImage) m_BackgroundImage->SetSize(width, height);
    if (m_ForegroundImage) m_ForegroundImage->SetSize(width, height);
    if (m_BarImage) {
        const float value = GetValue();
        const float innerW = width - m_LeftMargin - m_RightMargin;
        const float innerH = height - m_TopMargin - m_BottomMargin;
        if (m_HorizontalMode)
            m_BarImage->SetSize(value * innerW, innerH);
        else
            m_BarImage->SetSize(innerW, value * innerH);
        // Without wrapping the texture is cut off at the value rather than
        // squeezed into the bar.
        if (m_WrapBarUV)
            m_BarImage->SetUVRect(0.0f, 0.0f, 1.0f, 1.0f);
        else if (m_HorizontalMode)
            m_BarImage->SetUVRect(0.0f, 0.0f, value, 1.0f);
        else
            m_BarImage->SetUVRect(0.0f, 0.0f, 1.0f, value);
        m_BarImage->SetTransform(Matrix4::MakeTranslation(m_LeftMargin, m_TopMargin, 0.0f));
    }
    m_LayoutPending = false;
}

void CProgressBar::ArrangeDrawOrder() {
    // The pre-render walk numbers drawables in list order every frame, so
    // the list keeps the bar between the background and the foreground.
    const auto bar = std::find(m_Gfx.begin(), m_Gfx.end(), m_BarImage);
    const auto foreground = std::find(m_Gfx.begin(), m_Gfx.end(), m_ForegroundImage);
    if (!m_BarImage || !m_ForegroundImage || bar == m_Gfx.end() || foreground == m_Gfx.end()) return;
    if (bar <= foreground) return;
    const auto from = foreground - m_Gfx.begin();
    const auto to = bar - m_Gfx.begin();
    std::vector<std::shared_ptr<IGfxObject2D>>& list = m_Gfx.Edit();
    std::rotate(list.begin() + from, list.begin() + to, list.begin() + to + 1);
}

void CProgressBar::RefreshGfx(bool force) {
    CBaseProgressBar::RefreshGfx(force);
    ArrangeDrawOrder();
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    if (m_BackgroundImage) m_BackgroundImage->SetOrder(static_cast<uint32_t>(GetRenderOrder()));
    if (m_BarImage) m_BarImage->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
    if (m_ForegroundImage) m_ForegroundImage->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CProgressBar::UpdateGfxColor() {
    CBaseProgressBar::UpdateGfxColor();
    const color& tint = GetColorAbsolute();
    for (const std::shared_ptr<IGfxImage2D>& image : {m_BackgroundImage, m_ForegroundImage, m_BarImage})
        if (image) image->SetColor(tint);
}

void CProgressBar::OnVisibilityChange() {
    // The widget's step fires "OnAccessChanged".
    CBaseProgressBar::OnVisibilityChange();
    RefreshVisibility();
}

bool CProgressBar::OnSourceChanged(const std::shared_ptr<CClassField>& field) {
    std::shared_ptr<IGfxImage2D>* images[] = {&m_BackgroundImage, &m_BarImage, &m_ForegroundImage};
    const std::string* names[] = {&m_BackgroundSource, &m_BarSource, &m_ForegroundSource};
    for (size_t i = 0; i < std::size(images); ++i) {
        if (!g_progressBarSourceFields[i].Is(field)) continue;
        if (*images[i]) (*images[i])->SetTextureName(*names[i]);
        RefreshVisibility();
        return true;
    }
    return false;
}

void CProgressBar::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CBaseProgressBar::OnPropertyChange(field);
    if (!field) return;
    if (field == GetWidthField() || field == GetHeightField()) {
        m_LayoutPending = true;
        return;
    }
    for (const CFieldRef& layout : g_progressBarLayoutFields)
        if (layout.Is(field)) {
            m_LayoutPending = true;
            return;
        }
    OnSourceChanged(field);
}

}  // namespace zk
