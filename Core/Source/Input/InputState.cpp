#include "Core/Source/Input/InputState.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/Input/GestureSequence.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>
#include <vector>

namespace zk {

namespace {

constexpr int kKeyCommand = 8;
constexpr int kKeyAlt = 12;
constexpr int kKeyControl = 13;
constexpr int kKeyShift = 14;
constexpr float kButtonReleaseBelow = 0.4f;
constexpr float kButtonPressAbove = 0.7f;
// Emulation mode in which the pointer is parked off-screen yet inside.
constexpr int kEmulationParkedPointer = 0x22;

bool IsKeyCode(int key) { return key >= 0 && key <= kLastKey; }

std::shared_ptr<ILowLevelInputSource> CurrentSource() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetLowLevelInputSource() : nullptr;
}

}  // namespace

CInputState::CInputState() { m_SystemPinch.GestureType = EGestureType::Pinch; }

CInputState::~CInputState() = default;

bool CInputState::IsKeyDown(int key) const { return IsKeyCode(key) && m_Keys[key].down; }

bool CInputState::WasKeyPressed(int key) const {
    if (key >= 1 && key <= 3) return m_MouseButtonPressed[key - 1];
    return IsKeyCode(key) && m_Keys[key].pressed;
}

bool CInputState::WasKeyReleased(int key) const {
    if (key >= 1 && key <= 3) return m_MouseButtonReleased[key - 1];
    return IsKeyCode(key) && m_Keys[key].released;
}

int CInputState::GetModifiers() const {
    int m = 0;
    if (m_Keys[kKeyAlt].down) m |= ModifierAlt;
    if (m_Keys[kKeyShift].down) m |= ModifierShift;
    if (m_Keys[kKeyControl].down) m |= ModifierControl;
    if (m_Keys[kKeyCommand].down) m |= ModifierCommand;
    return m;
}

bool CInputState::IsMouseButtonDown(int button) const {
    return button >= 0 && button <= 2 && m_MouseButtonDown[button];
}

float CInputState::GetGamepadTrigger(int gamepad, int index) const {
    auto found = m_Gamepads.find(gamepad);
    if (found == m_Gamepads.end() || index < 0 || index > 2) return 0.0f;
    return found->second->triggers[index];
}

vec2 CInputState::GetGamepadStick(int gamepad, int index) const {
    auto found = m_Gamepads.find(gamepad);
    if (found == m_Gamepads.end() || index < 0 || index > 2) return {};
    return found->second->sticks[index];
}

bool CInputState::IsGamepadButtonDown(int gamepad, int button) const {
    auto found = m_Gamepads.find(gamepad);
    if (found == m_Gamepads.end() || button < 0 || button >= kGamepadButtonCount) return false;
    return found->second->buttons[button];
}

std::shared_ptr<CGestureSequence> CInputState::GetSequence(int sequenceKey) const {
    auto found = m_Sequences.find(sequenceKey);
    return found == m_Sequences.end() ? nullptr : found->second;
}

void CInputState::ProcessInputChanges(std::list<SLowLevelEvent>& records,
                                      const std::shared_ptr<CWidgetsInputManager>& listenerPtr) {
    if (!listenerPtr) return;
    CWidgetsInputManager& listener = *listenerPtr;
    m_PreviousPointerPosition = m_PointerPosition;
    m_MouseButtonPressed = {};
    m_MouseButtonReleased = {};
    for (KeyState& k : m_Keys) {
        k.pressed = false;
        k.released = false;
    }
    listener.BeginInputFrame();
    if (records.empty()) {
        const unsigned now = GetTickTime();
        std::vector<std::shared_ptr<CGestureSequence>> sequences;
        for (const auto& [key, sequence] : m_Sequences) sequences.push_back(sequence);
        for (const auto& sequence : sequences) {
            for (const auto& r : sequence->GetRecognizers()) r->Update(now);
            sequence->Resolve();
        }
        if (m_PointerInside) listener.OnIdle(now);
    }
    std::shared_ptr<IInput> input = GetInput();
    IInputPositionsTransformer* transformer = input ? input->GetPositionsTransformer() : nullptr;
    while (!records.empty()) {
        SLowLevelEvent& record = records.front();
        if (transformer != nullptr) {
            record.position = transformer->Transform(record.position);
            if (record.type == EventTouch) {
                record.pointerEvent.position = transformer->Transform(record.pointerEvent.position);
            } else if (record.type == EventSystemGesture) {
                record.systemGesture.position = transformer->Transform(record.systemGesture.position);
            }
        }
        const SLowLevelEvent current = record;
        HandleRecord(current, listener, listenerPtr);
        if (records.empty()) {
            ZK_LOG_ERROR(0, "Error in low input events queue processing");
            break;
        }
        records.pop_front();
    }
    listener.EndInputFrame();
    RetireSequences(listener);
}

