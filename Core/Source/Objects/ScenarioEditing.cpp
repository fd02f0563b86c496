// The scenario's editing and script operations: applying a time to the
// tracks, rescaling and shifting key times, resetting, and copies of a
// scenario for other objects.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

void CScenario::ApplyTimeToTracks(float time) {
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->ApplyTime(time);
}

void CScenario::ResetActions() {
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->ResetActions();
}

void CScenario::ResetToStart() {
    m_CurrentTime = IsForward() ? 0.0f : GetEndTime();
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        m_Tracks[i]->SetTime(m_CurrentTime);
        m_Tracks[i]->ResetActions();
    }
}

void CScenario::SetDuration(float seconds) {
    ComputeDuration();
    // Without a length there is no factor to scale by; the keys stay.
    if (!(m_Duration > 0.0f)) {
        ZK_LOG_WARNING(0, "Can't set the duration of scenario %s: its tracks have no length", GetPath().c_str());
        return;
    }
    const float factor = seconds / m_Duration;
    for (CTrack* track : m_Tracks) {
        track->SuspendSort();
        const int32_t count = track->GetKeyCount();
        for (int32_t i = 0; i < count; ++i) {
            float time = 0.0f;
            if (track->GetKeyTime(i, time)) track->SetKeyTime(i, time * factor);
        }
        track->ResumeSort();
    }
    ComputeDuration();
}

void CScenario::ShiftTimes(float from, float delta) {
    for (CTrack* track : m_Tracks) {
        const int32_t count = track->GetKeyCount();
        if (count <= 0) continue;
        track->SuspendSort();
        for (int32_t i = std::max(track->FindKeyIndex(from) + 1, 0); i < count; ++i) {
            float time = 0.0f;
            if (track->GetKeyTime(i, time)) track->SetKeyTime(i, std::max(0.0f, time + delta));
        }
        track->ResumeSort();
    }
    for (CTrack* track : m_Tracks) {
        const int32_t count = track->GetActionCount();
        if (count <= 0) continue;
        track->SuspendSort();
        for (int32_t i = std::max(track->FindActionIndex(from) + 1, 0); i < count; ++i)
            if (std::shared_ptr<CAction> action = track->GetAction(i))
                action->SetTimeOffset(std::max(0.0f, action->GetTimeOffset() + delta));
        track->ResumeSort();
    }
    ComputeDuration();
}

std::shared_ptr<CScenario> CScenario::CloneFor(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& target) {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy || !parent) return std::shared_ptr<CScenario>();
    CHierarchyObject* copy = From(hierarchy->CloneObject(GetObjectSelf(), parent));
    if (!copy) return std::shared_ptr<CScenario>();
    if (target) {
        const MORL_GUID guid = *target->GetGuid();
        for (CHierarchyObject* child : copy->GetChildren())
            if (child->IsKindOf(CTrack::GetStaticTypeInfo().get())) static_cast<CTrack*>(child)->SetObject(guid);
    }
    return rtti_pointer_cast<CScenario>(copy->GetSelf());
}

}  // namespace zk
