#include "Core/Source/Input/PatternGestureRecognizers.h"

#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/HighInputEventsListener.h"

#include <algorithm>

namespace zk {

using namespace gesture;

namespace {

constexpr uint32_t kFlickTimeLimit = 1000;
constexpr float kFlickTurnLimit = 0.5236f;

// atan2(dx, dy) of the normalised vector (dx as the first argument).
float StrokeAngle(const vec2& from, const vec2& to) {
    const vec2 d = Sub(to, from);
    const float length = std::hypot(d.x, d.y);
    if (length <= 0.0f) return 0.0f;
    return std::atan2(d.x / length, d.y / length);
}

void FailFromWaiting(IGestureRecognizer& r) {
    if (r.State == EGestureState::Possible || r.State == EGestureState::Recognized) r.State = EGestureState::Failed;
}

}  // namespace

CFlickGestureRecognizer::CFlickGestureRecognizer() : m_Threshold(Cm(0.2f)) { Reset(); }

void CFlickGestureRecognizer::Reset() {
    GestureType = EGestureType::Flick;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_Pointer = -1;
    m_DownTime = m_MotionTime = 0;
    m_DownPosition = m_MotionPosition = {};
    m_MotionAngle = 0.0f;
    m_MotionStarted = false;
    m_Velocity = {};
}

void CFlickGestureRecognizer::Fail() { FailFromWaiting(*this); }

void CFlickGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Recognized || State == EGestureState::Performed || State == EGestureState::Failed)
        return;
    if (m_Pointer == -1) m_Pointer = e.id;
    if (e.id != m_Pointer) {
        Fail();
        return;
    }
    switch (e.phase) {
        case PointerBegan:
            m_DownPosition = e.position;
            m_DownTime = e.time;
            break;
        case PointerMoved:
            if (State != EGestureState::Possible) break;
            if (Elapsed(e.time, m_DownTime) > kFlickTimeLimit) {
                Fail();
            } else if (!m_MotionStarted) {
                if (Dist(e.position, m_DownPosition) > m_Threshold) {
                    m_MotionStarted = true;
                    m_MotionPosition = e.position;
                    m_MotionTime = e.time;
                    m_MotionAngle = StrokeAngle(m_DownPosition, e.position);
                }
            } else if (std::fabs(WrapAngle(StrokeAngle(m_DownPosition, e.position) - m_MotionAngle)) >
                       kFlickTurnLimit) {
                // Wrapped, so a stroke straight up is no turn of 2 pi.
                Fail();
            }
            break;
        case PointerEnded:
            if (State != EGestureState::Possible) break;
            if (Elapsed(e.time, m_DownTime) <= kFlickTimeLimit && m_MotionStarted) {
                const float seconds = static_cast<float>(static_cast<int32_t>(e.time - m_MotionTime)) / 1000.0f;
                if (std::fabs(seconds) < 0.001f) {
                    m_Velocity = {};
                } else {
                    const vec2 d = Sub(e.position, m_MotionPosition);
                    m_Velocity = {d.x / seconds, d.y / seconds};
                }
                State = EGestureState::Recognized;
            } else {
                Fail();
            }
            break;
        case PointerCancelled:
            State = EGestureState::Failed;
            break;
        default:
            Fail();
            break;
    }
}

void CFlickGestureRecognizer::Update(unsigned now) {
    if (m_Pointer != -1 && State == EGestureState::Possible && Elapsed(now, m_DownTime) > kFlickTimeLimit) Fail();
}

void CFlickGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    SFlickGestureEventInfo info;
    info.GestureType = EGestureType::Flick;
    info.State = EGestureState::Performed;
    info.Position = m_DownPosition;
    info.Velocity = m_Velocity;
    if (Listener) Listener->OnGesturePerformed(SequenceKey, &info);
}

void COneTwoThreeGestureRecognizer::Reset() {
    GestureType = EGestureType::OneTwoThree;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_Ids.clear();
    m_Down = {};
    m_Stage = 0;
}

void COneTwoThreeGestureRecognizer::Fail() { FailFromWaiting(*this); }

void COneTwoThreeGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Recognized || State == EGestureState::Performed || State == EGestureState::Failed)
        return;
    auto found = std::find(m_Ids.begin(), m_Ids.end(), e.id);
    size_t index = static_cast<size_t>(found - m_Ids.begin());
    if (found == m_Ids.end()) m_Ids.push_back(e.id);
    if (index > 3) {
        Fail();
        return;
    }
    if (e.phase == PointerEnded || e.phase == PointerCancelled) {
        m_Down[index] = false;
    } else if (e.phase == PointerBegan) {
        m_Down[index] = true;
    } else {
        return;
    }
    // Flags A to D as bits 1, 2, 4, 8: the pattern each stage stays on, and
    // the one it advances on.
    const int pattern = (m_Down[0] ? 1 : 0) | (m_Down[1] ? 2 : 0) | (m_Down[2] ? 4 : 0) | (m_Down[3] ? 8 : 0);
    static constexpr int kStay[] = {-1, 0b0001, 0b0011, 0b0111, 0b0110, 0b0100};
    static constexpr int kAdvance[] = {0b0001, 0b0011, 0b0111, 0b0110, 0b0100, 0b0000};
    if (m_Stage > 5) return;
    if (pattern == kAdvance[m_Stage]) {
        ++m_Stage;
    } else if (m_Stage != 0 && pattern != kStay[m_Stage]) {
        Fail();
        return;
    }
    if (m_Stage == 6) {
        State = EGestureState::Recognized;
        m_Stage = 7;
    }
}

void COneTwoThreeGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    SGestureEventInfo info{0, EGestureType::OneTwoThree, EGestureState::Performed};
    if (Listener) Listener->OnGesturePerformed(SequenceKey, &info);
}

}  // namespace zk
