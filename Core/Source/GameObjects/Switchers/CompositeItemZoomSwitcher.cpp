#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompositeItemZoomSwitcher, CZoomSwitcher, 0)

bool CCompositeItemZoomSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CCompositeItemZoomSwitcher::SetInventoryKeptOpen(bool /*keep*/) {  }
void CCompositeItemZoomSwitcher::SetOwnerItem(const std::shared_ptr<CItem>& /*item*/) {  }
void CCompositeItemZoomSwitcher::SwitchToTarget() {  }
void CCompositeItemZoomSwitcher::OnContentHidden() {  }
void CCompositeItemZoomSwitcher::OnContentChanged() {  }

}  // namespace zk
