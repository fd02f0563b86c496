#include "Core/Source/Input/InputEventsProxy.h"

#include "Core/Source/Input/InputKeys.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>

namespace zk {

namespace {

bool IsKind(int kind) { return kind >= 0 && kind < CInputEventsProxy::kKindCount; }

}  // namespace

CInputEventsProxy::CInputEventsProxy(const std::shared_ptr<CWidget>& widget, int device) : m_widget(widget) {
    m_lastPinch.GestureType = EGestureType::Pinch;
    m_lastRotation.GestureType = EGestureType::Rotation;
    for (SGestureEventInfo& record : m_lastOther) record.GestureType = -1;
    if (!widget) return;
    widget->GetExpectedGestures(m_expected);
    // Such widgets are picked up by the touch grab manager, not by the grab
    // recogniser.
    if (device == 8 && widget->IsTouchGrabbedByProxy()) m_expected.erase(EGestureType::Grab);
    m_fastGrabBlocked = widget->IsFastGrabBlocked();
}

CInputEventsProxy::~CInputEventsProxy() { EndEverything(); }

void CInputEventsProxy::EndEverything() {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (widget) {
        const vec2 zero{};
        if (m_over) Leave(nullptr, zero);
        for (int button = 0; button < 3; ++button)
            if (m_buttons[button]) ButtonUp(button, zero);
        if (m_active[EGestureType::Drag]) {
            SDragGestureEventInfo record = m_lastDrag;
            record.State = EGestureState::Cancelled;
            DragPath(*widget, &record);
        }
        if (m_active[EGestureType::Grab]) {
            SGrabGestureEventInfo record = m_lastGrab;
            record.State = EGestureState::Cancelled;
            record.KeepGrab = false;
            GrabPath(*widget, &record);
        }
        if (m_active[EGestureType::Pinch]) {
            SPinchGestureEventInfo record = m_lastPinch;
            record.State = EGestureState::Cancelled;
            PinchPath(*widget, &record);
        }
        if (m_active[EGestureType::Rotation]) {
            SRotationGestureEventInfo record = m_lastRotation;
            record.State = EGestureState::Cancelled;
            RotationPath(*widget, &record);
        }
        for (int kind = 0; kind < kKindCount; ++kind) {
            if (!m_active[kind]) continue;
            SGestureEventInfo record = m_lastOther[kind];
            record.GestureType = kind;
            record.State = EGestureState::Cancelled;
            GenericPath(*widget, &record);
        }
        // The leave matches the kind of the item that entered.
        if (m_itemOver) {
            if (m_itemKind == EGestureType::Grab) {
                ItemLeave(nullptr, &m_lastGrab);
            } else {
                ItemLeave(nullptr, &m_lastDrag);
            }
        }
    }
    // The item target's own destruction ends its state the same way.
    m_itemTarget.reset();
}

void CInputEventsProxy::ForgetState() {
    m_active = {};
    m_failed = {};
    m_over = false;
    m_itemOver = false;
    m_buttons = {};
    m_itemKind = 1;
    m_itemTarget.reset();
}

std::shared_ptr<CWidget> CInputEventsProxy::GetWidget() {
    std::shared_ptr<CWidget> widget = m_widget.lock();
    if (widget && widget->IsInitialized()) return widget;
    ForgetState();
    return nullptr;
}

bool CInputEventsProxy::IsGestureActive(int kind) { return IsKind(kind) && GetWidget() && m_active[kind]; }

bool CInputEventsProxy::IsButtonDown(int button) {
    return button >= 0 && button <= 2 && GetWidget() && m_buttons[button];
}

bool CInputEventsProxy::IsOver() { return GetWidget() && m_over; }

bool CInputEventsProxy::IsItemOver() { return GetWidget() && m_itemOver; }

bool CInputEventsProxy::IsFinished() {
    if (!GetWidget()) return true;
    const bool anyActive = std::find(m_active.begin(), m_active.end(), true) != m_active.end();
    const bool anyButton = std::find(m_buttons.begin(), m_buttons.end(), true) != m_buttons.end();
    return !anyActive && !m_over && !m_itemOver && !anyButton;
}

std::set<int> CInputEventsProxy::GetActiveGestureKinds() {
    std::set<int> kinds;
    if (!GetWidget()) return kinds;
    for (int kind = 0; kind < kKindCount; ++kind)
        if (m_active[kind]) kinds.insert(kind);
    return kinds;
}

void CInputEventsProxy::Enter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || m_over) return;
    m_over = true;
    widget->MouseEnter(previous, position);
}

void CInputEventsProxy::Leave(const std::shared_ptr<CWidget>& next, const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || !m_over) return;
    m_over = false;
    widget->MouseLeave(next, position);
}

void CInputEventsProxy::MoveOver(const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (widget && m_over) widget->MouseMoveOver(position);
}

void CInputEventsProxy::ButtonDown(int button, const vec2&) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || button < 0 || button > 2 || m_buttons[button]) return;
    m_buttons[button] = true;
    widget->MouseButtonDown(InputMouseButtonToKey(button));
}

void CInputEventsProxy::ButtonUp(int button, const vec2&) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || button < 0 || button > 2 || !m_buttons[button]) return;
    m_buttons[button] = false;
    widget->MouseButtonUp(InputMouseButtonToKey(button));
}

void CInputEventsProxy::Click(int button, const vec2& position) {
    std::shared_ptr<CWidget> widget = GetWidget();
    if (!widget || button < 0 || button > 2 || m_buttons[button]) return;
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
    m_itemOver = true;
    m_itemKind = info->GestureType;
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
    m_itemOver = false;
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
    m_itemOver = false;
}

void CInputEventsProxy::TrackItemTarget(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    std::shared_ptr<CWidget> self = GetWidget();
    // Held locally: the hooks below may drop this proxy's reference.
    std::shared_ptr<CInputEventsProxy> current = m_itemTarget;
    if (current && current->IsFinished()) {
        m_itemTarget.reset();
        current.reset();
    }
    if (current) {
        std::shared_ptr<CWidget> under = current->GetWidget();
        if (under == target) {
            if (info->State == EGestureState::Updated) current->ItemOver(self, info);
        } else {
            current->ItemLeave(self, info);
            if (m_itemTarget == current) m_itemTarget.reset();
            current.reset();
        }
    }
    if (!m_itemTarget && target) {
        m_itemTarget = std::make_shared<CInputEventsProxy>(target, 1);
        std::shared_ptr<CInputEventsProxy> entered = m_itemTarget;
        entered->ItemEnter(self, info);
    }
}

void CInputEventsProxy::LeaveItemTarget(SGestureEventInfo* info) {
    std::shared_ptr<CInputEventsProxy> current = std::move(m_itemTarget);
    if (current) current->ItemLeave(GetWidget(), info);
}

void CInputEventsProxy::DropOnItemTarget(SGestureEventInfo* info) {
    std::shared_ptr<CInputEventsProxy> current = std::move(m_itemTarget);
    if (current) current->ItemDrop(GetWidget(), info);
}

}  // namespace zk
