// The scroll image's drawables: one wide image per page and, while both dot
// images are named, one image per dot; the layout of the one or two pages
// that the position covers.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/ScrollImage.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cmath>

namespace zk {

namespace {

// part / whole; a strip without width shows whole textures.
float ShownFraction(float part, float whole) { return whole > 0.0f ? part / whole : 1.0f; }

}  // namespace

void CScrollImage::RebuildStrip() {
    const size_t n = m_Images.size();
    while (m_Pages.size() < n) {
        std::shared_ptr<IGfxWideImage2D> page = CreateWideImage2D();
        if (!page) break;  // no renderer
        m_Pages.push_back(page);
    }
    while (m_Pages.size() > n) {
        RemoveGfx(m_Pages.back());
        m_Pages.pop_back();
    }
    for (const std::shared_ptr<IGfxImage2D>& dot : m_Dots) RemoveGfx(dot);
    m_Dots.clear();
    if (!m_UsedDotFilename.empty() && !m_UnusedDotFilename.empty()) {
        for (size_t k = 0; k < n; ++k) {
            std::shared_ptr<IGfxImage2D> dot = AddImage2D();
            if (!dot) break;
            m_Dots.push_back(dot);
        }
    }
    const float width = GetWidth(), height = GetHeight();
    for (size_t k = 0; k < m_Pages.size(); ++k) {
        m_Pages[k]->SetTextureName(m_Images[k]);
        m_Pages[k]->SetSize(width, height);
        m_Pages[k]->SetVisible(false);
    }
    const bool visible = IsVisible();
    for (const std::shared_ptr<IGfxImage2D>& dot : m_Dots) {
        dot->SetTextureName(m_UnusedDotFilename);
        dot->SetAlphaMode(kAlphaBlended);
        dot->SetVisible(visible);
    }
    PlaceDots();
}

void CScrollImage::PlaceDots() {
    const float n = static_cast<float>(m_Dots.size());
    const vec2 centre{m_DotsPositionInPercent.x * GetWidth() * 0.01f, m_DotsPositionInPercent.y * GetHeight() * 0.01f};
    for (size_t k = 0; k < m_Dots.size(); ++k) {
        IGfxImage2D& dot = *m_Dots[k];
        const float w = dot.GetImageWidth(), h = dot.GetImageHeight();
        dot.SetSize(w, h);
        const float x = std::trunc(static_cast<float>(k) * w - n * w * 0.5f + centre.x + 0.5f);
        const float y = std::trunc(centre.y + 0.5f);
        dot.SetTransform(Matrix4::MakeTranslation(x, y, 0.0f));
    }
}

void CScrollImage::LayoutStrip() {
    if (m_Images.empty()) return;
    const float n = static_cast<float>(m_Images.size());
    // q = p brought into [0, n); fmod in place of repeated additions.
    float q = std::fmod(m_ScrollPosition, n);
    if (!std::isfinite(q)) return;
    if (q < 0.0f) q += n;
    const float whole = std::trunc(q);
    const int a = WrapPage(whole);
    const int b = WrapPage(a + 1.0);
    const float f = q - whole;
    // A single page cannot stand on both sides of the seam.
    const bool showB = f != 0.0f && b != a;
    const bool visible = IsVisible();
    for (size_t k = 0; k < m_Pages.size(); ++k) {
        const bool shown = static_cast<int>(k) == a || (showB && static_cast<int>(k) == b);
        m_Pages[k]->SetVisible(visible && shown);
    }
    const float W = GetWidth(), H = GetHeight();
    const float c = std::trunc((1.0f - f) * W + 0.5f);
    if (static_cast<size_t>(a) < m_Pages.size()) {
        IGfxWideImage2D& page = *m_Pages[a];
        page.SetSize(c, H);
        page.SetTransform(Matrix4::Identity());
        page.SetUVRect(1.0f - ShownFraction(c, W), 0.0f, 1.0f, 1.0f);
    }
    if (showB && static_cast<size_t>(b) < m_Pages.size()) {
        // The two pages overlap by one unit so that no seam shows.
        IGfxWideImage2D& page = *m_Pages[b];
        const float shown = W - (c - 1.0f);
        page.SetSize(shown, H);
        page.SetTransform(Matrix4::MakeTranslation(c - 1.0f, 0.0f, 0.0f));
        page.SetUVRect(0.0f, 0.0f, ShownFraction(shown, W), 1.0f);
    }
}

void CScrollImage::UpdateDots() {
    if (m_Images.empty() || !std::isfinite(m_ScrollPosition)) return;
    const int current = WrapPage(m_ScrollPosition + 0.5f);
    for (size_t k = 0; k < m_Dots.size(); ++k)
        m_Dots[k]->SetTextureName(static_cast<int>(k) == current ? m_UsedDotFilename : m_UnusedDotFilename);
}

void CScrollImage::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    if (!IsVisible() || m_Images.empty() || !std::isfinite(m_ScrollPosition)) return;
    const float nearest = std::trunc(m_ScrollPosition + 0.5f);
    const int current = WrapPage(nearest);
    int neighbour = current;
    if (m_ScrollPosition > nearest) neighbour = WrapPage(nearest + 1.0);
    if (m_ScrollPosition < nearest) neighbour = WrapPage(nearest - 1.0);
    for (size_t k = 0; k < m_Pages.size(); ++k)
        if (static_cast<int>(k) != current && static_cast<int>(k) != neighbour) m_Pages[k]->SetVisible(false);
}

void CScrollImage::LoadResources() {
    CWidget::LoadResources();
    PlaceDots();
}

}  // namespace zk
