// The gesture paths of an input events proxy: drags and grabs (lifted and
// hidden from hit tests while they move, the widget under them told),
// pinches, rotations and every other kind.

#include "Core/Source/Input/InputEventsProxy.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>

namespace zk {

namespace {

// A dragged or grabbed widget is drawn on this layer while it moves.
constexpr int32_t kLiftedRenderLayer = 13;
constexpr int kMaxRenderLayer = 15;

bool IsGestureKind(int kind) { return kind >= 0 && kind < CInputEventsProxy::kKindCount; }

vec2 Sum(const vec2& a, const vec2& b) { return vec2{a.x + b.x, a.y + b.y}; }

// The widget under the point in the widget's own hierarchy.
std::shared_ptr<CWidget> WidgetUnder(CWidget& widget, const vec2& point) {
    std::shared_ptr<CHierarchy> hierarchy = widget.GetOwnerHierarchy();
    return hierarchy ? CWidget::Cast(hierarchy->GetWidgetAt(point, false)) : nullptr;
}

}  // namespace

void CInputEventsProxy::DispatchGesture(SGestureEventInfo* info) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !info) return;
    if (info->State == EGestureState::Failed) {
        if (IsGestureKind(info->GestureType)) m_Failed[info->GestureType] = true;
        return;
    }
    if (info->State == EGestureState::Performed) {
        widget->ProcessFirstTouch(info);
        return;
    }
    switch (info->GestureType) {
        case EGestureType::Drag:
            DragPath(*widget, static_cast<SDragGestureEventInfo*>(info));
            break;
        case EGestureType::Grab:
            GrabPath(*widget, static_cast<SGrabGestureEventInfo*>(info));
            break;
        case EGestureType::Pinch:
            PinchPath(*widget, static_cast<SPinchGestureEventInfo*>(info));
            break;
        case EGestureType::Rotation:
            RotationPath(*widget, static_cast<SRotationGestureEventInfo*>(info));
            break;
        default:
            GenericPath(*widget, info);
            break;
    }
}

void CInputEventsProxy::Lift(CWidget& widget, int32_t& renderLayer, int& savedLayer) {
    savedLayer = widget.GetRenderLayer();
    std::shared_ptr<CWidget> self = CWidget::Cast(widget.GetObjectSelf());
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->AddIgnoredWidget(self);
    renderLayer = kLiftedRenderLayer;
}

void CInputEventsProxy::Lower(CWidget& widget, int32_t renderLayer, int savedLayer) {
    if (renderLayer >= 0) widget.SetTreeRenderLayer(static_cast<uint8_t>(std::min(savedLayer, kMaxRenderLayer)));
    std::shared_ptr<CWidget> self = CWidget::Cast(widget.GetObjectSelf());
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->RemoveIgnoredWidget(self);
}

void CInputEventsProxy::DragPath(CWidget& widget, SDragGestureEventInfo* info) {
    const int kind = EGestureType::Drag;
    info->LocalPosition = widget.GlobalToLocal(info->Position, true);
    switch (info->State) {
        case EGestureState::Started: {
            const vec2& at = widget.GetPositionAbsolute();
            info->Offset = vec2{at.x - info->Position.x, at.y - info->Position.y};
            Lift(widget, info->RenderLayer, m_SavedDragLayer);
            widget.ProcessDragStart(info);
            // A handler may pick another layer, or a negative one to leave
            // the widget's layer alone.
            if (info->RenderLayer >= 0)
                widget.SetTreeRenderLayer(static_cast<uint8_t>(std::min<int32_t>(info->RenderLayer, kMaxRenderLayer)));
            m_Active[kind] = true;
            break;
        }
        case EGestureState::Updated:
            if (!m_Active[kind]) break;
            TrackItemTarget(WidgetUnder(widget, Sum(info->Position, info->Offset)), info);
            widget.ProcessDragUpdate(info);
            break;
        case EGestureState::Ended:
            if (!m_Active[kind]) break;
            info->TargetWidget = WidgetUnder(widget, Sum(info->Position, info->Offset));
            TrackItemTarget(info->TargetWidget, info);
            widget.ProcessDragEnd(info);
            Lower(widget, info->RenderLayer, m_SavedDragLayer);
            DropOnItemTarget(info);
            m_Active[kind] = false;
            break;
        case EGestureState::Cancelled:
            if (!m_Active[kind]) break;
            LeaveItemTarget(info);
            info->TargetWidget.reset();
            widget.ProcessDragCancel(info);
            Lower(widget, info->RenderLayer, m_SavedDragLayer);
            m_Active[kind] = false;
            break;
        default:
            break;
    }
    m_LastDrag = *info;
}

