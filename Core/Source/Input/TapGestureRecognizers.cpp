#include "Core/Source/Input/TapGestureRecognizers.h"

#include "Core/Source/Input/GestureMath.h"
#include "Core/Source/Input/HighInputEventsListener.h"

namespace zk {

using namespace gesture;

namespace {

void FailFromPossible(IGestureRecognizer& r) {
    if (r.State == EGestureState::Possible || r.State == EGestureState::Recognized) r.State = EGestureState::Failed;
}

}  // namespace

CTapGestureRecognizer::CTapGestureRecognizer() : m_Tolerance(Cm(kTapReachCm)) { Reset(); }

void CTapGestureRecognizer::Reset() {
    GestureType = EGestureType::Tap;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_Pointer = -1;
    m_DownTime = 0;
    m_DownPosition = {};
}

void CTapGestureRecognizer::Fail() { FailFromPossible(*this); }

void CTapGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Performed || State == EGestureState::Cancelled || State == EGestureState::Failed)
        return;
    if (m_Pointer == -1) m_Pointer = e.id;
    if (e.id != m_Pointer) {
        Fail();
        return;
    }
    const bool within = Dist(e.position, m_DownPosition) <= m_Tolerance;
    const bool inTime = Elapsed(e.time, m_DownTime) <= m_TimeLimit;
    switch (e.phase) {
        case PointerBegan:
            m_DownPosition = e.position;
            m_DownTime = e.time;
            break;
        case PointerMoved:
            if (State == EGestureState::Possible && (!within || !inTime)) Fail();
            break;
        case PointerEnded:
            if (State != EGestureState::Possible) break;
            if (within && inTime) {
                State = EGestureState::Recognized;
            } else {
                Fail();
            }
            break;
        case PointerCancelled:
            State = EGestureState::Failed;
            break;
        default:
            break;
    }
}

void CTapGestureRecognizer::Update(unsigned now) {
    if (State == EGestureState::Possible && Elapsed(now, m_DownTime) > m_TimeLimit) Fail();
}

void CTapGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    if (Listener) Listener->OnTap(SequenceKey, &m_DownPosition);
}

CTapFourGestureRecognizer::CTapFourGestureRecognizer() : m_Tolerance(Cm(0.4f)) { Reset(); }

void CTapFourGestureRecognizer::Reset() {
    GestureType = EGestureType::FourTap;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_Slots = {};
}

void CTapFourGestureRecognizer::Fail() { FailFromPossible(*this); }

void CTapFourGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Performed || State == EGestureState::Failed) return;
    Slot* slot = nullptr;
    for (Slot& s : m_Slots) {
        if (s.id == e.id) slot = &s;
    }
    if (slot == nullptr) {
        for (Slot& s : m_Slots) {
            if (s.id == -1) {
                s.id = e.id;
                slot = &s;
                break;
            }
        }
    }
    if (slot == nullptr) {
        Fail();
        return;
    }
    int used = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_Slots[i].id != -1) used = i + 1;
    }
    const bool within = Dist(e.position, slot->downPosition) <= m_Tolerance;
    const bool inTime = Elapsed(e.time, slot->downTime) <= m_TimeLimit;
    switch (e.phase) {
        case PointerCancelled:
            State = EGestureState::Failed;
            break;
        case PointerBegan:
            slot->downPosition = e.position;
            slot->downTime = e.time;
            break;
        case PointerMoved:
            if (State == EGestureState::Possible && (!within || !inTime)) Fail();
            break;
        case PointerEnded:
            if (State != EGestureState::Possible) break;
            if (used < 4 || !within || !inTime) {
                Fail();
            } else {
                State = EGestureState::Recognized;
            }
            break;
        default:
            break;
    }
}

void CTapFourGestureRecognizer::Update(unsigned now) {
    if (State != EGestureState::Possible) return;
    for (const Slot& s : m_Slots) {
        if (Elapsed(now, s.downTime) > m_TimeLimit) {
            Fail();
            return;
        }
    }
}

void CTapFourGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    SGestureEventInfo info{0, EGestureType::FourTap, EGestureState::Performed, m_Slots[0].downPosition};
    if (Listener) Listener->OnGesturePerformed(SequenceKey, &info);
}

}  // namespace zk
