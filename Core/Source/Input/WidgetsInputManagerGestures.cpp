// The widgets input manager's taps, gestures, mouse grabs and fast grabs.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/GestureSequence.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/TouchGrabManager.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

namespace {

// A mouse drag of a grabbable widget that ends this soon and this near its
// start becomes a grab.
constexpr uint32_t kFastGrabMaxMs = 120;
constexpr float kFastGrabMaxDistance = 300.0f;

}  // namespace

void CWidgetsInputManager::OnTap(int sequenceKey, const vec2* positionPointer) {
    if (!positionPointer) return;
    const vec2 position = *positionPointer;
    if (sequenceKey == kMainKey) {
        std::shared_ptr<CInputEventsProxy> proxy = m_MainProxy;
        // Without drags the release already clicked.
        if (!proxy || !proxy->IsGestureExpected(EGestureType::Drag)) return;
        if (proxy->IsGestureExpected(EGestureType::Grab)) {
            ToggleGrab(position, 0, CurrentModifiers(), false);
            return;
        }
        proxy->Click(0, position);
        std::shared_ptr<CWidget> widget = proxy->GetWidget();
        const int modifiers = CurrentModifiers();
        for (const auto& listener : SnapshotListeners(kMainKey))
            listener->OnPointerClick(widget, position, 1, modifiers);
        TellMouseTap(widget, position);
        return;
    }
    std::shared_ptr<CInputEventsProxy> proxy = GetProxy(sequenceKey);
    std::shared_ptr<CWidget> widget = proxy ? proxy->GetWidget() : nullptr;
    const bool expected = proxy && proxy->IsGestureExpected(EGestureType::Tap);
    if (m_TouchGrabManager) {
        std::shared_ptr<CTouchGrabManager> grabs = m_TouchGrabManager;
        std::shared_ptr<CWidget> previouslyHeld = grabs->GetHeldWidget();
        if (grabs->TouchGrab(widget, position)) {
            SGrabGestureEventInfo record;
            record.InputDevice = 8;
            record.Mode = 3;
            record.Position = position;
            record.TimeStamp = GetTickTime();
            std::shared_ptr<CWidget> held = grabs->GetHeldWidget();
            if (held) {
                record.State = EGestureState::Started;
                record.HoverWidget = held;
            } else {
                record.State = EGestureState::Ended;
                record.TargetWidget = widget;
                record.HoverWidget = widget;
            }
            for (const auto& listener : SnapshotListeners(sequenceKey))
                listener->OnGestureStart(held ? held : previouslyHeld, &record);
            return;
        }
    }
    if (!expected) return;
    proxy->TapClick(position);
    for (const auto& listener : SnapshotListeners(sequenceKey)) listener->OnTap(widget, position);
}

void CWidgetsInputManager::OnGestureStart(int sequenceKey, SGestureEventInfo* info) {
    if (!info) return;
    info->TimeStamp = GetTickTime();
    SendGestureEvent(sequenceKey, info);
}

void CWidgetsInputManager::OnGestureUpdate(int sequenceKey, SGestureEventInfo* info) {
    if (info) SendGestureEvent(sequenceKey, info);
}

void CWidgetsInputManager::OnGestureEnd(int sequenceKey, SGestureEventInfo* info) {
    if (info) SendGestureEvent(sequenceKey, info);
}

void CWidgetsInputManager::OnGestureCancel(int sequenceKey, SGestureEventInfo* info) {
    if (info) SendGestureEvent(sequenceKey, info);
}

void CWidgetsInputManager::OnGesturePerformed(int sequenceKey, SGestureEventInfo* info) {
    if (!info) return;
    info->TimeStamp = GetTickTime();
    SendGestureEvent(sequenceKey, info);
}

void CWidgetsInputManager::OnGestureFailed(int sequenceKey, SGestureEventInfo* info) {
    std::shared_ptr<CInputEventsProxy> proxy = GetProxy(sequenceKey);
    if (info && proxy && proxy->IsGestureExpected(info->GestureType)) proxy->DispatchGesture(info);
}

