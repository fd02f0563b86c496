#include "Core/Source/Input/DragGestureRecognizers.h"

#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/HighInputEventsListener.h"

#include <algorithm>

namespace zk {

using namespace gesture;

CDragGestureRecognizer::CDragGestureRecognizer() : m_Threshold(Cm(0.1f)), m_SecondTolerance(Cm(0.5f)) {
    CDragGestureRecognizer::Reset();
}

void CDragGestureRecognizer::Reset() {
    GestureType = EGestureType::Drag;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::Drag;
    m_Record.State = EGestureState::Cancelled;
    m_Pointer = -1;
    m_SecondPointer = -1;
}

std::set<int> CDragGestureRecognizer::GetRequiredFailures() {
    return {EGestureType::Tap, EGestureType::LongPress, EGestureType::Press};
}

void CDragGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) { ProcessAsDrag(e); }

void CDragGestureRecognizer::ProcessAsDrag(const SPointerEvent& e) {
    if (State == EGestureState::Ended || State == EGestureState::Cancelled || State == EGestureState::Failed) return;
    if (m_Pointer == -1) m_Pointer = e.id;
    if (e.id == m_Pointer) {
        ProcessOwnPointer(e);
        return;
    }
    if (m_SecondPointer == -1) {
        m_SecondPointer = e.id;
        m_SecondFirstPosition = e.position;
        if (IsRunning()) return;
    } else if (e.id == m_SecondPointer && Dist(e.position, m_SecondFirstPosition) <= m_SecondTolerance) {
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
            m_Record.State = State = EGestureState::Possible;
            m_Record.Position = m_Record.StartPosition = m_DownPosition = e.position;
            m_Record.Velocity = {};
            m_DownTime = e.time;
            m_Record.Pressure = e.pressure;
            return;
        case PointerMoved:
            if (State == EGestureState::Possible || State == EGestureState::Recognized) {
                m_Record.Position = e.position;
                m_Record.Velocity = e.velocity;
                m_Record.Pressure = e.pressure;
                if (State == EGestureState::Possible) {
                    if (Elapsed(e.time, m_DownTime) > 1000) {
                        Fail();
                    } else if (Dist(m_Record.Position, m_DownPosition) > m_Threshold) {
                        State = EGestureState::Recognized;
                    }
                }
            } else if (IsRunning()) {
                m_Record.State = State = EGestureState::Updated;
                m_Record.Delta = Sub(e.position, m_Record.Position);
                m_Record.Position = e.position;
                m_Record.Velocity = e.velocity;
                m_Record.Pressure = e.pressure;
                if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_Record);
            }
            return;
        case PointerEnded:
            if (IsRunning()) {
                m_Record.State = State = EGestureState::Ended;
                m_Record.Delta = Sub(e.position, m_Record.Position);
                m_Record.Position = e.position;
                m_Record.Velocity = e.velocity;
                m_Record.Pressure = 0.0f;
                if (Listener) Listener->OnGestureEnd(SequenceKey, &m_Record);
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
    if (State == EGestureState::Possible && m_Record.State == EGestureState::Possible &&
        Elapsed(now, m_DownTime) > 1000) {
        Fail();
    }
}

void CDragGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    const vec2 saved = m_Record.Position;
    const vec2 savedVelocity = m_Record.Velocity;
    m_Record.State = State = EGestureState::Started;
    m_Record.Position = m_DownPosition;
    m_Record.Delta = {};
    m_Record.Velocity = {};
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
    if (State != EGestureState::Started || saved == m_DownPosition) return;
    m_Record.State = State = EGestureState::Updated;
    m_Record.Position = saved;
    m_Record.Velocity = savedVelocity;
    m_Record.Delta = Sub(saved, m_DownPosition);
    if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_Record);
}

void CDragGestureRecognizer::Fail() {
    if (State != EGestureState::Possible && State != EGestureState::Recognized) return;
    m_Record.State = State = EGestureState::Failed;
    if (Listener) Listener->OnGestureFailed(SequenceKey, &m_Record);
}

void CDragGestureRecognizer::Cancel() {
    if (!IsRunning()) return;
    m_Record.State = State = EGestureState::Cancelled;
    m_Record.Delta = {};
    m_Record.Velocity = {};
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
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
    if (!m_Waiting) ProcessAsDrag(e);
    if (e.id != m_SecondPointer && (e.phase == PointerEnded || e.phase == PointerCancelled)) {
        m_Waiting = false;
        Reset();
    }
}

CSceneDragGestureRecognizer::CSceneDragGestureRecognizer() : m_Threshold(Cm(0.1f)) { Reset(); }

void CSceneDragGestureRecognizer::Reset() {
    GestureType = EGestureType::SceneDrag;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::SceneDrag;
    m_Record.State = EGestureState::Cancelled;
}

void CSceneDragGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Ended || State == EGestureState::Cancelled || State == EGestureState::Failed) return;
    m_Positions[e.id] = e.position;
    if (e.phase == PointerEnded || e.phase == PointerCancelled) {
        m_Down.erase(e.id);
        if (m_Down.size() == 1) m_Reference = m_Positions[*m_Down.begin()];
    } else if (e.phase == PointerBegan) {
        m_Down.insert(e.id);
    }
    m_LargestCount = std::max(m_LargestCount, m_Down.size());
    const bool running = State == EGestureState::Started || State == EGestureState::Updated;
    if (m_Down.size() != 1) {
        if (running) {
            m_Record.State = State = EGestureState::Ended;
            m_Record.Delta = {};
            m_Record.Velocity = {};
            if (Listener) Listener->OnGestureEnd(SequenceKey, &m_Record);
        }
        if (m_Down.size() < 2) {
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
        m_Record.Position = e.position;
        m_Record.Velocity = e.velocity;
        if (State == EGestureState::Possible && m_LargestCount >= 2 && Dist(e.position, m_Reference) > m_Threshold) {
            State = EGestureState::Recognized;
        }
    } else if (running) {
        m_Record.State = State = EGestureState::Updated;
        m_Record.Delta = Sub(e.position, m_Record.Position);
        m_Record.Position = e.position;
        m_Record.Velocity = e.velocity;
        if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_Record);
    }
}

void CSceneDragGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_Record.State = State = EGestureState::Started;
    m_Record.Delta = {};
    m_Record.Velocity = {};
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
}

void CSceneDragGestureRecognizer::Fail() {
    if (State != EGestureState::Possible && State != EGestureState::Recognized) return;
    m_Record.State = State = EGestureState::Failed;
    if (Listener) Listener->OnGestureFailed(SequenceKey, &m_Record);
}

void CSceneDragGestureRecognizer::Cancel() {
    if (State != EGestureState::Started && State != EGestureState::Updated) return;
    m_Record.State = State = EGestureState::Cancelled;
    m_Record.Delta = {};
    m_Record.Velocity = {};
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

}  // namespace zk
