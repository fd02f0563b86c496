#pragma once
// The drag family: the one-finger drag, the second drag (a drag that starts
// watching after the sequence's first release) and the scene drag (a drag
// that becomes possible once two or more fingers have touched).

#include "Core/Source/Input/GestureRecognition.h"

#include <map>
#include <set>

namespace zk {

class CDragGestureRecognizer : public IGestureRecognizer {
public:
    CDragGestureRecognizer();
    std::set<int> GetRequiredFailures() override;
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override;
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;
    const vec2& GetPosition() override { return m_DownPosition; }
    const SDragGestureEventInfo& GetRecord() const { return m_Record; }

protected:
    bool IsRunning() const { return State == EGestureState::Started || State == EGestureState::Updated; }
    void ProcessAsDrag(const SPointerEvent& event);
    int m_SecondPointer = -1;

private:
    void ProcessOwnPointer(const SPointerEvent& event);

    SDragGestureEventInfo m_Record;
    int m_Pointer = -1;
    vec2 m_DownPosition{};
    vec2 m_SecondFirstPosition{};
    uint32_t m_DownTime = 0;
    float m_Threshold;
    float m_SecondTolerance;
};

class CSecondDragGestureRecognizer : public CDragGestureRecognizer {
public:
    CSecondDragGestureRecognizer();
    bool IsFinished() override;
    std::set<int> GetRequiredFailures() override;
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Reset() override;
    bool IsWaiting() const { return m_Waiting; }

private:
    bool m_Waiting = true;
};

class CSceneDragGestureRecognizer : public IGestureRecognizer {
public:
    CSceneDragGestureRecognizer();
    std::set<int> GetRequiredFailures() override { return {EGestureType::Drag}; }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned) override {}
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;
    const vec2& GetPosition() override { return m_Reference; }

private:
    SDragGestureEventInfo m_Record;
    std::set<int> m_Down;
    std::map<int, vec2> m_Positions;
    size_t m_LargestCount = 0;
    vec2 m_Reference{};
    float m_Threshold;
};

}  // namespace zk
