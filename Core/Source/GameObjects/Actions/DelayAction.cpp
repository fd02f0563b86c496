#include "Core/Source/GameObjects/Actions/DelayAction.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDelayAction, CActionLogic, 0)

namespace {
// A visit count above this ends a simulation's walk through the delay.
constexpr int kMaxFakeFireVisits = 10;
// Main thread only: nesting of delays that fire at once, so a zero delay that
// lists itself ends with a log line instead of exhausting the stack.
int g_immediateDepth = 0;
}  // namespace

bool CDelayAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDelayAction> fields(type);
    fields.Field("Delay", &CDelayAction::m_Delay);
    fields.Field("Interval const", &CDelayAction::m_IntervalConst, kFieldFlag1);
    fields.Field("Interval var", &CDelayAction::m_IntervalVar, kFieldFlag1);
    fields.Field("Replay number", &CDelayAction::m_ReplayNumber, kFieldFlag1);
    fields.Bit("Looped", &CDelayAction::m_BoolFields, kLoopedBit, kFieldFlag1);
    fields.Plain("", "Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Field("m_TimeLeftToFire", &CDelayAction::m_TimeLeftToFire, kFieldFlag1);
    fields.Bit("m_Counting", &CDelayAction::m_BoolFields, kCountingBit, kFieldFlag1);
    fields.Field("m_ReplaysLeft", &CDelayAction::m_ReplaysLeft, kFieldFlag1);
    return true;
}

void CDelayAction::SetCounting(bool on) {
    if (on)
        m_BoolFields |= kCountingBit;
    else
        m_BoolFields &= ~kCountingBit;
}

bool CDelayAction::DoFireAction() {
    if (IsCounting()) FastForward();
    m_ReplaysLeft = m_ReplayNumber;
    if (m_Delay == 0.0f) {
        Elapse();
        return true;
    }
    SetCounting(true);
    m_TimeLeftToFire = m_Delay;
    return true;
}

bool CDelayAction::DoFakeFireAction() {
    const int visits = CountFakeFireVisit(rtti_pointer_cast<CActionLogic>(GetSelf()));
    if (visits > kMaxFakeFireVisits) {
        ZK_LOG_ERROR(0, "Infinite loop in CDelayAction! %s", GetName().c_str());
        return false;
    }
    FireDelayedActions();
    return true;
}

void CDelayAction::Elapse() {
    FireDelayedActions();
    SetCounting(false);
    if (!IsLooped()) return;
    if (m_ReplayNumber > 0) {
        if (m_ReplaysLeft <= 0) return;
        --m_ReplaysLeft;
    }
    const float random = static_cast<float>(Rand()) / static_cast<float>(kRandMax + 1);
    m_TimeLeftToFire = m_IntervalConst + m_IntervalVar * random;
    SetCounting(true);
}

void CDelayAction::FireDelayedActions() {
    if (g_immediateDepth >= kMaxFiringDepth) {
        ZK_LOG_ERROR(0, "Actions of %s not fired: delays nested deeper than %d", GetPath().c_str(), kMaxFiringDepth);
        return;
    }
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const std::shared_ptr<CClassField> field = type ? type->FindField("Actions") : nullptr;
    // Collected first: the list the actions change is not the one walked,
    // and removed actions stay alive until the walk ends.
    const std::shared_ptr<IHierarchyObjectCollection> actions = CollectFieldObjects(GetObjectSelf(), field);
    ++g_immediateDepth;
    for (int i = 0; i < actions->GetCount(); ++i) {
        const HierarchyObjectPtr member = actions->GetObject(i);
        if (member && member->IsKindOf(CActionLogic::s_classTypeInfoRaw))
            static_cast<CActionLogic*>(CHierarchyObject::From(member))->FireAction();
    }
    --g_immediateDepth;
}

void CDelayAction::Update(float timeStep) {
    CActionLogic::Update(timeStep);
    if (!IsCounting()) return;
    m_TimeLeftToFire -= timeStep;
    if (m_TimeLeftToFire <= 0.0f) Elapse();
}

void CDelayAction::FastForward() {
    CActionLogic::FastForward();
    if (IsCounting()) {
        Elapse();
        // Only a limited loop counts its replays down; an endless one (or
        // saved data with replays left but no limit) stops after one run.
        while (IsCounting() && m_ReplayNumber > 0 && m_ReplaysLeft > 0) Elapse();
    }
    SetCounting(false);
}

bool CDelayAction::IsBusy(float& remainingTime) {
    if (!IsCounting()) return CActionLogic::IsBusy(remainingTime);
    remainingTime = m_TimeLeftToFire;
    return true;
}

}  // namespace zk
