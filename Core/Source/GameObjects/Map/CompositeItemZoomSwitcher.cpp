// CCompositeItemZoomSwitcher: the class definition.
#include "Core/Source/GameObjects/Map/CompositeItemZoomSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompositeItemZoomSwitcher, CZoomSwitcher, 0)

bool CCompositeItemZoomSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk
