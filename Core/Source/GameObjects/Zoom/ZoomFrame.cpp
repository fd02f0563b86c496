#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomFrame, CLogicObject, 0)

bool CZoomFrame::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomFrame::FillShowParameters(SZoomShowParams& /*params*/, const std::shared_ptr<CHierarchyObject>& /*source*/, const vec2& /*offset*/, const std::shared_ptr<CZoomScene>& /*zoomScene*/) {  }
void CZoomFrame::DeclareTriggers() {  }

}  // namespace zk

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/Objects/Scenario.h"

namespace zk {
std::shared_ptr<CHierarchyObject2D> CZoomFrame::GetZoomRootNode() const { return m_ZoomRootNode.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetShowScenario() const { return m_ShowScenario.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetHideScenario() const { return m_HideScenario.lock(); }
std::shared_ptr<CZoomBackground> CZoomFrame::GetZoomBackground() const { return m_ZoomBackgroundNode.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetBackgroundShowScenario() const { return m_BackgroundShowScenario.lock(); }
std::shared_ptr<CScenario> CZoomFrame::GetBackgroundHideScenario() const { return m_BackgroundHideScenario.lock(); }
std::shared_ptr<CWidget> CZoomFrame::GetForcedDisplayNode() const { return m_ForcedDisplayNode.lock(); }
}  // namespace zk
