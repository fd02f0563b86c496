#include "Core/Source/Widgets/FullscreenPanel.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFullscreenPanel, CPanel, 0)

bool CFullscreenPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFullscreenPanel> fields(type);
    fields.Field("Already Resized", &CFullscreenPanel::m_AlreadyResized, kFieldFlag1);
    return true;
}

void CFullscreenPanel::UpdateSize() {
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) {
        ZK_LOG_ERROR(0, "Fullscreen panel: can not find scene");
        return;
    }
    // The scene's bounds: the region its camera may show.
    const float* bounds = scene->GetZoomingRect().Rect;
    m_Resizing = true;
    SetPosition(vec2{bounds[0], bounds[1]});
    SetWidth(bounds[2] - bounds[0]);
    SetHeight(bounds[3] - bounds[1]);
    m_Resizing = false;
}

void CFullscreenPanel::OnLoad() {
    CPanel::OnLoad();
    if (IsEditorMode()) {
        m_AlreadyResized = false;
        UpdateSize();
    } else if (!m_AlreadyResized) {
        UpdateSize();
        m_AlreadyResized = true;
    }
}

void CFullscreenPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (m_Resizing || !field || !IsEditorMode()) return;
    if (field == GetWidthField() || field == GetHeightField() || field == GetPositionField()) UpdateSize();
}

}  // namespace zk
