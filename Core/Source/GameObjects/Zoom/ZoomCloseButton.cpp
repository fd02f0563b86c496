#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomCloseButton, CImageButton, 0)

bool CZoomCloseButton::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomCloseButton::UseOnObject(const std::shared_ptr<CItem>& /*item*/) {  }
void CZoomCloseButton::DraggedOverEvent() {  }
void CZoomCloseButton::OnLoad() {  }
void CZoomCloseButton::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {  }
void CZoomCloseButton::OnItemDragEnter(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomCloseButton::OnItemDragOver(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomCloseButton::OnItemDragLeave(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomCloseButton::OnItemDropped(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {  }
void CZoomCloseButton::OnItemGrabEnter(const std::shared_ptr<CWidget>& /*item*/, SGrabGestureEventInfo* /*info*/) {  }
void CZoomCloseButton::OnItemGrabLeave(const std::shared_ptr<CWidget>& /*item*/, SGrabGestureEventInfo* /*info*/) {  }
void CZoomCloseButton::OnItemGrabDropped(const std::shared_ptr<CWidget>& /*item*/, SGrabGestureEventInfo* /*info*/) {  }
bool CZoomCloseButton::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
bool CZoomCloseButton::AcceptsDragged(const std::shared_ptr<CWidget>& /*dragged*/) { return false; }

}  // namespace zk
