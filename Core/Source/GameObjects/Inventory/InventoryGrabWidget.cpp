// CInventoryGrabWidget: the class definition, the bar's bound functions and
// the handle's click and drag.
#include "Core/Source/GameObjects/Inventory/InventoryGrabWidget.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

struct CInventoryGrabWidget::SCallers {};

ZK_RTTI_IMPLEMENT(CInventoryGrabWidget, CWidget, 0)

bool CInventoryGrabWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventoryGrabWidget> fields(type);
    fields.Field("Inventory", &CInventoryGrabWidget::m_Inventory);
    return true;
}

CInventoryGrabWidget::CInventoryGrabWidget() noexcept = default;
CInventoryGrabWidget::~CInventoryGrabWidget() = default;

void CInventoryGrabWidget::OnLoad() { CWidget::OnLoad(); }
void CInventoryGrabWidget::MouseClick(int32_t kind, const vec2& position) { CWidget::MouseClick(kind, position); }
void CInventoryGrabWidget::DragStart(SDragGestureEventInfo*) {}
void CInventoryGrabWidget::DragUpdate(SDragGestureEventInfo*) {}
void CInventoryGrabWidget::DragEnd(SDragGestureEventInfo*) {}
void CInventoryGrabWidget::DragCancel(SDragGestureEventInfo*) {}
void CInventoryGrabWidget::GetExpectedGestures(std::set<int>& kinds) { kinds.insert(0); }
bool CInventoryGrabWidget::IsBound() const { return false; }

}  // namespace zk
