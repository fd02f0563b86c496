// CCompositeItemZoomSwitcher: the class definition, its owner item and its
// zoom.
#include "Core/Source/GameObjects/Map/CompositeItemZoomSwitcher.h"

#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompositeItemZoomSwitcher, CZoomSwitcher, 0)

bool CCompositeItemZoomSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CCompositeItemZoomSwitcher::SetOwnerItem(const std::shared_ptr<CItem>& item) { m_OwnerItem = item; }

void CCompositeItemZoomSwitcher::SetZoom(const std::shared_ptr<CZoomContent>& zoom) { m_Target = zoom; }

}  // namespace zk
