#pragma once
// The tap and the four-finger tap: discrete gestures of fingers that go
// down and up again within a distance and a time.

#include "Core/Source/Input/GestureRecognition.h"

#include <array>

namespace zk {

class CTapGestureRecognizer : public IGestureRecognizer {
public:
    CTapGestureRecognizer();
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override { State = EGestureState::Failed; }
    const vec2& GetPosition() override { return m_DownPosition; }

private:
    int m_Pointer = -1;
    uint32_t m_DownTime = 0;
    vec2 m_DownPosition{};
    float m_Tolerance;
    uint32_t m_TimeLimit = 600;
};

class CTapFourGestureRecognizer : public IGestureRecognizer {
public:
    CTapFourGestureRecognizer();
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override { State = EGestureState::Failed; }

private:
    struct Slot {
        int id = -1;
        uint32_t downTime = 0;
        vec2 downPosition{};
    };
    std::array<Slot, 4> m_Slots{};
    float m_Tolerance;
    uint32_t m_TimeLimit = 600;
};

}  // namespace zk
