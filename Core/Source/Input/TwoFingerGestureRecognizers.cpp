#include "Core/Source/Input/TwoFingerGestureRecognizers.h"

#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/HighInputEventsListener.h"

namespace zk {

using namespace gesture;

namespace {

constexpr float kMinimumDistance = 1.0f;
constexpr uint32_t kSecondPointerLimit = 1000;
constexpr float kRotationThreshold = 0.17453294f;

bool IsTwoFingerRunning(int state) { return state == EGestureState::Started || state == EGestureState::Updated; }

// The slot of the event's pointer, or -1 when the gesture is over or the
// event ends it: a third pointer cancels a running gesture and fails one
// not yet begun; a cancelled touch cancels.
int TwoFingerSlot(IGestureRecognizer& recognizer, STwoPointers& pointers, const SPointerEvent& e) {
    const int state = recognizer.State;
    if (state == EGestureState::Ended || state == EGestureState::Cancelled || state == EGestureState::Failed) return -1;
    const int s = pointers.SlotOf(e.id);
    if (s < 0) {
        if (IsTwoFingerRunning(state)) {
            recognizer.Cancel();
        } else {
            recognizer.Fail();
        }
        return -1;
    }
    if (e.phase > PointerEnded) {
        recognizer.Cancel();
        return -1;
    }
    return s;
}

// atan2(-y, x) in [0, 2 pi).
float VectorAngle(const vec2& v) {
    float a = std::atan2(-v.y, v.x);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

}  // namespace

int STwoPointers::SlotOf(int id) {
    for (int s = 0; s < 2; ++s) {
        if (ids[s] == id) return s;
    }
    for (int s = 0; s < 2; ++s) {
        if (ids[s] == -1) {
            ids[s] = id;
            return s;
        }
    }
    return -1;
}

float STwoPointers::StartDistance() const { return Dist(start[0], start[1]); }
float STwoPointers::CurrentDistance() const { return Dist(current[0], current[1]); }
vec2 STwoPointers::Midpoint() const { return Mid(current[0], current[1]); }

CPinchGestureRecognizer::CPinchGestureRecognizer() : m_Threshold(Cm(0.1f)) { Reset(); }

void CPinchGestureRecognizer::Reset() {
    GestureType = EGestureType::Pinch;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::Pinch;
    m_Record.State = EGestureState::Cancelled;
    m_Pointers.ids = {-1, -1};
}

void CPinchGestureRecognizer::Fail() {
    if (State == EGestureState::Possible || State == EGestureState::Recognized) State = EGestureState::Failed;
}

void CPinchGestureRecognizer::Cancel() {
    if (!IsTwoFingerRunning(State)) return;
    m_Record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

void CPinchGestureRecognizer::Notify(bool end) {
    const float previous = m_Record.Scale;
    const float startDistance = m_Pointers.StartDistance();
    m_Record.Scale = startDistance > 0.0f ? m_Pointers.CurrentDistance() / startDistance : 1.0f;
    m_Record.ScaleChange = previous != 0.0f ? m_Record.Scale / previous : 1.0f;
    if (!Listener) return;
    if (end) {
        Listener->OnGestureEnd(SequenceKey, &m_Record);
    } else {
        Listener->OnGestureUpdate(SequenceKey, &m_Record);
    }
}

void CPinchGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    const int s = TwoFingerSlot(*this, m_Pointers, e);
    if (s < 0) return;
    const bool hasSecond = m_Pointers.ids[1] != -1;
    switch (e.phase) {
        case PointerBegan:
            m_Pointers.start[s] = m_Pointers.current[s] = e.position;
            m_Pointers.downTime[s] = e.time;
            State = EGestureState::Possible;
            break;
        case PointerMoved:
            m_Pointers.current[s] = e.position;
            if (State == EGestureState::Possible) {
                if (!hasSecond) {
                    m_Pointers.start[0] = m_Pointers.current[0];
                    break;
                }
                if (m_Pointers.StartDistance() < kMinimumDistance || m_Pointers.CurrentDistance() < kMinimumDistance) {
                    Fail();
                    break;
                }
                if (std::fabs(m_Pointers.CurrentDistance() - m_Pointers.StartDistance()) > m_Threshold) {
                    State = EGestureState::Recognized;
                } else if (Elapsed(e.time, m_Pointers.downTime[1]) > kSecondPointerLimit) {
                    State = EGestureState::Failed;
                }
            } else if (IsTwoFingerRunning(State)) {
                m_Record.State = State = EGestureState::Updated;
                m_Record.Position = m_Pointers.Midpoint();
                if (m_Pointers.CurrentDistance() < kMinimumDistance) {
                    Cancel();
                } else {
                    Notify(false);
                }
            }
            break;
        case PointerEnded:
            if (!IsTwoFingerRunning(State)) {
                State = EGestureState::Failed;
                break;
            }
            m_Pointers.current[s] = e.position;
            m_Pointers.ids[s] = -1;
            m_Record.Position = m_Pointers.Midpoint();
            if (m_Pointers.CurrentDistance() < kMinimumDistance) {
                Cancel();
                break;
            }
            m_Record.State = State = EGestureState::Ended;
            Notify(true);
            m_Pointers.start = m_Pointers.current;
            State = EGestureState::Possible;
            if (s == 0) {
                m_Pointers.ids[0] = m_Pointers.ids[1];
                m_Pointers.start[0] = m_Pointers.start[1];
                m_Pointers.current[0] = m_Pointers.current[1];
                m_Pointers.downTime[0] = m_Pointers.downTime[1];
            }
            m_Pointers.ids[1] = -1;
            break;
        case PointerCancelled:
            if (IsTwoFingerRunning(State)) {
                Cancel();
            } else {
                State = EGestureState::Failed;
            }
            break;
        default:
            break;
    }
}

void CPinchGestureRecognizer::Update(unsigned now) {
    if (m_Pointers.ids[1] != -1 && State == EGestureState::Possible &&
        Elapsed(now, m_Pointers.downTime[1]) > kSecondPointerLimit) {
        State = EGestureState::Failed;
    }
}

void CPinchGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_Pointers.start = m_Pointers.current;
    m_Record.State = State = EGestureState::Started;
    m_Record.Scale = 1.0f;
    m_Record.ScaleChange = 1.0f;
    m_Record.Position = m_Pointers.Midpoint();
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
}

CRotationGestureRecognizer::CRotationGestureRecognizer() { Reset(); }

void CRotationGestureRecognizer::Reset() {
    GestureType = EGestureType::Rotation;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record.GestureType = EGestureType::Rotation;
    m_Record.State = EGestureState::Cancelled;
    m_Pointers.ids = {-1, -1};
}

void CRotationGestureRecognizer::Fail() {
    if (State == EGestureState::Possible || State == EGestureState::Recognized) State = EGestureState::Failed;
}

void CRotationGestureRecognizer::Cancel() {
    if (!IsTwoFingerRunning(State)) return;
    m_Record.State = State = EGestureState::Cancelled;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

void CRotationGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    const int s = TwoFingerSlot(*this, m_Pointers, e);
    if (s < 0) return;
    const bool hasSecond = m_Pointers.ids[1] != -1;
    switch (e.phase) {
        case PointerBegan:
            m_Pointers.start[s] = m_Pointers.current[s] = e.position;
            m_Pointers.downTime[s] = e.time;
            State = EGestureState::Possible;
            break;
        case PointerMoved:
        case PointerEnded:
            m_Pointers.current[s] = e.position;
            if (IsTwoFingerRunning(State)) {
                // Accumulated in wrapped steps, so crossing the x axis is no
                // jump of 2 pi.
                const float angle = VectorAngle(Sub(m_Pointers.current[1], m_Pointers.current[0]));
                const float change = WrapAngle(m_LastAngle - angle);
                m_LastAngle = angle;
                const bool end = e.phase == PointerEnded;
                m_Record.State = State = end ? EGestureState::Ended : EGestureState::Updated;
                m_Record.Position = m_Pointers.Midpoint();
                m_Record.Angle += change;
                m_Record.AngleChange = change;
                if (Listener) {
                    if (end) {
                        Listener->OnGestureEnd(SequenceKey, &m_Record);
                    } else {
                        Listener->OnGestureUpdate(SequenceKey, &m_Record);
                    }
                }
            } else if (e.phase == PointerEnded) {
                State = EGestureState::Failed;
            } else if (State == EGestureState::Possible) {
                if (!hasSecond) {
                    m_Pointers.start[0] = m_Pointers.current[0];
                    break;
                }
                if (m_Pointers.StartDistance() < kMinimumDistance || m_Pointers.CurrentDistance() < kMinimumDistance) {
                    Fail();
                    break;
                }
                const float startAngle = VectorAngle(Sub(m_Pointers.start[1], m_Pointers.start[0]));
                const float angle = VectorAngle(Sub(m_Pointers.current[1], m_Pointers.current[0]));
                if (std::fabs(WrapAngle(angle - startAngle)) > kRotationThreshold) {
                    State = EGestureState::Recognized;
                } else if (Elapsed(e.time, m_Pointers.downTime[1]) > kSecondPointerLimit) {
                    State = EGestureState::Failed;
                }
            }
            break;
        case PointerCancelled:
            if (IsTwoFingerRunning(State)) {
                Cancel();
            } else {
                State = EGestureState::Failed;
            }
            break;
        default:
            break;
    }
}

void CRotationGestureRecognizer::Update(unsigned now) {
    if (m_Pointers.ids[1] != -1 && State == EGestureState::Possible &&
        Elapsed(now, m_Pointers.downTime[1]) > kSecondPointerLimit) {
        State = EGestureState::Failed;
    }
}

void CRotationGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_Pointers.start = m_Pointers.current;
    m_LastAngle = VectorAngle(Sub(m_Pointers.start[1], m_Pointers.start[0]));
    m_Record.State = State = EGestureState::Started;
    m_Record.Angle = 0.0f;
    m_Record.AngleChange = 0.0f;
    m_Record.Position = m_Pointers.Midpoint();
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
}

}  // namespace zk
