#include "Core/Source/Input/WidgetsInputManager.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/Input/InputKeys.h"
#include "Core/Source/Input/TouchGrabManager.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>

namespace zk {

IActiveWidgetsFilter* GetInputWidgetsFilter() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

namespace {

template <class T>
void EraseObject(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& object) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::weak_ptr<T>& entry) {
                                  return !entry.owner_before(object) && !object.owner_before(entry);
                              }),
               list.end());
}

template <class T>
bool Contains(const std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& object) {
    return std::any_of(list.begin(), list.end(), [&](const std::weak_ptr<T>& entry) {
        return !entry.owner_before(object) && !object.owner_before(entry);
    });
}

}  // namespace

CWidgetsInputManager::CWidgetsInputManager() : m_TouchGrabManager(std::make_shared<CTouchGrabManager>()) {}

CWidgetsInputManager::~CWidgetsInputManager() = default;

int CWidgetsInputManager::CurrentModifiers() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetModifiers() : 0;
}

std::shared_ptr<CWidget> CWidgetsInputManager::WidgetAt(const vec2& position) {
    std::shared_ptr<CHierarchy> hierarchy = m_Hierarchy.lock();
    return hierarchy ? CWidget::Cast(hierarchy->GetWidgetAt(position, false)) : nullptr;
}

std::shared_ptr<CInputEventsProxy> CWidgetsInputManager::GetProxy(int sequenceKey) const {
    if (sequenceKey == kMainKey) return m_MainProxy;
    auto found = m_SequenceProxies.find(sequenceKey);
    return found == m_SequenceProxies.end() ? nullptr : found->second;
}

// Expired listeners and listeners that left their hierarchy are erased from
// the list itself; notifications walk the returned copy, so listeners may
// come and go while they are told.
CWidgetsInputManager::Listeners CWidgetsInputManager::Snapshot(std::vector<std::weak_ptr<CHierarchyObject>>& list) {
    Listeners live;
    live.reserve(list.size());
    for (auto it = list.begin(); it != list.end();) {
        std::shared_ptr<CHierarchyObject> listener = it->lock();
        if (!listener || !listener->IsInitialized()) {
            it = list.erase(it);
            continue;
        }
        live.push_back(std::move(listener));
        ++it;
    }
    return live;
}

CWidgetsInputManager::Listeners CWidgetsInputManager::SnapshotListeners(int sequenceKey) {
    if (sequenceKey == kMainKey) return Snapshot(m_InputListeners);
    auto found = m_SequenceListeners.find(sequenceKey);
    return found == m_SequenceListeners.end() ? Listeners() : Snapshot(found->second);
}

void CWidgetsInputManager::OnKeyDown(int key, int modifiers) {
    std::shared_ptr<CHierarchy> hierarchy = m_Hierarchy.lock();
    bool handled = hierarchy && hierarchy->DispatchKey(key, true);
    // Character widgets outside the hierarchy's walk take the keys it left.
    if (!handled)
        for (const auto& widget : CharWidgets())
            if ((handled = widget->KeyboardKeyDown(key))) break;
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnKeyDown(key, modifiers, handled);
}

void CWidgetsInputManager::OnKeyUp(int key, int modifiers) {
    std::shared_ptr<CHierarchy> hierarchy = m_Hierarchy.lock();
    const bool handled = hierarchy && hierarchy->DispatchKey(key, false);
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnKeyUp(key, modifiers, handled);
}

void CWidgetsInputManager::OnChar(int code) {
    SKeyboardChar character;
    character.character = static_cast<uint32_t>(code);
    std::shared_ptr<CHierarchy> hierarchy = m_Hierarchy.lock();
    const bool handled = hierarchy && hierarchy->DispatchChar(character);
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnTextInput(code, handled);
    // A character widget the walk reached has taken the character already:
    // offered again, an edit box would type it twice.
    if (handled) return;
    for (const auto& widget : CharWidgets())
        if (widget->KeyboardChar(character)) break;
}

std::vector<std::shared_ptr<CWidget>> CWidgetsInputManager::CharWidgets() const {
    std::vector<std::shared_ptr<CWidget>> widgets;
    for (const auto& entry : m_CharWidgets)
        if (std::shared_ptr<CWidget> widget = entry.lock()) widgets.push_back(std::move(widget));
    return widgets;
}

