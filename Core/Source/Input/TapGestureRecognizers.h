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
    const vec2& GetPosition() override { return m_downPosition; }

private:
    int m_pointer = -1;
    uint32_t m_downTime = 0;
    vec2 m_downPosition{};
    float m_tolerance;
    uint32_t m_timeLimit = 600;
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
    std::array<Slot, 4> m_slots{};
    float m_tolerance;
    uint32_t m_timeLimit = 600;
};

}  // namespace zk
