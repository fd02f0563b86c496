// Classes: CClipWindow, CClipWindow2, CClipWindow3
// The clip windows: their fields, the image copies of the panel-based
// windows cropped every frame, and the clip polygon of CClipWindow3 handed to
// its subtree.

#include "Core/Source/GameObjects/Visual/ClipWindows.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <algorithm>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CClipWindow, CPanel, 0)
ZK_RTTI_IMPLEMENT(CClipWindow2, CPanel, 0)
ZK_RTTI_IMPLEMENT(CClipWindow3, CWidget, 0)

namespace {

const std::string kClipPanel1Name = "Panel 1";
const std::string kClipPanel2Name = "Panel 2";
const std::string kClipPanelsName = "Panels";
const std::string kClipLinesCountName = "Clip Lines Count";
const std::string kClipToggleName = "Toggle Clipping";
const std::string kClipPointsCategory = "Points";

bool IsSizeField(const std::shared_ptr<CClassField>& field) {
    return field && (field == CHierarchyObject2D::GetWidthField() || field == CHierarchyObject2D::GetHeightField());
}

void CollectObjects2D(CHierarchyObject& object, std::vector<CHierarchyObject2D*>& out) {
    if (CHierarchyObject2D* object2D = object.GetObject2DLink()) out.push_back(object2D);
    for (CHierarchyObject* child : object.GetChildren())
        if (child) CollectObjects2D(*child, out);
}

}  // namespace

// --- Shared steps of the panel-based windows ---

void CClipWindow::BuildPanelImage(CPanel& window, std::shared_ptr<IGfxImage2D>& holder,
                                  const std::shared_ptr<CPanel>& panel) {
    if (!holder) holder = window.AddImage2D();
    if (!holder) return;
    if (!panel) {
        holder->SetVisible(false);
        return;
    }
    holder->SetAlphaMode(static_cast<int>(panel->GetAlphaMode()));
    holder->SetColor(panel->GetColorAbsolute());
    holder->SetSize(window.GetWidth(), window.GetHeight());
    holder->SetTextureName(panel->GetTextureName());
    const SUVRect uv = window.GetUVRect();
    holder->SetUVRect(uv.left, uv.top, uv.right, uv.bottom);
    holder->SetVisible(window.IsVisibleLocal());
    holder->SetRenderGroup(window.GetRenderLayer());
    // The copy is drawn once over its rectangle, never repeated.
    holder->SetTiled(false);
}

SClipWindowCrop CClipWindow::ComputeCrop(CHierarchyObject2D& window, CHierarchyObject2D& panel) {
    SClipWindowCrop crop;
    vec2 corners[4];
    panel.GetGlobalBounds(corners);
    vec2 local[4];
    for (int i = 0; i < 4; ++i) local[i] = window.GlobalToLocal(corners[i], true);
    const SRect2D panelRect{local[0].x, local[0].y, local[1].x, local[2].y};
    const SRect2D windowRect{0.0f, 0.0f, window.GetWidth(), window.GetHeight()};
    const SRect2D cut = IntersectRects(panelRect, windowRect);
    crop.left = cut.left;
    crop.top = cut.top;
    crop.width = cut.right - cut.left;
    crop.height = cut.bottom - cut.top;
    if (crop.width == 0.0f || crop.height == 0.0f) return crop;
    crop.visible = true;
    const vec2 a = panel.GlobalToLocal(window.LocalToGlobal(vec2{cut.left, cut.top}, true), true);
    const vec2 b = panel.GlobalToLocal(window.LocalToGlobal(vec2{cut.right, cut.bottom}, true), true);
    const float w = panel.GetWidth();
    const float h = panel.GetHeight();
    crop.uv = SUVRect{std::min(a.x, b.x) / w, std::min(a.y, b.y) / h, std::max(a.x, b.x) / w, std::max(a.y, b.y) / h};
    return crop;
}

