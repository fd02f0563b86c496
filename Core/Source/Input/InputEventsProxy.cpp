#include "Core/Source/Input/InputEventsProxy.h"

#include "Core/Source/Input/InputKeys.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>

namespace zk {

namespace {

bool IsKind(int kind) { return kind >= 0 && kind < CInputEventsProxy::kKindCount; }

}  // namespace

CInputEventsProxy::CInputEventsProxy(const std::shared_ptr<CWidget>& widget, int device) : m_Widget(widget) {
    m_LastPinch.GestureType = EGestureType::Pinch;
    m_LastRotation.GestureType = EGestureType::Rotation;
    for (SGestureEventInfo& record : m_LastOther) record.GestureType = -1;
    if (!widget) return;
    widget->GetExpectedGestures(m_Expected);
    // Such widgets are picked up by the touch grab manager, not by the grab
    // recogniser.
    if (device == 8 && widget->IsTouchGrabbedByProxy()) m_Expected.erase(EGestureType::Grab);
    m_FastGrabBlocked = widget->IsFastGrabBlocked();
}

CInputEventsProxy::~CInputEventsProxy() { EndEverything(); }

void CInputEventsProxy::EndEverything() {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (widget) {
        const vec2 zero{};
        if (m_Over) Leave(nullptr, zero);
        for (int button = 0; button < 3; ++button)
            if (m_Buttons[button]) ButtonUp(button, zero);
        if (m_Active[EGestureType::Drag]) {
            SDragGestureEventInfo record = m_LastDrag;
            record.State = EGestureState::Cancelled;
            DragPath(*widget, &record);
        }
        if (m_Active[EGestureType::Grab]) {
            SGrabGestureEventInfo record = m_LastGrab;
            record.State = EGestureState::Cancelled;
            record.KeepGrab = false;
            GrabPath(*widget, &record);
        }
        if (m_Active[EGestureType::Pinch]) {
            SPinchGestureEventInfo record = m_LastPinch;
            record.State = EGestureState::Cancelled;
            PinchPath(*widget, &record);
        }
        if (m_Active[EGestureType::Rotation]) {
            SRotationGestureEventInfo record = m_LastRotation;
            record.State = EGestureState::Cancelled;
            RotationPath(*widget, &record);
        }
        for (int kind = 0; kind < kKindCount; ++kind) {
            if (!m_Active[kind]) continue;
            SGestureEventInfo record = m_LastOther[kind];
            record.GestureType = kind;
            record.State = EGestureState::Cancelled;
            GenericPath(*widget, &record);
        }
        // The leave matches the kind of the item that entered.
        if (m_ItemOver) {
            if (m_ItemKind == EGestureType::Grab) {
                ItemLeave(nullptr, &m_LastGrab);
            } else {
                ItemLeave(nullptr, &m_LastDrag);
            }
        }
    }
    // The item target's own destruction ends its state the same way.
    m_ItemTarget.reset();
}

void CInputEventsProxy::ForgetState() {
    m_Active = {};
    m_Failed = {};
    m_Over = false;
    m_ItemOver = false;
    m_Buttons = {};
    m_ItemKind = 1;
    m_ItemTarget.reset();
}

std::shared_ptr<CWidget> CInputEventsProxy::GetWidget() {
    std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (widget && widget->IsInitialized()) return widget;
    ForgetState();
    return nullptr;
}

bool CInputEventsProxy::IsGestureActive(int kind) { return IsKind(kind) && GetWidget() && m_Active[kind]; }

bool CInputEventsProxy::IsButtonDown(int button) {
    return button >= 0 && button <= 2 && GetWidget() && m_Buttons[button];
}

bool CInputEventsProxy::IsOver() { return GetWidget() && m_Over; }

bool CInputEventsProxy::IsItemOver() { return GetWidget() && m_ItemOver; }

bool CInputEventsProxy::IsFinished() {
    if (!GetWidget()) return true;
    const bool anyActive = std::find(m_Active.begin(), m_Active.end(), true) != m_Active.end();
    const bool anyButton = std::find(m_Buttons.begin(), m_Buttons.end(), true) != m_Buttons.end();
    return !anyActive && !m_Over && !m_ItemOver && !anyButton;
}

std::set<int> CInputEventsProxy::GetActiveGestureKinds() {
    std::set<int> kinds;
    if (!GetWidget()) return kinds;
    for (int kind = 0; kind < kKindCount; ++kind)
        if (m_Active[kind]) kinds.insert(kind);
    return kinds;
}

void CInputEventsProxy::Enter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || m_Over) return;
    m_Over = true;
    widget->MouseEnter(previous, position);
}

