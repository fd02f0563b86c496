// Classes: CAction
// The keyed value action's timing: start, pause, seek, the per-frame step
// with its end and "OnFinished", and the binding to the parent track's
// property.

#include "Core/Source/Objects/Action.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAction, CActionKey, 0)

bool CAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAction> fields(type);
    fields.Field("Duration", &CAction::m_Duration).Description("Duration of the action.");
    fields.Field("Time Offset", &CAction::m_TimeOffset, kFieldMarked)
        .Description("Delay of the action in relation to the start of the scenario.");
    fields.Field("Playing Time", &CAction::m_PlayingTime, kFieldFlag1);
    fields.Bit("Playing", &CAction::m_BoolFields, kPlayingBit, kFieldFlag1);
    DeclareTrigger<void (*)()>(type, "OnFinished");
    return true;
}

void CAction::SetPlaying(bool on) {
    if (on)
        m_BoolFields |= kPlayingBit;
    else
        m_BoolFields &= ~kPlayingBit;
}

void CAction::SetDuration(float seconds) {
    std::shared_ptr<CRttiClass> self = GetSelf();
    if (!self) return;
    if (std::shared_ptr<IProperty> property = self->FindProperty("Duration", std::string()))
        property->SetFloat(seconds);
}

void CAction::SetTimeOffset(float seconds) {
    std::shared_ptr<CRttiClass> self = GetSelf();
    if (!self) return;
    if (std::shared_ptr<IProperty> property = self->FindProperty("Time Offset", std::string()))
        property->SetFloat(seconds);
}

void CAction::Apply(double, double) {}

std::shared_ptr<CTrack> CAction::GetTrack() const {
    CHierarchyObject* parent = GetParentRaw();
    if (!parent) return std::shared_ptr<CTrack>();
    return rtti_pointer_cast<CTrack>(parent->GetSelf());
}

bool CAction::ResolveTarget() {
    std::shared_ptr<CTrack> track = GetTrack();
    m_Target = track ? track->GetTargetProperty() : std::shared_ptr<IProperty>();
    return m_Target != nullptr;
}

bool CAction::Start() {
    const bool resolved = ResolveTarget();
    if (resolved) {
        SetPlaying(true);
        m_PlayingTime = 0.0f;
    }
    return resolved;
}

void CAction::Pause(bool pause) {
    if (pause) {
        SetPlaying(false);
        return;
    }
    // A finished action stays finished: resuming it would write its target
    // and fire "OnFinished" a second time.
    if (m_PlayingTime < m_Duration + m_TimeOffset) SetPlaying(true);
}

std::string CAction::GetTargetName() { return m_Target ? m_Target->GetName() : std::string(); }

void CAction::SetPlayingTime(float time) {
    m_PlayingTime = time;
    if (!IsPlaying()) return;
    if (time >= m_Duration + m_TimeOffset)
        Apply(-(time - m_TimeOffset - m_Duration), 1.0);
    else if (time >= m_TimeOffset)
        Apply(0.0, (time - m_TimeOffset) / m_Duration);
}

void CAction::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!IsPlaying()) return;
    m_PlayingTime += timeStep;
    const float end = m_Duration + m_TimeOffset;
    if (m_PlayingTime >= end) {
        Apply(timeStep - (m_PlayingTime - m_TimeOffset - m_Duration), 1.0);
        SetPlaying(false);
        // A handler may destroy the action.
        std::shared_ptr<CRttiClass> self = GetSelf();
        FireTrigger(std::string("OnFinished"));
    } else if (m_PlayingTime >= m_TimeOffset) {
        Apply(timeStep, (m_PlayingTime - m_TimeOffset) / m_Duration);
    }
}

void CAction::OnLoad() {
    if (IsPlaying() && !ResolveTarget()) SetPlaying(false);
    // The start value is run-time state: a loaded action captures it again
    // from the property on its first write, whichever form it came from.
    ResetInitState();
}

void CAction::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (!field || field->GetName() != "Time Offset") return;
    CHierarchyObject* parent = GetParentRaw();
    if (parent && parent->IsKindOf(CTrack::GetStaticTypeInfo().get())) static_cast<CTrack*>(parent)->Sort();
}

IProperty* CAction::WritableTarget(int32_t kind, int32_t otherKind) const {
    const CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) return nullptr;
    if (!m_Target) return nullptr;
    const int32_t targetKind = m_Target->GetKind();
    if (targetKind != kind && targetKind != otherKind) return nullptr;
    return m_Target.get();
}

}  // namespace zk
