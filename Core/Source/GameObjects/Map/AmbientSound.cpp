// CAmbientSound: declaration, start and stop, zoom fades and the
// compatibility of old files without zoom values.

#include "Core/Source/GameObjects/Map/AmbientSound.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Map/MapNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAmbientSound, CHierarchyObject, 0)

namespace {

// The manager reads a name as a sound script; a WAV file goes in as a single
// sample. reuse: an instance of the same script still ending is taken back.
SoundInstancePtr PlayAmbientFile(CSoundManager& manager, const std::string& name) {
    if (EqualsNoCase(GetFileExtension(name), "wav")) return manager.PlaySample(name);
    return manager.PlaySoundByName(name, true, true);
}

}  // namespace

bool CAmbientSound::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAmbientSound;
    FieldTable<C> fields(type);
    fields.Field("Sound", &C::m_Sound).Flags(kFieldResourceName).FileFilter(kSoundFileFilter);
    fields.Field("Pan", &C::m_Pan);
    fields.Field("Zoom pan", &C::m_ZoomPan);
    fields.Field("Pitch", &C::m_Pitch);
    fields.Field("Volume", &C::m_Volume);
    fields.Field("Zoom volume", &C::m_ZoomVolume);
    fields.Bit("All conditions must be true", &C::m_BoolFields, kAllConditionsBit)
        .Description("Indicates that all of the conditions must be true to fire the action.");
    fields.Bit("Compatibility", &C::m_BoolFields, kCompatibilityBit);
    fields.Plain("", map_names::kConditions, kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

void CAmbientSound::Uninitialize() {
    CHierarchyObject::Uninitialize();
    if (std::shared_ptr<CSoundInstance> instance = m_Instance.lock()) instance->Stop();
    m_Instance.reset();
}

void CAmbientSound::OnLoad() {
    CHierarchyObject::OnLoad();
    if (!IsCompatibility()) return;
    m_ZoomVolume = m_Volume;
    m_ZoomPan = m_Pan;
}

void CAmbientSound::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!field || !IsInToolHierarchy()) return;
    const std::string& name = field->GetName();
    if (name == "Volume" || name == "Zoom volume" || name == "Pan" || name == "Zoom pan")
        m_BoolFields &= ~kCompatibilityBit;
}

bool CAmbientSound::Start(const std::shared_ptr<CZoomContent>& content) {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return false;
    if (!CheckConditions(map_names::kConditions, IsAllConditionsRequired())) return false;
    std::shared_ptr<CSoundInstance> running = m_Instance.lock();
    if (running && running->IsActive()) return true;
    // A fast-forward plays the game silently; the sound counts as started.
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (project && project->IsFastForwarding()) return true;
    const float volume = GetVolume(content);
    if (volume <= 0.0f) return false;
    const float pan = GetPan(content);
    std::shared_ptr<CSoundInstance> instance = PlayAmbientFile(*manager, m_Sound);
    m_Instance = instance;
    if (!instance) return false;
    instance->SetVolume(volume);
    instance->SetPitch(m_Pitch);
    instance->SetPan(pan);
    return true;
}

void CAmbientSound::OnZoomChanged(const std::shared_ptr<CZoomContent>& content) {
    std::shared_ptr<CSoundInstance> instance = m_Instance.lock();
    if (!instance) return;
    instance->FadeVolume(content ? m_ZoomVolume : m_Volume, kZoomFadeSeconds);
    instance->MovePan(content ? m_ZoomPan : m_Pan, kZoomFadeSeconds);
}

void CAmbientSound::Stop() {
    if (std::shared_ptr<CSoundInstance> instance = m_Instance.lock()) {
        // Through the manager, so that it stops counting the instance as playing.
        if (std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance()) {
            manager->StopSound(instance);
        } else {
            instance->Stop();
        }
    }
    m_Instance.reset();
}

float CAmbientSound::GetVolume(const std::shared_ptr<CZoomContent>& content) {
    return content ? m_ZoomVolume : m_Volume;
}

float CAmbientSound::GetPan(const std::shared_ptr<CZoomContent>& content) { return content ? m_ZoomPan : m_Pan; }

}  // namespace zk
