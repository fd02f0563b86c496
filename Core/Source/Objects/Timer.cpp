// CTimer: arming, counting, firing, looping, pausing, fast-forward and the
// reactions to edited fields.

#include "Core/Source/Objects/Timer.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CTimer, CHierarchyObject, 0)

namespace {

// The granularity of the random source: its values 0..32767 map to [0, 1).
constexpr float kTimerRandomScale = 1.0f / 32768.0f;

std::weak_ptr<CTriggerDef> g_timerOnStart;
std::weak_ptr<CTriggerDef> g_timerOnStop;
std::weak_ptr<CTriggerDef> g_timerOnTimer;
std::weak_ptr<CTriggerDef> g_timerOnUpdated;
CFieldRef g_timerActiveField;
CFieldRef g_timerTimerField;

void RememberTimerField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CTimer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTimer;
    FieldTable<C> fields(type);
    RememberTimerField(
        fields.Field("Active", &C::m_Active).Description("When selected, the Timer is active and counting."),
        g_timerActiveField);
    RememberTimerField(
        fields.Field("Timer", &C::m_Timer).Description("Time in seconds until the Timer stops or loops."),
        g_timerTimerField);
    fields.Field("Interval Var", &C::m_IntervalVar);
    fields.Field("Repeat Count", &C::m_RepeatCount).Range(0.0f, 100.0f);
    fields.Field("Looped", &C::m_Looped).Description("When selected, the timer will re-activate itself automatically.");
    fields.Field("TimeLeft", &C::m_TimeLeft, kFieldFlag1);
    fields.Field("Repeat Left", &C::m_RepeatLeft, kFieldFlag1);
    fields.Field("TimerPaused", &C::m_TimerPaused, kFieldFlag1);
    fields.Field("Use Fast Forward", &C::m_UseFastForward);
    fields.Field("Auto Delete", &C::m_AutoDelete, kFieldFlag1);
    fields.Category("Events");
    for (const char* event : {"OnStart", "OnStop", "OnTimer"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "StartTimer", &C::StartTimer);
    DeclareFunction(type, "StopTimer", &C::StopTimer);
    g_timerOnStart = DeclareTrigger<void (*)()>(type, "OnStart");
    g_timerOnStop = DeclareTrigger<void (*)()>(type, "OnStop");
    g_timerOnTimer = DeclareTrigger<void (*)()>(type, "OnTimer");
    g_timerOnUpdated = DeclareTrigger<void (*)(float)>(type, "OnUpdated");
    return true;
}

void CTimer::StartTimer() { DoStartTimer(true); }

void CTimer::StopTimer() { DoStopTimer(); }

void CTimer::OnTimerUpdated(float progress) {
    // The step runs for every timer in every frame, and most timers have
    // nothing connected: an object without any connection has no list.
    if (!GetTriggers()) return;
    const std::shared_ptr<CTrigger> trigger = FindTrigger(g_timerOnUpdated.lock());
    if (!trigger) return;
    SEventCallInfo info{GetSelf()};
    void* table[2] = {&info, &progress};
    trigger->Fire(2, table);
}

void CTimer::Arm() {
    const float lo = m_Timer;
    const float hi = m_IntervalVar + m_Timer;
    const float r = static_cast<float>(Rand()) * kTimerRandomScale;
    m_TimeLeft = r * (hi - lo) + lo;
}

float CTimer::CountedProgress() const {
    const float progress = 1.0f - m_TimeLeft / m_Timer;
    // A 0 s timer divides by 0: it is as good as done.
    return std::isfinite(progress) ? progress : 1.0f;
}

bool CTimer::DoStartTimer(bool reset) {
    if (!reset) {
        if (!m_TimerPaused) return false;
        m_Active = true;
        m_TimerPaused = false;
        return true;
    }
    Arm();
    m_RepeatLeft = m_RepeatCount;
    m_Active = true;
    m_TimerPaused = false;
    if (!IsEditorMode()) {
        FireTrigger(g_timerOnStart.lock());
        FireActions("OnStart");
    }
    return true;
}

bool CTimer::DoStopTimer() {
    m_Active = false;
    if (!IsEditorMode()) {
        FireTrigger(g_timerOnStop.lock());
        FireActions("OnStop");
    }
    return true;
}

void CTimer::FireTimeUp() {
    FireTrigger(g_timerOnTimer.lock());
    FireActions("OnTimer");
    OnTimerUpdated(1.0f);
}

void CTimer::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!m_Active || m_TimerPaused || IsEditorMode()) return;
    m_TimeLeft -= timeStep;
    // Not clamped: the frame that overshoots reports more than 1.
    OnTimerUpdated(CountedProgress());
    if (m_TimeLeft > 0.0f) return;
    // Keep the object alive while its handlers run: one may kill it.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    FireTimeUp();
    m_Active = false;
    if (m_Looped) {
        if (m_RepeatCount == 0) {
            m_Active = true;
        } else if (m_RepeatLeft != 0) {
            --m_RepeatLeft;
            m_Active = true;
        }
        // The overshoot of this frame is dropped: the next run is whole.
        if (m_Active) Arm();
    } else if (m_AutoDelete) {
        HandToProjectForDestruction(*this);
    }
}

bool CTimer::HoldsUpTheGame() const { return m_Active && !m_TimerPaused && !m_Looped && m_UseFastForward; }

bool CTimer::IsBusy(float& remainingTime) {
    if (HoldsUpTheGame()) return true;
    return CHierarchyObject::IsBusy(remainingTime);
}

void CTimer::FastForward() {
    if (!HoldsUpTheGame()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    FireTimeUp();
    m_Active = false;
    if (m_RepeatCount != 0 && m_RepeatLeft != 0) {
        // One more run at its normal time, from the interval now counting.
        m_RepeatLeft = 0;
        m_Active = true;
        return;
    }
    // Ended for good: like the last firing in Update, an auto-deleting timer
    // goes, so it is not left stopped in the tree and saved with every game.
    if (m_AutoDelete) HandToProjectForDestruction(*this);
}

void CTimer::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (g_timerActiveField.Is(field)) {
        if (m_Active)
            DoStartTimer(true);
        else
            DoStopTimer();
    } else if (g_timerTimerField.Is(field)) {
        m_TimeLeft = m_Timer;
    }
}

}  // namespace zk
