// The widget's pointer hooks and the processing of gestures: each hook fires
// the events that data connects to.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

namespace {

using ClickTrigger = void (*)(vec2);
using DragTrigger = void (*)(SDragGestureEventInfo*);
using GrabTrigger = void (*)(SGrabGestureEventInfo*);

// Index 0 is the general event, 1 to 3 those of the left, right and middle
// button.
const char* const kButtonDownEvents[] = {"OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseRightButtonDown",
                                         "OnMouseMiddleButtonDown"};
const char* const kButtonUpEvents[] = {"OnMouseButtonUp", "OnMouseLeftButtonUp", "OnMouseRightButtonUp",
                                       "OnMouseMiddleButtonUp"};

void FireButtonEvents(CWidget& widget, const char* const* events, int32_t button) {
    widget.FireTrigger(events[0]);
    if (button >= 1 && button <= 3) widget.FireTrigger(events[button]);
}

}  // namespace

void CWidget::MouseEnter(const std::shared_ptr<CWidget>&, const vec2&) { FireTrigger("OnMouseEnter"); }

void CWidget::MouseLeave(const HierarchyObjectPtr&, const vec2&) { FireTrigger("OnMouseLeave"); }

void CWidget::MouseMoveOver(const vec2&) { FireTrigger("OnMouseMoveOver"); }

void CWidget::MouseButtonDown(int32_t button) { FireButtonEvents(*this, kButtonDownEvents, button); }

void CWidget::MouseButtonUp(int32_t button) { FireButtonEvents(*this, kButtonUpEvents, button); }

void CWidget::MouseClick(int32_t kind, const vec2& position) {
    switch (kind) {
        case 0:
            FireTrigger("OnMouseClick");
            FireTrigger("OnMouseLeftClick");
            break;
        case 1:
            FireTrigger("OnMouseClick");
            FireTrigger("OnMouseRightClick");
            return;
        case 2:
            FireTrigger("OnMouseClick");
            FireTrigger("OnMouseMiddleClick");
            return;
        case 3:
            FireTrigger("OnTouchClick");
            break;
        default:
            return;
    }
    // Left and touch clicks go on to "OnClick" and its actions.
    FireTriggerWith<ClickTrigger>(*this, "OnClick", position);
    FireActions("OnClick");
}

void CWidget::DragUpdate(SDragGestureEventInfo* info) {
    if (info) SetPositionAbsolute(vec2{info->Position.x + info->Offset.x, info->Position.y + info->Offset.y});
}

void CWidget::DragEnd(SDragGestureEventInfo* info) { DragUpdate(info); }

void CWidget::GrabUpdate(SGrabGestureEventInfo* info) {
    if (info) SetPositionAbsolute(vec2{info->Position.x + info->Offset.x, info->Position.y + info->Offset.y});
}

void CWidget::GrabEnd(SGrabGestureEventInfo* info) { GrabUpdate(info); }

void CWidget::RotateUpdate(SRotationGestureEventInfo* info) {
    if (info) SetRotationAbsolute(info->WidgetRotation + info->Angle);
}

void CWidget::ZoomUpdate(SPinchGestureEventInfo* info) {
    if (info) SetScale(vec2{info->WidgetScale.x * info->Scale, info->WidgetScale.y * info->Scale});
}

void CWidget::ProcessDragStart(SDragGestureEventInfo* info) {
    DragStart(info);
    FireTriggerWith<DragTrigger>(*this, "OnDragStart", info);
}

void CWidget::ProcessDragUpdate(SDragGestureEventInfo* info) {
    DragUpdate(info);
    FireTriggerWith<DragTrigger>(*this, "OnDragUpdate", info);
}

void CWidget::ProcessDragEnd(SDragGestureEventInfo* info) {
    DragEnd(info);
    FireTriggerWith<DragTrigger>(*this, "OnDragEnd", info);
}

void CWidget::ProcessDragCancel(SDragGestureEventInfo* info) {
    DragCancel(info);
    FireTriggerWith<DragTrigger>(*this, "OnDragCancel", info);
}

void CWidget::ProcessGrabStart(SGrabGestureEventInfo* info) {
    GrabStart(info);
    FireTriggerWith<GrabTrigger>(*this, "OnGrabStart", info);
}

void CWidget::ProcessGrabUpdate(SGrabGestureEventInfo* info) {
    GrabUpdate(info);
    FireTriggerWith<GrabTrigger>(*this, "OnGrabUpdate", info);
}

void CWidget::ProcessGrabEnd(SGrabGestureEventInfo* info) {
    FireTriggerWith<GrabTrigger>(*this, "OnGrabEnd", info);
    GrabEnd(info);
}

void CWidget::ProcessGrabCancel(SGrabGestureEventInfo* info) {
    GrabCancel(info);
    FireTriggerWith<GrabTrigger>(*this, "OnGrabCancel", info);
}

void CWidget::ProcessRotateStart(SRotationGestureEventInfo* info) {
    RotateStart(info);
    FireTrigger("OnRotateStart");
}

void CWidget::ProcessRotateUpdate(SRotationGestureEventInfo* info) {
    RotateUpdate(info);
    FireTrigger("OnRotateUpdate");
}

void CWidget::ProcessRotateEnd(SRotationGestureEventInfo* info) {
    RotateEnd(info);
    FireTrigger("OnRotateEnd");
}

void CWidget::ProcessRotateCancel(SRotationGestureEventInfo* info) {
    RotateCancel(info);
    FireTrigger("OnRotateCancel");
}

void CWidget::ProcessZoomStart(SPinchGestureEventInfo* info) {
    ZoomStart(info);
    FireTrigger("OnZoomStart");
}

void CWidget::ProcessZoomUpdate(SPinchGestureEventInfo* info) {
    ZoomUpdate(info);
    FireTrigger("OnZoomUpdate");
}

void CWidget::ProcessZoomEnd(SPinchGestureEventInfo* info) {
    ZoomEnd(info);
    FireTrigger("OnZoomEnd");
}

void CWidget::ProcessZoomCancel(SPinchGestureEventInfo* info) {
    ZoomCancel(info);
    FireTrigger("OnZoomCancel");
}

}  // namespace zk