void CWidgetsInputManager::MouseButtonDown(const vec2& position, int button, int modifiers) {
    std::shared_ptr<CWidget> pressed;
    if (m_Hierarchy.lock()) {
        std::shared_ptr<CWidget> under = WidgetAt(position);
        std::shared_ptr<CInputEventsProxy> proxy = m_MainProxy;
        if (proxy && proxy->GetWidget() != under && !proxy->IsGestureActive(EGestureType::Drag) &&
            !proxy->IsGestureActive(EGestureType::Grab)) {
            m_MainProxy.reset();
            proxy.reset();
        }
        if (under && !m_MainProxy) m_MainProxy = std::make_shared<CInputEventsProxy>(under, 1);
        proxy = m_MainProxy;
        if (proxy) {
            // A second button during a drag or grab goes to the moving widget.
            proxy->ButtonDown(button, position);
            pressed = proxy->GetWidget();
            if (button == 0) m_GrabClickDragged = false;
            // A widget that grabs on press is picked up by the press itself;
            // the release of this click then reaches its grab end.
            if (button == 0 && pressed && !proxy->IsGestureActive(EGestureType::Grab) &&
                !proxy->IsGestureActive(EGestureType::Drag) && proxy->IsGestureExpected(EGestureType::Grab) &&
                pressed->GrabsOnPress())
                ToggleGrab(position, button, modifiers, false);
        }
    }
    if (button == 0) {
        m_MousePressPosition = position;
        m_MousePressOnWidget = pressed != nullptr;
    }
    const int key = InputMouseButtonToKey(button);
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnPointerDown(pressed, position, key, modifiers);
}

void CWidgetsInputManager::MouseButtonUp(const vec2& position, int button, int modifiers) {
    bool click = true;
    std::shared_ptr<CWidget> released;
    std::shared_ptr<CWidget> clicked;
    std::shared_ptr<CInputEventsProxy> proxy = m_MainProxy;
    if (m_Hierarchy.lock() && proxy && proxy->IsButtonDown(button)) {
        std::shared_ptr<CWidget> under = WidgetAt(position);
        proxy->ButtonUp(button, position);
        released = proxy->GetWidget();
        const bool grabbing = proxy->IsGestureActive(EGestureType::Grab);
        // During a grab of a widget that takes no taps (so no tap can end
        // it) the left release itself ends the grab, unless the click moved
        // on as a drag.
        const bool releaseEndsGrab =
            button == 0 && grabbing && !m_GrabClickDragged && !proxy->IsGestureExpected(EGestureType::Tap);
        if (releaseEndsGrab) {
            ToggleGrab(position, button, modifiers, false);
            click = false;
        } else if (button == 0 && proxy->IsGestureExpected(EGestureType::Drag)) {
            // A left click on a draggable widget comes from the tap gesture.
            click = false;
        } else if (under == released || grabbing) {
            if (!grabbing && (button != 0 || !proxy->IsGestureExpected(EGestureType::Grab))) {
                clicked = released;
                proxy->Click(button, position);
            } else {
                // Click to pick a grabbable widget up, any click to drop it.
                ToggleGrab(position, button, modifiers, false);
                click = false;
            }
        }
        if (m_MainProxy == proxy && proxy->IsFinished()) m_MainProxy.reset();
    }
    const int key = InputMouseButtonToKey(button);
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnPointerUp(released, position, key, modifiers);
    if (!click) return;
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnPointerClick(clicked, position, key, modifiers);
    // A left click on the widget it pressed, or from nothing to nothing, is
    // a tap when it stayed where a touch tap must stay. The clicks of
    // draggable widgets come from the tap gesture and are told there.
    const bool tap = button == 0 && (clicked != nullptr || (!m_MousePressOnWidget && !released)) &&
                     gesture::Dist(position, m_MousePressPosition) <= gesture::Cm(gesture::kTapReachCm);
    if (tap) TellMouseTap(clicked, m_MousePressPosition);
}

