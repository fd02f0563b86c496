// Classes: CPlaySoundAction, CPlayUniqueSoundAction
// The play-sound actions: declarations, firing through the sound manager,
// the per-group record of the unique form and the editor's clamps.

#include "Core/Source/GameObjects/Actions/Sound/PlaySoundAction.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CPlaySoundAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CPlayUniqueSoundAction, CPlaySoundAction, 0)

namespace {


// Group number to the instance last started for it, for the whole program;
// entries are never removed, an ended instance simply fails to lock. Main
// thread only, like every action.
std::map<int32_t, std::weak_ptr<CSoundInstance>>& UniqueSoundGroups() {
    static std::map<int32_t, std::weak_ptr<CSoundInstance>> groups;
    return groups;
}

// The manager reads a name as a sound script; a WAV file goes in as a single
// sample.
SoundInstancePtr PlayActionSound(CSoundManager& manager, const std::string& name) {
    if (EqualsNoCase(GetFileExtension(name), "wav")) return manager.PlaySample(name);
    return manager.Play(name, false);
}

}  // namespace

bool CPlaySoundAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlaySoundAction;
    FieldTable<C> fields(type);
    fields.Field("Sound", &C::m_Sound).Flags(kFieldResourceName).FileFilter(kSoundFileFilter).Description("");
    fields.Field("Pan", &C::m_Pan);
    fields.Field("Pitch", &C::m_Pitch);
    fields.Field("Volume", &C::m_Volume);
    return true;
}

bool CPlaySoundAction::DoFireAction() {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return false;
    // A fast-forward replays the game silently; the chain goes on.
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(*this);
    if (project && project->IsFastForwarding()) return true;
    if (CHierarchy* hierarchy = GetHierarchyRaw(); hierarchy && hierarchy->IsFastForwarding()) return true;
    if (std::shared_ptr<CSoundInstance> previous = m_PlayedInstance.lock()) previous->Stop();
    std::shared_ptr<CSoundInstance> instance = PlayActionSound(*manager, m_Sound);
    m_PlayedInstance = instance;
    if (instance) {
        instance->SetVolume(m_Volume);
        instance->SetPitch(m_Pitch);
        instance->SetPan(m_Pan);
    }
    return true;
}

void CPlaySoundAction::ForceEndPlayedInstance() {
    if (std::shared_ptr<CSoundInstance> instance = m_PlayedInstance.lock()) instance->ForceEnd();
    m_PlayedInstance.reset();
}

void CPlaySoundAction::LeaveLocation() {
    CActionLogic::LeaveLocation();
    ForceEndPlayedInstance();
}

void CPlaySoundAction::Uninitialize() {
    CActionLogic::Uninitialize();
    ForceEndPlayedInstance();
}

void CPlaySoundAction::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CActionLogic::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Pan")
        m_Pan = std::clamp(m_Pan, -1.0f, 1.0f);
    else if (name == "Pitch")
        m_Pitch = std::clamp(m_Pitch, 0.5f, 2.0f);
    else if (name == "Volume")
        m_Volume = std::clamp(m_Volume, 0.0f, 1.0f);
}

bool CPlayUniqueSoundAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayUniqueSoundAction;
    FieldTable<C> fields(type);
    fields.Field("Group ID", &C::m_GroupID);
    return true;
}

std::shared_ptr<CSoundInstance> CPlayUniqueSoundAction::GetGroupInstance(int32_t group) {
    auto& groups = UniqueSoundGroups();
    auto found = groups.find(group);
    return found == groups.end() ? nullptr : found->second.lock();
}

bool CPlayUniqueSoundAction::DoFireAction() {
    auto& groups = UniqueSoundGroups();
    auto found = groups.find(m_GroupID);
    if (found != groups.end())
        if (std::shared_ptr<CSoundInstance> previous = found->second.lock()) previous->Stop();
    const bool result = CPlaySoundAction::DoFireAction();
    groups[m_GroupID] = m_PlayedInstance;
    return result;
}

}  // namespace zk
