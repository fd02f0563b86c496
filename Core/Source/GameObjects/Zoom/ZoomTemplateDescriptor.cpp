#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomTemplateDescriptor, CHierarchyObject, 0)

bool CZoomTemplateDescriptor::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CZoomTemplateDescriptor> CZoomTemplateDescriptor::FindByName(const std::string& /*name*/) { return nullptr; }

}  // namespace zk

#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"

namespace zk {
std::shared_ptr<CZoomFrame> CZoomTemplateDescriptor::GetTarget() const { return m_Target.lock(); }
}  // namespace zk