void CWidgetsInputManager::SendGestureEvent(int sequenceKey, SGestureEventInfo* info) {
    const bool mouse = sequenceKey == kMainKey;
    info->InputDevice = mouse ? 1 : 8;
    const int kind = info->GestureType;
    std::shared_ptr<CInputEventsProxy> proxy = GetProxy(sequenceKey);

    if (!mouse && (kind == EGestureType::Drag || kind == EGestureType::Pinch) && m_TouchGrabManager) {
        std::shared_ptr<CTouchGrabManager> grabs = m_TouchGrabManager;
        std::shared_ptr<CWidget> widget;
        if (proxy && (proxy->IsGestureExpected(kind) || proxy->IsGestureActive(kind))) widget = proxy->GetWidget();
        std::shared_ptr<CWidget> held = grabs->GetHeldWidget();
        if (grabs->OnTouchGesture(info, widget)) {
            SGrabGestureEventInfo record;
            record.InputDevice = 8;
            record.State = EGestureState::Cancelled;
            record.Mode = 3;
            if (held) record.Position = held->GetPositionAbsolute();
            for (const auto& listener : SnapshotListeners(sequenceKey)) listener->OnGestureStart(held, &record);
        }
    }

    bool fastGrab = false;
    if (mouse && kind == EGestureType::Drag && proxy) {
        std::shared_ptr<CWidget> widget = proxy->GetWidget();
        if (widget && proxy->IsGestureActive(EGestureType::Grab)) {
            // Drags during a mouse grab: the end of one drops the grab.
            if (info->State == EGestureState::Started) m_GrabClickDragged = true;
            if (info->State == EGestureState::Ended) ToggleGrab(info->Position, 0, CurrentModifiers(), false);
            return;
        }
        auto* drag = static_cast<SDragGestureEventInfo*>(info);
        const float dx = drag->Position.x - drag->StartPosition.x;
        const float dy = drag->Position.y - drag->StartPosition.y;
        if (!proxy->IsFastGrabBlocked() && proxy->IsGestureActive(EGestureType::Drag) &&
            proxy->IsGestureExpected(EGestureType::Grab) && info->State == EGestureState::Ended &&
            std::sqrt(dx * dx + dy * dy) < kFastGrabMaxDistance && GetTickTime() - info->TimeStamp < kFastGrabMaxMs) {
            info->State = EGestureState::Cancelled;
            fastGrab = true;
        }
    }

    std::shared_ptr<CWidget> delivered;
    if (proxy && (proxy->IsGestureExpected(kind) || proxy->IsGestureActive(kind))) {
        proxy->DispatchGesture(info);
        delivered = proxy->GetWidget();
    }
    for (const auto& listener : SnapshotListeners(sequenceKey)) {
        switch (info->State) {
            case EGestureState::Performed:
                listener->OnGesturePerformed(delivered, info);
                break;
            case EGestureState::Started:
                listener->OnGestureStart(delivered, info);
                break;
            case EGestureState::Updated:
                listener->OnGestureUpdate(delivered, info);
                break;
            case EGestureState::Ended:
                listener->OnGestureEnd(delivered, info);
                break;
            case EGestureState::Cancelled:
                listener->OnGestureCancel(delivered, info);
                break;
            default:
                break;
        }
    }
    if (fastGrab) {
        ToggleGrab(info->Position, 0, CurrentModifiers(), true);
        LogMessage(__FILE__, __LINE__, "zk::CWidgetsInputManager::SendGestureEvent", 1, "FAST GRAB");
    }
}

void CWidgetsInputManager::ToggleGrab(const vec2& position, int button, int modifiers, bool fastGrab) {
    const int mode = button == -1 ? 3 : (button == 1 ? 1 : (button == 2 ? 2 : 0));
    std::shared_ptr<CInputEventsProxy> proxy = m_MainProxy;
    if (proxy && proxy->GetWidget() && proxy->IsGestureActive(EGestureType::Grab)) {
        // The widget decides through KeepGrab whether the grab really ends.
        m_MouseGrab.Mode = mode;
        m_MouseGrab.State = EGestureState::Ended;
        m_MouseGrab.Position = position;
        m_MouseGrab.Modifiers = modifiers;
        m_MouseGrab.KeepGrab = false;
        OnGestureEnd(kMainKey, &m_MouseGrab);
        m_MouseGrab.KeepGrab = false;
        return;
    }
    m_MouseGrab = SGrabGestureEventInfo();
    m_MouseGrab.Mode = mode;
    m_MouseGrab.GestureType = EGestureType::Grab;
    m_MouseGrab.State = EGestureState::Started;
    m_MouseGrab.Position = position;
    m_MouseGrab.Modifiers = modifiers;
    m_MouseGrab.FastGrab = fastGrab;
    OnGestureStart(kMainKey, &m_MouseGrab);
}

bool CWidgetsInputManager::RequestFastGrab(const std::shared_ptr<CWidget>& widget, bool throughRecognizers) {
    if (!widget) return false;
    std::set<int> expected;
    widget->GetExpectedGestures(expected);
    if (expected.count(EGestureType::Grab) == 0) return false;
    m_PendingFastGrab = widget;
    m_FastGrabThroughRecognizers = throughRecognizers;
    return true;
}

void CWidgetsInputManager::EndInputFrame() {
    m_InInputFrame = false;
    if (m_ResetPending) {
        ResetInput();
        m_ResetPending = false;
    }
    if (m_PendingFastGrab) StartPendingFastGrab();
}

void CWidgetsInputManager::StartPendingFastGrab() {
    m_InInputFrame = true;
    std::shared_ptr<CWidget> widget = m_PendingFastGrab;
    const vec2 at = widget->GetPositionAbsolute();
    if (m_FastGrabThroughRecognizers) {
        std::shared_ptr<IInput> input = GetInput();
        auto* newInput = dynamic_cast<CNewInput*>(input.get());
        std::shared_ptr<CWidgetsInputManager> self = m_Self.lock();
        if (newInput && self) {
            CInputState& state = newInput->GetInputState();
            state.Reset(false);
            // A tap on the widget, fed to its own sequence: its grab
            // recogniser starts the grab through the normal gesture path.
            if (std::shared_ptr<CGestureSequence> sequence = state.OpenWidgetSequence(widget, self)) {
                SPointerEvent event;
                event.id = 0;
                event.position = event.previousPosition = at;
                event.time = GetTickTime();
                event.phase = PointerBegan;
                sequence->ProcessPointerEvent(event);
                event.phase = PointerEnded;
                sequence->ProcessPointerEvent(event);
            }
        }
    } else {
        std::shared_ptr<CWidget> previous = m_MainProxy ? m_MainProxy->GetWidget() : nullptr;
        {
            std::shared_ptr<CInputEventsProxy> replaced = std::move(m_MainProxy);
            m_MainProxy = std::make_shared<CInputEventsProxy>(widget, 1);
        }
        std::shared_ptr<CInputEventsProxy> proxy = m_MainProxy;
        proxy->Enter(previous, at);
        ToggleGrab(at, 0, 0, false);
    }
    m_InInputFrame = false;
    m_PendingFastGrab.reset();
}

}  // namespace zk
