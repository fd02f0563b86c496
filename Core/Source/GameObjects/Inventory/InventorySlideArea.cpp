// CInventorySlideArea: the class definition, the pointer tracking and the
// touch gestures.
#include "Core/Source/GameObjects/Inventory/InventorySlideArea.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventorySlideArea, CWidget, 0)

bool CInventorySlideArea::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventorySlideArea> fields(type);
    fields.Field("UseDirtyHack", &CInventorySlideArea::m_UseDirtyHack);
    return true;
}

bool CInventorySlideArea::IsActiveInTree() { return IsVisible() && IsEnabled(); }
void CInventorySlideArea::Update(float timeStep) { CWidget::Update(timeStep); }
void CInventorySlideArea::EnterLocation() { CWidget::EnterLocation(); }
void CInventorySlideArea::LeaveLocation() { CWidget::LeaveLocation(); }
void CInventorySlideArea::Uninitialize() { CWidget::Uninitialize(); }
void CInventorySlideArea::OnTap(const std::shared_ptr<CWidget>&, const vec2&) {}
void CInventorySlideArea::OnGesturePerformed(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
void CInventorySlideArea::UnregisterGestures() {}

}  // namespace zk
