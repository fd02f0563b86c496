#include "Core/Source/Objects/FaderScenario.h"

#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CFaderScenario, CScenario, 0)

bool CFaderScenario::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFaderScenario;
    FieldTable<C> fields(type);
    fields.Field("Direction", &C::m_Direction)
        .Description("0: fade-in after entering a map; 1: fade-out before leaving it.");
    fields.Field("Type", &C::m_Type)
        .Description(
            "0: ordinary maps; 1: cut-scenes; 2: the main menu; 3: any map, when no fader of the kind exists.");
    DeclareTrigger<void (*)()>(type, "OnEnd");
    return true;
}

namespace {

std::shared_ptr<CProject> ProjectOf(CHierarchyObject& object) {
    CHierarchyObject* project = CHierarchyObject::From(object.GetProject());
    if (project) return rtti_pointer_cast<CProject>(project->GetSelf());
    return GetCurrentProject();
}

}  // namespace

void CFaderScenario::OnLoad() {
    CScenario::OnLoad();
    if (IsEditorMode()) return;
    if (std::shared_ptr<CProject> project = ProjectOf(*this))
        project->RegisterFader(rtti_pointer_cast<CFaderScenario>(GetSelf()));
}

void CFaderScenario::Uninitialize() {
    if (!IsEditorMode())
        if (std::shared_ptr<CProject> project = ProjectOf(*this)) project->UnregisterFader(*this);
    CScenario::Uninitialize();
}

float CFaderScenario::RecomputeDuration() {
    std::vector<std::shared_ptr<CTrack>> tracks;
    CollectDescendants(tracks);
    float longest = 0.0f;
    for (const std::shared_ptr<CTrack>& track : tracks)
        for (CKey* key : track->GetSortedKeys()) longest = std::max(longest, key->GetTimeOffset());
    m_Duration = longest;
    return m_Duration;
}

void CFaderScenario::Play() {
    RecomputeDuration();
    m_Time = 0.0f;
    m_Playing = true;
    ++m_PlayCount;
}

void CFaderScenario::Update(float timeStep) {
    CScenario::Update(timeStep);
    if (!m_Playing) return;
    m_Time += timeStep;
    if (m_Time >= m_Duration) End();
}

void CFaderScenario::FastForward() {
    if (m_Playing) End();
}

void CFaderScenario::End() {
    m_Playing = false;
    m_Time = m_Duration;
    // The connection may drop this object's last owner's interest; keep it
    // alive until the trigger returns.
    std::shared_ptr<CRttiClass> self = GetSelf();
    FireTrigger("OnEnd");
}

}  // namespace zk
