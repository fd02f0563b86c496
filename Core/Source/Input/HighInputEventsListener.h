#pragma once
// High-level input notifications the input state and the gesture recognisers
// send; positions are game positions.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

struct SGestureEventInfo;

class IHighInputEventsListener {
public:
    virtual ~IHighInputEventsListener() = default;
    virtual void OnKeyDown(int key, int modifiers) = 0;
    virtual void OnKeyUp(int key, int modifiers) = 0;
    virtual void OnChar(int code) = 0;
    virtual void MouseButtonDown(const vec2& position, int button, int modifiers) = 0;
    virtual void MouseButtonUp(const vec2& position, int button, int modifiers) = 0;
    virtual void OnMouseMove(const vec2& position, int modifiers) = 0;
    virtual void OnMouseWheel(const vec2& position, float delta, int modifiers) = 0;
    virtual void OnTap(int sequenceKey, const vec2* position) = 0;
    virtual void OnGestureStart(int sequenceKey, SGestureEventInfo* info) = 0;
    virtual void OnGestureUpdate(int sequenceKey, SGestureEventInfo* info) = 0;
    virtual void OnGestureEnd(int sequenceKey, SGestureEventInfo* info) = 0;
    virtual void OnGestureCancel(int sequenceKey, SGestureEventInfo* info) = 0;
    virtual void OnGesturePerformed(int sequenceKey, SGestureEventInfo* info) = 0;
    virtual void OnGestureFailed(int sequenceKey, SGestureEventInfo* info) = 0;
    virtual void OnIdle(unsigned timeMs) = 0;
    virtual void OnGamepadConnected(int gamepad) = 0;
    virtual void OnGamepadDisconnected(int gamepad) = 0;
    virtual void OnGamepadButtonDown(int gamepad, int button) = 0;
    virtual void OnGamepadButtonUp(int gamepad, int button) = 0;
    virtual void OnGamepadTrigger(int gamepad, int index, float value) = 0;
    virtual void OnGamepadStick(int gamepad, int index, const vec2& value) = 0;
};

}  // namespace zk