void CWidgetsInputManager::OnMouseMove(const vec2& position, int modifiers) {
    std::shared_ptr<CWidget> hover;
    if (m_Hierarchy.lock()) {
        std::shared_ptr<CWidget> under = WidgetAt(position);
        std::shared_ptr<CInputEventsProxy> proxy = m_MainProxy;
        if (!proxy) {
            if (under) {
                proxy = m_MainProxy = std::make_shared<CInputEventsProxy>(under, 1);
                proxy->Enter(nullptr, position);
                hover = under;
            }
        } else {
            std::shared_ptr<CWidget> current = proxy->GetWidget();
            // The move belongs to the drag.
            if (current && proxy->IsGestureActive(EGestureType::Drag)) return;
            if (proxy->IsGestureActive(EGestureType::Grab)) {
                m_MouseGrab.State = EGestureState::Updated;
                m_MouseGrab.Position = position;
                m_MouseGrab.Modifiers = modifiers;
                m_MouseGrab.KeepGrab = false;
                OnGestureUpdate(kMainKey, &m_MouseGrab);
                return;
            }
            // A press that may still become a drag keeps its widget.
            const bool mayDrag = proxy->IsGestureExpected(EGestureType::Drag) &&
                                 !proxy->HasGestureFailed(EGestureType::Drag) && proxy->IsButtonDown(0);
            if (current && (under == current || mayDrag)) {
                if (proxy->IsOver()) {
                    proxy->MoveOver(position);
                } else {
                    proxy->Enter(nullptr, position);
                }
                hover = current;
            } else {
                if (proxy->IsOver()) proxy->Leave(under, position);
                if (proxy->IsFinished()) {
                    if (m_MainProxy == proxy) m_MainProxy.reset();
                    proxy.reset();
                    if (under) {
                        proxy = m_MainProxy = std::make_shared<CInputEventsProxy>(under, 1);
                        proxy->Enter(current, position);
                        hover = under;
                    }
                }
            }
        }
    }
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnPointerMove(hover, position, modifiers);
}

void CWidgetsInputManager::OnMouseWheel(const vec2& position, float delta, int modifiers) {
    std::shared_ptr<CWidget> target = m_MainProxy ? m_MainProxy->GetWidget() : nullptr;
    if (!target) target = WidgetAt(position);
    if (target) target->MouseWheelScroll(delta, modifiers);
    for (const auto& listener : Snapshot(m_InputListeners)) listener->OnMouseWheel(target, delta, modifiers);
}

void CWidgetsInputManager::OnIdle(unsigned) {
    std::shared_ptr<IInput> input = GetInput();
    if (!input || input->GetPrimaryInputDevice() == 8 || !m_Hierarchy.lock()) return;
    const vec2 position = input->GetPointerPosition();
    std::shared_ptr<CWidget> under = WidgetAt(position);
    std::shared_ptr<CWidget> current = m_MainProxy ? m_MainProxy->GetWidget() : nullptr;
    // The hover follows widgets that move under a still mouse.
    if (under != current) OnMouseMove(position, input->GetModifiers());
}

namespace {

template <class Call>
void TellGamepadListeners(std::vector<std::weak_ptr<CHierarchyObject>>& list, const Call& call) {
    std::vector<std::shared_ptr<CHierarchyObject>> live;
    for (const auto& entry : list)
        if (std::shared_ptr<CHierarchyObject> listener = entry.lock()) live.push_back(std::move(listener));
    for (const auto& listener : live) call(*listener);
}

}  // namespace

void CWidgetsInputManager::OnGamepadConnected(int gamepad) {
    TellGamepadListeners(m_GamepadListeners, [&](CHierarchyObject& l) { l.OnGamepadConnected(gamepad); });
}

void CWidgetsInputManager::OnGamepadDisconnected(int gamepad) {
    TellGamepadListeners(m_GamepadListeners, [&](CHierarchyObject& l) { l.OnGamepadDisconnected(gamepad); });
}

void CWidgetsInputManager::OnGamepadButtonDown(int gamepad, int button) {
    TellGamepadListeners(m_GamepadListeners, [&](CHierarchyObject& l) { l.OnGamepadButtonDown(gamepad, button); });
}

void CWidgetsInputManager::OnGamepadButtonUp(int gamepad, int button) {
    TellGamepadListeners(m_GamepadListeners, [&](CHierarchyObject& l) { l.OnGamepadButtonUp(gamepad, button); });
}

