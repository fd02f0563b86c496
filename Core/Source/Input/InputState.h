#pragma once
// What the input devices are doing, and the frame's walk that turns the
// queued low-level records into listener calls and gesture sequences.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/LowLevelEvent.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <array>
#include <list>
#include <map>
#include <memory>

namespace zk {

class CGestureSequence;
class CWidget;
class CWidgetsInputManager;

inline constexpr int kGamepadButtonCount = 19;
inline constexpr int kGamepadLeftTriggerButton = 13;
inline constexpr int kGamepadRightTriggerButton = 14;
inline constexpr int kGamepadLeftStickShiftButton = 17;
inline constexpr int kGamepadRightStickShiftButton = 18;

struct SGamepadState {
    std::array<bool, kGamepadButtonCount> buttons{};
    std::array<float, 3> triggers{};
    std::array<vec2, 3> sticks{};
    int gamepad = 0;
    SGamepadVibration vibration{};
    Mutex vibrationMutex;
};

class CInputState {
public:
    CInputState();
    ~CInputState();
    CInputState(const CInputState&) = delete;
    CInputState& operator=(const CInputState&) = delete;

    // The frame's processing; the records are consumed front to back.
    void ProcessInputChanges(std::list<SLowLevelEvent>& records, const std::shared_ptr<CWidgetsInputManager>& listener);
    void Reset(bool keepModifiers);
    std::shared_ptr<CGestureSequence> OpenWidgetSequence(const std::shared_ptr<CWidget>& widget,
                                                         const std::shared_ptr<CWidgetsInputManager>& listener);
    void UpdateGamepadVibrations(float dt);
    void SetGamepadVibration(const SGamepadVibration& request);

    bool IsKeyDown(int key) const;
    bool WasKeyPressed(int key) const;
    bool WasKeyReleased(int key) const;
    int GetModifiers() const;
    bool IsMouseButtonDown(int button) const;
    const vec2& GetPointerPosition() const { return m_PointerPosition; }
    const vec2& GetPreviousPointerPosition() const { return m_PreviousPointerPosition; }
    const vec2& GetLastInputPosition() const { return m_LastInputPosition; }
    bool IsPointerInside() const { return m_PointerInside; }
    bool HasActiveTouches() const { return !m_Pointers.empty(); }
    float GetGamepadTrigger(int gamepad, int index) const;
    vec2 GetGamepadStick(int gamepad, int index) const;
    bool HasGamepad(int gamepad) const { return m_Gamepads.count(gamepad) != 0; }
    bool IsGamepadButtonDown(int gamepad, int button) const;
    std::shared_ptr<CGestureSequence> GetSequence(int sequenceKey) const;
    size_t GetSequenceCount() const { return m_Sequences.size(); }

private:
    struct KeyState {
        bool down = false;
        bool pressed = false;
        bool released = false;
    };

    void HandleRecord(const SLowLevelEvent& record, CWidgetsInputManager& listener,
                      const std::shared_ptr<CWidgetsInputManager>& listenerPtr);
    void HandleMouseButton(const SLowLevelEvent& record, bool down, CWidgetsInputManager& listener,
                           const std::shared_ptr<CWidgetsInputManager>& listenerPtr);
    void PressKey(int key, CWidgetsInputManager& listener);
    void ReleaseKey(int key, CWidgetsInputManager& listener);
    void SyncModifiers(int modifiers, CWidgetsInputManager& listener);
    void TrackPointer(SPointerEvent& event);
    void RoutePointerEvent(SPointerEvent event, const std::shared_ptr<CWidgetsInputManager>& listener);
    void CheckSecondDrag(CGestureSequence& sequence, CWidgetsInputManager& listener);
    SGamepadState& GetGamepadState(int gamepad, CWidgetsInputManager& listener);
    void UpdateTrigger(SGamepadState& state, int index, float value, CWidgetsInputManager& listener);
    void UpdateStick(SGamepadState& state, int index, const vec2& value, CWidgetsInputManager& listener);
    void UpdateSystemPinch(const SSystemGestureInfo& gesture, CWidgetsInputManager& listener);
    void SetPointerInside(bool inside);
    void RetireSequences(CWidgetsInputManager& listener);
    void SendVibration(SGamepadState& state);

    vec2 m_PointerPosition{};
    vec2 m_PreviousPointerPosition{};
    std::array<bool, 3> m_MouseButtonDown{};
    std::array<bool, 3> m_MouseButtonPressed{};
    std::array<bool, 3> m_MouseButtonReleased{};
    bool m_PointerInside = false;
    std::map<int, SPointerEvent> m_Pointers;
    std::array<KeyState, kKeyCount> m_Keys{};
    std::map<int, std::unique_ptr<SGamepadState>> m_Gamepads;
    SPinchGestureEventInfo m_SystemPinch;
    int m_SystemPinchKey = -1;
    std::map<int, int> m_SequenceKeys;
    std::map<int, std::shared_ptr<CGestureSequence>> m_Sequences;
    vec2 m_LastInputPosition{};
    bool m_TouchReported = false;
};

}  // namespace zk