void CInputState::HandleRecord(const SLowLevelEvent& record, CWidgetsInputManager& listener,
                               const std::shared_ptr<CWidgetsInputManager>& listenerPtr) {
    switch (record.type) {
        case EventTouch:
            m_LastInputPosition = record.pointerEvent.position;
            RoutePointerEvent(record.pointerEvent, listenerPtr);
            // The first touch record sends the events tracked so far.
            if (!m_TouchReported) {
                if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->FlushEvents();
                m_TouchReported = true;
            }
            break;
        case EventPointerMove:
            m_LastInputPosition = m_PointerPosition = record.position;
            listener.OnMouseMove(record.position, record.modifiers);
            if (m_MouseButtonDown[0]) {
                SPointerEvent e = record.pointerEvent;
                e.id = kMousePointerId;
                e.position = record.position;
                e.phase = PointerMoved;
                RoutePointerEvent(e, listenerPtr);
            }
            break;
        case EventMouseDown:
            HandleMouseButton(record, true, listener, listenerPtr);
            break;
        case EventMouseUp:
            HandleMouseButton(record, false, listener, listenerPtr);
            break;
        case EventWheel:
            listener.OnMouseWheel(m_PointerPosition, record.wheelDelta, record.modifiers);
            break;
        case EventPointerEntered:
            SetPointerInside(true);
            break;
        case EventPointerLeft:
            SetPointerInside(false);
            break;
        case EventKeyDown:
            SyncModifiers(record.modifiers, listener);
            if (!(IsKeyCode(record.key) && m_Keys[record.key].down)) PressKey(record.key, listener);
            break;
        case EventKeyUp:
            SyncModifiers(record.modifiers, listener);
            if (IsKeyCode(record.key) && m_Keys[record.key].down) ReleaseKey(record.key, listener);
            break;
        case EventChar:
            listener.OnChar(record.character);
            break;
        case EventGamepadConnected:
            GetGamepadState(record.gamepad, listener);
            listener.OnGamepadConnected(record.gamepad);
            break;
        case EventGamepadDisconnected:
            GetGamepadState(record.gamepad, listener);
            listener.OnGamepadDisconnected(record.gamepad);
            break;
        case EventGamepadButtonDown:
        case EventGamepadButtonUp: {
            SGamepadState& state = GetGamepadState(record.gamepad, listener);
            if (record.button < 0 || record.button >= kGamepadButtonCount) break;
            const bool down = record.type == EventGamepadButtonDown;
            state.buttons[record.button] = down;
            if (down) {
                listener.OnGamepadButtonDown(record.gamepad, record.button);
            } else {
                listener.OnGamepadButtonUp(record.gamepad, record.button);
            }
            break;
        }
        case EventGamepadTrigger:
            UpdateTrigger(GetGamepadState(record.gamepad, listener), record.button, record.gamepadValue.x, listener);
            break;
        case EventGamepadStick:
            UpdateStick(GetGamepadState(record.gamepad, listener), record.button, record.gamepadValue, listener);
            break;
        case EventSystemGesture:
            UpdateSystemPinch(record.systemGesture, listener);
            break;
        default:
            break;
    }
}