void CWidgetsInputManager::OnGamepadTrigger(int gamepad, int index, float value) {
    TellGamepadListeners(m_GamepadListeners, [&](CHierarchyObject& l) { l.OnGamepadTrigger(gamepad, index, value); });
}

void CWidgetsInputManager::OnGamepadStick(int gamepad, int index, const vec2& value) {
    TellGamepadListeners(m_GamepadListeners, [&](CHierarchyObject& l) { l.OnGamepadStick(gamepad, index, value); });
}

void CWidgetsInputManager::SetHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (hierarchy != m_Hierarchy.lock()) ResetInput();
    m_Hierarchy = hierarchy;
}

void CWidgetsInputManager::AddInputListener(const std::shared_ptr<CHierarchyObject>& listener,
                                            const std::set<int>& gestures) {
    if (!listener) return;
    m_InputListeners.push_back(listener);
    m_ListenerGestures[listener] = gestures;
}

void CWidgetsInputManager::RemoveInputListener(const std::shared_ptr<CHierarchyObject>& listener) {
    if (!listener) return;
    EraseObject(m_InputListeners, listener);
    m_ListenerGestures.erase(listener);
    m_MouseTapListeners.erase(listener);
}

void CWidgetsInputManager::AddTapListener(const std::shared_ptr<CHierarchyObject>& listener,
                                          const std::set<int>& gestures) {
    if (!listener) return;
    AddInputListener(listener, gestures);
    m_MouseTapListeners.insert(listener);
}

void CWidgetsInputManager::TellMouseTap(const std::shared_ptr<CWidget>& widget, const vec2& position) {
    if (m_MouseTapListeners.empty()) return;
    for (const auto& listener : Snapshot(m_InputListeners))
        if (m_MouseTapListeners.count(listener) != 0) listener->OnTap(widget, position);
}

void CWidgetsInputManager::AddGamepadListener(const std::shared_ptr<CHierarchyObject>& listener) {
    if (!listener) return;
    ScopedLock lock(m_ListMutex);
    if (m_GamepadListenerIndex.insert(listener).second) m_GamepadListeners.push_back(listener);
}

void CWidgetsInputManager::RemoveGamepadListener(const std::shared_ptr<CHierarchyObject>& listener) {
    if (!listener) return;
    ScopedLock lock(m_ListMutex);
    if (m_GamepadListenerIndex.erase(listener) != 0) EraseObject(m_GamepadListeners, listener);
}

void CWidgetsInputManager::AddCharInputWidget(const std::shared_ptr<CWidget>& widget) {
    if (!widget) return;
    ScopedLock lock(m_ListMutex);
    if (!Contains(m_CharWidgets, widget)) m_CharWidgets.push_back(widget);
}

void CWidgetsInputManager::RemoveCharInputWidget(const std::shared_ptr<CWidget>& widget) {
    if (!widget) return;
    ScopedLock lock(m_ListMutex);
    EraseObject(m_CharWidgets, widget);
}

void CWidgetsInputManager::AbortGrabs() {
    m_ResetPending = true;
    m_PendingFastGrab.reset();
    m_TouchGrabManager->CancelGrab();
}

void CWidgetsInputManager::ReleaseWidget(const std::shared_ptr<CWidget>& widget) {
    if (m_InInputFrame || !widget) return;
    m_TouchGrabManager->ReleaseGrab(widget, true);
    if (m_MainProxy && m_MainProxy->GetWidget() == widget) {
        std::shared_ptr<CInputEventsProxy> dropped = std::move(m_MainProxy);
    }
    if (m_SequenceProxies.empty()) return;
    const std::set<int> keys = m_ActiveKeys;
    for (int key : keys) {
        std::shared_ptr<CInputEventsProxy> proxy = GetProxy(key);
        if (proxy && proxy->GetWidget() == widget) {
            ReleaseOwner(key);
            break;
        }
    }
}

void CWidgetsInputManager::ResetInput() {
    if (m_InInputFrame) {
        AbortGrabs();
        return;
    }
    {
        // Dropping a proxy ends its hover, buttons and gestures.
        std::shared_ptr<CInputEventsProxy> dropped = std::move(m_MainProxy);
    }
    while (!m_ActiveKeys.empty()) ReleaseOwner(*m_ActiveKeys.begin());
    m_TouchGrabManager->CancelGrab();
}

