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

CTapGestureRecognizer::CTapGestureRecognizer() : m_tolerance(Cm(0.4f)) { Reset(); }

void CTapGestureRecognizer::Reset() {
    GestureType = EGestureType::Tap;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_pointer = -1;
    m_downTime = 0;
    m_downPosition = {};
}

void CTapGestureRecognizer::Fail() { FailFromPossible(*this); }

void CTapGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Performed || State == EGestureState::Cancelled || State == EGestureState::Failed)
        return;
    if (m_pointer == -1) m_pointer = e.id;
    if (e.id != m_pointer) {
        Fail();
        return;
    }
    const bool within = Dist(e.position, m_downPosition) <= m_tolerance;
    const bool inTime = Elapsed(e.time, m_downTime) <= m_timeLimit;
    switch (e.phase) {
        case PointerBegan:
            m_downPosition = e.position;
            m_downTime = e.time;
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
    if (State == EGestureState::Possible && Elapsed(now, m_downTime) > m_timeLimit) Fail();
}

void CTapGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    if (Listener) Listener->OnTap(SequenceKey, &m_downPosition);
}

CTapFourGestureRecognizer::CTapFourGestureRecognizer() : m_tolerance(Cm(0.4f)) { Reset(); }

void CTapFourGestureRecognizer::Reset() {
    GestureType = EGestureType::FourTap;
    State = EGestureState::Possible;
    IsDiscrete = true;
    m_slots = {};
}

void CTapFourGestureRecognizer::Fail() { FailFromPossible(*this); }

void CTapFourGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Performed || State == EGestureState::Failed) return;
    Slot* slot = nullptr;
    for (Slot& s : m_slots) {
        if (s.id == e.id) slot = &s;
    }
    if (slot == nullptr) {
        for (Slot& s : m_slots) {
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
        if (m_slots[i].id != -1) used = i + 1;
    }
    const bool within = Dist(e.position, slot->downPosition) <= m_tolerance;
    const bool inTime = Elapsed(e.time, slot->downTime) <= m_timeLimit;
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
    for (const Slot& s : m_slots) {
        if (Elapsed(now, s.downTime) > m_timeLimit) {
            Fail();
            return;
        }
    }
}

void CTapFourGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    State = EGestureState::Performed;
    SGestureEventInfo info{0, EGestureType::FourTap, EGestureState::Performed, m_slots[0].downPosition};
    if (Listener) Listener->OnGesturePerformed(SequenceKey, &info);
}

}  // namespace zk