void CClipWindow::ClipImage(CHierarchyObject2D& window, const std::shared_ptr<IGfxImage2D>& image,
                            const std::shared_ptr<CPanel>& panel, bool withColor) {
    if (!image) return;
    if (!panel || panel->GetRotationAbsolute() != window.GetRotationAbsolute()) {
        image->SetVisible(false);
        return;
    }
    image->SetVisible(window.IsVisible());
    if (withColor) {
        image->SetColor(panel->GetColorAbsolute());
        const color* tint = image->GetColor();
        if (tint && tint->a <= 0.0f) {
            image->SetVisible(false);
            return;
        }
    }
    const SClipWindowCrop crop = ComputeCrop(window, *panel);
    if (!crop.visible) {
        image->SetVisible(false);
        return;
    }
    if (crop.left > 0.0f || crop.top > 0.0f)
        image->SetTransform(Matrix4::MakeTranslation(vec3{crop.left, crop.top, 0.0f}));
    else
        image->SetTransform(Matrix4::Identity());
    image->SetSize(crop.width, crop.height);
    image->SetUVRect(crop.uv.left, crop.uv.top, crop.uv.right, crop.uv.bottom);
}

// --- CClipWindow ---

bool CClipWindow::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CClipWindow;
    FieldTable<C> fields(type);
    fields.Category("");
    fields.Field(kClipPanel1Name.c_str(), &C::m_Panel1);
    fields.Field(kClipPanel2Name.c_str(), &C::m_Panel2);
    return true;
}

void CClipWindow::SetPanels(const std::shared_ptr<CPanel>& first, const std::shared_ptr<CPanel>& second) {
    m_Panel1 = std::static_pointer_cast<CRttiClass>(first);
    m_Panel2 = std::static_pointer_cast<CRttiClass>(second);
    BuildImage(m_FirstImage, first);
    BuildImage(m_SecondImage, second);
}

void CClipWindow::BuildImage(std::shared_ptr<IGfxImage2D>& holder, const std::shared_ptr<CPanel>& panel) {
    BuildPanelImage(*this, holder, panel);
}

void CClipWindow::ResizeImages() {
    for (const std::shared_ptr<IGfxImage2D>& image : {m_FirstImage, m_SecondImage})
        if (image) image->SetSize(GetWidth(), GetHeight());
}

void CClipWindow::Update(float timeStep) {
    CPanel::Update(timeStep);
    ClipImage(*this, m_FirstImage, m_Panel1.lock(), false);
    ClipImage(*this, m_SecondImage, m_Panel2.lock(), false);
}

void CClipWindow::OnLoad() {
    CPanel::OnLoad();
    BuildImage(m_FirstImage, m_Panel1.lock());
    BuildImage(m_SecondImage, m_Panel2.lock());
}

void CClipWindow::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    if (field->GetName() == kClipPanel1Name) {
        if (std::shared_ptr<CPanel> panel = m_Panel1.lock()) BuildImage(m_FirstImage, panel);
    } else if (field->GetName() == kClipPanel2Name) {
        if (std::shared_ptr<CPanel> panel = m_Panel2.lock()) BuildImage(m_SecondImage, panel);
    } else if (IsSizeField(field)) {
        ResizeImages();
    }
}

void CClipWindow::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    const bool shown = IsVisible();
    if (m_FirstImage) m_FirstImage->SetVisible(shown && m_Panel1.lock());
    if (m_SecondImage) m_SecondImage->SetVisible(shown && m_Panel2.lock());
}

void CClipWindow::SetHeight(float height) {
    CPanel::SetHeight(height);
    ResizeImages();
}

void CClipWindow::SetWidth(float width) {
    CPanel::SetWidth(width);
    ResizeImages();
}

// --- CClipWindow2 ---

bool CClipWindow2::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CClipWindow2;
    FieldTable<C> fields(type);
    fields.Field(kClipPanelsName.c_str(), &C::m_Panels)
        .Description("Vector of panels that will be redrawn in this clip window");
    return true;
}

void CClipWindow2::BuildImage(std::shared_ptr<IGfxImage2D>& holder, const std::shared_ptr<CPanel>& panel) {
    CClipWindow::BuildPanelImage(*this, holder, panel);
}

