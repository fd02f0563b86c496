#include "Core/Source/Objects/Timer.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CTimer, CHierarchyObject, 0)

namespace {
std::weak_ptr<CTriggerDef> g_onStart;
std::weak_ptr<CTriggerDef> g_onTimer;
std::weak_ptr<CTriggerDef> g_onUpdated;
}  // namespace

bool CTimer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTimer> fields(type);
    fields.Field("Timer", &CTimer::m_Interval).Description("Seconds until the timer stops or loops.");
    fields.Field("Auto Delete", &CTimer::m_AutoDelete);
    fields.Field("Use Fast Forward", &CTimer::m_UseFastForward);
    fields.Field("Looped", &CTimer::m_Looped);
    fields.Field("Active", &CTimer::m_Active);
    fields.Field("TimerPaused", &CTimer::m_Paused);
    fields.Field("TimeLeft", &CTimer::m_TimeLeft);
    fields.Field("Interval Var", &CTimer::m_IntervalVar);
    fields.Field("Repeat Count", &CTimer::m_RepeatCount);
    fields.Field("Repeat Left", &CTimer::m_RepeatLeft);
    fields.Plain("Events", "OnStart");
    fields.Plain("Events", "OnTimer");
    DeclareFunction(type, "StartTimer", &CTimer::StartTimer, kFunctionTextCallable);
    DeclareFunction(type, "StopTimer", &CTimer::StopTimer, kFunctionTextCallable);
    g_onStart = DeclareTrigger<void (*)()>(type, "OnStart");
    g_onTimer = DeclareTrigger<void (*)()>(type, "OnTimer");
    g_onUpdated = DeclareTrigger<void (*)()>(type, "OnUpdated");
    return true;
}

void CTimer::StartTimer() {
    m_RunLength = m_Interval;
    if (m_IntervalVar > 0.0f)
        m_RunLength += m_IntervalVar * (2.0f * static_cast<float>(Rand()) / static_cast<float>(kRandMax) - 1.0f);
    m_RunLength = std::max(m_RunLength, 0.0f);
    m_TimeLeft = m_RunLength;
    m_RepeatLeft = m_RepeatCount;
    m_Progress = 0.0f;
    m_Active = true;
    m_Paused = false;
    FireTrigger(g_onStart.lock());
    FireActions("OnStart");
}

void CTimer::StopTimer() { m_Active = false; }

void CTimer::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!m_Active || m_Paused || IsEditorMode()) return;
    m_TimeLeft -= timeStep;
    m_Progress = m_RunLength > 0.0f ? std::clamp(1.0f - m_TimeLeft / m_RunLength, 0.0f, 1.0f) : 1.0f;
    FireTrigger(g_onUpdated.lock());
    // A handler may have stopped the timer.
    if (m_Active && m_TimeLeft <= 0.0f) OnTimeUp();
}

void CTimer::OnTimeUp() {
    // Keep the object alive while its handlers run: one may kill it.
    std::shared_ptr<CRttiClass> self = GetSelf();
    FireTrigger(g_onTimer.lock());
    FireActions("OnTimer");
    if (!m_Active) return;
    const bool again = m_Looped && (m_RepeatCount <= 0 || --m_RepeatLeft > 0);
    if (again) {
        const int32_t left = m_RepeatLeft;
        StartTimer();
        m_RepeatLeft = left;
        return;
    }
    m_Active = false;
    if (m_AutoDelete) HandToProjectForDestruction(*this);
}

}  // namespace zk
