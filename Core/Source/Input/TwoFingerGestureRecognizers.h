#pragma once
// Pinch and rotation: continuous gestures of two fingers.

#include "Core/Source/Input/GestureRecognition.h"

#include <array>

namespace zk {

// The two tracked fingers of a pinch or rotation.
struct STwoPointers {
    std::array<int, 2> ids{-1, -1};
    std::array<vec2, 2> start{};
    std::array<vec2, 2> current{};
    std::array<uint32_t, 2> downTime{};
    // The slot of the pointer (adopting it when a slot is free), or -1.
    int SlotOf(int id);
    float StartDistance() const;
    float CurrentDistance() const;
    vec2 Midpoint() const;
};

class CPinchGestureRecognizer : public IGestureRecognizer {
public:
    CPinchGestureRecognizer();
    std::set<int> GetRequiredFailures() override { return {EGestureType::Drag}; }
    std::set<int> GetSimultaneousGestures() override { return {EGestureType::Rotation}; }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;

private:
    void Notify(bool end);

    SPinchGestureEventInfo m_Record;
    STwoPointers m_Pointers;
    float m_Threshold;
};

class CRotationGestureRecognizer : public IGestureRecognizer {
public:
    CRotationGestureRecognizer();
    std::set<int> GetSimultaneousGestures() override { return {EGestureType::Pinch}; }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;

private:
    SRotationGestureEventInfo m_Record;
    STwoPointers m_Pointers;
    // The pointer vector's angle at the last notification.
    float m_LastAngle = 0.0f;
};

}  // namespace zk
