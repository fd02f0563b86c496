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
    int m_Pointer = -1;
    uint32_t m_DownTime = 0;
    uint32_t m_MotionTime = 0;
    vec2 m_DownPosition{};
    vec2 m_MotionPosition{};
    float m_MotionAngle = 0.0f;
    bool m_MotionStarted = false;
    vec2 m_Velocity{};
    float m_Threshold;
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
    std::vector<int> m_Ids;
    std::array<bool, 4> m_Down{};
    int m_Stage = 0;
};

}  // namespace zk
