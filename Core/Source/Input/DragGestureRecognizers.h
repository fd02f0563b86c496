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
    const vec2& GetPosition() override { return m_downPosition; }
    const SDragGestureEventInfo& GetRecord() const { return m_record; }

protected:
    bool IsRunning() const { return State == EGestureState::Started || State == EGestureState::Updated; }
    void ProcessAsDrag(const SPointerEvent& event);
    int m_secondPointer = -1;

private:
    void ProcessOwnPointer(const SPointerEvent& event);

    SDragGestureEventInfo m_record;
    int m_pointer = -1;
    vec2 m_downPosition{};
    vec2 m_secondFirstPosition{};
    uint32_t m_downTime = 0;
    float m_threshold;
    float m_secondTolerance;
};

class CSecondDragGestureRecognizer : public CDragGestureRecognizer {
public:
    CSecondDragGestureRecognizer();
    bool IsFinished() override;
    std::set<int> GetRequiredFailures() override;
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Reset() override;
    bool IsWaiting() const { return m_waiting; }

private:
    bool m_waiting = true;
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
    const vec2& GetPosition() override { return m_reference; }

private:
    SDragGestureEventInfo m_record;
    std::set<int> m_down;
    std::map<int, vec2> m_positions;
    size_t m_largestCount = 0;
    vec2 m_reference{};
    float m_threshold;
};

}  // namespace zk
