#include "Core/Source/Input/GrabGestureRecognizer.h"

#include "Core/Source/Input/HighInputEventsListener.h"

namespace zk {

CGrabGestureRecognizer::CGrabGestureRecognizer() { Reset(); }

void CGrabGestureRecognizer::Reset() {
    GestureType = EGestureType::Grab;
    State = EGestureState::Possible;
    IsDiscrete = false;
    m_Record = SGrabGestureEventInfo{};
    m_Pointer = -1;
}

void CGrabGestureRecognizer::ProcessPointerEvent(const SPointerEvent& e) {
    if (State == EGestureState::Ended || State == EGestureState::Cancelled || State == EGestureState::Failed) return;
    Process(e);
    // After an up or a cancel the next event of any pointer is adopted.
    if (e.phase == PointerEnded || e.phase == PointerCancelled) m_Pointer = -1;
}

void CGrabGestureRecognizer::Process(const SPointerEvent& e) {
    if (m_Pointer == -1) m_Pointer = e.id;
    if (e.id != m_Pointer) {
        if (State == EGestureState::Possible || State == EGestureState::Recognized) {
            Fail();
        } else {
            Cancel();
        }
        return;
    }
    if (State == EGestureState::Possible) {
        m_Tap.ProcessPointerEvent(e);
        if (m_Tap.State == EGestureState::Recognized) {
            m_Record.StartPosition = {};
            m_Record.Position = e.position;
            m_Record.TapPosition = m_Tap.GetPosition();
            State = EGestureState::Recognized;
            m_Tap.Reset();
        } else if (m_Tap.State == EGestureState::Cancelled || m_Tap.State == EGestureState::Failed) {
            Fail();
        }
        return;
    }
    if (State != EGestureState::Started && State != EGestureState::Updated) return;
    if (e.phase == PointerBegan) {
        m_Tap.Reset();
        m_Drag.Reset();
    }
    m_Tap.ProcessPointerEvent(e);
    m_Drag.ProcessPointerEvent(e);
    if (m_Drag.State == EGestureState::Recognized && m_Tap.State == EGestureState::Failed) {
        Cancel();
    } else if (m_Tap.State == EGestureState::Recognized) {
        m_Record.StartPosition = {};
        m_Record.Position = e.position;
        m_Record.State = State = EGestureState::Ended;
        m_Record.KeepGrab = false;
        m_Record.Reserved3 = 0;
        if (Listener) Listener->OnGestureEnd(SequenceKey, &m_Record);
        m_Tap.Reset();
        if (m_Record.KeepGrab) {
            m_Record.State = State = EGestureState::Updated;
            m_Record.KeepGrab = false;
        }
    }
}

void CGrabGestureRecognizer::Begin() {
    if (State != EGestureState::Recognized) return;
    m_Record.State = State = EGestureState::Started;
    if (Listener) Listener->OnGestureStart(SequenceKey, &m_Record);
}

void CGrabGestureRecognizer::Fail() {
    if (State == EGestureState::Possible || State == EGestureState::Recognized) State = EGestureState::Failed;
}

void CGrabGestureRecognizer::Cancel() {
    if (State != EGestureState::Started && State != EGestureState::Updated) return;
    m_Record.State = State = EGestureState::Cancelled;
    m_Record.KeepGrab = false;
    if (Listener) Listener->OnGestureCancel(SequenceKey, &m_Record);
}

}  // namespace zk
