// The item widget's drag and grab gestures: following the pointer, the drop
// offered to what lies under it, and letting the item go.

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

#include "Core/Source/Input/GestureRecognition.h"

namespace zk {

void CItemV2Widget::DragStart(SDragGestureEventInfo* /*info*/) {}
void CItemV2Widget::DragUpdate(SDragGestureEventInfo* /*info*/) {}
void CItemV2Widget::DragEnd(SDragGestureEventInfo* /*info*/) {}
void CItemV2Widget::DragCancel(SDragGestureEventInfo* /*info*/) {}
void CItemV2Widget::GrabStart(SGrabGestureEventInfo* /*info*/) {}
void CItemV2Widget::GrabUpdate(SGrabGestureEventInfo* /*info*/) {}
void CItemV2Widget::GrabEnd(SGrabGestureEventInfo* /*info*/) {}
void CItemV2Widget::GrabCancel(SGrabGestureEventInfo* /*info*/) {}
bool CItemV2Widget::DropOn(const std::shared_ptr<CWidget>& /*target*/, SGestureEventInfo* /*record*/) { return false; }
void CItemV2Widget::ReportDrop(const std::shared_ptr<CItemV2Instance>& /*item*/, bool /*used*/,
                               bool /*gameProgression*/, SGestureEventInfo* /*record*/) {}
void CItemV2Widget::EndDrag(bool /*touch*/, bool /*cancelled*/) {}
void CItemV2Widget::EndGrab(bool /*touch*/, bool /*cancelled*/) {}
void CItemV2Widget::ReleaseItem(bool /*heldByGrab*/, bool /*touch*/, bool /*cancelled*/) {}
bool CItemV2Widget::IsTouchGesture(const SGestureEventInfo* /*record*/) { return false; }
int32_t CItemV2Widget::GetInputReportValue(const SGestureEventInfo* /*record*/) { return 0; }

}  // namespace zk
