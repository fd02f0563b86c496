#include "Core/Source/Input/TouchGestureRecognizers.h"

#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/HighInputEventsListener.h"

namespace zk {

using namespace gesture;

namespace {

bool IsFinal(int state) {
    return state == EGestureState::Ended || state == EGestureState::Cancelled || state == EGestureState::Failed;
}

bool IsWaiting(int state) { return state == EGestureState::Possible || state == EGestureState::Recognized; }

bool IsRunning(int state) { return state == EGestureState::Started || state == EGestureState::Updated; }

// Adopts the first pointer; true when the event belongs to it. Another
// pointer fails a waiting recogniser and cancels a running one.
bool OwnPointer(IGestureRecognizer& r, int& pointer, int id) {
    if (pointer == -1) pointer = id;
    if (id == pointer) return true;
    if (IsWaiting(r.State)) {
        r.Fail();
    } else {
        r.Cancel();
    }
    return false;
}

void TouchFailFromWaiting(IGestureRecognizer& r) {
    if (IsWaiting(r.State)) r.State = EGestureState::Failed;
}

}  // namespace

void CFirstTouchGestureRecognizer::Reset() {
    GestureType = EGestureType::FirstTouch;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_Position = {};
}

void CFirstTouchGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CFirstTouchGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Recognized || State == EGestureState::Performed || State == EGestureState::Failed)
        return;
    if (e.phase != PointerBegan) return;
    m_Position = e.position;
    State = EGestureState::Recognized;
}

void CFirstTouchGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    SGestureEventInfo info{0, EGestureType::FirstTouch, EGestureState::Performed, m_Position};
    if (Listener) Listener->OnGesturePerformed(SequenceKey, &info);
}

CLongPressGestureRecognizer::CLongPressGestureRecognizer() : m_Tolerance(Cm(0.5f)) { Reset(); }

void CLongPressGestureRecognizer::Reset() {
    GestureType = EGestureType::LongPress;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::LongPress;
    m_Record.State = EGestureState::Possible;
    m_Pointer = -1;
}

void CLongPressGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CLongPressGestureRecognizer::Cancel() {
    if (State != EGestureState::Started) return;
    m_Record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

void CLongPressGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (IsFinal(State) || !OwnPointer(*this, m_Pointer, e.id)) return;
    const bool beyond = Dist(e.position, m_DownPosition) > m_Tolerance;
    switch (e.phase) {
        case PointerBegan:
            m_Record.State = State = EGestureState::Possible;
            m_Record.Position = m_DownPosition = e.position;
            m_DownTime = e.time;
            break;
        case PointerMoved:
            if (State == EGestureState::Possible && Elapsed(e.time, m_DownTime) > 300)
                State = EGestureState::Recognized;
            if (beyond) {
                if (IsWaiting(State)) {
                    Fail();
                } else {
                    Cancel();
                }
            }
            break;
        case PointerEnded:
            if (IsWaiting(State)) {
                Fail();
            } else if (State == EGestureState::Started && !beyond) {
                m_Record.State = State = EGestureState::Ended;
                m_Record.Position = m_DownPosition;
                if (Listener) Listener->OnGestureEnd(SequenceKey, &m_Record);
            } else {
                Cancel();
            }
            break;
        case PointerCancelled:
            if (IsWaiting(State)) {
                Fail();
            } else {
                Cancel();
            }
            break;
        default:
            break;
    }
}

void CLongPressGestureRecognizer::Update(unsigned now) {
    if (State == EGestureState::Possible && m_Pointer != -1 && Elapsed(now, m_DownTime) > 300) {
        State = EGestureState::Recognized;
    }
}

void CLongPressGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_Record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
}

CPressGestureRecognizer::CPressGestureRecognizer() : m_Tolerance(Cm(0.5f)) { Reset(); }

void CPressGestureRecognizer::Reset() {
    GestureType = EGestureType::Press;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::Press;
    m_Record.State = EGestureState::Possible;
    m_Pointer = -1;
}

void CPressGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CPressGestureRecognizer::Cancel() {
    if (State != EGestureState::Started) return;
    m_Record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

void CPressGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (IsFinal(State) || !OwnPointer(*this, m_Pointer, e.id)) return;
    const bool beyond = Dist(e.position, m_DownPosition) > m_Tolerance;
    switch (e.phase) {
        case PointerBegan:
            m_Record.State = State = EGestureState::Recognized;
            m_Record.Position = m_DownPosition = e.position;
            break;
        case PointerMoved:
        case PointerCancelled:
            if (e.phase == PointerMoved && !beyond) break;
            if (State == EGestureState::Recognized) {
                Fail();
            } else if (State == EGestureState::Started) {
                Cancel();
            }
            break;
        case PointerEnded:
            if (State == EGestureState::Recognized) {
                Fail();
            } else if (State == EGestureState::Started) {
                if (beyond) {
                    Cancel();
                } else {
                    m_Record.State = State = EGestureState::Ended;
                    if (Listener) Listener->OnGestureEnd(SequenceKey, &m_Record);
                }
            }
            break;
        default:
            break;
    }
}

void CPressGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_Record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
}

std::set<int> CSimpleTouchGestureRecognizer::GetSimultaneousGestures() {
    return {EGestureType::Tap,   EGestureType::Drag,      EGestureType::Grab, EGestureType::FirstTouch,
            EGestureType::Flick, EGestureType::LongPress, EGestureType::Press};
}

void CSimpleTouchGestureRecognizer::Reset() {
    GestureType = EGestureType::SimpleTouch;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::SimpleTouch;
    m_Record.State = EGestureState::Possible;
    m_Pointer = -1;
}

void CSimpleTouchGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CSimpleTouchGestureRecognizer::Cancel() {
    if (!IsRunning(State)) return;
    m_Record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

void CSimpleTouchGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (IsFinal(State) || !OwnPointer(*this, m_Pointer, e.id)) return;
    switch (e.phase) {
        case PointerBegan:
            m_Record.State = State = EGestureState::Recognized;
            m_Record.Position = m_DownPosition = e.position;
            m_Record.Pressure = e.pressure;
            break;
        case PointerMoved:
            if (State == EGestureState::Recognized) {
                m_Record.Position = e.position;
            } else if (IsRunning(State)) {
                m_Record.State = State = EGestureState::Updated;
                m_Record.Position = e.position;
                m_Record.Pressure = e.pressure;
                if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_Record);
            }
            break;
        case PointerEnded:
            if (State == EGestureState::Recognized) {
                State = EGestureState::Failed;
            } else if (IsRunning(State)) {
                m_Record.State = State = EGestureState::Ended;
                m_Record.Position = e.position;
                m_Record.Pressure = 0.0f;
                if (Listener) Listener->OnGestureEnd(SequenceKey, &m_Record);
            }
            break;
        case PointerCancelled:
            if (State == EGestureState::Recognized) {
                State = EGestureState::Failed;
            } else {
                Cancel();
            }
            break;
        default:
            break;
    }
}

void CSimpleTouchGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    const vec2 saved = m_Record.Position;
    m_Record.Position = m_DownPosition;
    m_Record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
    if (State != EGestureState::Started || saved == m_DownPosition) return;
    m_Record.State = State = EGestureState::Updated;
    m_Record.Position = saved;
    if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_Record);
}

}  // namespace zk
