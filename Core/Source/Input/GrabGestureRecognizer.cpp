#include "Core/Source/Input/GrabGestureRecognizer.h"

#include "Core/Source/Input/HighInputEventsListener.h"

namespace zk {

CGrabGestureRecognizer::CGrabGestureRecognizer() { Reset(); }

void CGrabGestureRecognizer::Reset() {
    GestureType = EGestureType::Grab;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_record = SGrabGestureEventInfo{};
    m_pointer = -1;
}

void CGrabGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Ended || State == EGestureState::Cancelled || State == EGestureState::Failed) return;
    Process(e);
    // After an up or a cancel the next event of any pointer is adopted.
    if (e.phase == PointerEnded || e.phase == PointerCancelled) m_pointer = -1;
}

void CGrabGestureRecognizer::Process(const SPointerEvent& e) {
    if (m_pointer == -1) m_pointer = e.id;
    if (e.id != m_pointer) {
        if (State == EGestureState::Possible || State == EGestureState::Recognized) {
            Fail();
        } else {
            Cancel();
        }
        return;
    }
    if (State == EGestureState::Possible) {
        m_tap.ProcessPointerEvent(e);
        if (m_tap.State == EGestureState::Recognized) {
            m_record.StartPosition = {};
            m_record.Position = e.position;
            m_record.TapPosition = m_tap.GetPosition();
            State = EGestureState::Recognized;
            m_tap.Reset();
        } else if (m_tap.State == EGestureState::Cancelled || m_tap.State == EGestureState::Failed) {
            Fail();
        }
        return;
    }
    if (State != EGestureState::Started && State != EGestureState::Updated) return;
    if (e.phase == PointerBegan) {
        m_tap.Reset();
        m_drag.Reset();
    }
    m_tap.ProcessPointerEvent(e);
    m_drag.ProcessPointerEvent(e);
    if (m_drag.State == EGestureState::Recognized && m_tap.State == EGestureState::Failed) {
        Cancel();
    } else if (m_tap.State == EGestureState::Recognized) {
        m_record.StartPosition = {};
        m_record.Position = e.position;
        m_record.State = State = EGestureState::Ended;
        m_record.KeepGrab = false;
        m_record.Reserved3 = 0;
        if (Listener) Listener->OnGestureEnd(SequenceKey, &m_record);
        m_tap.Reset();
        if (m_record.KeepGrab) {
            m_record.State = State = EGestureState::Updated;
            m_record.KeepGrab = false;
        }
    }
}

void CGrabGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_record);
}

void CGrabGestureRecognizer::Fail() {
    if (State == EGestureState::Possible || State == EGestureState::Recognized) State = EGestureState::Failed;
}

void CGrabGestureRecognizer::Cancel() {
    if (State != EGestureState::Started && State != EGestureState::Updated) return;
    m_record.State = State = EGestureState::Cancelled;
    m_record.KeepGrab = false;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_record);
}

}  // namespace zk