void CInputEventsProxy::GrabPath(CWidget& widget, SGrabGestureEventInfo* info) {
    const int kind = EGestureType::Grab;
    info->LocalPosition = widget.GlobalToLocal(info->Position, true);
    switch (info->State) {
        case EGestureState::Started: {
            const vec2& at = widget.GetPositionAbsolute();
            info->Offset = vec2{at.x - info->Position.x, at.y - info->Position.y};
            Lift(widget, info->RenderLayer, m_SavedGrabLayer);
            widget.ProcessGrabStart(info);
            if (info->RenderLayer >= 0)
                widget.SetTreeRenderLayer(static_cast<uint8_t>(std::min<int32_t>(info->RenderLayer, kMaxRenderLayer)));
            m_Active[kind] = true;
            break;
        }
        case EGestureState::Updated:
            if (!m_Active[kind]) break;
            TrackItemTarget(WidgetUnder(widget, Sum(info->Position, info->Offset)), info);
            widget.ProcessGrabUpdate(info);
            break;
        case EGestureState::Ended: {
            if (!m_Active[kind]) break;
            std::shared_ptr<CWidget> target = WidgetUnder(widget, Sum(info->Position, info->Offset));
            TrackItemTarget(target, info);
            info->TargetWidget = target;
            widget.ProcessGrabEnd(info);
            DropOnItemTarget(info);
            // A handler that keeps the grab keeps the widget lifted and
            // hidden from hit tests; a later end or cancel runs again.
            if (!info->KeepGrab) {
                if (widget.IsInitialized()) Lower(widget, info->RenderLayer, m_SavedGrabLayer);
                m_Active[kind] = false;
            }
            info->TargetWidget.reset();
            break;
        }
        case EGestureState::Cancelled:
            if (!m_Active[kind]) break;
            LeaveItemTarget(info);
            widget.ProcessGrabCancel(info);
            Lower(widget, info->RenderLayer, m_SavedGrabLayer);
            m_Active[kind] = false;
            info->TargetWidget.reset();
            break;
        default:
            break;
    }
    m_LastGrab = *info;
}

void CInputEventsProxy::PinchPath(CWidget& widget, SPinchGestureEventInfo* info) {
    const int kind = EGestureType::Pinch;
    m_LastPinch = *info;
    switch (info->State) {
        case EGestureState::Started:
            info->WidgetScale = widget.GetScale();
            widget.ProcessZoomStart(info);
            m_Active[kind] = true;
            break;
        case EGestureState::Updated:
            if (m_Active[kind]) widget.ProcessZoomUpdate(info);
            break;
        case EGestureState::Ended:
            if (!m_Active[kind]) break;
            widget.ProcessZoomEnd(info);
            m_Active[kind] = false;
            break;
        case EGestureState::Cancelled:
            if (!m_Active[kind]) break;
            widget.ProcessZoomCancel(info);
            m_Active[kind] = false;
            break;
        default:
            break;
    }
}

void CInputEventsProxy::RotationPath(CWidget& widget, SRotationGestureEventInfo* info) {
    const int kind = EGestureType::Rotation;
    m_LastRotation = *info;
    switch (info->State) {
        case EGestureState::Started:
            info->WidgetRotation = widget.GetRotationAbsolute();
            widget.ProcessRotateStart(info);
            m_Active[kind] = true;
            break;
        case EGestureState::Updated:
            if (m_Active[kind]) widget.ProcessRotateUpdate(info);
            break;
        case EGestureState::Ended:
            if (!m_Active[kind]) break;
            widget.ProcessRotateEnd(info);
            m_Active[kind] = false;
            break;
        case EGestureState::Cancelled:
            if (!m_Active[kind]) break;
            widget.ProcessRotateCancel(info);
            m_Active[kind] = false;
            break;
        default:
            break;
    }
}

void CInputEventsProxy::GenericPath(CWidget& widget, SGestureEventInfo* info) {
    const int kind = info->GestureType;
    if (!IsGestureKind(kind)) return;
    m_LastOther[kind] = *info;
    switch (info->State) {
        case EGestureState::Started:
            widget.ProcessGestureStart(info);
            m_Active[kind] = true;
            break;
        case EGestureState::Updated:
            if (m_Active[kind]) widget.ProcessGestureUpdate(info);
            break;
        case EGestureState::Ended:
            if (!m_Active[kind]) break;
            widget.ProcessGestureEnd(info);
            m_Active[kind] = false;
            break;
        case EGestureState::Cancelled:
            if (!m_Active[kind]) break;
            widget.ProcessGestureCancel(info);
            m_Active[kind] = false;
            break;
        default:
            break;
    }
}

}  // namespace zk
