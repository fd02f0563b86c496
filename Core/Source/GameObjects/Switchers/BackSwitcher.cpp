#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBackSwitcher, CLocationSwitcher, 0)

bool CBackSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CBackSwitcher::SetTarget(const std::shared_ptr<CProject_Hierarchy>& /*target*/) {  }
void CBackSwitcher::MouseEnter(const std::shared_ptr<CWidget>& /*previous*/, const vec2& /*position*/) {  }

}  // namespace zk

namespace zk {
void CBackSwitcher::MouseLeave(const HierarchyObjectPtr&, const vec2&) {}
}  // namespace zk
