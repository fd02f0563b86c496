#include "Core/Source/Input/LowLevelInput.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputEmulation.h"
#include "Core/Source/Input/InputHost.h"
#include "Core/Source/Services/CheatMode.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

namespace zk {

namespace {

SLowLevelEvent MakeRecord(int type) {
    SLowLevelEvent record;
    record.type = type;
    return record;
}

}  // namespace

void CLowLevelInput::DevicesChanged() {
    if (std::shared_ptr<IInput> input = GetInput()) input->RefreshDevices();
}

void CLowLevelInput::KeyDown(int key, int modifiers) {
    SLowLevelEvent r = MakeRecord(EventKeyDown);
    r.key = key;
    r.modifiers = modifiers;
    QueueEvent(r);
}

void CLowLevelInput::KeyUp(int key, int modifiers) {
    SLowLevelEvent r = MakeRecord(EventKeyUp);
    r.key = key;
    r.modifiers = modifiers;
    QueueEvent(r);
}

void CLowLevelInput::Char(int code) {
    SLowLevelEvent r = MakeRecord(EventChar);
    r.character = code;
    QueueEvent(r);
}

void CLowLevelInput::QueueButton(int type, const vec2& position, int button, int modifiers) {
    MouseMove(position, modifiers);
    SLowLevelEvent r = MakeRecord(type);
    r.position = position;
    r.button = button;
    r.modifiers = modifiers;
    r.pointerEvent.time = GetTickTime();
    QueueEvent(r);
}

void CLowLevelInput::MouseDown(const vec2& position, int button, int modifiers) {
    QueueButton(EventMouseDown, position, button, modifiers);
}

void CLowLevelInput::MouseUp(const vec2& position, int button, int modifiers) {
    QueueButton(EventMouseUp, position, button, modifiers);
}

void CLowLevelInput::MouseMove(const vec2& position, int modifiers) {
    SLowLevelEvent r = MakeRecord(EventPointerMove);
    r.position = position;
    r.modifiers = modifiers;
    r.pointerEvent.time = GetTickTime();
    QueueEvent(r);
}

void CLowLevelInput::MouseWheel(float delta, int modifiers) {
    SLowLevelEvent r = MakeRecord(EventWheel);
    r.wheelDelta = delta;
    r.modifiers = modifiers;
    QueueEvent(r);
}

void CLowLevelInput::PointerEntered() { QueueEvent(MakeRecord(EventPointerEntered)); }

void CLowLevelInput::PointerLeft() { QueueEvent(MakeRecord(EventPointerLeft)); }

void CLowLevelInput::QueueTouch(int phase, int id, const vec2& position, float pressure) {
    SLowLevelEvent r = MakeRecord(EventTouch);
    r.pointerEvent.id = id;
    r.pointerEvent.position = position;
    r.pointerEvent.phase = phase;
    r.pointerEvent.time = GetTickTime();
    r.pointerEvent.pressure = pressure;
    QueueEvent(r);
}

void CLowLevelInput::TouchBegan(int id, const vec2& position, bool, float pressure) {
    QueueTouch(PointerBegan, id, position, pressure);
}

void CLowLevelInput::TouchEnded(int id, const vec2& position, bool, float pressure) {
    QueueTouch(PointerEnded, id, position, pressure);
}

void CLowLevelInput::TouchMoved(int id, const vec2& position, bool, float pressure) {
    QueueTouch(PointerMoved, id, position, pressure);
}

void CLowLevelInput::TouchCancelled(int id, const vec2& position, bool, float pressure) {
    QueueTouch(PointerCancelled, id, position, pressure);
}

void CLowLevelInput::SystemGesture(const SSystemGestureInfo& gesture) {
    SLowLevelEvent r = MakeRecord(EventSystemGesture);
    r.systemGesture = gesture;
    QueueEvent(r);
}

void CLowLevelInput::GamepadConnected(int gamepad) {
    SLowLevelEvent r = MakeRecord(EventGamepadConnected);
    r.gamepad = gamepad;
    QueueEvent(r);
}

void CLowLevelInput::GamepadDisconnected(int gamepad) {
    SLowLevelEvent r = MakeRecord(EventGamepadDisconnected);
    r.gamepad = gamepad;
    QueueEvent(r);
}

void CLowLevelInput::GamepadButtonDown(int gamepad, int button) {
    SLowLevelEvent r = MakeRecord(EventGamepadButtonDown);
    r.gamepad = gamepad;
    r.button = button;
    QueueEvent(r);
}

void CLowLevelInput::GamepadButtonUp(int gamepad, int button) {
    SLowLevelEvent r = MakeRecord(EventGamepadButtonUp);
    r.gamepad = gamepad;
    r.button = button;
    QueueEvent(r);
}

void CLowLevelInput::GamepadTrigger(int gamepad, int index, float value) {
    SLowLevelEvent r = MakeRecord(EventGamepadTrigger);
    r.gamepad = gamepad;
    r.button = index;
    r.gamepadValue.x = value;
    QueueEvent(r);
}

void CLowLevelInput::GamepadStick(int gamepad, int index, const vec2& value) {
    SLowLevelEvent r = MakeRecord(EventGamepadStick);
    r.gamepad = gamepad;
    r.button = index;
    r.gamepadValue = value;
    QueueEvent(r);
}

// The root hears first; the queue switches on at the next frame but off at
// once.
void CLowLevelInput::FocusGained() {
    if (std::shared_ptr<IInputHost> host = GetInputHost()) host->SetInputActive(true);
    m_EnablePending = true;
}

void CLowLevelInput::FocusLost() {
    if (std::shared_ptr<IInputHost> host = GetInputHost()) host->SetInputActive(false);
    m_Enabled = false;
    m_EnablePending = false;
}

bool CLowLevelInput::AreCheatsEnabled() { return zk::AreCheatsEnabled(); }

void CLowLevelInput::ApplyPendingEnable() {
    if (m_EnablePending.exchange(false)) m_Enabled = true;
}

void CLowLevelInput::QueueEvent(const SLowLevelEvent& record) {
    if (!m_Enabled) return;
    ScopedLock lock(m_QueueMutex);
    m_Queue.push_back(record);
    const std::shared_ptr<IInput> input = GetInput();
    const int mode = input ? input->GetEmulationMode() : 0;
    if (mode != 0 && RunInputEmulationStep(mode, m_Queue)) return;
    if (m_Queue.size() < 2) return;
    auto last = std::prev(m_Queue.end());
    auto previous = std::prev(last);
    if (previous->type == EventTouch && last->type == EventTouch && previous->pointerEvent.phase == PointerMoved &&
        last->pointerEvent.phase == PointerMoved && previous->pointerEvent.id == last->pointerEvent.id) {
        previous->pointerEvent.position = last->pointerEvent.position;
        previous->pointerEvent.time = last->pointerEvent.time;
        m_Queue.erase(last);
    } else if (previous->type == EventPointerMove && last->type == EventPointerMove) {
        previous->position = last->position;
        previous->modifiers = last->modifiers;
        m_Queue.erase(last);
    }
}

void CLowLevelInput::TakeEvents(std::list<SLowLevelEvent>& out) {
    out.clear();
    ScopedLock lock(m_QueueMutex);
    out.swap(m_Queue);
}

}  // namespace zk