int CWidgetsInputManager::FindGestureOwner(float x, float y, bool mouse, bool second) {
    const int key = mouse ? kMainKey : (second ? kSecondKey : kTouchKey);
    if (m_ActiveKeys.count(key) != 0) return key;
    m_ActiveKeys.insert(key);
    if (std::shared_ptr<CWidget> widget = WidgetAt(vec2{x, y})) {
        m_SequenceProxies[key] = std::make_shared<CInputEventsProxy>(widget, 8);
    }
    m_SequenceListeners[key] = m_InputListeners;
    return key;
}

int CWidgetsInputManager::FindWidgetGestureOwner(const std::shared_ptr<CWidget>& widget, bool mouse) {
    const int key = mouse ? kMainKey : kTouchKey;
    if (m_ActiveKeys.count(key) != 0) return key;
    m_ActiveKeys.insert(key);
    if (widget) m_SequenceProxies[key] = std::make_shared<CInputEventsProxy>(widget, 1);
    m_SequenceListeners[key] = m_InputListeners;
    return key;
}

bool CWidgetsInputManager::CanStartSecondDrag(int sequenceKey, const vec2& position) {
    if (m_ActiveKeys.count(sequenceKey) == 0) return false;
    std::shared_ptr<CWidget> widget = WidgetAt(position);
    auto found = m_SequenceProxies.find(sequenceKey);
    if (widget) {
        if (found == m_SequenceProxies.end() || !found->second || found->second->GetWidget() != widget) {
            std::shared_ptr<CInputEventsProxy> replaced = m_SequenceProxies[sequenceKey];
            m_SequenceProxies[sequenceKey] = std::make_shared<CInputEventsProxy>(widget, 1);
        }
    } else if (found != m_SequenceProxies.end()) {
        std::shared_ptr<CInputEventsProxy> dropped = std::move(found->second);
        m_SequenceProxies.erase(found);
    }
    return true;
}

void CWidgetsInputManager::GetOwnerGestures(int sequenceKey, std::set<int>& kinds) {
    kinds.clear();
    std::shared_ptr<CInputEventsProxy> proxy = GetProxy(sequenceKey);
    if (proxy) kinds = proxy->GetExpectedGestures();
    for (const auto& listener : SnapshotListeners(sequenceKey)) {
        const std::set<int>& wanted = m_ListenerGestures[std::weak_ptr<CHierarchyObject>(listener)];
        kinds.insert(wanted.begin(), wanted.end());
    }
    // Mouse grabs are click to pick up, click to drop: never recognised.
    if (sequenceKey == kMainKey) kinds.erase(EGestureType::Grab);
    m_ActiveWidgetsFilter.FilterGestures(proxy ? proxy->GetWidget() : nullptr, kinds);
}

void CWidgetsInputManager::ReleaseOwner(int sequenceKey) {
    m_ActiveKeys.erase(sequenceKey);
    m_SequenceListeners.erase(sequenceKey);
    auto found = m_SequenceProxies.find(sequenceKey);
    if (found == m_SequenceProxies.end()) return;
    // Erased before it is destroyed: its hooks may call back into the manager.
    std::shared_ptr<CInputEventsProxy> dropped = std::move(found->second);
    m_SequenceProxies.erase(found);
}

void CWidgetsInputManager::GetActiveGestures(std::vector<std::shared_ptr<SActiveGesturesInfo>>& out) {
    std::vector<std::shared_ptr<CInputEventsProxy>> proxies;
    for (const auto& [key, proxy] : m_SequenceProxies) proxies.push_back(proxy);
    proxies.push_back(m_MainProxy);
    for (const auto& proxy : proxies) {
        if (!proxy || proxy->IsFinished()) continue;
        auto info = std::make_shared<SActiveGesturesInfo>();
        info->Widget = proxy->GetWidget();
        info->Gestures = proxy->GetActiveGestureKinds();
        out.push_back(std::move(info));
    }
}

void CWidgetsInputManager::SetGrabProxyTarget(const std::shared_ptr<CWidget>& widget) {
    if (m_TouchGrabManager->GetProxy()) m_TouchGrabManager->SetProxyTarget(widget);
}

}  // namespace zk
