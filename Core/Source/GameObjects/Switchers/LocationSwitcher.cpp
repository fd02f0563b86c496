#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationSwitcher, CHierarchySwitcher, 0)

bool CLocationSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CLocationSwitcher::HasBackCursor() { return false; }

}  // namespace zk

namespace zk {
CLocationSwitcher::CLocationSwitcher() noexcept { m_TwoTapOnTouch = 1; }
}  // namespace zk
