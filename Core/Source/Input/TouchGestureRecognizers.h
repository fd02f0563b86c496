#pragma once
// One-finger recognisers that hold or touch: first touch, long press, press
// and simple touch.

#include "Core/Source/Input/GestureRecognition.h"

namespace zk {

class CFirstTouchGestureRecognizer : public IGestureRecognizer {
public:
    CFirstTouchGestureRecognizer() { Reset(); }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned) override {}
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override { State = EGestureState::Failed; }

private:
    vec2 m_Position{};
};

// Long press (held still 300 ms) and press (recognised at once); both end
// when released near the down position.
class CLongPressGestureRecognizer : public IGestureRecognizer {
public:
    CLongPressGestureRecognizer();
    std::set<int> GetRequiredFailures() override { return {EGestureType::Tap}; }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;

private:
    SGestureEventInfo m_Record;
    int m_Pointer = -1;
    uint32_t m_DownTime = 0;
    vec2 m_DownPosition{};
    float m_Tolerance;
};

class CPressGestureRecognizer : public IGestureRecognizer {
public:
    CPressGestureRecognizer();
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned) override {}
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;

private:
    SGestureEventInfo m_Record;
    int m_Pointer = -1;
    vec2 m_DownPosition{};
    float m_Tolerance;
};

class CSimpleTouchGestureRecognizer : public IGestureRecognizer {
public:
    CSimpleTouchGestureRecognizer() { Reset(); }
    std::set<int> GetSimultaneousGestures() override;
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned) override {}
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;

private:
    SGestureEventInfo m_Record;
    int m_Pointer = -1;
    vec2 m_DownPosition{};
};

}  // namespace zk