void CClipWindow2::Rebuild() {
    while (m_Images.size() < m_Panels.size()) {
        std::shared_ptr<IGfxImage2D> image = AddImage2D();
        if (!image) break;
        m_Images.push_back(image);
    }
    for (size_t i = 0; i < PairedCount(); ++i) BuildImage(m_Images[i], m_Panels[i].lock());
    // Images of entries removed from "Panels" would otherwise stay on
    // screen as ghosts with their last settings.
    for (size_t i = m_Panels.size(); i < m_Images.size(); ++i)
        if (m_Images[i]) m_Images[i]->SetVisible(false);
}

void CClipWindow2::ClipPanel(const std::shared_ptr<IGfxImage2D>& image, const std::shared_ptr<CPanel>& panel) {
    CClipWindow::ClipImage(*this, image, panel, true);
}

void CClipWindow2::ResizeImages() {
    for (size_t i = 0; i < PairedCount(); ++i)
        if (m_Images[i]) m_Images[i]->SetSize(GetWidth(), GetHeight());
}

void CClipWindow2::Update(float timeStep) {
    CPanel::Update(timeStep);
    for (size_t i = 0; i < PairedCount(); ++i) ClipPanel(m_Images[i], m_Panels[i].lock());
}

void CClipWindow2::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    m_Panels.clear();
    m_Images.clear();
}

void CClipWindow2::OnLoad() {
    CPanel::OnLoad();
    Rebuild();
}

void CClipWindow2::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (field && (IsSizeField(field) || field->GetName() == kClipPanelsName)) Rebuild();
}

void CClipWindow2::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    const bool shown = IsVisible();
    for (size_t i = 0; i < PairedCount(); ++i)
        if (m_Images[i]) m_Images[i]->SetVisible(shown && m_Panels[i].lock());
}

void CClipWindow2::SetHeight(float height) {
    CPanel::SetHeight(height);
    ResizeImages();
}

void CClipWindow2::SetWidth(float width) {
    CPanel::SetWidth(width);
    ResizeImages();
}

// --- CClipWindow3 ---

bool CClipWindow3::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CClipWindow3;
    FieldTable<C> fields(type);
    fields.Category(kClipPointsCategory.c_str());
    fields.Field("Point0", &C::m_Point0);
    fields.Field("Point1", &C::m_Point1);
    fields.Field("Point2", &C::m_Point2);
    fields.Field("Point3", &C::m_Point3);
    fields.Category("");
    fields.Field(kClipLinesCountName.c_str(), &C::m_ClipLinesCount);
    fields.Plain("", kClipToggleName.c_str(), kFieldCommandButton).Description("Preview clipping in editor mode");
    return true;
}

vec2& CClipWindow3::Point(int index) {
    switch (index) {
        case 1:
            return m_Point1;
        case 2:
            return m_Point2;
        case 3:
            return m_Point3;
        default:
            return m_Point0;
    }
}

std::vector<CHierarchyObject2D*> CClipWindow3::CollectClippedObjects() {
    std::vector<CHierarchyObject2D*> objects;
    CollectObjects2D(*this, objects);
    return objects;
}

void CClipWindow3::PreRender() {
    CWidget::PreRender();
    if (IsEditorMode() && !m_Preview) return;
    vec2 global[4];
    for (int i = 0; i < 4; ++i) global[i] = LocalToGlobal(Point(i), true);
    for (CHierarchyObject2D* object : CollectClippedObjects())
        object->EnableGfxClipping(global, static_cast<uint32_t>(m_ClipLinesCount));
}

void CClipWindow3::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field || !IsEditorMode()) return;
    if (field->GetName() == kClipLinesCountName) {
        if (m_ClipLinesCount < 1 || m_ClipLinesCount > 4) {
            m_ClipLinesCount = std::clamp(m_ClipLinesCount, 1, 4);
            FirePropertyChange(field);
        }
        return;
    }
    if (field->GetCategory() == kClipPointsCategory) return;
    if (field->GetName() != kClipToggleName) return;
    m_Preview = !m_Preview;
    if (m_Preview) return;
    for (CHierarchyObject2D* object : CollectClippedObjects()) object->DisableGfxClipping();
}

}  // namespace zk
