#pragma once
// Discrete gestures of motion and order: the flick (a quick straight
// stroke) and one-two-three (three fingers down in order, lifted in order).

#include "Core/Source/Input/GestureRecognition.h"

#include <array>
#include <vector>

namespace zk {

class CFlickGestureRecognizer : public IGestureRecognizer {
public:
    CFlickGestureRecognizer();
    std::set<int> GetRequiredFailures() override { return {EGestureType::Tap}; }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override { State = EGestureState::Failed; }

private:
    int m_pointer = -1;
    uint32_t m_downTime = 0;
    uint32_t m_motionTime = 0;
    vec2 m_downPosition{};
    vec2 m_motionPosition{};
    float m_motionAngle = 0.0f;
    bool m_motionStarted = false;
    vec2 m_velocity{};
    float m_threshold;
};

class COneTwoThreeGestureRecognizer : public IGestureRecognizer {
public:
    COneTwoThreeGestureRecognizer() { Reset(); }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned) override {}
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override { State = EGestureState::Failed; }

private:
    std::vector<int> m_ids;
    std::array<bool, 4> m_down{};
    int m_stage = 0;
};

}  // namespace zk
