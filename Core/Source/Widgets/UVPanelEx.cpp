#include "Core/Source/Widgets/UVPanelEx.h"

#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CUVPanelEx, CUVPanel, 0)

bool CUVPanelEx::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CUVPanelEx> fields(type);
    fields.Field("UV Speed", &CUVPanelEx::m_UVSpeed).Precision(2).Step(0.1f);
    return true;
}

void CUVPanelEx::Update(float timeStep) {
    CUVPanel::Update(timeStep);
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image || m_UVSpeed == vec2{}) return;
    m_UVOffset.x += m_UVSpeed.x * timeStep;
    m_UVOffset.y += m_UVSpeed.y * timeStep;
    const SUVRect rect = GetUVRect();
    image->SetUVRect(rect.left + m_UVOffset.x, rect.top + m_UVOffset.y, rect.right + m_UVOffset.x,
                     rect.bottom + m_UVOffset.y);
}

}  // namespace zk