void CInputState::HandleMouseButton(const SLowLevelEvent& record, bool down, CWidgetsInputManager& listener,
                                    const std::shared_ptr<CWidgetsInputManager>& listenerPtr) {
    m_LastInputPosition = m_PointerPosition = record.position;
    const int button = record.button;
    if (button >= 0 && button <= 2) {
        m_MouseButtonDown[button] = down;
        if (down) {
            m_MouseButtonPressed[button] = true;
        } else {
            m_MouseButtonReleased[button] = true;
        }
    }
    listener.OnMouseMove(record.position, record.modifiers);
    if (down) {
        listener.MouseButtonDown(record.position, button, record.modifiers);
    } else {
        listener.MouseButtonUp(record.position, button, record.modifiers);
    }
    if (button == 0) {
        SPointerEvent e = record.pointerEvent;
        e.id = kMousePointerId;
        e.position = record.position;
        e.phase = down ? PointerBegan : PointerEnded;
        RoutePointerEvent(e, listenerPtr);
    }
}

void CInputState::PressKey(int key, CWidgetsInputManager& listener) {
    if (!IsKeyCode(key)) return;
    m_Keys[key].down = true;
    m_Keys[key].pressed = true;
    listener.OnKeyDown(key, GetModifiers());
}

void CInputState::ReleaseKey(int key, CWidgetsInputManager& listener) {
    if (!IsKeyCode(key)) return;
    m_Keys[key].down = false;
    m_Keys[key].released = true;
    listener.OnKeyUp(key, GetModifiers());
}

void CInputState::SyncModifiers(int modifiers, CWidgetsInputManager& listener) {
    static constexpr struct {
        int bit;
        int key;
    } kOrder[] = {{ModifierControl, kKeyControl},
                  {ModifierShift, kKeyShift},
                  {ModifierAlt, kKeyAlt},
                  {ModifierCommand, kKeyCommand}};
    for (const auto& m : kOrder) {
        const bool set = (modifiers & m.bit) != 0;
        if (set && !m_Keys[m.key].down) {
            PressKey(m.key, listener);
        } else if (!set && m_Keys[m.key].down) {
            ReleaseKey(m.key, listener);
        }
    }
}

void CInputState::TrackPointer(SPointerEvent& e) {
    auto found = m_Pointers.find(e.id);
    const bool alive = e.phase == PointerBegan || e.phase == PointerMoved;
    if (found == m_Pointers.end()) {
        e.previousPosition = e.position;
        e.velocity = {};
        if (alive) m_Pointers[e.id] = e;
        return;
    }
    const SPointerEvent& s = found->second;
    e.previousPosition = s.position;
    const float dt = static_cast<float>(static_cast<uint32_t>(e.time - s.time)) / 1000.0f;
    if (dt > 0.00001f) {
        e.velocity = {(e.position.x - s.position.x) / dt, (e.position.y - s.position.y) / dt};
    } else {
        e.velocity = {};
    }
    if (alive) {
        found->second = e;
    } else {
        m_Pointers.erase(found);
    }
}

void CInputState::RoutePointerEvent(SPointerEvent e, const std::shared_ptr<CWidgetsInputManager>& listener) {
    TrackPointer(e);
    auto keyEntry = m_SequenceKeys.find(e.id);
    if (keyEntry != m_SequenceKeys.end()) {
        std::shared_ptr<CGestureSequence> sequence = GetSequence(keyEntry->second);
        if (!sequence) return;
        sequence->ProcessPointerEvent(e);
        CheckSecondDrag(*sequence, *listener);
        return;
    }
    if (e.phase != PointerBegan) return;
    const int key = listener->FindGestureOwner(e.position.x, e.position.y, e.id == kMousePointerId, false);
    m_SequenceKeys[e.id] = key;
    std::shared_ptr<CGestureSequence>& slot = m_Sequences[key];
    if (!slot) slot = std::make_shared<CGestureSequence>(key, listener);
    std::shared_ptr<CGestureSequence> sequence = slot;
    sequence->ProcessPointerEvent(e);
}

