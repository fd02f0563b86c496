#include "Core/Source/GameObjects/Items/InventoryOpenLogic.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventoryOpenLogic, CInventoryEventHandler, 0)

bool CInventoryOpenLogic::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CInventoryOpenLogic::Update(float /*timeStep*/) {  }
void CInventoryOpenLogic::Uninitialize() {  }
void CInventoryOpenLogic::OnLoad() {  }
void CInventoryOpenLogic::OnItemWidgetPicked(const InventoryPtr& /*inventory*/, const SlotPtr& /*slot*/, const WidgetPtr& /*widget*/) {  }
void CInventoryOpenLogic::OnItemWidgetAnimationEnd(const InventoryPtr& /*inventory*/, const SlotPtr& /*slot*/, const WidgetPtr& /*widget*/) {  }
void CInventoryOpenLogic::OnItemWidgetAnimationStart(const InventoryPtr& /*inventory*/, const SlotPtr& /*slot*/, const WidgetPtr& /*widget*/) {  }
void CInventoryOpenLogic::OnItemWidgetDropped(const InventoryPtr& /*inventory*/, const SlotPtr& /*slot*/, const WidgetPtr& /*widget*/) {  }
void CInventoryOpenLogic::OnItemInserted(const InventoryPtr& /*inventory*/, const SlotPtr& /*slot*/, const ItemPtr& /*item*/) {  }
void CInventoryOpenLogic::OnItemChanged(const InventoryPtr& /*inventory*/, const SlotPtr& /*slot*/, const ItemPtr& /*item*/) {  }
void CInventoryOpenLogic::Open() {  }
void CInventoryOpenLogic::TimedOpen() {  }
void CInventoryOpenLogic::Close() {  }
void CInventoryOpenLogic::NotifyOnMouseEnter() {  }
void CInventoryOpenLogic::NotifyOnMouseLeave() {  }
float CInventoryOpenLogic::SetOpenProgress(float /*target*/) { return 0; }
void CInventoryOpenLogic::StartProgressAnimation() {  }
void CInventoryOpenLogic::RemoteDragStart(SDragGestureEventInfo* /*info*/, const std::shared_ptr<CWidget>& /*dragged*/) {  }
void CInventoryOpenLogic::RemoteDragUpdate(SDragGestureEventInfo* /*info*/, const std::shared_ptr<CWidget>& /*dragged*/) {  }
void CInventoryOpenLogic::RemoteDragEnd(SDragGestureEventInfo* /*info*/, const std::shared_ptr<CWidget>& /*dragged*/) {  }
void CInventoryOpenLogic::ApplyOpenProgress(const std::shared_ptr<CItemV2Inventory>& /*inventory*/, float /*progress*/) {  }
bool CInventoryOpenLogic::CanHide() { return false; }
bool CInventoryOpenLogic::IsBlocked() { return false; }
bool CInventoryOpenLogic::RemoteDragProgress(SDragGestureEventInfo* /*info*/, const std::shared_ptr<CWidget>& /*dragged*/, std::shared_ptr<CItemV2Inventory>& /*inventory*/, float& /*progress*/) { return false; }

}  // namespace zk
