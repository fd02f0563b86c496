#pragma once
// What a platform input source calls, and the thread-safe queue behind it:
// every call becomes one record; the input object takes the whole queue once
// per frame.

#include "Core/Source/Input/LowLevelEvent.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <atomic>
#include <list>

namespace zk {

class ILowLevelInput {
public:
    virtual ~ILowLevelInput() = default;
    virtual void DevicesChanged() = 0;
    virtual void KeyDown(int key, int modifiers) = 0;
    virtual void KeyUp(int key, int modifiers) = 0;
    virtual void Char(int code) = 0;
    virtual void MouseDown(const vec2& position, int button, int modifiers) = 0;
    virtual void MouseUp(const vec2& position, int button, int modifiers) = 0;
    virtual void MouseMove(const vec2& position, int modifiers) = 0;
    virtual void MouseWheel(float delta, int modifiers) = 0;
    virtual void PointerEntered() = 0;
    virtual void PointerLeft() = 0;
    virtual void TouchBegan(int id, const vec2& position, bool primary, float pressure) = 0;
    virtual void TouchEnded(int id, const vec2& position, bool primary, float pressure) = 0;
    virtual void TouchMoved(int id, const vec2& position, bool primary, float pressure) = 0;
    virtual void TouchCancelled(int id, const vec2& position, bool primary, float pressure) = 0;
    virtual void SystemGesture(const SSystemGestureInfo& gesture) = 0;
    virtual void GamepadConnected(int gamepad) = 0;
    virtual void GamepadDisconnected(int gamepad) = 0;
    virtual void GamepadButtonDown(int gamepad, int button) = 0;
    virtual void GamepadButtonUp(int gamepad, int button) = 0;
    virtual void GamepadTrigger(int gamepad, int index, float value) = 0;
    virtual void GamepadStick(int gamepad, int index, const vec2& value) = 0;
    virtual void FocusGained() = 0;
    virtual void FocusLost() = 0;
    virtual bool AreCheatsEnabled() = 0;
};

class CLowLevelInput : public ILowLevelInput {
public:
    void DevicesChanged() override;
    void KeyDown(int key, int modifiers) override;
    void KeyUp(int key, int modifiers) override;
    void Char(int code) override;
    void MouseDown(const vec2& position, int button, int modifiers) override;
    void MouseUp(const vec2& position, int button, int modifiers) override;
    void MouseMove(const vec2& position, int modifiers) override;
    void MouseWheel(float delta, int modifiers) override;
    void PointerEntered() override;
    void PointerLeft() override;
    void TouchBegan(int id, const vec2& position, bool primary, float pressure) override;
    void TouchEnded(int id, const vec2& position, bool primary, float pressure) override;
    void TouchMoved(int id, const vec2& position, bool primary, float pressure) override;
    void TouchCancelled(int id, const vec2& position, bool primary, float pressure) override;
    void SystemGesture(const SSystemGestureInfo& gesture) override;
    void GamepadConnected(int gamepad) override;
    void GamepadDisconnected(int gamepad) override;
    void GamepadButtonDown(int gamepad, int button) override;
    void GamepadButtonUp(int gamepad, int button) override;
    void GamepadTrigger(int gamepad, int index, float value) override;
    void GamepadStick(int gamepad, int index, const vec2& value) override;
    void FocusGained() override;
    void FocusLost() override;
    bool AreCheatsEnabled() override;

    // Appends the record (converting and coalescing at the queue's end);
    // discarded while input is disabled. Safe from any thread.
    void QueueEvent(const SLowLevelEvent& record);
    // Empties `out` and swaps the queue into it.
    void TakeEvents(std::list<SLowLevelEvent>& out);

    bool IsEnabled() const { return m_Enabled.load(); }
    bool IsEnablePending() const { return m_EnablePending.load(); }
    // The frame step: a pending enable becomes effective.
    void ApplyPendingEnable();

private:
    void QueueTouch(int phase, int id, const vec2& position, float pressure);
    void QueueButton(int type, const vec2& position, int button, int modifiers);

    std::list<SLowLevelEvent> m_Queue;
    Mutex m_QueueMutex;
    // Atomic: a source may report focus changes from its own thread.
    std::atomic<bool> m_Enabled{true};
    std::atomic<bool> m_EnablePending{false};
};

}  // namespace zk