void CInputState::CheckSecondDrag(CGestureSequence& sequence, CWidgetsInputManager& listener) {
    std::shared_ptr<IGestureRecognizer> second = sequence.GetSecondDrag();
    if (!second || second->State != EGestureState::Recognized || !second->BeginRequested) return;
    if (listener.CanStartSecondDrag(sequence.GetSequenceKey(), second->GetPosition())) second->Begin();
}

std::shared_ptr<CGestureSequence> CInputState::OpenWidgetSequence(
    const std::shared_ptr<CWidget>& widget, const std::shared_ptr<CWidgetsInputManager>& listener) {
    if (!listener) return nullptr;
    const int key = listener->FindWidgetGestureOwner(widget, false);
    m_SequenceKeys[0] = key;
    std::shared_ptr<CGestureSequence>& slot = m_Sequences[key];
    if (!slot) slot = std::make_shared<CGestureSequence>(key, listener);
    return slot;
}

SGamepadState& CInputState::GetGamepadState(int gamepad, CWidgetsInputManager& listener) {
    std::unique_ptr<SGamepadState>& slot = m_Gamepads[gamepad];
    if (!slot) {
        slot = std::make_unique<SGamepadState>();
        slot->gamepad = gamepad;
        listener.OnGamepadConnected(gamepad);
    }
    return *slot;
}

void CInputState::UpdateTrigger(SGamepadState& state, int index, float value, CWidgetsInputManager& listener) {
    if (index < 0 || index > 2) return;
    state.triggers[index] = value;
    listener.OnGamepadTrigger(state.gamepad, index, value);
    if (index == 0) return;
    const int button = index == 1 ? kGamepadLeftTriggerButton : kGamepadRightTriggerButton;
    if (state.buttons[button] && value < kButtonReleaseBelow) {
        state.buttons[button] = false;
        listener.OnGamepadButtonUp(state.gamepad, button);
    } else if (!state.buttons[button] && value > kButtonPressAbove) {
        state.buttons[button] = true;
        listener.OnGamepadButtonDown(state.gamepad, button);
    }
}

void CInputState::UpdateStick(SGamepadState& state, int index, const vec2& v, CWidgetsInputManager& listener) {
    if (index < 0 || index > 2) return;
    state.sticks[index] = v;
    listener.OnGamepadStick(state.gamepad, index, v);
    if (index == 0) return;
    const int button = index == 1 ? kGamepadLeftStickShiftButton : kGamepadRightStickShiftButton;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (state.buttons[button] && length < kButtonReleaseBelow) {
        state.buttons[button] = false;
        listener.OnGamepadButtonUp(state.gamepad, button);
    } else if (!state.buttons[button] && length > kButtonPressAbove) {
        state.buttons[button] = true;
        listener.OnGamepadButtonDown(state.gamepad, button);
    }
}

void CInputState::UpdateSystemPinch(const SSystemGestureInfo& g, CWidgetsInputManager& listener) {
    if (g.gestureKind != EGestureType::Pinch) return;
    m_SystemPinch.State = g.state;
    if (g.state == EGestureState::Started) {
        m_SystemPinch.Position = g.position;
        m_SystemPinch.ScaleChange = g.scale;
    } else {
        m_SystemPinch.ScaleChange = m_SystemPinch.Scale != 0.0f ? g.scale / m_SystemPinch.Scale : 1.0f;
    }
    m_SystemPinch.Scale = g.scale;
    if (m_SystemPinchKey < 0) m_SystemPinchKey = listener.FindGestureOwner(g.position.x, g.position.y, false, true);
    switch (g.state) {
        case EGestureState::Performed:
            listener.OnGesturePerformed(m_SystemPinchKey, &m_SystemPinch);
            break;
        case EGestureState::Started:
            listener.OnGestureStart(m_SystemPinchKey, &m_SystemPinch);
            break;
        case EGestureState::Updated:
            listener.OnGestureUpdate(m_SystemPinchKey, &m_SystemPinch);
            break;
        case EGestureState::Ended:
            listener.OnGestureEnd(m_SystemPinchKey, &m_SystemPinch);
            break;
        case EGestureState::Cancelled:
            listener.OnGestureCancel(m_SystemPinchKey, &m_SystemPinch);
            break;
        default:
            break;
    }
    if (m_SystemPinchKey >= 0 && g.state != EGestureState::Started && g.state != EGestureState::Updated) {
        listener.ReleaseOwner(m_SystemPinchKey);
        m_SystemPinchKey = -1;
    }
}

