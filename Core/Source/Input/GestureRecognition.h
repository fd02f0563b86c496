#pragma once
// What every gesture recogniser shares: the gesture kinds and states, the
// records handed to listeners, and the recogniser interface the input
// state's gesture sequences drive.

#include "Core/Source/Input/LowLevelEvent.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace zk {

class CWidget;
class IHighInputEventsListener;

struct EGestureType {
    enum Value : int32_t {
        Tap = 0,
        Drag = 1,
        Grab = 2,
        Pinch = 3,
        Rotation = 4,
        FirstTouch = 5,
        Flick = 6,
        LongPress = 7,
        Press = 8,
        SimpleTouch = 9,
        FourTap = 10,
        FirstUserGesture = 11,
        LastUserGesture = 20,
        SecondDrag = 21,
        OneTwoThree = 22,
        SceneDrag = 23,
    };
    static std::string ToString(int kind);
};

struct EGestureState {
    enum Value : int32_t {
        Possible = 0,
        Recognized = 1,
        Performed = 2,
        Started = 3,
        Updated = 4,
        Ended = 5,
        Cancelled = 6,
        Failed = 7,
    };
};

struct SGestureEventInfo {
    int32_t InputDevice = 0;
    int32_t GestureType = 0;
    int32_t State = 0;
    vec2 Position{};
    int32_t Reserved = 0;
    uint32_t TimeStamp = 0;
    float Pressure = 0.0f;
};

// The input-device word of a gesture made by touch (the mouse's is 1).
inline constexpr int32_t kTouchInputDevice = 8;

// A Press gesture of a touch. The mouse's presses are recognised as well, but
// controls take a mouse press through their click, so they act on this one
// only and a click is never handled twice.
inline bool IsTouchPressGesture(const SGestureEventInfo* info) {
    return info && info->InputDevice == kTouchInputDevice && info->GestureType == EGestureType::Press;
}

struct SFlickGestureEventInfo : SGestureEventInfo {
    vec2 Velocity{};
};

struct SPinchGestureEventInfo : SGestureEventInfo {
    float Scale = 1.0f;
    float ScaleChange = 1.0f;
    vec2 WidgetScale{1.0f, 1.0f};
};

struct SRotationGestureEventInfo : SGestureEventInfo {
    float Angle = 0.0f;
    float AngleChange = 0.0f;
    float WidgetRotation = 0.0f;
};

struct SDragGestureEventInfo : SGestureEventInfo {
    SDragGestureEventInfo() { GestureType = EGestureType::Drag; }
    vec2 Offset{};
    vec2 LocalPosition{};
    vec2 Delta{};
    vec2 StartPosition{};
    vec2 Velocity{};
    int32_t RenderLayer = 7;
    std::shared_ptr<CWidget> TargetWidget;
    std::shared_ptr<CWidget> HoverWidget;
};

struct SGrabGestureEventInfo : SGestureEventInfo {
    SGrabGestureEventInfo() { GestureType = EGestureType::Grab; }
    int32_t Mode = 3;
    int32_t Modifiers = 0;
    vec2 Offset{};
    vec2 LocalPosition{};
    vec2 StartPosition{};
    vec2 TapPosition{};
    int32_t RenderLayer = 7;
    bool KeepGrab = false;
    std::shared_ptr<CWidget> TargetWidget;
    std::shared_ptr<CWidget> HoverWidget;
    int32_t Reserved3 = 0;
    bool FastGrab = false;
};

class IGestureRecognizer {
public:
    virtual ~IGestureRecognizer() = default;
    // True in states 2, 5, 6 and 7.
    virtual bool IsFinished();
    virtual std::set<int> GetRequiredFailures() { return {}; }
    virtual std::set<int> GetExcludingGestures() { return {}; }
    virtual std::set<int> GetBlockedGestures() { return {}; }
    virtual std::set<int> GetSimultaneousGestures() { return {}; }
    virtual void ProcessPointerEvent(const SPointerEvent& event) = 0;
    virtual void Update(unsigned nowMs) = 0;
    virtual void Reset() = 0;
    virtual void Begin() = 0;
    virtual void RequestBegin() { BeginRequested = true; }
    virtual void Fail() = 0;
    virtual void Cancel() = 0;
    virtual const vec2& GetPosition();

    int32_t GestureType = -1;
    int32_t State = EGestureState::Possible;
    bool IsDiscrete = true;
    bool DeferredBegin = false;
    bool BeginRequested = false;
    int32_t SequenceKey = 0;
    std::shared_ptr<IHighInputEventsListener> Listener;
};

}  // namespace zk
