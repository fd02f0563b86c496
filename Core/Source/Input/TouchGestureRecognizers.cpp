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
    m_position = {};
}

void CFirstTouchGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CFirstTouchGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Recognized || State == EGestureState::Performed || State == EGestureState::Failed)
        return;
    if (e.phase != PointerBegan) return;
    m_position = e.position;
    State = EGestureState::Recognized;
}

void CFirstTouchGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    SGestureEventInfo info{0, EGestureType::FirstTouch, EGestureState::Performed, m_position};
    if (Listener) Listener->OnGesturePerformed(SequenceKey, &info);
}

CLongPressGestureRecognizer::CLongPressGestureRecognizer() : m_tolerance(Cm(0.5f)) { Reset(); }

void CLongPressGestureRecognizer::Reset() {
    GestureType = EGestureType::LongPress;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_record.GestureType = EGestureType::LongPress;
    m_record.State = EGestureState::Possible;
    m_pointer = -1;
}

void CLongPressGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CLongPressGestureRecognizer::Cancel() {
    if (State != EGestureState::Started) return;
    m_record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_record);
}

void CLongPressGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (IsFinal(State) || !OwnPointer(*this, m_pointer, e.id)) return;
    const bool beyond = Dist(e.position, m_downPosition) > m_tolerance;
    switch (e.phase) {
        case PointerBegan:
            m_record.State = State = EGestureState::Possible;
            m_record.Position = m_downPosition = e.position;
            m_downTime = e.time;
            break;
        case PointerMoved:
            if (State == EGestureState::Possible && Elapsed(e.time, m_downTime) > 300)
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
                m_record.State = State = EGestureState::Ended;
                m_record.Position = m_downPosition;
                if (Listener) Listener->OnGestureEnd(SequenceKey, &m_record);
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
    if (State == EGestureState::Possible && m_pointer != -1 && Elapsed(now, m_downTime) > 300) {
        State = EGestureState::Recognized;
    }
}

void CLongPressGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_record);
}

CPressGestureRecognizer::CPressGestureRecognizer() : m_tolerance(Cm(0.5f)) { Reset(); }

void CPressGestureRecognizer::Reset() {
    GestureType = EGestureType::Press;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_record.GestureType = EGestureType::Press;
    m_record.State = EGestureState::Possible;
    m_pointer = -1;
}

void CPressGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CPressGestureRecognizer::Cancel() {
    if (State != EGestureState::Started) return;
    m_record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_record);
}

void CPressGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (IsFinal(State) || !OwnPointer(*this, m_pointer, e.id)) return;
    const bool beyond = Dist(e.position, m_downPosition) > m_tolerance;
    switch (e.phase) {
        case PointerBegan:
            m_record.State = State = EGestureState::Recognized;
            m_record.Position = m_downPosition = e.position;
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
                    m_record.State = State = EGestureState::Ended;
                    if (Listener) Listener->OnGestureEnd(SequenceKey, &m_record);
                }
            }
            break;
        default:
            break;
    }
}

void CPressGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_record);
}

std::set<int> CSimpleTouchGestureRecognizer::GetSimultaneousGestures() {
    return {EGestureType::Tap,   EGestureType::Drag,      EGestureType::Grab, EGestureType::FirstTouch,
            EGestureType::Flick, EGestureType::LongPress, EGestureType::Press};
}

void CSimpleTouchGestureRecognizer::Reset() {
    GestureType = EGestureType::SimpleTouch;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_record.GestureType = EGestureType::SimpleTouch;
    m_record.State = EGestureState::Possible;
    m_pointer = -1;
}

void CSimpleTouchGestureRecognizer::Fail() { TouchFailFromWaiting(*this); }

void CSimpleTouchGestureRecognizer::Cancel() {
    if (!IsRunning(State)) return;
    m_record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_record);
}

void CSimpleTouchGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (IsFinal(State) || !OwnPointer(*this, m_pointer, e.id)) return;
    switch (e.phase) {
        case PointerBegan:
            m_record.State = State = EGestureState::Recognized;
            m_record.Position = m_downPosition = e.position;
            m_record.Pressure = e.pressure;
            break;
        case PointerMoved:
            if (State == EGestureState::Recognized) {
                m_record.Position = e.position;
            } else if (IsRunning(State)) {
                m_record.State = State = EGestureState::Updated;
                m_record.Position = e.position;
                m_record.Pressure = e.pressure;
                if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_record);
            }
            break;
        case PointerEnded:
            if (State == EGestureState::Recognized) {
                State = EGestureState::Failed;
            } else if (IsRunning(State)) {
                m_record.State = State = EGestureState::Ended;
                m_record.Position = e.position;
                m_record.Pressure = 0.0f;
                if (Listener) Listener->OnGestureEnd(SequenceKey, &m_record);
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
    const vec2 saved = m_record.Position;
    m_record.Position = m_downPosition;
    m_record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_record);
    if (State != EGestureState::Started || saved == m_downPosition) return;
    m_record.State = State = EGestureState::Updated;
    m_record.Position = saved;
    if (Listener) Listener->OnGestureUpdate(SequenceKey, &m_record);
}

}  // namespace zk