// Entering the window applies the cursor again; leaving hides the image
// cursor object (the system pointer hides by itself outside).
void CInputState::SetPointerInside(bool inside) {
    if (inside == m_PointerInside) return;
    m_PointerInside = inside;
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    if (inside)
        cursor->RefreshCursor();
    else
        cursor->OnPointerLeft();
}

void CInputState::RetireSequences(CWidgetsInputManager& listener) {
    std::vector<std::shared_ptr<CGestureSequence>> retired;
    for (auto it = m_Sequences.begin(); it != m_Sequences.end();) {
        const int key = it->first;
        bool finished = true;
        for (const auto& r : it->second->GetRecognizers()) finished = finished && r->IsFinished();
        if (finished || !listener.IsOwnerAlive(key)) {
            retired.push_back(std::move(it->second));
            it = m_Sequences.erase(it);
            for (auto k = m_SequenceKeys.begin(); k != m_SequenceKeys.end();) {
                k = k->second == key ? m_SequenceKeys.erase(k) : std::next(k);
            }
        } else {
            ++it;
        }
    }
    // Destroyed here, after the walk: each tells the manager ReleaseOwner.
    retired.clear();
}

void CInputState::SendVibration(SGamepadState& state) {
    if (std::shared_ptr<ILowLevelInputSource> source = CurrentSource()) source->SetGamepadVibration(state.vibration);
}

void CInputState::SetGamepadVibration(const SGamepadVibration& request) {
    auto found = m_Gamepads.find(request.gamepad);
    if (found == m_Gamepads.end()) return;
    SGamepadState& state = *found->second;
    ScopedLock lock(state.vibrationMutex);
    state.vibration = request;
    if (request.duration <= 0.0f) state.vibration = SGamepadVibration{state.gamepad, 0.0f, 0.0f, 0.0f};
    SendVibration(state);
}

void CInputState::UpdateGamepadVibrations(float dt) {
    for (auto& [pad, state] : m_Gamepads) {
        if (!(state->vibration.duration > 0.0f)) continue;
        state->vibration.duration -= dt;
        if (state->vibration.duration <= 0.0f) SetGamepadVibration(state->vibration);
    }
}

void CInputState::Reset(bool keepModifiers) {
    for (int key = 0; key < kKeyCount; ++key) {
        if (keepModifiers && (key == kKeyAlt || key == kKeyControl || key == kKeyShift)) continue;
        m_Keys[key] = KeyState{};
    }
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<ILowLevelInputSource> source = input ? input->GetLowLevelInputSource() : nullptr;
    vec2 position{-1000.0f, -1000.0f};
    bool inside = false;
    if (source && input->GetEmulationMode() == kEmulationParkedPointer) {
        inside = true;
    } else if (source) {
        position = input->GetPositionsTransformer()->Transform(source->GetCursorPosition());
        inside = source->IsPointerInWindow();
    }
    m_PointerPosition = m_PreviousPointerPosition = position;
    m_MouseButtonDown = {};
    m_MouseButtonPressed = {};
    m_MouseButtonReleased = {};
    SetPointerInside(inside);
    m_Pointers.clear();
    std::map<int, std::shared_ptr<CGestureSequence>> sequences;
    sequences.swap(m_Sequences);
    sequences.clear();  // each destruction tells the manager ReleaseOwner
    m_SequenceKeys.clear();
    m_SystemPinchKey = -1;
    for (auto& [pad, state] : m_Gamepads) {
        state->buttons = {};
        state->triggers = {};
        state->sticks = {};
        if (state->vibration.duration > 0.0f) {
            ScopedLock lock(state->vibrationMutex);
            state->vibration = SGamepadVibration{state->gamepad, 0.0f, 0.0f, 0.0f};
            SendVibration(*state);
        }
    }
}

}  // namespace zk
