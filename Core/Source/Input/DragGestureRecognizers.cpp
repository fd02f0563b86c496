#include "Core/Source/Input/DragGestureRecognizers.h"

#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/HighInputEventsListener.h"

#include <algorithm>

namespace zk {

using namespace gesture;

CDragGestureRecognizer::CDragGestureRecognizer() : m_threshold(Cm(0.1f)), m_secondTolerance(Cm(0.5f)) {
    CDragGestureRecognizer::Reset();
}

void CDragGestureRecognizer::Reset() {
    GestureType = EGestureType::Drag;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_record.GestureType = EGestureType::Drag;
    m_record.State = EGestureState::Cancelled;
    m_pointer = -1;
    m_secondPointer = -1;
}

std::set<int> CDragGestureRecognizer::GetRequiredFailures() {
    return {EGestureType::Tap, EGestureType::LongPress, EGestureType::Press};
}

void CDragGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) { ProcessAsDrag(e); }

void CDragGestureRecognizer::ProcessAsDrag(const SPointerEvent& e) {
    if (State == EGestureState::Ended || State == EGestureState::Cancelled || State == EGestureState::Failed) return;
    if (m_pointer == -1) m_pointer = e.id;
    if (e.id == m_pointer) {
        ProcessOwnPointer(e);
        return;
    }
    if (m_secondPointer == -1) {
        m_secondPointer = e.id;
        m_secondFirstPosition = e.position;
        if (IsRunning()) return;
    } else if (e.id == m_secondPointer && Dist(e.position, m_secondFirstPosition) <= m_secondTolerance) {
        return;
    }
    if (IsRunning()) {
        Cancel();
    } else {
        Fail();
    }
}

void CDragGestureRecognizer::ProcessOwnPointer(const SPointerEvent& e) {
    switch (e.phase) {
        case PointerBegan:
            m_record.State = State = EGestureState::Possible;
            m_record.Position = m_record.StartPosition = m_downPosition = e.position;
            m_record.Velocity = {};
            m_downTime = e.time;
            m_record.Pressure = e.pressure;
            return;
        case PointerMoved:
            if (State == EGestureState::Possible || State == EGestureState::Recognized) {
                m_record.Position = e.position;
                m_record.Velocity = e.velocity;
                m_record.Pressure = e.pressure;
                if (State == EGestureState::Possible) {
                    if (Elapsed(e.time, m_downTime) > 1000) {
                        Fail();
                    } else if (Dist(m_record.Position, m_downPosition) > m_threshold) {
                        State = EGestureState::Recognized;
                    }
                }
            } else if (IsRunning()) {
                m_record.State = State = EGestureState::Updated;
                m_record.Delta = Sub(e.position, m_record.Position);
                m_record.Position = e.position;
                m_record.Velocity = e.velocity;
                m_record.Pressure = e.pressure;
                if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_record);
            }
            return;
        case PointerEnded:
            if (IsRunning()) {
                m_record.State = State = EGestureState::Ended;
                m_record.Delta = Sub(e.position, m_record.Position);
                m_record.Position = e.position;
                m_record.Velocity = e.velocity;
                m_record.Pressure = 0.0f;
                if (Listener) Listener->OnGestureEnd(SequenceKey, &m_record);
            } else {
                Fail();
            }
            return;
        case PointerCancelled:
            if (IsRunning()) {
                Cancel();
            } else {
                Fail();
            }
            return;
        default:
            Cancel();
            return;
    }
}

void CDragGestureRecognizer::Update(unsigned now) {
    if (State == EGestureState::Possible && m_record.State == EGestureState::Possible &&
        Elapsed(now, m_downTime) > 1000) {
        Fail();
    }
}

void CDragGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    const vec2 saved = m_record.Position;
    const vec2 savedVelocity = m_record.Velocity;
    m_record.State = State = EGestureState::Started;
    m_record.Position = m_downPosition;
    m_record.Delta = {};
    m_record.Velocity = {};
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_record);
    if (State != EGestureState::Started || saved == m_downPosition) return;
    m_record.State = State = EGestureState::Updated;
    m_record.Position = saved;
    m_record.Velocity = savedVelocity;
    m_record.Delta = Sub(saved, m_downPosition);
    if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_record);
}