void CInputEventsProxy::Leave(const std::shared_ptr<CWidget>& next, const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !m_Over) return;
    m_Over = false;
    widget->MouseLeave(next, position);
}

void CInputEventsProxy::MoveOver(const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (widget && m_Over) widget->MouseMoveOver(position);
}

void CInputEventsProxy::ButtonDown(int button, const vec2&) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || button < 0 || button > 2 || m_Buttons[button]) return;
    m_Buttons[button] = true;
    widget->MouseButtonDown(InputMouseButtonToKey(button));
}

void CInputEventsProxy::ButtonUp(int button, const vec2&) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || button < 0 || button > 2 || !m_Buttons[button]) return;
    m_Buttons[button] = false;
    widget->MouseButtonUp(InputMouseButtonToKey(button));
}

void CInputEventsProxy::Click(int button, const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || button < 0 || button > 2 || m_Buttons[button]) return;
    widget->MouseClick(button, position);
}

void CInputEventsProxy::TapClick(const vec2& position) {
    if (std::shared_ptr<CWidget> widget = GetWidget()) widget->MouseClick(3, position);
}

void CInputEventsProxy::ItemEnter(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !info) return;
    if (info->GestureType == EGestureType::Drag) {
        auto* drag = static_cast<SDragGestureEventInfo*>(info);
        drag->HoverWidget = widget;
        widget->OnItemDragEnter(item, drag);
    } else if (info->GestureType == EGestureType::Grab) {
        auto* grab = static_cast<SGrabGestureEventInfo*>(info);
        grab->HoverWidget = widget;
        widget->OnItemGrabEnter(item, grab);
    }
    m_ItemOver = true;
    m_ItemKind = info->GestureType;
}

void CInputEventsProxy::ItemOver(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !info) return;
    if (info->GestureType == EGestureType::Drag) {
        widget->OnItemDragOver(item, static_cast<SDragGestureEventInfo*>(info));
    } else if (info->GestureType == EGestureType::Grab) {
        widget->OnItemGrabOver(item, static_cast<SGrabGestureEventInfo*>(info));
    }
}

void CInputEventsProxy::ItemLeave(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !info) return;
    if (info->GestureType == EGestureType::Drag) {
        auto* drag = static_cast<SDragGestureEventInfo*>(info);
        widget->OnItemDragLeave(item, drag);
        drag->HoverWidget.reset();
    } else if (info->GestureType == EGestureType::Grab) {
        auto* grab = static_cast<SGrabGestureEventInfo*>(info);
        widget->OnItemGrabLeave(item, grab);
        grab->HoverWidget.reset();
    }
    m_ItemOver = false;
}

void CInputEventsProxy::ItemDrop(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !info) return;
    if (info->GestureType == EGestureType::Drag) {
        auto* drag = static_cast<SDragGestureEventInfo*>(info);
        widget->OnItemDropped(item, drag);
        drag->HoverWidget.reset();
    } else if (info->GestureType == EGestureType::Grab) {
        auto* grab = static_cast<SGrabGestureEventInfo*>(info);
        widget->OnItemGrabDropped(item, grab);
        grab->HoverWidget.reset();
    }
    m_ItemOver = false;
}

void CInputEventsProxy::TrackItemTarget(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    std::shared_ptr<CWidget> self = GetWidget();
    // Held locally: the hooks below may drop this proxy's reference.
    std::shared_ptr<CInputEventsProxy> current = m_ItemTarget;
    if (current && current->IsFinished()) {
        m_ItemTarget.reset();
        current.reset();
    }
    if (current) {
        std::shared_ptr<CWidget> under = current->GetWidget();
        if (under == target) {
            if (info->State == EGestureState::Updated) current->ItemOver(self, info);
        } else {
            current->ItemLeave(self, info);
            if (m_ItemTarget == current) m_ItemTarget.reset();
            current.reset();
        }
    }
    if (!m_ItemTarget && target) {
        m_ItemTarget = std::make_shared<CInputEventsProxy>(target, 1);
        std::shared_ptr<CInputEventsProxy> entered = m_ItemTarget;
        entered->ItemEnter(self, info);
    }
}

void CInputEventsProxy::LeaveItemTarget(SGestureEventInfo* info) {
    std::shared_ptr<CInputEventsProxy> current = std::move(m_ItemTarget);
    if (current) current->ItemLeave(GetWidget(), info);
}

void CInputEventsProxy::DropOnItemTarget(SGestureEventInfo* info) {
    std::shared_ptr<CInputEventsProxy> current = std::move(m_ItemTarget);
    if (current) current->ItemDrop(GetWidget(), info);
}

}  // namespace zk