void CDragGestureRecognizer::Fail() {
    if (State != EGestureState::Possible && State != EGestureState::Recognized) return;
    m_record.State = State = EGestureState::Failed;
    if (Listener) Listener->OnGestureFailed(SequenceKey, &m_record);
}

void CDragGestureRecognizer::Cancel() {
    if (!IsRunning()) return;
    m_record.State = State = EGestureState::Cancelled;
    m_record.Delta = {};
    m_record.Velocity = {};
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_record);
}

CSecondDragGestureRecognizer::CSecondDragGestureRecognizer() { CSecondDragGestureRecognizer::Reset(); }

void CSecondDragGestureRecognizer::Reset() {
    CDragGestureRecognizer::Reset();
    GestureType = EGestureType::SecondDrag;
    DeferredBegin = true;
}

bool CSecondDragGestureRecognizer::IsFinished() {
    return State == EGestureState::Possible || IGestureRecognizer::IsFinished();
}

std::set<int> CSecondDragGestureRecognizer::GetRequiredFailures() {
    return {EGestureType::Tap, EGestureType::Drag, EGestureType::Grab, EGestureType::LongPress, EGestureType::Press};
}

void CSecondDragGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (!m_waiting) ProcessAsDrag(e);
    if (e.id != m_secondPointer && (e.phase == PointerEnded || e.phase == PointerCancelled)) {
        m_waiting = false;
        Reset();
    }
}

CSceneDragGestureRecognizer::CSceneDragGestureRecognizer() : m_threshold(Cm(0.1f)) { Reset(); }

void CSceneDragGestureRecognizer::Reset() {
    GestureType = EGestureType::SceneDrag;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_record.GestureType = EGestureType::SceneDrag;
    m_record.State = EGestureState::Cancelled;
}

void CSceneDragGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Ended || State == EGestureState::Cancelled || State == EGestureState::Failed) return;
    m_positions[e.id] = e.position;
    if (e.phase == PointerEnded || e.phase == PointerCancelled) {
        m_down.erase(e.id);
        if (m_down.size() == 1) m_reference = m_positions[*m_down.begin()];
    } else if (e.phase == PointerBegan) {
        m_down.insert(e.id);
    }
    m_largestCount = std::max(m_largestCount, m_down.size());
    const bool running = State == EGestureState::Started || State == EGestureState::Updated;
    if (m_down.size() != 1) {
        if (running) {
            m_record.State = State = EGestureState::Ended;
            m_record.Delta = {};
            m_record.Velocity = {};
            if (Listener) Listener->OnGestureEnd(SequenceKey, &m_record);
        }
        if (m_down.size() < 2) {
            Fail();
        } else {
            Reset();
        }
        return;
    }
    if (e.phase > PointerEnded) {
        Cancel();
        return;
    }
    if (e.phase != PointerMoved) return;
    if (State == EGestureState::Possible || State == EGestureState::Recognized) {
        m_record.Position = e.position;
        m_record.Velocity = e.velocity;
        if (State == EGestureState::Possible && m_largestCount >= 2 && Dist(e.position, m_reference) > m_threshold) {
            State = EGestureState::Recognized;
        }
    } else if (running) {
        m_record.State = State = EGestureState::Updated;
        m_record.Delta = Sub(e.position, m_record.Position);
        m_record.Position = e.position;
        m_record.Velocity = e.velocity;
        if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_record);
    }
}

void CSceneDragGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_record.State = State = EGestureState::Started;
    m_record.Delta = {};
    m_record.Velocity = {};
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_record);
}

void CSceneDragGestureRecognizer::Fail() {
    if (State != EGestureState::Possible && State != EGestureState::Recognized) return;
    m_record.State = State = EGestureState::Failed;
    if (Listener) Listener->OnGestureFailed(SequenceKey, &m_record);
}

void CSceneDragGestureRecognizer::Cancel() {
    if (State != EGestureState::Started && State != EGestureState::Updated) return;
    m_record.State = State = EGestureState::Cancelled;
    m_record.Delta = {};
    m_record.Velocity = {};
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_record);
}

}  // namespace zk
